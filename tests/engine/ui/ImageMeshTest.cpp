/*
 * Checks the geometry an image builds for its sprite, and how a sprite gets its border from a file
 * beside the picture. The mesh tests make a blank picture of known size, set the image's type or
 * material, call BuildMesh and compare corner positions, texture coordinates and the number of
 * cells. Positions are relative to the rectangle's pivot, so a centred 300 x 100 image runs from
 * (-150, -50) to (150, 50). The border tests write real files into the fixture's temp folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Four bytes a pixel, all 255. The cast comes first so that the size is multiplied as std::size_t
// and not as int. In the border, x and z are the side widths, y and w the heights.
std::shared_ptr<Sprite> Picture(int width, int height, Vector4 border = {}) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = width;
  sprite->height = height;
  sprite->pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
  sprite->border = border;
  return sprite;
}

class ImageMeshTest : public UiFixture {
 protected:
  Image& MakeImage(Vector2 size, std::shared_ptr<Sprite> sprite) {
    Image& image = *Widget("Image", {0, 0}, size).gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    return image;
  }

  // Tests may build into it more than once and read from vertex 0 again, so BuildMesh must replace
  // the old contents.
  ImageMesh mesh;
};

TEST_F(ImageMeshTest, SlicedCornersKeepTheirSizeAndTheCentreStretches) {
  // 40x20 picture with a 10-pixel frame, drawn 300x100 (100 pixels a unit: 1 pixel = 1 unit).
  Image& image = MakeImage({300, 100}, Picture(40, 20, {10, 5, 10, 5}));
  image.type = ImageType::Sliced;
  image.BuildMesh(mesh);
  ASSERT_EQ(mesh.fanSizes.size(), 9u);
  EXPECT_FALSE(mesh.repeats);
  // Each cell has four vertices, with 0 at its lower left and 2 at its upper right. The corner
  // ends at -150 + 10 and -50 + 5, and its uv is 10/40 and 5/20, both 0.25.
  const ImageVertex* corner = &mesh.vertices[0];  // bottom-left cell
  EXPECT_EQ(corner[0].position, Vector2(-150, -50));
  EXPECT_EQ(corner[2].position, Vector2(-140, -45));
  EXPECT_EQ(corner[2].uv, Vector2(0.25f, 0.25f));
  // Cells run in rows from the bottom left, so the centre is cell 4 and starts at vertex 16.
  const ImageVertex* centre = &mesh.vertices[4 * 4];
  EXPECT_EQ(centre[0].position, Vector2(-140, -45));
  EXPECT_EQ(centre[2].position, Vector2(140, 45));
  EXPECT_EQ(centre[2].uv, Vector2(0.75f, 0.75f));
}

TEST_F(ImageMeshTest, SlicedBordersShrinkInProportionWhenTheRectIsTooSmall) {
  Image& image = MakeImage({20, 100}, Picture(40, 40, {30, 10, 10, 10}));
  image.type = ImageType::Sliced;
  image.BuildMesh(mesh);
  // 30 + 10 pixels must fit in 20 units: 15 and 5; no centre column is left.
  ASSERT_EQ(mesh.fanSizes.size(), 6u);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -10.0f + 15.0f);
  // Steps cell by cell and compares the left and right edges, so a cell that is empty or turned
  // inside out fails.
  for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 4) {
    EXPECT_LT(mesh.vertices[i].position.x, mesh.vertices[i + 2].position.x);
  }
}

TEST_F(ImageMeshTest, SlicedWithoutABorderDrawsSimple) {
  Image& image = MakeImage({300, 100}, Picture(40, 20));
  image.type = ImageType::Sliced;
  image.BuildMesh(mesh);
  // With no border there is nothing to slice, and a single quad covers the rectangle.
  EXPECT_EQ(mesh.fanSizes.size(), 1u);
}

// `expected` holds the drawn part's offset from the rectangle's lower left corner, then its size.
struct AspectCase {
  const char* name;
  int width;
  int height;
  Vector2 pivot;
  Rect expected;
};

class PreserveAspect : public ImageMeshTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(PreserveAspect, TheSpriteKeepsItsProportionsPlacedByThePivot) {
  const AspectCase& c = GetParam();
  Image& image = MakeImage({200, 200}, Picture(c.width, c.height));
  image.rectTransform().SetPivot(c.pivot);
  image.preserveAspect = true;
  // The rectangle's own origin shifts with the pivot, so offsets are taken from it rather than
  // compared directly.
  const Rect local = image.rectTransform().rect();
  const Rect drawn = image.drawnRect();
  EXPECT_FLOAT_EQ(drawn.x - local.x, c.expected.x);
  EXPECT_FLOAT_EQ(drawn.y - local.y, c.expected.y);
  EXPECT_FLOAT_EQ(drawn.width, c.expected.width);
  EXPECT_FLOAT_EQ(drawn.height, c.expected.height);
}

// The smaller scale wins and the pivot shares out the space left. 40 x 20 scales by 5 to 200 x
// 100, and half of the spare 100 gives y = 50; 10 x 40 becomes 50 x 200, and a pivot of 1 puts the
// whole spare 150 on the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreserveAspect,
    ::testing::Values(AspectCase{"WideCentred", 40, 20, {0.5f, 0.5f}, {0, 50, 200, 100}},
                      AspectCase{"WideAtTheBottom", 40, 20, {0.5f, 0.0f}, {0, 0, 200, 100}},
                      AspectCase{"TallOnTheRight", 10, 40, {1.0f, 0.5f}, {150, 0, 50, 200}},
                      AspectCase{"Square", 30, 30, {0.5f, 0.5f}, {0, 0, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageMeshTest, TheMaterialOffsetAndTilingMoveThePictureAndMakeItRepeat) {
  Image& image = MakeImage({100, 100}, Picture(8, 8));
  image.material = std::make_shared<Material>();
  image.BuildMesh(mesh);
  EXPECT_FALSE(mesh.repeats) << "an untouched material changes nothing";
  image.material->SetMainTextureScale({2, 1});
  image.material->SetMainTextureOffset({0.25f, -0.5f});
  image.BuildMesh(mesh);
  EXPECT_TRUE(mesh.repeats);
  // Each uv is multiplied by the tiling, then the offset is added: (0, 0) gives (0.25, -0.5) and
  // (1, 1) gives (2.25, 0.5).
  EXPECT_EQ(mesh.vertices[0].uv, Vector2(0.25f, -0.5f));
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(2.25f, 0.5f));
}

TEST_F(ImageMeshTest, TiledRepeatsTheSpriteAtItsOwnSize) {
  Image& image = MakeImage({100, 30}, Picture(25, 10));
  image.type = ImageType::Tiled;
  image.BuildMesh(mesh);
  EXPECT_TRUE(mesh.repeats);
  // 100 / 25 = 4 copies across and 30 / 10 = 3 up.
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(4, 3));
}

TEST_F(ImageMeshTest, AFilledImageWithPreservedAspectFillsTheFittedPart) {
  Image& image = MakeImage({200, 200}, Picture(40, 20));
  image.preserveAspect = true;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.SetFillAmount(0.5f);
  image.BuildMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // The fitted part is 200 x 100, from (-100, -50) to (100, 50), and half of its width ends at x =
  // 0. Filling the full square would put this corner at y = 100.
  EXPECT_EQ(mesh.vertices[2].position, Vector2(0, 50));
  EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.5f, 1.0f));
}

// When `readable` is false, loading the picture must throw.
struct BorderFileCase {
  const char* name;
  const char* text;
  bool readable;
};

class SpriteBorderFile : public UiFixture, public ::testing::WithParamInterface<BorderFileCase> {};

TEST_P(SpriteBorderFile, IsReadBesideThePicture) {
  const std::filesystem::path picture = tempDir() / "Frame.png";
  std::filesystem::copy_file(ResourceFolder::root() / "UI" / "TestSprite.png", picture);
  // The border file shares the picture's name apart from the extension. The stream is a temporary,
  // so it is closed and the text written out before the picture is loaded.
  std::ofstream(tempDir() / "Frame.border") << GetParam().text;
  // A downloaded picture takes nothing from the files beside it, readable or not.
  EXPECT_FALSE(Sprite::FromPicture(picture)->hasBorder());
  if (!GetParam().readable) {
    // A malformed border file fails the whole load instead of being ignored.
    EXPECT_THROW(Sprite::FromFile(picture), ContentError);
    return;
  }
  const auto sprite = Sprite::FromFile(picture);
  // The first and last numbers are compared, which shows that the four are read in order into x to
  // w.
  EXPECT_EQ(sprite->border.x, 4.0f);
  EXPECT_EQ(sprite->border.w, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Files, SpriteBorderFile,
                         ::testing::Values(BorderFileCase{"FourNumbers", "4 5 6 7\n", true},
                                           BorderFileCase{"TooFew", "4 5 6", false},
                                           BorderFileCase{"Negative", "4 -5 6 7", false},
                                           BorderFileCase{"NotNumbers", "left", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, APictureWithoutABorderFileHasNoBorder) {
  // A missing border file is no error, unlike a malformed one.
  EXPECT_FALSE(Sprite::Load("UI/TestSprite")->hasBorder());
}

}  // namespace
