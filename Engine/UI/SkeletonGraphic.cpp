/*
 * Draws an animated figure as a UI mesh, either from a skin's sprites or, when the skin has none,
 * from flat coloured shapes of a rider on a bike. Tracks hold an index into the animation list and
 * a running time, which Update advances. PopulateMesh turns those times into three summed motions,
 * bob, lean and wave, and hands them with the chosen skin to one of the two drawing methods. Both
 * fit the figure into the rectangle at a uniform scale, so it is not stretched.
 */
#include "Engine/UI/SkeletonGraphic.h"

#include <array>

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

void SkeletonAttachment::Fields(FieldVisitor& v) {
  v("bone", bone);
  v("sprite", sprite);
  v("color", color);
  v("position", position);
}

// The colours from body to accent are used by the drawn figure; a skin with attachments is drawn
// from its sprites and their own colours instead.
void SkeletonSkin::Fields(FieldVisitor& v) {
  v("name", name);
  v("body", body);
  v("helmet", helmet);
  v("visor", visor);
  v("bike", bike);
  v("wheel", wheel);
  v("accent", accent);
  v("attachments", attachments);
}

// Duration is the length in seconds and cycles the number of sine waves within it. Bob, lean and
// wave are the strengths of the three motions, the last two in degrees.
void SkeletonAnimation::Fields(FieldVisitor& v) {
  v("name", name);
  v("duration", duration);
  v("cycles", cycles);
  v("bob", bob);
  v("lean", lean);
  v("wave", wave);
}

SkeletonGraphic::SkeletonGraphic() {
  raycastTarget_ = false;
  skins_ = {SkeletonSkin{"Default"}};
  animations_ = {SkeletonAnimation{"idle1", 2.0f, 2.0f, 0.015f, 3.0f, 0.0f},
                 SkeletonAnimation{"idle2", 1.5f, 2.0f, 0.008f, 0.0f, 35.0f}};
}

// An unknown skin name falls back to the first skin, and an empty list to a static default, so
// drawing has a skin to work with. The reference can point into skins_ and must not be kept across
// a change to that list.
const SkeletonSkin& SkeletonGraphic::Look() const {
  for (const SkeletonSkin& s : skins_)
    if (s.name == skin_) return s;
  static const SkeletonSkin fallback{"Default"};
  return skins_.empty() ? fallback : skins_.front();
}

// An unknown name leaves the current skin in place and returns false.
bool SkeletonGraphic::SetSkin(std::string_view name) {
  for (const SkeletonSkin& s : skins_)
    if (s.name == name) {
      skin_ = s.name;
      return true;
    }
  Debug::LogWarning("skeleton: no skin named '" + std::string(name) + "' on " + gameObject()->name());
  return false;
}

// A skin with a name already present replaces the old one in its place, so it can change the look
// of a figure that is using it.
void SkeletonGraphic::AddSkin(SkeletonSkin skin) {
  for (SkeletonSkin& s : skins_)
    if (s.name == skin.name) {
      s = std::move(skin);
      return;
    }
  skins_.push_back(std::move(skin));
}

bool SkeletonGraphic::HasSkin(std::string_view name) const {
  for (const SkeletonSkin& s : skins_)
    if (s.name == name) return true;
  return false;
}

// This resets the tracks: each goes back to a default Track and loses its animation, time and loop
// setting, while the chosen skin stays.
void SkeletonGraphic::SetSlotsToSetupPose() {
  for (Track& t : tracks_) t = {};
}

const SkeletonAnimation* SkeletonGraphic::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimation& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

// Starting an animation restarts its time at zero, even if it is already playing on that track. An
// unknown name or a negative track changes nothing and returns null. The returned pointer refers
// into animations_ and holds while that list is unchanged.
const SkeletonAnimation* SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonAnimation* a = FindAnimation(name);
  if (!a || track < 0) {
    Debug::LogWarning("skeleton: no animation named '" + std::string(name) + "'");
    return nullptr;
  }
  // Tracks below a new high number are filled with defaults: asking for track 2 on an empty list
  // makes three.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  tracks_[static_cast<size_t>(track)] = {static_cast<int>(a - animations_.data()), 0.0f, loop};
  return a;
}

// Returns null once an animation that does not loop has reached its duration. The stored index is
// used as it is, so animations_ must keep its order and not shrink while a track refers to it.
const SkeletonAnimation* SkeletonGraphic::CurrentAnimation(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  const Track& t = tracks_[static_cast<size_t>(track)];
  if (t.animation < 0) return nullptr;
  const SkeletonAnimation& a = animations_[static_cast<size_t>(t.animation)];
  return t.loop || t.time < a.duration ? &a : nullptr;
}

float SkeletonGraphic::TrackTime(int track) const {
  return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[static_cast<size_t>(track)].time : 0.0f;
}

