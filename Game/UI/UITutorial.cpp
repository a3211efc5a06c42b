/*
 * Moves a short lesson forward on bus events. Control events take _state from 0 to 1 on the first
 * throttle and from 1 to 2 on a left lean; the tutorial event counts only in state 1 and pauses
 * the game until that lean resumes it. A won game marks the tutorial done, which makes a later
 * Awake retire the component.
 */
#include "Game/UI/UITutorial.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/TimeManager.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UITutorial::Fields(Engine::FieldVisitor& v) {
  v("_brake", _brake);
  v("_accelerate", _accelerate);
  v("_rotateRight", _rotateRight);
  v("_rotateLeft", _rotateLeft);
  v("_cover", _cover);
  v("_tutorialAccelerate", _tutorialAccelerate);
  v("_tutorialRotate", _tutorialRotate);
  v("_txtMain", _txtMain);
  v("_controlManager", _controlManager);
  v("_rotateDuration", _rotateDuration);
}

void UITutorial::Subscribe(bool add) {
  if (add) {
    StaticBus<EventControl>::Subscribe(this, &UITutorial::StaticBus_Control);
    StaticBus<EventTutorial>::Subscribe(this, &UITutorial::StaticBus_Tutorial);
    StaticBus<EventGameEnd>::Subscribe(this, &UITutorial::StaticBus_GameEnd);
  } else {
    StaticBus<EventControl>::Unsubscribe(this, &UITutorial::StaticBus_Control);
    StaticBus<EventTutorial>::Unsubscribe(this, &UITutorial::StaticBus_Tutorial);
    StaticBus<EventGameEnd>::Unsubscribe(this, &UITutorial::StaticBus_GameEnd);
  }
}

void UITutorial::Awake() {
  // Comes before the check, so the unsubscribing in OnDestroy has its match even when the
  // component retires at once.
  Subscribe(true);
  if (DataGame::TutorialDone() || DataGame::LevelIndex() != 0) {
    SetActive(_cover, false);
    Engine::Object::Destroy(this);
  }
}

void UITutorial::Start() {
  // A component retired in Awake can still get here; without this check it would put the cover
  // back.
  if (destroyRequested()) return;
  SetActive(_cover, true);
  SetActive(_brake, false);
  SetActive(_rotateRight, false);
  SetActive(_rotateLeft, false);
  SetActive(_tutorialAccelerate, true);
  SetActive(_tutorialRotate, false);
}

void UITutorial::OnDestroy() {
  Subscribe(false);
  _tween.Kill();
}

void UITutorial::StaticBus_Control(const EventControl* event) {
  if (_state == 0) {
    if (event->Accelerate() == 0.0f) return;
    SetActive(_cover, false);
    SetActive(_tutorialAccelerate, false);  // learnt: the hint goes
    _state = 1;
    // An event with both throttle and left lean takes only the first step; the lean needs another
    // event.
    return;
  }
  // A lean before the spin point ends the lesson too: the tutorial event then finds _state at 2
  // and does not pause.
  if (_state != 1 || !event->Left()) return;
  _state = 2;
  TimeManager::Resume();
  _tween.Kill();
  // The callbacks hold their own reference and test it, so they need neither this component nor a
  // living control manager.
  Engine::Ref<ControlManager> controls = _controlManager;
  _tween = Engine::Tweens::Value(0.0f, 1.0f, _rotateDuration,
                                 [controls](float) {
                                   // The tweened value is unused; the lean is set again on every
                                   // step for _rotateDuration, then let go.
                                   if (controls) controls->SetLeft(true);
                                 })
               .OnComplete([controls] {
                 if (controls) controls->SetLeft(false);
               })
               .SetUpdate(Engine::UpdateType::Fixed);  // the lesson's lean drives the bike: by the step
  SetActive(_cover, false);
  SetActive(_tutorialRotate, false);
}

void UITutorial::StaticBus_Tutorial(const EventTutorial*) {
  if (_state != 1) return;
  SetActive(_tutorialAccelerate, false);
  SetActive(_tutorialRotate, true);
  SetActive(_rotateLeft, true);
  SetActive(_cover, true);
  // A button at index 5 puts the cover at 4, which keeps the button above it.
  if (_cover && _rotateLeft) _cover->transform()->SetSiblingIndex(_rotateLeft->transform()->GetSiblingIndex() - 1);
  if (_txtMain) _txtMain->set_text(kSpinText);
  TimeManager::Pause();
}

void UITutorial::StaticBus_GameEnd(const EventGameEnd* event) {
  // A lost run leaves the flag alone, so the lesson can come back.
  if (event->IsWin()) DataGame::SetTutorialDone(true);
}

}  // namespace Game
