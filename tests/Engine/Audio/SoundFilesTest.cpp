// Every shipped sound file synthesizes to a clip of the right length and a
// healthy level; broken recipes fail with a message that names the fault.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Synth/SoundFile.h"

using namespace Engine;

namespace {
struct Level {
  float peak = 0.0f;
  float rms = 0.0f;
};
Level Measure(const AudioClip& c) {
  Level l;
  double sum = 0.0;
  for (size_t i = 0; i < c.samples().size(); ++i) {
    const float s = c.sample(i);
    l.peak = std::max(l.peak, std::fabs(s));
    sum += static_cast<double>(s) * s;
  }
  l.rms = static_cast<float>(std::sqrt(sum / std::max<size_t>(c.samples().size(), 1)));
  return l;
}
std::filesystem::path AudioFolder() { return AssetDatabase::DefaultRoot() / "audio"; }
}  // namespace

TEST(SoundFiles, EverySoundHasItsLengthAndAHealthyLevel) {
  int songs = 0;
  std::vector<float> songLengths;
  for (const auto& entry : std::filesystem::directory_iterator(AudioFolder())) {
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    auto clip = Synth::MakeSound(ReadJsonFile(entry.path()), file);
    clip->EnsureReady();
    ASSERT_EQ(clip->samples().size(), clip->frames() * static_cast<size_t>(clip->channels()));
    const Level l = Measure(*clip);
    EXPECT_GT(l.peak, 0.3f);
    EXPECT_LE(l.peak, 0.95f);  // head room for the mixer
    EXPECT_GT(l.rms, 0.03f);   // not a faint blip
    EXPECT_GT(clip->length(), 0.05f);
    if (file.rfind("bgm_", 0) == 0) {
      ++songs;
      EXPECT_GT(clip->length(), 8.0f);
      songLengths.push_back(clip->length());
    }
  }
  EXPECT_GE(songs, 4);  // the menu track and at least three game tracks
  // Different tempos give different loop lengths: no two tracks are the same tune re-used.
  std::sort(songLengths.begin(), songLengths.end());
  EXPECT_EQ(std::adjacent_find(songLengths.begin(), songLengths.end()), songLengths.end());
}

TEST(SoundFiles, LoopingSoundsJoinWithoutAClick) {
  for (const char* name : {"sfx_moto_engine", "sfx_fan", "bgm_game_1"}) {
    SCOPED_TRACE(name);
    auto clip = Synth::MakeSound(ReadJsonFile(AudioFolder() / (std::string(name) + ".sound.json")), name);
    clip->EnsureReady();
    const size_t n = clip->samples().size();
    const size_t ch = static_cast<size_t>(clip->channels());
    const auto s = [&](size_t i) { return clip->sample(i); };
    // The step across the loop point is no bigger than the largest step inside the clip.
    float largest = 0.0f;
    for (size_t i = ch; i < n; ++i) largest = std::max(largest, std::fabs(s(i) - s(i - ch)));
    EXPECT_LE(std::fabs(s(0) - s(n - ch)), largest);
  }
}

TEST(SoundFiles, BrokenRecipesSayWhatIsWrong) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"duration": 1})", "'kind' is missing"},
      {R"({"kind": "tune"})", "unknown kind"},
      {R"({"kind": "effect", "duration": 1})", "'layers' is empty"},
      {R"({"kind": "effect", "layers": [{"wave": "buzz"}]})", "unknown wave 'buzz'"},
      {R"({"kind": "effect", "duration": -1, "layers": [{}]})", "'duration'"},
      {R"({"kind": "effect", "layers": [{"pitch": [0]}]})", "'pitch'"},
      {R"({"kind": "effect", "layers": [{}], "volume": 3})", "unknown field 'volume'"},
      {R"({"kind": "song", "scale": "blues"})", "unknown scale 'blues'"},
      {R"({"kind": "song", "bpm": 0})", "'bpm'"},
      {R"({"kind": "song", "kick": "x..y"})", "kick: 'y'"},
      {R"({"kind": "song", "lead": {"notes": "0 2 la"}})", "lead: 'la'"},
      {R"({"kind": "song", "echo": [1, 1.5]})", "'echo'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      Synth::MakeSound(Json::parse(c.json), "broken");
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}
