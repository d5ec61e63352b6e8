#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "player/body/FPSPlayer.h"
#include "support/SilentHud.h"

using engine::Ref;
using engine::Transform;

namespace {

// Remembers the health-bar calls, e.g. "show:Bot0:0.5:enemy".
class BarHud : public SilentHud {
 public:
  std::vector<std::string> calls;

  void ShowNpcHp(Ref<Transform> tf, float hp, const std::string& name, bool isEnemy) override {
    calls.push_back("show:" + (tf ? tf->gameObject().name : std::string("none")) + ":" + name +
                    ":" + std::to_string(static_cast<int>(hp * 100)) +
                    (isEnemy ? ":enemy" : ":friend"));
  }
  void RemoveNpcHp(Ref<Transform> tf) override {
    calls.push_back("remove:" + tf->gameObject().name);
  }
};

class NpcHpBar : public NpcFixture {
 protected:
  void SetUp() override {
    NpcFixture::SetUp();
    auto root =
        engine::SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
    hud = engine::SceneObject::Create("GamePanel")->AddComponent<BarHud>();
    root->RegisterMediator(std::make_shared<QM05::GamePanelMediator>(hud));
  }
  Ref<BarHud> hud;
};

TEST_F(NpcHpBar, TheBarShowsForTwoSecondsAndFollowsHitsMeanwhile) {
  MakePlayer({30, 0, 30}, NpcCamp::Police);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  npc->IsShootTarget = false;
  npc->Hit("Hero", "AKMS", 15, false, {}, {});
  EXPECT_TRUE(hud->calls.empty()) << "a hidden bar stays hidden";

  npc->ShowHp();
  npc->Hit("Hero", "AKMS", 60, false, {}, {});
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"show:Bip001 Head:Bot0:90:enemy",
                                                  "show:Bip001 Head:Bot0:50:enemy"}));

  StepSeconds(2.1f);
  hud->calls.clear();
  npc->Hit("Hero", "AKMS", 15, false, {}, {});
  EXPECT_TRUE(hud->calls.empty());
}

struct SideCase {
  bool withPlayer;
  NpcCamp playerCamp;
  NpcCamp npcCamp;
  const char* side;
};

class BarSide : public NpcHpBar, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BarSide, TheBarTellsWhetherTheNpcIsThePlayersEnemy) {
  const SideCase& c = GetParam();
  if (c.withPlayer) MakePlayer({30, 0, 30}, c.playerCamp);
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, c.npcCamp);
  npc->ShowHp();
  ASSERT_EQ(hud->calls.size(), 1u);
  EXPECT_EQ(hud->calls[0].substr(hud->calls[0].rfind(':') + 1), c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Camps, BarSide,
    ::testing::Values(SideCase{false, NpcCamp::None, NpcCamp::Terrorist, "friend"},
                      SideCase{true, NpcCamp::None, NpcCamp::Police, "enemy"},
                      SideCase{true, NpcCamp::Police, NpcCamp::Police, "friend"},
                      SideCase{true, NpcCamp::Police, NpcCamp::Terrorist, "enemy"}));

TEST_F(NpcHpBar, InfectionTakesTheBarAway) {
  SetMode(GameMode::Zombie);
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  npc->Infected("Zed");
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"remove:Bip001 Head"}));
}

}  // namespace
