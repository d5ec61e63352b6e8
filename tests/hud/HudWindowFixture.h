#pragma once
#include <string>
#include <string_view>

#include "HudAds.h"
#include "HudFixture.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/HudMenuLink.h"
#include "support/PanelGestures.h"

// The HUD with the windows it opens: ads the test plays out and the menu's side held by the test.
class HudWindowFixture : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    previousMenu_ = &QM05::HudMenuLink::Current();
    QM05::HudMenuLink::Install(menu);
    ads.Register();
  }

  void TearDown() override {
    HudAds::Unregister();
    QM05::HudMenuLink::Install(*previousMenu_);
    HudFixture::TearDown();
  }

  // A finger on a window's widget, found by name, or by a name and the path below it
  // ("ImgAdGrenade/BtnBuy").
  static void Tap(const engine::UIPanel& panel, const WidgetIndex& widgets, std::string_view name) {
    const std::size_t slash = name.find('/');
    engine::Ref<engine::Transform> widget = widgets.Find(name.substr(0, slash));
    if (widget && slash != std::string_view::npos) widget = widget->Find(name.substr(slash + 1));
    std::string path;
    for (engine::Ref<engine::Transform> t = widget; t && t.get() != &panel.transform();
         t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    ASSERT_FALSE(path.empty()) << "no widget " << name;
    PanelGestures::Tap(panel, path);
  }

  // A finger on a widget itself, for copies that share their template's name.
  static void TapWidget(const engine::RectTransform& widget) {
    const auto corners = widget.GetWorldCorners();
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2.0f,
                             (corners[0].y + corners[2].y) / 2.0f};
    for (const engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine::Input::Feed({{engine::Touch{0, phase, at, {}}}, {}, {}, {}, {}});
      engine::Runtime::Run(1);
    }
  }

  // Frames of real time, whatever the time scale.
  void Seconds(float seconds) {
    Step(static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f));
  }

  HudAds ads;
  HeldMenuLink menu;

 private:
  QM05::HudMenuLink* previousMenu_ = nullptr;
};
