#include "Game/Debug/FieldSheet.h"

#include "Engine/Core/Object.h"

namespace Game {

namespace {

class NamesOnly final : public Engine::IReferenceResolver, public Engine::IAssetResolver {
 public:
  Engine::Object* ResolvePath(std::string_view, std::string& error) override {
    error = "references are not edited in the debug panel";
    return nullptr;
  }
  std::string PathOf(const Engine::Object* object) override { return object ? object->name() : std::string(); }
  Engine::Asset* FindAsset(std::string_view, std::string& error) override {
    error = "asset references are not edited in the debug panel";
    return nullptr;
  }
};

NamesOnly s_names;

}  // namespace

Engine::FieldContext FieldSheet::Context() { return {&s_names, &s_names, false}; }

}  // namespace Game
