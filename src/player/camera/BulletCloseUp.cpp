/*
 * Flies a copy of a bullet along a straight line while the game's time scale is zero, then runs
 * the caller's action and lets time go on. CreateBulletCloseUp fills in the end points and camera
 * before Init measures them. Start stops the game, and Update moves the bullet on unscaled time
 * and has Orbit swing the camera round it. End is the step that restores the time scale.
 */
#include "player/camera/BulletCloseUp.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "profile/MatchState.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(BulletCloseUp)

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kCloseUpLayers =
    GameLayers::Mask({GameLayers::Default, GameLayers::Weapon, GameLayers::Terrorist,
                      GameLayers::NpcBody, GameLayers::Police, GameLayers::World});

}  // namespace

Ref<BulletCloseUp> BulletCloseUp::CreateBulletCloseUp(const engine::ObjectTemplate& bullet,
                                                      Vector3 startPos, Vector3 endPos,
                                                      Ref<engine::Camera> myCamera, Action action) {
  Ref<SceneObject> copy = engine::Instantiate(bullet);
  Ref<BulletCloseUp> closeUp = copy->AddComponent<BulletCloseUp>();
  Ref<engine::AudioSource> source = copy->AddComponent<engine::AudioSource>();
  QM01::MatchState::Current().AddToAudioList(source);
  source->clip = QM01::MatchState::Current().GetSound("bala_slow_motion_2");
  if (source->clip) source->Play();
  Ref<SceneObject> marker = SceneObject::Create("HitPoint");
  marker->transform().SetPosition(endPos);
  closeUp->hitPoint = Ref<Transform>(marker->transform());
  closeUp->startPos = startPos;
  closeUp->endPos = endPos;
  closeUp->action = std::move(action);
  if (myCamera) closeUp->AddCamera(*myCamera);
  // Position and heading must be set before Init, which measures the camera's offset from the
  // bullet, and before Update, which moves along the forward axis.
  copy->transform().SetPosition(startPos);
  copy->transform().LookAt(endPos);
  closeUp->Init();
  return closeUp;
}

void BulletCloseUp::AddCamera(const engine::Camera& myCamera) {
  Ref<SceneObject> cameraObj = SceneObject::Create("Camera");
  Ref<engine::Camera> camera = cameraObj->AddComponent<engine::Camera>();
  camera->depth = 10.0f;
  // The near plane has to be this close because the zoom cuts the camera's distance to about 7
  // percent of its start, from 2 units to 0.14.
  camera->nearClipPlane = 0.01f;
  camera->cullingMask = kCloseUpLayers;
  cameraObj->transform().SetPosition(myCamera.transform().position());
  cameraObj->transform().SetRotation(myCamera.transform().rotation());
  closeUpCamera = Ref<Transform>(cameraObj->transform());
  closeUpCameraPoint = Ref<Transform>(SceneObject::Create("Point")->transform());
}

void BulletCloseUp::Init() {
  distance = (endPos - startPos).magnitude();
  // At full playSpeed the whole path would take 2 seconds, whatever its length. The ramp up from
  // 0.001 adds to that, for about 3 seconds in all.
  moveSpeed = distance * 0.5f;
  rotateSpeed = 360.0f;
  playSpeed = 0.001f;
  rotateAngle = 45.0f;
  pointToButtetZoom = 1.0f;
  isOver = false;
  if (closeUpCamera) pointToButtetDir = closeUpCamera->position() - transform().position();
}

void BulletCloseUp::Start() { engine::Time::SetTimeScale(0.0f); }

void BulletCloseUp::Update() {
  if (isOver) return;
  deltaTime = engine::Time::unscaledDeltaTime();
  const float step = moveSpeed * deltaTime * playSpeed;
  curDistance += step;
  transform().SetPosition(transform().position() + transform().forward() * step);
  transform().Rotate(Vector3{0.0f, 0.0f, rotateSpeed * deltaTime * playSpeed});
  // The zoom shrinks by a share of itself, so it takes about 2.6 seconds to fall from 1 to 0.07.
  if (curDistance > 0.1f && pointToButtetZoom > 0.07f)
    pointToButtetZoom -= pointToButtetZoom * 1.03f * deltaTime;
  Orbit();
  // The flight ends 0.2 units short, and a long frame that overshoots ends it too. The action runs
  // before End, so game time is still stopped when the hit lands.
  if (distance - curDistance <= 0.2f) {
    if (action) action();
    End();
    return;
  }
  // Growth in proportion to itself brings playSpeed from 0.001 to 1 in about 1.4 seconds.
  if (playSpeed < 1.0f) playSpeed += playSpeed * 5.0f * deltaTime;
  if (playSpeed > 1.0f) playSpeed = 1.0f;
}

void BulletCloseUp::Orbit() {
  if (!closeUpCameraPoint) return;
  const Vector3 bullet = transform().position();
  const Vector3 axis = transform().forward();
  // The point carries the offset at full length and the zoom is applied only to the camera.
  // Storing the zoomed offset instead would shrink it again every frame.
  closeUpCameraPoint->SetPosition(bullet + pointToButtetDir);
  closeUpCameraPoint->RotateAround(bullet, axis, playSpeed * deltaTime * rotateAngle);
  pointToButtetDir = closeUpCameraPoint->position() - bullet;
  if (!closeUpCamera) return;
  closeUpCamera->SetPosition(bullet + pointToButtetDir * pointToButtetZoom);
  closeUpCamera->LookAt(bullet + axis * 10.0f);
}

void BulletCloseUp::End() {
  if (closeUpCameraPoint)
    engine::DestroyImmediate(Ref<SceneObject>(closeUpCameraPoint->gameObject()));
  engine::Destroy(Ref<SceneObject>(gameObject()));
  engine::Time::SetTimeScale(1.0f);
  // Stops an Update that still arrives before the object is gone from running the action twice.
  isOver = true;
  // The close-up camera stays on the last view, turned to where the bullet landed.
  if (closeUpCamera && hitPoint) closeUpCamera->LookAt(hitPoint->position());
}
