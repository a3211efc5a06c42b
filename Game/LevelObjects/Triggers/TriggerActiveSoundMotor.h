#pragma once
// A sound authored on a zone; no behaviour of its own.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/FieldVisitor.h"

namespace Game {

class TriggerActiveSoundMotor : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("audio", audio); }

 private:
  Engine::AssetRef<Engine::AudioClip> audio;
};

}  // namespace Game
