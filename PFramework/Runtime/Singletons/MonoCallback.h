#pragma once
// Re-broadcasts the engine's frame, physics-step, pause, focus and quit
// notifications to plain objects that are not behaviours themselves.
//
//   MonoCallback::Instance()->ApplicationOnPause.Add(this, &DataBlock::OnPause);
#include "Engine/Core/Event.h"
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace PFramework::Runtime {

class MonoCallback : public MonoSingleton<MonoCallback> {
 public:
  Engine::Event<> OnUpdate;
  Engine::Event<> OnLateUpdate;
  Engine::Event<> ApplicationOnQuit;
  Engine::Event<bool> ApplicationOnPause;   // true when paused, false when resumed
  Engine::Event<bool> ApplicationOnFocus;   // true when focus is gained
  Engine::Event<> OnFixedUpdate;

  void Update() override { OnUpdate.Invoke(); }
  void LateUpdate() override { OnLateUpdate.Invoke(); }
  void FixedUpdate() override { OnFixedUpdate.Invoke(); }
  void OnApplicationPause(bool paused) override { ApplicationOnPause.Invoke(paused); }
  void OnApplicationFocus(bool hasFocus) override { ApplicationOnFocus.Invoke(hasFocus); }
  // The singleton is already empty and quitting when the listeners hear it.
  void OnApplicationQuit() override {
    MonoSingleton::OnApplicationQuit();
    ApplicationOnQuit.Invoke();
  }
};

}  // namespace PFramework::Runtime
