/*
 * Records, stores and plays back part poses as integers in one flat array. Recording keeps every
 * second step plus a provisional tail, so the latest recorded step is present too; playback
 * interpolates between neighbouring samples. Saving turns the array into differences from a linear
 * prediction, packs them as varints and deflates them; loading undoes this in reverse and checks
 * the result. Units, stride, sample layout and prediction must be the same when writing and
 * reading, or stored tracks come back wrong.
 */
#include "Game/Ghost/GhostTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace Game {

namespace {

constexpr double kPositionUnits = 256.0;  // per world unit: a fifth of a pixel on a phone
constexpr double kAngleUnits = 10.0;       // per degree
constexpr int64_t kTurn = 360 * 10;

// Rounds to the nearest stored unit, 1.5 world units becoming 384, and clamps to 2e9 either side
// so the cast stays within int32_t.
int32_t Quantize(double value, double units) {
  const double q = std::round(value * units);
  return static_cast<int32_t>(std::clamp(q, -2.0e9, 2.0e9));
}

// A value as the two samples before it foretell it, moving on as it moved:
// what is stored is the surprise, which for a body in flight is small.
int64_t Predicted(const std::vector<int32_t>& values, size_t i, size_t width) {
  // The first sample is foretold as 0 and the second as equal to the first; after 100 and 110 the
  // third is foretold as 120, so a true 125 stores 5.
  const int64_t before = i >= width ? values[i - width] : 0;
  const int64_t twoBefore = i >= 2 * width ? values[i - 2 * width] : before;
  return 2 * before - twoBefore;
}

// The stored differences as one compressed byte string: each a zigzag
// varint (small magnitudes, either sign, in one byte), then deflated, as the
// many zeros and repeats of a smooth ride pack tightly.
struct PackedInts {
  std::vector<int64_t> values;
  size_t expected = 0;  // when reading: how many values there must be
};

std::vector<uint8_t> Pack(const std::vector<int64_t>& values) {
  std::vector<uint8_t> raw;
  raw.reserve(values.size() * 2);
  for (int64_t v : values) {
    // Zigzag puts the sign in the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. So 300 becomes 600
    // and is written as the bytes 0xD8, 0x04.
    uint64_t z = (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
    do {
      raw.push_back(static_cast<uint8_t>((z & 0x7f) | (z > 0x7f ? 0x80 : 0)));
      z >>= 7;
    } while (z);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("the ghost track cannot be packed");
  // compress2 has replaced the bound in size with the length it really wrote.
  packed.resize(size);
  return packed;
}

std::vector<int64_t> Unpack(const std::vector<uint8_t>& packed, size_t expected) {
  std::vector<int64_t> values;
  values.reserve(expected);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw Engine::LoadError("the ghost track's poses cannot be unpacked");
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  // A chunk at a time, so a stream that unpacks to more than the track holds is refused as it grows.
  std::vector<uint8_t> chunk(16 * 1024);
  // Kept outside the chunk loop, as the bytes of one value may straddle two chunks.
  uint64_t z = 0;
  int shift = 0;
  int status = Z_OK;
  std::string problem;
  while (status == Z_OK && problem.empty()) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      problem = "the ghost track's poses do not unpack";
      break;
    }
    const size_t produced = chunk.size() - stream.avail_out;
    for (size_t i = 0; i < produced && problem.empty(); ++i) {
      z |= static_cast<uint64_t>(chunk[i] & 0x7f) << shift;
      shift += 7;
      if (chunk[i] & 0x80) {
        // Nine continued bytes bring shift to 63 and a tenth may still follow; if that one
        // continues too, shift is 70 and the value is refused before z is shifted that far.
        if (shift > 63) problem = "a ghost pose out of range";
        continue;
      }
      if (values.size() == expected) problem = "the ghost track holds more poses than its steps";
      else values.push_back(static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1));
      z = 0;
      shift = 0;
    }
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) problem = "the ghost track's poses are cut short";
  }
  // Problems are collected rather than thrown inside the loop, so the zlib state is released
  // first.
  inflateEnd(&stream);
  if (problem.empty() && shift != 0) problem = "the ghost track's poses end inside a value";
  if (!problem.empty()) throw Engine::LoadError(problem);
  return values;
}

}  // namespace

}  // namespace Game

namespace Engine {

template <>
struct FieldCodec<Game::PackedInts> {
  static void Read(const Json& j, Game::PackedInts& v, FieldVisitor&) {
    if (!j.is_binary()) throw LoadError("expected the packed poses, found " + std::string(j.type_name()));
    v.values = Game::Unpack(j.get_binary(), v.expected);
  }
  static void Write(Json& j, const Game::PackedInts& v, FieldVisitor&) { j = Json::binary(Game::Pack(v.values)); }
};

}  // namespace Engine

