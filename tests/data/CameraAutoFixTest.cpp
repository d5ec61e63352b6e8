/*
 * Checks two components that compare the screen's aspect with a 1280 by 720 design when they wake.
 * The orthographic one enlarges the camera's size on narrower screens, while the perspective one
 * records the design values and leaves camera and background as they were. The resolution is set
 * before the component wakes, and tests that fill in its fields build the object dormant and wake
 * it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/OrthographicCameraAutoFix.h"
#include "data/PerspectiveCameraAutoFix.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

namespace {

using engine::Camera;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr float kDesignAspect = 1280.0f / 720.0f;

struct OrthoCase {
  std::string name;
  int width;
  int height;
  bool orthographic;
  float designSize;
  float expectedSize;
};

class OrthographicFit : public GameTest, public ::testing::WithParamInterface<OrthoCase> {};

TEST_P(OrthographicFit, GrowsTheViewOnlyOnScreensNarrowerThanTheDesign) {
  const OrthoCase& c = GetParam();
  engine::Screen::SetResolution(c.width, c.height);
  // Dormant, so the design size is in place before the fix wakes, as from a template.
  Ref<SceneObject> object = SceneObject::CreateDormant("UICamera");
  Ref<Camera> camera = object->AddComponent<Camera>();
  camera->orthographic = c.orthographic;
  // Start values that differ from the expected ones: a size still at 1 would show that the fix
  // wrote nothing, and an angle other than 45 that it touched the wrong field.
  camera->orthographicSize = 1.0f;
  camera->fieldOfView = 45.0f;
  Ref<OrthographicCameraAutoFix> fix = object->AddComponent<OrthographicCameraAutoFix>();
  fix->m_designOrthographicSize = c.designSize;
  object->Wake();

  EXPECT_EQ(fix->m_camera, camera);
  EXPECT_FLOAT_EQ(fix->designAspect, kDesignAspect);
  EXPECT_FLOAT_EQ(fix->realAspect, static_cast<float>(c.width) / c.height);
  EXPECT_NEAR(camera->orthographicSize, c.expectedSize, 1e-4f);
  EXPECT_EQ(camera->fieldOfView, 45.0f);
}

// On a narrower screen the size becomes design size * design aspect / real aspect, which keeps the
// visible width. Tablet: 5 * 1.7778 / 1.3333 = 6.6667. Portrait has the inverse of the design
// aspect, so the factor is squared and gives about 15.8. Equal or wider screens keep the design
// size.
INSTANTIATE_TEST_SUITE_P(
    Screens, OrthographicFit,
    ::testing::Values(
        OrthoCase{"Design", 1280, 720, true, 5.0f, 5.0f},
        OrthoCase{"FullHd", 1920, 1080, true, 5.0f, 5.0f},
        OrthoCase{"WiderPhone", 2400, 1080, true, 5.0f, 5.0f},
        OrthoCase{"Tablet", 1024, 768, true, 5.0f, 5.0f * kDesignAspect / (4.0f / 3)},
        OrthoCase{"Portrait", 720, 1280, true, 5.0f, 5.0f * kDesignAspect* kDesignAspect},
        OrthoCase{"OwnDesignSize", 1024, 768, true, 3.0f, 3.0f * kDesignAspect / (4.0f / 3)},
        // A perspective camera is not widened; only its unused size is reset.
        OrthoCase{"PerspectiveCamera", 1024, 768, false, 5.0f, 5.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameTest, OrthographicFitWithoutACameraDoesNothing) {
  engine::Screen::SetResolution(1024, 768);
  Ref<SceneObject> object = SceneObject::Create("NoCamera");
  // The object is not dormant, so the component wakes as it is added. The real aspect is worked
  // out even though there is no camera.
  Ref<OrthographicCameraAutoFix> fix = object->AddComponent<OrthographicCameraAutoFix>();
  EXPECT_FALSE(fix->m_camera);
  EXPECT_FLOAT_EQ(fix->realAspect, 1024.0f / 768);
}

TEST_F(GameTest, PerspectiveFitRecordsTheDesignSetUpAndChangesNothing) {
  engine::Screen::SetResolution(2400, 1080);
  Ref<SceneObject> background = SceneObject::Create("Background");
  background->transform().SetLocalScale({2, 3, 4});
  Ref<SceneObject> object = SceneObject::CreateDormant("MainCamera");
  object->transform().SetPosition({1, 5, -10});
  Ref<Camera> camera = object->AddComponent<Camera>();
  Ref<PerspectiveCameraAutoFix> fix = object->AddComponent<PerspectiveCameraAutoFix>();
  // Assigned before Wake, because the background's scale is recorded at that point.
  fix->m_background = background;
  object->Wake();

  EXPECT_EQ(fix->m_camera, camera);
  EXPECT_EQ(fix->bgScale, Vector3(2, 3, 4));
  EXPECT_EQ(fix->designPosition, Vector3(1, 5, -10));
  EXPECT_FLOAT_EQ(fix->designAspect, kDesignAspect);
  EXPECT_FLOAT_EQ(fix->realAspect, 2400.0f / 1080);
  // The test never sets an angle, so 60 is what the new camera starts with, and the fix records
  // it.
  EXPECT_EQ(fix->m_designFieldOfView, 60.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);
  EXPECT_EQ(background->transform().localScale(), Vector3(2, 3, 4));
  EXPECT_EQ(object->transform().position(), Vector3(1, 5, -10));
}

TEST_F(GameTest, PerspectiveFitWithoutABackgroundKeepsItsScaleAtZero) {
  Ref<SceneObject> object = SceneObject::Create("MainCamera");
  // The camera goes on first, so the fix finds it when it wakes on being added. A background could
  // only be assigned after that, so the recorded scale stays zero.
  object->AddComponent<Camera>();
  Ref<PerspectiveCameraAutoFix> fix = object->AddComponent<PerspectiveCameraAutoFix>();
  EXPECT_EQ(fix->bgScale, Vector3::zero());
  EXPECT_TRUE(fix->m_camera);
}

}  // namespace
