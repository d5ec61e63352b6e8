#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// Remembers the design set-up of a perspective camera and its background (scale, position,
// aspects); it moves nothing itself.
class PerspectiveCameraAutoFix : public engine::Component {
 public:
  float DesignWidth = 1280.0f;
  float DesignHeight = 720.0f;
  float designAspect = 0.0f;
  float realAspect = 0.0f;
  engine::Ref<engine::Camera> m_camera;
  float m_designFieldOfView = 60.0f;
  engine::Ref<engine::SceneObject> m_background;  // may be absent
  engine::Vector3 bgScale;
  engine::Vector3 designPosition;

  static void Describe(engine::Fields& f) {
    f("DesignWidth", &PerspectiveCameraAutoFix::DesignWidth);
    f("DesignHeight", &PerspectiveCameraAutoFix::DesignHeight);
    f("m_designFieldOfView", &PerspectiveCameraAutoFix::m_designFieldOfView);
    f("m_background", &PerspectiveCameraAutoFix::m_background);
  }

  void Awake() override;
};
