/*
 * Creates a dot per page and repaints the dots whenever the level selection announces a page.
 * Construct subscribes and OnDestroy unsubscribes.
 */
#include "Game/UI/UILevelSelectionPageMark.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Game/UI/UILevelSelection.h"

namespace Game {

void UILevelSelectionPageMark::Fields(Engine::FieldVisitor& v) {
  v("_objPrefab", _objPrefab);
  v("_sprOn", _sprOn);
  v("_sprOff", _sprOff);
}

void UILevelSelectionPageMark::Construct(UILevelSelection* levelSelection, int pageCount) {
  _levelSelection = levelSelection;
  levelSelection->OnSwitchPage().Add(this, &UILevelSelectionPageMark::LevelSelection_OnSwitchPage);
  if (!_objPrefab) return;
  for (int i = 0; i < pageCount; ++i) {
    Engine::GameObject* dot = Engine::Instantiate(*_objPrefab, TransformCached());
    // Stored even when the dot has no Image, so that index k still stands for page k.
    _imgPages.emplace_back(dot->GetComponent<Engine::UI::Image>());
  }
}

void UILevelSelectionPageMark::OnDestroy() {
  // Null if Construct never ran or the selection is gone; then there is nothing to unsubscribe
  // from.
  if (_levelSelection)
    _levelSelection->OnSwitchPage().Remove(this, &UILevelSelectionPageMark::LevelSelection_OnSwitchPage);
}

void UILevelSelectionPageMark::LevelSelection_OnSwitchPage(int pageIndex) {
  for (size_t k = 0; k < _imgPages.size(); ++k) {
    Engine::UI::Image* image = _imgPages[k].get();
    if (!image) continue;
    image->set_sprite((static_cast<int>(k) == pageIndex ? _sprOn : _sprOff).get());
    // Resizes the image to its new sprite, as the two sprites may differ in size.
    image->SetNativeSize();
  }
}

}  // namespace Game
