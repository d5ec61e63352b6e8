/*
 * Checks which HUD GamePanelMediator::GamePanelExpan() hands out while panels and mediators come
 * and go. The answer depends on both: a mediator has to be registered, and the component it was
 * given must be a HUD that still exists. Otherwise the result is null, not a stale pointer.
 * Opening a HUD over one still up returns the first panel, and the repeated registration is logged
 * as an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "hud/HudFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using QM05::GamePanelMediator;

class NotAHud : public engine::Component {};

class HudHandle : public HudFixture {};

TEST_F(HudHandle, IsAbsentBeforeTheFirstHud) {
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

TEST_F(HudHandle, IsTheRegisteredHudUntilItsMediatorGoes) {
  OpenHud();
  const Ref<QM05::GamePanel> first = hud;
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), first.get());
  HxFramework::MVC::HxApplicationBasse::Instance()->RemoveMediator(
      std::string(GamePanelMediator::NAME));
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
  // Removing the mediator did not close the panel, so that is done here before a new HUD can open.
  engine::PanelManager::Close(*first);
  Step();
  OpenHud();
  EXPECT_NE(hud.get(), first.get());
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), hud.get());
}

TEST_F(HudHandle, IsAbsentOnceTheHudObjectIsDestroyed) {
  OpenHud();
  engine::Destroy(Ref<SceneObject>(hud->gameObject()));
  // Destruction takes effect with the frame, hence the step.
  Step();
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

TEST_F(HudHandle, ASecondHudShownWithoutClosingKeepsTheFirst) {
  OpenHud();
  const Ref<QM05::GamePanel> first = hud;
  // The menu root opening the HUD again over a match that never closed it.
  EXPECT_EQ(engine::PanelManager::Open<QM05::GamePanel>(), first);
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), first.get());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Has Mediator:GameMediator"));
}

TEST_F(HudHandle, APanelWithoutTheInterfaceIsNoHud) {
  Ref<engine::Component> plain = SceneObject::Create("Plain")->AddComponent<NotAHud>();
  HxFramework::MVC::HxApplicationBasse::Instance()->RegisterMediator(
      std::make_shared<GamePanelMediator>(plain));
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

}  // namespace
