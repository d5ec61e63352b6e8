#pragma once
#include <string>

#include "engine/content/SceneFiles.h"
#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The test arena as the window tests and the benchmark draw it. The arena file holds colliders
// only, so each box collider gets a cube of its size and a camera looks north from the south
// end, over Crate2, at eye height.
namespace arena {

inline const engine::Color kSky{0.53f, 0.74f, 0.92f, 1.0f};
inline const engine::Color kGround{0.30f, 0.55f, 0.25f, 1.0f};
inline const engine::Color kWall{0.6f, 0.6f, 0.62f, 1.0f};
inline const engine::Color kCrate{0.85f, 0.15f, 0.1f, 1.0f};
inline const engine::Vector3 kCameraPosition{0.0f, 1.7f, -19.0f};

inline engine::Color ColorOf(const std::string& name) {
  if (name.rfind("Ground", 0) == 0) return kGround;
  if (name.rfind("Crate", 0) == 0) return kCrate;
  return kWall;
}

inline void Dress() {
  for (const engine::Ref<engine::BoxCollider>& box :
       engine::FindObjectsOfType<engine::BoxCollider>()) {
    engine::Ref<engine::SceneObject> cube = engine::SceneObject::Create(box->name() + "Mesh");
    cube->SetLayer(box->gameObject().layer());
    cube->transform().SetParent(engine::Ref<engine::Transform>(box->transform()), false);
    cube->transform().SetLocalPosition(box->center);
    cube->transform().SetLocalScale(box->size);
    engine::Ref<engine::MeshRenderer> renderer = cube->AddComponent<engine::MeshRenderer>();
    renderer->material().SetColor(ColorOf(box->name()));
  }
  engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().SetPosition(kCameraPosition);
  eye->transform().SetEulerAngles({5.0f, 0.0f, 0.0f});
  eye->AddComponent<engine::Camera>()->backgroundColor = kSky;
  engine::Ref<engine::SceneObject> sun = engine::SceneObject::Create("Sun");
  sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
}

// Loads the arena (at the start of the next frame) and dresses it once it is there.
inline void Load() {
  engine::SceneManager::LoadScene("TestArena");
  engine::SceneManager::AddSceneLoadedListener([](const engine::Scene&) { Dress(); });
}

// A HUD-like canvas at the 1280x720 reference size: `count` widgets, half sprite images (some
// filled) and half one-line texts, in a grid.
inline engine::Ref<engine::SceneObject> MakeHud(int count) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Hud");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1280, 720});
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::SceneObject> widget = engine::SceneObject::Create("W" + std::to_string(i));
    widget->transform().SetParent(engine::Ref<engine::Transform>(root->transform()), false);
    engine::RectTransform& rect = *widget->AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({110, 40});
    rect.SetAnchoredPosition({-560.0f + 125.0f * static_cast<float>(i % 10),
                              300.0f - 60.0f * static_cast<float>(i / 10)});
    if (i % 2 == 0) {
      engine::Image& image = *widget->AddComponent<engine::Image>();
      image.SetSprite("UI/TestSprite");
      if (i % 4 == 0) {
        image.type = engine::ImageType::Filled;
        image.SetFillAmount(0.7f);
      }
    } else {
      engine::Text& text = *widget->AddComponent<engine::Text>();
      text.text = "Score <color=#FFD700>" + std::to_string(i * 10) + "</color>";
      text.fontSize = 20;
    }
  }
  return root;
}

}  // namespace arena
