// The team-map page opened straight onto the menu: choosing maps, the MVP box, the coins top-up
// and Play into the matchmaking screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/PromptPopPanel.h"
#include "modes/MapPagesFixture.h"
#include "modes/MapPanel.h"
#include "modes/PVPPanel.h"
#include "modes/PVPPanelMediator.h"
#include "modes/SwitchMapButton.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/ZombieMapProxy.h"

namespace {

using engine::Ref;
using QM01::CmdEnum;
using QM01::PVPPanel;
using QM01::SwitchMapButton;

using PVPPage = MapPageTest<PVPPanel, SwitchMapButton>;

class PVPPageChoices : public PVPPage, public ::testing::WithParamInterface<MapChoiceCase> {};

// Passes the saved-map key and the switch command of this mode to the fixture's shared check.
TEST_P(PVPPageChoices, OnlyAnUnlockedOtherMapBecomesCurrent) {
  ExpectChoice(GetParam(), "PlayerModel_CurPVPMapId", CmdEnum::PVPSwitchMap);
}

// Trophies come first, then the tapped map and the map expected to be current. With 100 trophies
// map 2 opens and is taken; with 240 map 3 stays locked, so map 1 remains current and the price
// shows.
INSTANTIATE_TEST_SUITE_P(
    Maps, PVPPageChoices,
    ::testing::Values(MapChoiceCase{"TheCurrentMapDoesNothing", 0, 1, 1, false},
                      MapChoiceCase{"ALockedMapShowsItsPrice", 0, 2, 1, true},
                      MapChoiceCase{"AMapUnlockedByTrophies", 100, 2, 2, false},
                      MapChoiceCase{"AMapStillShortOfTrophies", 240, 3, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PVPPage, ALockedCardShowsTheTrophiesItNeedsUntilTrophiesOpenIt) {
  Open();
  ASSERT_TRUE(Locked(2));
  // Looks for the number inside the text, so the wording around it may change.
  EXPECT_NE(Card(2)->LockText->text.find("100"), std::string::npos) << Card(2)->LockText->text;
  EXPECT_FALSE(Locked(1));
  // The trophies come in while the page shows: the card opens at once.
  player().SetCurCup(120);
  // 120 trophies pass the 100 that map 2 needs but not the price of map 3, so just one more card
  // opens.
  EXPECT_FALSE(Locked(2));
  EXPECT_TRUE(Locked(3));
}

TEST_F(PVPPage, AnotherModesUnlockOfTheSameIdLeavesTheTeamCardLocked) {
  Open();
  ASSERT_TRUE(Locked(3));
  QM01::ZombieMapProxy::Instance().UnLockZombieMap(3);
  EXPECT_TRUE(Locked(3));
  // Checks the page's data as well as the card, since a card not yet redrawn could hide a wrong
  // unlock.
  EXPECT_FALSE(page->mediator->PageData.MapList[2].UnLocked);
}

TEST_F(PVPPage, EveryMapGetsACardAndReopeningReusesThem) {
  Open();
  const std::size_t maps = QM01::PVPMapProxy::Instance().MapList().size();
  ASSERT_EQ(page->mapBtnList.size(), maps);
  // A copy, so the comparison after reopening is with the cards of the first opening, in the same
  // order.
  const std::vector<Ref<QM01::MapCard>> first = page->MapBtnPoolList;
  for (std::size_t k = 0; k < maps; ++k) {
    EXPECT_TRUE(page->mapBtnList[k]->gameObject().activeSelf());
    EXPECT_EQ(page->mapBtnList[k]->transform().GetSiblingIndex(), static_cast<int>(k));
    // Card takes ids counted from one while the list counts from zero, hence the added one.
    EXPECT_EQ(Card(static_cast<int>(k) + 1)->pvpPanel.get(), page.get());
  }
  engine::PanelManager::Hide(*page);
  Open();
  EXPECT_EQ(page->MapBtnPoolList, first);
}

TEST_F(PVPPage, ASavedMapOutsideTheTableMarksAndStartsTheFirst) {
  // Written before Open, so that the page meets the unknown id when it builds its cards.
  player().SetCurPVPMapId(42);
  Open();
  EXPECT_TRUE(Marked(1));
  TapWidget(*page, "PlayBtn");
  EXPECT_EQ(matchScenes, std::vector<std::string>{"Cargoship"});
}

TEST_F(PVPPage, PlayStartsATeamMatchOnTheCurrentMapWithAnAdFromTheSecondStart) {
  // Exactly the trophies map 2 asks for, so the limit itself counts as reached.
  player().SetCurCup(100);
  player().SetCurPVPMapId(2);
  // Starts from another mode, so the later check for Team proves that Play set it.
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Zombie;
  Open();
  // Clears what opening the page dispatched; the counts below cover the taps on Play alone.
  commands.clear();
  const int coins = player().CurCoin();
  TapWidget(*page, "PlayBtn");
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_FALSE(page) << "the matchmaking request closes every panel";
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::Team);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 1);
  EXPECT_EQ(matchScenes, std::vector<std::string>{"Townlet"});
  // Nothing is charged on this page.
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);
  EXPECT_EQ(player().CurCoin(), coins);

