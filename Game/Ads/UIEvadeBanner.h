#pragma once
// Keeps a panel clear of the banner: the side of the panel facing the banner
// moves in by the banner's height.
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Ads/AdsHelper.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIEvadeBanner : public PFramework::Runtime::MonoCached {
 public:
  // Moves the panel for the banner's current height.
  void UpdateRectTransfrom();

  void Fields(Engine::FieldVisitor& v) override { v("_bannerPosition", _bannerPosition); }

 private:
  AdsViewPosition _bannerPosition = AdsViewPosition::BottomCenter;
  Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

}  // namespace Game
