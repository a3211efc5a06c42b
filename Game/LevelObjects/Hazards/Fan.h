#pragma once
// A fan's hum: loops the fan sound where the fan stands for as long as it
// lives. The air's push is a physics effect authored on the template.
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class Fan : public PFramework::Runtime::MonoCached {
 public:
  void Awake() override;
  void OnDestroy() override;

  PFramework::Runtime::AudioScript* Sound() const { return _audioScript.get(); }

 private:
  Engine::Ref<PFramework::Runtime::AudioScript> _audioScript;
};

}  // namespace Game
