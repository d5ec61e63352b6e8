/*
 * Checks which health bars the HUD holds after an NPC shows its bar, takes hits or turns infected.
 * SetUp opens the HUD before a test spawns its NPCs; each test then acts on an NPC directly and
 * compares the strings that Bars() builds from the HUD's dictionary. Name, fill and colour thus
 * fail or pass in a single comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/CgEnemyHp.h"
#include "player/body/FPSPlayer.h"
#include "support/GameHud.h"

using engine::Ref;
using engine::Transform;

namespace {

// The HUD's health bars, by the bone each follows, e.g. "Bip001 Head:Bot0:50:enemy"; an enemy's
// bar is red, a friend's green.
class NpcHpBar : public NpcFixture {
 protected:
  void SetUp() override {
    NpcFixture::SetUp();
    engine::SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
    hud = GameHud::Open();
  }

  std::vector<std::string> Bars() {
    std::vector<std::string> bars;
    hud->m_NpcHpDic.ForEach([&bars](Transform& head, QM05::CgEnemyHp& bar) {
      // The comparison is exact: opaque pure red reads as enemy and every other colour as friend.
      const bool enemy = bar.ImgEnemyHp->color == engine::Color(1, 0, 0, 1);
      bars.push_back(head.gameObject().name + ":" + bar.TxtName->text + ":" +
                     std::to_string(std::lround(bar.ImgEnemyHp->fillAmount() * 100)) +
                     (enemy ? ":enemy" : ":friend"));
    });
    return bars;
  }

  Ref<QM05::GamePanel> hud;
};

TEST_F(NpcHpBar, TheBarShowsForTwoSecondsAndFollowsHitsMeanwhile) {
  MakePlayer({30, 0, 30}, NpcCamp::Police);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  npc->IsShootTarget = false;
  // This hit lands before ShowHp, so it costs health without creating a bar. It turns up in the
  // next expectation: 150 - 15 = 135, and 135 / 150 is 90 percent.
  npc->Hit("Hero", "AKMS", 15, false, {}, {});
  EXPECT_TRUE(Bars().empty()) << "a hidden bar stays hidden";

  npc->ShowHp();
  EXPECT_EQ(Bars(), std::vector<std::string>{"Bip001 Head:Bot0:90:enemy"});
  // 15 + 60 = 75 of 150 are now lost, so the visible bar has to drop to 50 without another ShowHp
  // call.
  npc->Hit("Hero", "AKMS", 60, false, {}, {});
  EXPECT_EQ(Bars(), std::vector<std::string>{"Bip001 Head:Bot0:50:enemy"});

  // The HUD lets the bar fade a second after the last call; a hit after the NPC's two seconds
  // brings no new one.
  StepSeconds(2.1f);
  ASSERT_TRUE(Bars().empty());
  npc->Hit("Hero", "AKMS", 15, false, {}, {});
  EXPECT_TRUE(Bars().empty());
}

// One row of the side check; playerCamp is not used when withPlayer is false.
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
  const std::vector<std::string> bars = Bars();
  ASSERT_EQ(bars.size(), 1u);
  // rfind picks the text after the last colon, so the name and the fill before it do not matter
  // here.
  EXPECT_EQ(bars[0].substr(bars[0].rfind(':') + 1), c.side);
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
  npc->ShowHp();
  // The bar has to be there first, or finding none after the infection would prove nothing.
  ASSERT_EQ(Bars().size(), 1u);
  npc->Infected("Zed");
  EXPECT_TRUE(Bars().empty());
}

}  // namespace
