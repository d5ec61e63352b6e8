// The scoreboards' smaller rewards: the team-mates' likes for the player and the player page's
// ad offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScoreboardFixture.h"
#include "engine/ui/Button.h"
#include "hud/SettlementRewardPanel.h"
#include "match/SETTING_BTN.h"
#include "menu/InsertAdPanel.h"
#include "menu/SettingPanel.h"
#include "modes/ZombieSettleMentPanel.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::Ref;

// One place on the board and the inclusive range its like count is drawn from.
struct LikesCase {
  const char* name;
  ::GameMode mode;
  // Counted from 0 and passed to LikeCount as it stands.
  int place;
  int fewest;
  int most;
};

// gtest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const LikesCase& c, std::ostream* os) { *os << c.name; }

class Likes : public ScoreboardFixture, public ::testing::WithParamInterface<LikesCase> {};

// Every count of the range comes up and none outside it.
TEST_P(Likes, DrawsTheRangeOfThePlayersPlace) {
  const LikesCase& c = GetParam();
  // The player takes one of the five blue places, so four blue bots and five red ones are given;
  // Finish checks these sizes.
  Finish(c.mode, {PVPCamp::BLUE,
                  {1, 1},
                  {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                  {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
  // The two panels are different types, so one branch is converted to the shared base by hand to
  // give the conditional a common type.
  const Ref<QM01::PVPSettleMentBoard> panel =
      c.mode == ::GameMode::Zombie
          ? Ref<QM01::PVPSettleMentBoard>(Open<QM01::ZombieSettleMentPanel>())
          : Open<QM01::PVPSettleMentPanel>();
  ASSERT_TRUE(panel);
  std::vector<int> seen;
  // The counts are random, so many draws are needed to meet both ends. Each range holds four
  // counts; were they equally likely, one end would stay unseen with a chance of 0.75 to the power
  // of 300, practically nil.
  for (int draw = 0; draw < 300; ++draw)
    seen.push_back(panel->AllPlayerInfoRoot->LikeCount(c.place));
  // The smallest and largest draw must equal the ends, which rules out any draw beyond them.
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), c.fewest);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), c.most);
}

