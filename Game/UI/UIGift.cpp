/*
 * Deals skins onto five stored gifts and builds a card for each. RefreshItems writes only the
 * stored data, and Construct turns that data into cards, buttons and a countdown, so a forced deal
 * calls both in that order. When the countdown ends it calls Construct again, which deals by
 * itself if the refresh time has passed.
 */
#include "Game/UI/UIGift.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Game/Ads/AdsHelper.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

namespace {
double SinceRefresh() { return Engine::DateTime::UtcNow().SecondsSince(DataGame::GiftRefreshTime()); }

// The kind's skins not owned; with fewer than `wanted`, owned ones from `firstID` up fill the list
// (as far as the kind has skins), so that every card has a skin.
std::vector<int> Candidates(SkinType type, size_t wanted, int firstID) {
  std::vector<int> ids = SkinFactory::GetRandomAvailableSkinIDs(type);
  const std::vector<SkinConfig>* configs = SkinFactory::GetSkinConfigs(type);
  const int count = configs ? static_cast<int>(configs->size()) : 0;
  // With 2 wanted, a firstID of 1 and only skin 4 not owned, skin 1 is added to give {4, 1}. Ids
  // below firstID are never used as fill.
  for (int id = firstID; ids.size() < wanted && id < count; ++id)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  // Mixes the fill in with the rest, so it does not always sit at the end of the list.
  PFramework::Runtime::ListExtensions::Shuffle(ids);
  return ids;
}
}  // namespace

bool UIGift::IsRefreshAvailable() { return SinceRefresh() > GameFactory::GiftRefreshTime(); }

// Goes negative once overdue: with a refresh time of 100 seconds, 40 elapsed gives 60 and 130
// gives -30.
float UIGift::RefreshTimeRemain() { return static_cast<float>(GameFactory::GiftRefreshTime() - SinceRefresh()); }

void UIGift::Fields(Engine::FieldVisitor& v) {
  v("_root", _root);
  v("_countdown", _countdown);
  v("_objRefresh", _objRefresh);
  v("_objRefreshAds", _objRefreshAds);
  v("_itemPrefab", _itemPrefab);
}

void UIGift::Awake() {
  if (_objRefresh)
    if (auto* button = _objRefresh->GetComponent<Engine::UI::Button>())
      button->onClick().Add(this, &UIGift::BtnRefresh_OnClick);
  if (_objRefreshAds) _objRefreshAds->OnReward().Add(this, &UIGift::BtnRefreshAds_OnReward);
  if (_countdown) _countdown->OnTimeOut().Add(this, &UIGift::Construct);
  // Static, so the banner is requested only by the first gifts screen of the process, not on later
  // openings.
  static bool s_firstRun = true;
  if (s_firstRun) AdsHelper::ShowBanner(AdsViewPosition::BottomCenter);
  s_firstRun = false;
  Construct();
}

void UIGift::OnDestroy() {
  if (_objRefresh)
    if (auto* button = _objRefresh->GetComponent<Engine::UI::Button>())
      button->onClick().Remove(this, &UIGift::BtnRefresh_OnClick);
  if (_objRefreshAds) _objRefreshAds->OnReward().Remove(this, &UIGift::BtnRefreshAds_OnReward);
  if (_countdown) _countdown->OnTimeOut().Remove(this, &UIGift::Construct);
}

void UIGift::Construct() {
  // The stored flag means the free refresh has been used; exactly one of the two refresh buttons
  // shows.
  const bool freeLeft = !DataGame::GiftRefreshFree();
  if (_objRefresh) _objRefresh->SetActive(freeLeft);
  if (_objRefreshAds) _objRefreshAds->gameObject()->SetActive(!freeLeft);
  // Must come before the cards are built, since they read the stored gifts, and before the
  // countdown starts, since a deal resets its time.
  if (IsRefreshAvailable()) RefreshItems();

  // The old cards go at once, so they never share the root with the new ones.
  for (Engine::Ref<UIGiftItem>& item : _items)
    if (item) Engine::Object::DestroyImmediate(item->gameObject());
  _items.clear();
  if (_itemPrefab && _root) {
    for (int index = 0; index < kGiftCount; ++index) {
      DataGift& data = DataGame::GetGiftData(index);
      UIGiftItem* item = Engine::InstantiateAs<UIGiftItem>(*_itemPrefab, _root->transform());
      if (!item) continue;
      // The card gets a pointer to the stored gift, so its reveal and advert count outlive the
      // card itself.
      item->Construct(static_cast<SkinType>(data.Type()), data.ID(), &data);
      _items.emplace_back(item);
    }
  }
  if (_countdown) _countdown->Construct(RefreshTimeRemain());
}

void UIGift::RefreshItems() {
  _premiums = Candidates(SkinType::Premium, 2, 1);
  _coins = Candidates(SkinType::Coin, 3, 0);
  struct Deal {
    SkinType type;
    std::vector<int>* ids;
    int pick;
  };
  // Kinds alternate across the row, and each pick indexes the shuffled list of its kind, so cards
  // of one kind differ while the list is long enough.
  const Deal deal[kGiftCount] = {{SkinType::Coin, &_coins, 0},
                                 {SkinType::Premium, &_premiums, 0},
                                 {SkinType::Coin, &_coins, 1},
                                 {SkinType::Premium, &_premiums, 1},
                                 {SkinType::Coin, &_coins, 2}};
  for (int index = 0; index < kGiftCount; ++index) {
    if (deal[index].ids->empty()) continue;  // a kind with no skins at all keeps its old card
    DataGift& data = DataGame::GetGiftData(index);
    data.SetType(static_cast<int>(deal[index].type));
    // The clamped pick copes with a short list: with a single Coin skin, picks 0, 1 and 2 all land
    // on it.
    data.SetID(PFramework::Runtime::ListExtensions::GetClamp(*deal[index].ids, deal[index].pick));
  }
  DataGame::SetGiftRefreshTime(Engine::DateTime::UtcNow());
}

void UIGift::BtnRefresh_OnClick() {
  // Set before Construct, which reads it to swap the free button for the advert one.
  DataGame::SetGiftRefreshFree(true);
  RefreshItems();
  Construct();
}

void UIGift::BtnRefreshAds_OnReward(bool rewarded) {
  if (!rewarded) return;
  RefreshItems();
  Construct();
}

}  // namespace Game
