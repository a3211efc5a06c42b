/*
 * Sums fading sine jitters into one offset and one roll. Shake copies a preset's motion into
 * shakes_, and StepThisFrame advances them once a frame, whichever of the rig and LateUpdate asks
 * first. Apply then moves the transform, but only when no rig shares the object. It remembers its
 * own share in applied_ and appliedRoll_, so it needs no stored rest position.
 */
#include "Engine/Render/CameraRigShake.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/CameraRig.h"

namespace Engine {

void ShakePreset::Fields(FieldVisitor& v) {
  v("name", name);
  v("strength", strength);
  v("duration", duration);
  v("frequency", frequency);
  v("rotation", rotation);
  v("unscaledTime", unscaledTime);
}

bool CameraRigShake::Shake(int index) {
  if (index < 0 || index >= static_cast<int>(_shakePresets.size())) {
    Debug::LogWarning("camera shake: no preset " + std::to_string(index) + " on '" + gameObject()->name() + "'");
    return false;
  }
  Shake(_shakePresets[static_cast<size_t>(index)]);
  return true;
}

bool CameraRigShake::Shake(const std::string& name) {
  for (size_t i = 0; i < _shakePresets.size(); ++i)
    if (_shakePresets[i].name == name) return Shake(static_cast<int>(i));
  Debug::LogWarning("camera shake: no preset named '" + name + "'");
  return false;
}

void CameraRigShake::Shake(const ShakePreset& preset) {
  // Each shake gets its own phase so two at once do not cancel out; the
  // sequence is fixed, so runs repeat exactly.
  ++started_;
  // The values follow the field order of Running: the 0.0f is elapsed, the last one phase.
  shakes_.push_back({preset.strength, preset.duration, preset.frequency, preset.rotation, preset.unscaledTime, 0.0f,
                     static_cast<float>(started_) * 2.39996f});
}

void CameraRigShake::StopShaking() {
  shakes_.clear();
  offset_ = {};
  roll_ = 0.0f;
  // With the offset and roll at zero, this takes back whatever Apply added before.
  Apply();
}

void CameraRigShake::Step(float dt, float unscaledDt) {
  offset_ = {};
  roll_ = 0.0f;
  for (Running& r : shakes_) {
    r.elapsed += r.unscaledTime ? unscaledDt : dt;
    // A duration of 0 counts as finished, so such a shake adds no motion and is erased below.
    float t = r.duration > 0.0f ? r.elapsed / r.duration : 1.0f;
    if (t >= 1.0f) continue;
    // Halfway through, t is 0.5 and the fade is already down to 0.25.
    float fade = (1.0f - t) * (1.0f - t);
    float w = 6.2831853f * r.frequency * r.elapsed;
    // Two incommensurate sines per axis read as noise, not as a wobble.
    float nx = 0.7f * std::sin(w + r.phase) + 0.3f * std::sin(2.31f * w + 1.7f * r.phase);
    float ny = 0.7f * std::sin(1.13f * w + 2.1f * r.phase) + 0.3f * std::sin(2.77f * w + 0.4f * r.phase);
    float nr = std::sin(0.87f * w + 3.3f * r.phase);
    // The sine weights add up to 1, so one shake stays within its strength on each axis.
    offset_ += Vector2{nx * r.strength.x, ny * r.strength.y} * fade;
    roll_ += nr * r.rotation * fade;
  }
  std::erase_if(shakes_, [](const Running& r) { return r.elapsed >= r.duration; });
  stepped_ = Time::frameCount();
}

void CameraRigShake::Apply() {
  if (GetComponent<CameraRig>()) return;  // the rig places the camera
  Transform* t = transform();
  Vector3 p = t->position();
  // Swaps the old share for the new: at x 5.2 with 0.2 applied, an offset of -0.1 gives 4.9, and
  // moves made by others are kept.
  t->set_position({p.x + offset_.x - applied_.x, p.y + offset_.y - applied_.y, p.z});
  if (roll_ != appliedRoll_) {
    Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({e.x, e.y, e.z + roll_ - appliedRoll_});
  }
  applied_ = offset_;
  appliedRoll_ = roll_;
}

void CameraRigShake::StepThisFrame() {
  if (stepped_ != Time::frameCount()) Step(Time::deltaTime(), Time::unscaledDeltaTime());
}

void CameraRigShake::LateUpdate() {
  StepThisFrame();
  Apply();
}

void CameraRigShake::OnDisable() { StopShaking(); }

void CameraRigShake::Start() {
  // Up to this many shakes start without reallocating; more still play, but the vector has to
  // grow.
  shakes_.reserve(kMostShakesAtOnce);  // a blast's shake, mid-ride, finds its room
  if (_playOnStart >= 0) Shake(_playOnStart);
}

void CameraRigShake::Fields(FieldVisitor& v) {
  v("shakePresets", _shakePresets);
  v("playOnStart", _playOnStart);
}

}  // namespace Engine
