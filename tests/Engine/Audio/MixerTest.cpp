// The mixer, the null device and the sources, through the real player loop.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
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

TEST(AudioMixer, SoftClipKeepsQuietSignalsAndBoundsLoudOnes) {
  EXPECT_FLOAT_EQ(AudioMixer::SoftClip(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AudioMixer::SoftClip(-0.7f), -0.7f);
  for (float x : {1.0f, 2.0f, 10.0f, -50.0f}) {
    EXPECT_LE(std::fabs(AudioMixer::SoftClip(x)), 1.0f);
    EXPECT_GT(std::fabs(AudioMixer::SoftClip(x)), 0.75f);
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
  EXPECT_NEAR(out[0], 0.4f, 1e-5f);
  EXPECT_NEAR(out[1], 0.2f, 1e-5f);
  EXPECT_EQ(out[2 * 50], 0.0f);  // 41 frames were left, then silence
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

TEST_F(AudioSourceTest, TheNullDeviceAdvancesPlaybackByTheFrame) {
  AudioSource* s = Make({});
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  host.StepSeconds(0.25f);
  EXPECT_NEAR(s->time(), 0.25f, 0.02f);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::mixer().busyVoices(), 0);  // the voice went back

  s->set_loop(true);
  s->Play();
  host.StepSeconds(1.2f);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);  // disabling stops it
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::mixer().busyVoices(), 0);
}
