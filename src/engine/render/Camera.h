#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

// A view into the scene, kept as data; the window draws enabled cameras by depth. Points use
// the screen's pixels with (0, 0) at the bottom left; viewport points run 0..1 across it. The
// z of a projected point is its distance in front of the camera along its forward axis.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // higher draws later, over lower ones
  int cullingMask = ~0;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  // Set: the camera draws into this picture, cleared to its background colour, instead of the
  // screen; its pixel size and aspect are the picture's.
  std::shared_ptr<RenderTexture> targetTexture;

  ~Camera() override;

  static void Describe(Fields& f);

  // The first enabled camera tagged "MainCamera" on an active object; empty when there is none.
  static Ref<Camera> main();
  // Enabled cameras on active objects, lowest depth first.
  static std::vector<Ref<Camera>> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Rays start on the near plane; z of the given point is ignored.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // For drawing: view space looks down -z, clip depth runs -1..1.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
  float halfHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
