/*
 * Draws one challenge row from stored level data and keeps it current. Construct is the single
 * redraw path: it runs when the list is built, again right after a due day is unlocked, and again
 * when a countdown ends. The timer's end also redraws the following row, so the countdown passes
 * down the list. Awake and OnDestroy mirror each other in adding and removing the button and timer
 * handlers.
 */
#include "Game/UI/UIChallengeItem.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

namespace {
Engine::UI::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& obj) {
  return obj ? obj->GetComponentInChildren<Engine::UI::Button>(true) : nullptr;
}
}  // namespace

// Days are spaced evenly from the first launch, so index 0 is due at once. With a spacing of 100 s
// and 150 s elapsed, index 1 gives -50 (due) and index 2 gives 50 s left.
double UIChallengeItem::UnlockTimeRemain(int index) {
  const double elapsed = Engine::DateTime::UtcNow().SecondsSince(DataGame::GameFirstOpenTime());
  return static_cast<double>(index) * GameFactory::LevelChallengeUnlockTime() - elapsed;
}

void UIChallengeItem::Fields(Engine::FieldVisitor& v) {
  v("_txtDay", _txtDay);
  v("_imgStars", _imgStars);
  v("_objChallenge", _objChallenge);
  v("_objNewChallenge", _objNewChallenge);
  v("_objCountdown", _objCountdown);
  v("_objLocked", _objLocked);
  v("_starOn", _starOn);
  v("_starOff", _starOff);
  v("_index", _index);
}

void UIChallengeItem::Awake() {
  for (const auto* obj : {&_objChallenge, &_objNewChallenge})
    if (auto* button = ButtonOf(*obj)) button->onClick().Add(this, &UIChallengeItem::Play);
  if (auto* countdown = Countdown()) countdown->OnTimeOut().Add(this, &UIChallengeItem::Countdown_OnTimeOut);
}

void UIChallengeItem::OnDestroy() {
  for (const auto* obj : {&_objChallenge, &_objNewChallenge})
    if (auto* button = ButtonOf(*obj)) button->onClick().Remove(this, &UIChallengeItem::Play);
  if (auto* countdown = Countdown()) countdown->OnTimeOut().Remove(this, &UIChallengeItem::Countdown_OnTimeOut);
}

UITextTimeCountdownHMS* UIChallengeItem::Countdown() const {
  return _objCountdown ? _objCountdown->GetComponentInChildren<UITextTimeCountdownHMS>(true) : nullptr;
}

void UIChallengeItem::Construct(int index) {
  _index = index;
  DataLevel& data = DataGame::GetLevelData(index, true);
  if (_txtDay) _txtDay->set_text(PFramework::Runtime::Format(s_dayFormat, index + 1));
  for (size_t i = 0; i < _imgStars.size(); ++i)
    if (_imgStars[i]) _imgStars[i]->set_sprite((static_cast<int>(i) < data.StarCount() ? _starOn : _starOff).get());

  // Hidden first because Construct also redraws rows whose countdown was showing; only the branch
  // at the end turns it back on.
  if (_objCountdown) _objCountdown->SetActive(false);
  if (_objNewChallenge) _objNewChallenge->SetActive(data.IsUnlocked() && !data.IsCompleted());
  if (_objChallenge) _objChallenge->SetActive(data.IsUnlocked() && data.IsCompleted());
  if (_objLocked) _objLocked->SetActive(!data.IsUnlocked());
  if (data.IsUnlocked()) return;

  // Unlocking is stored, so a clock set back later never locks the day again.
  const double remain = UnlockTimeRemain(index);
  if (remain <= 0.0) {
    data.Unlock();
    // Draws the row again in its unlocked state. This second pass ends at the IsUnlocked() return
    // above, so the unlock must be recorded before the call.
    Construct(index);
    return;
  }
  // Only the next day to come counts down.
  if (index > 0 && DataGame::GetLevelData(index - 1, true).IsUnlocked() && _objCountdown) {
    _objCountdown->SetActive(true);
    if (auto* countdown = Countdown()) countdown->Construct(static_cast<float>(remain));
  }
}

void UIChallengeItem::Countdown_OnTimeOut() {
  // Must come first: it stores this day's unlock, which the next row checks before it shows its
  // own countdown.
  Construct(_index);
  // The day after this one now counts down, without waiting for the list to be reopened.
  Engine::Transform* list = transform()->parent();
  // If the day is still locked, the redraw above has already dealt with this row and the next one
  // has nothing to show yet.
  if (!list || !DataGame::GetLevelData(_index, true).IsUnlocked()) return;
  for (int i = 0; i < list->childCount(); ++i)
    if (auto* next = list->GetChild(i)->gameObject()->GetComponent<UIChallengeItem>(); next && next->Index() == _index + 1)
      next->Construct(next->Index());
}

void UIChallengeItem::Play() {
  // Checks the stored state again at click time, so a locked day does not load whatever the
  // buttons show.
  if (DataGame::GetLevelData(_index, true).IsUnlocked()) GameHelper::LoadGame(_index, true);
}

}  // namespace Game
