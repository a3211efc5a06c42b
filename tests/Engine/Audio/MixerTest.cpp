// The mixer, the null device and the sources, through the real player loop.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/NullAudioDevice.h"
#include "Engine/Audio/support/GatedClip.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/HeadlessHost.h"

using namespace Engine;

namespace {
// A steady tone of `seconds` at full scale.
std::unique_ptr<AudioClip> Tone(float seconds, float level = 1.0f) {
  std::vector<float> s(static_cast<size_t>(seconds * AudioMixer::kSampleRate), level);
  return std::make_unique<AudioClip>("tone", AudioMixer::kSampleRate, 1, std::move(s));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  ~AudioSourceTest() override { Audio::UseDevice(nullptr); }
  HeadlessHost host;
  std::unique_ptr<AudioClip> clip = Tone(0.5f, 0.5f);
  AudioSource* Make(Vector3 at) {
    GameObject* go = GameObject::Create("Source");
    go->transform()->set_position(at);
    auto* s = go->AddComponent<AudioSource>();
    s->set_clip(clip.get());
    return s;
  }
};
}  // namespace

// A sine at `hz` and `level`: its own largest step from one sample to the next is small.
std::unique_ptr<AudioClip> Sine(float seconds, float hz, float level) {
  std::vector<float> s(static_cast<size_t>(seconds * AudioMixer::kSampleRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(6.2831853f * hz * static_cast<float>(i) / AudioMixer::kSampleRate);
  return std::make_unique<AudioClip>("sine", AudioMixer::kSampleRate, 1, std::move(s));
}

float LargestStep(const std::vector<float>& stereo) {
  float largest = 0.0f;
  for (size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::fabs(stereo[i] - stereo[i - 2]));
  return largest;
}

TEST(AudioMixer, TheMasterStageLeavesHeadRoomAndNeverPassesTheCeiling) {
  struct Case {
    int voices;
    float level;
    float expectPeak;  // 0: only bounded
  } cases[] = {{1, 0.5f, 0.5f * AudioMixer::kMasterGain}, {20, 0.9f, 0.0f}, {64, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voices);
    AudioMixer mixer;
    auto clip = Sine(1.0f, 220.0f, c.level);
    for (int i = 0; i < c.voices; ++i) {
      const int v = mixer.Acquire();
      mixer.Start(v, clip.get(), true);
      mixer.SetGains(v, 1.0f, 1.0f);
    }
    mixer.Publish();
    std::vector<float> out(2 * 4410);
    float peak = 0.0f;
    for (int b = 0; b < 5; ++b) {
      mixer.Render(out.data(), 4410);
      if (b == 0) continue;  // the first block ramps up from silence
      for (float x : out) peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LE(peak, AudioMixer::kCeiling + 1e-6f);
    if (c.expectPeak > 0.0f) EXPECT_NEAR(peak, c.expectPeak, 2e-3f);
    else EXPECT_GT(peak, 0.8f * AudioMixer::kCeiling);  // turned down, not silenced
  }
}

// Every way a voice can begin or end sounding fades, so no step is heard; a
// sine's own steps are a fraction of what a cut would make.
TEST(AudioMixer, StartsStopsAndRestartsDoNotClick) {
  struct Case {
    const char* what;
    void (*change)(AudioMixer& m, int v, const AudioClip* clip);
  } cases[] = {
      {"stop", [](AudioMixer& m, int v, const AudioClip*) { m.Stop(v); }},
      {"release", [](AudioMixer& m, int v, const AudioClip*) { m.Release(v); }},
      {"restart", [](AudioMixer& m, int v, const AudioClip* clip) { m.Start(v, clip, true); }},
      {"silence", [](AudioMixer& m, int v, const AudioClip*) { m.SetGains(v, 0.0f, 0.0f); }},
  };
  auto clip = Sine(1.0f, 200.0f, 0.9f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer mixer;
    const int v = mixer.Acquire();
    std::vector<float> heard;
    std::vector<float> out(2 * 300);
    auto render = [&] {
      mixer.Publish();
      mixer.Render(out.data(), 300);
      heard.insert(heard.end(), out.begin(), out.end());
    };
    render();  // silence, then the start
    mixer.Start(v, clip.get(), true);
    mixer.SetGains(v, 1.0f, 1.0f);
    for (int b = 0; b < 3; ++b) render();
    c.change(mixer, v, clip.get());
    for (int b = 0; b < 3; ++b) render();
    const float own = 0.9f * 6.2831853f * 200.0f / AudioMixer::kSampleRate;  // the sine's largest step
    EXPECT_LT(LargestStep(heard), 3.0f * own) << "a cut would step by up to 0.9";
  }
}

TEST(AudioMixer, MixesGainsAndEndsAClipThatDoesNotLoop) {
  AudioMixer mixer;
  auto clip = Tone(0.01f, 0.4f);  // 441 frames
  const int v = mixer.Acquire();
  mixer.Start(v, clip.get(), false);
  mixer.SetGains(v, 1.0f, 0.5f);
  mixer.Publish();
  std::vector<float> out(2 * 1000);
  mixer.Render(out.data(), 400);  // the first block ramps up from silence
  mixer.Render(out.data(), 1000);
  const int now = AudioMixer::kLookAheadFrames;  // what went in at the start of this block comes out after the look-ahead
  EXPECT_NEAR(out[2 * now], 0.4f * AudioMixer::kMasterGain, 1e-5f);
  EXPECT_NEAR(out[2 * now + 1], 0.2f * AudioMixer::kMasterGain, 1e-5f);
  EXPECT_NE(out[2 * (40 + AudioMixer::kLookAheadFrames)], 0.0f);  // 41 frames were left (heard after the look-ahead)
  EXPECT_EQ(out[2 * (41 + AudioMixer::kLookAheadFrames)], 0.0f);  // then silence
  EXPECT_FALSE(mixer.Playing(v));
  EXPECT_FLOAT_EQ(mixer.Time(v), clip->length());
}

TEST_F(AudioSourceTest, LinearFallOffBetweenMinAndMaxDistance) {
  auto* listener = GameObject::Create("Camera")->AddComponent<AudioListener>();
  listener->transform()->set_position({0, 0, -10});  // the camera's depth does not count
  struct Case {
    float x;
    float blend;
    float gain;
  } cases[] = {{0.5f, 1, 1}, {1, 1, 1}, {5.5f, 1, 0.5f}, {10, 1, 0}, {30, 1, 0}, {5.5f, 0, 1}, {5.5f, 0.5f, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    AudioSource* s = Make({0, c.x, 0});  // straight above: no panning
    s->set_rolloffMode(AudioRolloffMode::Linear);
    s->set_minDistance(1);
    s->set_maxDistance(10);
    s->set_spatialBlend(c.blend);
    s->set_volume(0.8f);
    Vector3 at = listener->transform()->position();
    float l = 0, r = 0;
    s->Gains(&at, l, r);
    EXPECT_NEAR(l, 0.8f * c.gain, 1e-5f);
    EXPECT_NEAR(r, 0.8f * c.gain, 1e-5f);
  }
}

TEST_F(AudioSourceTest, MuteAndSideGiveSilenceAndPanning) {
  AudioSource* s = Make({4, 0, 0});
  s->set_spatialBlend(1);
  s->set_rolloffMode(AudioRolloffMode::Linear);
  s->set_maxDistance(10);
  Vector3 at{};
  float l = 0, r = 0;
  s->Gains(&at, l, r);
  EXPECT_GT(r, l);
  s->set_mute(true);
  s->Gains(&at, l, r);
  EXPECT_EQ(l + r, 0.0f);
}

// Whether the null device mixes or only keeps time, what the game can see is the same.
TEST_F(AudioSourceTest, TheNullDeviceAdvancesPlaybackByTheFrame) {
  for (NullAudioDevice::Output output : {NullAudioDevice::Output::Timing, NullAudioDevice::Output::Mix}) {
    const bool mixing = output == NullAudioDevice::Output::Mix;
    SCOPED_TRACE(mixing ? "mixing" : "timing only");
    auto device = std::make_unique<NullAudioDevice>(output);
    const NullAudioDevice& null = *device;
    Audio::UseDevice(std::move(device));
    AudioSource* s = Make({});
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    host.StepSeconds(0.25f);
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    EXPECT_NEAR(null.lastPeak(), mixing ? 0.5f * AudioMixer::kMasterGain : 0.0f, 1e-4f);  // the tone's own level, heard flat
    EXPECT_EQ(null.lastMix().size(), mixing ? 2u * 735u : 0u);  // a 60th of a second of stereo
    host.StepSeconds(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::mixer().busyVoices(), 0);  // the voice went back

    s->set_loop(true);
    s->Play();
    host.StepSeconds(1.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);  // wrapped twice
    s->gameObject()->SetActive(false);  // disabling stops it
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::mixer().busyVoices(), 0);
  }
}

// Advance is Render without the samples: two mixers fed the same voices, one
// mixing and one only advancing, agree block by block on ends, loops and time.
TEST(AudioMixer, AdvanceKeepsTheSameTimeAsMixing) {
  struct Case {
    size_t frames;
    int frequency;
    bool loop;
    int block;
    float pitch = 1.0f;
  } cases[] = {
      {441, 44100, false, 100},    {441, 44100, false, 441},   {441, 44100, false, 1000},  // ends inside, on, before a block
      {441, 44100, true, 100},     {441, 44100, true, 1000},                              // wraps, once and several times a block
      {1000, 22050, false, 735},   {1000, 22050, true, 735},                              // half speed
      {1000, 48000, false, 1024},  {1000, 48000, true, 1024},                             // a little faster
      {1, 44100, false, 1},        {0, 44100, false, 735},                                // hardly a clip, and none at all
      {441, 44100, false, 100, 2.0f}, {441, 44100, true, 100, 0.5f},                       // pitched up and down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.frequency << (c.loop ? " looping" : "") << ", blocks of "
                                    << c.block << ", pitch " << c.pitch);
    AudioClip clip("tone", c.frequency, 1, std::vector<float>(c.frames, 0.25f));
    AudioMixer mixing;
    AudioMixer timing;
    for (AudioMixer* m : {&mixing, &timing}) {
      const int v = m->Acquire();
      m->Start(v, &clip, c.loop);
      m->SetGains(v, 1.0f, 1.0f);
      m->SetPitch(v, c.pitch);
      m->Publish();
    }
    std::vector<float> out(2 * static_cast<size_t>(c.block));
    for (int b = 0; b < 12; ++b) {
      SCOPED_TRACE(b);
      mixing.Render(out.data(), c.block);
      timing.Advance(c.block);
      EXPECT_EQ(timing.Playing(0), mixing.Playing(0));
      EXPECT_NEAR(timing.Time(0), mixing.Time(0), 1.01f / static_cast<float>(c.frequency));
    }
    EXPECT_EQ(timing.Playing(0), c.loop);  // every one-shot has ended by now
  }
}

// A source never waits for its clip's samples: it plays once they exist, from
// the beginning. A sound that does not loop gives up when they come too late.
TEST_F(AudioSourceTest, AnOutputThatOnlyKeepsTimeHasNoClipMadeYetKeepsItsTime) {
  // The headless output: voices move on by the clip's length, and the samples
  // nobody hears are not made until an output that plays them is chosen.
  auto made = std::make_shared<int>(0);
  AudioClip counted("counted", AudioMixer::kSampleRate, 1, AudioMixer::kSampleRate / 2,
                    [made](std::vector<float>&) { ++*made; });
  counted.PrepareInBackground();
  AudioSource* s = Make({});
  s->set_clip(&counted);
  s->Play();
  host.StepSeconds(0.3f);
  AudioClip::WaitForBackgroundSynthesis();
  EXPECT_EQ(*made, 0);
  EXPECT_FALSE(counted.ready());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 0.02f);
  host.StepSeconds(0.25f);
  EXPECT_FALSE(s->isPlaying()) << "a clip that was never made still ends at its length";
  Audio::UseDevice(std::make_unique<NullAudioDevice>(NullAudioDevice::Output::Mix));
  AudioClip::WaitForBackgroundSynthesis();
  EXPECT_EQ(*made, 1);
  EXPECT_TRUE(counted.ready());
  Object::DestroyImmediate(s->gameObject());
}

TEST_F(AudioSourceTest, AClipStillBeingMadeStartsWhenReadyOrIsDroppedWhenLate) {
  struct Case {
    const char* what;
    bool loop;
    float readyAfter;
    bool heard;
  } cases[] = {
      {"a sound a moment late plays in full", false, 0.05f, true},
      {"a sound long late is dropped", false, 0.3f, false},
      {"a loop waits as long as it takes", true, 1.0f, true},
  };
  // Only an output that plays samples waits for them.
  Audio::UseDevice(std::make_unique<NullAudioDevice>(NullAudioDevice::Output::Mix));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SynthesisGate gate;
    auto late = gate.Clip("late", 0.5f);
    AudioSource* s = Make({});
    s->set_clip(late.get());
    s->set_loop(c.loop);
    s->Play();
    EXPECT_FALSE(late->ready()) << "playing made the samples on the game thread";
    EXPECT_TRUE(s->isPlaying());
    host.StepSeconds(c.readyAfter);
    EXPECT_EQ(s->isPlaying(), c.heard);
    EXPECT_EQ(s->time(), 0.0f);  // held at the start meanwhile
    gate.Open();
    late->EnsureReady();
    host.StepSeconds(0.45f);
    EXPECT_EQ(s->isPlaying(), c.heard);
    EXPECT_NEAR(s->time(), c.heard ? 0.45f : 0.0f, 0.02f);
    host.StepSeconds(0.1f);
    EXPECT_EQ(s->isPlaying(), c.loop) << "a sound that started late still ends by itself";
    s->Stop();
    EXPECT_EQ(Audio::mixer().busyVoices(), 0);
  }
}
