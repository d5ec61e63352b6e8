#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MapLook.h"
#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class SceneLookTest : public WindowFixture {
 protected:
  Ref<Camera> MakeCamera(Vector3 position, Vector3 lookAt) {
    auto object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetPosition(position);
    object->transform().LookAt(lookAt);
    return object->AddComponent<Camera>();
  }

  Ref<MeshRenderer> MakeBox(Vector3 position, Vector3 scale, Color color,
                            const std::string& material = "") {
    auto object = SceneObject::Create("Box");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    if (!material.empty()) renderer->sharedMaterial = engine::Material::Load(material);
    renderer->material().SetColor(color);
    return renderer;
  }

  static Color Sample(const engine::Screenshot& shot, const Camera& camera, Vector3 world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return shot.At(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y));
  }

  // The sun's travel along the ground, unit length.
  static Vector3 SunAcrossGround() {
    const engine::SceneLook look = engine::SceneLook::ForScene();
    return Vector3{look.sunDirection.x, 0.0f, look.sunDirection.z}.normalized();
  }
};

class MapLight : public SceneLookTest, public ::testing::WithParamInterface<std::string> {};

// Seen from the corner between the face turned most to the sun and its neighbour turned away,
// the two faces read apart under every map's sun, sky and exposure.
TEST_P(MapLight, TwoFacesOfABoxFromACornerDiffer) {
  maplook::AddLight(maplook::Read(GetParam())["objects"]);
  Step();
  MakeBox({0, 1, 0}, {2, 2, 2}, Color{0.7f, 0.7f, 0.7f});
  const Vector3 toSun = SunAcrossGround() * -1.0f;
  const bool alongX = std::abs(toSun.x) >= std::abs(toSun.z);
  const Vector3 lit = alongX ? Vector3{toSun.x > 0 ? 1.0f : -1.0f, 0, 0}
                             : Vector3{0, 0, toSun.z > 0 ? 1.0f : -1.0f};
  const Vector3 side = alongX ? Vector3{0, 0, toSun.z > 0 ? -1.0f : 1.0f}
                              : Vector3{toSun.x > 0 ? -1.0f : 1.0f, 0, 0};
  Ref<Camera> camera = MakeCamera((lit + side) * 4.0f + Vector3{0, 1.5f, 0}, {0, 1, 0});
  const engine::Screenshot shot = Frame();
  const float a = Luminance(Sample(shot, *camera, Vector3{0, 1, 0} + lit * 1.0f + side * 0.5f));
  const float b = Luminance(Sample(shot, *camera, Vector3{0, 1, 0} + side * 1.0f + lit * 0.5f));
  EXPECT_GE(std::abs(a - b), 0.1f * std::max(a, b)) << "lit face " << a << ", other " << b;
}

// The spawn view shows no more than 1 % of clipped white, leaving out the sun's disc and glow.
TEST_P(MapLight, SpawnViewKeepsItsHighlights) {
  maplook::Build(GetParam());
  Vector3 spawn;
  float yaw = 0;
  maplook::SpawnView(GetParam(), "PVPPoint01", spawn, yaw);
  auto object = SceneObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform().SetPosition(spawn + Vector3{0, 1.7f, 0});
  object->transform().SetEulerAngles({5, yaw, 0});
  Ref<Camera> camera = object->AddComponent<Camera>();
  const engine::Screenshot shot = Frame(2);
  const engine::SceneLook look = engine::SceneLook::ForScene();
  const Vector3 sunOnScreen =
      camera->WorldToScreenPoint(camera->transform().position() - look.sunDirection * 100.0f);
  int clipped = 0;
  int lumaHigh = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Color c = shot.At(x, y);
      const float dx = static_cast<float>(x) - sunOnScreen.x;
      const float dy = static_cast<float>(shot.height - 1 - y) - sunOnScreen.y;
      const bool nearSun = sunOnScreen.z > 0 && dx * dx + dy * dy < 90.0f * 90.0f;
      const float high = 250.0f / 255.0f;
      if (!nearSun && c.r >= high && c.g >= high && c.b >= high) ++clipped;
      lumaHigh += Luminance(c) > 0.05f;
    }
  }
  EXPECT_LE(clipped, shot.width * shot.height / 100);
  EXPECT_GT(lumaHigh, shot.width * shot.height / 2) << "the view is not dark";
}

