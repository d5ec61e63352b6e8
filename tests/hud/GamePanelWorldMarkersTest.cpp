// The HUD's warnings and read-outs over the world: grenades, snipers, hits, health bars and
// damage numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/CgEnemyHp.h"
#include "hud/HudWorldFixture.h"

namespace {

using engine::Payload;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using List = std::vector<Payload>;
using QM05::ViewEnum;

class WorldMarkers : public HudWorldFixture {
 public:
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

  // A wall on the cover layer between the eye and a point 8 units ahead.
  void BuildWall() {
    const auto wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(31);
    wall->transform().SetPosition({0, 1, 4});
    wall->AddComponent<engine::BoxCollider>()->size = {6, 6, 0.5f};
  }
};

TEST_F(WorldMarkers, AGrenadeWarningShowsFromFortyPercentOfItsFuseWhileInSight) {
  OpenHudWithPlayer();
  const Ref<Transform> grenade = Thing("Grenade", {0, 1, 8});
  Raise(ViewEnum::AddGrebadeTip, List{grenade, 4.0f});
  Raise(ViewEnum::AddGrebadeTip, List{grenade, 4.0f});
  ASSERT_EQ(hud->m_GrenadeTip.size(), 1u);
  Ref<engine::Image> tip(*hud->m_GrenadeTip.Find(grenade.get()));
  StepSeconds(1.5f);
  EXPECT_FALSE(tip->gameObject().activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(tip->gameObject().activeSelf());
  const engine::Vector2 at = Anchored(Ref<Transform>(tip->transform()));
  EXPECT_NEAR(at.x, Projected({0, 1.2f, 8}).x, 0.1f);
  EXPECT_NEAR(at.y, Projected({0, 1.2f, 8}).y, 0.1f);
  // Eight units away: (30 - 8) / 30.
  EXPECT_NEAR(tip->transform().localScale().x, 22.0f / 30.0f, 0.01f);
  // Turned away from it, the player sees no warning.
  PlacePlayer({0, 0, 0}, 180);
  Step();
  EXPECT_FALSE(tip->gameObject().activeSelf());
  // When the fuse has burnt the warning goes with its entry.
  StepSeconds(2.4f);
  EXPECT_FALSE(tip);
  EXPECT_TRUE(hud->m_GrenadeTip.empty());
}

TEST_F(WorldMarkers, AGrenadeBehindCoverHasNoWarning) {
  OpenHudWithPlayer();
  BuildWall();
  const Ref<Transform> grenade = Thing("Grenade", {0, 1, 8});
  Raise(ViewEnum::AddGrebadeTip, List{grenade, 4.0f});
  StepSeconds(2.0f);
  const engine::Image* tip = hud->m_GrenadeTip.Find(grenade.get());
  ASSERT_TRUE(tip);
  EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST_F(WorldMarkers, AGrenadeThatExplodesEarlyTakesItsWarningAlong) {
  OpenHudWithPlayer();
  const Ref<Transform> grenade = Thing("Grenade", {0, 1, 8});
  Raise(ViewEnum::AddGrebadeTip, List{grenade, 4.0f});
  const Ref<engine::Image> tip(*hud->m_GrenadeTip.Find(grenade.get()));
  engine::Destroy(Ref<engine::SceneObject>(grenade->gameObject()));
  Step(2);
  EXPECT_FALSE(tip);
  EXPECT_TRUE(hud->m_GrenadeTip.empty());
  // The fill tween that outlives it finds nothing to remove.
  StepSeconds(4.5f);
}

// A warning's fill tween can end a frame after its grenade went, when a new grenade already has
// its own warning. The late end removes by the dead grenade's key: its instance id, never given
// again. The new grenade has the dead one's name, place and parent, so a key made of any of those,
// or of an address the allocator hands out again, would name the new warning.
TEST_F(WorldMarkers, AWarningThatEndsAfterItsGrenadeLeavesTheNextGrenadesWarning) {
  OpenHudWithPlayer();
  const Ref<Transform> first = Thing("Grenade", {0, 1, 8});
  // Its fill reaches 0 in the 60th frame.
  Raise(ViewEnum::AddGrebadeTip, List{first, 59.5f / 60.0f});
  Step(58);
  engine::Destroy(Ref<engine::SceneObject>(first->gameObject()));
  Step();
  ASSERT_FALSE(first);
  const Ref<Transform> second = Thing("Grenade", {0, 1, 8});
  Raise(ViewEnum::AddGrebadeTip, List{second, 4.0f});
  ASSERT_TRUE(hud->m_GrenadeTip.Find(second.get()));
  const Ref<engine::Image> tip(*hud->m_GrenadeTip.Find(second.get()));
  Step(2);
  EXPECT_TRUE(tip);
  EXPECT_EQ(hud->m_GrenadeTip.Find(second.get()), tip.get());
  EXPECT_EQ(hud->m_GrenadeTip.size(), 1u);
}

struct HitCase {
  const char* name;
  ::GameMode mode;
  Vector3 direction;
  bool arrow;
  Vector3 up;  // where the arrow points on the screen
};

class HitTips : public WorldMarkers, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTips, FlashAndPointTowardsTheAttacker) {
  const HitCase& c = GetParam();
  OpenHudWithPlayer(c.mode);
  Raise(ViewEnum::AddHitTip, c.direction);
  EXPECT_FLOAT_EQ(Get<engine::Image>("ImgHit")->color.a, 1.0f);
  ASSERT_EQ(hud->m_HitTipDic.size(), c.arrow ? 1u : 0u);
  if (!c.arrow) return;
  Step();
  const Ref<engine::Image> tip = hud->m_HitTipDic.front().tip;
  const Vector3 up = tip->transform().up();
  EXPECT_NEAR(up.x, c.up.x, 0.01f);
  EXPECT_NEAR(up.y, c.up.y, 0.01f);
  // A second held, a second of fading, then gone.
  Step(100);
  EXPECT_TRUE(tip);
  Step(30);
  EXPECT_FALSE(tip);
  EXPECT_TRUE(hud->m_HitTipDic.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTips,
    ::testing::Values(
        HitCase{"FromAhead", ::GameMode::Team, {0, 0, 1}, true, {0, 1, 0}},
        HitCase{"FromTheRight", ::GameMode::Team, {1, 0, 0}, true, {1, 0, 0}},
        HitCase{"FromBehindLeft", ::GameMode::Team, {-1, 0, -1}, true, {-0.7071f, -0.7071f, 0}},
        HitCase{"WithoutDirection", ::GameMode::Team, {0, 0, 0}, false, {}},
        HitCase{"InTheMountains", ::GameMode::MountainSnipe, {1, 0, 0}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An arrow left alone while the camera holds still must turn again once the camera turns, or once
// something else has turned the arrow.
TEST_F(WorldMarkers, AHitArrowTurnsAgainOnlyWhenTheCameraOrTheArrowTurned) {
  OpenHudWithPlayer(::GameMode::Team);
  Raise(ViewEnum::AddHitTip, Vector3{1, 0, 0});
  Step();
  Step();
  Transform& arrow = hud->m_HitTipDic.front().tip->transform();
  EXPECT_NEAR(arrow.up().x, 1.0f, 0.01f);
  camera->transform().SetLocalEulerAngles({0, 90, 0});  // now facing where the hit came from
  Step();
  EXPECT_NEAR(arrow.up().y, 1.0f, 0.01f);
  arrow.SetLocalEulerAngles({0, 0, 45});
  Step();
  EXPECT_NEAR(arrow.up().y, 1.0f, 0.01f);
}

TEST_F(WorldMarkers, ASniperWarningCountsDownItsTwoSecondsOnce) {
  OpenHudWithPlayer(::GameMode::PVE);
  const Ref<Transform> sniper = Thing("Sniper", {2, 0, 20});
  Raise(ViewEnum::AddPveSniperTip, List{sniper, 2.0f});
  Step();
  const Ref<engine::Image> tip(*hud->m_SniperTip.Find(sniper.get()));
  const auto label = tip->transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
  EXPECT_TRUE(tip->gameObject().activeSelf());
  StepSeconds(1.0f);
  // A second warning for the same sniper while the first runs changes nothing.
  Raise(ViewEnum::AddPveSniperTip, List{sniper, 2.0f});
  EXPECT_EQ(hud->m_SniperTip.size(), 1u);
  Step();
  EXPECT_EQ(label->text, "1.0");
  const engine::Vector2 at = Anchored(Ref<Transform>(tip->transform()));
  EXPECT_NEAR(at.y, Projected({2, 2.5f, 20}).y, 0.1f);
  StepSeconds(1.1f);
  EXPECT_FALSE(tip);
  EXPECT_TRUE(hud->m_SniperTip.empty());
}

TEST_F(WorldMarkers, ASniperWarningIsTakenBackWhenTheSniperStopsAiming) {
  OpenHudWithPlayer(::GameMode::PVE);
  const Ref<Transform> sniper = Thing("Sniper", {2, 0, 20});
  Raise(ViewEnum::AddPveSniperTip, List{sniper, 2.0f});
  const Ref<engine::Image> tip(*hud->m_SniperTip.Find(sniper.get()));
  Raise(ViewEnum::RemovePveSniperTip, sniper);
  Step();
  EXPECT_FALSE(tip);
  // After that a new warning may start.
  Raise(ViewEnum::AddPveSniperTip, List{sniper, 2.0f});
  EXPECT_EQ(hud->m_SniperTip.size(), 1u);
}

TEST_F(WorldMarkers, AHealthBarKeptUpByCallsStaysThenFadesWithinATenthOfASecond) {
  OpenHudWithPlayer();
  const Ref<Transform> head = Thing("Head", {0, 1.7f, 6});
  hud->ShowNpcHp(head, 0.8f, "Bot", true);
  const Ref<QM05::CgEnemyHp> bar(*hud->m_NpcHpDic.Find(head.get()));
  EXPECT_EQ(bar->ImgEnemyHp->color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(bar->TxtName->text, "Bot");
  for (int i = 0; i < 120; ++i) {
    hud->ShowNpcHp(head, 0.8f, "Bot", true);
    Step();
    ASSERT_TRUE(bar->gameObject().activeSelf()) << "frame " << i;
  }
  // A change of health alone moves the fill and does not extend the bar's time.
  hud->ShowNpcHp(head, 0.5f, "Bot", true);
  EXPECT_FLOAT_EQ(bar->ImgEnemyHp->fillAmount(), 0.5f);
  StepSeconds(0.95f);
  EXPECT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->CanvasGroup()->alpha, 1.0f);
  StepSeconds(0.2f);
  EXPECT_FALSE(bar);
  EXPECT_TRUE(hud->m_NpcHpDic.empty());
}

TEST_F(WorldMarkers, HealthBarsForAlliesDeadNpcsAndRemovals) {
  OpenHudWithPlayer();
  const Ref<Transform> ally = Thing("Ally", {1, 1.7f, 6});
  const Ref<Transform> dead = Thing("Dead", {-1, 1.7f, 6});
  hud->ShowNpcHp(ally, 1.0f, "Friend", false);
  EXPECT_EQ(hud->m_NpcHpDic.Find(ally.get())->TxtName->color, engine::Color(0, 1, 0, 1));
  // A first bar at zero health is made and fades like any other.
  hud->ShowNpcHp(dead, 0.0f, "Gone", true);
  ASSERT_TRUE(hud->m_NpcHpDic.Contains(dead.get()));
  // A bar that reaches zero goes at once.
  hud->ShowNpcHp(ally, 0.0f, "Friend", false);
  EXPECT_FALSE(hud->m_NpcHpDic.Contains(ally.get()));
  StepSeconds(1.2f);
  EXPECT_FALSE(hud->m_NpcHpDic.Contains(dead.get()));
  hud->ShowNpcHp(ally, 0.7f, "Friend", false);
  hud->RemoveNpcHp(ally);
  EXPECT_TRUE(hud->m_NpcHpDic.empty());
}

TEST_F(WorldMarkers, AHealthBarBehindCoverIsHidden) {
  OpenHudWithPlayer();
  BuildWall();
  const Ref<Transform> head = Thing("Head", {0, 1.7f, 8});
  hud->ShowNpcHp(head, 0.8f, "Bot", true);
  Step();
  EXPECT_FALSE(hud->m_NpcHpDic.Find(head.get())->gameObject().activeSelf());
}

TEST_F(WorldMarkers, DamageNumbersDriftAndGoWhileTheGameStandsStill) {
  OpenHudWithPlayer();
  engine::Time::SetTimeScale(0.0f);
  const Ref<Transform> parent = hud->Widget("TxtDamageNum")->parent();
  const int before = parent->childCount();
  hud->CreateDamage("60", {200, 100, 5}, true);
  hud->CreateDamage("30", {400, 100, 5}, false);
  ASSERT_EQ(parent->childCount(), before + 2);
  const Ref<engine::Text> head =
      parent->GetChild(before)->gameObject().GetComponent<engine::Text>();
  const Ref<engine::Text> body =
      parent->GetChild(before + 1)->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(head->text, "60");
  EXPECT_EQ(head->color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(body->color, engine::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(head->transform().localScale().x, 0.5f);
  EXPECT_NEAR(Anchored(Ref<Transform>(head->transform())).x, 200.0f, 0.01f);
  Step(40);
  EXPECT_FALSE(head);
  EXPECT_FALSE(body);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
