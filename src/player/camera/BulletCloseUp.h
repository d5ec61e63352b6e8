#pragma once
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class ObjectTemplate;
class Transform;
}  // namespace engine

// The slow-motion flight of the last needed kill: the game stands still while a model bullet flies
// to the hit point on real time, a second camera circling it; the hit lands when it arrives.
class BulletCloseUp : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Vector3 startPos;
  engine::Vector3 endPos;
  Action action;
  engine::Ref<engine::Transform> closeUpCamera;
  engine::Ref<engine::Transform> closeUpCameraPoint;
  engine::Ref<engine::Transform> hitPoint;
  engine::Vector3 pointToButtetDir;
  float pointToButtetZoom = 1.0f;
  float distance = 0.0f;
  float curDistance = 0.0f;
  float moveSpeed = 0.0f;
  float rotateSpeed = 360.0f;
  float playSpeed = 0.001f;
  float rotateAngle = 45.0f;
  float deltaTime = 0.0f;
  bool isOver = false;

  // Made in code only; nothing comes from a template.
  static void Describe(engine::Fields&) {}

  // Copies the bullet template and starts the flight from startPos to endPos; myCamera (may be
  // empty) is where the close-up camera starts.
  static engine::Ref<BulletCloseUp> CreateBulletCloseUp(const engine::ObjectTemplate& bullet,
                                                        engine::Vector3 startPos,
                                                        engine::Vector3 endPos,
                                                        engine::Ref<engine::Camera> myCamera,
                                                        Action action);

  void Start() override;
  void Update() override;

 private:
  void AddCamera(const engine::Camera& myCamera);
  void Init();
  void Orbit();
  void End();
};
