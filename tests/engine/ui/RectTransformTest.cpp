/*
 * Builds small trees of rectangles on a 1280x720 canvas and compares the sizes, positions and
 * corners they report with values worked out by hand. One table sets anchors, pivot, size and
 * position on a single child. The tests after it resize, reparent and destroy rectangles between
 * reads, so that a size remembered from an earlier read would show up as a wrong number. The last
 * part adds scalers to the canvas and checks the factor it takes from them. Most results are read
 * straight after the change with no frame stepped, so the values have to be current on demand.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Two origins are in play here: rect is measured from the child's own pivot, while
// bottomLeftInParent is measured from the parent's pivot, which Widget leaves at the centre. With
// a 400x200 parent the parent's lower left corner is therefore (-200, -100).
struct LayoutCase {
  const char* name;
  Vector2 parent;
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect rect;  // local rectangle
  Vector2 bottomLeftInParent;
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, AnchorsPivotAndParentSizeGiveTheRect) {
  const LayoutCase& c = GetParam();
  RectTransform& parent = Widget("Parent", {0, 0}, c.parent);
  RectTransform& child = Widget("Child", {0, 0}, {0, 0}, &parent);
  // Widget has already given the child a size and a position under its default anchors, so the
  // four setters replace those values. The position is read back at the end to show that the
  // layout returns what was put in.
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetSizeDelta(c.sizeDelta);
  child.SetAnchoredPosition(c.position);

  const Rect r = child.rect();
  EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
  EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
  EXPECT_NEAR(r.width, c.rect.width, 1e-3f);
  EXPECT_NEAR(r.height, c.rect.height, 1e-3f);
  const Vector3 local = child.transform().localPosition();
  // localPosition is where the pivot lies in the parent and r.x runs from the pivot to the left
  // edge, so their sum is the edge itself. In TopRight the anchor is (200, 100), the pivot lands
  // on (190, 90), and adding (-60, -40) gives (130, 50).
  EXPECT_NEAR(local.x + r.x, c.bottomLeftInParent.x, 1e-3f);
  EXPECT_NEAR(local.y + r.y, c.bottomLeftInParent.y, 1e-3f);
  EXPECT_NEAR(child.anchoredPosition().x, c.position.x, 1e-3f);
  EXPECT_NEAR(child.anchoredPosition().y, c.position.y, 1e-3f);
  // The canvas sits at the screen centre with scale 1, so world corners are screen pixels.
  const auto corners = child.GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right. For StretchAll the left edge is -200 +
  // 640 = 440 and the top is -100 + 200 + 360 = 460.
  EXPECT_NEAR(corners[0].x, c.bottomLeftInParent.x + 640, 1e-2f);
  EXPECT_NEAR(corners[2].y, c.bottomLeftInParent.y + c.rect.height + 360, 1e-2f);
}

// The size is the anchor span times the parent size plus sizeDelta, and the rectangle starts at
// minus pivot times size. TopStrip spans the full width but no height, so it is 400 - 20 = 380
// wide and 0 + 30 high, starting at (-190, -30). The anchored position counts from the point that
// lies between the anchors at the pivot's share. StretchLeftPivot has pivot x 0, so its left edge
// stays on the parent's at -640 and the missing 100 units all open up on the right.
INSTANTIATE_TEST_SUITE_P(Presets, RectLayout,
                         ::testing::Values(LayoutCase{"Centre",
                                                      {400, 200},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {-50, -25}},
                                           LayoutCase{"StretchAll",
                                                      {400, 200},
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {-200, -100, 400, 200},
                                                      {-200, -100}},
                                           LayoutCase{"BottomLeft",
                                                      {400, 200},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {10, 20},
                                                      {100, 50},
                                                      {0, 0, 100, 50},
                                                      {-190, -80}},
                                           LayoutCase{"TopRight",
                                                      {400, 200},
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -10},
                                                      {60, 40},
                                                      {-60, -40, 60, 40},
                                                      {130, 50}},
                                           LayoutCase{"TopStrip",
                                                      {400, 200},
                                                      {0, 1},
                                                      {1, 1},
                                                      {.5f, 1},
                                                      {0, 0},
                                                      {-20, 30},
                                                      {-190, -30, 380, 30},
                                                      {-190, 70}},
                                           LayoutCase{"StretchLeftPivot",
                                                      {1280, 720},
                                                      {0, 0},
                                                      {1, 1},
                                                      {0, .5f},
                                                      {0, 0},
                                                      {-100, -100},
                                                      {0, -310, 1180, 620},
                                                      {-640, -310}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
  RectTransform& parent = Widget("Parent", {0, 0}, {400, 200});
  RectTransform& corner = Widget("Corner", {0, 0}, {50, 50}, &parent);
  // Both anchors sit on the parent's top right corner, so the widget keeps its size and moves with
  // that corner.
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-10, -10});
  RectTransform& fill = Widget("Fill", {0, 0}, {0, 0}, &parent);
  fill.SetAnchors({0, 0}, {1, 1});
  // Inner hangs under the stretched rectangle and not under the one that is resized, so the change
  // has to pass through Fill to reach it.
  RectTransform& inner = Widget("Inner", {5, 5}, {10, 10}, &fill);
  inner.SetAnchors({0, 0}, {0, 0});
  inner.SetAnchoredPosition({5, 5});

  // Width and height change in opposite directions, from 400x200 to 800x100, while the anchored
  // positions below have to stay as they were set.
  parent.SetSizeDelta({800, 100});

  EXPECT_NEAR(corner.anchoredPosition().x, -10, 1e-3f);
  // The corner is now at 800 / 2 = 400, less the offset of 10. Before the resize this was 190.
  EXPECT_NEAR(corner.transform().localPosition().x, 390, 1e-3f);
  EXPECT_NEAR(fill.rect().width, 800, 1e-3f);
  EXPECT_NEAR(inner.anchoredPosition().y, 5, 1e-3f);
  // Fill's left edge moved from -200 to -400, and Inner stays 5 units inside it.
  EXPECT_NEAR(inner.transform().localPosition().x, -395, 1e-3f);
}

// The parent's rectangle is looked up once and kept: moving to another parent, or a plain parent
// taking a rectangle of its own, must be seen at the next measure.
TEST_F(UiFixture, AStretchedChildMeasuresAgainstItsCurrentParent) {
  RectTransform& wide = Widget("Wide", {0, 0}, {400, 200});
  RectTransform& narrow = Widget("Narrow", {0, 0}, {100, 50});
  RectTransform& fill = Widget("Fill", {0, 0}, {0, 0}, &wide);
  fill.SetAnchors({0, 0}, {1, 1});
  // This read also makes the child look up its first parent, which gives the reparenting below
  // something outdated to replace.
  EXPECT_NEAR(fill.rect().width, 400, 1e-3f);
  fill.transform().SetParent(Ref<Transform>(narrow.transform()), false);
  EXPECT_NEAR(fill.rect().width, 100, 1e-3f);

  // This object has a transform but no rectangle. A child stretched inside it has nothing to
  // measure against, so its width is its sizeDelta alone, which is 0.
  Ref<SceneObject> plain = SceneObject::Create("Plain");
  plain->transform().SetParent(Ref<Transform>(narrow.transform()), false);
  fill.transform().SetParent(Ref<Transform>(plain->transform()), false);
  EXPECT_NEAR(fill.rect().width, 0, 1e-3f);
  // The object gets its rectangle while Fill is already its child. Fill is not touched, yet its
  // next measure has to find the new 30x20 parent.
  RectTransform::Of(*plain).SetSizeDelta({30, 20});
  EXPECT_NEAR(fill.rect().width, 30, 1e-3f);
  EXPECT_NEAR(fill.rect().height, 20, 1e-3f);

  // Out of the tree it has no parent; moved away from one that is then destroyed, it measures
  // against the new one.
  fill.transform().SetParent(Ref<Transform>(), false);
  EXPECT_EQ(fill.parentRect(), nullptr);
  fill.transform().SetParent(Ref<Transform>(narrow.transform()), false);
  EXPECT_EQ(fill.parentRect(), &narrow);
  fill.transform().SetParent(Ref<Transform>(wide.transform()), false);
  // Fill has left this object by now and survives. The checks that follow use Fill and Wide, since
  // the narrow reference must not be read after this call.
  DestroyImmediate(Ref<SceneObject>(narrow.gameObject()));
  EXPECT_EQ(fill.parentRect(), &wide);
  EXPECT_NEAR(fill.rect().width, 400, 1e-3f);
}

// Sizes are kept between measures: a change two levels up must still reach the leaf.
TEST_F(UiFixture, AKeptSizeFollowsChangesFurtherUp) {
  RectTransform& wide = Widget("Wide", {0, 0}, {400, 200});
  RectTransform& narrow = Widget("Narrow", {0, 0}, {100, 50});
  RectTransform& middle = Widget("Middle", {0, 0}, {0, 0}, &wide);
  middle.SetAnchors({0, 0}, {1, 1});
  RectTransform& leaf = Widget("Leaf", {0, 0}, {0, 0}, &middle);
  leaf.SetAnchors({0, 0}, {1, 1});
  // Reading the leaf here fills the kept sizes along the chain. Without this read the later checks
  // would measure for the first time and prove nothing about outdated values.
  EXPECT_NEAR(leaf.rect().width, 400, 1e-3f);
  // The leaf keeps its own parent; what moves is the rectangle above it.
  middle.transform().SetParent(Ref<Transform>(narrow.transform()), false);
  EXPECT_NEAR(leaf.rect().width, 100, 1e-3f);
  // Narrow is now two levels above the leaf, and the new width of 60 has to come down through
  // Middle.
  narrow.SetSizeDelta({60, 50});
  EXPECT_NEAR(leaf.rect().width, 60, 1e-3f);

  // A hidden plain parent that takes a rectangle of its own, at its default size.
  Ref<SceneObject> plain = SceneObject::Create("Plain");
  plain->SetActive(false);
  plain->transform().SetParent(Ref<Transform>(narrow.transform()), false);
  middle.transform().SetParent(Ref<Transform>(plain->transform()), false);
  EXPECT_NEAR(leaf.rect().width, 0, 1e-3f);
  // The 100 expected next is the new rectangle's default width. It cannot come from Narrow further
  // up, which is 60 wide by now.
  plain->AddComponent<RectTransform>();
  EXPECT_NEAR(leaf.rect().width, 100, 1e-3f);
}

TEST_F(UiFixture, OffsetsAndSizeWithCurrentAnchors) {
  RectTransform& parent = Widget("Parent", {0, 0}, {400, 200});
  RectTransform& bar = Widget("Bar", {0, 0}, {0, 0}, &parent);
  // The anchors span the parent's bottom edge: full width, no height. Offsets count from the lower
  // left anchor for the minimum and from the upper right anchor for the maximum, so the bar runs
  // from 10 to 400 - 30 = 370, which is 360 wide.
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetOffsetMin({10, 0});
  bar.SetOffsetMax({-30, 40});
  EXPECT_NEAR(bar.rect().width, 360, 1e-3f);
  EXPECT_NEAR(bar.rect().height, 40, 1e-3f);
  EXPECT_NEAR(bar.offsetMin().x, 10, 1e-3f);
  EXPECT_NEAR(bar.offsetMax().x, -30, 1e-3f);

  // The anchors stay stretched, so the wanted width has to be turned into a sizeDelta: 100 - 400 =
  // -300.
  bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(bar.rect().width, 100, 1e-3f);
  EXPECT_NEAR(bar.sizeDelta().x, -300, 1e-3f);
}

TEST_F(UiFixture, ScreenPointToLocalPointFollowsScaleAndRotation) {
  RectTransform& box = Widget("Box", {100, 0}, {100, 100});
  box.transform().SetLocalScale({2, 2, 1});
  box.transform().SetLocalEulerAngles({0, 0, 90});
  Vector2 local;
  // The point lies 20 units above the box's centre. Undoing the quarter turn puts it on the local
  // x axis, and undoing the scale of 2 halves it to 10. The call is asserted because local means
  // nothing if it fails.
  ASSERT_TRUE(box.ScreenPointToLocalPoint(UiFixture::Screen({100, 20}), local));
  EXPECT_NEAR(local.x, 10, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  // Half the side is 50, doubled by the scale to 100, so 90 above the centre is inside and 110 is
  // outside.
  EXPECT_TRUE(box.ContainsScreenPoint(UiFixture::Screen({100, 90})));
  EXPECT_FALSE(box.ContainsScreenPoint(UiFixture::Screen({100, 110})));
}

struct ScaleCase {
  int width, height;
  ScreenMatchMode mode;
  float match;
  float expected;
};

class ScalerFactor : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerFactor, MatchesTheScreenToTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  Screen::SetResolution(c.width, c.height);
  // The scale mode is left at its default, so these cases also depend on that default being the
  // one that follows the screen size.
  CanvasScaler& scaler = *canvasObject->AddComponent<CanvasScaler>();
  scaler.screenMatchMode = c.mode;
  scaler.matchWidthOrHeight = c.match;
  // The plain fields are filled in before this setter, and the factor is read right after it
  // without a frame in between.
  scaler.SetReferenceResolution({1280, 720});
  EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
  // The canvas measures itself in its own units, which are pixels divided by the factor. At
  // 2400x1080 with factor 1.875 that is 1280x576, so the matched side gets its reference length
  // back.
  const Rect area = canvasObject->GetComponent<RectTransform>()->rect();
  EXPECT_NEAR(area.width, c.width / c.expected, 1e-2f);
  EXPECT_NEAR(area.height, c.height / c.expected, 1e-2f);
  EXPECT_NEAR(canvasObject->transform().localScale().x, c.expected, 1e-4f);
}

// A 2400x1080 screen is 1.875 times the reference width and 1.5 times its height. Match 0 takes
// the width ratio, 1 the height ratio, and 0.5 their geometric mean, the square root of 1.875 *
// 1.5, about 1.677; a plain average would give 1.6875. Expand takes the smaller ratio and Shrink
// the larger.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScalerFactor,
    ::testing::Values(ScaleCase{1280, 720, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
                      ScaleCase{1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
                      ScaleCase{2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 0, 1.875f},
                      ScaleCase{2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 1, 1.5f},
                      ScaleCase{2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.6770510f},
                      ScaleCase{2400, 1080, ScreenMatchMode::Expand, 0, 1.5f},
                      ScaleCase{2400, 1080, ScreenMatchMode::Shrink, 0, 1.875f},
                      ScaleCase{1024, 768, ScreenMatchMode::MatchWidthOrHeight, 0, 0.8f},
                      ScaleCase{1024, 768, ScreenMatchMode::MatchWidthOrHeight, 1, 1.0666667f},
                      ScaleCase{1024, 768, ScreenMatchMode::Expand, 0, 0.8f}));

// The first scaler on the canvas decides; once it is gone the next one does, and a disabled one
// leaves the canvas unscaled.
TEST_F(UiFixture, TheCanvasFollowsItsFirstScalerAsScalersComeAndGo) {
  // The factor is set as a constant so that each scaler can be recognised by its number in the
  // canvas's scale.
  const auto fixed = [this](float factor) {
    CanvasScaler& scaler = *canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = factor;
    return Ref<CanvasScaler>(scaler);
  };
  const Ref<CanvasScaler> first = fixed(2.0f);
  const Ref<CanvasScaler> second = fixed(3.0f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  DestroyImmediate(Ref<Component>(first));
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
  const Ref<CanvasScaler> third = fixed(4.0f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
  // A disabled scaler still holds its place as the first one: the canvas falls back to 1 and does
  // not go on to the third scaler's 4. Destroying it is what lets the next one take over.
  second->SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  DestroyImmediate(Ref<Component>(second));
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);
}

}  // namespace
