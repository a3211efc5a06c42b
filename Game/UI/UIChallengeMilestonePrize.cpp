/*
 * Shows one prize and pays it out. Construct must run before a claim can succeed, since it copies
 * the config and fetches the stored claim record for the milestone's index. Claim then marks that
 * record and grants either a skin or coins, never both.
 */
#include "Game/UI/UIChallengeMilestonePrize.h"

#include <optional>
#include <string>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/UI/Button.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/MaterialFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIGetCoinx2.h"

namespace Game {

namespace {
Engine::UI::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& obj) {
  return obj ? obj->GetComponentInChildren<Engine::UI::Button>(true) : nullptr;
}
}  // namespace

void UIChallengeMilestonePrize::Fields(Engine::FieldVisitor& v) {
  v("_imgStar", _imgStar);
  v("_imgPrize", _imgPrize);
  v("_txtStar", _txtStar);
  v("_objClaim", _objClaim);
  v("_config", _config);
}

void UIChallengeMilestonePrize::Awake() {
  if (auto* button = ButtonOf(_objClaim)) button->onClick().Add(this, &UIChallengeMilestonePrize::Claim);
}

void UIChallengeMilestonePrize::OnDestroy() {
  if (auto* button = ButtonOf(_objClaim)) button->onClick().Remove(this, &UIChallengeMilestonePrize::Claim);
}

void UIChallengeMilestonePrize::Construct(bool readyToClaim, int index, const UIChallengeMilestonePrizeConfig& config) {
  _config = config;
  _data = &DataGame::GetLevelChallengePrize(index);
  if (_txtStar) _txtStar->set_text(std::to_string(config.Star()));
  // A null material leaves the images in their normal look; the gray one marks a prize not yet
  // reached. A prize already claimed keeps its colours and only loses its claim button.
  Engine::UI::UIMaterial* material = readyToClaim ? nullptr : MaterialFactory::UIGrayscale();
  if (_imgPrize) {
    _imgPrize->set_sprite(config.Icon());
    _imgPrize->SetNativeSize();
    _imgPrize->set_material(material);
  }
  if (_imgStar) _imgStar->set_material(material);
  if (_objClaim) _objClaim->SetActive(readyToClaim && !_data->IsClaimed());
}

void UIChallengeMilestonePrize::Claim() {
  // Covers a click before Construct and a repeated claim, so a prize is not paid twice.
  if (!_data || _data->IsClaimed()) return;
  if (_objClaim) _objClaim->SetActive(false);
  // Recorded before anything is granted, so a second call during the payout stops at the check
  // above.
  _data->Claim();
  // Empty for a coin prize and also when no skin is available; both cases fall through to the
  // coins, so a skin milestone needs a coin value too.
  const std::optional<SkinEquip> skin = _config.IsSkin() ? SkinFactory::GetRandomAvailableSkin() : std::nullopt;
  if (skin) {
    GameHelper::UnlockAndEquipSkin(*skin);
    return;
  }
  DataGame::AddResourceCoin(_config.Value());
  UIGetCoinx2::Open(_config.Value());
}

}  // namespace Game
