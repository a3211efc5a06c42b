/*
 * Samples the current clip of each layer, blends the results per property and writes them to the
 * animated objects. Bind turns the controller's curves into shared bindings, each with the rest
 * value its property had at that moment. Update advances the layer clocks and calls Evaluate,
 * which starts from the rest values, applies the layers in order and writes the outcome. Enabled
 * animators sit in one static list, which the two player loop hooks walk, one per frame and one
 * per physics step. The indices in layers_ and curveBindings_ run parallel to the controller's
 * layers, states and curves, so a changed controller needs a new Bind.
 */
#include "Engine/Render/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {
namespace {

// Enabled animators in the order they were enabled, which is also their update order. The pointers
// are not owned: OnEnable adds them and OnDisable takes them out.
std::vector<Animator*>& Running() {
  static std::vector<Animator*> list;
  return list;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs, so hashes can be kept in statics.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

void Animator::Install() {
  // Removing the hook first keeps a repeated Install from updating animators twice per frame.
  PlayerLoop::RemoveHook(LoopPhase::Update, &UpdateFrame);
  PlayerLoop::AddHook(LoopPhase::Update, 100, &UpdateFrame);
  // Right after the world steps (order 100): the pose is put back on the
  // moved parents, and the posed bodies start the next step from it.
  PlayerLoop::RemoveHook(LoopPhase::FixedStep, &UpdateStep);
  PlayerLoop::AddHook(LoopPhase::FixedStep, 200, &UpdateStep);
}

void Animator::UpdateAll(bool physicsStep) {
  // A copy, since an animated "active" curve may switch animators on or off;
  // kept between frames so that copying allocates nothing once it has grown.
  static std::vector<Animator*> list;
  list.assign(Running().begin(), Running().end());
  for (Animator* a : list) {
    // Each animator belongs to one of the two passes, so its clock is not advanced by both.
    if (a->_animatePhysics != physicsStep) continue;
    // An animator switched off earlier in this pass has left Running and is skipped. One switched
    // on during the pass is not in the copy and waits for the next.
    if (std::find(Running().begin(), Running().end(), a) == Running().end()) continue;
    // Inside a physics step, deltaTime is the step.
    a->Update(a->_unscaledTime && !physicsStep ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

void Animator::Fields(FieldVisitor& v) {
  v("controller", _controller);
  v("speed", _speed);
  v("unscaledTime", _unscaledTime);
  v("animatePhysics", _animatePhysics);
}

// The values found on the objects now become the rest pose.
void Animator::Awake() { Bind(); }

void Animator::OnEnable() { Running().push_back(this); }

// The pose is left as last written; the rest values return when Bind runs again.
void Animator::OnDisable() {
  auto& r = Running();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Animator::set_controller(AnimatorController* c) {
  _controller = c;
  Bind();
}

// Returns the index of the binding for one property of one object, making it on first use, or -1
// when the object or its sprite renderer is missing. Curves from different clips and layers that
// drive the same property share a binding, which is what lets their values blend.
int Animator::FindBinding(const std::string& path, AnimatedProperty kind) {
  Transform* t = path.empty() ? transform() : transform()->Find(path);
  if (!t) return -1;
  for (size_t i = 0; i < bindings_.size(); ++i)
    if (bindings_[i].transform.get() == t && bindings_[i].kind == kind) return static_cast<int>(i);
  Binding b{kind, t, t->gameObject(), t->gameObject()->GetComponent<SpriteRenderer>(), 0, 0};
  // Relies on the four colour kinds standing next to each other in AnimatedProperty.
  bool colour = kind >= AnimatedProperty::ColorR && kind <= AnimatedProperty::ColorA;
  if (colour && !b.sprite) return -1;
  b.rest = Read(b);
  bindings_.push_back(b);
  return static_cast<int>(bindings_.size()) - 1;
}

void Animator::Bind() {
  // Give back the rest pose before binding anew, so nothing stays half-animated.
  for (Binding& b : bindings_) Write(b, b.rest);
  bindings_.clear();
  curveBindings_.clear();
  layers_.clear();
  // With no controller the layer list stays empty, so layerCount() is 0 and the layer queries fall
  // back to their defaults.
  if (!_controller) return;
  const auto& layers = _controller->layers();
  for (size_t li = 0; li < layers.size(); ++li) {
    const AnimatorLayer& l = layers[li];
    LayerState s;
    // The first layer's weight from the asset is ignored, since it is the base the others blend
    // over.
    s.weight = li == 0 ? 1.0f : std::clamp(l.weight, 0.0f, 1.0f);
    // An empty default name matches no state, as Validate refuses unnamed ones, so the index stays
    // 0.
    for (size_t si = 0; si < l.states.size(); ++si)
      if (l.states[si].name == l.defaultState) s.state = static_cast<int>(si);
    layers_.push_back(s);
    auto& perState = curveBindings_.emplace_back();
    for (const AnimatorState& st : l.states) {
      // A state without a clip still gets its empty entry, to keep the indices in step with the
      // states.
      auto& perCurve = perState.emplace_back();
      if (!st.clip) continue;
      for (const ClipCurve& c : st.clip->curves()) {
        int b = FindBinding(c.path, c.kind());
        if (b < 0)
          Debug::LogWarning("animator on '" + gameObject()->name() + "': clip '" + st.clip->assetName() +
                            "' animates '" + c.path + "' " + c.property + ", which is not there");
        // A missing target is stored as -1 rather than left out, so position ci here still means
        // curve ci of the clip.
        perCurve.push_back(b);
      }
    }
  }
}

float Animator::Read(const Binding& b) const {
  Transform* t = b.transform.get();
  if (!t) return 0.0f;
  switch (b.kind) {
    case AnimatedProperty::PositionX: return t->localPosition().x;
    case AnimatedProperty::PositionY: return t->localPosition().y;
    case AnimatedProperty::PositionZ: return t->localPosition().z;
    case AnimatedProperty::RotationZ: {
      // Turns above 180 become negative, so blending takes the short way round. A rest of 350 is
      // read as -10, and halfway to a key of 10 is 0 rather than 180.
      float z = t->localEulerAngles().z;
      return z > 180.0f ? z - 360.0f : z;
    }
    case AnimatedProperty::ScaleX: return t->localScale().x;
    case AnimatedProperty::ScaleY: return t->localScale().y;
    case AnimatedProperty::ColorR: return b.sprite ? b.sprite->color().r : 0.0f;
    case AnimatedProperty::ColorG: return b.sprite ? b.sprite->color().g : 0.0f;
    case AnimatedProperty::ColorB: return b.sprite ? b.sprite->color().b : 0.0f;
    case AnimatedProperty::ColorA: return b.sprite ? b.sprite->color().a : 0.0f;
    case AnimatedProperty::Active: return b.object && b.object->activeSelf() ? 1.0f : 0.0f;
  }
  return 0.0f;
}

// Sets a property only when its value differs, which spares the setters' side effects on objects
// that hold still. A binding whose transform is gone is ignored.
void Animator::Write(Binding& b, float v) {
  Transform* t = b.transform.get();
  if (!t) return;
  Vector3 p = t->localPosition(), s = t->localScale();
  // Changes one channel and keeps the other three as they are now, so curves for separate channels
  // don't overwrite each other.
  auto colour = [&](float Color::*channel) {
    if (!b.sprite) return;
    Color c = b.sprite->color();
    if (c.*channel == v) return;
    c.*channel = v;
    b.sprite->set_color(c);
  };
  switch (b.kind) {
    case AnimatedProperty::PositionX: if (p.x != v) t->set_localPosition({v, p.y, p.z}); break;
    case AnimatedProperty::PositionY: if (p.y != v) t->set_localPosition({p.x, v, p.z}); break;
    case AnimatedProperty::PositionZ: if (p.z != v) t->set_localPosition({p.x, p.y, v}); break;
    case AnimatedProperty::RotationZ: {
      // Rewriting an unchanged turn would still count as a move (a body under it would glide).
      if (t->localAngle() != v) t->set_localAngle(v);
      break;
    }
    case AnimatedProperty::ScaleX: if (s.x != v) t->set_localScale({v, s.y, s.z}); break;
    case AnimatedProperty::ScaleY: if (s.y != v) t->set_localScale({s.x, v, s.z}); break;
    case AnimatedProperty::ColorR: colour(&Color::r); break;
    case AnimatedProperty::ColorG: colour(&Color::g); break;
    case AnimatedProperty::ColorB: colour(&Color::b); break;
    case AnimatedProperty::ColorA: colour(&Color::a); break;
    case AnimatedProperty::Active:
      // Blended values may fall between 0 and 1; above 0.5 counts as on.
      if (b.object && b.object->activeSelf() != (v > 0.5f)) b.object->SetActive(v > 0.5f);
      break;
  }
}

int Animator::GetLayerIndex(std::string_view name) const {
  if (!_controller) return -1;
  const auto& l = _controller->layers();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Layer 0 is refused along with indices out of range, which keeps its weight at 1.
  if (layer <= 0 || layer >= layerCount()) return;
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

bool Animator::HasState(int layer, int hash) const {
  if (!_controller || layer < 0 || layer >= layerCount()) return false;
  for (const AnimatorState& s : _controller->layers()[static_cast<size_t>(layer)].states)
    if (StringToHash(s.name) == hash) return true;
  return false;
}

// A negative layer searches from the first layer up and stops at the first match; otherwise just
// the given layer is searched. Playing the state already current restarts it at the given time.
void Animator::Play(int hash, int layer, float normalizedTime) {
  for (int li = layer < 0 ? 0 : layer; li < layerCount() && (layer < 0 || li == layer); ++li) {
    const auto& states = _controller->layers()[static_cast<size_t>(li)].states;
    for (size_t si = 0; si < states.size(); ++si) {
      if (StringToHash(states[si].name) != hash) continue;
      LayerState& ls = layers_[static_cast<size_t>(li)];
      ls.state = static_cast<int>(si);
      float len = states[si].clip ? states[si].clip->length() : 0.0f;
      // State time is kept in seconds: 0.5 of a 2 second clip becomes 1.0. Without a clip it is 0.
      ls.time = normalizedTime * len;
      // Writes the new pose at once, so the caller need not wait for the next update to see it.
      Evaluate();
      return;
    }
  }
  Debug::LogWarning("animator on '" + gameObject()->name() + "': no state with hash " + std::to_string(hash));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layerCount()) return info;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const auto& states = _controller->layers()[static_cast<size_t>(layer)].states;
  // A layer may have no states, and then ls.state points at nothing.
  if (states.empty()) return info;
  const AnimatorState& s = states[static_cast<size_t>(ls.state)];
  info.shortNameHash = StringToHash(s.name);
  info.length = s.clip ? s.clip->length() : 0.0f;
  info.loop = s.clip && s.clip->isLooping();
  info.speed = s.speed;
  // Time is not wrapped, so 3 seconds into a 2 second clip gives 1.5. A state with no clip or a
  // zero length reports 1, as if finished.
  info.normalizedTime = info.length > 0.0f ? ls.time / info.length : 1.0f;
  return info;
}

float Animator::ClipLength(std::string_view clipName) const {
  if (!_controller) return 0.0f;
  for (const AnimationClip* c : _controller->animationClips())
    if (c->assetName() == clipName) return c->length();
  return 0.0f;
}

// Layers of weight 0 advance too, so a layer faded in later joins at its running time.
void Animator::Update(float dt) {
  if (!_controller) return;
  const auto& layers = _controller->layers();
  for (size_t li = 0; li < layers_.size(); ++li) {
    const auto& states = layers[li].states;
    if (states.empty()) continue;
    LayerState& ls = layers_[li];
    const AnimatorState& s = states[static_cast<size_t>(ls.state)];
    // The clamp stops a negative speed at the start of the clip instead of running into negative
    // time.
    ls.time = std::max(0.0f, ls.time + dt * _speed * s.speed);
  }
  Evaluate();
}

void Animator::Evaluate() {
  if (!_controller) return;
  // Starting from rest each time keeps additive layers from piling up over frames, and lets a
  // property return to rest once no weighted layer drives it.
  for (Binding& b : bindings_) b.value = b.rest;
  const auto& layers = _controller->layers();
  for (size_t li = 0; li < layers_.size(); ++li) {
    const AnimatorLayer& l = layers[li];
    const LayerState& ls = layers_[li];
    if (l.states.empty() || ls.weight <= 0.0f) continue;
    const AnimatorState& s = l.states[static_cast<size_t>(ls.state)];
    if (!s.clip) continue;
    const AnimationClip& clip = *s.clip;
    float t = ls.time;
    // For a clip of length 1, time 2.25 samples 0.25 when looping and 1 when not. The stored time
    // stays untouched.
    if (clip.length() > 0.0f) t = clip.isLooping() ? std::fmod(t, clip.length()) : std::min(t, clip.length());
    const auto& curves = clip.curves();
    const auto& bound = curveBindings_[li][static_cast<size_t>(ls.state)];
    bool additive = l.blending == "additive";
    for (size_t ci = 0; ci < curves.size(); ++ci) {
      int bi = bound[ci];
      if (bi < 0) continue;
      Binding& b = bindings_[static_cast<size_t>(bi)];
      float v = curves[ci].Evaluate(t);
      // Additive layers add the change since the clip's start: a curve that began at 10 and is now
      // at 25 adds 7.5 at weight 0.5. Override layers move the value so far towards their own:
      // from 30 towards 50 at weight 0.5 gives 40.
      if (additive)
        b.value += (v - curves[ci].Evaluate(0.0f)) * ls.weight;
      else
        b.value += (v - b.value) * ls.weight;
    }
  }
  // Written after the layers are blended, so the objects never receive a half-blended value.
  for (Binding& b : bindings_) Write(b, b.value);
}

}  // namespace Engine
