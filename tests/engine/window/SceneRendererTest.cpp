/*
 * Draws small scenes in the test window and reads pixels back to check what the scene renderer put
 * where. A test sets up cameras and objects, takes a screenshot with Frame, and then looks at
 * fixed pixels or at the spots where a camera projects known world points. Clear colours and UI
 * are compared by value with Near, while coloured meshes, whose shade depends on lighting, are
 * mostly judged by their strongest channel with Dominant.
 */
#include <gtest/gtest.h>

#include "ArenaScene.h"
#include "WindowFixture.h"
#include "engine/content/SceneFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainData.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// The sky never counts as a dominant blue: 0.9 is less than 1.5 times its green of 0.65. A blue
// mesh therefore cannot be confused with the background.
const Color kSky{0.45f, 0.65f, 0.9f, 1.0f};

class SceneRendererTest : public WindowFixture {
 protected:
  // The MainCamera tag is what lets tests fetch this camera again through Camera::main().
  Ref<Camera> MakeCamera(Vector3 position, Vector3 euler, Color background = kSky) {
    auto object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(euler);
    Ref<Camera> camera = object->AddComponent<Camera>();
    camera->backgroundColor = background;
    return camera;
  }

  // The default layer 0 is the one a culling mask of 1 << 0 admits.
  Ref<MeshRenderer> MakeMesh(const std::string& name, PrimitiveType type, Vector3 position,
                             Vector3 scale, Color color, int layer = 0) {
    auto object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = type;
    renderer->material().SetColor(color);
    return renderer;
  }

  // Projected points count y up from the bottom, while screenshot rows count down from the top. In
  // a picture 720 high, y 500 lands on row 219. The point must project inside the picture.
  static Color ScreenPixel(const engine::Screenshot& shot, Vector3 screen) {
    return shot.At(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
  }

  // The channel clearly outweighs the other two: shading changes a colour's shade, not its hue.
  static bool Dominant(Color c, int channel) {
    // `channel` is 0, 1 or 2 for red, green or blue, and the modulo steps reach the other two.
    // (0.6, 0.2, 0.2) is dominant red because 0.6 exceeds 0.3; (0.2, 0, 0) is not, as the 0.25
    // floor rules out near-black pixels.
    const float v[3] = {c.r, c.g, c.b};
    return v[channel] > 0.25f && v[channel] > 1.5f * v[(channel + 1) % 3] &&
           v[channel] > 1.5f * v[(channel + 2) % 3];
  }
};

// The arena check: sky at the top, ground at the bottom, a known box where the camera projects
// it, a UI image and a line of text in their rects.
TEST_F(SceneRendererTest, TestArenaShowsSkyGroundCrateImageAndText) {
  arena::Load();
  Step();  // the load destroys what was made before it
  auto canvas = MakeCanvas();
  Widget<engine::Image>(canvas, "Icon", {-500, 250}, {120, 120}).color = Color::blue();
  engine::Text& text = Widget<engine::Text>(canvas, "Title", {300, 250}, {400, 60});
  text.text = "Arena";
  text.fontSize = 40;
  text.color = Color::white();

  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(shot.At(640, 2), arena::kSky, 0.05f)) << "sky at the top";
  EXPECT_TRUE(Dominant(shot.At(640, kHeight - 3), 1)) << "ground at the bottom";
  Ref<Camera> camera = Camera::main();
  ASSERT_TRUE(camera);
  // Projecting the crate's world position through the loaded camera spares the test from
  // hard-coding a pixel that depends on the camera's pose.
  const Vector3 crate = camera->WorldToScreenPoint({5, 0.5f, -12});
  EXPECT_TRUE(Dominant(ScreenPixel(shot, crate), 0)) << "Crate2 at " << crate.x << "," << crate.y;
  EXPECT_TRUE(Near(CanvasPixel(shot, {-500, 250}), Color::blue()));
  int differing = 0;
  // These bounds are the Title's rect in pixels: its centre is (640 + 300, 360 - 250) = (940, 110)
  // and its half size (200, 30), giving x 740 to 1140 and y 80 to 140. Only sky lies behind it, so
  // pixels that differ from the sky are glyphs.
  for (int y = 80; y < 140; ++y) {
    for (int x = 740; x < 1140; ++x) differing += !Near(shot.At(x, y), arena::kSky, 0.1f);
  }
  EXPECT_GT(differing, 100) << "text pixels in the text rect";
}