namespace Game {

// Counts steps 0, 2, 4 and so on, plus the last when it falls between: 5 steps give 3 samples, 6
// give 4 (steps 0, 2, 4, 5).
size_t GhostTrack::SamplesFor(int steps) {
  if (steps <= 0) return 0;
  const int last = steps - 1;
  return static_cast<size_t>(last / kStride + 1 + (last % kStride != 0 ? 1 : 0));
}

int GhostTrack::StepOf(size_t sample) const {
  return std::min(static_cast<int>(sample) * kStride, steps_ - 1);
}

void GhostTrack::Reserve(int steps) { values_.reserve(SamplesFor(steps) * parts_.size() * 3); }

// Ignores the call when the poses do not match the parts or the track is full. Step 0 is kept,
// step 1 is an extra tail, step 2 replaces it and is kept, step 3 is extra again.
void GhostTrack::Record(std::span<const GhostPose> poses) {
  if (parts_.empty() || poses.size() != parts_.size() || steps_ >= kMaxSteps) return;
  const size_t width = parts_.size() * 3;
  // A step between kept ones overwrites the extra tail; a kept one replaces it too.
  if (tailIsExtra_) values_.resize(values_.size() - width);
  lastAngles_.resize(parts_.size());
  for (size_t p = 0; p < poses.size(); ++p) {
    values_.push_back(Quantize(poses[p].position.x, kPositionUnits));
    values_.push_back(Quantize(poses[p].position.y, kPositionUnits));
    // Going from 359 degrees (3590) to 1 degree (10) differs by nearly one turn, so 3600 is added
    // and 3610 stored: a move of 2 degrees, not 358.
    int64_t angle = Quantize(poses[p].angle, kAngleUnits);
    // The turn nearest the part's angle a step before: a part may turn up to half a turn a step.
    if (steps_ > 0)
      angle += kTurn * static_cast<int64_t>(std::llround(static_cast<double>(lastAngles_[p] - angle) / kTurn));
    lastAngles_[p] = angle;
    values_.push_back(static_cast<int32_t>(std::clamp<int64_t>(angle, INT32_MIN, INT32_MAX)));
  }
  tailIsExtra_ = steps_ % kStride != 0;
  ++steps_;
}

void GhostTrack::PoseAt(double step, std::span<GhostPose> out) const {
  const size_t count = sampleCount();
  const size_t n = std::min(out.size(), parts_.size());
  if (count == 0) return;
  step = std::clamp(step, 0.0, static_cast<double>(steps_ - 1));
  // With 6 steps the samples lie at steps 0, 2, 4 and 5, so step 4.5 takes samples 2 and 3 with t
  // = 0.5. Where b equals a, t is 0, which avoids dividing by zero.
  size_t a = std::min(static_cast<size_t>(step / kStride), count - 1);
  const size_t b = std::min(a + 1, count - 1);
  const double from = StepOf(a), to = StepOf(b);
  const double t = to > from ? (step - from) / (to - from) : 0.0;
  const int32_t* va = &values_[a * parts_.size() * 3];
  const int32_t* vb = &values_[b * parts_.size() * 3];
  // Widening y first keeps the subtraction from overflowing int32_t.
  auto lerp = [t](int32_t x, int32_t y) { return x + (static_cast<double>(y) - x) * t; };
  for (size_t p = 0; p < n; ++p) {
    out[p].position = {static_cast<float>(lerp(va[p * 3], vb[p * 3]) / kPositionUnits),
                       static_cast<float>(lerp(va[p * 3 + 1], vb[p * 3 + 1]) / kPositionUnits)};
    out[p].angle = static_cast<float>(lerp(va[p * 3 + 2], vb[p * 3 + 2]) / kAngleUnits);
  }
}

// Parts and steps come before the poses, since reading works out the expected number of values
// from them; checking their limits first also bounds that number.
void GhostTrack::Fields(Engine::FieldVisitor& v) {
  v("_parts", parts_);
  v("_steps", steps_);
  v("_startStep", startStep);
  v("_finishTime", finishTime);
  v("_checkpointTimes", checkpointTimes);
  if (v.reading()) {
    if (parts_.empty() || parts_.size() > static_cast<size_t>(kMaxParts))
      throw Engine::LoadError("a ghost track has 1 to " + std::to_string(kMaxParts) + " parts, not " +
                              std::to_string(parts_.size()));
    if (steps_ < 1 || steps_ > kMaxSteps) throw Engine::LoadError("a ghost track of " + std::to_string(steps_) + " steps");
    const size_t width = parts_.size() * 3;
    PackedInts packed;
    packed.expected = SamplesFor(steps_) * width;
    v("_poses", packed);
    const std::vector<int64_t>& deltas = packed.values;
    // Unpack refuses surplus values but lets a shortfall through, which is caught here.
    if (deltas.size() != SamplesFor(steps_) * width)
      throw Engine::LoadError("the ghost track holds " + std::to_string(deltas.size()) + " values, its " +
                              std::to_string(steps_) + " steps need " + std::to_string(SamplesFor(steps_) * width) +
                              " (file cut short?)");
    values_.assign(deltas.size(), 0);
    // Must run front to back: each prediction uses values already restored, up to two samples
    // earlier.
    for (size_t i = 0; i < deltas.size(); ++i) {
      const int64_t value = Predicted(values_, i, width) + deltas[i];
      if (value < INT32_MIN || value > INT32_MAX) throw Engine::LoadError("a ghost pose out of range");
      values_[i] = static_cast<int32_t>(value);
    }
    // Not stored, so worked out again: 6 steps end on step 5, an extra tail.
    tailIsExtra_ = (steps_ - 1) % kStride != 0;
    Check();
  } else {
    const size_t width = parts_.size() * 3;
    PackedInts packed;
    packed.values.resize(values_.size());
    for (size_t i = 0; i < values_.size(); ++i) packed.values[i] = values_[i] - Predicted(values_, i, width);
    v("_poses", packed);
  }
}

void GhostTrack::Check() const {
  for (const std::string& part : parts_)
    if (part.empty() || part.size() > 256) throw Engine::LoadError("a ghost part without a usable path");
  // startStep is a count, not an index, so one equal to steps_ is still accepted.
  if (startStep < 0 || startStep > steps_) throw Engine::LoadError("the ghost sets off after its last step");
  auto bad = [](float t) { return !std::isfinite(t) || t < 0.0f || t > 1.0e6f; };
  if (bad(finishTime)) throw Engine::LoadError("the ghost's finish time is not a time");
  if (checkpointTimes.size() > 999 || std::any_of(checkpointTimes.begin(), checkpointTimes.end(), bad))
    throw Engine::LoadError("the ghost's checkpoint times are not times");
}

}  // namespace Game
