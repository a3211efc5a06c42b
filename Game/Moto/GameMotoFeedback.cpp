/*
 * Carries out the bike's feedback calls with the game's own catalogues, pool and audio manager.
 * One-shot sounds go through PlayOnce, the running engine is left to MotoEngineSound, and effects
 * are taken from GamePool and then placed. Only the on-air sound can be asked about or stopped
 * later, through a numeric handle that Resolve checks on each use. A missing manager, sound, dust
 * template or pooled object means silence or no effect, not a failure.
 */
#include "Game/Moto/GameMotoFeedback.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Transform.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/GamePool.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/Haptics.h"

namespace Game {

using PFramework::Runtime::AudioConfig;
using PFramework::Runtime::AudioManager;
using PFramework::Runtime::AudioScript;

namespace {

// Null when there is no audio manager, so callers that keep the script must check it.
AudioScript* PlayOnce(const AudioConfig& config) {
  AudioManager* manager = AudioManager::Instance();
  return manager ? manager->Play(config) : nullptr;
}

}  // namespace

// The loop hook keeps a pointer into the instance, which is why that is a static and not a local
// object. The hook is added on the first call only, or the engine sound would be advanced twice a
// frame; Install runs on each call.
void GameMotoFeedback::InstallOnce() {
  static GameMotoFeedback instance;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::PlayerLoop::AddHook(Engine::LoopPhase::Update, 200, {&instance._engine, &MotoEngineSound::Frame});
  }
  Install(&instance);
}

void GameMotoFeedback::PlayMotoEngine() { _engine.Trigger(AudioFactory::SFXMotoEngine()); }

void GameMotoFeedback::EngineRunning(float throttle, float wheelSpeed) { _engine.Running(throttle, wheelSpeed); }

void GameMotoFeedback::EngineStop() { _engine.Stop(); }

void GameMotoFeedback::PlayMotoBoost() { PlayOnce(AudioFactory::SFXMotoBoost()); }

void GameMotoFeedback::PlayPlayerDies() {
  const AudioFactory::Configs& dies = AudioFactory::SFXPlayerDies();
  // Must come before the pick: with an empty list, size() - 1 would wrap round to a huge index.
  // The distribution includes both ends, so three sounds give 0, 1 or 2.
  if (dies.empty()) return;
  PlayOnce(dies[std::uniform_int_distribution<size_t>(0, dies.size() - 1)(_random)]);
}

MotoFeedback::Sound GameMotoFeedback::PlayMotoOnAir() {
  const AudioFactory::Configs& whooshes = AudioFactory::SFXMotoOnAirs();
  if (whooshes.empty()) return 0;
  const AudioConfig& config = whooshes[std::uniform_int_distribution<size_t>(0, whooshes.size() - 1)(_random)];
  AudioScript* script = PlayOnce(config);
  if (!script) return 0;
  // Replaces the previous handle, so an earlier on-air sound can no longer be stopped through its
  // id. Ids start at 1, which leaves 0 to mean that nothing was played.
  _onAir = {_nextId++, script, config.Clip()};
  return _onAir.id;
}

// Gives the script only if the handle is the latest one, its object is active and its source is
// still playing the same clip. Without the clip check, a late Stop could cut off a different sound
// that has since taken over the source.
AudioScript* GameMotoFeedback::Resolve(Sound sound) const {
  if (sound == 0 || sound != _onAir.id) return nullptr;
  AudioScript* script = _onAir.script.get();
  if (!script || !script->gameObject()->activeInHierarchy()) return nullptr;
  Engine::AudioSource* source = script->Source();
  return source && source->clip() == _onAir.clip && source->isPlaying() ? script : nullptr;
}

bool GameMotoFeedback::IsPlaying(Sound sound) { return Resolve(sound) != nullptr; }

void GameMotoFeedback::Stop(Sound sound) {
  if (AudioScript* script = Resolve(sound)) script->Stop();
}

void GameMotoFeedback::PlayPlayerFlip() { PlayOnce(AudioFactory::SFXPlayerFlip()); }

void GameMotoFeedback::HapticMedium() { PFramework::Runtime::Haptics::PulseMedium(); }

void GameMotoFeedback::WheelLanding(Engine::Vector3 point) {
  const Engine::Template* dust = PrefabFactory::FXWheelLanding();
  if (!dust) return;
  Engine::GameObject* effect = GamePool::Get(dust);
  if (!effect) return;
  effect->transform()->set_position(point);
}

void GameMotoFeedback::MotoExplosion(const Engine::Transform& moto) {
  if (Engine::GameObject* effect = GamePool::Get(PrefabFactory::FXMotoExplosion()))
    effect->transform()->SetPositionAndRotation(moto.position(), moto.rotation());
}

}  // namespace Game
