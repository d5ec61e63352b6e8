#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "support/GameTest.h"
#include "support/SilentHud.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using QM05::GamePanelMediator;

class NotAHud : public engine::Component {};

class HudHandle : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
  }

  Ref<SilentHud> OpenHud() {
    Ref<SilentHud> hud = SceneObject::Create("GamePanel")->AddComponent<SilentHud>();
    root->RegisterMediator(std::make_shared<GamePanelMediator>(hud));
    return hud;
  }

  Ref<HxFramework::MVC::HxMVCApplication> root;
};

TEST_F(HudHandle, IsAbsentBeforeTheFirstHud) {
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

TEST_F(HudHandle, IsTheRegisteredHudUntilItsMediatorGoes) {
  const Ref<SilentHud> hud = OpenHud();
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), hud.get());
  root->RemoveMediator(std::string(GamePanelMediator::NAME));
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
  const Ref<SilentHud> next = OpenHud();
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), next.get());
}

TEST_F(HudHandle, IsAbsentOnceTheHudObjectIsDestroyed) {
  const Ref<SilentHud> hud = OpenHud();
  engine::Destroy(Ref<SceneObject>(hud->gameObject()));
  Step();
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

TEST_F(HudHandle, ASecondHudShownWithoutClosingKeepsTheFirst) {
  const Ref<SilentHud> first = OpenHud();
  OpenHud();
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), first.get());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Has Mediator:GameMediator"));
}

TEST_F(HudHandle, APanelWithoutTheInterfaceIsNoHud) {
  Ref<engine::Component> plain = SceneObject::Create("Plain")->AddComponent<NotAHud>();
  root->RegisterMediator(std::make_shared<GamePanelMediator>(plain));
  EXPECT_EQ(GamePanelMediator::GamePanelExpan(), nullptr);
}

}  // namespace