INSTANTIATE_TEST_SUITE_P(Cases, Likes,
                         ::testing::Values(LikesCase{"TeamBest", ::GameMode::Team, 0, 3, 6},
                                           LikesCase{"TeamSecond", ::GameMode::Team, 1, 1, 4},
                                           LikesCase{"TeamThird", ::GameMode::Team, 2, 0, 3},
                                           LikesCase{"TeamLast", ::GameMode::Team, 4, 0, 3},
                                           LikesCase{"ZombieTopKiller", ::GameMode::Zombie, 1, 1,
                                                     4},
                                           LikesCase{"ZombieSecond", ::GameMode::Zombie, 2, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerPage : public ScoreboardFixture {
 protected:
  // Brings a team match's board to the player's page. The tests call it after their own
  // preparations, because the board reads the match and the weapons as they stand by then.
  Ref<QM01::PVPSettleMentBoard> OpenOnThePage() {
    Finish(::GameMode::Team, {PVPCamp::BLUE,
                              {3, 1},
                              {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                              {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    const auto panel = Open<QM01::PVPSettleMentPanel>();
    // The cover's 0.3 s and the slide's 0.8 s make 1.1 s, so 1.2 s leaves the camps in place
    // before the board is told to go on.
    Seconds(kUntilCountdown);
    panel->AllPlayerViewContinueOption();
    Seconds(1.0f);
    return panel;
  }
};

// Coins by ad come on top of the match coins; a closed offer with nothing won changes nothing.
TEST_F(PlayerPage, CoinsByAdAddWhatTheOfferPaid) {
  const auto panel = OpenOnThePage();
  // Read before the offers pay, to keep the match's own share apart from the coins by ad.
  const int match = panel->MatchCoins();
  panel->PlayerInfoRoot->GetCoinByAdCallBack(0);
  panel->PlayerInfoRoot->GetCoinByAdCallBack(1200);
  // A command sent for the offer that paid 0 would show up as an extra entry between the two.
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), (std::vector<int>{match, 1200}));
  EXPECT_EQ(panel->CreditedCoins(), match + 1200);
  // The fixture starts the player with 1000 coins; with 50 match coins the sum would be 1000 + 50
  // + 1200 = 2250.
  EXPECT_EQ(player().CurCoin(), 1000 + match + 1200);
}

// A watched ad lends the offered weapon for the next match and shows it in the new-weapon pop-up.
TEST_F(PlayerPage, AWatchedTrialAdLendsTheWeapon) {
  const auto panel = OpenOnThePage();
  const QM01::WeaponModel* offered = panel->PlayerInfoRoot->m_TestWeapon;
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(Text(panel->PlayerInfoRoot->widgets(), "TxtTestWeaponName"), offered->Name);
  // This just asks for the ad. Nothing may be lent until ads.Pay() reports it watched, which is
  // why the recorded interactions are still empty here.
  panel->PlayerInfoRoot->OnTestWeapon();
  ASSERT_EQ(ads.asked, std::vector<std::string>{"PVPSettlementPanel"});
  EXPECT_TRUE(interactions.empty());
  ads.Pay();
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::TryUseWeapon), std::vector<int>{offered->Id});
  EXPECT_EQ(interactions, std::vector<int>{1});
  // The offer is gone once used, so it cannot be taken twice from the same page.
  EXPECT_FALSE(panel->PlayerInfoRoot->widgets().Shown("BtnTestWeapon"));
}

// The settings' Home on the player page leaves for the menu without the hand-over; the other
// answers stay.
TEST_F(PlayerPage, TheSettingsHomeLeavesForTheMenuWithoutTheHandOver) {
  const auto panel = OpenOnThePage();
  // Kept from before the tap, so the check measures the change and does not depend on loads
  // recorded earlier.
  const int loads = menuLink().menuLoads;
  TapOn(*panel, *panel->PlayerInfoRoot->widgets().Get<engine::Button>("SettingBtn"));
  const auto settings = engine::PanelManager::Get<QM01::SettingPanel>();
  ASSERT_TRUE(settings && settings->openData && settings->openData->OnPanelHideCallBack);
  // Home has to come last because it closes the panel that the other two answers must leave open.
  // The answers go straight to the callback that the page gave the settings.
  for (const SETTING_BTN answer : {SETTING_BTN::Continue, SETTING_BTN::Replay, SETTING_BTN::Home}) {
    settings->openData->OnPanelHideCallBack(answer);
    Step();
    if (answer != SETTING_BTN::Home) {
      EXPECT_TRUE(panel) << "stays for any other answer";
    }
  }
  // The Ref turns false once its panel is destroyed, so it tells whether the board has left.
  EXPECT_FALSE(panel);
  EXPECT_EQ(menuLink().menuLoads, loads + 1);
  EXPECT_FALSE(engine::PanelManager::Get<QM05::SettlementRewardPanel>());
  EXPECT_EQ(player().CurCup(), 100) << "no hand-over, no trophies";
}

TEST_F(PlayerPage, NoLockedWeaponLeavesNoTrialOffer) {
  // Done before the page opens, since the trial weapon is chosen from those still locked.
  for (QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    weapon->SetUnLocked(true);
  const auto panel = OpenOnThePage();
  EXPECT_EQ(panel->PlayerInfoRoot->m_TestWeapon, nullptr);
  EXPECT_FALSE(panel->PlayerInfoRoot->widgets().Shown("BtnTestWeapon"));
}

}  // namespace

namespace {

// Interstitials that wait for the test to end them.
class HeldInterstitials : public ScriptedRewardAds {
 public:
  // Reports that interstitials are available, so the board asks for one and waits.
  bool HasInterstitialManager() const override { return true; }
  // Notes the request as text: the position, "+self" for a self ad, then the cooldown cut to whole
  // seconds. "PVPSettlementPanel cd0" thus means no self ad and a cooldown below one second.
  void ShowInterstitial(std::string_view adPos, Action next, bool selfAd, float coolDown) override {
    asked.push_back(std::string(adPos) + (selfAd ? "+self" : "") + " cd" +
                    std::to_string(static_cast<int>(coolDown)));
    // Kept instead of called, which leaves the ad running until the test calls it. A second
    // request would replace the first.
    held = std::move(next);
  }
  Action held;
};

struct ShowCase {
  const char* name;
  ::GameMode mode;
  // The whole request in the format HeldInterstitials::ShowInterstitial writes.
  const char* asked;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowFlow : public ScoreboardFixture, public ::testing::WithParamInterface<ShowCase> {};

// The board waits for its interstitial, then for the cover to fade, and then slides in.
TEST_P(ShowFlow, TheBoardComesAfterTheInterstitialAndTheCover) {
  const ShowCase& c = GetParam();
  HeldInterstitials held;
  // Takes the place of the fixture's ads and has to be registered before the panel opens, because
  // the request is expected as soon as Open returns.
  HxSDK::SDKMgr::RegisterAdLayer([&held] { return &held; });
  Finish(c.mode, {PVPCamp::BLUE,
                  {1, 1},
                  {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                  {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
  const Ref<QM01::PVPSettleMentBoard> panel =
      c.mode == ::GameMode::Zombie
          ? Ref<QM01::PVPSettleMentBoard>(Open<QM01::ZombieSettleMentPanel>())
          : Open<QM01::PVPSettleMentPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(held.asked, std::vector<std::string>{c.asked});
  // Longer than the 1.2 s in which a board without an ad would have come in, so a board that did
  // not wait would be caught.
  Seconds(2.0f);
  EXPECT_FALSE(panel->AllPlayerInfoRoot->gameObject().activeSelf()) << "shown before the ad ended";
  // Stops here if no callback was handed over, as the next line calls it.
  ASSERT_TRUE(held.held);
  held.held();
  Step();
  EXPECT_TRUE(engine::PanelManager::Get<QM01::InsertAdPanel>());
  // Outlasts the cover's 0.3 s fade but not the 0.8 s slide after it: the board is active by now
  // though its camps are still moving.
  Seconds(0.5f);
  EXPECT_TRUE(panel->AllPlayerInfoRoot->gameObject().activeSelf());
  // The registered lambda refers to the local `held`, so the fixture's ads are put back before it
  // goes out of scope.
  HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowFlow,
    ::testing::Values(ShowCase{"Team", ::GameMode::Team, "PVPSettlementPanel cd0"},
                      ShowCase{"Zombie", ::GameMode::Zombie, "ZombieSettlementPanel cd0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
