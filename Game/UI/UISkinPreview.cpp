/*
 * Turns a skin's ride template into a skeletal skin and keeps it idling. SetSkin has LookOf build
 * a look the first time the graphic meets that skin name, and later calls reuse it. LookOf
 * flattens the template's sprites into attachments, each with a bone, an offset and a place in the
 * drawing order. The idle loop begins in Start, and SetSkin restarts it only if it is already
 * running.
 */
#include "Game/UI/UISkinPreview.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/SkinFactory.h"

namespace Game {

using Engine::UI::SkeletonAttachment;
using Engine::UI::SkeletonSkin;

void UISkinPreview::Fields(Engine::FieldVisitor& v) {
  v("_fxFires", _fxFires);
  v("_animIdle1", _animIdle1);
  v("_animIdle2", _animIdle2);
  v("_skeletonGraphic", _skeletonGraphic);
}

Engine::UI::SkeletonGraphic* UISkinPreview::SkeletonGraphic() {
  if (!_skeletonGraphic) _skeletonGraphic = GetComponentInChildren<Engine::UI::SkeletonGraphic>(true);
  return _skeletonGraphic.get();
}

namespace {

// The bone that moves a part of the ride template, by where the part hangs.
std::string BoneOf(const std::string& path) {
  // The longer prefix must be tested first, as an arm also lies under the torso:
  // "Rider/Torso/ArmLeft" gives "arm", "Rider/Torso/Head" gives "body", and a part outside the
  // torso gets an empty name.
  if (path.starts_with("Rider/Torso/Arm")) return "arm";
  if (path.starts_with("Rider/Torso")) return "body";
  return "";
}

struct Part {
  int order;
  SkeletonAttachment attachment;
};

// Walks the tree depth first, parents before children, adding up local positions only: a child at
// (0.5, 0) under a parent at (1, 2) lands at (1.5, 2). The root's own name and position are left
// out, so paths start at its children.
void CollectParts(const Engine::Transform& node, Engine::Vector2 offset, const std::string& path,
                  std::vector<Part>& parts) {
  for (int i = 0; i < node.childCount(); ++i) {
    const Engine::Transform* child = node.GetChild(i);
    const Engine::Vector3 local = child->localPosition();
    const Engine::Vector2 at = offset + Engine::Vector2{local.x, local.y};
    const std::string childPath = path.empty() ? child->gameObject()->name() : path + "/" + child->gameObject()->name();
    const auto* renderer = child->gameObject()->GetComponent<Engine::SpriteRenderer>();
    // A node without a sprite adds no part, but its children are still visited with its offset.
    if (renderer && renderer->sprite())
      parts.push_back({renderer->sortingOrder(), {BoneOf(childPath), renderer->sprite(), renderer->color(), at}});
    CollectParts(*child, at, childPath, parts);
  }
}

}  // namespace

SkeletonSkin UISkinPreview::LookOf(const SkinConfig& config) {
  SkeletonSkin look;
  look.name = config.Skin();
  if (!config.Prefab()) return look;
  // Built detached, the copy never wakes: no bodies, no sounds, nothing runs.
  std::unique_ptr<Engine::GameObject> ride = Engine::BuildTree(config.Prefab()->root(), config.Prefab()->name());
  std::vector<Part> parts;
  CollectParts(*ride->transform(), {}, "", parts);
  // Lower sorting orders come first and are drawn beneath. The stable sort keeps tree order
  // between parts of equal order.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });
  for (Part& p : parts) look.attachments.push_back(std::move(p.attachment));
  return look;
}

void UISkinPreview::SetSkin(SkinType type, int id) {
  const SkinConfig* config = SkinFactory::GetSkinConfig(type, id);
  Engine::UI::SkeletonGraphic* graphic = SkeletonGraphic();
  // An unknown skin or a missing graphic leaves the previous look untouched.
  if (!config || !graphic) return;
  if (!graphic->HasSkin(config->Skin())) graphic->AddSkin(LookOf(*config));
  graphic->SetSkin(config->Skin());
  graphic->SetSlotsToSetupPose();
  // Every SetSkin decides the flames anew, so a caller wanting them off must say so afterwards.
  SetEnabledEffect(config->Skin() == kFireSkin);
  if (_sequence.IsActive()) PlayIdleLoop();  // the rest pose stopped the idle: start it again
}

void UISkinPreview::SetEnabledEffect(bool enabled) {
  for (const Engine::Ref<Engine::GameObject>& fire : _fxFires)
    if (fire) fire->SetActive(enabled);
}

void UISkinPreview::Start() { PlayIdleLoop(); }

void UISkinPreview::PlayIdleLoop() {
  _sequence.Kill();
  Engine::UI::SkeletonGraphic* graphic = SkeletonGraphic();
  if (!graphic) return;
  const Engine::UI::SkeletonAnimation* idle1 = graphic->FindAnimation(_animIdle1);
  const Engine::UI::SkeletonAnimation* idle2 = graphic->FindAnimation(_animIdle2);
  // Two lengths adding up to zero would make an endless loop that takes no time.
  if (!idle1 || !idle2 || idle1->duration + idle2->duration <= 0) return;
  // The callbacks hold a Ref and test it, in case the graphic goes before the sequence does.
  Engine::Ref<Engine::UI::SkeletonGraphic> target = graphic;
  auto play = [target](std::string name) {
    return [target, name] {
      if (target) target->SetAnimation(0, name, false);
    };
  };
  // With idles of 2 s and 3 s, the first plays at 0, the second at 2, and the loop restarts at 5.
  // Each is played unlooped, as the sequence does the repeating.
  _sequence = Engine::Tweens::NewSequence();
  _sequence.AppendCallback(play(_animIdle1));
  _sequence.AppendInterval(idle1->duration);
  _sequence.AppendCallback(play(_animIdle2));
  _sequence.AppendInterval(idle2->duration);
  _sequence.SetLoops(-1).SetUpdate(true);
}

void UISkinPreview::OnDestroy() { _sequence.Kill(); }

}  // namespace Game
