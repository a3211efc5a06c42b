// Pooled sources, volume settings, timed stops and scene music, on the null
// device in the real headless host.
#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/HapticDevice.h"
#include "Engine/Audio/NullAudioDevice.h"
#include "Engine/Audio/support/GatedClip.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/AudioVolumes.h"
#include "PFramework/Runtime/Audio/BGMManager.h"
#include "PFramework/Runtime/Audio/FrameworkAudioTypes.h"
#include "PFramework/Runtime/Audio/Haptics.h"
#include "PFramework/Runtime/Data/PDataMain.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

using namespace PFramework::Runtime;
using Engine::AudioClip;

namespace {
std::unique_ptr<AudioClip> Clip(float seconds) {
  std::vector<float> s(static_cast<size_t>(seconds * 44100), 0.25f);
  return std::make_unique<AudioClip>("clip", 44100, 1, std::move(s));
}
AudioConfig Config(AudioClip* clip, AudioType type = AudioType::Sound, float scale = 1.0f) {
  AudioConfig c;
  c.SetClip(clip);
  c.SetType(type);
  c.SetVolumeScale(scale);
  return c;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkAudioTypes();
    AudioVolumes::SetSoundVolume(1);
    AudioVolumes::SetMusicVolume(1);
  }
  ~AudioManagerTest() override {
    // The quit notification saves (and so reloads) the settings: forget them after it.
    hostPtr.reset();
    PDataMain::Unload();
  }

  // Scenes of their own, so other content cannot break these tests; the
  // saved volume settings live in a throw-away folder.
  static std::unique_ptr<Engine::HeadlessHost> StartHost(const test::TempAssets& assets) {
    assets.Write("scenes/build.json", R"(["Splash", "Menu", "Game"])");
    for (const char* scene : {"Splash", "Menu", "Game"})
      assets.Write(std::string("scenes/") + scene + ".scene.json", R"({"objects": []})");
    return std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
  }
  test::TempDataFolder folder;
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> hostPtr = StartHost(assets);
  Engine::HeadlessHost& host = *hostPtr;
  std::unique_ptr<AudioClip> clip = Clip(1.0f);
};
}  // namespace

TEST_F(AudioManagerTest, VolumesFollowTheirOwnSettingLive) {
  AudioScript* sound = AudioManager::Instance()->Play(Config(clip.get(), AudioType::Sound, 0.5f), true);
  AudioScript* music = AudioManager::Instance()->Play(Config(clip.get(), AudioType::Music), true);
  ASSERT_TRUE(sound && music);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.5f);

  AudioVolumes::SetSoundVolume(0);
  EXPECT_TRUE(sound->Source()->mute());
  EXPECT_FALSE(music->Source()->mute());
  AudioVolumes::SetSoundVolume(0.8f);
  EXPECT_FALSE(sound->Source()->mute());
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.4f);
  AudioVolumes::SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.25f);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.4f);
}

TEST_F(AudioManagerTest, TheSavedVolumeSettingsDriveTheSources) {
  PDataMain::SetSoundVolume(0.5f);
  AudioScript* sound = AudioManager::Instance()->Play(Config(clip.get()), true);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.5f);
  PDataMain::SetSoundVolume(0.0f);
  EXPECT_TRUE(sound->Source()->mute());
  PDataMain::SetMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(AudioVolumes::MusicVolume(), 0.3f);
}

TEST_F(AudioManagerTest, AConfigWithoutAClipPlaysNothing) {
  EXPECT_EQ(AudioManager::Instance()->Play(AudioConfig{}), nullptr);
}

TEST_F(AudioManagerTest, ASoundReturnsAfterItsClipLengthWhileTheGameIsPaused) {
  Engine::Time::set_timeScale(0);
  AudioManager* manager = AudioManager::Instance();
  AudioScript* s = manager->Play(Config(clip.get()), {3, 4, 0});
  const size_t idle = manager->IdleCount();
  EXPECT_EQ(s->TransformCached()->position().x, 3);
  host.StepSeconds(0.95f);
  EXPECT_TRUE(s->gameObject()->activeSelf());
  host.StepSeconds(0.1f);
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_EQ(manager->IdleCount(), idle + 1);
  // Most recently returned first: the same source serves the next sound.
  EXPECT_EQ(manager->Play(Config(clip.get())), s);
  Engine::Time::set_timeScale(1);
}

