/*
 * Drives Input with scripted frames and checks what game code reads from it. Script queues several
 * frames and Feed a single one; each Runtime::Step takes the next frame, and the getters then
 * describe it in relation to the frame before. Once the queue is empty, held keys and a real mouse
 * persist, while touches disappear. A finger can also stand in for a missing mouse, and that
 * pointer ends with its touch.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineError.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Input;
using engine::InputFrame;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

class InputScript : public ::testing::Test {
 protected:
  InputScript() { engine::StaticState::ResetAll(); }
  ~InputScript() override { engine::StaticState::ResetAll(); }

  // The other fields keep their defaults, so such a frame carries no mouse and its finger may act
  // as the pointer.
  static InputFrame Touching(std::vector<Touch> touches) {
    InputFrame frame;
    frame.touches = std::move(touches);
    return frame;
  }
};

// One scripted frame is taken per frame, with deltas measured per finger.
TEST_F(InputScript, TouchesFollowTheScriptFrameByFrame) {
  // The touches leave their last field empty, and the deltas are worked out from the positions:
  // finger 0 moves (110 - 100, 195 - 200) = (10, -5), then (2, 0). A finger that has just begun
  // has no earlier position and reports zero.
  Input::Script({
      Touching({{0, TouchPhase::Began, {100, 200}, {}}}),
      Touching({{0, TouchPhase::Moved, {110, 195}, {}}, {1, TouchPhase::Began, {600, 300}, {}}}),
      Touching(
          {{0, TouchPhase::Ended, {112, 195}, {}}, {1, TouchPhase::Stationary, {600, 300}, {}}}),
  });
  EXPECT_EQ(Input::touchCount(), 0) << "nothing before the first frame samples";

  engine::Runtime::Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());

  engine::Runtime::Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2::zero());

  engine::Runtime::Step();
  // A lifted finger is still listed in the frame in which it ends, and is gone one step later.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));

  engine::Runtime::Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::queuedFrames(), 0u);
  EXPECT_THROW(Input::GetTouch(0), engine::EngineError);
}

class TouchReader : public engine::Component {
 public:
  std::vector<int> seen;
  void Update() override { seen.push_back(Input::touchCount()); }
};

// Input has to be sampled before Update runs within the same step. Sampled afterwards, the reader
// would lag by one frame and see 0, 1, 0.
TEST_F(InputScript, UpdateSeesTheInputOfItsOwnFrame) {
  auto reader = engine::SceneObject::Create("reader")->AddComponent<TouchReader>();
  Input::Script(
      {Touching({{0, TouchPhase::Began, {1, 1}, {}}}), Touching({}),
       Touching({{0, TouchPhase::Began, {1, 1}, {}}, {1, TouchPhase::Began, {2, 2}, {}}})});
  engine::Runtime::Run(3);
  EXPECT_EQ(reader->seen, (std::vector<int>{1, 0, 2}));
}

TEST_F(InputScript, KeysAndButtonsReportPressAndReleaseForOneFrame) {
  InputFrame held;
  held.keys = {"space"};
  held.mouseButtons = {0};
  held.mousePosition = {320, 240, 0};
  held.axes = {{"Horizontal", -1.0f}};
  // Two held frames and an empty one are followed by a fourth step with nothing queued. Down is
  // true only in the first and up only in the third, the two frames where the state changes.
  Input::Script({held, held, InputFrame{}});

  struct Expected {
    bool key, keyDown, keyUp, button, buttonDown, buttonUp;
    float axis;
  };
  const Expected frames[] = {
      {true, true, false, true, true, false, -1.0f},
      {true, false, false, true, false, false, -1.0f},
      {false, false, true, false, false, true, 0.0f},
      {false, false, false, false, false, false, 0.0f},
  };
  for (const Expected& e : frames) {
    engine::Runtime::Step();
    // The number of frames left, 2, 1, 0 and 0, goes into the failure message and helps to tell
    // which row failed.
    SCOPED_TRACE(Input::queuedFrames());
    EXPECT_EQ(Input::GetKey("space"), e.key);
    EXPECT_EQ(Input::GetKeyDown("space"), e.keyDown);
    EXPECT_EQ(Input::GetKeyUp("space"), e.keyUp);
    EXPECT_EQ(Input::GetMouseButton(0), e.button);
    EXPECT_EQ(Input::GetMouseButtonDown(0), e.buttonDown);
    EXPECT_EQ(Input::GetMouseButtonUp(0), e.buttonUp);
    EXPECT_EQ(Input::GetAxis("Horizontal"), e.axis);
  }
  EXPECT_FALSE(Input::GetKey("escape"));
}

TEST_F(InputScript, HeldStateStaysWhenTheScriptRunsOut) {
  InputFrame frame = Touching({{3, TouchPhase::Stationary, {5, 5}, {}}});
  frame.keys = {"w"};
  frame.mousePosition = {10, 20, 0};
  Input::Feed(frame);
  engine::Runtime::Step();
  // This step finds the queue empty. The key stays held without counting as pressed again, and the
  // touch is dropped even though its phase was Stationary.
  engine::Runtime::Step();
  EXPECT_TRUE(Input::GetKey("w"));
  EXPECT_FALSE(Input::GetKeyDown("w"));
  EXPECT_EQ(Input::mousePosition().x, 10.0f);
  EXPECT_EQ(Input::touchCount(), 0);
}

// Phones have no mouse: the first finger is the pointer, its button and its axes.
TEST_F(InputScript, TheFirstFingerIsThePointerWhenTheFrameHasNoMouse) {
  // Both fingers begin in the same frame and finger 2 is listed first, yet the pointer is at 100,
  // the place of finger 1. The lower id decides, not the order in the list.
  Input::Script({
      Touching({{2, TouchPhase::Began, {300, 300}, {}}, {1, TouchPhase::Began, {100, 200}, {}}}),
      Touching({{2, TouchPhase::Moved, {350, 300}, {}}, {1, TouchPhase::Moved, {130, 180}, {}}}),
      Touching({{1, TouchPhase::Ended, {130, 180}, {}}}),
  });
  engine::Runtime::Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 100.0f);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  engine::Runtime::Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The axes are the finger's movement in pixels times the scale: 130 - 100 = 30 across and 180 -
  // 200 = -20 upwards.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * Input::kPointerAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -20 * Input::kPointerAxisScale);
  engine::Runtime::Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The finger supplies button, position and axes, but it does not make a mouse present.
  EXPECT_FALSE(Input::mousePresent());
  engine::Runtime::Step();  // the script has run out: nothing keeps turning
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  // The finger's last point is not a mouse resting there.
  EXPECT_FALSE(Input::mousePresent());
}

// The pointer's button and axes are the finger's own in every frame, however many frames in a
// row a finger stands in for the mouse, and an axis the frame sets itself is kept.
TEST_F(InputScript, AFingerPointerTurnsByItsOwnMovementEachFrame) {
  struct Step {
    Touch finger;
    float axisX;  // what the frame itself sets for "Mouse X"
    bool held;
    Vector2 move;  // the axes read, in pixels of the finger's movement
  };
  // In the fourth row the finger moves 20 across, but the frame's own 7 wins. The fifth row is
  // still measured from the finger's last place, 150 - 170 = -20. The ending frame reports its
  // movement with the button already up, and finger 5 starts at zero instead of jumping by the
  // distance from finger 4.
  const Step steps[] = {
      {{4, TouchPhase::Began, {100, 100}, {}}, 0.0f, true, {0, 0}},
      {{4, TouchPhase::Moved, {110, 130}, {}}, 0.0f, true, {10, 30}},
      {{4, TouchPhase::Moved, {150, 120}, {}}, 0.0f, true, {40, -10}},
      {{4, TouchPhase::Moved, {170, 120}, {}}, 7.0f, true, {0, 0}},
      {{4, TouchPhase::Moved, {150, 125}, {}}, 0.0f, true, {-20, 5}},
      {{4, TouchPhase::Ended, {150, 145}, {}}, 0.0f, false, {0, 20}},
      {{5, TouchPhase::Began, {10, 10}, {}}, 0.0f, true, {0, 0}},
  };
  std::vector<InputFrame> frames;
  for (const Step& step : steps) {
    InputFrame frame = Touching({step.finger});
    // The axis is entered only for a row that sets it, so that in the others the map has no entry
    // and the finger's movement can fill in.
    if (step.axisX != 0.0f) frame.axes["Mouse X"] = step.axisX;
    frames.push_back(std::move(frame));
  }
  Input::Script(std::move(frames));
  for (const Step& step : steps) {
    engine::Runtime::Step();
    const float x = step.axisX != 0.0f ? step.axisX : step.move.x * Input::kPointerAxisScale;
    EXPECT_EQ(Input::GetMouseButton(0), step.held) << step.finger.position.x;
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), x) << step.finger.position.x;
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), step.move.y * Input::kPointerAxisScale)
        << step.finger.position.x;
  }
}

TEST_F(InputScript, AFrameWithItsOwnMouseKeepsIt) {
  InputFrame frame = Touching({{0, TouchPhase::Moved, {50, 50}, {}}});
  frame.mouseButtons = {1};
  frame.mousePosition = {400, 300, 0};
  frame.axes["Mouse X"] = 2.5f;
  // The same frame is taken twice to show that an axis given by the frame is neither added up nor
  // replaced. The finger at 50 does not press button 0 either, since the frame has mouse data of
  // its own.
  Input::Script({frame, frame});
  engine::Runtime::Step();
  engine::Runtime::Step();
  EXPECT_EQ(Input::mousePosition().x, 400.0f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 2.5f);
  EXPECT_TRUE(Input::mousePresent());
  engine::Runtime::Step();  // a mouse stays where it was left
  EXPECT_TRUE(Input::mousePresent());
}

}  // namespace
