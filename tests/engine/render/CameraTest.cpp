/*
 * Checks the camera's projection from world to screen and viewport, the rays that lead back, and
 * the lookup of active cameras. Expected pixels are worked out by hand for a known screen size,
 * then the rays and the drawing matrices are held against the projection itself, so the separate
 * routes must agree. Cameras are made as components of scene objects, and their position and
 * rotation come from the object's transform.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Default tolerance for results in pixels. The depth in z is held to the same figure.
constexpr float kPixel = 1e-3f;

class CameraTest : public EngineTest {
 protected:
  Camera& MakeCamera(Vector3 position = {}, Vector3 euler = {}) {
    auto object = engine::SceneObject::Create("Camera");
    object->transform().SetPosition(position);
    object->transform().SetRotation(Quaternion::Euler(euler));
    return *object->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kPixel) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Hand-computed for a 1280 x 720 screen. With a vertical field of view f, a point at depth z
// moves (360 / (z tan(f/2))) pixels per world unit from the centre (640, 360), on both axes.
struct ProjectionCase {
  const char* label;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  float fieldOfView;
  Vector3 world;
  Vector3 screen;
};

// The turned case shows the steps. From the camera at x 5, the point (15, 0, 1) is 10 units ahead
// along +x and 1 unit to the left, as right is -z. That gives 640 - 62.3538 = 577.6462 at depth
// 10.
class WorldToScreen : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(WorldToScreen, MatchesTheHandComputedProjection) {
  const ProjectionCase& c = GetParam();
  Camera& camera = MakeCamera(c.cameraPosition, c.cameraEuler);
  camera.fieldOfView = c.fieldOfView;
  ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
  // Viewport points are the screen points divided by the screen size, with the depth unchanged:
  // 702.3538 / 1280 is about 0.5487. Values this small need a tighter tolerance than pixels do.
  ExpectNear(camera.WorldToViewportPoint(c.world),
             {c.screen.x / 1280.0f, c.screen.y / 720.0f, c.screen.z}, 1e-5f);
}

// 360 / (10 tan 30 deg) = 62.3538 pixels per unit at depth 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldToScreen,
    ::testing::Values(
        ProjectionCase{"centre", {}, {}, 60, {0, 0, 10}, {640, 360, 10}},
        ProjectionCase{"upRight", {}, {}, 60, {1, 1, 10}, {702.3538f, 422.3538f, 10}},
        ProjectionCase{"downLeft", {}, {}, 60, {-2, -1, 10}, {515.2923f, 297.6462f, 10}},
        ProjectionCase{"topEdge", {}, {}, 60, {0, 5.773503f, 10}, {640, 720, 10}},
        ProjectionCase{"rightEdge", {}, {}, 60, {10.264004f, 0, 10}, {1280, 360, 10}},
        ProjectionCase{"wideLens", {}, {}, 90, {0, 5, 10}, {640, 540, 10}},
        ProjectionCase{"farther", {}, {}, 60, {2, 0, 20}, {702.3538f, 360, 20}},
        // Turned 90 degrees right: looks along +x, its right is world -z.
        ProjectionCase{"turned", {5, 0, 0}, {0, 90, 0}, 60, {15, 0, 1}, {577.6462f, 360, 10}},
        // Raised and pitched 90 degrees down: looks along -y, its up is world +z.
        ProjectionCase{"lookingDown", {0, 10, 0}, {90, 0, 0}, 60, {0, 0, 1}, {640, 422.3538f, 10}},
        ProjectionCase{"behind", {}, {}, 60, {0, 0, -10}, {640, 360, -10}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraTest, OrthographicProjectionUsesTheSizeAsHalfTheHeight) {
  Camera& camera = MakeCamera({0, 0, -5});
  camera.orthographic = true;
  camera.orthographicSize = 5;
  // Half height 5 units = 360 px; half width 5 x 16/9 units = 640 px; 72 px per unit.
  ExpectNear(camera.WorldToScreenPoint({2, 1, 3}), {784, 432, 8});
  // Ten times the world z gives the same pixel, since an orthographic view does not shrink with
  // distance. Only the depth changes, 30 + 5 = 35.
  ExpectNear(camera.WorldToScreenPoint({2, 1, 30}), {784, 432, 35});
}

TEST_F(CameraTest, ProjectionFollowsTheScreenSize) {
  // The size is changed before the camera exists, and the aspect is expected to come from the
  // screen: 640 / 480 = 4/3.
  engine::Screen::SetResolution(640, 480);
  Camera& camera = MakeCamera();
  EXPECT_FLOAT_EQ(camera.aspect(), 4.0f / 3.0f);
  // 240 / (10 tan 30) = 41.5692 px per unit.
  ExpectNear(camera.WorldToScreenPoint({1, 1, 10}), {361.5692f, 281.5692f, 10});
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughTheProjectedPoint) {
  Camera& camera = MakeCamera({1, 2, 3}, {20, 30, 0});
  const engine::Ray centre = camera.ScreenPointToRay({640, 360, 0});
  // The ray does not start at the camera itself but 0.3 units ahead, on the near plane.
  ExpectNear(centre.origin, camera.transform().position() + camera.transform().forward() * 0.3f,
             1e-4f);
  ExpectNear(centre.direction, camera.transform().forward(), 1e-5f);
  for (const Vector3 world : {Vector3{4, 1, 12}, Vector3{-3, 5, 9}, Vector3{1, 2, 40}}) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    // Distance along the ray to the spot nearest the world point. Going that far returns the point
    // itself only if it lies on the ray, so a sideways error shows up.
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 1e-3f);
  }
}

TEST_F(CameraTest, OrthographicRaysRunParallelToTheView) {
  Camera& camera = MakeCamera({0, 0, -5});
  camera.orthographic = true;
  const engine::Ray ray = camera.ScreenPointToRay({784, 432, 0});
  // Reverses the orthographic projection at 72 pixels per unit: (784 - 640) / 72 = 2 and (432 -
  // 360) / 72 = 1. The start lies 0.3 ahead of z = -5, at -4.7.
  ExpectNear(ray.origin, {2, 1, -4.7f}, 1e-4f);
  ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
}

TEST_F(CameraTest, DrawingMatricesAgreeWithTheViewportPoints) {
  Camera& camera = MakeCamera({1, 2, 3}, {10, -40, 5});
  for (const bool ortho : {false, true}) {
    camera.orthographic = ortho;
    // The order matters: the right-hand matrix acts first, taking the world into camera space
    // before it is projected.
    const auto clipFromWorld = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const Vector3 world : {Vector3{4, 1, 12}, Vector3{-3, 5, 9}}) {
      const Vector3 ndc = clipFromWorld.MultiplyPoint(world);
      const Vector3 viewport = camera.WorldToViewportPoint(world);
      // The projected x and y run from -1 to 1 and the viewport from 0 to 1, so the centre 0
      // becomes 0.5.
      EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f) << ortho;
      EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f) << ortho;
    }
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_FALSE(Camera::main());
  // Created before the tagged cameras, so a lookup that ignored the tag would return this one.
  Camera& untagged = MakeCamera();
  Camera& first = MakeCamera();
  Camera& second = MakeCamera();
  first.gameObject().tag = "MainCamera";
  second.gameObject().tag = "MainCamera";
  EXPECT_FALSE(!Camera::main());
  EXPECT_EQ(Camera::main().get(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main().get(), &second);
  // Deactivating the object must hide its camera just as disabling the component did for the first
  // one.
  second.gameObject().SetActive(false);
  EXPECT_FALSE(Camera::main());
  (void)untagged;
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
  // The camera with the higher depth is created first, so creation order alone would give the
  // wrong sequence. The disabled camera must be missing from the list.
  Camera& overlay = MakeCamera();
  overlay.depth = 10;
  Camera& world = MakeCamera();
  world.depth = -1;
  Camera& off = MakeCamera();
  off.SetEnabled(false);
  const auto cameras = Camera::allCameras();
  ASSERT_EQ(cameras.size(), 2u);
  EXPECT_EQ(cameras[0].get(), &world);
  EXPECT_EQ(cameras[1].get(), &overlay);
}

}  // namespace
