/*
 * Shows a bar-shaped advert across the screen and reports its value when it appears. LoadAd
 * fetches a creative, Build makes hidden objects from it, and Show places and reveals them. A Show
 * that comes before the answer is remembered in visible_ and carried out when the creative
 * arrives. Sizes are in pixels, on a canvas that does not scale with the screen.
 */
#include "Engine/Services/BannerView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Screen.h"
#include "Engine/Services/AdViewBuilder.h"
#include "Engine/Services/AdsNetwork.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Ads {

namespace {

// Below the full-screen advert layer, above the game's screens and popups.
constexpr int kSortingOrder = 31000;

}  // namespace

BannerView::~BannerView() {
  if (GameObject* layer = layer_.get()) GameObject::Destroy(layer);
}

Vector2 BannerView::AdaptiveSize() {
  // A screen 600 pixels high gives 72; 1080 gives 130, cut to 90; 360 gives 43, raised to 50.
  const float height = std::clamp(std::round(static_cast<float>(Screen::height()) * 0.12f), 50.0f, 90.0f);
  return {static_cast<float>(Screen::width()), height};
}

void BannerView::LoadAd() {
  // The weak pointer expires together with the banner. The callback must test it before using any
  // member, because its captured `this` would then dangle.
  std::weak_ptr<bool> alive = alive_;
  AdsNetwork::LoadCreative(AdFormat::Banner, unitId_,
                           [this, alive](std::optional<AdCreative> creative, const std::string& error) {
                             if (alive.expired()) return;
                             if (!creative) {
                               OnBannerAdLoadFailed.Invoke(error);
                               return;
                             }
                             creative_ = std::move(creative);
                             Build();
                             // Raised before the pending Show, so a listener that calls Hide here
                             // keeps the banner off the screen. One that calls Show is not paid
                             // twice, since the second Show finds the layer active.
                             OnBannerAdLoaded.Invoke();
                             if (visible_) Show();
                           });
}

void BannerView::Build() {
  using detail::Rect;
  GameObject* layer = detail::MakeLayer("Banner", kSortingOrder, false);
  layer_ = layer;
  // The layout below is almost wholly in fractions of this height, so its proportions hold from 50
  // to 90 pixels.
  const float h = GetHeightInPixels();
  const AdCreative& c = *creative_;
  UI::Image* bar = detail::Fill("Bar", layer->transform(), Rect{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, h}}, c.background);
  bar_ = bar->gameObject();
  Transform* t = bar->transform();
  UI::Image* art = detail::Fill("Art", t, Rect{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {h * 0.5f, 0}, {h - 8, h - 8}},
                                Color::white(), c.art);
  art->set_preserveAspect(true);
  art->set_raycastTarget(false);
  // At h = 90 the title starts 153 pixels in and is 468 narrower than the bar, so its box ends 315
  // from the right edge. The call to action, 270 wide and 45 in from that edge, begins at the same
  // point; change one and the other must follow.
  UI::Text* title = detail::Label("Title", t, Rect{{0, 0}, {1, 1}, {0, 0.5f}, {h * 1.7f, 0}, {-h * 5.2f, 0}}, c.title,
                                  static_cast<int>(h * 0.36f), Color::white());
  title->set_alignment(UI::TextAnchor::MiddleLeft);
  title->set_horizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
  UI::Image* cta = detail::Fill("CallToAction", t, Rect{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-h * 0.5f, 0}, {h * 3.0f, h * 0.64f}},
                                c.accent, "AdPill");
  cta->set_raycastTarget(false);
  detail::Label("Label", cta->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-h * 0.3f, 0}}, c.callToAction,
                static_cast<int>(h * 0.3f), Color::white());
  UI::Image* tag = detail::Fill("Tag", t, Rect{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {h * 0.5f, h * 0.3f}},
                                Color{0, 0, 0, 0.45f});
  tag->set_raycastTarget(false);
  detail::Label("Label", tag->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, "Ad",
                static_cast<int>(h * 0.2f), Color::white());
  // Show takes an inactive layer to mean a new appearance, so the layer must start out that way
  // for the first one to be paid.
  layer->SetActive(false);
}

void BannerView::Place() {
  auto* rt = bar_ ? bar_->GetComponent<UI::RectTransform>() : nullptr;
  if (!rt) return;
  const bool top = position_ == AdPosition::Top || position_ == AdPosition::TopLeft || position_ == AdPosition::TopRight;
  const bool centre = position_ == AdPosition::Center;
  // The corner positions act like plain top and bottom: the bar spans the full width, so only the
  // height on the screen differs.
  const float y = top ? 1.0f : (centre ? 0.5f : 0.0f);
  rt->set_anchorMin({0, y});
  rt->set_anchorMax({1, y});
  // Anchor and pivot share the same y, so a zero offset puts the bar flush with the top or bottom
  // edge, or exactly in the middle at 0.5.
  rt->set_pivot({0.5f, y});
  rt->set_anchoredPosition({0, 0});
  rt->set_sizeDelta({0, GetHeightInPixels()});
}

void BannerView::Show() {
  visible_ = true;
  GameObject* layer = layer_.get();
  if (!layer) return;
  Place();
  // A banner already on screen is moved if need be but not paid again. After a Hide, the next Show
  // does raise OnAdPaid once more.
  if (layer->activeSelf()) return;
  layer->SetActive(true);
  OnAdPaid.Invoke(AdValue{creative_->valueMicros, creative_->currencyCode});
}

void BannerView::Hide() {
  // This also cancels a Show that is still waiting for its creative.
  visible_ = false;
  if (GameObject* layer = layer_.get()) layer->SetActive(false);
}

void BannerView::SetPosition(AdPosition position) {
  position_ = position;
  Place();
}

}  // namespace Engine::Ads