TEST_F(SceneRendererTest, CullingMaskHidesLayersAndDepthOrdersCameras) {
  Ref<Camera> back = MakeCamera({0, 0, -5}, {0, 0, 0});
  // Bit n of the mask admits layer n, so the cube on layer 8 is left out and the centre shows the
  // clear colour.
  back->cullingMask = 1 << 0;
  MakeMesh("Hidden", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, Color::red(), 8);
  const engine::Screenshot hidden = Frame();
  EXPECT_TRUE(Near(hidden.At(640, 360), kSky));

  // A second camera of higher depth draws layer 8 over the first one's sky.
  auto over = SceneObject::Create("Overlay");
  over->transform().SetPosition({0, 0, -5});
  Ref<Camera> top = over->AddComponent<Camera>();
  top->depth = 1;
  top->cullingMask = 1 << 8;
  const engine::Screenshot shown = Frame();
  EXPECT_TRUE(Dominant(shown.At(640, 360), 0));
  // The overlay camera is given no background here, yet the corner must still be sky: its pass
  // keeps the colours the first camera drew.
  EXPECT_TRUE(Near(shown.At(5, 5), kSky));
}

// Both shapes cover the centre pixel. From z -5 the sphere's centre is 5 away and the cube's is 8,
// so blue must win.
TEST_F(SceneRendererTest, NearerMeshesHideFartherOnes) {
  MakeCamera({0, 0, -5}, {0, 0, 0});
  MakeMesh("Far", PrimitiveType::Cube, {0, 0, 3}, {2, 2, 2}, Color::red());
  MakeMesh("Near", PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}, Color::blue());
  EXPECT_TRUE(Dominant(Frame().At(640, 360), 2));
}

// Small plain parts share one draw: each must keep its own colour and place, and still hide, or
// be hidden by, what is drawn on its own.
TEST_F(SceneRendererTest, SmallPartsKeepTheirColoursPlacesAndDepthInOneDraw) {
  Ref<Camera> camera = MakeCamera({0, 0, -6}, {0, 0, 0});
  MakeMesh("Red", PrimitiveType::Cube, {-1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, Color::red());
  MakeMesh("Green", PrimitiveType::Sphere, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, Color::green());
  MakeMesh("Blue", PrimitiveType::Capsule, {1.5f, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, Color::blue());
  // The white wall fills the view behind the parts, and no channel dominates in white, so a part's
  // colour showing up in the wrong place stands out.
  MakeMesh("Wall", PrimitiveType::Cube, {0, 0, 4}, {30, 30, 0.1f}, Color::white());
  // A textured strip is drawn on its own, in front of the blue part's lower half.
  Ref<MeshRenderer> strip =
      MakeMesh("Strip", PrimitiveType::Cube, {1.5f, 0.15f, -1}, {60, 0.15f, 0.1f}, Color::white());
  // The grass picture over a white base makes the strip green, which tells it apart from the blue
  // pill it covers.
  strip->material().mainTexture = "Textures/Grass";
  const engine::Screenshot shot = Frame();
  auto at = [&](Vector3 world) { return ScreenPixel(shot, camera->WorldToScreenPoint(world)); };
  EXPECT_TRUE(Dominant(at({-1.5f, 0, 0}), 0)) << "red cube";
  EXPECT_TRUE(Dominant(at({0, 0, 0}), 1)) << "green ball";
  // Seen from z -6, the strip's band of y 0.075 to 0.225 at z -1 hides roughly y 0.09 to 0.27 at
  // the pill's depth, so y 0.5 is clear of it.
  EXPECT_TRUE(Dominant(at({1.5f, 0.5f, 0}), 2)) << "blue pill above the strip";
  EXPECT_TRUE(Dominant(at({1.5f, 0.15f, -1}), 1)) << "the strip hides the pill behind it";
  // The two points mirror each other across the green ball, so a part drawn out of place over
  // either one would break the match.
  EXPECT_TRUE(Near(at({-0.75f, 0.6f, 0}), at({0.75f, 0.6f, 0}), 0.05f))
      << "between the parts, the wall alone";
}

TEST_F(SceneRendererTest, LinesAndParticlesFaceTheCamera) {
  MakeCamera({0, 0, -10}, {0, 0, 0}, Color::black());
  auto lineObject = SceneObject::Create("Line");
  Ref<engine::LineRenderer> line = lineObject->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-3, 2, 0}, {3, 2, 0}});
  line->startWidth = line->endWidth = 0.5f;
  line->material().SetColor(Color::green());

  auto sparks = SceneObject::Create("Sparks");
  Ref<engine::ParticleSystem> system = sparks->AddComponent<engine::ParticleSystem>();
  // With no automatic start and no emission, the particle set by hand below is the only one in the
  // picture.
  system->playOnAwake = false;
  system->emissionRate = 0;
  engine::Particle p;
  p.position = {0, -2, 0};
  // The 10 s lifetime far outlasts the single frame, so the particle cannot expire before it is
  // drawn.
  p.remainingLifetime = p.startLifetime = 10;
  p.startSize = 1;
  p.startColor = Color::red();
  system->SetParticles({p}, 1);

  const engine::Screenshot shot = Frame();
  Ref<Camera> camera = Camera::main();
  EXPECT_TRUE(Dominant(ScreenPixel(shot, camera->WorldToScreenPoint({0, 2, 0})), 1));
  EXPECT_TRUE(Dominant(ScreenPixel(shot, camera->WorldToScreenPoint({0, -2, 0})), 0));
  // The line spans y 1.75 to 2.25 and the particle about -2.5 to -1.5, so the origin between them
  // must stay background.
  EXPECT_TRUE(Near(ScreenPixel(shot, camera->WorldToScreenPoint({0, 0, 0})), Color::black()));
}

