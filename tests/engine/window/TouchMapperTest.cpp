/*
 * Feeds SDL events to a TouchMapper and checks the touches, keys and mouse values in the frames it
 * gives back. A round is any number of Handle calls followed by one TakeFrame, and fingers and
 * keys still held carry over to the next round, so the order of calls matters. The left mouse
 * button is finger 0; real fingers, the move stick driven by keys and the look finger of the right
 * button share the ids from 1 up. Most cases sit in a table of events and expected touches per
 * frame, and the last test passes the frames on through Input.
 */
#include "engine/window/TouchMapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineTest.h"

namespace {

using engine::InputFrame;
using engine::TouchMapper;
using engine::TouchPhase;
using engine::Vector2;

// Twice as wide as high, so the height decides the interface scale: the smaller of 1000/1280 and
// 500/720, which is 0.694.
constexpr int kWidth = 1000;
constexpr int kHeight = 500;

SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  // Coordinates are window pixels from the top-left corner, as SDL gives them. The `which` field
  // is not set here; the test for synthesised events sets it itself.
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Position and step are separate fields and nothing here makes them agree. The mouse axes follow
// the step: the test of the axes moves to x 20 with a step of 30 and expects 3.0.
SDL_Event Motion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

// The key symbol is the one key field filled in, so these tests need a mapper that tells keys
// apart by symbol.
SDL_Event Key(bool down, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

// SDL gives finger positions as fractions of the window from its top-left corner: (0.1, 0.2) is
// expected at x 100 and at y 500 - 100 = 400.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A touch as the test expects it: finger, phase, position.
struct Expected {
  // The id the mapper hands out, not SDL's: SDL finger 77 becomes 1 and 91 becomes 2.
  int finger;
  TouchPhase phase;
  Vector2 position;
};

struct Case {
  const char* name;
  // Events before each frame, one list per frame.
  std::vector<std::vector<SDL_Event>> frames;
  // One list per frame again, so it needs as many entries as `frames`; a frame without touches
  // still needs its empty list.
  std::vector<std::vector<Expected>> touches;
};

// A finger has one phase per frame, so quick input is spread out: a click that starts and ends
// before the first frame begins in it and ends in the second, and a double click takes four. The
// stick finger likewise begins at its centre and shows its push one frame later.
class TouchMapperTableTest : public ::testing::TestWithParam<Case> {};

TEST_P(TouchMapperTableTest, GivesTheTouchesOfEachFrame) {
  const Case& c = GetParam();
  TouchMapper mapper(kWidth, kHeight);
  // The loop below indexes both lists with the same number, so unequal lengths must stop the test
  // here.
  ASSERT_EQ(c.frames.size(), c.touches.size());
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    for (const SDL_Event& e : c.frames[f]) mapper.Handle(e);
    // Taken even when the frame had no events, because a held finger must then report Stationary
    // and a waiting release must still come out.
    const InputFrame frame = mapper.TakeFrame();
    ASSERT_EQ(frame.touches.size(), c.touches[f].size()) << "frame " << f;
    for (std::size_t i = 0; i < frame.touches.size(); ++i) {
      // Touches are compared in order, and the table lists them by rising id. Once finger 1 has
      // lifted, a new finger takes over the free id 1 and is listed before finger 2, although 2
      // has been down longer.
      const Expected& want = c.touches[f][i];
      EXPECT_EQ(frame.touches[i].fingerId, want.finger) << "frame " << f << " touch " << i;
      EXPECT_EQ(frame.touches[i].phase, want.phase) << "frame " << f << " touch " << i;
      EXPECT_EQ(frame.touches[i].position, want.position) << "frame " << f << " touch " << i;
    }
  }
}

// Screen positions count from the bottom-left corner: window y 100 of 500 is screen y 400.
// The move stick sits at (150, 125), pushed 80 px; the look area's centre is (750, 250).
INSTANTIATE_TEST_SUITE_P(
    Events, TouchMapperTableTest,
    ::testing::Values(
        Case{"LeftButtonIsFingerZeroWhileHeld",
             {{MouseButton(true, 10, 100)},
              {Motion(30, 100, 20, 0)},
              {},
              {MouseButton(false, 40, 90)},
              {}},
             {{{0, TouchPhase::Began, {10, 400}}},
              {{0, TouchPhase::Moved, {30, 400}}},
              {{0, TouchPhase::Stationary, {30, 400}}},
              {{0, TouchPhase::Ended, {40, 410}}},
              {}}},
        Case{"ClickBetweenTwoFramesBeginsThenEnds",
             {{MouseButton(true, 10, 100), MouseButton(false, 10, 100)}, {}, {}},
             {{{0, TouchPhase::Began, {10, 400}}}, {{0, TouchPhase::Ended, {10, 400}}}, {}}},
        Case{"DoubleClickBetweenFramesKeepsBothTaps",
             {{MouseButton(true, 10, 100), MouseButton(false, 10, 100), MouseButton(true, 20, 100),
               MouseButton(false, 20, 100)},
              {},
              {},
              {}},
             {{{0, TouchPhase::Began, {10, 400}}},
              {{0, TouchPhase::Ended, {10, 400}}},
              {{0, TouchPhase::Began, {20, 400}}},
              {{0, TouchPhase::Ended, {20, 400}}}}},
        Case{"MotionWithoutButtonsIsNoTouch", {{Motion(30, 100, 20, 0)}}, {{}}},
        Case{"FingersKeepTheirOwnIds",
             {{FingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.5f)},
              {FingerEvent(SDL_FINGERDOWN, 91, 0.1f, 0.2f),
               FingerEvent(SDL_FINGERMOTION, 77, 0.6f, 0.5f)},
              {FingerEvent(SDL_FINGERUP, 77, 0.6f, 0.5f)},
              {FingerEvent(SDL_FINGERDOWN, 5, 0.9f, 0.9f)}},
             {{{1, TouchPhase::Began, {500, 250}}},
              {{1, TouchPhase::Moved, {600, 250}}, {2, TouchPhase::Began, {100, 400}}},
              {{1, TouchPhase::Ended, {600, 250}}, {2, TouchPhase::Stationary, {100, 400}}},
              {{1, TouchPhase::Began, {900, 50}}, {2, TouchPhase::Stationary, {100, 400}}}}},
        Case{"WHoldsTheStickFingerPushedUp",
             {{Key(true, SDLK_w)},
              {},
              {Key(true, SDLK_d)},
              {Key(false, SDLK_w), Key(false, SDLK_d)}},
             // 80 interface units at 1000x500 (scale 500/720) are 55.56 pixels.
             {{{1, TouchPhase::Began, {150, 125}}},
              {{1, TouchPhase::Moved, {150, 125 + 55.555557f}}},
              {{1, TouchPhase::Moved, {150 + 39.283710f, 125 + 39.283710f}}},
              // W lets go first, so the finger ends where D alone pushed it.
              {{1, TouchPhase::Ended, {150 + 55.555557f, 125}}}}},
        Case{"OpposedKeysLeaveTheStickCentred",
             {{Key(true, SDLK_a), Key(true, SDLK_d)}, {}},
             {{{1, TouchPhase::Began, {150, 125}}}, {{1, TouchPhase::Stationary, {150, 125}}}}},
        Case{"RightButtonDragsTheLookFinger",
             {{MouseButton(true, 900, 10, SDL_BUTTON_RIGHT)},
              {Motion(910, 5, 10, -5), Motion(915, 5, 5, 0)},
              {MouseButton(false, 915, 5, SDL_BUTTON_RIGHT)}},
             {{{1, TouchPhase::Began, {750, 250}}},
              {{1, TouchPhase::Moved, {765, 255}}},
              {{1, TouchPhase::Ended, {765, 255}}}}},
        Case{"MouseStaysZeroBesideVirtualFingers",
             {{Key(true, SDLK_s), MouseButton(true, 500, 250)},
              {MouseButton(true, 0, 0, SDL_BUTTON_RIGHT)}},
             {{{0, TouchPhase::Began, {500, 250}}, {1, TouchPhase::Began, {150, 125}}},
              {{0, TouchPhase::Stationary, {500, 250}},
               {1, TouchPhase::Moved, {150, 125 - 55.555557f}},
               {2, TouchPhase::Began, {750, 250}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchMapperTest, TheStickPushIsTheSameInInterfaceUnitsAtEveryWindowSize) {
  // Two sizes share the 16:9 shape and one is taller. At 2560x1440 the scale is 2 and the push 160
  // pixels; at 1280x1024 it is min(1, 1.42) = 1 and the push 80.
  for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1440}, {1280, 1024}}) {
    TouchMapper mapper(width, height);
    mapper.Handle(Key(true, SDLK_d));
    // The two frames must be taken in this order: the first has the finger at the stick's centre,
    // the second has it pushed. D pushes along x alone, so x gives the full length.
    const float start = mapper.TakeFrame().touches.at(0).position.x;
    const float pushed = mapper.TakeFrame().touches.at(0).position.x;
    const float scale = std::min(width / 1280.0f, height / 720.0f);
    EXPECT_NEAR((pushed - start) / scale, 80.0f, 1e-3f) << width << "x" << height;
  }
}

// The engine fixture is needed here because the test puts a real scaler into the scene.
class TouchMapperScalerTest : public EngineTest {};

// The push follows the interface's own scaler, not a reference size of its own.
TEST_F(TouchMapperScalerTest, TheStickPushFollowsTheInterfacesScaler) {
  const auto scaler = engine::SceneObject::Create("UIRoot")->AddComponent<engine::CanvasScaler>();
  scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
  // The window equals this reference size, so the scale is 1 and the push 80 pixels. Measured
  // against 1280x720 it would be 1.5 times that, 120.
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  TouchMapper mapper(1920, 1080);
  mapper.Handle(Key(true, SDLK_d));
  const float start = mapper.TakeFrame().touches.at(0).position.x;
  const float pushed = mapper.TakeFrame().touches.at(0).position.x;
  EXPECT_NEAR(pushed - start, 80.0f, 1e-3f);
}

TEST(TouchMapperTest, SynthesisedMouseEventsOfTouchesAreIgnored) {
  TouchMapper mapper(kWidth, kHeight);
  SDL_Event down = MouseButton(true, 10, 10);
  // SDL puts this id on mouse events it makes up from touches. Taking both the made-up click and
  // the touch itself would give two fingers for one.
  down.button.which = SDL_TOUCH_MOUSEID;
  mapper.Handle(down);
  mapper.Handle(FingerEvent(SDL_FINGERDOWN, 3, 0.0f, 0.0f));
  const InputFrame frame = mapper.TakeFrame();
  ASSERT_EQ(frame.touches.size(), 1u);
  // Finger 1 is the real touch; finger 0 would mean the made-up click had been used.
  EXPECT_EQ(frame.touches[0].fingerId, 1);
}

TEST(TouchMapperTest, KeysButtonsPointerAndMouseAxes) {
  TouchMapper mapper(kWidth, kHeight);
  mapper.Handle(Key(true, SDLK_SPACE));
  mapper.Handle(Key(true, SDLK_ESCAPE));
  // Escape goes down and up before the frame is taken, so it is missing from the keys below: they
  // hold what is still down at that moment.
  mapper.Handle(Key(false, SDLK_ESCAPE));
  mapper.Handle(MouseButton(true, 5, 5, SDL_BUTTON_MIDDLE));
  mapper.Handle(Motion(20, 50, 30, -10));
  InputFrame frame = mapper.TakeFrame();
  EXPECT_EQ(frame.keys, (std::set<std::string, std::less<>>{"space"}));
  EXPECT_EQ(frame.mouseButtons, (std::set<int>{2}));
  // Window y 50 of 500 is 450 from the bottom.
  EXPECT_EQ(frame.mousePosition, engine::Vector3(20, 450, 0));
  // An axis is a tenth of the pixels moved: 30 gives 3.0. Vertical movement also changes sign, so
  // -10, which is upwards in the window, gives 1.0.
  EXPECT_FLOAT_EQ(frame.axes["Mouse X"], 3.0f);
  EXPECT_FLOAT_EQ(frame.axes["Mouse Y"], 1.0f);
  EXPECT_TRUE(frame.touches.empty());  // the middle button makes no finger

  frame = mapper.TakeFrame();
  // Movement belongs to one frame and starts again from zero, while the space key stays reported
  // until it is released.
  EXPECT_FLOAT_EQ(frame.axes["Mouse X"], 0.0f);
  EXPECT_EQ(frame.keys.size(), 1u);
}

TEST(TouchMapperTest, LosingFocusCancelsEveryFinger) {
  TouchMapper mapper(kWidth, kHeight);
  mapper.Handle(MouseButton(true, 10, 10));
  mapper.Handle(Key(true, SDLK_w));
  // This frame lets both fingers begin, the mouse's and the stick's, so that there is something to
  // cancel.
  mapper.TakeFrame();
  mapper.CancelAll();
  InputFrame frame = mapper.TakeFrame();
  ASSERT_EQ(frame.touches.size(), 2u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(frame.touches[1].phase, TouchPhase::Canceled);
  // W is dropped although no key-up was handled; otherwise the stick would stay pushed after the
  // focus is gone.
  EXPECT_TRUE(frame.keys.empty());
  // Canceled is reported once, and then the fingers are gone.
  EXPECT_TRUE(mapper.TakeFrame().touches.empty());
}

class TouchMapperInputTest : public EngineTest {};

// The HUD reads the mapped frames through Input, with deltas per finger.
TEST_F(TouchMapperInputTest, FedFramesReachInputOnePerFrame) {
  TouchMapper mapper(kWidth, kHeight);
  mapper.Handle(MouseButton(true, 100, 100));
  // Feed hands over the frame and the following Step makes it current, so each mapped frame needs
  // its own pair of calls.
  engine::Input::Feed(mapper.TakeFrame());
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);

  mapper.Handle(Motion(130, 90, 30, -10));
  engine::Input::Feed(mapper.TakeFrame());
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // Measured between the two positions on the screen: (100, 400) to (130, 410), so moving up in
  // the window is a positive y.
  EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, Vector2(30, 10));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
}

}  // namespace