INSTANTIATE_TEST_SUITE_P(Maps, MapLight, ::testing::ValuesIn(maplook::kMaps));

// A box on lit ground darkens the ground on the side away from the light, not the other side.
TEST_F(SceneLookTest, ABoxCastsItsShadowAwayFromTheLight) {
  maplook::AddLight(maplook::Read("Townlet")["objects"]);
  Step();
  MakeBox({0, -0.5f, 0}, {40, 1, 40}, Color{0.6f, 0.6f, 0.6f});
  MakeBox({0, 1, 0}, {2, 2, 2}, Color{0.8f, 0.3f, 0.3f});
  const Vector3 away = SunAcrossGround();
  Ref<Camera> camera = MakeCamera(Vector3{0, 9, 0} - away * 9.0f + Vector3{4, 0, 0}, {0, 0, 0});
  const engine::Screenshot shot = Frame();
  const float shaded = Luminance(Sample(shot, *camera, away * 2.0f));
  const float sunny = Luminance(Sample(shot, *camera, away * -2.0f));
  const float aside = Luminance(Sample(shot, *camera, Vector3::Cross(away, {0, 1, 0}) * 4.0f));
  EXPECT_LT(shaded, 0.8f * sunny) << "shadow " << shaded << ", lit ground " << sunny;
  EXPECT_NEAR(aside, sunny, 0.05f) << "ground beside the box stays lit";
}

// Every kind of caster darkens the ground where the sun's ray through its centre lands: closed
// meshes whichever way they are scaled, plain or textured, and single sheets lit from behind.
struct Caster {
  const char* name;
  PrimitiveType mesh;
  Vector3 scale;
  bool textured;
  bool backToTheSun;  // turned so the light meets its back
};

class CasterShadow : public SceneLookTest, public ::testing::WithParamInterface<Caster> {};

TEST_P(CasterShadow, DarkensTheGroundBehindIt) {
  const Caster& caster = GetParam();
  maplook::AddLight(maplook::Read("Townlet")["objects"]);
  Step();
  MakeBox({0, -0.5f, 0}, {40, 1, 40}, Color{0.6f, 0.6f, 0.6f});
  const Vector3 centre{0, 3, 0};
  Ref<MeshRenderer> part =
      MakeBox(centre, caster.scale, Color{0.8f, 0.3f, 0.3f}, caster.textured ? "Maps/Sand" : "");
  part->mesh = caster.mesh;
  const Vector3 sun = engine::SceneLook::ForScene().sunDirection;
  if (caster.backToTheSun) {
    // A quad faces -z and a plane +y: each is turned to face along the light's travel.
    engine::Transform& t = part->transform();
    if (caster.mesh == PrimitiveType::Quad) t.LookAt(centre - sun);
    if (caster.mesh == PrimitiveType::Plane) t.SetEulerAngles({180, 0, 0});
  }
  const Vector3 spot = centre + sun * (-centre.y / sun.y);
  const Vector3 away = SunAcrossGround();
  Ref<Camera> camera = MakeCamera(spot + away * 6.0f + Vector3{0, 8, 0}, spot);
  const engine::Screenshot shot = Frame();
  const float shaded = Luminance(Sample(shot, *camera, spot));
  const float sunny =
      Luminance(Sample(shot, *camera, spot + Vector3::Cross(away, {0, 1, 0}) * 4.0f));
  // Seen from above through the fog the shade is about 0.83 of the lit ground; unshaded, 1.
  EXPECT_LT(shaded, 0.9f * sunny) << "shadow " << shaded << ", lit ground " << sunny;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CasterShadow,
    ::testing::Values(
        Caster{"Cube", PrimitiveType::Cube, {1.5f, 1.5f, 1.5f}, false, false},
        Caster{"Sphere", PrimitiveType::Sphere, {1.5f, 1.5f, 1.5f}, false, false},
        Caster{"Capsule", PrimitiveType::Capsule, {1, 1, 1}, false, false},
        Caster{"Cylinder", PrimitiveType::Cylinder, {1.5f, 1, 1.5f}, true, false},
        Caster{"MirroredAcross", PrimitiveType::Cube, {-1.5f, 1.5f, 1.5f}, false, false},
        Caster{"MirroredUpsideDown", PrimitiveType::Cube, {1.5f, -1.5f, 1.5f}, true, false},
        Caster{"QuadFromBehind", PrimitiveType::Quad, {2, 2, 2}, false, true},
        Caster{"PlaneFromBelow", PrimitiveType::Plane, {0.2f, 1, 0.2f}, true, true}),
    [](const ::testing::TestParamInfo<Caster>& info) { return std::string(info.param.name); });

