/*
 * Puts an advert over the whole game, counts its seconds and gives the game back afterwards. Open
 * saves the time scale and the volume, then stops time and lowers the sound; Update adds up real
 * time and refreshes the labels. CloseView and OnDestroy both restore what was saved, and closed_
 * lets only the first of them do so.
 */
#include "Engine/Services/FullScreenAdView.h"

#include <cmath>
#include <string>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/AdViewBuilder.h"
#include "Engine/Services/FullScreenAd.h"

namespace Engine::Ads {

namespace {

// Above every screen and popup of the game; the banner sits just below.
constexpr int kSortingOrder = 32000;
const Color kWhite = Color::white();
const Color kShade = Color{0, 0, 0, 0.35f};

}  // namespace

FullScreenAdView* FullScreenAdView::Open(FullScreenAd& ad) {
  GameObject* layer = detail::MakeLayer("FullScreenAd", kSortingOrder, true);
  auto* view = layer->AddComponent<FullScreenAdView>();
  view->ad_ = &ad;
  // Both values must be saved before the setters below. Read after them, they would be 0 and the
  // lowered volume, and closing would leave the game paused and quiet.
  view->savedTimeScale_ = Time::timeScale();
  view->savedVolume_ = AudioListener::volume();
  Time::set_timeScale(0.0f);
  // Relative to the volume in force: 0.5 becomes 0.1.
  AudioListener::set_volume(view->savedVolume_ * FullScreenAd::kDuckedVolume);
  view->Build();
  // Build leaves the timer and close labels empty; this fills them at once instead of on the first
  // Update.
  view->Refresh();
  // The back key closes the advert, never a popup or the pause under it.
  Input::CaptureBack(view);
  s_current = view;
  return view;
}

void FullScreenAdView::Build() {
  using detail::Rect;
  Transform* root = transform();
  const AdCreative& c = ad_->creative();
  const bool rewarded = ad_->format() == AdFormat::Rewarded;

  // Full screen and hit-testable, so nothing under the advert takes a press.
  detail::Fill("Background", root, Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, c.background);
  // The art fills the left half, the words the right, at any screen shape.
  detail::Fill("Glow", root, Rect{{0.27f, 0.5f}, {0.27f, 0.5f}, {0.5f, 0.5f}, {}, {900, 900}}, Color{1, 1, 1, 0.08f},
               "AdGlow")
      ->set_raycastTarget(false);
  // With its anchors apart and no size of its own, the picture's box runs from 5% to 49% of the
  // width and from 16% to 84% of the height. Keeping the aspect fits the art inside without
  // stretching it.
  UI::Image* art = detail::Fill("Art", root, Rect{{0.05f, 0.16f}, {0.49f, 0.84f}, {0.5f, 0.5f}, {}, {}}, kWhite, c.art);
  art->set_preserveAspect(true);
  art->set_raycastTarget(false);

  UI::Text* title =
      detail::Label("Title", root, Rect{{0.53f, 0.47f}, {0.96f, 0.84f}, {0.5f, 0.5f}, {}, {}}, c.title, 72, kWhite);
  title->set_lineSpacing(1.05f);
  UI::Image* cta = detail::Fill("CallToAction", root,
                                Rect{{0.745f, 0.33f}, {0.745f, 0.33f}, {0.5f, 0.5f}, {}, {560, 136}}, c.accent,
                                "AdPill");
  cta->set_raycastTarget(false);
  detail::Label("Label", cta->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-40, 0}}, c.callToAction, 54,
                kWhite);

  UI::Image* tag = detail::Fill("Tag", root, Rect{{0, 1}, {0, 1}, {0, 1}, {40, -40}, {190, 70}}, kShade, "AdPill");
  tag->set_raycastTarget(false);
  detail::Label("Label", tag->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {0, 0}}, "Advert", 34, kWhite);

  // For the other formats timer_ stays null.
  if (rewarded) {
    UI::Image* pill = detail::Fill("Timer", root, Rect{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {560, 96}}, kShade,
                                   "AdPill");
    pill->set_raycastTarget(false);
    timer_ = detail::Label("Label", pill->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-30, 0}}, "", 44,
                           kWhite);
  }

  // Anchor and pivot are both the top right corner, so the offset leaves 40 units between the
  // button and each of the two edges.
  UI::Image* close = detail::Fill("Close", root, Rect{{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {110, 110}}, kShade,
                                  "AdCircle");
  closeObject_ = close->gameObject();
  close_ = closeObject_->AddComponent<UI::Button>();
  close_->set_targetGraphic(close);
  close_->onClick().Add(this, &FullScreenAdView::CloseButton_OnClick);
  closeLabel_ = detail::Label("Label", close->transform(), Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {0, 0}}, "",
                              56, kWhite);
}

