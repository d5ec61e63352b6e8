// The radar and the enemy markers: where an NPC is drawn for where the player stands and looks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hud/HudWorldFixture.h"

namespace {

using engine::Payload;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using List = std::vector<Payload>;
using QM05::ViewEnum;

// Outside the battle royale one world unit is 0.5 x 1024 / 200 = 2.56 radar units.
constexpr float kZoom = 2.56f;

// One placement of player and NPC with what should be drawn. `icon` is the expected place on the
// radar; `marker` says whether the on-screen marker is visible and counts only for enemies, since
// others get none.
struct RadarCase {
  const char* name;
  Vector3 player;
  float yaw;
  Vector3 npc;
  bool enemy;
  Vector2 icon;
  bool marker;
};

class RadarTable : public HudWorldFixture, public ::testing::WithParamInterface<RadarCase> {};

// The icon stands at the NPC's offset from the player times the zoom, with world z as radar y, and
// no further than 100 from the centre. Yaw has no part in it. For the diagonal case the offset
// (30, 40) is 50 long, 128 on the radar, and is cut back to 100 along the same direction: (60,
// 80).
TEST_P(RadarTable, DrawsTheNpcWhereItStandsFromThePlayer) {
  const RadarCase& c = GetParam();
  OpenHudWithPlayer();
  PlacePlayer(c.player, c.yaw);
  const Ref<Transform> npc = Thing("Npc", c.npc);
  Raise(ViewEnum::AddNpcToRader, List{npc, c.enemy});
  Step();
  const Transform* icon = hud->gamePageData->NpcRadarDic.Find(npc.get());
  ASSERT_TRUE(icon);
  EXPECT_NEAR(icon->localPosition().x, c.icon.x, 0.01f);
  EXPECT_NEAR(icon->localPosition().y, c.icon.y, 0.01f);
  EXPECT_TRUE(icon->gameObject().activeInHierarchy());
  const Transform* marker = hud->gamePageData->NpcPosDic.Find(npc.get());
  // An ally has no marker entry at all, while an enemy keeps its entry and only has the object
  // switched off when it should not be seen.
  EXPECT_EQ(marker != nullptr, c.enemy);
  if (marker) {
    EXPECT_EQ(marker->gameObject().activeSelf(), c.marker);
  }
  // Only the arrow turns; the map slides under it.
  const float turn = hud->Widget("ImgPlayer")->localRotation().eulerAngles().z;
  // The arrow turns by minus the yaw, and angles may come back as 0 to 360. With yaw 90 it reads
  // 270, the sum is 360, and the remainder makes that 0.
  EXPECT_NEAR(std::remainder(turn + c.yaw, 360.0f), 0.0f, 0.01f);
  const Vector3 map = hud->Widget("ImgMapBg")->localPosition();
  // The map moves against the player: standing at (10, 10) puts it at (-25.6, -25.6).
  EXPECT_NEAR(map.x, -c.player.x * kZoom, 0.01f);
  EXPECT_NEAR(map.y, -c.player.z * kZoom, 0.01f);
}

// A marker needs the enemy in front and near enough. At 50 units it still shows and at 60 it does
// not, although both icons sit on the rim; at 10 units it shows or hides by the facing alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadarTable,
    ::testing::Values(
        RadarCase{"FarEastOnTheRim", {0, 0, 0}, 0, {300, 0, 0}, true, {100, 0}, false},
        RadarCase{"AheadShown", {0, 0, 0}, 0, {0, 0, 10}, true, {0, 25.6f}, true},
        RadarCase{"BehindHidden", {0, 0, 0}, 0, {0, 0, -10}, true, {0, -25.6f}, false},
        RadarCase{"TooFarAheadHidden", {0, 0, 0}, 0, {0, 0, 60}, true, {0, 100}, false},
        RadarCase{"FacingEast", {10, 0, 10}, 90, {20, 0, 10}, true, {25.6f, 0}, true},
        RadarCase{"FacingAwayHidden", {0, 0, 0}, 180, {0, 0, 10}, true, {0, 25.6f}, false},
        RadarCase{"DiagonalClampedJustInReach", {5, 0, 5}, 45, {35, 0, 45}, true, {60, 80}, true},
        RadarCase{"AllyHasNoMarker", {0, 0, 0}, 0, {0, 0, 10}, false, {0, 25.6f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class Radar : public HudWorldFixture {};

TEST_F(Radar, AnEnemyMarkerStandsAtTheScreenPointAboveTheNpc) {
  // A screen twice the reference: half a canvas unit per pixel.
  OpenHudWithPlayer(::GameMode::Team, 2560, 1440);
  ASSERT_FLOAT_EQ(hud->m_XProportion, 0.5f);
  PlacePlayer({0, 0, 0}, 0);
  // The marker floats 0.9 above the NPC, so this height puts it level with the eye. Straight ahead
  // at eye height is the middle of the screen: 1280 x 720 pixels, halved to (640, 360) on the
  // canvas.
  const Ref<Transform> straight = Thing("Straight", {0, kEyeHeight - 0.9f, 10});
  const Ref<Transform> aside = Thing("Aside", {3, 0, 20});
  Raise(ViewEnum::AddNpcToRader, List{straight, true});
  Raise(ViewEnum::AddNpcToRader, List{aside, true});
  Step();
  Transform* centre = hud->gamePageData->NpcPosDic.Find(straight.get());
  ASSERT_TRUE(centre);
  EXPECT_NEAR(Anchored(Ref<Transform>(*centre)).x, 640.0f, 0.1f);
  EXPECT_NEAR(Anchored(Ref<Transform>(*centre)).y, 360.0f, 0.1f);
  Transform* side = hud->gamePageData->NpcPosDic.Find(aside.get());
  ASSERT_TRUE(side);
  // The same 0.9 is added to the NPC's height of 0 before projecting. Standing to the right, it
  // must land right of the centre.
  const Vector2 expected = Projected(Vector3{3, 0.9f, 20});
  EXPECT_NEAR(Anchored(Ref<Transform>(*side)).x, expected.x, 0.1f);
  EXPECT_NEAR(Anchored(Ref<Transform>(*side)).y, expected.y, 0.1f);
  EXPECT_GT(expected.x, 640.0f);
}

TEST_F(Radar, ADestroyedNpcLosesItsIconAndMarkerTheFrameAfter) {
  OpenHudWithPlayer();
  const Ref<Transform> npc = Thing("Npc", {0, 0, 10});
  Raise(ViewEnum::AddNpcToRader, List{npc, true});
  Step();
  // Held from before the destruction, because the dictionary entries will be gone by the time the
  // widgets are checked.
  const Ref<Transform> icon(*hud->gamePageData->NpcRadarDic.Find(npc.get()));
  const Ref<Transform> marker(*hud->gamePageData->NpcPosDic.Find(npc.get()));
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
  Step();  // the NPC goes at the end of this frame
  Step();  // and its widgets with the next
  EXPECT_FALSE(icon);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(hud->gamePageData->NpcRadarDic.empty());
  EXPECT_TRUE(hud->gamePageData->NpcPosDic.empty());
}

TEST_F(Radar, AddingTheSameNpcTwiceKeepsOneIconAndRemovalTakesBoth) {
  OpenHudWithPlayer();
  const Ref<Transform> radar = hud->Widget("ImgRadar");
  const int before = radar->childCount();
  const Ref<Transform> npc = Thing("Npc", {0, 0, 10});
  Raise(ViewEnum::AddNpcToRader, List{npc, true});
  // The second call says ally, yet the first entry stands: still one icon, and the marker is not
  // taken away.
  Raise(ViewEnum::AddNpcToRader, List{npc, false});
  EXPECT_EQ(radar->childCount(), before + 1);
  EXPECT_EQ(hud->gamePageData->NpcRadarDic.size(), 1u);
  EXPECT_EQ(hud->gamePageData->NpcPosDic.size(), 1u);
  const Ref<Transform> icon(*hud->gamePageData->NpcRadarDic.Find(npc.get()));
  // Removal takes the transform itself as payload, not a list as adding does.
  Raise(ViewEnum::RemoveNpcToRader, npc);
  Step();
  EXPECT_FALSE(icon);
  EXPECT_TRUE(hud->gamePageData->NpcRadarDic.empty());
  EXPECT_TRUE(hud->gamePageData->NpcPosDic.empty());
  // The NPC can come back on the radar.
  Raise(ViewEnum::AddNpcToRader, List{npc, true});
  EXPECT_EQ(hud->gamePageData->NpcRadarDic.size(), 1u);
}

TEST_F(Radar, InTheMountainsEnemiesHaveNoMarker) {
  OpenHudWithPlayer(::GameMode::MountainSnipe);
  // Ten units straight ahead, where a Team match would show the marker, so only the mode can be
  // what hides it.
  const Ref<Transform> npc = Thing("Npc", {0, 0, 10});
  Raise(ViewEnum::AddNpcToRader, List{npc, true});
  Step();
  const Transform* marker = hud->gamePageData->NpcPosDic.Find(npc.get());
  ASSERT_TRUE(marker);
  EXPECT_FALSE(marker->gameObject().activeSelf());
}

TEST_F(Radar, ThePoisonCircleFollowsItsCallsNotTheFrames) {
  OpenHudWithPlayer(::GameMode::BattleGrounds);
  // A battle-royale map of its own size gives its own zoom; the test reads it from the HUD.
  const float zoom = hud->m_RadarZoom;
  PlacePlayer({10, 0, 20}, 0);
  const Ref<Transform> circle = Thing("Poison", {40, 0, -10});
  circle->SetLocalScale({3, 1, 3});
  hud->PoisonUpdate(circle);
  const Ref<Transform> poison = hud->Widget("ImgPoison");
  EXPECT_TRUE(poison->gameObject().activeSelf());
  // The offset is taken as for NPCs: 40 - 10 = 30 across and -10 - 20 = -30 up, times the zoom.
  // The circle's scale of 3 is multiplied by the zoom as well.
  EXPECT_NEAR(poison->localPosition().x, 30 * zoom, 0.01f);
  EXPECT_NEAR(poison->localPosition().y, -30 * zoom, 0.01f);
  EXPECT_NEAR(poison->localScale().x, 3 * zoom, 0.01f);
  EXPECT_NEAR(poison->localScale().z, 3 * zoom, 0.01f);
  PlacePlayer({0, 0, 0}, 0);
  Step();
  // The player now stands at the origin, where a fresh offset would be 40. The old 30 stays until
  // PoisonUpdate is called again.
  EXPECT_NEAR(poison->localPosition().x, 30 * zoom, 0.01f);
}

}  // namespace
