/*
 * Opens the page of daily ad rewards and checks its cards, claims, midnight refill, box draws and
 * previews. Tests act through taps on a card's widgets or call the panel and its mediator
 * directly, then pay or fail the pending ad by hand. The outcome is read from the card's text,
 * from the saved count and from the pop-up requests gathered by the fixture. Dates come from the
 * fixture's clock, which moves when a test advances it and not with the frames. Saved counts and
 * the last claim time must therefore be set before the page is opened.
 */
#include "menu/WatchADRewardPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "MenuFixture.h"
#include "RewardFixture.h"
#include "data/BaseData.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/AdRewardBoxItem.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "menu/WatchADRewardPanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

using QM01::AdRewardBoxItem;
using QM01::GiftBoxRewardCarrier;
using QM01::WatchADRewardPanel;

namespace {

// Positions of the shipped table's rows on the page.
constexpr int kIronBox = 0;
constexpr int kGold = 3;
constexpr int kFragments = 6;
constexpr std::int64_t kDay = 86400;
// 11:00 local on the fixture's first day; its midnight is 13 hours later.
constexpr std::int64_t kToMidnight = 13 * 3600;

}  // namespace

class WatchADRewardPanelTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // Listens beside the game's own handlers, so the pop-up still opens while the test keeps a
    // copy of what it was asked to show. The payload arrives as general panel data and must turn
    // out to be a gift box request.
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        WatchADRewardPanel::kOpenGiftBoxObtainItemListPopPanel,
        HxFramework::Handler([this](const engine::Payload& p) {
          const auto data = std::dynamic_pointer_cast<ZRCommonUIData<GiftBoxRewardCarrier>>(
              engine::PayloadCast<std::shared_ptr<engine::PanelData>>(p));
          ASSERT_TRUE(data);
          boxes.push_back(data->Data);
        }));
  }

  QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  // The extra second lets the cards finish sliding up, so taps meet them at rest. Opening again
  // after a hide or close also renews the panel reference.
  void Open() {
    panel = engine::PanelManager::Open<WatchADRewardPanel>(engine::UILayer::Common);
    ASSERT_TRUE(panel);
    StepSeconds(1.0f);
  }

  // Takes the place on the page, not the table id; a place beyond the list makes at() throw.
  engine::Ref<AdRewardBoxItem> Card(int position) const {
    return panel->BoxItemShowUIList.at(position);
  }
  std::string CountText(int position) const { return Card(position)->FreeCntText->text; }
  void TapOn(int position, std::string_view widget) {
    const auto t = Card(position)->transform().Find(widget);
    ASSERT_TRUE(t) << widget;
    PanelGestures::Tap(*t->gameObject().GetComponent<engine::RectTransform>());
  }
  void TapWatchAd(int position) { TapOn(position, "ItemRoot/WatchAdBtn"); }
  // Reads the saved count, not the text on the card. Left("Gold") looks up
  // "WatchAdRewardModel_Gold_CurDayEnableObtainCnt" and gives 3, a full day's claims, if nothing
  // has been saved yet.
  int Left(std::string_view name) {
    return store().GetInt("WatchAdRewardModel_" + std::string(name) + "_CurDayEnableObtainCnt", 3);
  }
  std::vector<std::string> AllCounts() const {
    std::vector<std::string> texts;
    for (const auto& card : panel->BoxItemShowUIList) texts.push_back(card->FreeCntText->text);
    return texts;
  }

  engine::Ref<WatchADRewardPanel> panel;
  std::vector<GiftBoxRewardCarrier> boxes;
};

