/*
 * Joins sound to the rest of the engine in one call: the component types and the sound file loader
 * are registered first, and Audio::Install runs last.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Synth/SoundFile.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes() {
  TypeRegistry::Register<AudioSource>("AudioSource");
  TypeRegistry::Register<AudioListener>("AudioListener");
  AssetDatabase::RegisterLoader(".sound.json", &Synth::LoadSoundFile);
  Audio::Install();
}

}  // namespace Engine