// Time runs on without wrapping; PopulateMesh takes the remainder for looping animations.
void SkeletonGraphic::Update() {
  float dt = unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  for (Track& t : tracks_)
    if (t.animation >= 0) t.time += dt;
}

void SkeletonGraphic::PopulateMesh(UIMesh& out) {
  out.Clear();
  // The pose: every playing track adds its motion.
  float bob = 0, lean = 0, wave = 0;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const SkeletonAnimation* a = CurrentAnimation(static_cast<int>(i));
    if (!a || a->duration <= 0) continue;
    // With duration 2 and 2 cycles, a time of 0.25 gives phase 0.125 and an angle of a quarter
    // turn, so the sine is at its peak of 1.
    float phase = std::fmod(tracks_[i].time, a->duration) / a->duration;
    float s = std::sin(phase * a->cycles * 2.0f * Mathf::PI);
    bob += a->bob * s;
    lean += a->lean * s;
    // The wave is shifted into 0..1, so the arm swings out to one side of its rest position and
    // back.
    wave += a->wave * (0.5f + 0.5f * s);
  }
  const SkeletonSkin& look = Look();
  if (look.attachments.empty())
    DrawFigure(out, look, bob, lean, wave);
  else
    DrawAttachments(out, look, bob, lean, wave);
}

namespace {

// Positive degrees turn counter-clockwise with y up: (1, 0) turned by 90 around the origin becomes
// (0, 1). Callers pass -lean to tip the figure towards +x, the side of the front wheel.
Vector2 Rotate(Vector2 p, Vector2 around, float degrees) {
  float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  Vector2 d = p - around;
  return around + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
}

}  // namespace

void SkeletonGraphic::DrawAttachments(UIMesh& out, const SkeletonSkin& look, float bob, float lean, float wave) {
  Rect r = rectTransform()->rect();
  const Vector2 size = figureMax_ - figureMin_;
  if (size.x <= 0 || size.y <= 0) return;
  // The smaller ratio wins: a figure box of 2 by 2 in a rectangle of 100 by 200 gets 50 units per
  // figure unit, and the origin then centres the box.
  const float unit = std::min(r.width / size.x, r.height / size.y);
  const Vector2 origin = r.center() - (figureMin_ + size * 0.5f) * unit;
  // Here bob is a fraction of the figure's height, whereas DrawFigure adds it directly in its own
  // box units.
  const float lift = bob * size.y;
  // The arm turns around the shoulder as already lifted and leaned, which keeps it attached to the
  // body.
  const Vector2 shoulder = Rotate(shoulder_ + Vector2{0, lift}, hip_ + Vector2{0, lift}, -lean);
  for (const SkeletonAttachment& a : look.attachments) {
    Sprite* sprite = a.sprite.get();
    if (!sprite || !sprite->texture()) continue;
    const std::shared_ptr<Texture>& texture = sprite->texture();
    const Bounds b = sprite->bounds();
    const Vector2 lo = b.min(), hi = b.max();
    Vector2 corners[4] = {a.position + lo, a.position + Vector2{lo.x, hi.y}, a.position + hi,
                          a.position + Vector2{hi.x, lo.y}};
    for (Vector2& p : corners) {
      // An attachment without a bone stays still. Any named bone follows the bob and lean, and
      // "arm" also swings; the lean has to come first because the shoulder is already in its
      // leaned position.
      if (a.bone.empty()) continue;
      p = Rotate(p + Vector2{0, lift}, hip_ + Vector2{0, lift}, -lean);
      if (a.bone == "arm") p = Rotate(p, shoulder, wave);
    }
    for (Vector2& p : corners) p = origin + p * unit;
    RectF px = sprite->rect();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Texture v runs downwards, so the lower corner takes the larger value: a 64 x 32 sprite at 0,
    // 0 in a 128 x 128 texture has uvLo (0, 0.25) and uvHi (0.5, 0). The four pairs follow the
    // order of the corners.
    const Vector2 uvLo{px.x / tw, (px.y + px.h) / th}, uvHi{(px.x + px.w) / tw, px.y / th};
    const Vector2 uv[4] = {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}};
    out.AddQuad(corners, uv, a.color * color_, texture);
  }
}

