/*
 * Checks how touches travel from fed input through the canvases to buttons, event triggers and
 * scroll views. The tests build widgets on the fixture's canvas, feed fingers frame by frame and
 * then compare click counters, a log of events or the content's position. Which widget wins
 * depends on draw order, raycast flags, masks and canvas sorting, so most layouts overlap two
 * rectangles at the tapped point. Listeners hold references to locals of the test body, so taps
 * must come while those locals are alive.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// MakeButton's listeners keep references to the two counters, so a Stack must not be copied or
// moved once its buttons are made.
struct Stack {
  Button* below;
  Button* above;
  int belowClicks = 0;
  int aboveClicks = 0;
};

// Each value after Plain changes one thing about the same pair of buttons, so a different winner
// can only come from that change.
enum class Variant {
  Plain,
  AboveNotInteractable,
  AboveNoRaycast,
  AboveGroupLetsThrough,
  BelowOnHigherCanvas
};

class ClickRouting : public UiFixture,
                     public ::testing::WithParamInterface<std::pair<Variant, int>> {
 protected:
  // The click listener captures `clicks` by reference and adds to it directly; the caller's
  // counter must outlive every tap.
  Button& MakeButton(const char* name, Vector2 at, int& clicks) {
    RectTransform& rect = Widget(name, at, {200, 100});
    rect.gameObject().AddComponent<Image>();
    Button& button = *rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
};

// Two overlapping buttons; the one made later draws on top.
TEST_P(ClickRouting, LandsOnTheTopMostTargetOnly) {
  // Below covers x from -100 to 100 and Above from -40 to 160, so the tap at x = 50 lies on both.
  Stack s{};
  s.below = &MakeButton("Below", {0, 0}, s.belowClicks);
  s.above = &MakeButton("Above", {60, 0}, s.aboveClicks);
  switch (GetParam().first) {
    case Variant::Plain:
      break;
    // A button that is not interactable still takes the hit: neither button is clicked, and the
    // touch does not fall through to Below.
    case Variant::AboveNotInteractable:
      s.above->interactable = false;
      break;
    case Variant::AboveNoRaycast:
      // Clicks are found through the image, so clearing its raycastTarget takes the whole button
      // out of the way.
      s.above->GetComponent<Image>()->raycastTarget = false;
      break;
    case Variant::AboveGroupLetsThrough:
      s.above->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
      break;
    case Variant::BelowOnHigherCanvas: {
      // The fixture's canvas has order 0, so 5 lifts Below over Above although it was made first.
      // Without overrideSorting the nested canvas would be drawn as part of its parent and the
      // order would not count.
      Canvas& own = *s.below->gameObject().AddComponent<Canvas>();
      own.overrideSorting = true;
      own.sortingOrder = 5;
      break;
    }
  }
  Tap(Screen({50, 0}));
  const int winner = GetParam().second;  // 0 none, 1 below, 2 above
  // Both counters are compared, so a tap delivered to the two buttons at once fails as well.
  EXPECT_EQ(s.belowClicks, winner == 1 ? 1 : 0);
  EXPECT_EQ(s.aboveClicks, winner == 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, ClickRouting,
                         ::testing::Values(std::pair{Variant::Plain, 2},
                                           std::pair{Variant::AboveNotInteractable, 0},
                                           std::pair{Variant::AboveNoRaycast, 1},
                                           std::pair{Variant::AboveGroupLetsThrough, 1},
                                           std::pair{Variant::BelowOnHigherCanvas, 1}));

// Content a mask hides takes no taps; a mask switched off or taken away hides nothing.
TEST_F(UiFixture, AMaskHidesItsContentFromTapsOnlyWhileItIsOn) {
  // The mask covers y from -50 to 50 and the row from 0 to 100. The point at y = 75 is on the row
  // but cut off, the one at y = 25 is on both.
  RectTransform& view = Widget("View", {0, 0}, {100, 100});
  RectMask& mask = *view.gameObject().AddComponent<RectMask>();
  RectTransform& row = Widget("Row", {0, 50}, {100, 100}, &view);  // half inside
  row.gameObject().AddComponent<Image>();
  int clicks = 0;
  row.gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  const Vector2 hidden = Screen({0, 75});
  Tap(hidden);
  EXPECT_EQ(clicks, 0);
  Tap(Screen({0, 25}));  // the half inside the mask
  EXPECT_EQ(clicks, 1);
  mask.SetEnabled(false);
  Tap(hidden);
  EXPECT_EQ(clicks, 2);
  mask.SetEnabled(true);
  Tap(hidden);
  EXPECT_EQ(clicks, 2);
  // A frame runs after Destroy, so the tap meets the row with the mask already gone.
  Destroy(Ref<RectMask>(mask));
  Step();
  Tap(hidden);
  EXPECT_EQ(clicks, 3);
}

// A mask reaching above its rectangle lets through what sticks out above, and still cuts
// what sticks out at its sides.
TEST_F(UiFixture, AMaskReachingAboveCutsOnlyAtItsSides) {
  // The mask's top edge is at y = 50, and a reach of 50 moves the upper cut to y = 100: 90 passes
  // and 110 does not.
  RectTransform& view = Widget("View", {0, 0}, {100, 100});
  view.gameObject().AddComponent<RectMask>()->reachAbove = 50;
  int clicks = 0;
  // One row rising far above the mask, one sticking out at its right.
  const std::pair<Vector2, Vector2> rows[] = {{{0, 100}, {100, 200}}, {{75, 0}, {100, 100}}};
  // The rows share one counter, so the count staying at 1 covers both the tap above the reach and
  // the one at x = 110, which is on the second row but right of the mask's edge at 50.
  for (const auto& [at, size] : rows) {
    RectTransform& row = Widget("Row", at, size, &view);
    row.gameObject().AddComponent<Image>();
    row.gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  }
  Tap(Screen({0, 90}));  // above the mask, within its reach
  EXPECT_EQ(clicks, 1);
  Tap(Screen({0, 110}));  // past its reach
  Tap(Screen({110, 0}));  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PressReleaseAndDragReachEventTriggers) {
  RectTransform& pad = Widget("Pad", {0, 0}, {300, 300});
  pad.gameObject().AddComponent<Image>();
  EventTrigger& trigger = *pad.gameObject().AddComponent<EventTrigger>();
  std::string seen;
  trigger.AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { seen += "down "; });
  trigger.AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { seen += "up "; });
  trigger.AddListener(EventTriggerType::BeginDrag, [&](PointerEventData&) { seen += "begin "; });
  trigger.AddListener(EventTriggerType::Drag, [&](PointerEventData& d) {
    seen += "drag" + std::to_string(int(d.delta.x)) + " ";
  });
  trigger.AddListener(EventTriggerType::EndDrag, [&](PointerEventData&) { seen += "end "; });
  // The move to 4 is too short to start a drag and logs nothing. The move to 20 begins the drag
  // and reports it in the same frame, with a delta of 20 - 4 = 16 from the previous frame, not
  // from the press.
  Gesture({Finger(TouchPhase::Began, Screen({0, 0})), Finger(TouchPhase::Moved, Screen({4, 0})),
           Finger(TouchPhase::Moved, Screen({20, 0})), Finger(TouchPhase::Ended, Screen({20, 0}))});
  EXPECT_EQ(seen, "down begin drag16 up end ");
}

// The fingers of one frame share what the canvases hold, until a handler changes it: here the
// first finger's press takes away a cover that the second finger, in the same frame, would hit.
TEST_F(UiFixture, AFingerSeesWhatAnEarlierFingerOfTheFrameChanged) {
  RectTransform& pad = Widget("Pad", {-300, 0}, {200, 200});
  pad.gameObject().AddComponent<Image>();
  int backClicks = 0;
  int coverClicks = 0;
  RectTransform& back = Widget("Back", {300, 0}, {200, 200});
  back.gameObject().AddComponent<Image>();
  back.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
  // Cover lies exactly over Back and is made later, so it would take the second finger if the
  // pad's handler did not hide it.
  RectTransform& cover = Widget("Cover", {300, 0}, {200, 200});
  cover.gameObject().AddComponent<Image>();
  cover.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++coverClicks; });
  pad.gameObject().AddComponent<EventTrigger>()->AddListener(
      EventTriggerType::PointerDown,
      [&](PointerEventData&) { cover.gameObject().SetActive(false); });
  const auto frame = [this](TouchPhase phase) {
    // Both fingers go into one Feed call so that a single Step handles them, finger 0 on the pad
    // first. Feeding them in separate frames would not test what fingers of one frame share.
    Input::Feed({{Finger(phase, Screen({-300, 0}), 0), Finger(phase, Screen({300, 0}), 1)},
                 {},
                 {},
                 {},
                 {}});
    Step();
  };
  frame(TouchPhase::Began);
  frame(TouchPhase::Ended);
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(coverClicks, 0);
}

TEST_F(UiFixture, DraggingAButtonInsideAScrollViewDoesNotClickIt) {
  RectTransform& view = Widget("View", {0, 0}, {400, 400});
  view.gameObject().AddComponent<Image>();
  ScrollRect& scroll = *view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = Widget("Content", {0, 0}, {400, 1000}, &view);
  scroll.content = Ref<RectTransform>(content);
  RectTransform& item = Widget("Item", {0, 0}, {200, 100}, &content);
  item.gameObject().AddComponent<Image>();
  int clicks = 0;
  item.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The move of 30 is long enough to become a drag, which goes to the scroll view above the button
  // and cancels the click.
  Gesture({Finger(TouchPhase::Began, Screen({0, 0})), Finger(TouchPhase::Moved, Screen({0, 30})),
           Finger(TouchPhase::Ended, Screen({0, 30}))});
  EXPECT_EQ(clicks, 0);
  // A plain tap still clicks, so the 0 before it came from the drag and not from a button out of
  // reach.
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

// A vertical scroll view 400 high over content 1000 high. The content hangs from the top edge, so
// its y is 0 at the top end and 1000 - 400 = 600 at the bottom end.
class ScrollDrag : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform& view = Widget("View", {0, 0}, {400, 400});
    view.gameObject().AddComponent<Image>();
    scroll = view.gameObject().AddComponent<ScrollRect>().get();
    scroll->horizontal = false;
    RectTransform& c = Widget("Content", {0, 0}, {0, 1000}, &view);
    // Anchors and pivot come before the position because the position is measured from them.
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetAnchoredPosition({0, 0});
    scroll->content = Ref<RectTransform>(c);
    content = &c;
  }

  // Drags finger 0 up by `step` pixels a frame, `frames` times, then lifts it.
  void Flick(float step, int frames) {
    std::vector<Touch> gesture{Finger(TouchPhase::Began, Screen({0, 0}))};
    for (int i = 1; i <= frames; ++i)
      gesture.push_back(Finger(TouchPhase::Moved, Screen({0, step * i})));
    // The finger lifts where the last move left it, so the release adds no distance. Flick(20, 5)
    // moves to 20, 40 and so on up to 100; a negative step pulls down.
    gesture.push_back(Finger(TouchPhase::Ended, Screen({0, step * frames})));
    Gesture(gesture);
  }

  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollDrag, ContentFollowsTheFingerThenGlidesOnWithInertia) {
  std::vector<float> reported;
  scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p.y); });
  Flick(20, 5);
  const float released = y();
  EXPECT_GT(released, 80.0f);  // beyond the 10-pixel threshold the content follows 1:1
  EXPECT_GT(scroll->velocity().y, 100.0f);
  // No finger is down any more, so further travel can only come from inertia.
  Step(10);
  EXPECT_GT(y(), released + 20.0f);
  ASSERT_FALSE(reported.empty());
  EXPECT_LT(reported.back(), 1.0f);  // normalised: 1 is the top, scrolling down lowers it
  // Inertia must die out to exactly zero, not just become small, or the content would keep
  // creeping in the last ten frames.
  Step(600);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
  const float rest = y();
  Step(10);
  EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(ScrollDrag, PulledPastTheEndItSpringsBack) {
  // The finger travels 5 * 30 = 150 down, so y would be -150 if the content followed it fully.
  Flick(-30, 5);  // pulls the content down, past its top end
  EXPECT_LT(y(), -20.0f);
  EXPECT_GT(y(), -150.0f);  // the rubber band gives less than the finger moved
  Step(90);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(ScrollDrag, ClampedStopsAtTheEndAndStopMovementHaltsInertia) {
  scroll->movementType = MovementType::Clamped;
  // The same pull that stretches the elastic view leaves y at 0 here.
  Flick(-30, 5);
  EXPECT_NEAR(y(), 0.0f, 1e-3f);
  Flick(20, 5);
  // The flick leaves the content gliding; without this call the next five frames would move it.
  scroll->StopMovement();
  const float held = y();
  Step(5);
  EXPECT_FLOAT_EQ(y(), held);
  // Normalised 0 is the bottom end, which is y = 600.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(y(), 600.0f, 1e-2f);
}

// Raycasts go through the canvases by sorting order; equal orders keep the order they came on in.
TEST_F(UiFixture, CanvasesAreListedLowestOrderFirstAndTiesAsTheyCameOn) {
  // Two ties are set up: made[0] and made[2] share order 2, and made[3] shares order 0 with the
  // fixture's canvas, which came on earlier.
  Canvas* made[4] = {};
  const int orders[4] = {2, -1, 2, 0};
  for (int i = 0; i < 4; ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Canvas" + std::to_string(i));
    object->AddComponent<RectTransform>();
    made[i] = object->AddComponent<Canvas>().get();
    made[i]->sortingOrder = orders[i];
  }
  const std::vector<Canvas*> expected = {made[1], canvas, made[3], made[0], made[2]};
  EXPECT_EQ(Canvas::SortedCanvases(), expected);
  // The list starts with an entry in it to show that the call replaces the old contents instead of
  // adding to them.
  std::vector<Canvas*> reused = {made[0]};
  Canvas::ListSortedCanvases(reused);
  EXPECT_EQ(reused, expected);
}

}  // namespace
