/*
 * Turns queued raw input into one consistent state per frame. Inject calls only append to the
 * queue, so nothing they feed in is visible to readers until ProcessQueued runs from the
 * FrameStart hook. That call clears last frame's edges, replays the queue in arrival order, tells
 * pointer listeners as it goes and settles the back key last. The readers then answer from the
 * shared state in S(), with actions looked up through its key bindings.
 */
#include "Engine/Input/Input.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "Engine/Core/PlayerLoop.h"

namespace Engine {
namespace {

// Carries a key or a gamepad button alike, so both go through the same held and edge logic.
struct ControlChange {
  InputControl control;
  bool down;
};
struct StickChange {
  Vector2 value;
};
using Queued = std::variant<PointerEvent, ControlChange, StickChange>;

struct PointerState {
  Vector2 position;
  bool down = false;
};

// held, stick, pointers and backOwners last across frames; pressed, released, pressedInOrder and
// frameEvents are rebuilt by each ProcessQueued. pressedInOrder exists because a set sorts by kind
// and code and so loses which control came first.
struct InputState {
  std::vector<Queued> queue;
  std::set<InputControl> held, pressed, released;
  std::vector<InputControl> pressedInOrder;
  std::vector<const void*> backOwners;
  std::vector<PointerEvent> frameEvents;
  std::map<int, PointerState> pointers;
  KeyBindings bindings;
  Vector2 stick;
  bool back = false;
};

// A function-local static is built on first use, so a caller during static initialisation still
// finds it constructed.
InputState& S() {
  static InputState s;
  return s;
}

void DefineBuiltInActions() {
  S().bindings.Define("Back", {"Escape", "AC Back", "Gamepad B", "Gamepad Back"});
  S().bindings.Define("Pause", {"P", "Gamepad Start"});
}

void FrameStartHook() { Input::ProcessQueued(); }

}  // namespace

Event<> Input::onBack;
Event<const PointerEvent&> Input::onPointer;

void Input::Install() {
  // Removing the hook before adding it keeps a repeated Install from processing input twice a
  // frame.
  PlayerLoop::RemoveHook(LoopPhase::FrameStart, &FrameStartHook);
  // Early in the frame: everything after it reads this frame's input.
  PlayerLoop::AddHook(LoopPhase::FrameStart, -100, &FrameStartHook);
  Reset();
}

// The bindings themselves are not cleared. Defining the built-in actions again reads their stored
// choices, so a player's rebinding outlives a reset.
void Input::Reset() {
  InputState& s = S();
  s.queue.clear();
  s.held.clear();
  s.pressed.clear();
  s.released.clear();
  s.pressedInOrder.clear();
  s.frameEvents.clear();
  s.pointers.clear();
  s.backOwners.clear();
  s.stick = {};
  s.back = false;
  DefineBuiltInActions();
}

void Input::InjectPointer(const PointerEvent& e) { S().queue.emplace_back(e); }

void Input::InjectKey(int scancode, bool down) {
  S().queue.emplace_back(ControlChange{{InputControl::Kind::Key, scancode}, down});
}

void Input::InjectGamepadButton(int button, bool down) {
  S().queue.emplace_back(ControlChange{{InputControl::Kind::GamepadButton, button}, down});
}

void Input::InjectGamepadStick(Vector2 value) { S().queue.emplace_back(StickChange{value}); }

void Input::InjectPointerDown(int pointerId, Vector2 position) {
  InjectPointer({pointerId, PointerPhase::Down, position, {}});
}
void Input::InjectPointerMove(int pointerId, Vector2 position) {
  InjectPointer({pointerId, PointerPhase::Move, position, {}});
}
void Input::InjectPointerUp(int pointerId, Vector2 position) {
  InjectPointer({pointerId, PointerPhase::Up, position, {}});
}

// An unknown name queues nothing.
bool Input::InjectKeyByName(std::string_view name, bool down) {
  auto c = KeyBindings::Parse(name);
  if (!c) return false;
  S().queue.emplace_back(ControlChange{*c, down});
  return true;
}

// A control that goes down and up within one batch ends in both pressed and released but not in
// held, so a quick tap still shows as a press to GetControlDown while GetControl says false.
void Input::ProcessQueued() {
  InputState& s = S();
  s.pressed.clear();
  s.released.clear();
  s.pressedInOrder.clear();
  s.frameEvents.clear();
  std::vector<Queued> queue;
  queue.swap(s.queue);  // listeners may inject for the next frame
  for (Queued& q : queue) {
    if (auto* change = std::get_if<ControlChange>(&q)) {
      // Only a change of state counts: a repeated down from key auto-repeat makes no second press,
      // and an up for a control not held makes no release.
      bool wasHeld = s.held.count(change->control) != 0;
      if (change->down && !wasHeld) {
        s.held.insert(change->control);
        s.pressed.insert(change->control);
        s.pressedInOrder.push_back(change->control);
      } else if (!change->down && wasHeld) {
        s.held.erase(change->control);
        s.released.insert(change->control);
      }
      continue;
    }
    if (auto* stick = std::get_if<StickChange>(&q)) {
      // The last stick value in the batch wins and stays until another arrives.
      s.stick = stick->value;
      continue;
    }
    PointerEvent e = std::get<PointerEvent>(q);
    // The lookup creates an entry for an unseen id, which is why the branch for stray finger
    // events erases it again.
    PointerState& p = s.pointers[e.pointerId];
    // A move or up of a finger that never went down is noise from the platform.
    if (e.pointerId != PointerEvent::kMouse && !p.down && e.phase != PointerPhase::Down) {
      s.pointers.erase(e.pointerId);
      continue;
    }
    // The delta is worked out here, whatever the injected event carried. A finger down at (10, 10)
    // gets a zero delta, and its move to (14, 10) gets (4, 0).
    e.delta = e.phase == PointerPhase::Down ? Vector2{} : e.position - p.position;
    p.position = e.position;
    if (e.phase == PointerPhase::Down) p.down = true;
    if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
      p.down = false;
      // A lifted finger is forgotten before listeners hear the event, so they must take its
      // position from the event, not from PointerPosition. The mouse entry stays because its
      // position matters with no button down.
      if (e.pointerId != PointerEvent::kMouse) s.pointers.erase(e.pointerId);
    }
    s.frameEvents.push_back(e);
    onPointer.Invoke(e);
  }
  // Decided after the whole queue, so a capture made by a pointer listener in this batch already
  // counts. An owner that lets go later in the frame does not pass the same press on, as back
  // stays false.
  s.back = s.backOwners.empty() && GetActionDown("Back");
  if (s.back) onBack.Invoke();
}

