#pragma once
// A banner: a bar across the full width of the screen at an anchor, showing
// one of our creatives. It is made hidden and shows only on request; its
// height adapts to the screen (50 to 90 pixels) and is what the game moves
// its panels by.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Services/AdCreative.h"
#include "Engine/Services/AdTypes.h"

namespace Engine::Ads {

class BannerView {
 public:
  BannerView(std::string unitId, AdPosition position) : unitId_(std::move(unitId)), position_(position) {}
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Fetches a creative; OnBannerAdLoaded or OnBannerAdLoadFailed on a later frame.
  void LoadAd();
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  AdPosition position() const { return position_; }
  bool IsVisible() const { return visible_ && layer_; }
  bool IsLoaded() const { return creative_.has_value(); }

  // The bar's size in pixels for the current screen.
  float GetWidthInPixels() const { return AdaptiveSize().x; }
  float GetHeightInPixels() const { return AdaptiveSize().y; }
  static Vector2 AdaptiveSize();

  Event<> OnBannerAdLoaded;
  Event<const std::string&> OnBannerAdLoadFailed;
  Event<const AdValue&> OnAdPaid;

 private:
  void Build();
  void Place();

  std::string unitId_;
  AdPosition position_;
  bool visible_ = false;
  std::optional<AdCreative> creative_;
  Ref<GameObject> layer_;
  Ref<GameObject> bar_;
  // Answers that arrive after the banner is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine::Ads