// A textured ground patch varies; the same patch in a plain colour does not. The spread is the
// standard deviation of luminance over the patch, which must pass 0.02 (about 5 levels of 255).
TEST_F(SceneLookTest, GroundShowsItsTexture) {
  maplook::AddLight(maplook::Read("Desert")["objects"]);
  Step();
  Ref<MeshRenderer> ground = MakeBox({0, -0.5f, 0}, {60, 1, 60}, Color::white(), "Maps/Sand");
  Ref<Camera> camera = MakeCamera({0, 1.7f, -6}, {0, 0, 0});
  auto spread = [&] {
    const engine::Screenshot shot = Frame();
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = 520; y < 700; ++y) {
      for (int x = 400; x < 880; ++x) {
        const double l = Luminance(shot.At(x, y));
        sum += l;
        squares += l * l;
        ++n;
      }
    }
    const double mean = sum / n;
    return std::sqrt(std::max(squares / n - mean * mean, 0.0));
  };
  EXPECT_GT(spread(), 0.02);
  ground->material().mainTexture.clear();
  EXPECT_LT(spread(), 0.01);
}

// Smoothing: across the slanted edge of a wall against the sky some pixels are neither.
TEST_F(SceneLookTest, SkyToWallEdgeIsSmoothed) {
  maplook::AddLight(maplook::Read("Townlet")["objects"]);
  Step();
  auto wall = MakeBox({0, 0, 10}, {6, 6, 1}, Color{0.25f, 0.2f, 0.18f});
  wall->transform().SetEulerAngles({0, 0, 17});
  MakeCamera({0, 0, 0}, {0, 0, 10});
  const engine::Screenshot shot = Frame();
  const Color sky = shot.At(5, 5);
  const Color inside = shot.At(640, 360);
  int between = 0;
  for (int y = 100; y < 620; ++y) {
    for (int x = 300; x < 980; ++x) {
      const float l = Luminance(shot.At(x, y));
      const float lo = std::min(Luminance(sky), Luminance(inside));
      const float hi = std::max(Luminance(sky), Luminance(inside));
      between += l > lo + 0.1f * (hi - lo) && l < hi - 0.1f * (hi - lo);
    }
  }
  EXPECT_GT(between, 200) << "edge pixels between sky and wall";
}

// A camera drawing into a texture shows its own layer in a panel's raw image, on its own clear
// colour, while the screen's camera does not see that layer.
TEST_F(SceneLookTest, ALayer22CubeAppearsInsideAPanelImage) {
  constexpr int kModelLayer = 22;
  Ref<Camera> screen = MakeCamera({0, 0, -5}, {0, 0, 0});
  screen->backgroundColor = Color::black();
  screen->cullingMask = ~(1 << kModelLayer);
  auto cube = MakeBox({100, 0, 0}, {1, 1, 1}, Color::red());
  cube->gameObject().SetLayer(kModelLayer);
  cube->transform().SetEulerAngles({20, 30, 0});

  auto texture = std::make_shared<engine::RenderTexture>(256, 256);
  auto viewer = SceneObject::Create("ModelCamera");
  viewer->transform().SetPosition({100, 0, -3});
  Ref<Camera> model = viewer->AddComponent<Camera>();
  model->cullingMask = 1 << kModelLayer;
  model->backgroundColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
  model->targetTexture = texture;

  auto canvas = MakeCanvas();
  engine::RawImage& image = Widget<engine::RawImage>(canvas, "Preview", {300, 0}, {256, 256});
  image.texture = texture;
  const engine::Screenshot shot = Frame();
  const Color middle = CanvasPixel(shot, {300, 0});
  EXPECT_GT(middle.r, 0.3f);
  EXPECT_LT(middle.b, 0.2f) << "the cube fills the image's middle";
  EXPECT_TRUE(Near(CanvasPixel(shot, {300 - 120, 120}), Color::blue(), 0.05f)) << "clear colour";
  EXPECT_TRUE(Near(CanvasPixel(shot, {-300, 0}), Color::black(), 0.05f)) << "not on screen";
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), Color::black(), 0.05f));
}

}  // namespace
