#pragma once
// One prize on the challenge star bar: greyed until the stars reach it, then
// claimable once for its coins or a random skin the player does not own.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/UIChallengeMilestonePrizeData.h"
#include "Game/UI/UIChallengeMilestonePrizeConfig.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIChallengeMilestonePrize : public PFramework::Runtime::MonoCached {
 public:
  void Construct(bool readyToClaim, int index, const UIChallengeMilestonePrizeConfig& config);
  void Claim();
  bool CanClaim() const { return _objClaim && _objClaim->activeSelf(); }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::UI::Image> _imgStar, _imgPrize;
  Engine::Ref<Engine::UI::Text> _txtStar;
  Engine::Ref<Engine::GameObject> _objClaim;
  UIChallengeMilestonePrizeData* _data = nullptr;
  UIChallengeMilestonePrizeConfig _config;
};

}  // namespace Game
