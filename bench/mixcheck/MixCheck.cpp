// Renders the game's whole mix offline, as the speakers would get it, and
// measures it: a replay's ride, or the menu for a while. Exits 1 when the mix
// is off centre, clicks or clips, so the test suite keeps the sound clean.
//
//   flipride_mixcheck --replay assets/replays/Level05.replay [--wav ride.wav]
//   flipride_mixcheck --menu 60 [--wav menu.wav]
//   flipride_mixcheck --sounds     (each shipped sound alone, at full level)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/NullAudioDevice.h"
#include "Engine/Audio/Synth/SoundFile.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/Replay.h"
#include "Game/Types/GameTypes.h"
#include "MixStats.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: flipride_mixcheck (--replay FILE | --menu SECONDS) [--wav OUT] | --sounds\n");
  return 64;
}

void Put16(std::ofstream& out, uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// 16-bit stereo PCM, for listening and for sox.
bool WriteWav(const std::string& path, const std::vector<float>& stereo, int rate) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t bytes = static_cast<uint32_t>(stereo.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 2);
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * 4));
  Put16(out, 4);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (float x : stereo) {
    const float c = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(c * 32767.0f)));
  }
  return static_cast<bool>(out);
}

// Every shipped sound on its own at full level, as made: the waveforms a mix is
// made of (the catalogue plays most of them quieter).
int MeasureSounds() {
  for (const auto& entry : std::filesystem::directory_iterator(Engine::AssetDatabase::DefaultRoot() / "audio")) {
    const std::string name = entry.path().filename().string();
    auto clip = Engine::Synth::MakeSound(Engine::ReadJsonFile(entry.path()), name);
    clip->EnsureReady();
    std::vector<float> stereo;
    stereo.reserve(clip->frames() * 2);
    for (size_t f = 0; f < clip->frames(); ++f) {
      const size_t c = static_cast<size_t>(clip->channels());
      stereo.push_back(clip->sample(f * c));
      stereo.push_back(clip->sample(f * c + c - 1));
    }
    const MixStats stats = MixStats::Of(stereo, clip->frequency());
    std::printf("%-28s %s\n", name.c_str(), stats.Describe().c_str());

  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string replayPath, wav;
  double menuSeconds = 0.0;
  if (argc == 2 && std::string(argv[1]) == "--sounds") return MeasureSounds();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--replay") replayPath = argv[++i];
    else if (arg == "--menu") menuSeconds = std::atof(argv[++i]);
    else if (arg == "--wav") wav = argv[++i];
    else return Usage();
  }
  if (replayPath.empty() == !(menuSeconds > 0.0)) return Usage();

  auto device = std::make_unique<Engine::NullAudioDevice>(Engine::NullAudioDevice::Output::Record);
  const Engine::NullAudioDevice& recorder = *device;
  Engine::Audio::UseDevice(std::move(device));
  std::string what;
  try {
    if (!replayPath.empty()) {
      const Game::Replay replay = Game::Replay::Load(replayPath);
      const Game::RideRun run = Game::RideHeadless({.replay = &replay});
      what = replayPath + " " + run.result.ToJson();
    } else {
      Engine::HeadlessHost host;
      Game::RegisterGameTypes();
      if (!host.LoadScene(1)) throw std::runtime_error("the menu scene does not load");
      host.StepSeconds(static_cast<float>(menuSeconds));
      what = "the menu";
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flipride_mixcheck: %s\n", e.what());
    return 65;
  }
  const MixStats stats = MixStats::Of(recorder.recording(), Engine::AudioMixer::kSampleRate);
  std::printf("mix of %s: %s\n", what.c_str(), stats.Describe().c_str());
  if (!wav.empty() && !WriteWav(wav, recorder.recording(), Engine::AudioMixer::kSampleRate)) {
    std::fprintf(stderr, "flipride_mixcheck: cannot write %s\n", wav.c_str());
    return 1;
  }
  Engine::Audio::UseDevice(nullptr);
  if (!stats.Clean()) {
    std::printf("not clean: DC at most %.3f, no click (a jump over %.1f), no clipped sample\n", MixStats::kMaxDc,
                static_cast<double>(MixStats::kClickJump));
    return 1;
  }
  return 0;
}
