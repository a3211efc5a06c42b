// The engine's sound: one voice that a held throttle keeps going, its pitch
// following the rear wheel and its level the throttle, silent under a pause,
// gone once the throttle has been let go for a while.
#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Moto/MotoEngineSound.h"
#include "Game/support/RideWorld.h"

namespace {

using namespace Game;

struct EngineSoundTest : ::testing::Test {
  ~EngineSoundTest() override { Engine::Time::set_timeScale(1.0f); }
  // Frames of the engine at `throttle` and `wheel` speed, triggered at the rate the bike does.
  void Ride(float seconds, float throttle, float wheel) {
    for (float t = 0.0f; t < seconds; t += world.host().frameDelta()) {
      if (throttle > 0.0f && Engine::Time::time() - lastTrigger >= 0.9f) {
        engine.Trigger(AudioFactory::SFXMotoEngine());
        lastTrigger = Engine::Time::time();
      }
      engine.Running(throttle, wheel);
      world.host().Step();
      engine.Frame();
    }
  }
  test::RideWorld world;
  MotoEngineSound engine;
  float lastTrigger = -10.0f;
};

TEST_F(EngineSoundTest, OneVoiceRevsWithTheWheelAndSettlesOnIdle) {
  Ride(0.5f, 1.0f, 0.0f);
  ASSERT_TRUE(engine.playing());
  const float standing = engine.pitch();
  Ride(3.0f, 1.0f, 1.0f);  // several triggers later
  EXPECT_EQ(Engine::Audio::mixer().busyVoices(), 1) << "a trigger keeps the one voice going, never a second";
  EXPECT_GT(engine.pitch(), standing + 0.4f) << "revs up with the wheel";
  const float full = engine.gain();
  Ride(0.5f, 0.0f, 0.2f);  // throttle let go: idling
  EXPECT_TRUE(engine.playing());
  EXPECT_LT(engine.gain(), 0.6f * full);
  EXPECT_LT(engine.pitch(), standing + 0.3f) << "settles back down";
}

TEST_F(EngineSoundTest, APauseSilencesItAndLettingGoEndsIt) {
  Ride(0.5f, 1.0f, 0.5f);
  Engine::Time::set_timeScale(0.0f);
  for (int i = 0; i < 30; ++i) {
    world.host().Step();
    engine.Frame();
  }
  EXPECT_TRUE(engine.playing()) << "waits under the pause";
  EXPECT_LT(engine.gain(), 0.02f);
  Engine::Time::set_timeScale(1.0f);
  Ride(0.3f, 1.0f, 0.5f);
  EXPECT_GT(engine.gain(), 0.5f) << "back after the pause";
  Ride(MotoEngineSound::kHoldSeconds + 0.5f, 0.0f, 0.0f);
  EXPECT_FALSE(engine.playing());
  EXPECT_EQ(Engine::Audio::mixer().busyVoices(), 0);
}

TEST_F(EngineSoundTest, StoppingTheEngineFadesItOut) {
  Ride(0.5f, 1.0f, 0.5f);
  engine.Stop();
  world.host().Step();
  engine.Frame();
  EXPECT_TRUE(engine.playing()) << "fades rather than cuts";
  Ride(0.5f, 0.0f, 0.0f);
  EXPECT_FALSE(engine.playing());
}

}  // namespace
