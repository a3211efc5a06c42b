#pragma once
// Stand-in for the level result screen, until the full one (star animations,
// star times, advert bonus) replaces it: after a won run, the stars earned,
// the scored time and the coins won, with next level, replay and close.
// It shows only when there is a result not yet shown, and marks it shown.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIResultStandIn : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_formatCoins = "+{0}";

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void BtnNext_OnClick();
  void BtnClose_OnClick();

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _starsOn;  // one lit star per star earned
  Engine::Ref<Engine::UI::Text> _txtCoins;
  Engine::Ref<Engine::GameObject> _objNewBestTime;
  Engine::Ref<Engine::UI::Button> _btnNext, _btnClose;
};

}  // namespace Game
