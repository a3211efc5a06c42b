#pragma once
// The layer of a full-screen advert: the creative, the advert's timer and its
// close button. Runs on unscaled time, since game time stands still under it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Engine::Ads {

class FullScreenAd;

class FullScreenAdView : public Behaviour {
 public:
  // Builds the layer for `ad`, pauses game time and ducks sound.
  static FullScreenAdView* Open(FullScreenAd& ad);
  // The layer on screen, or null.
  static FullScreenAdView* current() { return s_current.get(); }

  // Seconds the layer has been up.
  float elapsed() const { return elapsed_; }
  bool canClose() const;
  // Takes the layer away; `notify` tells the advert it closed.
  void CloseView(bool notify);

  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Refresh();
  void CloseButton_OnClick();

  static inline Ref<FullScreenAdView> s_current;

  FullScreenAd* ad_ = nullptr;
  float elapsed_ = 0.0f;
  bool closed_ = false;
  float savedTimeScale_ = 1.0f;
  float savedVolume_ = 1.0f;
  Ref<UI::Text> timer_;
  Ref<UI::Text> closeLabel_;
  Ref<UI::Button> close_;
  Ref<GameObject> closeObject_;
};

}  // namespace Engine::Ads
