/*
 * Builds small interface scenes on a canvas, feeds them touches or a mouse position, and judges
 * the outcome from the pixels of a captured frame as well as from the widgets' own state. Panels
 * have flat colours, so the colour at a point tells which widget is on top there. Canvas points
 * count from the middle of the window, while input and world positions count from its lower-left
 * corner, so half the window's size is added between the two. Input comes first, through Touch,
 * Tap or Hover, which each run their own frames; the picture is taken after that.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;

// Widgets as a player sees and taps them in the window.
class WidgetDrawingTest : public WindowFixture {
 protected:
  // The window fixture has to be set up before the canvas is made. The event system is added to
  // the scene here so that the tests can tap their widgets.
  void SetUp() override {
    WindowFixture::SetUp();
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = MakeCanvas();
  }

  // Helpers hand back components but take a scene object as parent; this turns the one into the
  // other so widgets can be nested.
  static Ref<SceneObject> ObjectOf(engine::Component& component) {
    return Ref<SceneObject>(component.gameObject());
  }

  // The position is the panel's centre, counted from its parent's centre: a panel at x 150 inside
  // one at -50 has its middle at 100 on the canvas.
  Image& Panel(const Ref<SceneObject>& parent, const std::string& name, Vector2 at, Vector2 size,
               Color color) {
    Image& image = Widget<Image>(parent, name, at, size);
    image.color = color;
    return image;
  }

  // One frame with finger 0 in `phase` at a canvas point.
  void Touch(TouchPhase phase, Vector2 canvasPoint) {
    // Canvas point (0, 0) becomes the middle of the window. The empty braces leave everything else
    // in the frame at nothing, so no key or mouse button is down.
    engine::Input::Feed(
        {{{0, phase, canvasPoint + Vector2{kWidth / 2.0f, kHeight / 2.0f}, {}}}, {}, {}, {}, {}});
    // A frame runs for each phase, so Began and Ended are seen one after the other.
    Step();
  }

  void Tap(Vector2 canvasPoint) {
    // Both phases use the same point, so a tap cannot be mistaken for a drag.
    Touch(TouchPhase::Began, canvasPoint);
    Touch(TouchPhase::Ended, canvasPoint);
  }

  Ref<SceneObject> canvas;
};

TEST_F(WidgetDrawingTest, AScrollViewShowsItsContentOnlyInsideItsViewport) {
  Image& view = Panel(canvas, "ScrollView", {0, 0}, {200, 200}, Color::blue());
  view.gameObject().AddComponent<engine::RectMask>();
  engine::ScrollRect& scroll = *view.gameObject().AddComponent<engine::ScrollRect>();
  // The content is centred at -100 and 600 high, so it spans y -400 to 200, while the viewport
  // shows -100 to 100.
  Image& content = Panel(ObjectOf(view), "Content", {0, -100}, {200, 600}, Color::green());
  scroll.content = Ref<RectTransform>(content.rectTransform());
  int clicks = 0;
  Image& hidden = Panel(ObjectOf(content), "HiddenRow", {0, -250}, {200, 60}, Color::red());
  // The row lies at -100 - 250 = -350 on the canvas, well below the viewport, and has a button so
  // that a tap there could be noticed.
  hidden.gameObject().AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 50}), Color::green()));
  // Five units inside the lower edge; the next check is five units outside, which pins the cut to
  // y -100.
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -95}), Color::green()));
  // The content runs 300 units past the viewport's bottom edge, its last row among them.
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -105}), Color::black()));
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -350}), Color::black()));
  // A mask that hides pixels but not touches would let this tap through to the row.
  Tap({0, -350});
  EXPECT_EQ(clicks, 0) << "a row scrolled out of view still took a tap";
}

TEST_F(WidgetDrawingTest, NestedMasksClipToWhatBothShow) {
  // Both masked panels are black like the background, so anything white comes from the fill inside
  // them.
  Image& outer = Panel(canvas, "Outer", {-50, 0}, {200, 200}, Color::black());
  outer.gameObject().AddComponent<engine::RectMask>();
  Image& inner = Panel(ObjectOf(outer), "Inner", {150, 0}, {200, 200}, Color::black());
  inner.gameObject().AddComponent<engine::RectMask>();
  // Larger than either mask, so its visible part is decided by the masks alone.
  Panel(ObjectOf(inner), "Fill", {0, 0}, {600, 600}, Color::white());
  // Outer spans x -150..50, inner 0..200: only 0..50 shows.
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {25, 0}), Color::white()));
  // Inside the outer mask but left of the inner one; the next point is the reverse, inside the
  // inner mask but right of the outer.
  EXPECT_TRUE(Near(CanvasPixel(shot, {-25, 0}), Color::black()));
  EXPECT_TRUE(Near(CanvasPixel(shot, {75, 0}), Color::black()));
  // The column is right but y 150 lies above both masks, which reach to 100.
  EXPECT_TRUE(Near(CanvasPixel(shot, {25, 150}), Color::black()));
}

TEST_F(WidgetDrawingTest, ADropdownOpensBelowItselfAndATapPicksAnOption) {
  Image& box = Panel(canvas, "Language", {0, 200}, {240, 40}, {0.3f, 0.3f, 0.3f, 1.0f});
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  drop.captionText =
      Ref<engine::Text>(Widget<engine::Text>(ObjectOf(box), "Label", {0, 0}, {220, 40}));
  drop.AddOptions({"English", "Deutsch", "Espa\xC3\xB1ol"});
  // -1 is no option, so it tells "never called" apart from a choice of option 0.
  int chosen = -1;
  drop.onValueChanged.AddListener([&](int v) { chosen = v; });
  // Something under the list that must not take the tap meant for the list.
  int behind = 0;
  // It spans y 50 to 150 and so lies behind the second row. It is also created after the dropdown,
  // so the open list has to come out above a later widget, both in the picture and for taps.
  Panel(canvas, "Behind", {0, 100}, {400, 100}, Color::blue())
      .gameObject()
      .AddComponent<engine::Button>()
      ->onClick.AddListener([&] { ++behind; });

  // Rows of 40 units hang below the box, whose bottom is at y = 180.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {0, 120}), Color::blue()));
  Tap({0, 200});
  ASSERT_TRUE(drop.isExpanded());
  const engine::Screenshot open = Frame();
  // The rows span y 140 to 180 and 100 to 140, so 160 and 120 are their middles. English is drawn
  // as chosen because a new dropdown starts at option 0.
  EXPECT_TRUE(Near(CanvasPixel(open, {0, 160}), drop.chosenItemColor, 0.05f));  // English
  EXPECT_TRUE(Near(CanvasPixel(open, {0, 120}), drop.itemColor, 0.05f));        // Deutsch
  EXPECT_TRUE(Near(CanvasPixel(open, {150, 120}), Color::blue()));              // beside it
  // Each label sits on its own row, not half a row above it.
  const engine::Transform* row = drop.list()->transform().Find("Content/Item 1").get();
  const engine::Transform* label = drop.list()->transform().Find("Content/Item 1/Item Label").get();
  ASSERT_TRUE(row && label);
  // World positions count from the window's bottom, hence the added half height. The label's
  // position is its centre and so equals the middle of its row, 120.
  EXPECT_NEAR(label->position().y, 120.0f + kHeight / 2.0f, 0.5f);
  // The row's space begins at y 140, and the gap takes 2 units off the top.
  EXPECT_NEAR(row->position().y, 138.0f + kHeight / 2.0f, 0.5f);  // its top, in a 2-unit gap

  // This point lies over both the second row and the button behind it, so one tap checks that the
  // row gets it and the button does not.
  Tap({0, 120});
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(drop.captionText->text, "Deutsch");
  EXPECT_EQ(behind, 0);
  EXPECT_FALSE(drop.isExpanded());
  // Blue again means the list is gone from the picture too, not merely marked as closed.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {0, 120}), Color::blue()));
}

// Makes a 4 by 4 image of one colour: 16 pixels with four bytes each, in the order red, green,
// blue, alpha. A channel of 1.0 becomes 255, and fractions are cut off, not rounded.
std::shared_ptr<engine::Sprite> SolidSprite(const std::string& name, Color color) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = sprite->height = 4;
  for (int i = 0; i < 16; ++i) {
    for (float channel : {color.r, color.g, color.b, color.a}) {
      sprite->pixels.push_back(static_cast<std::uint8_t>(channel * 255.0f));
    }
  }
  return sprite;
}

// A language list with flags: each row shows its option's image at its left, the caption the
// chosen one's, and nothing for an option without one.
TEST_F(WidgetDrawingTest, DropdownRowsAndCaptionShowTheOptionsImages) {
  // Kept by name because the last check expects the box to show through where the caption has no
  // image.
  const Color grey{0.3f, 0.3f, 0.3f, 1.0f};
  Image& box = Panel(canvas, "Language", {0, 200}, {240, 40}, grey);
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  drop.captionImage = Ref<Image>(Widget<Image>(ObjectOf(box), "Flag", {-100, 0}, {30, 30}));
  drop.options = {{"Red", SolidSprite("Red", Color::red())},
                  {"Green", SolidSprite("Green", Color::green())},
                  {"Plain", nullptr}};
  // The options were assigned directly, so the caption has to be told to show the current one,
  // here option 0.
  drop.RefreshShownValue();
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {-100, 200}), Color::red()));

  // Rows of 40 below the box; each image is 28 units square, 8 in from the row's left edge.
  Tap({0, 200});
  ASSERT_TRUE(drop.isExpanded());
  const engine::Screenshot open = Frame();
  // A row starts at x -120, so its image spans -112 to -84 and -96 falls inside it.
  EXPECT_TRUE(Near(CanvasPixel(open, {-96, 160}), Color::red()));
  EXPECT_TRUE(Near(CanvasPixel(open, {-96, 120}), Color::green()));
  // The third row spans y 60 to 100 and its image would reach from 66 to 94. At 92 the plain row
  // colour therefore proves that no image is drawn.
  EXPECT_TRUE(Near(CanvasPixel(open, {-96, 92}), drop.itemColor, 0.05f));  // above its label
  // Twenty-four units right of where the image should end, so a stretched image would show here.
  EXPECT_TRUE(Near(CanvasPixel(open, {-60, 120}), drop.itemColor, 0.05f)) << "image too wide";

  Tap({0, 120});
  // The caption's image follows a choice made by tapping, and below it also follows one set from
  // code.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {-100, 200}), Color::green()));
  drop.SetValue(2);
  // An option without an image must clear the last flag; green left here would belong to the
  // earlier choice.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {-100, 200}), grey));
}

TEST_F(WidgetDrawingTest, ATapBesideAnOpenDropdownClosesItAndChoosesNothing) {
  Image& box = Panel(canvas, "Quality", {0, 0}, {200, 40}, Color::white());
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  drop.AddOptions({"Low", "High"});
  int behind = 0;
  // Far to the right of the list, which is as wide as its box and ends at x 100, so the tap cannot
  // land on a row.
  Panel(canvas, "Other", {400, 0}, {100, 100}, Color::red())
      .gameObject()
      .AddComponent<engine::Button>()
      ->onClick.AddListener([&] { ++behind; });
  Tap({0, 0});
  ASSERT_TRUE(drop.isExpanded());
  Tap({400, 0});
  EXPECT_FALSE(drop.isExpanded());
  // Still the starting value: closing from outside is not a choice.
  EXPECT_EQ(drop.value(), 0);
  EXPECT_EQ(behind, 0) << "the tap that closed the list also reached a button";
}

TEST_F(WidgetDrawingTest, AClosedListIsGoneFromTheFrameOfTheTapThatClosedIt) {
  Image& box = Panel(canvas, "Quality", {0, 0}, {200, 40}, Color::white());
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  drop.AddOptions({"Low", "High"});
  Tap({0, 0});
  ASSERT_TRUE(drop.isExpanded());
  // The list hangs below y -20, so the second row spans -100 to -60 and -80 is its middle.
  Touch(TouchPhase::Began, {0, -80});
  Touch(TouchPhase::Ended, {0, -80});
  ASSERT_EQ(drop.value(), 1);
  // Captured directly because Frame would run another frame first, and a list that stayed one
  // frame too long would be gone by then.
  const engine::Screenshot shot = engine::Screenshot::Capture(kWidth, kHeight);
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -80}), Color::black())) << "the list outlived its tap";
}

TEST_F(WidgetDrawingTest, ADropdownNearTheBottomOpensUpwards) {
  // The box ends at y -320, and five rows of 40 units need 200 below it, which the window does not
  // have.
  Image& box = Panel(canvas, "Mode", {0, -300}, {200, 40}, Color::white());
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  drop.AddOptions({"Team", "Knife", "Sniper", "Zombie", "Royale"});
  Tap({0, -300});
  ASSERT_TRUE(drop.isExpanded());
  const auto corners = drop.list()->GetComponent<RectTransform>()->GetWorldCorners();
  // Corner 0 is the lower left and corner 1 the upper left. The box's top edge is at -300 + 20 =
  // -280.
  EXPECT_FLOAT_EQ(corners[0].y, kHeight / 2.0f - 280.0f);  // on the box's top edge
  EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 200.0f);    // every row
  const engine::Screenshot shot = Frame();
  // Opening upwards does not turn the order round: the first option spans y -120 to -80 and the
  // last -280 to -240, next to the box.
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -100}), drop.chosenItemColor, 0.05f));  // Team on top
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, -260}), drop.itemColor, 0.05f));  // Royale above the box
}

TEST_F(WidgetDrawingTest, ALongDropdownListFitsTheScreenAndScrolls) {
  Image& box = Panel(canvas, "Language", {0, 20}, {200, 40}, Color::white());
  engine::Dropdown& drop = *box.gameObject().AddComponent<engine::Dropdown>();
  // Thirteen rows of 40 units make 520, more than fits between the box's lower edge at y 0 and the
  // bottom of the screen.
  for (int i = 0; i < 13; ++i) drop.options.push_back({"Language " + std::to_string(i), nullptr});
  Tap({0, 20});
  ASSERT_TRUE(drop.isExpanded());
  const auto corners = drop.list()->GetComponent<RectTransform>()->GetWorldCorners();
  // World y 0 is the window's bottom, so the list is cut to the room there is instead of running
  // past it.
  EXPECT_FLOAT_EQ(corners[0].y, 0.0f) << "the list should end at the screen's bottom edge";
  RectTransform& content =
      *drop.list()->transform().Find("Content")->gameObject().GetComponent<RectTransform>();
  const float start = content.anchoredPosition().y;
  Touch(TouchPhase::Began, {0, -250});
  // The finger climbs in ten steps of 20 units, 200 in all, because a drag has to be seen moving
  // over several frames.
  for (float y = -230; y <= -50; y += 20) Touch(TouchPhase::Moved, {0, y});
  Touch(TouchPhase::Ended, {0, -50});
  // Dragging up moves the content up and brings later rows into view. The limit is set below the
  // full 200 units the finger travels.
  EXPECT_GT(content.anchoredPosition().y, start + 150.0f);
  // The finger is lifted over a row, so a release after a drag must not count as a tap on it.
  EXPECT_EQ(drop.value(), 0) << "a drag chose a row";
  EXPECT_TRUE(drop.isExpanded());
}

TEST_F(WidgetDrawingTest, ClosingThePanelOfAnOpenDropdownTakesItsBlockerAlong) {
  Image& box = Panel(canvas, "Quality", {0, 0}, {200, 40}, Color::white());
  box.gameObject().AddComponent<engine::Dropdown>()->AddOptions({"Low", "High"});
  int clicks = 0;
  Panel(canvas, "Play", {400, 0}, {100, 100}, Color::red())
      .gameObject()
      .AddComponent<engine::Button>()
      ->onClick.AddListener([&] { ++clicks; });
  Tap({0, 0});
  // The box goes while its list is still open, so nothing closes the list in the usual way.
  engine::Destroy(ObjectOf(box));
  // Gives the removal a frame to take effect before the next tap.
  Step();
  Tap({400, 0});
  // An open list catches taps beside it. This one must reach the button at the first try, so
  // whatever caught them has to be gone along with the box.
  EXPECT_EQ(clicks, 1) << "an invisible blocker outlived its list";
}

TEST_F(WidgetDrawingTest, UiParticlesDrawAboveThePanelAndBelowLaterWidgets) {
  Image& background = Panel(canvas, "PanelBg", {0, 0}, {600, 400}, Color::blue());
  // The particles are a child of the background and the cover is a later sibling of it, so the
  // expected order from back to front is background, spark, cover.
  auto& sparks = Widget<engine::ParticleSystem>(ObjectOf(background), "Coins", {0, 0}, {10, 10});
  sparks.playOnAwake = false;
  // With no steady emission and no speed, Emit below gives one spark that stays in the middle.
  sparks.emissionRate = 0.0f;
  sparks.startSpeed = 0.0f;
  sparks.startSize = 60.0f;
  sparks.startColor = Color::red();
  sparks.Emit(1);
  // The spark spans x -30 to 30 and the cover 0 to 50, so they overlap from 0 to 30.
  Panel(canvas, "Cover", {25, 0}, {50, 50}, Color::green());
  const engine::Screenshot shot = Frame();
  // Left of the cover, where the spark lies over the background. The next point is in the overlap,
  // and the last is clear of both.
  EXPECT_TRUE(Near(CanvasPixel(shot, {-15, 0}), Color::red(), 0.05f));
  EXPECT_TRUE(Near(CanvasPixel(shot, {15, 0}), Color::green()));
  EXPECT_TRUE(Near(CanvasPixel(shot, {-100, 0}), Color::blue()));
}

// Late in its life a spark has grown past its start size and faded to the colour its keys give.
TEST_F(WidgetDrawingTest, UiParticlesDrawTheirColourAndSizeOverTheirLife) {
  Panel(canvas, "PanelBg", {0, 0}, {600, 400}, Color::blue());
  auto& sparks = Widget<engine::ParticleSystem>(canvas, "Sparks", {0, 0}, {10, 10});
  sparks.playOnAwake = false;
  sparks.emissionRate = 0.0f;
  sparks.startSpeed = 0.0f;
  sparks.startLifetime = 1.0f;
  sparks.startSize = 20.0f;
  sparks.startColor = Color::white();
  // Two keys stand for the start and the end of the life. At three quarters, green and blue have
  // fallen to about 0.25 while red stays at 1.
  sparks.colorOverLifetime = {Color::white(), Color::red()};
  // Factors on the start size: at three quarters the factor is 1 + 0.75 * 4 = 4, so 20 units
  // become 80.
  sparks.sizeOverLifetime = {1.0f, 5.0f};
  sparks.Emit(1);
  const engine::Screenshot shot = Frame(45);  // three quarters of the life: 80 units, reddish
  const Color middle = CanvasPixel(shot, {0, 0});
  EXPECT_GT(middle.r, 0.9f);
  EXPECT_LT(middle.g, 0.5f) << "the colour follows its keys";
  // At 80 units the spark reaches 40 from its middle, so 28 is inside it; at its start size it
  // would end at 10.
  EXPECT_TRUE(Near(CanvasPixel(shot, {28, 0}), middle, 0.05f)) << "the spark grew past 20 units";
  EXPECT_TRUE(Near(CanvasPixel(shot, {60, 0}), Color::blue(), 0.05f));
}

TEST_F(WidgetDrawingTest, ParticlesOnAHigherCanvasDrawOverALowerOne) {
  // The higher canvas is made after the lower one, but its spark comes before the window panel
  // below. Creation order alone could therefore put the panel on top; the sorting number 10 has to
  // decide.
  Ref<SceneObject> top = MakeCanvas(10);
  auto& sparks = Widget<engine::ParticleSystem>(top, "Sparks", {0, 0}, {10, 10});
  sparks.playOnAwake = false;
  sparks.startSpeed = 0.0f;
  sparks.startSize = 40.0f;
  sparks.startColor = Color::white();
  sparks.Emit(1);
  Panel(canvas, "Window", {0, 0}, {300, 300}, Color::blue());
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {0, 0}), Color::white(), 0.05f));
}

// What the pointer did to the button before the frame.
enum class Pointer { None, Held, Tapped, TappedBeside, Hovered };

struct TintCase {
  const char* name;
  // False has to win over any pointer state: the three disabled cases expect the same grey.
  bool interactable;
  Pointer pointer;
  // The image is white, so this is also the grey of the tint itself as it shows on the black
  // background.
  float expected;  // grey level over black
};

class ButtonTintTest : public WidgetDrawingTest, public ::testing::WithParamInterface<TintCase> {
 protected:
  // The window's mouse resting at a canvas point, no button held.
  void Hover(Vector2 canvasPoint) {
    engine::InputFrame frame;
    // No touches and no buttons are set, so the pointer rests on the button without pressing it.
    frame.mousePosition = {canvasPoint.x + kWidth / 2.0f, canvasPoint.y + kHeight / 2.0f, 0.0f};
    engine::Input::Feed(frame);
    Step();
  }
};

TEST_P(ButtonTintTest, TheButtonsStateTintsItsImage) {
  Image& image = Panel(canvas, "Fire", {0, 0}, {200, 100}, Color::white());
  engine::Button& button = *image.gameObject().AddComponent<engine::Button>();
  button.interactable = GetParam().interactable;
  // Highlighted and selected get greys of their own so the cases can be told apart. The pressed
  // and disabled colours are not set, so the 0.78 and 0.39 in the table come from the button's
  // defaults.
  button.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
  button.selectedColor = {0.6f, 0.6f, 0.6f, 1.0f};
  switch (GetParam().pointer) {
    case Pointer::None:
      break;
    case Pointer::Held:
      // No Ended follows, so the button is still held when the picture is taken.
      Touch(TouchPhase::Began, {0, 0});
      break;
    case Pointer::Tapped:
      Tap({0, 0});
      break;
    case Pointer::TappedBeside:
      // The first tap selects the button and the second, on empty canvas, has to take that away
      // again, back to 1.0.
      Tap({0, 0});
      Tap({400, 300});
      break;
    case Pointer::Hovered:
      Hover({0, 0});
      break;
  }
  const engine::Screenshot shot = Frame();
  const float e = GetParam().expected;
  // The tolerance is small beside the closest two expected greys, 0.9 and 1.0, so one state cannot
  // pass for another.
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), {e, e, e, 1.0f}, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonTintTest,
    ::testing::Values(TintCase{"Normal", true, Pointer::None, 1.0f},
                      TintCase{"Pressed", true, Pointer::Held, 0.78f},
                      TintCase{"SelectedByTheLastTap", true, Pointer::Tapped, 0.6f},
                      TintCase{"ATapOnNothingSelectsNothing", true, Pointer::TappedBeside, 1.0f},
                      TintCase{"HoveredByTheMouse", true, Pointer::Hovered, 0.9f},
                      TintCase{"Disabled", false, Pointer::None, 0.39f},
                      TintCase{"DisabledHeld", false, Pointer::Held, 0.39f},
                      TintCase{"DisabledHovered", false, Pointer::Hovered, 0.39f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetDrawingTest, ATintOnAnotherObjectsGraphicFollowsTheWidget) {
  // The button has no image of its own here; what can be seen is its child.
  engine::Button& button = Widget<engine::Button>(canvas, "Tab", {0, 0}, {200, 100});
  Image& icon = Panel(ObjectOf(button), "Icon", {0, 0}, {200, 100}, Color::white());
  // Points the tint at the child's image. As that is white, the pressed and selected colours
  // appear unchanged.
  button.targetGraphic = Ref<engine::Graphic>(icon);
  button.pressedColor = Color::red();
  button.selectedColor = Color::blue();
  Touch(TouchPhase::Began, {0, 0});
  // The picture is taken between Began and Ended, while the button is held.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {0, 0}), Color::red()));
  Touch(TouchPhase::Ended, {0, 0});
  // After the release the button stays selected, so the icon turns blue and not back to white.
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {0, 0}), Color::blue()));
}

TEST_F(WidgetDrawingTest, ASlidersKnobStandsAtItsValue) {
  Image& track = Panel(canvas, "Volume", {0, 0}, {400, 20}, Color::black());
  engine::Slider& slider = *track.gameObject().AddComponent<engine::Slider>();
  Image& knob = Panel(ObjectOf(slider), "Handle", {0, 0}, {20, 60}, Color::red());
  // The slider moves this rectangle, so it must be set before the value whose place is checked.
  slider.handleRect = Ref<RectTransform>(knob.rectTransform());
  slider.SetValue(0.75f);
  // The slider runs from x -200 to 200.
  const engine::Screenshot shot = Frame();
  // The value 0.75 puts the knob at -200 + 0.75 * 400 = 100. At y 25 the knob, 60 high, is still
  // there but the track, 20 high, is not, so red can only be the knob.
  EXPECT_TRUE(Near(CanvasPixel(shot, {100, 25}), Color::red()));
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 25}), Color::black()));
  Touch(TouchPhase::Began, {-150, 0});
  // A touch on the track sets the value at once, before any movement: (-150 + 200) / 400 = 0.125.
  EXPECT_FLOAT_EQ(slider.value(), 0.125f);
  EXPECT_TRUE(Near(CanvasPixel(Frame(), {-150, 25}), Color::red()));
}

// Pure white pixels in a column band: the caret is white, the text red.
int CaretPixels(const engine::Screenshot& shot, int x0, int x1) {
  int lit = 0;
  // Screen rows around the window's middle, where these tests place their field. The columns run
  // from x0 up to but not including x1.
  for (int y = 300; y < 420; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Color c = shot.At(x, y);
      // All three channels must be high, which leaves out the red text and its softened edges.
      lit += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
  }
  return lit;
}

// The mean column of the caret's pixels; -1 when none shows.
float CaretColumn(const engine::Screenshot& shot) {
  float sum = 0.0f;
  int lit = 0;
  for (int y = 300; y < 420; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Color c = shot.At(x, y);
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
        sum += static_cast<float>(x);
        ++lit;
      }
    }
  }
  // Columns start at 0, so -1 cannot be mistaken for a caret at the left edge.
  return lit ? sum / static_cast<float>(lit) : -1.0f;
}

TEST_F(WidgetDrawingTest, AFieldBeingEditedBlinksACaretAfterItsText) {
  engine::InputField& field = Widget<engine::InputField>(canvas, "Name", {0, 0}, {400, 60});
  engine::Text& text = Widget<engine::Text>(ObjectOf(field), "Text", {0, 0}, {400, 60});
  text.fontSize = 40;
  // Red text on black has almost no green or blue, so what CaretPixels counts is the caret and not
  // the letters.
  text.color = Color::red();
  text.alignment = engine::TextAnchor::MiddleLeft;
  field.textComponent = Ref<engine::Text>(text);
  field.caretColor = Color::white();
  // The field has not been tapped yet, so the whole width must be free of a caret.
  EXPECT_EQ(CaretPixels(Frame(), 0, kWidth), 0) << "a caret without an edit";

  Tap({0, 0});
  ASSERT_TRUE(field.isFocused());
  // Empty: at the left edge of the rectangle (screen x 440).
  EXPECT_GT(CaretPixels(Frame(), 436, 446), 40);
  field.AppendInput("HH");
  const engine::Screenshot typed = Frame();
  // The caret has left the edge where it stood while the field was empty. The next check finds it
  // to the right of the two letters' start.
  EXPECT_EQ(CaretPixels(typed, 436, 446), 0);
  EXPECT_GT(CaretPixels(typed, 450, 560), 40);
  // Past half a blink without typing it is out...
  EXPECT_EQ(CaretPixels(Frame(40), 0, kWidth), 0);
  // ...and a key brings it back at once.
  field.AppendInput("\b");
  // The backspace takes away one H, so the caret stands after the other one, and it shows in the
  // very next frame because the key restarted the blink.
  EXPECT_GT(CaretPixels(Frame(), 440, 520), 40);
  field.DeactivateInputField();
  // Ending the edit hides the caret at once, although the key before it had just made it visible.
  EXPECT_EQ(CaretPixels(Frame(), 0, kWidth), 0);
}

// A typed space shows as the caret moving on, though no glyph is drawn for it.
TEST_F(WidgetDrawingTest, TheCaretStepsOverTrailingSpaces) {
  engine::InputField& field = Widget<engine::InputField>(canvas, "Name", {0, 0}, {400, 60});
  engine::Text& text = Widget<engine::Text>(ObjectOf(field), "Text", {0, 0}, {400, 60});
  text.fontSize = 40;
  text.color = Color::red();
  text.alignment = engine::TextAnchor::MiddleLeft;
  field.textComponent = Ref<engine::Text>(text);
  field.caretColor = Color::white();
  Tap({0, 0});
  field.AppendInput("HH");
  // The column is kept so that only the distance moved is compared; where the text begins and how
  // thick the caret is drop out.
  const float word = CaretColumn(Frame());
  field.AppendInput("  ");
  // Typing restarts the blink, so the caret is lit in this frame and the column is not -1.
  const float spaced = CaretColumn(Frame());
  // Two spaces of a 40-pixel font, about 13 pixels each.
  EXPECT_NEAR(spaced - word, 25.0f, 5.0f);
  field.AppendInput("\b\b");
  // Erasing both spaces must bring the caret back to the same place, so trailing spaces count the
  // same way when added and when removed.
  EXPECT_NEAR(CaretColumn(Frame()), word, 0.5f);
}

}  // namespace