bool FullScreenAdView::canClose() const {
  // CloseView clears ad_, so the pointer must be tested before the format is read.
  if (closed_ || !ad_) return false;
  // A rewarded advert may be closed from the start, at the cost of its reward; the others hold the
  // player for 5 seconds.
  return ad_->format() == AdFormat::Rewarded || elapsed_ >= FullScreenAd::kCloseDelaySeconds;
}

void FullScreenAdView::Refresh() {
  const bool rewarded = ad_->format() == AdFormat::Rewarded;
  if (rewarded) {
    // Rounded up, so that 0 comes only when the time is really over: after 0.2 s it shows 15,
    // after 14.3 s it shows 1, and at 15 s the text changes.
    const int left = static_cast<int>(std::ceil(FullScreenAd::kRewardSeconds - elapsed_));
    if (UI::Text* timer = timer_.get())
      timer->set_text(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!");
  }
  const bool closable = canClose();
  if (UI::Button* close = close_.get()) close->set_interactable(closable);
  if (UI::Text* label = closeLabel_.get()) {
    if (closable) {
      label->set_text("\u00D7");
    } else {
      const int left = static_cast<int>(std::ceil(FullScreenAd::kCloseDelaySeconds - elapsed_));
      // Rounding up gives 5 down to 1 while the delay runs; the fallback makes sure that a 0 is
      // never shown.
      label->set_text(std::to_string(left > 0 ? left : 1));
    }
  }
}

void FullScreenAdView::Update() {
  if (closed_) return;
  // Open set the time scale to 0, so scaled time would stand still and the countdown would never
  // end.
  elapsed_ += Time::unscaledDeltaTime();
  // This comes before the back key is read, so a press on the very frame in which the countdown
  // ends still earns the reward.
  if (ad_->format() == AdFormat::Rewarded && elapsed_ >= FullScreenAd::kRewardSeconds) ad_->RecordImpression();
  if (closed_) return;  // a listener of the impression closed it
  Refresh();
  if (Input::GetActionDown("Back") && canClose()) CloseView(true);
}

void FullScreenAdView::CloseButton_OnClick() {
  // Asked again at the press itself, because the button's interactable flag is only as fresh as
  // the last Refresh.
  if (canClose()) CloseView(true);
}

void FullScreenAdView::CloseView(bool notify) {
  if (closed_) return;
  // Set before the object is destroyed, so that OnDestroy does not restore the saved values a
  // second time, over anything the game has set since.
  closed_ = true;
  s_current = nullptr;
  Input::ReleaseBack(this);
  Time::set_timeScale(savedTimeScale_);
  AudioListener::set_volume(savedVolume_);
  FullScreenAd* ad = ad_;
  ad_ = nullptr;
  GameObject::Destroy(gameObject());
  // Told last, when time, sound and the back key belong to the game again and s_current is clear.
  // A listener can then pause the game or change the volume without having it overwritten here.
  if (notify && ad) ad->ViewClosed();
}

void FullScreenAdView::OnDestroy() {
  // Destroyed from outside (everything torn down): the game must not stay paused.
  if (!closed_) {
    closed_ = true;
    Input::ReleaseBack(this);
    Time::set_timeScale(savedTimeScale_);
    AudioListener::set_volume(savedVolume_);
  }
}

}  // namespace Engine::Ads
