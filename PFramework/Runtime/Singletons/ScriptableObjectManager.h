#pragma once
// The registry of the game's catalogue assets, in authored order. It is a
// scene singleton whose list is authored in its template.
#include <vector>

#include "Engine/Assets/ScriptableObject.h"
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace PFramework::Runtime {

class ScriptableObjectManager : public MonoSingleton<ScriptableObjectManager> {
 public:
  using Entry = Engine::AssetRef<Engine::ScriptableObject>;

  const std::vector<Entry>& ScriptableObjects() const { return _scriptableObjects; }
  void SetScriptableObjects(std::vector<Entry> entries) { _scriptableObjects = std::move(entries); }

  void Fields(Engine::FieldVisitor& v) override { v("_scriptableObjects", _scriptableObjects); }

 private:
  std::vector<Entry> _scriptableObjects;
};

}  // namespace PFramework::Runtime
