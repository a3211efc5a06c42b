/*
 * Works on each part through its Transform: the sprite renderer on the same object is looked up
 * when needed, and a part without one is skipped. BlackoutMotoBody sets colours, while Fix and its
 * helpers measure each sprite, ask MotoRendererRules for an angle and write it as the local z
 * rotation.
 */
#include "Game/Moto/MotoRenderer.h"

#include <optional>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Moto/MotoRendererRules.h"
#include "PFramework/Runtime/Extensions/SpriteExtensions.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

namespace Game {
namespace {

using PFramework::Runtime::SpriteExtensions;
using PFramework::Runtime::TransformExtensions;

using Rule = float (*)(float w, float h);

// The size of the sprite a part shows, or nothing for a part without one.
std::optional<Engine::Vector2> SpriteSize(Engine::Transform* part) {
  if (!part) return std::nullopt;
  auto* renderer = part->gameObject()->GetComponent<Engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite()) return std::nullopt;
  const Engine::Sprite* sprite = renderer->sprite();
  return Engine::Vector2{SpriteExtensions::GetWidth(sprite), SpriteExtensions::GetHeight(sprite)};
}

void Apply(Engine::Transform* part, Rule rule) {
  if (auto size = SpriteSize(part)) TransformExtensions::SetLocalRotationZ(part, rule(size->x, size->y));
}

void Tint(Engine::Transform* part, const Engine::Color& color) {
  if (!part) return;
  if (auto* renderer = part->gameObject()->GetComponent<Engine::SpriteRenderer>()) renderer->set_color(color);
}

}  // namespace

// The strings are separate from the member names, so renaming a member alone keeps the name the
// visitor sees.
void MotoRenderer::Fields(Engine::FieldVisitor& v) {
  v("_head", _head);
  v("_hand", _hand);
  v("_arm", _arm);
  v("_body", _body);
  v("_thigh", _thigh);
  v("_leg", _leg);
  v("_suspensionFront", _suspensionFront);
  v("_suspensionRear", _suspensionRear);
  v("_motoBody", _motoBody);
}

void MotoRenderer::BlackoutMotoBody() {
  // The tint replaces the part's colour and the old one is not kept here, so this class cannot
  // undo it.
  Tint(_motoBody, s_colorBlackout);
  Tint(_suspensionFront, s_colorBlackout);
  Tint(_suspensionRear, s_colorBlackout);
}

// Sizes come from the sprites, not the transforms, so running this again gives the same angles.
void MotoRenderer::Fix() {
  FixHand();
  FixHead();
  FixArm();
  Apply(_body, &MotoRendererRules::Body);
  Apply(_thigh, &MotoRendererRules::Thigh);
  FixLeg();
  FixSuspensionFront();
  FixSuspensionRear();
  FixMotoBody();
}

void MotoRenderer::FixHand() { Apply(_hand, &MotoRendererRules::Hand); }
void MotoRenderer::FixHead() { Apply(_head, &MotoRendererRules::Head); }
void MotoRenderer::FixArm() { Apply(_arm, &MotoRendererRules::Arm); }
void MotoRenderer::FixLeg() { Apply(_leg, &MotoRendererRules::Leg); }
void MotoRenderer::FixSuspensionFront() { Apply(_suspensionFront, &MotoRendererRules::SuspensionFront); }
void MotoRenderer::FixSuspensionRear() { Apply(_suspensionRear, &MotoRendererRules::SuspensionRear); }

// A frame 3.6 wide is set to 4.4 degrees; a width without a rule gives no angle and keeps the
// authored one.
void MotoRenderer::FixMotoBody() {
  if (auto size = SpriteSize(_motoBody))
    if (auto z = MotoRendererRules::MotoBody(size->x, size->y)) TransformExtensions::SetLocalRotationZ(_motoBody, *z);
}

}  // namespace Game
