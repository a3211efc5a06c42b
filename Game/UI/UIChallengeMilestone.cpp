/*
 * Lays out the star bar once on waking. One BarPosition formula places both the prizes and the top
 * of the fill, so a prize is level with the fill's edge exactly when the star total equals its
 * requirement. Stars earned later do not move anything until the bar is built again.
 */
#include "Game/UI/UIChallengeMilestone.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIChallengeMilestonePrize.h"

namespace Game {

namespace {
// Pins `rect` at `height` (a fraction of its parent's height) without changing its size.
void PlaceAt(Engine::UI::RectTransform* rect, float height) {
  rect->set_anchorMin({0.5f, height});
  rect->set_anchorMax({0.5f, height});
  rect->set_anchoredPosition({0.0f, 0.0f});
}
}  // namespace

// Three stars per day make a full bar, mapped to 0.02 through 0.92 of the height. With 10 days, 15
// stars give 0.02 + 0.9 * 15 / 30 = 0.47. Without challenges the result stays at the bottom, which
// avoids dividing by zero.
float UIChallengeMilestone::BarPosition(int stars, int challengeCount) {
  if (challengeCount <= 0) return 0.02f;
  return 0.02f + 0.9f * static_cast<float>(stars) / static_cast<float>(3 * challengeCount);
}

void UIChallengeMilestone::Fields(Engine::FieldVisitor& v) {
  v("_root", _root);
  v("_imgFill", _imgFill);
  v("_itemPrefab", _itemPrefab);
  v("_configs", _configs);
}

void UIChallengeMilestone::Awake() {
  const int count = GameHelper::LevelChallengeCount();
  const int stars = GameHelper::LevelChallengeStarCount();
  if (_root && _itemPrefab)
    for (size_t i = 0; i < _configs.size(); ++i) {
      // The position in this list is also the key of the stored claim, so reordering the configs
      // would attach old claims to other prizes.
      const UIChallengeMilestonePrizeConfig& config = _configs[i];
      Engine::GameObject* item = Engine::Instantiate(*_itemPrefab, _root->transform());
      if (auto* prize = item->GetComponent<UIChallengeMilestonePrize>())
        prize->Construct(stars >= config.Star(), static_cast<int>(i), config);
      if (auto* rect = item->GetComponent<Engine::UI::RectTransform>()) PlaceAt(rect, BarPosition(config.Star(), count));
    }
  if (_imgFill) {
    // The fill spans the bar's width from its bottom to the star total.
    auto* fill = _imgFill->rectTransform();
    fill->set_anchorMin({0.0f, 0.0f});
    fill->set_anchorMax({1.0f, BarPosition(stars, count)});
    fill->set_sizeDelta({0.0f, 0.0f});
    fill->set_anchoredPosition({0.0f, 0.0f});
    // Zero stars still map to 0.02, so the fill is hidden to keep a sliver from showing.
    _imgFill->gameObject()->SetActive(stars > 0);
  }
}

}  // namespace Game