bool Input::GetControl(InputControl c) { return S().held.count(c) != 0; }
bool Input::GetControlDown(InputControl c) { return S().pressed.count(c) != 0; }
bool Input::GetControlUp(InputControl c) { return S().released.count(c) != 0; }
bool Input::GetKey(int scancode) { return GetControl({InputControl::Kind::Key, scancode}); }
bool Input::GetKeyDown(int scancode) { return GetControlDown({InputControl::Kind::Key, scancode}); }
bool Input::GetKeyUp(int scancode) { return GetControlUp({InputControl::Kind::Key, scancode}); }

namespace {
// The action is copied to a string because Controls takes one. An undefined action has no controls
// and so reads as false.
template <class Test>
bool AnyBound(std::string_view action, Test test) {
  const auto& controls = S().bindings.Controls(std::string(action));
  return std::any_of(controls.begin(), controls.end(), test);
}
}  // namespace

bool Input::GetAction(std::string_view action) { return AnyBound(action, &GetControl); }
// Most frames press and release nothing: no binding needs looking up then.
bool Input::GetActionDown(std::string_view action) { return !S().pressed.empty() && AnyBound(action, &GetControlDown); }
bool Input::GetActionUp(std::string_view action) { return !S().released.empty() && AnyBound(action, &GetControlUp); }
KeyBindings& Input::bindings() { return S().bindings; }
// Ordered by arrival, not by code: if D and then A go down in one frame, this gives D.
std::optional<InputControl> Input::firstControlDown() {
  const auto& order = S().pressedInOrder;
  if (order.empty()) return std::nullopt;
  return order.front();
}

Vector2 Input::gamepadStick() { return S().stick; }

// Owners are checked again here, so a capture made after input was processed hides the press from
// later readers in the same frame.
bool Input::backPressed() { return S().back && S().backOwners.empty(); }

// An owner is listed once however often it captures, so a single ReleaseBack undoes it. Owners are
// only compared by address, and back stays captured until the last one lets go.
void Input::CaptureBack(const void* owner) {
  auto& owners = S().backOwners;
  if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
}

void Input::ReleaseBack(const void* owner) { std::erase(S().backOwners, owner); }

bool Input::backCaptured() { return !S().backOwners.empty(); }
const std::vector<PointerEvent>& Input::pointerEvents() { return S().frameEvents; }

// The mouse keeps its entry after its button is released, so the down flags are counted and not
// the map's size.
int Input::touchCount() {
  int n = 0;
  for (const auto& [id, p] : S().pointers) n += p.down ? 1 : 0;
  return n;
}

bool Input::IsPointerDown(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it != S().pointers.end() && it->second.down;
}

Vector2 Input::PointerPosition(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it == S().pointers.end() ? Vector2{} : it->second.position;
}

}  // namespace Engine
