#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "hud/GamePanel.h"

// The in-match HUD on its layout, opened the way the menu root opens it over a map scene, and
// what its widgets show. The MVC root must exist: the HUD registers its mediator there.
class GameHud {
 public:
  static engine::Ref<QM05::GamePanel> Open() {
    const engine::Ref<QM05::GamePanel> hud = engine::PanelManager::Open<QM05::GamePanel>();
    if (!hud) ADD_FAILURE() << "the HUD did not open";
    return hud;
  }

  static std::string Text(const QM05::GamePanel& hud, std::string_view widget) {
    const auto text = Get<engine::Text>(hud, widget);
    return text ? text->text : std::string();
  }
  static void SetText(const QM05::GamePanel& hud, std::string_view widget, std::string value) {
    if (const auto text = Get<engine::Text>(hud, widget)) text->SetText(std::move(value));
  }

  static float Fill(const QM05::GamePanel& hud, std::string_view widget) {
    const auto image = Get<engine::Image>(hud, widget);
    return image ? image->fillAmount() : -1.0f;
  }

  // The widget's own switch, whatever its parents show.
  static bool Shown(const QM05::GamePanel& hud, std::string_view widget) {
    const engine::Ref<engine::Transform> t = hud.Widget(widget);
    if (!t) ADD_FAILURE() << "the HUD has no widget " << widget;
    return t && t->gameObject().activeSelf();
  }

  template <class T>
  static engine::Ref<T> Get(const QM05::GamePanel& hud, std::string_view widget) {
    const engine::Ref<engine::Transform> t = hud.Widget(widget);
    if (!t) ADD_FAILURE() << "the HUD has no widget " << widget;
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
};