TEST_F(AudioManagerTest, ASoundThatStartedLateIsGivenBackAfterItHasPlayedNotBefore) {
  // Only an output that plays samples waits for them.
  Engine::Audio::UseDevice(std::make_unique<Engine::NullAudioDevice>(Engine::NullAudioDevice::Output::Mix));
  test::SynthesisGate gate;
  auto late = gate.Clip("late", 0.5f);
  AudioScript* s = AudioManager::Instance()->Play(Config(late.get()));
  host.StepSeconds(0.05f);
  gate.Open();
  late->EnsureReady();
  host.StepSeconds(0.5f);  // its clip length after the call, but it started late
  EXPECT_TRUE(s->gameObject()->activeSelf());
  EXPECT_TRUE(s->Source()->isPlaying());
  host.StepSeconds(0.1f);
  EXPECT_FALSE(s->gameObject()->activeSelf());
  Engine::Audio::UseDevice(nullptr);
}

TEST_F(AudioManagerTest, AFadeInLongerThanTheClipEndsWithTheClip) {
  AudioScript* s = AudioManager::Instance()->Play(Config(clip.get(), AudioType::Sound, 0.6f));
  s->PlayFadeIn(Config(clip.get(), AudioType::Sound, 0.6f), 5.0f);
  host.StepSeconds(0.5f);
  // Half-way through a fade over the clip's 1 s (eased out: 3/4 of the way up), not a tenth into 5 s.
  EXPECT_NEAR(s->Source()->volume(), 0.45f, 0.02f);
  host.StepSeconds(0.45f);
  EXPECT_NEAR(s->Source()->volume(), 0.6f, 0.01f);
  host.StepSeconds(0.1f);
  EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(AudioManagerTest, FadeOutStopsAtTheEnd) {
  AudioScript* s = AudioManager::Instance()->Play(Config(clip.get()), true);
  s->FadeOut(0.5f);
  host.StepSeconds(0.25f);
  EXPECT_LT(s->Source()->volume(), 1.0f);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(AudioManagerTest, MusicFollowsSceneAndLevel) {
  std::vector<std::unique_ptr<AudioClip>> clips;
  for (int i = 0; i < 4; ++i) clips.push_back(Clip(1.0f));
  const AudioConfig menu = Config(clips[0].get(), AudioType::Music);
  const std::vector<AudioConfig> games{Config(clips[1].get(), AudioType::Music), Config(clips[2].get(), AudioType::Music),
                                       Config(clips[3].get(), AudioType::Music)};
  int level = 0;
  BGMManager::SetMusic({[&] { return &menu; }, [&] { return &games; }, [&] { return level; }});
  BGMManager::Start();
  struct Case {
    int scene;
    int level;
    AudioClip* track;
  } cases[] = {{1, 0, clips[0].get()}, {2, 0, clips[1].get()}, {2, 4, clips[2].get()}, {2, 3, clips[1].get()},
               {2, 6, clips[1].get()}, {2, 5, clips[3].get()}, {0, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << " level " << c.level);
    level = c.level;
    ASSERT_TRUE(host.LoadScene(c.scene));
    AudioScript* playing = BGMManager::Current();
    EXPECT_EQ(playing ? playing->Config()->Clip() : nullptr, c.track);
    if (playing) {
      EXPECT_TRUE(playing->Source()->loop());
    }
  }
  BGMManager::SetMusic({});
}

TEST(Haptics, NoPulseWhileTheSwitchIsOff) {
  struct Counter : Engine::HapticBackend {
    int* pulses;
    explicit Counter(int* p) : pulses(p) {}
    void PulseMedium() override { ++*pulses; }
  };
  int pulses = 0;
  Engine::HapticDevice::SetBackend(std::make_unique<Counter>(&pulses));
  Haptics::SetEnabled(false);
  Haptics::PulseMedium();
  EXPECT_EQ(pulses, 0);
  Haptics::SetEnabled(true);
  Haptics::PulseMedium();
  EXPECT_EQ(pulses, 1);
  Engine::HapticDevice::SetBackend(nullptr);
}
