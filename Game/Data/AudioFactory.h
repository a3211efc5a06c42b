/*
 * Serves playback configurations from one catalogue asset through static accessors. Every accessor
 * goes through Get(), which asks for the asset on each call, and hands back a reference to the
 * asset's own member rather than a copy. Fields() ties each member to its stored name. A new sound
 * therefore needs a member, an accessor and a line in Fields().
 */
#pragma once
// The game's sounds and music, each a playback configuration; lists hold the
// variants one is picked from (or, for the stars and the game music, one per
// star or level).
#include <vector>

#include "Game/Data/Catalogue.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace Game {

class AudioFactory : public PFramework::Runtime::ScriptableObjectSingleton<AudioFactory> {
 public:
  using Config = PFramework::Runtime::AudioConfig;
  using Configs = std::vector<Config>;

  static const Config& SFXCheckpoint() { return Get()._sfxCheckpoint; }
  // A list is empty until data fills it, also when the default asset stands in, so check the size
  // before picking or indexing.
  static const Configs& SFXPlayerDies() { return Get()._sfxPlayerDies; }
  static const Configs& SFXTNTExplosions() { return Get()._sfxTNTExplosions; }
  static const Config& SFXFinishFirework() { return Get()._sfxFinishFirework; }
  static const Config& SFXPlayerFlip() { return Get()._sfxPlayerFlip; }
  static const Config& SFXFan() { return Get()._sfxFan; }
  static const Configs& SFXStars() { return Get()._sfxStars; }
  static const Config& SFXMotoBoost() { return Get()._sfxMotoBoost; }
  static const Config& SFXMotoEngine() { return Get()._sfxMotoEngine; }
  static const Configs& SFXMotoOnAirs() { return Get()._sfxMotoOnAirs; }
  static const Configs& SFXWaters() { return Get()._sfxWaters; }
  static const Configs& BGMGames() { return Get()._bgmGames; }
  static const Config& BGMMenu() { return Get()._bgmMenu; }

  // The strings are the keys of the asset's data; changing one cuts its member off from the stored
  // value.
  void Fields(Engine::FieldVisitor& v) override {
    v("_sfxCheckpoint", _sfxCheckpoint);
    v("_sfxPlayerDies", _sfxPlayerDies);
    v("_sfxTNTExplosions", _sfxTNTExplosions);
    v("_sfxFinishFirework", _sfxFinishFirework);
    v("_sfxPlayerFlip", _sfxPlayerFlip);
    v("_sfxFan", _sfxFan);
    v("_sfxStars", _sfxStars);
    v("_sfxMotoBoost", _sfxMotoBoost);
    v("_sfxMotoEngine", _sfxMotoEngine);
    v("_sfxMotoOnAirs", _sfxMotoOnAirs);
    v("_sfxWaters", _sfxWaters);
    v("_bgmGames", _bgmGames);
    v("_bgmMenu", _bgmMenu);
  }

 private:
  // Returns a reference without a null check because Catalogue() supplies a default-built asset
  // when the list has none.
  static AudioFactory& Get() { return Catalogue<AudioFactory>(); }

  Config _sfxCheckpoint;
  Configs _sfxPlayerDies;
  Configs _sfxTNTExplosions;
  Config _sfxFinishFirework;
  Config _sfxPlayerFlip;
  Config _sfxFan;
  Configs _sfxStars;
  Config _sfxMotoBoost;
  Config _sfxMotoEngine;
  Configs _sfxMotoOnAirs;
  Configs _sfxWaters;
  Configs _bgmGames;
  Config _bgmMenu;
};

}  // namespace Game
