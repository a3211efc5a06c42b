/*
 * Keeps one reached flag and shows one of two art objects to match it. A touch goes through
 * Active() and then adds the sound, the event and the raised count, which a direct call to
 * Active() leaves out.
 */
#include "Game/Gameplay/Checkpoint.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataGame.h"
#include "Game/Events/EventCheckpoint.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

void Checkpoint::Fields(Engine::FieldVisitor& v) {
  v("_objOff", _objOff);
  v("_objOn", _objOn);
  v("_activated", _activated);
}

void Checkpoint::Awake() { UpdateSignal(); }

void Checkpoint::UpdateSignal() {
  if (_objOn) _objOn->SetActive(_activated);
  if (_objOff) _objOff->SetActive(!_activated);
}

void Checkpoint::Active() {
  // Set before the listeners run, so one that asks Activated() already gets true.
  _activated = true;
  OnActive.Invoke();
  UpdateSignal();
}

void Checkpoint::OnTriggerEnter(Moto*) {
  // A second touch must stop here, or the count would rise twice for one checkpoint.
  if (_activated) return;
  Active();
  if (auto* audio = PFramework::Runtime::AudioManager::Instance()) audio->Play(AudioFactory::SFXCheckpoint());
  // Listeners (the level timer) store the checkpoint time before the count moves on.
  PFramework::Runtime::StaticBus<EventCheckpoint>::Post();
  DataGame::SetLevelCheckpointIndex(DataGame::LevelCheckpointIndex() + 1);
}

}  // namespace Game
