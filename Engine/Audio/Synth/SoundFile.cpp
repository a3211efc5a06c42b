#include "Engine/Audio/Synth/SoundFile.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Synth/EffectRecipe.h"
#include "Engine/Audio/Synth/SongRecipe.h"

namespace Engine::Synth {

namespace {
template <class Recipe>
Recipe Read(const Json& json) {
  Recipe recipe;
  FieldVisitor v = FieldVisitor::Reading(json);
  recipe.Fields(v);
  v.RejectUnknown({"kind"});
  recipe.Check();
  return recipe;
}
}  // namespace

std::unique_ptr<AudioClip> MakeSound(const Json& json, const std::string& name) {
  if (!json.is_object()) throw LoadError("a sound file holds an object");
  const auto kind = json.find("kind");
  if (kind == json.end() || !kind->is_string()) throw LoadError("'kind' is missing: \"effect\" or \"song\"");
  constexpr int rate = AudioMixer::kSampleRate;
  if (*kind == "effect") {
    auto recipe = Read<EffectRecipe>(json);
    return std::make_unique<AudioClip>(name, rate, recipe.Channels(), recipe.Frames(rate),
                                       [recipe](std::vector<float>& out) { recipe.Render(out, rate); });
  }
  if (*kind == "song") {
    auto recipe = Read<SongRecipe>(json);
    return std::make_unique<AudioClip>(name, rate, 2, recipe.Frames(rate), [recipe](std::vector<float>& out) { recipe.Render(out, rate); });
  }
  throw LoadError("unknown kind " + kind->dump() + ": \"effect\" or \"song\"");
}

std::unique_ptr<Asset> LoadSoundFile(const std::filesystem::path& file, const std::string& name) {
  try {
    const Json json = ReadJsonFile(file);
    auto clip = MakeSound(json, name);
    // Effects are made ahead, since a one-shot heard late is dropped. A song
    // (megabytes of samples) is made when first played, which puts it at the
    // head of the queue; it loops from its start once made, so the tracks a
    // session never plays cost nothing.
    if (json.value("kind", "") == "effect") clip->PrepareInBackground();
    return clip;
  } catch (const LoadError& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
}

}  // namespace Engine::Synth
