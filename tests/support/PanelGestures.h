#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPanel.h"

// A finger on a widget of an open panel, found by its path below the panel ("Bg/BtnClose"):
// each touch state is one frame, as the event system sees a player's finger.
class PanelGestures {
 public:
  // The widget's centre on the screen; a test failure when the panel has no such widget.
  static engine::Vector2 Centre(const engine::UIPanel& panel, std::string_view path) {
    const engine::Ref<engine::RectTransform> rect = panel.FindWidget<engine::RectTransform>(path);
    if (!rect) {
      ADD_FAILURE() << "panel " << panel.panelName() << " has no widget " << path;
      return {};
    }
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }

  static void Tap(const engine::UIPanel& panel, std::string_view path) {
    const engine::Vector2 at = Centre(panel, path);
    Touch(engine::TouchPhase::Began, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
  }

  // A tap on a widget given itself, for the repeated cards of a list that share their names.
  static void Tap(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2.0f,
                             (corners[0].y + corners[2].y) / 2.0f};
    Touch(engine::TouchPhase::Began, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
  }

  // Down, still for whole frames covering `seconds`, then up.
  static void Hold(const engine::UIPanel& panel, std::string_view path, float seconds) {
    const engine::Vector2 at = Centre(panel, path);
    Touch(engine::TouchPhase::Began, at, {});
    const int frames = static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime()));
    for (int i = 0; i < frames; ++i) Touch(engine::TouchPhase::Stationary, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
  }

  // Down on the widget, moved by `by` screen pixels in equal steps, then up where it ended.
  static void Drag(const engine::UIPanel& panel, std::string_view path, engine::Vector2 by,
                   int steps = 5) {
    engine::Vector2 at = Centre(panel, path);
    Touch(engine::TouchPhase::Began, at, {});
    const engine::Vector2 step = by / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
      at = at + step;
      Touch(engine::TouchPhase::Moved, at, step);
    }
    Touch(engine::TouchPhase::Ended, at, {});
  }

 private:
  static void Touch(engine::TouchPhase phase, engine::Vector2 at, engine::Vector2 delta) {
    engine::Input::Feed({{engine::Touch{0, phase, at, delta}}, {}, {}, {}, {}});
    engine::Runtime::Run(1);
  }
};
