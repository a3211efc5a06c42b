/*
 * Tracks presses and hovers as counts and turns them into a tint on a target graphic. The pointer
 * handlers change the counts alone; Update derives the state again, compares its tint with the one
 * being faded to, and starts a new fade when they differ. Changes to the interactable switch, the
 * canvas groups or the colours are therefore picked up without any notification.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

void ColorBlock::Fields(FieldVisitor& v) {
  v("normalColor", normalColor);
  v("highlightedColor", highlightedColor);
  v("pressedColor", pressedColor);
  v("disabledColor", disabledColor);
  v("colorMultiplier", colorMultiplier);
  v("fadeDuration", fadeDuration);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Effective(gameObject()).interactable;
}

// Disabled outranks pressed, and pressed outranks highlighted. A pointer held down and moved off
// the widget still counts as pressed until its release.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressCount_ > 0) return State::Pressed;
  if (hoverCount_ > 0) return State::Highlighted;
  return State::Normal;
}

Color Selectable::TargetTint() const {
  if (transition_ != Transition::ColorTint) return Color::white();
  Color c;
  switch (currentState()) {
    case State::Normal: c = colors_.normalColor; break;
    case State::Highlighted: c = colors_.highlightedColor; break;
    case State::Pressed: c = colors_.pressedColor; break;
    case State::Disabled: c = colors_.disabledColor; break;
  }
  return c * colors_.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) ++pressCount_;
}
// A press ignored while not interactable can still be followed by its release, which the floor at
// zero absorbs.
void Selectable::OnPointerUp(PointerEventData&) { pressCount_ = std::max(0, pressCount_ - 1); }
void Selectable::OnPointerEnter(PointerEventData&) { ++hoverCount_; }
void Selectable::OnPointerExit(PointerEventData&) { hoverCount_ = std::max(0, hoverCount_ - 1); }

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  fadeTo_ = fadeFrom_ = TargetTint();
  // Enabling shows the current state's tint at once instead of fading in from the previous one.
  fadeElapsed_ = colors_.fadeDuration;
  settled_ = false;
  if (Graphic* g = targetGraphic_.get()) g->set_transitionTint(fadeTo_);
}

void Selectable::OnDisable() {
  // A press or hover in progress must not carry over to the next time the widget is enabled.
  pressCount_ = hoverCount_ = 0;
  if (Graphic* g = targetGraphic_.get()) g->set_transitionTint(Color::white());
}

void Selectable::Update() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  Color target = TargetTint();
  if (!(target == fadeTo_)) {
    // Starting from the tint on show avoids a jump when a state changes in the middle of a fade.
    fadeFrom_ = g->transitionTint();
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    settled_ = false;
  }
  if (settled_) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  // With a duration of 0.1, an elapsed 0.05 gives t = 0.5; a duration of zero goes straight to the
  // target.
  float t = colors_.fadeDuration > 0.0f ? std::min(1.0f, fadeElapsed_ / colors_.fadeDuration) : 1.0f;
  g->set_transitionTint(Color::LerpUnclamped(fadeFrom_, fadeTo_, t));
  settled_ = t >= 1.0f;
}

void Selectable::Fields(FieldVisitor& v) {
  v("interactable", interactable_);
  v("transition", transition_);
  v("colors", colors_);
  v("targetGraphic", targetGraphic_);
}

}  // namespace Engine::UI
