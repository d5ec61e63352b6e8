/*
 * Builds small canvases, renders them with Frame and compares pixels of the screenshot, or the
 * renderer's count of draw calls, with what the widgets should give. Canvas points have their
 * origin at the centre with y up, while Screenshot::At counts from the top left with y down, so
 * canvas (x, y) is pixel (640 + x, 360 - y) on the 1280 x 720 picture. CanvasPixel takes the first
 * kind, and the loops over At use the second. Widgets must be set up before Frame, and draw calls
 * are read after it.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Text;
using engine::Vector2;

class CanvasRendererTest : public WindowFixture {};

TEST_F(CanvasRendererTest, ImagesDrawTheirColourInTheirRectOverBlack) {
  auto canvas = MakeCanvas();
  Widget<Image>(canvas, "Red", {-300, 100}, {200, 100}).color = Color::red();
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {-300, 100}), Color::red()));
  // The rect spans -400..-200 by 50..150, so this point lies 5 units inside its lower left corner
  // and would catch a rect that is shifted or too small.
  EXPECT_TRUE(Near(CanvasPixel(shot, {-395, 55}), Color::red()));
  EXPECT_TRUE(Near(CanvasPixel(shot, {-300, 160}), Color::black()));  // above the rect
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), Color::black()));       // no camera: black
}

TEST_F(CanvasRendererTest, SpritesAreSampledWithTheImageColour) {
  auto canvas = MakeCanvas();
  Image& image = Widget<Image>(canvas, "Icon", {0, 0}, {256, 256});
  image.SetSprite("UI/TestSprite");
  // Stops here if the sprite did not load, since the next line dereferences it.
  ASSERT_TRUE(image.sprite);
  const engine::Sprite& sprite = *image.sprite;
  const engine::Screenshot shot = Frame();
  // The rect's centre shows the sprite's centre texel.
  const std::uint8_t* texel =
      &sprite
           .pixels[(static_cast<std::size_t>(sprite.height / 2) * sprite.width + sprite.width / 2) *
                   4];
  // The wanted alpha is 1, so the comparison expects the centre texel to cover the black behind it
  // fully. The wide tolerance leaves room for filtering between texels.
  const Color want{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, 1.0f};
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), want, 0.1f));
}

// One way of filling, with a point on each side of the edge of the fill, so that a fill from the
// wrong end fails on both.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  Vector2 shown;   // a canvas point inside the drawn part
  Vector2 hidden;  // a canvas point of the rect left out
};

class FillTest : public CanvasRendererTest, public ::testing::WithParamInterface<FillCase> {};

// A horizontal fill of 0.3 covers 0.3 * 200 = 60 units: from the left that is -100..-40, which
// holds -80 but not 0, and from the right 40..100. The two Radial90 points mirror each other
// across the rising diagonal, where a half filled quarter turn ends.
TEST_P(FillTest, OnlyTheFilledPartIsDrawn) {
  const FillCase& c = GetParam();
  auto canvas = MakeCanvas();
  Image& image = Widget<Image>(canvas, "Bar", {0, 0}, {200, 200});
  image.color = Color::green();
  image.type = ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.SetFillAmount(c.amount);
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, c.shown), Color::green()));
  EXPECT_TRUE(Near(CanvasPixel(shot, c.hidden), Color::black()));
}

// The rect spans -100..100 on both axes.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.3f, {-80, 0}, {0, 0}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.3f, {80, 0}, {0, 0}},
        FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, 0.5f, {0, -50}, {0, 50}},
        FillCase{"Radial90", FillMethod::Radial90, 0, 0.5f, {20, 80}, {80, 20}},
        FillCase{"Radial180", FillMethod::Radial180, 0, 0.5f, {-50, -50}, {50, -50}},
        FillCase{"Radial360", FillMethod::Radial360, 0, 0.25f, {-50, -50}, {50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasRendererTest, TextDrawsInsideItsRectInItsRunColours) {
  auto canvas = MakeCanvas();
  Text& text = Widget<Text>(canvas, "Label", {0, 0}, {600, 60});
  text.text = "HHHH <color=#FF0000>HHHH</color>";
  text.fontSize = 40;
  text.alignment = engine::TextAnchor::MiddleLeft;
  text.color = Color::white();
  const engine::Screenshot shot = Frame();
  int white = 0;
  int red = 0;
  int outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = shot.At(x, y);
      // White and red text both have a full red channel, so this one test drops the black
      // background and the faint edges of the glyphs.
      if (c.r < 0.5f) continue;
      // The 600 x 60 rect at the centre covers columns 640 - 300 = 340 up to 940 and rows 360 - 30
      // = 330 up to 390, upper bounds excluded.
      const bool inside = x >= 340 && x < 940 && y >= 330 && y < 390;
      if (!inside) ++outside;
      // Green tells the two runs apart. Softened edges of white glyphs fall between the limits and
      // count for neither.
      if (c.g > 0.9f) ++white;
      if (c.g < 0.1f) ++red;
    }
  }
  EXPECT_GT(white, 200);
  EXPECT_GT(red, 200);
  EXPECT_EQ(outside, 0);
}

TEST_F(CanvasRendererTest, TextWrapsAtItsWidthAndAlignsRight) {
  auto canvas = MakeCanvas();
  Text& text = Widget<Text>(canvas, "Label", {0, 0}, {200, 200});
  text.text = "wide words wrap here";
  text.fontSize = 30;
  text.alignment = engine::TextAnchor::UpperRight;
  const engine::Screenshot shot = Frame();
  int lit = 0;
  int rightmost = 0;
  int lowest = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (shot.At(x, y).r < 0.5f) continue;
      ++lit;
      rightmost = std::max(rightmost, x);
      lowest = std::max(lowest, y);
      // The 200 x 200 rect covers columns 540 to 739 and rows 260 to 459. Each lit pixel is
      // checked, so a word that runs past its width fails here.
      EXPECT_GE(x, 540);
      EXPECT_LT(x, 740);
    }
  }
  EXPECT_GT(lit, 100);
  EXPECT_GT(rightmost, 725);    // flush right
  // Rows grow downwards, so this asks for ink more than 60 pixels below the top of the rect, which
  // a single line of size 30 aligned to the top would not reach.
  EXPECT_GT(lowest, 260 + 60);  // more than one line below the top
}

TEST_F(CanvasRendererTest, Utf8TextDrawsItsGlyphs) {
  auto canvas = MakeCanvas();
  Text& text = Widget<Text>(canvas, "Label", {0, 0}, {400, 60});
  // Nine bytes make four characters, of two, two, three and two bytes, so text read byte by byte
  // would not give these glyphs.
  text.text = "\xC3\x9C\xC3\xA7\xE2\x82\xAC\xD0\x96";  // U-umlaut, c-cedilla, euro, Zhe
  text.fontSize = 40;
  const engine::Screenshot shot = Frame();
  int lit = 0;
  for (int y = 330; y < 390; ++y) {
    // The loops cover just the 400 x 60 rect, and each comparison adds 1 or 0.
    for (int x = 440; x < 840; ++x) lit += shot.At(x, y).r > 0.5f;
  }
  EXPECT_GT(lit, 150);
}

TEST_F(CanvasRendererTest, CanvasGroupsFadeEverythingBelowThem) {
  auto canvas = MakeCanvas();
  auto& group = Widget<engine::CanvasGroup>(canvas, "Group", {0, 0}, {400, 400});
  group.alpha = 0.5f;
  // The group's own object becomes the parent of the image, which puts the image below the group's
  // alpha.
  auto groupObject = engine::Ref<engine::SceneObject>(group.gameObject());
  Widget<Image>(groupObject, "Child", {0, 0}, {100, 100}).color = Color::white();
  const engine::Screenshot shot = Frame();
  // White at half alpha over black is 1 * 0.5 + 0 * 0.5 = 0.5. The narrow tolerance would also
  // catch an alpha applied twice, which gives 0.25.
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), {0.5f, 0.5f, 0.5f, 1.0f}, 0.02f));
}

TEST_F(CanvasRendererTest, HigherSortingOrderDrawsOnTop) {
  // The canvas that belongs on top is made first, so drawing in order of creation would leave red
  // over blue and fail.
  auto top = MakeCanvas(5);
  auto bottom = MakeCanvas(1);
  Widget<Image>(top, "Blue", {0, 0}, {100, 100}).color = Color::blue();
  Widget<Image>(bottom, "Red", {0, 0}, {300, 300}).color = Color::red();
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), Color::blue()));
  // x = 120 is outside the blue square, which ends at 50, but inside the red one, which ends at
  // 150.
  EXPECT_TRUE(Near(CanvasPixel(shot, {120, 0}), Color::red()));
}

TEST_F(CanvasRendererTest, SpriteWithoutPixelsDrawsAPlaceholderAndLogsOnce) {
  auto canvas = MakeCanvas();
  auto empty = std::make_shared<engine::Sprite>();
  empty->name = "Broken";
  Widget<Image>(canvas, "A", {-100, 0}, {100, 100}).sprite = empty;
  Widget<Image>(canvas, "B", {100, 0}, {100, 100}).sprite = empty;
  // Two images share the sprite and two frames are drawn, giving four chances to log. The single
  // line expected below means the report is made once for the sprite, not per widget or frame.
  const engine::Screenshot shot = Frame(2);
  const Color c = CanvasPixel(shot, {-100, 0});
  // The bounds keep the placeholder apart from both the black background and a plain white image.
  EXPECT_GT(c.r, 0.4f);
  EXPECT_LT(c.r, 0.85f);
  int lines = 0;
  for (const auto& line : log().lines()) lines += line.text.find("Broken") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(CanvasRendererTest, BlackClearReplacesOneFrame) {
  auto canvas = MakeCanvas();
  Widget<Image>(canvas, "White", {0, 0}, {1280, 720}).color = Color::white();
  engine::ScreenClear::ToBlack();
  // The first Frame uses up the request and the second draws the canvas again. The image fills the
  // whole canvas, so without the clear this pixel would be white.
  EXPECT_TRUE(Near(Frame().At(640, 360), Color::black()));
  EXPECT_TRUE(Near(Frame().At(640, 360), Color::white()));
}

}  // namespace

namespace {

// A 12x12 picture: a 4-pixel red frame around green.
std::shared_ptr<engine::Sprite> FramedSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "Frame";
  sprite->width = sprite->height = 12;
  // The border matches the red frame exactly, so a sliced draw cuts where the colours change.
  sprite->border = {4, 4, 4, 4};
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool frame = x < 4 || x >= 8 || y < 4 || y >= 8;
      // Pixels are appended as red, green, blue, alpha, row after row, giving 12 * 12 * 4 = 576
      // bytes that must agree with the width and height above.
      sprite->pixels.insert(sprite->pixels.end(),
                            {static_cast<std::uint8_t>(frame ? 255 : 0),
                             static_cast<std::uint8_t>(frame ? 0 : 255), 0, 255});
    }
  }
  return sprite;
}

// A 4x1 picture: red, red, green, green.
std::shared_ptr<engine::Sprite> StripeSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "Stripe";
  sprite->width = 4;
  sprite->height = 1;
  sprite->pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
  return sprite;
}

// One picture, drawing mode and texture transform, with the colour expected at a single point.
struct ModeCase {
  const char* name;
  bool framed;  // else the stripe
  ImageType type;
  Vector2 scale;
  Vector2 offset;
  Vector2 at;  // canvas point; the image spans -150..150 by -50..50
  Color expected;
};

class ImageModeTest : public CanvasRendererTest, public ::testing::WithParamInterface<ModeCase> {};

// Stretched to 300 units, the 4 of 12 frame pixels become 100 wide and reach from -150 to -50, so
// x = -100 is red. Sliced, the frame stays narrow and the same point is green. On the stripe, x =
// -75 is a quarter of the way across and red, and an offset of 0.5 moves it to 0.75, which is
// green. With a scale of 2, x = 37 goes from about 0.62 to 1.25, wraps to 0.25 and turns red.
TEST_P(ImageModeTest, ThePictureLandsWhereTheModePutsIt) {
  const ModeCase& c = GetParam();
  Image& image = Widget<Image>(MakeCanvas(), "Image", {0, 0}, {300, 100});
  image.sprite = c.framed ? FramedSprite() : StripeSprite();
  image.type = c.type;
  // Each case gets a material of its own, so its scale and offset cannot carry over to another
  // image.
  image.material = std::make_shared<engine::Material>();
  image.material->SetMainTextureScale(c.scale);
  image.material->SetMainTextureOffset(c.offset);
  EXPECT_TRUE(Near(CanvasPixel(Frame(), c.at), c.expected, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ImageModeTest,
    ::testing::Values(
        ModeCase{
            "StretchedFrameIsWide", true, ImageType::Simple, {1, 1}, {}, {-100, 0}, Color::red()},
        ModeCase{"SlicedFrameKeepsItsWidth",
                 true,
                 ImageType::Sliced,
                 {1, 1},
                 {},
                 {-100, 0},
                 Color::green()},
        ModeCase{"SlicedFrameEdge", true, ImageType::Sliced, {1, 1}, {}, {-148, 0}, Color::red()},
        ModeCase{"SlicedFrameTop", true, ImageType::Sliced, {1, 1}, {}, {0, 48}, Color::red()},
        ModeCase{"StripeUnmoved", false, ImageType::Simple, {1, 1}, {}, {-75, 0}, Color::red()},
        ModeCase{"StripeScrolledByHalf",
                 false,
                 ImageType::Simple,
                 {1, 1},
                 {0.5f, 0},
                 {-75, 0},
                 Color::green()},
        ModeCase{"StripeTiledTwice", false, ImageType::Simple, {2, 1}, {}, {37, 0}, Color::red()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasRendererTest, PreservedAspectLeavesTheRestOfTheRectEmpty) {
  Image& image = Widget<Image>(MakeCanvas(), "Icon", {0, 0}, {200, 200});
  image.sprite = StripeSprite();  // 4:1
  image.preserveAspect = true;
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {-75, 0}), Color::red(), 0.1f));
  // A 4:1 picture in a 200 x 200 rect shrinks to 200 x 50 and spans -25..25, so y = 40 is inside
  // the rect but outside the picture.
  EXPECT_TRUE(Near(CanvasPixel(shot, {-75, 40}), Color::black()));
}

TEST_F(CanvasRendererTest, WidgetsSideBySideDrawOneCallPerTexture) {
  auto canvas = MakeCanvas();
  for (int i = 0; i < 6; ++i) {
    // Columns are 200 apart and widgets 100 wide, and the three rows do not touch either. With no
    // overlap, the renderer may gather widgets by texture without changing the picture.
    const float x = -500.0f + 200.0f * static_cast<float>(i);
    Widget<Image>(canvas, "Icon", {x, 100}, {100, 100}).SetSprite("UI/TestSprite");
    Widget<Text>(canvas, "Count", {x, 0}, {100, 40}).text = "x" + std::to_string(i);
    Widget<Image>(canvas, "Bar", {x, -100}, {100, 20}).color = Color::green();
  }
  Frame();
  // Eighteen widgets are added in turns of sprite, text and bar. Drawn strictly in that order they
  // would change texture at each step.
  EXPECT_EQ(renderer->canvasDrawCalls(), 3);  // the sprite, the glyphs, plain colour
}

// Radial fills are fans of any count; the plain rectangles batched after them keep their place
// and colour, and nothing shows between them.
TEST_F(CanvasRendererTest, RectanglesAfterARadialFillInOneBatchLandInTheirRects) {
  auto canvas = MakeCanvas();
  for (int i = 0; i < 3; ++i) {
    Image& fill = Widget<Image>(canvas, "Fill", {-450.0f + 300.0f * i, 150}, {200, 200});
    fill.color = Color::green();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    // The amounts are 0.2, 0.35 and 0.5, so the fans differ in shape within the one batch.
    fill.SetFillAmount(0.2f + 0.15f * static_cast<float>(i));
  }
  for (int i = 0; i < 4; ++i) {
    Widget<Image>(canvas, "Bar", {-450.0f + 300.0f * i, -150}, {120, 60}).color = Color::green();
  }
  const engine::Screenshot shot = Frame();
  // None of these images has a sprite, so fills and bars share a texture and must go out together.
  // Otherwise the checks below would not exercise a mixed batch.
  EXPECT_EQ(renderer->canvasDrawCalls(), 1);
  for (int i = 0; i < 4; ++i) {
    const float x = -450.0f + 300.0f * static_cast<float>(i);
    EXPECT_TRUE(Near(CanvasPixel(shot, {x, -150}), Color::green())) << "bar " << i;
    // A bar reaches 60 units to each side and spans -180..-120 in height. The probes lie 5 units
    // inside its upper left corner, then 5 units beyond its left and lower edges.
    EXPECT_TRUE(Near(CanvasPixel(shot, {x - 55, -125}), Color::green())) << "bar " << i;
    EXPECT_TRUE(Near(CanvasPixel(shot, {x - 65, -150}), Color::black())) << "left of bar " << i;
    EXPECT_TRUE(Near(CanvasPixel(shot, {x, -185}), Color::black())) << "below bar " << i;
  }
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), Color::black())) << "between the rows";
}

// Back and cover are both plain colour and could share a call, but the label lies between them and
// overlaps both. Merging the two would put the cover under the text or the back over it, hence
// three calls.
TEST_F(CanvasRendererTest, AShapeOverAnEarlierOneOfAnotherTextureStaysOnTop) {
  auto canvas = MakeCanvas();
  Widget<Image>(canvas, "Back", {0, 0}, {400, 100}).color = Color::red();
  Text& label = Widget<Text>(canvas, "Label", {0, 0}, {400, 100});
  label.text = "HHHHHHHH";
  label.fontSize = 60;
  label.alignment = engine::TextAnchor::MiddleCenter;
  Widget<Image>(canvas, "Cover", {-100, 0}, {200, 100}).color = Color::blue();
  const engine::Screenshot shot = Frame();
  EXPECT_EQ(renderer->canvasDrawCalls(), 3);
  int white = 0;
  int covered = 0;
  for (int x = 440; x < 840; ++x) {
    // Row 360 is canvas y = 0, through the middle of the letters, and columns 440 to 839 span the
    // width of the label.
    const Color c = shot.At(x, 360);
    // Red and blue have no green, so a high green value can come just from the white label.
    const bool bright = c.g > 0.8f;
    white += bright;
    // Columns below 640 are the left half, which the cover spans from canvas x = -200 to 0.
    covered += bright && x < 640;
  }
  EXPECT_GT(white, 20) << "the label shows right of the cover";
  EXPECT_EQ(covered, 0) << "the label showed through the cover drawn after it";
}

}  // namespace
