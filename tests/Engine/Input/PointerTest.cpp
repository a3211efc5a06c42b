// Pointers: the mouse and several fingers at once, as the UI hears them, and
// the window's SDL events turned into them.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInput.h"

namespace {

using namespace Engine;

struct Pointers : ::testing::Test {
  std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>();
  std::vector<PointerEvent> heard;
  Event<const PointerEvent&>::Listener listener = [this](const PointerEvent& e) { heard.push_back(e); };
  void SetUp() override { Input::onPointer.Add(listener); }
  void TearDown() override { Input::onPointer.Remove(listener); }
};

TEST_F(Pointers, SeveralFingersAtOnceWithTheirOwnMovesAndReleases) {
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerDown(1, {300, 120});
  host->Step();
  EXPECT_EQ(Input::touchCount(), 2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].pointerId, 1);

  Input::InjectPointerMove(1, {310, 140});
  Input::InjectPointerUp(0, {100, 100});
  Input::InjectPointerUp(7, {5, 5});  // a finger that never touched: dropped
  host->Step();
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].delta, (Vector2{10, 20}));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::IsPointerDown(1));
  EXPECT_FALSE(Input::IsPointerDown(0));
  EXPECT_EQ(Input::PointerPosition(1), (Vector2{310, 140}));

  host->Step();
  EXPECT_TRUE(Input::pointerEvents().empty());  // events belong to the frame they came in
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Pointers, TheMouseIsTrackedWhileHovering) {
  Input::InjectPointerMove(PointerEvent::kMouse, {40, 50});
  host->Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{40, 50}));
  EXPECT_EQ(Input::touchCount(), 0);
  Input::InjectPointerDown(PointerEvent::kMouse, {40, 50});
  host->Step();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(Pointers, WindowEventsBecomePointersWithYUp) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 30;
  e.button.y = 10;
  EXPECT_TRUE(SdlInput::Handle(e, 200, 100));
  e.button.which = SDL_TOUCH_MOUSEID;  // the mouse copy of a touch: ignored
  SdlInput::Handle(e, 200, 100);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 987654;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  SdlInput::Handle(f, 200, 100);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.scancode = SDL_SCANCODE_A;
  k.key.repeat = 1;  // auto-repeat is not a new press
  SdlInput::Handle(k, 200, 100);
  host->Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].position, (Vector2{30, 90}));
  EXPECT_EQ(heard[1].pointerId, 0);  // the first finger is number 0
  EXPECT_EQ(heard[1].position, (Vector2{100, 75}));
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_A));
  f.type = SDL_FINGERUP;
  SdlInput::Handle(f, 200, 100);
  host->Step();
  EXPECT_EQ(Input::touchCount(), 1);  // the mouse button is still down
  SdlInput::CloseControllers();
}

}  // namespace
