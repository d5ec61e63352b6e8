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

namespace {

using engine::Ref;
using engine::SceneObject;
using QM05::GamePanelMediator;

class SilentHud : public engine::Component, public QM05::GamePanelExpan {
 public:
  void RefreshGameTime(int) override {}
  void SwitchWeaponCountDown(int) override {}
  void RefreshMagazine(QM01::WeaponType, int, int) override {}
  void RefresbStar(float) override {}
  void CreateDamage(const std::string&, engine::Vector3, bool) override {}
  void RefreshHelmetDurability(float) override {}
  void RefreshShoesDurability(float) override {}
  void ShowNpcHp(Ref<engine::Transform>, float, const std::string&, bool) override {}
  void RemoveNpcHp(Ref<engine::Transform>) override {}
  void ChangeStarColor(bool) override {}
  void ShowInvincibleTime(float) override {}
  void ShowReviveTime(float) override {}
  void ZombieBuffing(bool) override {}
  void ZombieSkillCD(float) override {}
  void ZombieCountDown(float) override {}
  void ZombieAttackUp(int) override {}
  void PoisonUpdate(Ref<engine::Transform>) override {}
  void PoisonHit() override {}
};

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