  Open();
  TapWidget(*page, "PlayBtn");
  EXPECT_EQ(ads.positions, std::vector<std::string>{"PVPPanel"});
  // The list still holds the first launch only; ending the ad adds the second.
  EXPECT_EQ(matchScenes.size(), 1u) << "the launch waits for the ad";
  ads.EndAd();
  EXPECT_EQ(matchScenes, (std::vector<std::string>{"Townlet", "Townlet"}));
  // The commands were not cleared between the starts, so two means one for each.
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), 2);
}

TEST_F(PVPPage, TheMvpBoxPulsesWhenEarnedAndOnceClaimedStaysOpen) {
  QM01::PVPMapModel& map = *QM01::PVPMapProxy::Instance().MapAt(1);
  // One short of the goal, the highest count at which the box must still be shut.
  map.SetMVPCnt(map.MVPTopCnt - 1);
  Open();
  EXPECT_FALSE(Card(1)->GiftBoxBtn->interactable);
  EXPECT_FALSE(engine::Tweens::IsTweening(Card(1)->PunchTweenId()));
  EXPECT_EQ(Card(1)->ProgressText->text, "<color=#FFFFFF>" + std::to_string(map.MVPTopCnt - 1) +
                                             "</color>/" + std::to_string(map.MVPTopCnt));

  map.SetMVPCnt(map.MVPTopCnt);
  // The count changed while the page was up, so the page is reopened before the earned state is
  // read.
  engine::PanelManager::Hide(*page);
  Open();
  ASSERT_TRUE(Card(1)->GiftBoxBtn->interactable);
  EXPECT_TRUE(engine::Tweens::IsTweening(Card(1)->PunchTweenId()));
  EXPECT_TRUE(Shown(Ref<engine::Transform>(Card(1)->CloseImg->transform())));

  // Drops earlier interactions so that the count below belongs to this tap.
  interactions.clear();
  TapAt(Ref<engine::Transform>(Card(1)->GiftBoxBtn->transform()));
  EXPECT_EQ(PayloadsOf(CmdEnum::PVPPanelOpenMapGiftBox), std::vector<int>{1});
  EXPECT_EQ(std::count(interactions.begin(), interactions.end(), 0), 1) << "the items pop-up";
  // The claim is stored under a key ending in the map's id, here 1.
  EXPECT_EQ(store().GetInt("PVPMapModel_PVPMapGiftBoxModel_IsOpened_1", 0), 1);
  EXPECT_TRUE(Shown(Ref<engine::Transform>(Card(1)->OpenImg->transform())));
  EXPECT_FALSE(Shown(Ref<engine::Transform>(Card(1)->CloseImg->transform())));
  // With the button off, another tap cannot claim the box again.
  EXPECT_FALSE(Card(1)->GiftBoxBtn->interactable);
  EXPECT_FALSE(engine::Tweens::IsTweening(Card(1)->PunchTweenId()));

  // Closes every panel and lets a frame pass, where the earlier reopening used Hide, so the
  // claimed look must survive this way too.
  engine::PanelManager::CloseAll();
  Step();
  Open();
  EXPECT_FALSE(Card(1)->GiftBoxBtn->interactable);
  EXPECT_TRUE(Shown(Ref<engine::Transform>(Card(1)->OpenImg->transform())));
}

TEST_F(PVPPage, TwoCoinTopUpsCreditTheirCoinsOneAfterTheOther) {
  player().SetCurCoin(300);
  Open();
  // The second round shows that the offer can be opened again and that its reward adds to the
  // first: 300 plus one reward, then 300 plus two.
  for (int round = 1; round <= 2; ++round) {
    TapWidget(*page, "AdObtainCoinBtn");
    const Ref<QM01::GetCoinByADPanel> offer = engine::PanelManager::Get<QM01::GetCoinByADPanel>();
    ASSERT_TRUE(offer && offer->isShown()) << "round " << round;
    // Gives the offer time to settle before the tap; the steps after the tap let the reward
    // arrive.
    Step(60);
    PanelGestures::Tap(*offer, "ImgBG/BtnWatchAD");
    Step(60);
    EXPECT_EQ(player().CurCoin(), 300 + round * QM01::GetCoinByADPanel::AdRewardCoinCnt);
  }
  // Two separate payloads, so a single credit of the doubled sum would fail even though the
  // balance matched.
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin),
            (std::vector<int>{QM01::GetCoinByADPanel::AdRewardCoinCnt,
                              QM01::GetCoinByADPanel::AdRewardCoinCnt}));
}

TEST_F(PVPPage, TheArrowsFollowTheListAndThePageNamesItselfInTheHost) {
  Open();
  EXPECT_EQ(QM01::MapPanel::CurMapUIPanel().get(), page.get());
  // The list opens at its left end, so only the right arrow can be used at first.
  EXPECT_FALSE(page->widgets().Get<engine::Button>("LeftArrowBtn")->interactable);
  EXPECT_TRUE(page->widgets().Shown("LeftArrowGrayImg"));
  EXPECT_TRUE(page->widgets().Get<engine::Button>("RightArrowBtn")->interactable);
  TapWidget(*page, "RightArrowBtn");
  // Lets the list finish moving before the arrows are read again.
  Step(30);
  EXPECT_TRUE(page->widgets().Get<engine::Button>("LeftArrowBtn")->interactable);
  EXPECT_TRUE(page->widgets().Shown("LeftArrowWhiteImg"));
  EXPECT_EQ(TextOf(page->widgets(), "TitleText"), "PVE");
}

}  // namespace