TEST_F(WatchADRewardPanelTest, ListsEveryEntryInTableOrderBehindTheAdButton) {
  Open();
  ASSERT_EQ(panel->BoxItemShowUIList.size(), 10u);
  for (std::size_t i = 0; i < panel->BoxItemShowUIList.size(); ++i) {
    const auto& card = panel->BoxItemShowUIList[i];
    // Id and place agree because the shipped table has no gaps; the gapped table further down
    // covers the case where they differ.
    EXPECT_EQ(card->rewardData->Id(), static_cast<int>(i));
    EXPECT_EQ(card->transform().GetSiblingIndex(), static_cast<int>(i));
    EXPECT_TRUE(card->WatchAdBtn->gameObject().activeSelf());
    EXPECT_FALSE(card->FreeObtainBtn->gameObject().activeSelf());
    EXPECT_EQ(card->FreeCntText->text, "3/3");
  }
  EXPECT_EQ(Card(kIronBox)->ItemName->text, "Iron Box");
  EXPECT_FALSE(Card(kIronBox)->ItemCountTxt->gameObject().activeSelf()) << "a box shows no count";
  EXPECT_EQ(Card(kGold)->ItemCountTxt->text, "X1200");
  // From 11:00 to midnight are exactly 13 hours. The second of frames in Open does not shorten
  // this, since the clock has not been advanced.
  EXPECT_EQ(panel->Widgets().Get<engine::Text>("RefreshTimeText")->text, "13:00:00");
  EXPECT_EQ(QM01::MenuPanel::CurMenuUIPanel().get(), panel.get());
}

TEST_F(WatchADRewardPanelTest, APaidAdClaimsOnceAndAFailedOneClaimsNothing) {
  Open();
  TapWatchAd(kGold);
  ASSERT_EQ(ads.asked, std::vector<std::string>{"WatchADRewardPanel"});
  ads.Fail();
  StepSeconds(1.0f);
  EXPECT_EQ(Left("Gold"), 3);
  EXPECT_TRUE(boxes.empty());

  // Moves the clock so that the claim time saved below, start plus 60, can be told from the time
  // of opening and of the failed ad.
  clock().Advance(60);
  TapWatchAd(kGold);
  ASSERT_EQ(ads.asked.size(), 2u);
  EXPECT_EQ(Left("Gold"), 3) << "nothing before the ad pays out";
  ads.Pay();
  EXPECT_TRUE(log().Contains("Get Self Ad Reward"));
  EXPECT_EQ(Left("Gold"), 2);
  EXPECT_EQ(CountText(kGold), "2/3");
  EXPECT_EQ(CountText(kGold + 1), "3/3") << "the other entries keep their claims";
  EXPECT_EQ(player().AdRewardLastObtainTime(), kStartUnixSeconds + 60);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(boxes[0].ItemList.size(), 1u);
  EXPECT_EQ(boxes[0].GiftBoxEnum, QM01::GiftBoxEnum::GoldBox);
  EXPECT_EQ(boxes[0].ItemList[0].PropType, PropEnum::Gold);
  EXPECT_EQ(boxes[0].ItemList[0].RewardCnt, 1200) << "a single entry gives its top amount";
  EXPECT_TRUE(engine::PanelManager::Get<QM01::GiftBoxObtainItemsPanel>()) << "the pop-up opens";
}

TEST_F(WatchADRewardPanelTest, AnEntryWithNoClaimsLeftRefusesTheTap) {
  // A claim one minute before the start falls on the same day, so opening the page does not refill
  // the count of 0 set next.
  player().SetAdRewardLastObtainTime(kStartUnixSeconds - 60);
  store().SetInt("WatchAdRewardModel_Gold_CurDayEnableObtainCnt", 0);
  Open();
  EXPECT_EQ(CountText(kGold), "0/3");
  EXPECT_FALSE(Card(kGold)->WatchAdBtn->interactable);
  TapWatchAd(kGold);
  EXPECT_TRUE(ads.asked.empty());
}