TEST_F(SceneRendererTest, MaterialTextureOffsetShiftsThePicture) {
  MakeCamera({0, 0, -1.2f}, {0, 0, 0}, Color::black());
  Ref<MeshRenderer> quad =
      MakeMesh("Poster", PrimitiveType::Quad, {0, 0, 0}, {1, 1, 1}, Color::white());
  quad->material().mainTexture = "UI/TestSprite";
  const engine::Screenshot plain = Frame();
  // The sprite's middle is its dark star; half a picture to the side is the blue tile's edge.
  EXPECT_LT(plain.At(640, 360).b, 0.3f);
  // The offset counts in whole pictures: the quad's centre, at 0.5 across, now samples 0.5 + 0.5 =
  // 1.0, the picture's side edge.
  quad->material().SetMainTextureOffset({0.5f, 0.0f});
  const Color shifted = Frame().At(640, 360);
  EXPECT_TRUE(Dominant(shifted, 2));
}

TEST_F(SceneRendererTest, TerrainCoversItsExtentFromItsCorner) {
  MakeCamera({0, 10, 0}, {90, 0, 0}, Color::black());  // looking straight down
  auto ground = SceneObject::Create("Terrain");
  ground->transform().SetPosition({0, 0, 0});
  Ref<engine::Terrain> terrain = ground->AddComponent<engine::Terrain>();
  terrain->terrainData = std::make_shared<engine::TerrainData>(1, 1, 1);
  // The extent runs from the object's position towards +x and +z rather than around it. Here it
  // covers 0 to 20 on both axes, so (5, 0, 5) lies on the terrain and (-5, 0, -5) beside it.
  terrain->terrainData->size = {20, 1, 20};
  const engine::Screenshot shot = Frame();
  Ref<Camera> camera = Camera::main();
  const Color inside = ScreenPixel(shot, camera->WorldToScreenPoint({5, 0, 5}));
  EXPECT_GT(inside.g, 0.2f);  // the terrain's earthy green
  EXPECT_GT(inside.g, inside.r);
  EXPECT_GT(inside.g, inside.b);
  EXPECT_TRUE(Near(ScreenPixel(shot, camera->WorldToScreenPoint({-5, 0, -5})), Color::black()));
}

// Without a camera the frame is still cleared, and the mesh in the scene must leave no trace in
// it.
TEST_F(SceneRendererTest, NoCameraClearsToBlack) {
  MakeMesh("Box", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, Color::red());
  EXPECT_TRUE(Near(Frame().At(640, 360), Color::black()));
}

}  // namespace
