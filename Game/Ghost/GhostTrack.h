#pragma once
// The poses of a bike's sprites through one ride, with the run's own timing
// (when it set off, its scored time at each checkpoint and at the finish):
// what a ghost is drawn from, with no simulation of its own.
//
// A sample is kept every kStride physics steps, and after the last step; in
// between, poses are interpolated. Positions are kept in 1/256 of a unit
// and angles in 1/10 of a degree, unwrapped from one step to the next so
// that interpolation never turns the long way round. On disk each value is
// stored as its difference from what the two samples before foretell (the
// same change again), and the lot deflated: a ride's ghost is a few KiB.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Vector2.h"

namespace Game {

struct GhostPose {
  Engine::Vector2 position;
  float angle = 0.0f;  // degrees
};

class GhostTrack {
 public:
  static constexpr int kStride = 2;
  static constexpr int kMaxParts = 32;
  // Half an hour of physics steps: a longer ride keeps no ghost.
  static constexpr int kMaxSteps = 50 * 60 * 30;

  GhostTrack() = default;
  // `parts`: each sprite's path below the bike's root ("Frame", "Rider/Torso/Sprite").
  explicit GhostTrack(std::vector<std::string> parts) : parts_(std::move(parts)), lastAngles_(parts_.size()) {}

  const std::vector<std::string>& parts() const { return parts_; }
  // Room for `steps` physics steps, so recording them allocates nothing.
  void Reserve(int steps);
  // The poses after one more physics step, one for each part.
  void Record(std::span<const GhostPose> poses);
  // Physics steps recorded.
  int steps() const { return steps_; }
  size_t sampleCount() const { return parts_.empty() ? 0 : values_.size() / (parts_.size() * 3); }
  // The poses after physics step `step` (0: the first step; fractions lie
  // between steps), held at the first and last. `out` has one pose per part.
  void PoseAt(double step, std::span<GhostPose> out) const;

  int startStep = 0;  // physics steps ridden before the run set off
  float finishTime = 0.0f;  // scored seconds
  std::vector<float> checkpointTimes;  // scored seconds at each checkpoint, in the order reached

  // Reading throws Engine::LoadError when the values do not make a track.
  void Fields(Engine::FieldVisitor& v);

 private:
  static size_t SamplesFor(int steps);
  int StepOf(size_t sample) const;
  void Check() const;

  std::vector<std::string> parts_;
  std::vector<int32_t> values_;  // per sample, per part: x, y, angle
  int steps_ = 0;
  std::vector<int64_t> lastAngles_;  // each part's unwrapped angle at the last step recorded
  bool tailIsExtra_ = false;  // the last sample is the latest step, between two kept ones
};

}  // namespace Game