TEST_F(WatchADRewardPanelTest, MidnightRefillsTheOpenPageAndRestartsTheCountdown) {
  player().SetAdRewardLastObtainTime(kStartUnixSeconds - 60);
  store().SetInt("WatchAdRewardModel_Gold_CurDayEnableObtainCnt", 0);
  store().SetInt("WatchAdRewardModel_IronBox_CurDayEnableObtainCnt", 1);
  Open();
  // Thirteen hours and one second after 11:00 is 00:00:01 of the next day, so the new countdown
  // reads 23:59:59. The page is open the whole time and has to notice the change by itself, within
  // the second of frames that follows.
  clock().Advance(kToMidnight + 1);
  StepSeconds(1.0f);
  EXPECT_EQ(AllCounts(), std::vector<std::string>(10, "3/3"));
  EXPECT_EQ(Left("Gold"), 3);
  EXPECT_EQ(panel->Widgets().Get<engine::Text>("RefreshTimeText")->text, "23:59:59");
  EXPECT_TRUE(Card(kGold)->WatchAdBtn->interactable);
}

namespace {

// One way to leave the page. A plain function pointer is enough, as the lambdas below capture
// nothing.
struct LeavePage {
  const char* name;
  void (*leave)(WatchADRewardPanel&);
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const LeavePage& c, std::ostream* os) { *os << c.name; }

}  // namespace

class WatchADRewardAwayOverMidnight : public WatchADRewardPanelTest,
                                      public ::testing::WithParamInterface<LeavePage> {};

