#pragma once
#include <string>

#include "engine/content/SceneFiles.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The test arena as the window tests and the benchmark draw it: its camera looks north from the
// south end, over Crate2, at eye height. The sky colour is the camera's in the scene file.
namespace arena {

inline const engine::Color kSky{0.53f, 0.74f, 0.92f, 1.0f};

// Loads the arena at the start of the next frame.
inline void Load() { engine::SceneManager::LoadScene("TestArena"); }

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
