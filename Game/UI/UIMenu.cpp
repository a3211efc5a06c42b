/*
 * Chooses what the menu scene shows. Start looks at GameResult::Available: without a result it
 * goes to the home view; with one it either opens an offer that is handed a callback to the result
 * view, or shows that view at once. ShowNormal and ShowResult both go through Show, which keeps
 * the panels, their backgrounds and _view in step.
 */
#include "Game/UI/UIMenu.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/UI/UIGetRescueSkin.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

using PFramework::Runtime::PopupBehaviour;
using PFramework::Runtime::PopupHelper;

void UIMenu::Fields(Engine::FieldVisitor& v) {
  v("_objNormal", _objNormal);
  v("_objNormalBG", _objNormalBG);
  v("_objResult", _objResult);
  v("_objResultBG", _objResultBG);
  v("_btnBackToNormals", _btnBackToNormals);
}

void UIMenu::Awake() {
  for (auto& button : _btnBackToNormals)
    if (button) button->onClick().Add(this, &UIMenu::BtnBackToNormal_OnClick);
  // Both panels stay hidden until Start decides, so an offer does not open over the wrong one.
  if (_objNormal) _objNormal->SetActive(false);
  if (_objResult) _objResult->SetActive(false);
}

void UIMenu::OnDestroy() {
  for (auto& button : _btnBackToNormals)
    if (button) button->onClick().Remove(this, &UIMenu::BtnBackToNormal_OnClick);
}

void UIMenu::Start() {
  if (GameResult::Available) {
    if (OpenOfferBeforeResult()) {
      // Cleared on this path too, so a later menu start does not show the same result again.
      GameResult::Available = false;
      return;
    }
    ShowResult();
  } else {
    s_checkedUpdate = true;
    ShowNormal();
  }
  GameResult::Available = false;
}

// Tries the rescue skin first, then the lucky chest, and returns true only when a popup was
// created. A missing template or a failed creation falls through, so the result view is not left
// waiting for an offer that did not open.
bool UIMenu::OpenOfferBeforeResult() {
  const int level = DataGame::LevelIndex();
  // The callback runs after this method has returned, so it tests the Ref before touching the
  // menu.
  Engine::Ref<UIMenu> self(this);
  auto showResult = [self] {
    if (self) self->ShowResult();
  };
  if (const std::optional<SkinEquip> rescue = SkinFactory::GetRescueSkinByLevel(level);
      rescue && !DataGame::LevelChallenge()) {
    // VIP counts as owning a Premium skin even while its data still reads as locked.
    const bool vipOwnsIt = rescue->Type() == SkinType::Premium && DataGame::VIP();
    if (!DataGame::GetSkinData(*rescue).IsUnlocked() && !vipOwnsIt) {
      Engine::Template* popup = PrefabFactory::UIPopupGetRescueSkin();
      if (auto* offer = popup ? PopupHelper::Create<UIGetRescueSkin>(*popup) : nullptr) {
        offer->Construct(showResult);
        return true;
      }
    }
  }
  if (SkinFactory::GetRandomAvailableSkin() && GameFactory::IsLuckyChestAvailable(level)) {
    Engine::Template* popup = PrefabFactory::UIPopupLuckyChest();
    if (PopupBehaviour* chest = popup ? PopupHelper::Create(*popup) : nullptr) {
      chest->OnClosed().Add(showResult);
      // Counted only once the chest popup exists.
      DataGame::SetLuckyChestCount(DataGame::LuckyChestCount() + 1);
      return true;
    }
  }
  return false;
}

void UIMenu::ShowNormal() { Show(View::Normal); }

void UIMenu::ShowResult() { Show(View::Result); }

void UIMenu::Show(View view) {
  _view = view;
  const bool normal = view == View::Normal, result = view == View::Result;
  if (_objNormal) _objNormal->SetActive(normal);
  if (_objNormalBG) _objNormalBG->SetActive(normal);
  if (_objResult) _objResult->SetActive(result);
  if (_objResultBG) _objResultBG->SetActive(result);
}

void UIMenu::PopupLoading_OnClosed() {
  if (DataGame::TutorialDone()) ShowNormal();
  else GameHelper::LoadGame(0, false);
}

}  // namespace Game
