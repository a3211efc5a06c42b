#pragma once
// The paged grid of level buttons: one page of item slots at a time, opening
// on the page of the current level, with next and previous buttons (each
// hidden at its end) and a dot per page.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILevelSelectionItem;
class UILevelSelectionPageMark;

class UILevelSelection : public PFramework::Runtime::MonoCached {
 public:
  Engine::Event<int>& OnSwitchPage() { return _onSwitchPage; }

  // Moves by `delta` pages; past either end it wraps round.
  void SwitchPage(int delta);
  int PageIndex() const { return _pageIndex; }
  int PageCount() const { return _pageCount; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void BtnNext_OnClick() { SwitchPage(+1); }
  void BtnPrevious_OnClick() { SwitchPage(-1); }
  int SlotCount() const { return static_cast<int>(_items.size()); }

  Engine::Ref<UILevelSelectionPageMark> _pageMark;
  Engine::Ref<Engine::UI::Button> _btnNext, _btnPrevious;
  std::vector<Engine::Ref<UILevelSelectionItem>> _items;
  int _pageIndex = 0;
  int _pageCount = 0;
  int _itemTotal = 0;
  Engine::Event<int> _onSwitchPage;
};

}  // namespace Game
