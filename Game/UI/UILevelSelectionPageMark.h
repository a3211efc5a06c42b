/*
 * Keeps the dots' images in page order and follows one UILevelSelection through its page event,
 * from Construct until OnDestroy.
 */
#pragma once
// The page dots under the level grid: one per page, the current one lit.
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILevelSelection;

class UILevelSelectionPageMark : public PFramework::Runtime::MonoCached {
 public:
  // Call once, with a non-null selection and before its first SwitchPage; a second call would
  // append more dots.
  void Construct(UILevelSelection* levelSelection, int pageCount);
  const std::vector<Engine::Ref<Engine::UI::Image>>& Pages() const { return _imgPages; }

  void Fields(Engine::FieldVisitor& v) override;
  void OnDestroy() override;

 private:
  void LevelSelection_OnSwitchPage(int pageIndex);

  Engine::AssetRef<Engine::Template> _objPrefab;
  Engine::AssetRef<Engine::Sprite> _sprOn, _sprOff;
  // Entry k belongs to page k and may be null.
  std::vector<Engine::Ref<Engine::UI::Image>> _imgPages;
  Engine::Ref<UILevelSelection> _levelSelection;
};

}  // namespace Game
