#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/HudFixture.h"

// The HUD over a small world: a player whose eye is the main camera, and NPCs, grenades and walls
// the test puts around it.
class HudWorldFixture : public HudFixture {
 public:
  static constexpr float kEyeHeight = 1.6f;

  void OpenHudWithPlayer(::GameMode mode = ::GameMode::Team, int width = 1280, int height = 720) {
    OpenHud(mode, width, height);
    player = engine::SceneObject::Create("Player");
    const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Eye");
    eye->tag = "MainCamera";
    camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetParent(engine::Ref<engine::Transform>(player->transform()), false);
    eye->transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    Raise(QM05::ViewEnum::SetPlayer, engine::Ref<engine::Transform>(player->transform()));
  }

  void PlacePlayer(engine::Vector3 at, float yaw) {
    player->transform().SetPosition(at);
    player->transform().SetEulerAngles({0.0f, yaw, 0.0f});
  }

  engine::Ref<engine::Transform> Thing(const std::string& name, engine::Vector3 at) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->transform().SetPosition(at);
    return engine::Ref<engine::Transform>(object->transform());
  }

  // Where a widget sits on the HUD's canvas when it follows this world point.
  engine::Vector2 Projected(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x * hud->m_XProportion, screen.y * hud->m_YProportion};
  }

  static engine::Vector2 Anchored(const engine::Ref<engine::Transform>& widget) {
    return widget->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::Camera> camera;
};
