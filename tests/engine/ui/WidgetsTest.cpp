/*
 * Drives the text parser, filled images, layout groups, input widgets and the safe area fitter,
 * and checks what each leaves behind. Widgets are built on the shared canvas, changed through
 * their fields and setters or by simulated taps, and then read back. Layout groups are tested both
 * by a forced rebuild and by stepping frames, because a change to a plain field has to be noticed
 * by the group itself. Listeners collect the values they are told, so an event too many fails a
 * test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

using namespace engine;

namespace {

TEST(TextRuns, ColourTagsSplitTheTextAndBadTagsStay) {
  // The tag b is not a colour tag and stays in the text. The last closing tag has no open colour
  // tag left to match, so it is kept as text as well, and the rest is one run in the base colour.
  const auto runs =
      Text::ParseRuns("<color=#FFFFFF>12</color>/30 <b>x</color>", Color::red(), true);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "12");
  EXPECT_EQ(runs[0].color, Color::white());
  EXPECT_EQ(runs[1].text, "/30 <b>x</color>");
  EXPECT_EQ(runs[1].color, Color::red());
  // Closing the inner tag goes back to the colour around it, not to the base colour, so the last
  // run is red again. The final two hex digits are the alpha: 80 is 128 of 255.
  const auto nested =
      Text::ParseRuns("a<color=red>b<color=#00FF0080>c</color>d</color>", Color::white(), true);
  ASSERT_EQ(nested.size(), 4u);
  EXPECT_NEAR(nested[2].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(nested[3].color, Color::red());
  // With the last argument false the tags are not read, and the text comes back as one run with
  // its markup in place.
  EXPECT_EQ(Text::ParseRuns("<color=red>x</color>", Color::white(), false)[0].text,
            "<color=red>x</color>");
}

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  float area;  // share of the 100x100 rectangle
};

class ImageFill : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

// Sums the cross products of neighbouring corners, with the modulo closing the outline from the
// last corner to the first. The result is positive for counterclockwise corners and negative for
// clockwise ones, and an empty list gives 0.
float Area(const std::vector<Vector2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST_P(ImageFill, CoversItsShareCounterClockwise) {
  Image& image = *Widget("Img", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  image.type = ImageType::Filled;
  image.fillMethod = GetParam().method;
  image.fillOrigin = GetParam().origin;
  image.SetFillAmount(GetParam().amount);
  // The sign of the area is kept, so a polygon with the right shape but the wrong winding fails
  // too.
  EXPECT_NEAR(Area(image.FillPolygon()) / 10000.0f, GetParam().area, 1e-4f);
}

// The radial amounts are chosen where the share of the angle equals the share of the area. An
// eighth of a full turn runs from the middle of a side to a corner, a triangle of 50 * 50 / 2 =
// 1250 out of 10000. Amounts beyond the range are clamped: 1.5 fills the whole rectangle and -1
// nothing.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFill,
                         ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.3f, 0.3f},
                                           FillCase{FillMethod::Vertical, 1, 0.6f, 0.6f},
                                           FillCase{FillMethod::Radial360, 0, 0.25f, 0.25f},
                                           FillCase{FillMethod::Radial360, 2, 0.75f, 0.75f},
                                           FillCase{FillMethod::Radial360, 0, 0.125f, 0.125f},
                                           FillCase{FillMethod::Radial180, 0, 0.5f, 0.5f},
                                           FillCase{FillMethod::Radial90, 0, 0.5f, 0.5f},
                                           FillCase{FillMethod::Radial90, 3, 1.5f, 1.0f},
                                           FillCase{FillMethod::Horizontal, 0, -1.0f, 0.0f}));

TEST_F(UiFixture, RadialFillStartsAtItsOriginAndTurnsClockwise) {
  Image& image = *Widget("Dial", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = 2;  // top
  image.SetFillAmount(0.25f);
  // A quarter turn clockwise from the top covers the top-right quarter.
  for (Vector2 p : image.FillPolygon()) {
    // Points are relative to the centre, so the top right quarter has no negative coordinates. The
    // small slack allows for rounding on the two axes.
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_GE(p.y, -1e-4f);
  }
}

TEST_F(UiFixture, NativeSizeComesFromTheSpritePicture) {
  const auto sprite = Sprite::Load("UI/TestSprite");
  ASSERT_TRUE(sprite);
  // The picture holds four bytes for each pixel.
  EXPECT_EQ(sprite->pixels.size(), static_cast<std::size_t>(sprite->width * sprite->height * 4));
  Image& image = *Widget("Icon", {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
  image.SetSprite("UI/TestSprite");
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().sizeDelta(), sprite->size());
  // A missing sprite gives an empty result that can be tested like a null pointer.
  EXPECT_FALSE(Sprite::Load("UI/NoSuchSprite"));
}

TEST_F(UiFixture, HorizontalLayoutPlacesChildrenWithPaddingAndSpacing) {
  RectTransform& row = Widget("Row", {0, 0}, {500, 100});
  HorizontalLayoutGroup& layout = *row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.padding = {10, 10, 5, 5};
  layout.spacing = 20;
  // Without this the children would share the row's spare width, and the positions below, worked
  // out from their own widths, would not hold.
  layout.childForceExpandWidth = false;
  layout.childAlignment = TextAnchor::MiddleLeft;
  RectTransform& a = Widget("A", {0, 0}, {100, 50}, &row);
  RectTransform& b = Widget("B", {0, 0}, {50, 50}, &row);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Left edges from the row's left side (-250): 10, then 10 + 100 + 20.
  EXPECT_NEAR(a.transform().localPosition().x + a.rect().xMin(), -240, 1e-3f);
  EXPECT_NEAR(b.transform().localPosition().x + b.rect().xMin(), -120, 1e-3f);
  EXPECT_NEAR(a.transform().localPosition().y, 0, 1e-3f);  // centred in the 90 units inside

  layout.padding.left = 60;  // noticed after the next LateUpdate
  // The new order puts B first: its left edge is at -250 + 60 = -190, and A follows at -190 + 50 +
  // 20 = -120. Nothing asks for a rebuild here; the step alone has to bring it about.
  b.transform().SetAsFirstSibling();
  Step();
  EXPECT_NEAR(b.transform().localPosition().x + b.rect().xMin(), -190, 1e-3f);
  EXPECT_NEAR(a.transform().localPosition().x + a.rect().xMin(), -120, 1e-3f);
}

// A settled layout is not checked again until something it reads changes: each change alone
// must still lay the row out as a fresh rebuild would.
struct RowChange {
  // The name becomes part of the test's name, so it has to be unique and made of letters, digits
  // or underscores. The function makes one change to the settled row and gets the pieces it may
  // need for that.
  const char* name;
  std::function<void(RectTransform& row, RectTransform& holder, RectTransform& other,
                     RectTransform* cells[3])>
      apply;
};

class SettledRow : public UiFixture, public ::testing::WithParamInterface<RowChange> {};

TEST_P(SettledRow, LaysOutAgainAfterTheChange) {
  RectTransform& holder = Widget("Holder", {0, 0}, {600, 100});
  RectTransform& other = Widget("Other", {0, 0}, {300, 100});
  RectTransform& row = Widget("Row", {0, 0}, {0, 0}, &holder);
  // Stretching the row over its holder makes its width depend on the holder, which the last two
  // changes rely on.
  row.SetAnchors({0, 0}, {1, 1});
  HorizontalLayoutGroup& layout = *row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.childForceExpandWidth = false;
  layout.childAlignment = TextAnchor::MiddleLeft;
  RectTransform* cells[3];
  for (int i = 0; i < 3; ++i)
    cells[i] = &Widget("Cell" + std::to_string(i), {0, 0}, {50, 50}, &row);
  // These frames let the first layout finish. Otherwise work still pending from the setup could
  // lay the row out again and hide a change that went unnoticed.
  Step();
  Step();
  GetParam().apply(row, holder, other, cells);
  Step();
  // The positions after one ordinary frame are saved before the forced rebuild overwrites them.
  // Since the rebuild supplies the expected values, the table needs no numbers, and both results
  // have to be exactly equal.
  float kept[3];
  for (int i = 0; i < 3; ++i) kept[i] = cells[i]->transform().localPosition().x;
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kept[i], cells[i]->transform().localPosition().x) << i;
}

// The cell and holder changes go through setters or the tree, but the padding is a plain field
// that announces nothing. Resizing the holder to 900 moves the row's left edge from -300 to -450,
// and the 300 wide holder puts it at -150; in both cases the group and its cells are not touched
// directly.
INSTANTIATE_TEST_SUITE_P(
    Changes, SettledRow,
    ::testing::Values(
        RowChange{"CellReordered",
                  [](auto&, auto&, auto&, RectTransform* c[3]) {
                    c[2]->transform().SetAsFirstSibling();
                  }},
        RowChange{"CellResized",
                  [](auto&, auto&, auto&, RectTransform* c[3]) {
                    c[1]->SetSizeDelta({90, 50});
                  }},
        RowChange{"CellHidden", [](auto&, auto&, auto&,
                                   RectTransform* c[3]) { c[0]->gameObject().SetActive(false); }},
        RowChange{"PaddingWidened",
                  [](RectTransform& row, auto&, auto&, auto*) {
                    row.gameObject().GetComponent<HorizontalLayoutGroup>()->padding.left = 80;
                  }},
        RowChange{"HolderResized",
                  [](auto&, RectTransform& holder, auto&, auto*) {
                    holder.SetSizeDelta({900, 100});
                  }},
        RowChange{"RowMovedToANarrowerHolder",
                  [](RectTransform& row, auto&, RectTransform& other, auto*) {
                    row.transform().SetParent(Ref<Transform>(other.transform()), false);
                  }}),
    [](const ::testing::TestParamInfo<RowChange>& info) { return std::string(info.param.name); });

TEST_F(UiFixture, GridLayoutFillsRowsFromTheCorner) {
  // Three cells and two gaps take 3 * 100 + 2 * 10 = 320 of the 330 units, and a fourth column
  // would need 430.
  RectTransform& grid = Widget("Grid", {0, 0}, {330, 300});
  GridLayoutGroup& layout = *grid.gameObject().AddComponent<GridLayoutGroup>();
  layout.cellSize = {100, 50};
  layout.spacing = {10, 10};
  std::vector<RectTransform*> cells;
  // The cells start at 1x1, so the size checked below can only have come from the group's
  // cellSize.
  for (int i = 0; i < 5; ++i)
    cells.push_back(&Widget("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Three columns fit; the fourth cell starts the second row.
  EXPECT_EQ(cells[4]->sizeDelta(), (Vector2{100, 50}));
  // Columns are 110 apart and count from the left edge at -165, with half a cell of 50 added to
  // reach the centre. Rows count down from the top at 150, so the second row's centre is 150 - 60
  // - 25 = 65.
  EXPECT_NEAR(cells[2]->transform().localPosition().x, -165 + 220 + 50, 1e-3f);
  EXPECT_NEAR(cells[3]->transform().localPosition().x, -165 + 50, 1e-3f);
  EXPECT_NEAR(cells[3]->transform().localPosition().y, 150 - 60 - 25, 1e-3f);
}

TEST_F(UiFixture, ValueWidgetsClampAndTellOnlyOfChanges) {
  Slider& slider = *Widget("Slider", {0, 0}, {200, 20}).gameObject().AddComponent<Slider>();
  slider.gameObject().AddComponent<Image>();
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  // 3.6 rounds to 4. The next value, 4.2, rounds to 4 as well and is not reported, and 99 is
  // clamped to the maximum of 10, which leaves two events for three calls.
  slider.SetValue(3.6f);
  slider.SetValue(4.2f);
  slider.SetValue(99);
  EXPECT_EQ(values, (std::vector<float>{4, 10}));
  Tap(Screen({-50, 0}));  // a quarter along
  // The slider runs from -100 to 100, so the tap at -50 is a quarter along: 2.5 of 10, rounded up
  // to a whole 3.
  EXPECT_FLOAT_EQ(slider.value(), 3);

  Toggle& toggle = *Widget("Toggle", {0, 100}, {50, 50}).gameObject().AddComponent<Toggle>();
  toggle.gameObject().AddComponent<Image>();
  int changes = 0;
  toggle.onValueChanged.AddListener([&](bool) { ++changes; });
  // The toggle is already on by default, so this call changes nothing and the tap makes the single
  // counted change.
  toggle.SetIsOn(true);
  Tap(Screen({0, 100}));
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, 1);

  Dropdown& drop = *Widget("Drop", {0, 0}, {10, 10}).gameObject().AddComponent<Dropdown>();
  drop.captionText =
      Ref<Text>(*Widget("Caption", {0, 0}, {10, 10}).gameObject().AddComponent<Text>());
  drop.AddOptions({"English", "Deutsch", "Español"});
  int chosen = -1;
  drop.onValueChanged.AddListener([&](int v) { chosen = v; });
  // There are three options, so 7 is clamped to the last index, 2, and the caption takes that
  // option's text.
  drop.SetValue(7);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(drop.captionText->text, "Español");

  InputField& input = *Widget("Input", {0, 0}, {10, 10}).gameObject().AddComponent<InputField>();
  input.characterLimit = 4;
  std::string ended;
  input.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  input.ActivateInputField();
  // The limit counts characters and not bytes: the ë takes two bytes in UTF-8, yet four characters
  // up to the exclamation mark fit and xyz is dropped. The backspace then removes the exclamation
  // mark.
  input.AppendInput("Zoë!xyz");
  input.AppendInput("\b");
  input.DeactivateInputField();
  EXPECT_EQ(ended, "Zoë");
}

TEST_F(UiFixture, AFingerDownBesideAFieldEndsItsEdit) {
  RectTransform& rect = Widget("Name", {0, 0}, {200, 40});
  rect.gameObject().AddComponent<Image>();
  InputField& field = *rect.gameObject().AddComponent<InputField>();
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  Tap(Screen({0, 0}));
  ASSERT_TRUE(field.isFocused());
  field.AppendInput("Ann");
  Tap(Screen({50, 10}));  // on the field again: still editing
  EXPECT_TRUE(field.isFocused());
  Tap(Screen({0, 200}));
  EXPECT_FALSE(field.isFocused());
  // There is one entry although the field was tapped twice, so the second tap inside it did not
  // end the edit and start a new one.
  EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
}

}  // namespace

TEST_F(UiFixture, SafeAreaFitterKeepsItsRectOnTheSafeAreaAsItChanges) {
  // The offset and size given here fit no safe area in this test, so the fitter has to replace
  // both.
  RectTransform& rect = Widget("SafeRoot", {30, 30}, {10, 10});
  Screen::SetSafeArea({88, 0, 1104, 700});
  rect.gameObject().AddComponent<SafeAreaFitter>();
  // Bottom-left and top-right on the screen.
  const auto expectCorners = [&](Vector2 low, Vector2 high) {
    // Corners 0 and 2 are enough to fix an upright rectangle. The canvas has no scaler and stays
    // at scale 1, so world units are pixels.
    const auto c = rect.GetWorldCorners();
    EXPECT_NEAR(c[0].x, low.x, 1e-3f);
    EXPECT_NEAR(c[0].y, low.y, 1e-3f);
    EXPECT_NEAR(c[2].x, high.x, 1e-3f);
    EXPECT_NEAR(c[2].y, high.y, 1e-3f);
  };
  // No frame has been stepped yet, so adding the component must fit the rectangle at once. The
  // right edge is 88 + 1104 = 1192.
  expectCorners({88, 0}, {1192, 700});
  Screen::SetSafeArea({0, 40, 1280, 680});
  Step();
  expectCorners({0, 40}, {1280, 720});
  // Changing the resolution also replaces the safe area set above, so no inset of 40 is left at
  // the bottom.
  Screen::SetResolution(1600, 900);  // the whole screen again
  Step(2);                           // the canvas fits the new screen, then the fitter follows
  expectCorners({0, 0}, {1600, 900});
}
