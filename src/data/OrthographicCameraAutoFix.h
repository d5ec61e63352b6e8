#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

// Widens an orthographic camera's view on screens narrower than the design, so the design's
// full width stays in sight.
class OrthographicCameraAutoFix : public engine::Component {
 public:
  float DesignWidth = 1280.0f;
  float DesignHeight = 720.0f;
  float m_designOrthographicSize = 5.0f;
  float designAspect = 0.0f;
  float realAspect = 0.0f;
  engine::Ref<engine::Camera> m_camera;

  static void Describe(engine::Fields& f) {
    f("DesignWidth", &OrthographicCameraAutoFix::DesignWidth);
    f("DesignHeight", &OrthographicCameraAutoFix::DesignHeight);
    f("m_designOrthographicSize", &OrthographicCameraAutoFix::m_designOrthographicSize);
  }

  void Awake() override;
};
