/*
 * Splits the levels over a fixed set of item slots and refills those slots on each page change.
 * Awake counts the pages, wires the buttons and page mark, then opens the first page through
 * SwitchPage, which the buttons also use.
 */
#include "Game/UI/UILevelSelection.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UILevelSelectionItem.h"
#include "Game/UI/UILevelSelectionPageMark.h"

namespace Game {

void UILevelSelection::Fields(Engine::FieldVisitor& v) {
  v("_pageMark", _pageMark);
  v("_btnNext", _btnNext);
  v("_btnPrevious", _btnPrevious);
  v("_items", _items);
}

void UILevelSelection::Awake() {
  const int slots = SlotCount();
  _itemTotal = GameHelper::LevelCount();
  // Rounds up: 25 levels in 9 slots give 33 / 9 = 3 pages.
  _pageCount = slots > 0 ? (_itemTotal + slots - 1) / slots : 0;
  if (_btnNext) _btnNext->onClick().Add(this, &UILevelSelection::BtnNext_OnClick);
  if (_btnPrevious) _btnPrevious->onClick().Add(this, &UILevelSelection::BtnPrevious_OnClick);
  // Must come before the first SwitchPage, so that the mark is subscribed when the opening page is
  // announced.
  if (_pageMark) _pageMark->Construct(this, _pageCount);
  if (slots == 0 || _pageCount == 0) return;
  SwitchPage(DataGame::LevelIndex() / slots);  // from page 0 to the current level's page
}

void UILevelSelection::OnDestroy() {
  if (_btnNext) _btnNext->onClick().Remove(this, &UILevelSelection::BtnNext_OnClick);
  if (_btnPrevious) _btnPrevious->onClick().Remove(this, &UILevelSelection::BtnPrevious_OnClick);
}

void UILevelSelection::SwitchPage(int delta) {
  if (_pageCount <= 0) return;
  _pageIndex += delta;
  // An overshoot of any size lands on the first or last page; the excess is not carried over.
  if (_pageIndex >= _pageCount) _pageIndex = 0;
  if (_pageIndex < 0) _pageIndex = _pageCount - 1;
  if (_btnNext) _btnNext->gameObject()->SetActive(_pageIndex < _pageCount - 1);
  if (_btnPrevious) _btnPrevious->gameObject()->SetActive(_pageIndex > 0);
  const int slots = SlotCount();
  for (int i = 0; i < slots; ++i) {
    UILevelSelectionItem* item = _items[static_cast<size_t>(i)].get();
    if (!item) continue;
    // On page 2 of 25 levels in 9 slots, 25 - 18 = 7, so slots 0 to 6 are used and the rest
    // hidden.
    const bool used = i < _itemTotal - slots * _pageIndex;
    item->SetVisible(used);
    if (used) item->Construct(i + _pageIndex * slots);
  }
  _onSwitchPage.Invoke(_pageIndex);
}

}  // namespace Game
