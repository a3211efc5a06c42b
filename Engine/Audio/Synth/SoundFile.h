#pragma once
// Sound files (*.sound.json) hold a recipe instead of samples:
//   {"kind": "effect", <EffectRecipe fields>}  or  {"kind": "song", <SongRecipe fields>}
// Loading reads and checks the recipe and gives a clip of the right length at
// once; the samples are synthesized on the background worker (a clip played
// before the worker got to it goes to the head of its queue).
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/FieldVisitor.h"

namespace Engine::Synth {

// Throws LoadError naming the file for a broken recipe.
std::unique_ptr<Asset> LoadSoundFile(const std::filesystem::path& file, const std::string& name);
// The same from a recipe already read (tests, tools).
std::unique_ptr<AudioClip> MakeSound(const Json& recipe, const std::string& name);

}  // namespace Engine::Synth
