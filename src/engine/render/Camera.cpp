/*
 * Keeps a shared list of enabled cameras, from which main and allCameras choose, and turns a
 * camera's transform and lens settings into rays and matrices. OnEnable and OnDisable maintain the
 * list. aspect and halfHeight feed both the rays and the projection, so picking and drawing agree
 * on the view's extents. Projecting world points is left to ScreenProjection.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COMPONENT(Camera)

namespace {

// Enabled cameras in the order they came on.
std::vector<Camera*>& enabledCameras() {
  // The list outlives any one scene, so a clearing function is registered with StaticState, once,
  // on first use.
  static std::vector<Camera*> cameras;
  static const bool registered = [] {
    StaticState::Register([] { cameras.clear(); });
    return true;
  }();
  (void)registered;
  return cameras;
}

}  // namespace

// Keeps a dangling pointer out of the list; erasing a camera that is not there is harmless.
Camera::~Camera() { std::erase(enabledCameras(), this); }

void Camera::Describe(Fields& f) {
  f("fieldOfView", &Camera::fieldOfView);
  f("nearClipPlane", &Camera::nearClipPlane);
  f("farClipPlane", &Camera::farClipPlane);
  f("depth", &Camera::depth);
  f("cullingMask", &Camera::cullingMask);
  f("backgroundColor", &Camera::backgroundColor);
  f("orthographic", &Camera::orthographic);
  f("orthographicSize", &Camera::orthographicSize);
}

void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

// With several tagged cameras, the one enabled earliest wins, whatever its depth.
Ref<Camera> Camera::main() {
  for (Camera* camera : enabledCameras()) {
    if (camera->CompareTag("MainCamera")) return Ref<Camera>(camera);
  }
  return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Camera*> sorted = enabledCameras();
  // The stable sort keeps cameras of equal depth in the order they were enabled. It works on a
  // copy, so main's order is untouched.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return {sorted.begin(), sorted.end()};
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

float Camera::aspect() const {
  // A view with no height gets a square aspect instead of a division by zero.
  return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f;
}

float Camera::halfHeight() const {
  // A 60 degree field of view gives tan(30°), about 0.577 units up from the axis at distance 1.
  return orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ScreenProjection(*this).WorldToViewportPoint(world);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ScreenProjection(*this).WorldToScreenPoint(world);
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform& t = transform();
  // Maps 0..1 to -1..1 and then to the view's extents, so viewport (0.5, 0.5) gives x = y = 0, a
  // ray straight ahead.
  const float x = (viewport.x * 2.0f - 1.0f) * halfHeight() * aspect();
  const float y = (viewport.y * 2.0f - 1.0f) * halfHeight();
  if (orthographic) {
    return Ray(t.position() + t.rotation() * Vector3{x, y, nearClipPlane}, t.forward());
  }
  // The offset from the eye to the near plane is also the ray's direction, so nearClipPlane must
  // be above 0 here.
  const Vector3 onNear = t.rotation() * (Vector3{x, y, 1.0f} * nearClipPlane);
  return Ray(t.position() + onNear, onNear);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const float w = static_cast<float>(std::max(pixelWidth(), 1));
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  return ViewportPointToRay({screen.x / w, screen.y / h, 0.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale keeps the object's own scale from stretching the view.
  const Matrix4x4 world = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
  // The engine's forward is +z, so z is flipped: a point 5 units ahead lands at z = -5.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic)
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const float h = orthographicSize;
  // A size of 5 at aspect 1.6 shows 8 units to each side and 5 up and down.
  const float w = h * aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

}  // namespace engine
