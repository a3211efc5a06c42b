/*
 * Supplies the context through which FieldSheet reads and writes fields, with one stateless object
 * serving as both reference and asset resolver. Objects are written out as names, while looking
 * one up from text yields null and an error.
 */
#include "Game/Debug/FieldSheet.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Game {

namespace {

class NamesOnly final : public Engine::IReferenceResolver, public Engine::IAssetResolver {
 public:
  Engine::Object* ResolvePath(std::string_view, std::string& error) override {
    error = "references are not edited in the debug panel";
    return nullptr;
  }
  // A component by its object's name, which is what a tester recognises.
  std::string PathOf(const Engine::Object* object) override {
    // A component on an object named "Bike" gives "Bike:" and its type name; one without an object
    // gives empty text, as null does.
    if (const auto* component = dynamic_cast<const Engine::Component*>(object))
      return component->gameObject() ? component->gameObject()->name() + ":" + component->TypeName() : std::string();
    return object ? object->name() : std::string();
  }
  Engine::Asset* FindAsset(std::string_view, std::string& error) override {
    error = "asset references are not edited in the debug panel";
    return nullptr;
  }
};

NamesOnly s_names;

}  // namespace

Engine::FieldContext FieldSheet::Context() { return {&s_names, &s_names, false}; }

}  // namespace Game
