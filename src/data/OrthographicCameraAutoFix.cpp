/*
 * Sets the camera's orthographic size once, at Awake. On a 4:3 screen with the default design
 * values it becomes 5 * 1.778 / 1.333 = 6.67.
 */
#include "data/OrthographicCameraAutoFix.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(OrthographicCameraAutoFix)

void OrthographicCameraAutoFix::Awake() {
  designAspect = DesignWidth / DesignHeight;
  realAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
  m_camera = GetComponent<engine::Camera>();
  // Placed on an object without a camera it has nothing to fit.
  if (!m_camera) return;
  // A perspective camera, or a screen at least as wide as the design, gets the design size
  // unchanged.
  if (m_camera->orthographic && realAspect < designAspect)
    m_camera->orthographicSize = m_designOrthographicSize * designAspect / realAspect;
  else
    m_camera->orthographicSize = m_designOrthographicSize;
}
