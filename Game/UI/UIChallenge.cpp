/*
 * Builds the list once on waking, cloning the row template under the root for each challenge index
 * and handing the row that index. Scrolling waits for Start, when the rows made in Awake are
 * already in place.
 */
#include "Game/UI/UIChallenge.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIChallengeItem.h"

namespace Game {

void UIChallenge::Fields(Engine::FieldVisitor& v) {
  v("_root", _root);
  v("_itemPrefab", _itemPrefab);
}

void UIChallenge::Awake() {
  if (!_root || !_itemPrefab) return;
  for (int i = 0; i < GameHelper::LevelChallengeCount(); ++i)
    if (auto* item = Engine::Instantiate(*_itemPrefab, _root.get())->GetComponent<UIChallengeItem>())
      item->Construct(i);
}

void UIChallenge::Start() {
  if (!_root) return;
  if (auto* scroll = _root->gameObject()->GetComponentInParent<Engine::UI::ScrollRect>()) scroll->ScrollToTop();
}

}  // namespace Game
