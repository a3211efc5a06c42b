/*
 * Converts the banner's pixel height to canvas units and insets the panel's facing edge by it;
 * other positions leave the panel alone.
 */
#include "Game/Ads/UIEvadeBanner.h"

#include "Engine/UI/Canvas.h"

namespace Game {

void UIEvadeBanner::UpdateRectTransfrom() {
  if (!_rectTransform) _rectTransform = GetComponent<Engine::UI::RectTransform>();
  if (!_rectTransform) return;
  // The banner reports screen pixels; the offsets are in the canvas's units.
  const Engine::UI::Canvas* canvas = GetComponentInParent<Engine::UI::Canvas>(true);
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // A 150 pixel banner at scale 1.5 gives h = 100; no canvas or a scale of 0 counts as 1.
  const float h = AdsHelper::GetBannerSize().y / (scale > 0.0f ? scale : 1.0f);
  if (Vantor::IsTop(_bannerPosition)) {
    // Both offsets are set outright, so repeated calls do not add up.
    _rectTransform->set_offsetMax({0.0f, -h});
    _rectTransform->set_offsetMin({0.0f, 0.0f});
  } else if (Vantor::IsBottom(_bannerPosition)) {
    _rectTransform->set_offsetMax({0.0f, 0.0f});
    _rectTransform->set_offsetMin({0.0f, h});
  }
}

}  // namespace Game
