// What the HUD shows: the feeds, the read-outs, the overlays and the start of a match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "hud/GamePanelMediator.h"
#include "hud/HudFixture.h"
#include "hud/HudMenuLink.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponType.h"

namespace {

using engine::Payload;
using List = std::vector<Payload>;
using QM01::WeaponType;
using QM05::ViewEnum;

class HudDisplays : public HudFixture {
 public:
  std::string TextOf(std::string_view widget) const { return Get<engine::Text>(widget)->text; }

  // The payload is read by position: killer, victim, whether the killer is on the player's side,
  // weapon, headshot.
  void Kill(const std::string& killer, const std::string& victim, const std::string& weapon) {
    Raise(ViewEnum::AddKillTips, List{killer, victim, true, weapon, false});
  }
};

TEST_F(HudDisplays, TheKillFeedHoldsTwoRowsAndFades) {
  OpenHud();
  Kill("A", "B", "AK47");
  Kill("C", "D", "AK47");
  Kill("E", "F", "AWM");
  // The third kill pushes out the first; the newest row is the last in the list.
  ASSERT_EQ(hud->KillTipsList().size(), 2u);
  const engine::Ref<engine::Transform> newest(hud->KillTipsList()[1]->transform());
  EXPECT_EQ(newest->Find("TxtKiller")->gameObject().GetComponent<engine::Text>()->text, "E");
  const auto icon = newest->Find("ImgWeaponIcon")->gameObject().GetComponent<engine::Image>();
  ASSERT_TRUE(icon->sprite);
  // The icon's sprite is not always named like the weapon: a kill with the AWM shows the sprite
  // AWP.
  EXPECT_EQ(icon->sprite->name, "AWP");
  // Three seconds standing, then a second of fading.
  Step(170);
  EXPECT_EQ(hud->KillTipsList().size(), 2u);
  Step(80);
  EXPECT_LT(hud->KillTipsList().size(), 2u);
}

TEST_F(HudDisplays, TheKillFeedColoursStandForTheCamps) {
  OpenHud();
  Raise(ViewEnum::AddKillTips,
        List{std::string("Ann"), std::string("Bob"), false, std::string("AK47"), true});
  const engine::Ref<engine::Transform> row(hud->KillTipsList()[0]->transform());
  const auto killer = row->Find("TxtKiller")->gameObject().GetComponent<engine::Text>();
  const auto victim = row->Find("TxtVictim")->gameObject().GetComponent<engine::Text>();
  // The third entry is false, so the killer gets the enemy colour and the victim the ally colour.
  // The last entry, true, turns on the headshot icon.
  EXPECT_EQ(killer->color, hud->m_EnemyNameColor);
  EXPECT_EQ(victim->color, hud->m_AllyNameColor);
  EXPECT_TRUE(row->Find("ImgHeadShoot")->gameObject().activeSelf());
}

TEST_F(HudDisplays, AMagazineReachesItsCardAndTheCurrentWeaponOnlyWhenCurrent) {
  OpenHud();
  // Makes the sniper rifle the current weapon before any magazine arrives.
  Raise(ViewEnum::RefreshWeaponType, 1);
  hud->RefreshMagazine(WeaponType::Sniper, 5, 20);
  hud->RefreshMagazine(WeaponType::Pistol, 7, 49);
  hud->RefreshMagazine(WeaponType::Knife, 1, 1);
  EXPECT_EQ(TextOf("TxtPistolClipAmmo"), "7");
  EXPECT_EQ(TextOf("TxtPistolAmmo"), "/49");
  EXPECT_EQ(TextOf("TxtSniperClipAmmo"), "5");
  // The pistol and knife refreshes came later, yet the current read-out keeps the sniper's 5 and
  // 20. Each magazine reaches the current read-out only if its type is the one in hand.
  EXPECT_EQ(TextOf("TxtCurClipAmmo"), "5");
  EXPECT_EQ(TextOf("TxtCurAmmo"), "/20");
}

TEST_F(HudDisplays, TheClockReadsMinutesAndSeconds) {
  OpenHud();
  // 125 seconds are 2 x 60 + 5, padded to two digits each. Both clock texts are written, whichever
  // mode is played.
  hud->RefreshGameTime(125);
  EXPECT_EQ(TextOf("TxtTimePvp"), "02:05");
  EXPECT_EQ(TextOf("TxtTimePve"), "02:05");
}

// A later overlay sequence takes over from an earlier one, so a stale fade-out cannot hide the
// scope while the player aims.
TEST_F(HudDisplays, TheLatestSightCallDecidesTheOverlay) {
  // Three orders are played, each with the later call coming while the earlier sequence may still
  // run: show then hide, hide then show, and show, hide, show. The long wait after each gives a
  // stale sequence time to do its damage.
  OpenHud();
  const auto overlay = Get<engine::CanvasGroup>("ImgSniperMirror");
  hud->ShowSight(true);
  Step(5);
  hud->ShowSight(false);
  Step(40);
  EXPECT_FALSE(Active("ImgSniperMirror"));
  // Hides an overlay that is already hidden, so this fade-out has nothing to do but could still
  // switch the object off later.
  hud->ShowSight(false);
  Step(5);
  hud->ShowSight(true);
  Step(40);
  EXPECT_TRUE(Active("ImgSniperMirror"));
  EXPECT_FLOAT_EQ(overlay->alpha, 1.0f);
  hud->ShowSight(true);
  Step(10);
  hud->ShowSight(false);
  Step(10);
  hud->ShowSight(true);
  Step(40);
  EXPECT_TRUE(Active("ImgSniperMirror"));
}

TEST_F(HudDisplays, ASecondHeadshotRestartsTheBadge) {
  OpenHud();
  Raise(ViewEnum::HeadShoot);
  Step(30);
  const engine::Transform& badge = hud->Widget("ImgHeadShoot")->gameObject().transform();
  EXPECT_GT(badge.localScale().x, 0.9f);
  Raise(ViewEnum::HeadShoot);
  // Checked with no frame in between: the second event itself puts the scale back to zero, from
  // above 0.9, before the badge grows again.
  EXPECT_EQ(badge.localScale().x, 0.0f);
  Step(200);
  EXPECT_FALSE(Active("ImgHeadShoot"));
}

TEST_F(HudDisplays, TheCrosshairSpringsOutAndShrinksBack) {
  OpenHud();
  hud->RefresbStar(80.0f);
  hud->ChangeStarColor(true);
  EXPECT_EQ(Get<engine::Image>("StarTop")->color, engine::Color(1, 0, 0, 1));
  Step(60);
  const float size = Get<engine::RectTransform>("Star")->sizeDelta().x;
  // After 60 frames the size has come back from 80 to 40 or just under, without falling as far as
  // 36.
  EXPECT_LE(size, 40.0f);
  EXPECT_GT(size, 36.0f);
}

// The three warnings start together and are half gone after 30 frames. After 70 the ammo warning
// is invisible through its alpha alone; its object stays active, so activity says nothing about
// whether it can be seen.
TEST_F(HudDisplays, WarningsAndFlashesFadeOnGameTime) {
  OpenHud();
  Raise(ViewEnum::NoMoreAmmo);
  hud->PoisonHit();
  Raise(ViewEnum::AddHitTip, engine::Vector3{1, 0, 0});
  Step(30);
  EXPECT_NEAR(Get<engine::CanvasGroup>("ImgNoAmmo")->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(Get<engine::CanvasGroup>("ImgPoisonHit")->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(Get<engine::Image>("ImgHit")->color.a, 0.5f, 0.02f);
  Step(40);
  EXPECT_EQ(Get<engine::CanvasGroup>("ImgNoAmmo")->alpha, 0.0f);
  EXPECT_TRUE(Active("ImgNoAmmo"));
}

TEST_F(HudDisplays, ModeDisplaysFollowTheirCalls) {
  OpenHud(::GameMode::Zombie);
  Raise(ViewEnum::SetGameModeIsPve, false);
  EXPECT_TRUE(Active("ZombieAtkUp"));
  EXPECT_TRUE(Active("ZombieIcon"));
  EXPECT_FALSE(Active("TxtTargetKill"));
  hud->ZombieCountDown(4.2f);
  EXPECT_TRUE(Active("ZombieCountDown"));
  // Seconds are rounded up, so 4.2 reads as 5 and the display does not show zero while time is
  // left. Zero itself hides it.
  EXPECT_NE(TextOf("TxtZombieCountDown").find(":5"), std::string::npos);
  hud->ZombieCountDown(0.0f);
  EXPECT_FALSE(Active("ZombieCountDown"));
  hud->ZombieAttackUp(3);
  EXPECT_EQ(TextOf("TxtZombieAtkValue"), "150%");
  hud->ShowReviveTime(0.5f);
  EXPECT_TRUE(Active("ImgReviveTime"));
  // The value is a fraction that goes straight into the ring's fill; zero puts the whole display
  // away.
  EXPECT_FLOAT_EQ(Get<engine::Image>("ImgReviveValue")->fillAmount(), 0.5f);
  hud->ShowReviveTime(0.0f);
  EXPECT_FALSE(Active("ImgReviveTime"));
}

TEST_F(HudDisplays, EachModesTipShowsAtItsFirstThreeMatches) {
  for (int match = 1; match <= 4; ++match) {
    OpenHud(::GameMode::Sniper);
    EXPECT_EQ(Active("ImgModeTips"), match <= 3) << match;
    // The HUD has to be closed and a frame passed before the next round, since opening over one
    // still up returns the same panel instead of a new match's.
    engine::PanelManager::Close(*hud);
    Step();
  }
  // The count stops with the last tip shown: the fourth match neither shows one nor adds to it.
  EXPECT_EQ(store().GetInt("Sniper_Tips", -1), 3);
}

TEST_F(HudDisplays, TheTutorialIsAskedForShortlyAfterTheShowUntilItWasSeen) {
  // The link installed here is a local, so the previous one has to be put back before the test
  // ends.
  QM05::HudMenuLink& previous = QM05::HudMenuLink::Current();
  QM05::HudMenuLink menu;
  QM05::HudMenuLink::Install(menu);
  OpenHud();
  // The request comes a few frames after the show, not with it.
  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_EQ(menu.record().firstGuides, 1);
  engine::PanelManager::Close(*hud);
  Step();
  store().SetInt("FirstGuide", 1);
  OpenHud();
  for (int frame = 0; frame < 5; ++frame) Step();
  // Still the one request from the first HUD: once FirstGuide is stored, the second asks for
  // nothing.
  EXPECT_EQ(menu.record().firstGuides, 1);
  QM05::HudMenuLink::Install(previous);
}

// A screen size and the one factor from its pixels to canvas units.
struct ScaleCase {
  int width;
  int height;
  float scale;
};

class HudCanvasScale : public HudDisplays, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(HudCanvasScale, UsesOneFactorForBothAxes) {
  OpenHud(::GameMode::Team, GetParam().width, GetParam().height);
  EXPECT_FLOAT_EQ(hud->m_XProportion, GetParam().scale);
  EXPECT_FLOAT_EQ(hud->m_YProportion, GetParam().scale);
}

// The factor is the larger of 1280 / width and 720 / height. For 2400 x 1080 those are 0.53 and
// 0.67, so height decides; for 1024 x 768 they are 1.25 and 0.94, so width does.
INSTANTIATE_TEST_SUITE_P(Screens, HudCanvasScale,
                         ::testing::Values(ScaleCase{1280, 720, 1.0f},
                                           ScaleCase{2400, 1080, 720.0f / 1080.0f},
                                           ScaleCase{1024, 768, 1280.0f / 1024.0f}));

// In these three modes the change button takes over the shop's place, which is compared by world
// position. Each mode gets a HUD of its own, closed before the next opens.
TEST_F(HudDisplays, KnifeSniperAndAnnihilationHideTheSlotsAndMoveTheShop) {
  for (::GameMode mode : {::GameMode::Knife, ::GameMode::Sniper, ::GameMode::Annihilate}) {
    OpenHud(mode);
    EXPECT_FALSE(Active("BtnPistol"));
    EXPECT_EQ(hud->Widget("BtnChangeWeapon")->position(), hud->Widget("ImgShopPos")->position());
    engine::PanelManager::Close(*hud);
    Step();
  }
}

TEST_F(HudDisplays, TheRadarOutsideTheBattleRoyaleCoversTwoHundredUnits) {
  OpenHud();
  EXPECT_FLOAT_EQ(hud->MapSize, 200.0f);
  // Half of 1024 over the map size: 512 / 200 = 2.56.
  EXPECT_FLOAT_EQ(hud->m_RadarZoom, 2.56f);
  EXPECT_FALSE(Active("ImgRadarFrame"));
}

// The event alone has to close the panel and, a frame later, leave the mediator with no HUD to
// hand out.
TEST_F(HudDisplays, ClosingTheHudLetsGoOfIt) {
  OpenHud();
  EXPECT_EQ(QM05::GamePanelMediator::GamePanelExpan(), hud.get());
  Raise(ViewEnum::HideGamePanel);
  Step();
  EXPECT_EQ(QM05::GamePanelMediator::GamePanelExpan(), nullptr);
}

}  // namespace

namespace {

// A map id and the world size expected for it. The unnamed namespace keeps this type apart from
// the RadarCase of the radar tests.
struct RadarCase {
  int mapId;
  float mapSize;
};

class HudBattleRadar : public HudDisplays, public ::testing::WithParamInterface<RadarCase> {};

// A map the radar knows no size for keeps the default one, and no map picture is looked for.
TEST_P(HudBattleRadar, SizesTheMapByItsId) {
  // Set before the HUD opens, because the radar takes its size while opening.
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurVORXMapId(GetParam().mapId);
  OpenHud(::GameMode::BattleGrounds);
  EXPECT_FLOAT_EQ(hud->MapSize, GetParam().mapSize);
  // The zoom follows from the size: map 1 gives 512 / 245, about 2.09, and map 4 gives 512 / 460,
  // about 1.11.
  EXPECT_FLOAT_EQ(hud->m_RadarZoom, 0.5f * 1024.0f / GetParam().mapSize);
  EXPECT_TRUE(Active("ImgRadarFrame"));
}

INSTANTIATE_TEST_SUITE_P(Maps, HudBattleRadar,
                         ::testing::Values(RadarCase{1, 245.0f}, RadarCase{4, 460.0f},
                                           RadarCase{9, 200.0f}));

}  // namespace
