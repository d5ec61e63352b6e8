/*
 * Compares two ways from a world point to a screen point: asking the camera itself, and asking a
 * ScreenProjection built from it once. The camera hangs under a shifted and turned parent, so its
 * world pose is a product of two transforms. The cases vary tilt, zoom, kind of projection and
 * target size.
 */
#include "engine/render/ScreenProjection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Vector3;

namespace {

struct Lens {
  const char* name;
  Vector3 at;
  Vector3 angles;
  bool orthographic;
  float fieldOfView;
  int pictureWidth;  // 0: the screen
};

class ScreenProjectionTest : public EngineTest, public ::testing::WithParamInterface<Lens> {};

// Markers placed from a projection kept for the frame must land on the camera's own pixels, to
// the bit.
TEST_P(ScreenProjectionTest, GivesTheCamerasOwnScreenPoints) {
  const Lens& lens = GetParam();
  engine::Screen::SetResolution(1280, 720);
  const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("Holder");
  holder->transform().SetPosition({3.0f, -1.0f, 2.0f});
  holder->transform().SetEulerAngles({0.0f, 33.0f, 0.0f});
  const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Eye");
  eye->transform().SetParent(engine::Ref<engine::Transform>(holder->transform()), false);
  eye->transform().SetLocalPosition(lens.at);
  eye->transform().SetLocalEulerAngles(lens.angles);
  engine::Camera& camera = *eye->AddComponent<engine::Camera>();
  camera.orthographic = lens.orthographic;
  camera.fieldOfView = lens.fieldOfView;
  camera.orthographicSize = 7.5f;
  // A 512 x 300 picture differs from the screen in both size and shape, so measuring against the
  // wrong target would show in the result.
  if (lens.pictureWidth > 0)
    camera.targetTexture = std::make_shared<engine::RenderTexture>(lens.pictureWidth, 300);
  // Built after the pose, lens and target are set, because it has to capture them as they are for
  // the points below.
  const engine::ScreenProjection projection(camera);
  // For the upright lens the third and fourth points lie behind the camera and the last straight
  // below it, at a depth of about 0, where the division by depth is most delicate.
  const Vector3 points[] = {{0.0f, 0.0f, 10.0f},  {4.3f, 1.7f, 25.1f},   {-12.0f, 3.3f, 0.4f},
                            {0.1f, -8.0f, -6.0f}, {101.7f, 0.2f, 49.9f}, {3.0f, -1.0f, 2.0f}};
  for (const Vector3& point : points) {
    SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y) + ", " +
                 std::to_string(point.z));
    const Vector3 expected = camera.WorldToScreenPoint(point);
    const Vector3 kept = projection.WorldToScreenPoint(point);
    // Comparing bytes tells -0 from 0 and accepts a NaN with the same bits, neither of which a
    // float comparison does.
    EXPECT_EQ(std::memcmp(&kept, &expected, sizeof kept), 0)
        << kept.x << " " << kept.y << " " << kept.z << " vs " << expected.x << " " << expected.y
        << " " << expected.z;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lenses, ScreenProjectionTest,
    ::testing::Values(
        Lens{"Upright", {0, 1.6f, 0}, {0, 0, 0}, false, 60.0f, 0},
        Lens{"TurnedAndTilted", {0.5f, 1.6f, -0.2f}, {12.5f, -71.0f, 3.0f}, false, 60.0f, 0},
        Lens{"Zoomed", {0, 1.6f, 0}, {-4.0f, 190.0f, 0}, false, 17.3f, 0},
        Lens{"Orthographic", {0, 20.0f, 0}, {90.0f, 0, 0}, true, 60.0f, 0},
        Lens{"IntoAPicture", {1, 2, 3}, {5.0f, 45.0f, 0}, false, 55.0f, 512}),
    [](const ::testing::TestParamInfo<Lens>& info) { return std::string(info.param.name); });

}  // namespace