// The day passes while the page is hidden or closed, so its own countdown cannot be relied on for
// the refill; showing it again has to compare the dates. One full day after 11:00 crosses exactly
// one midnight.
TEST_P(WatchADRewardAwayOverMidnight, RefillsTheDayOnTheNextShow) {
  Open();
  TapWatchAd(kGold);
  ads.Pay();
  ASSERT_EQ(Left("Gold"), 2);
  GetParam().leave(*panel);
  Step(2);
  clock().Advance(kDay);
  StepSeconds(2.0f);
  Open();
  EXPECT_EQ(Left("Gold"), 3);
  EXPECT_EQ(CountText(kGold), "3/3");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WatchADRewardAwayOverMidnight,
    ::testing::Values(LeavePage{"Hidden", [](WatchADRewardPanel& p) { p.Hide(); }},
                      LeavePage{"Closed", [](WatchADRewardPanel& p) { p.Close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatchADRewardPanelTest, WithTheFreeIntervalPassedClaimsNeedNoAdUntilTheFirstOne) {
  // Time 0 is the Unix epoch, so the last claim lies decades back and the free interval is long
  // over.
  player().SetAdRewardLastObtainTime(0);
  Open();
  for (const auto& card : panel->BoxItemShowUIList) {
    EXPECT_TRUE(card->FreeObtainBtn->gameObject().activeSelf());
    EXPECT_FALSE(card->WatchAdBtn->gameObject().activeSelf());
  }
  TapOn(kGold, "ItemRoot/FreeObtainBtn");
  EXPECT_TRUE(ads.asked.empty());
  EXPECT_EQ(Left("Gold"), 2);
  ASSERT_EQ(boxes.size(), 1u);
  // The free claim saves the present as the last claim time, which starts the interval again for
  // the whole page. That is why all cards, not just the gold one, return to the ad button.
  EXPECT_EQ(player().AdRewardLastObtainTime(), kStartUnixSeconds);
  for (const auto& card : panel->BoxItemShowUIList) {
    EXPECT_FALSE(card->FreeObtainBtn->gameObject().activeSelf());
    EXPECT_TRUE(card->WatchAdBtn->gameObject().activeSelf());
  }
}

TEST_F(WatchADRewardPanelTest, AFragmentsClaimWithEveryFragmentWeaponOwnedSpendsTheClaimOnly) {
  QM01::WeaponProxy::Instance().UnLockAllWeapon();
  Open();
  const auto& page = panel->mediator->PageData;
  // Claims directly, without a tap or an ad. With no weapon left to take fragments, the count
  // still drops from 3 to 2, but no pop-up is requested.
  panel->ObtainRewardOption(*page.RewardList.at(kFragments));
  EXPECT_EQ(Left("Fragments"), 2);
  EXPECT_TRUE(boxes.empty());
}

// Every line of a box is drawn on its own chance, in percent: the iron box's gold (100) comes
// every time, its fragments (30) about one claim in three, each within its amounts.
TEST_F(WatchADRewardPanelTest, ABoxDrawsEachLineOnItsChance) {
  Open();
  // The cast to a reference throws if the first entry is not a box, so a reordered table stops the
  // test here.
  const auto& box =
      dynamic_cast<const QM01::WatchADRewardBoxData&>(*panel->mediator->PageData.RewardList.at(0));
  ASSERT_EQ(box.PreviewRewardItemList.size(), 4u) << "every line is previewed";
  int fragments = 0;
  constexpr int kClaims = 400;
  for (int i = 0; i < kClaims; ++i) {
    // Draws through the mediator, so 400 draws are possible despite the three claims a day.
    const auto items = panel->mediator->OpenGiftBox(box);
    ASSERT_FALSE(items.empty());
    // Gold can be expected in front because it is the box's first line and its chance is 100.
    EXPECT_EQ(items.front().PropType, PropEnum::Gold);
    EXPECT_GE(items.front().RewardCnt, 300);
    EXPECT_LT(items.front().RewardCnt, 601);
    for (const auto& item : items) {
      if (item.PropType != PropEnum::Fragments) continue;
      ++fragments;
      EXPECT_NE(item.WeaponNameEnum, WeaponEnum::None);
      EXPECT_EQ(item.DisplayName, "Fragments");
      EXPECT_EQ(item.SpritePath.rfind("WeaponUI/", 0), 0u);
    }
  }
  // 30 percent of 400 is 120, with a standard deviation of about 9. The bounds of 80 and 160 are
  // more than four deviations away, so chance alone will hardly break them.
  EXPECT_GT(fragments, kClaims * 20 / 100);
  EXPECT_LT(fragments, kClaims * 40 / 100);
}

TEST_F(WatchADRewardPanelTest, TappingABoxShowsOnlyItsPreviewAndTheBackgroundHidesIt) {
  Open();
  const auto preview = [this](int position) {
    return Card(position)->ItemPreview->gameObject().activeSelf();
  };
  EXPECT_FALSE(preview(0));
  TapOn(0, "ItemRoot/ItemImg");
  EXPECT_TRUE(preview(0));
  // One cell per line of the box, each with its own line's picture.
  const auto pictures = [this](int position) {
    // Inactive cells are skipped, so the size is the number of lines shown: four for the iron box,
    // five for the silver one.
    std::vector<std::string> names;
    for (const auto& cell : Card(position)->ItemPreview->cells)
      if (cell->gameObject().activeSelf()) names.push_back(cell->ItemPropImg->sprite->name);
    return names;
  };
  EXPECT_EQ(pictures(0).size(), 4u);
  EXPECT_EQ(pictures(1).size(), 5u) << "the silver box has five lines";
  EXPECT_NE(pictures(1), pictures(0));
  TapOn(1, "ItemRoot/ItemImg");
  EXPECT_FALSE(preview(0));
  EXPECT_TRUE(preview(1));
  // Tapping a single entry neither opens a preview nor closes the one that is open, so the silver
  // box's stays.
  TapOn(kGold, "ItemRoot/ItemImg");
  EXPECT_TRUE(preview(1)) << "a single entry has no preview";
  EXPECT_FALSE(preview(kGold));
  Tap(*panel, "BoxGroupRoot/BoxGroup/TitleText");
  EXPECT_FALSE(preview(1));
}

TEST_F(WatchADRewardPanelTest, TheCloseButtonHidesThePageStopsItsClockAndShowsTheHomePage) {
  Open();
  Tap(*panel, "BoxGroupRoot/BoxGroup/CloseBtn");
  StepSeconds(0.5f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(engine::PanelManager::Get<WatchADRewardPanel>()) << "hidden, not closed";
  // An empty handle means that the countdown no longer runs behind the hidden page.
  EXPECT_FALSE(panel->CutDownTimeCoroutine);
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM01::HomePanel>()) << "the page under the bar";
}

TEST_F(WatchADRewardPanelTest, ACardTurnedOffMidShowStopsItsSlideAndAReleasedCardHides) {
  // Opened without the fixture's Open(), whose extra second would let the slide finish before it
  // can be interrupted.
  panel = engine::PanelManager::Open<WatchADRewardPanel>(engine::UILayer::Common);
  ASSERT_TRUE(panel);
  Step(3);
  const auto height = [&](int position) {
    return Card(position)->ItemRoot->transform().localPosition().y;
  };
  // The cards come from below and rest at height 0, so a negative height after three frames proves
  // that the slide is still under way.
  const float stopped = height(0);
  ASSERT_LT(stopped, 0.0f) << "still sliding up";
  Card(0)->gameObject().SetActive(false);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(height(0), stopped);
  EXPECT_FLOAT_EQ(height(1), 0.0f) << "the other cards finish the show";

  // Holds the scene object itself, because the next line destroys the card component on it. The
  // object must outlive the component and be switched off by its release.
  const engine::Ref<engine::SceneObject> card(Card(2)->gameObject());
  engine::DestroyImmediate(engine::Ref<engine::Component>(Card(2)));
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->activeSelf());
}

// Ids are table rows: a row left out of the table leaves a gap, so an entry's id is not its
// place on the page.
class WatchADRewardGappedTable : public WatchADRewardPanelTest {
 protected:
  // Copies the shipped tables first, so the other ones stay available, and then overwrites the
  // reward table alone. Row 0 names no known reward and is left out, which puts ids 1 and 2 at
  // places 0 and 1. The folder must be switched before the page opens and reads it.
  void SetUp() override {
    WatchADRewardPanelTest::SetUp();
    std::filesystem::copy(std::filesystem::path(FPS_CONTENT_DIR) / "Datas", datasDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::ofstream(datasDir() / "ADReward.txt")
        << "[0]\nName=NoSuchReward\nDisplayName=Gold\nFreeTimes=3\nProps=Gold,10:10,100,0\n\n"
           "[1]\nName=Gold\nDisplayName=Gold\nFreeTimes=3\nProps=Gold,1200:1200,100,1\n\n"
           "[2]\nName=Grenade\nDisplayName=Grenade\nFreeTimes=3\nProps=Grenade,3:3,100,0\n";
    BaseData::SetDatasFolder(datasDir());
  }
};

TEST_F(WatchADRewardGappedTable, AClaimRedrawsTheClaimedCard) {
  Open();
  ASSERT_EQ(panel->BoxItemShowUIList.size(), 2u);
  ASSERT_EQ(Card(0)->rewardData->Id(), 1);
  TapWatchAd(0);
  ads.Pay();
  // If the redraw took the id for the place, claiming id 1 would refresh the second card and leave
  // this one at "3/3".
  EXPECT_EQ(CountText(0), "2/3");
  EXPECT_EQ(CountText(1), "3/3");
}

class WatchADRewardFromTheBar : public MenuFixture {};

TEST_F(WatchADRewardFromTheBar, TheGiftTabShowsThePageInPlaceOfTheHomePage) {
  OpenMenu();
  // The gift tab must hide the home page as well as show this one, and make this page the menu's
  // current panel, which the last check reads.
  Tap(*bar, bar->widgets(), "BtnGift");
  const auto page = engine::PanelManager::Get<WatchADRewardPanel>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isShown());
  EXPECT_EQ(page->layer(), engine::UILayer::Common);
  EXPECT_FALSE(home->isShown());
  EXPECT_EQ(QM01::MenuPanel::CurMenuUIPanel().get(), page.get());
}
