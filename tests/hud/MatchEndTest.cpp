// The HUD's end of a match: the banner, the result tables and the hand-over to the result screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudWindowFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIPanel.h"
#include "framework/Handler.h"
#include "hud/SettlementRewardPanel.h"
#include "hud/SettlementTables.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace {

// The level results live in a library above the HUD's; a bare panel of their name stands in.
class SettlementPanel : public engine::UIPanel {
 public:
  static void Describe(engine::Fields&) {}
};

}  // namespace

ENGINE_COMPONENT(SettlementPanel)

namespace {

using engine::PanelManager;
using engine::Ref;
using QM05::SettlementRewardPanel;
using QM05::SettlementTables;
using QM05::ViewEnum;

struct Banner {
  ::GameMode mode;
  bool isWin;
  // The one banner widget expected to be active, which also serves as the case's printed name.
  const char* shown;
};

// GoogleTest finds this overload by the argument's type, so a failing case prints as "ZombieWin"
// and not as raw bytes.
void PrintTo(const Banner& b, std::ostream* os) { *os << b.shown; }

class MatchEndBanner : public HudWindowFixture, public ::testing::WithParamInterface<Banner> {};

TEST_P(MatchEndBanner, ShowsOneBannerAndClearsTheControls) {
  OpenHud(GetParam().mode);
  Raise(ViewEnum::WinTip, GetParam().isWin);
  // All four banners are checked, not just the expected one, so a second banner left showing fails
  // the case too.
  for (const char* banner : {"Win", "Lost", "SoliderWin", "ZombieWin"})
    EXPECT_EQ(Active(banner), std::string(banner) == GetParam().shown) << banner;
  EXPECT_FALSE(Active("GameUI"));
  EXPECT_EQ(ads.Count("Banner:GameOver"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchEndBanner,
                         ::testing::Values(Banner{::GameMode::Zombie, true, "SoliderWin"},
                                           Banner{::GameMode::Zombie, false, "ZombieWin"},
                                           Banner{::GameMode::Team, true, "Win"},
                                           Banner{::GameMode::Knife, false, "Lost"}));

class MatchEnd : public HudWindowFixture {
 public:
  void SetUp() override {
    HudWindowFixture::SetUp();
    // The listener records the map id carried by each MVP command, letting a test check both that
    // the command was sent and how often.
    HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
        static_cast<int>(QM01::CmdEnum::PVPMapObtainMVP),
        HxFramework::Handler(
            [this](const engine::Payload& p) { mvpMaps.push_back(engine::PayloadCast<int>(p)); }));
  }

  // A set-up roster of five a camp, the player on `camp`.
  QM01::PVPInfoModel& Roster(::GameMode mode, PVPCamp camp) {
    // Mode and camp are set before the call that creates the roster. The returned reference points
    // into PVPInfo, so use it only while that roster is still the current one.
    QM01::GameInfoProxy::Instance().GameMode = mode;
    QM01::PVPInfoModel::SetCurPvpCamp(camp);
    QM01::GameInfoProxy::Instance().GameModeToPVPAndCreatePVP();
    return *QM01::GameInfoProxy::Instance().PVPInfo;
  }

  std::vector<int> mvpMaps;
};

struct Placement {
  ::GameMode mode;
  // Compared both with the ad call and with the name of the panel's InterPos value, so the two
  // must be spelled alike.
  const char* interstitial;
};

class MatchEndPlacement : public MatchEnd, public ::testing::WithParamInterface<Placement> {};

// The settlement follows the interstitial's end, whether or not one showed.
TEST_P(MatchEndPlacement, ClosesTheHudAndOpensTheSettlementAfterItsInterstitial) {
  Roster(GetParam().mode, PVPCamp::BLUE);
  OpenHud(GetParam().mode);
  Raise(ViewEnum::GameOver);
  EXPECT_EQ(ads.calls.back(), std::string("Interstitial:") + GetParam().interstitial);
  // The interstitial has been asked for but has not ended, so the settlement must not be open yet.
  EXPECT_FALSE(PanelManager::Get<SettlementRewardPanel>());
  // The HUD is gone one frame after the event, while the interstitial is still pending; its
  // closing does not wait for the ad.
  Step();
  EXPECT_FALSE(hud) << "the HUD stays after the game over";
  // No frame is stepped after this, so the settlement has to open from within the ad's own
  // completion.
  ads.Finish();
  const Ref<SettlementRewardPanel> panel = PanelManager::Get<SettlementRewardPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(engine::EnumNames<HxSDK::Ad::InterstitialPos>::Name(panel->InterPos),
            GetParam().interstitial);
  EXPECT_EQ(panel->layer(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchEndPlacement,
    ::testing::Values(Placement{::GameMode::Team, "PVPSettlementPanel"},
                      Placement{::GameMode::Zombie, "ZombieSettlementPanel"},
                      Placement{::GameMode::BattleGrounds, "VORXSettlementPanel"},
                      Placement{::GameMode::Knife, "PVESettlementPanel"},
                      Placement{::GameMode::Annihilate, "PVESettlementPanel"}));

// The level modes have their own result screen, which comes with the mode screens.
TEST_F(MatchEnd, ALevelEndsOnItsOwnResultScreenWithoutTables) {
  // Both modes share one test body, so each round must close its result panel and step a frame
  // before the next one opens the HUD.
  for (const ::GameMode mode : {::GameMode::PVE, ::GameMode::MountainSnipe}) {
    OpenHud(mode);
    log().Clear();
    Raise(ViewEnum::GameOver);
    Step();
    EXPECT_FALSE(hud);
    const Ref<engine::UIPanel> results = PanelManager::Get("SettlementPanel");
    ASSERT_TRUE(results) << "the level results open";
    EXPECT_EQ(results->transform().parent().get(),
              &PanelManager::LayerRoot(engine::UILayer::Common).transform());
    // Unlike the team-style modes, a level asks for no ad on this path and sends no MVP command.
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(PanelManager::Get<SettlementRewardPanel>());
    EXPECT_TRUE(mvpMaps.empty());
    PanelManager::Close(*results);
    Step();
  }
}

TEST_F(MatchEnd, AfterTheGameOverLaterEventsReachNoHud) {
  Roster(::GameMode::Team, PVPCamp::BLUE);
  OpenHud();
  Raise(ViewEnum::GameOver);
  Step();
  ads.Finish();
  // Emptied after the normal end of the match, so anything recorded from here on comes from the
  // two late events.
  ads.calls.clear();
  Raise(ViewEnum::WinTip, true);
  Raise(ViewEnum::LoadingAd);
  // 90 frames are 1.5 s at 60 frames a second, longer than the one second the loading overlay
  // waits before its interstitial, so a surviving handler would have time to show up.
  Step(90);
  EXPECT_TRUE(ads.calls.empty());
}

// The player's row leads its camp before the sort and stays ahead of equal experience after it.
TEST_F(MatchEnd, ATieWithTheBestBotMakesThePlayerMvpWithTheBonus) {
  QM01::PVPInfoModel& info = Roster(::GameMode::Team, PVPCamp::BLUE);
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurPVPMapId(3);
  // The player and the second blue bot tie on four kills, so only the tie rule can decide who is
  // MVP.
  info.PlayerInfo->SetKillNumber(4);
  info.BlueCampAIList[1]->SetKillNumber(4);
  info.RedCampAIList[0]->SetKillNumber(2);
  const SettlementTables tables = SettlementTables::Build(info);
  EXPECT_TRUE(info.PlayerInfo->IsMVP);
  EXPECT_FALSE(info.BlueCampAIList[1]->IsMVP);
  ASSERT_EQ(tables.blue.size(), 5u);
  ASSERT_EQ(tables.red.size(), 5u);
  EXPECT_TRUE(tables.blue[0]->IsPlayer);
  EXPECT_EQ(tables.blue[1]->Name, info.BlueCampAIList[1]->Name);
  EXPECT_EQ(tables.red[0]->Name, info.RedCampAIList[0]->Name);
  // TeamOrder is the zero-based place after sorting and must match the row's index in the table.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tables.blue[static_cast<std::size_t>(i)]->TeamOrder, i);
  // Won (4 + 4 kills against 2), MVP, nobody of its camp better: 4 + 200 + 100 + 50.
  EXPECT_TRUE(tables.player->IsWin);
  EXPECT_EQ(tables.player->GetCoinNumber, 354);
  EXPECT_EQ(tables.winCamp, PVPCamp::BLUE);
  EXPECT_EQ(tables.playerCamp, PVPCamp::BLUE);

  OpenHud();
  // Drops whatever was recorded while the tables were built and the HUD opened, so the single 3
  // expected below can only come from the game over.
  mvpMaps.clear();
  Raise(ViewEnum::GameOver);
  EXPECT_EQ(mvpMaps, std::vector<int>{3});
}

TEST_F(MatchEnd, ABetterBotTakesTheMvpAndALosingPlayersCampLoses) {
  QM01::PVPInfoModel& info = Roster(::GameMode::Team, PVPCamp::RED);
  info.PlayerInfo->SetKillNumber(1);
  info.BlueCampAIList[2]->SetKillNumber(6);
  const SettlementTables tables = SettlementTables::Build(info);
  EXPECT_FALSE(info.PlayerInfo->IsMVP);
  EXPECT_TRUE(info.BlueCampAIList[2]->IsMVP);
  // With one kill the player still heads the red table, although the MVP, with six, is on the blue
  // side.
  EXPECT_TRUE(tables.red[0]->IsPlayer);
  EXPECT_EQ(tables.blue[0]->Name, info.BlueCampAIList[2]->Name);
  EXPECT_TRUE(tables.blue[0]->IsMvp);
  EXPECT_EQ(tables.winCamp, PVPCamp::BLUE);
  OpenHud();
  Raise(ViewEnum::GameOver);
  // The MVP command is for the player alone: a bot taking the title sends nothing.
  EXPECT_TRUE(mvpMaps.empty());
}

TEST_F(MatchEnd, TheInMatchInterstitialShowsItsOverlayForASecondFirst) {
  OpenHud();
  Raise(ViewEnum::LoadingAd);
  // One frame is enough for the overlay but not for the ad, which follows only after the second is
  // over.
  Step();
  EXPECT_TRUE(Active("ImgLoadingAd"));
  EXPECT_TRUE(ads.calls.empty());
  Seconds(1.0f);
  EXPECT_EQ(ads.Count("Interstitial:GamePanel"), 1);
  // The overlay stays up while the ad is running and goes only when the ad ends.
  EXPECT_TRUE(Active("ImgLoadingAd"));
  ads.Finish();
  EXPECT_FALSE(Active("ImgLoadingAd"));
}

TEST_F(MatchEnd, WithAdsSwitchedOffTheInMatchInterstitialShowsNothing) {
  ads.removeAds = true;
  OpenHud();
  Raise(ViewEnum::LoadingAd);
  // Half a second more than the usual wait, so a delayed request would have been recorded by now.
  Seconds(1.5f);
  EXPECT_FALSE(Active("ImgLoadingAd"));
  EXPECT_TRUE(ads.calls.empty());
}

}  // namespace