void SkeletonGraphic::DrawFigure(UIMesh& out, const SkeletonSkin& look, float bob, float lean, float wave) {
  const Color tint = color_;
  Rect r = rectTransform()->rect();
  // The figure is drawn in a 2 x 1.6 box (x -1..1, y 0..1.6) fitted into the rectangle.
  const float unit = std::min(r.width / 2.0f, r.height / 1.6f);
  // The box is 1.6 high, so starting 0.8 below the centre centres it vertically. In a 200 x 200
  // rectangle the unit is 100 and the figure takes up 160 of the height.
  const Vector2 base{r.center().x, r.center().y - 0.8f * unit};
  auto P = [&](float x, float y) { return base + Vector2{x, y} * unit; };
  auto circle = [&](Vector2 c, float radius, const Color& col) {
    std::array<Vector2, 28> pts;
    for (size_t i = 0; i < pts.size(); ++i) {
      float a = static_cast<float>(i) / static_cast<float>(pts.size()) * 2.0f * Mathf::PI;
      pts[i] = c + Vector2{std::cos(a), std::sin(a)} * (radius * unit);
    }
    out.AddConvex(pts, col * tint);
  };
  auto limb = [&](Vector2 a, Vector2 b, float width, const Color& col) {
    Vector2 d = (b - a).normalized();
    // The normal is half the width long, so adding and subtracting it at both ends gives a bar of
    // the full width.
    Vector2 n{-d.y * width * unit * 0.5f, d.x * width * unit * 0.5f};
    out.AddConvex({a - n, b - n, b + n, a + n}, col * tint);
  };

  // Bike: wheels, then the frame over them.
  const Vector2 rear = P(-0.62f, 0.3f), front = P(0.66f, 0.3f);
  for (Vector2 w : {rear, front}) {
    // Later shapes cover earlier ones, so the discs go from the largest to the smallest.
    circle(w, 0.3f, look.wheel);
    circle(w, 0.2f, look.bike * Color{0.6f, 0.6f, 0.6f, 1});
    circle(w, 0.07f, look.accent);
  }
  out.AddConvex({P(-0.62f, 0.3f), P(-0.2f, 0.62f), P(0.35f, 0.66f), P(0.66f, 0.3f), P(0.1f, 0.36f)}, look.bike * tint);
  limb(P(0.66f, 0.3f), P(0.45f, 0.95f), 0.08f, look.bike);  // fork
  limb(P(0.38f, 0.98f), P(0.55f, 0.92f), 0.07f, look.accent);  // handlebar
  out.AddConvex({P(-0.45f, 0.62f), P(-0.05f, 0.72f), P(-0.05f, 0.8f), P(-0.5f, 0.72f)}, look.accent * tint);  // seat

  // Rider: hips on the seat, the upper body leaning and bobbing with the animation.
  const Vector2 hip = P(-0.2f, 0.8f + bob);
  // The knee follows half the bob and the foot none of it, so the leg flexes while the foot stays
  // in place.
  const Vector2 knee = P(0.18f, 0.75f + bob * 0.5f), foot = P(0.1f, 0.42f);
  limb(hip, knee, 0.16f, look.body * Color{0.75f, 0.75f, 0.75f, 1});
  limb(knee, foot, 0.13f, look.body * Color{0.75f, 0.75f, 0.75f, 1});
  // Shoulder and head turn around the same hip point, so the upper body leans without changing its
  // proportions.
  Vector2 shoulder = Rotate(P(0.05f, 1.25f + bob), hip, -lean);
  Vector2 head = Rotate(P(0.12f, 1.45f + bob), hip, -lean);
  limb(hip, shoulder, 0.24f, look.body);
  // The near arm holds the bar; the far one rests on the knee or waves.
  Vector2 hand = P(0.42f, 0.98f);
  // The elbow is the midpoint between shoulder and hand, raised slightly; since the hand is fixed
  // to the bar, the arm adapts to the lean.
  limb(shoulder, (shoulder + hand) * 0.5f + Vector2{0, 0.04f * unit}, 0.1f, look.body);
  limb((shoulder + hand) * 0.5f + Vector2{0, 0.04f * unit}, hand, 0.09f, look.body);
  // The hand hangs 0.3 below the shoulder at rest. Wave is tripled here, so a value of 35 turns
  // the arm by 105 degrees, to the front and a little above the shoulder.
  Vector2 freeHand = Rotate(shoulder + Vector2{0.05f, -0.3f} * unit, shoulder, wave * 3.0f);
  limb(shoulder, freeHand, 0.09f, look.body * Color{0.9f, 0.9f, 0.9f, 1});
  circle(head, 0.17f, look.helmet);
  // The visor is offset from the head's position, so it moves with the lean but does not tilt.
  out.AddConvex({head + Vector2{0.02f, -0.02f} * unit, head + Vector2{0.17f, -0.01f} * unit,
                 head + Vector2{0.15f, 0.08f} * unit, head + Vector2{0.03f, 0.08f} * unit},
                look.visor * tint);
}

void SkeletonGraphic::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("skins", skins_);
  v("animations", animations_);
  v("initialSkinName", skin_);
  v("startingAnimation", startingAnimation_);
  v("startingLoop", startingLoop_);
  v("unscaledTime", unscaledTime_);
  v("figureMin", figureMin_);
  v("figureMax", figureMax_);
  v("hip", hip_);
  v("shoulder", shoulder_);
  // This must come after the animation list has been read, because SetAnimation looks the name up
  // there. The starting animation goes on track 0.
  if (v.reading() && !startingAnimation_.empty()) SetAnimation(0, startingAnimation_, startingLoop_);
}

}  // namespace Engine::UI
