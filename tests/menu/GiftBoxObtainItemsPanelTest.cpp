/*
 * Tests of the pop-up that shows and grants the contents of a gift box. HandOver() sends a request
 * with the box kind and its items; the panel grants them as it opens and then plays its stages:
 * the box for several items, a single item directly, fragment progress, and a revealed weapon. The
 * tests step through these by time, checking which nodes are active, the player's coins and
 * weapons, and how often the recorded commands were sent. The confirm button becomes usable at the
 * end.
 */
#include "menu/GiftBoxObtainItemsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/core/LogSink.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/DailyRewardPanel.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/GiftBoxObtainItemsPanelMediator.h"
#include "menu/GiftBoxRewardFragments.h"
#include "menu/PopupWidgets.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponTypeModel.h"

namespace {

using QM01::GiftBoxObtainItemsPanel;
using QM01::PopupWidgets;
using QM01::RewardItemCarrier;

constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;

RewardItemCarrier Fragments(WeaponEnum weapon, int count) {
  RewardItemCarrier fragments;
  fragments.PropType = PropEnum::Fragments;
  fragments.WeaponNameEnum = weapon;
  fragments.RewardCnt = count;
  fragments.DisplayName = "Fragments";
  fragments.SpritePath = "WeaponUI/M4A1";
  return fragments;
}

class GiftBoxTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // SentCount() is asked about these two commands below, so both are recorded before a test
    // sends anything.
    Record(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd));
    Record(static_cast<int>(QM01::CmdEnum::EquipWeaponByWeaponEnum));
  }

  // A reward source's hand-over.
  static void HandOver(QM01::GiftBoxEnum kind, std::vector<RewardItemCarrier> items) {
    PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                          GiftBoxObtainItemsPanel::OpenData::Create({kind, std::move(items)}));
  }

  static engine::Ref<GiftBoxObtainItemsPanel> Panel() {
    return engine::PanelManager::Get<GiftBoxObtainItemsPanel>();
  }
  // Parents count too: a node under an inactive root reads as false, and so does a path that finds
  // no node. Panel() must exist when this is called.
  static bool Active(std::string_view path) {
    const auto node = PopupWidgets::Node(*Panel(), path);
    return node && node->gameObject().activeInHierarchy();
  }
  // Being interactable is not enough: the button must also have grown to nearly full size, so this
  // stays false while it is still scaling up.
  static bool CanConfirm() {
    const auto confirm = PopupWidgets::Node(*Panel(), "ConfirmBtn");
    return PopupWidgets::Interactable(*Panel(), "ConfirmBtn") && confirm->localScale().x > 0.99f;
  }
  static QM01::WeaponModel& Weapon(WeaponEnum weapon) {
    return *QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon);
  }
  static int Coins() { return QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin(); }
  static std::string ProgressText() {
    return PopupWidgets::Find<engine::Text>(
               *Panel(), "RewardFragmentsRoot/RewardFragments/Content/ProcessText")
        ->text;
  }
  static float ProgressFill() {
    return PopupWidgets::Find<engine::Image>(*Panel(),
                                             "RewardFragmentsRoot/RewardFragments/Content/Process")
        ->fillAmount();
  }
};

TEST_F(GiftBoxTest, AManyItemBoxPlaysItsOwnBoxInFullWhileTheGameStandsStill) {
  const int coins = Coins();
  engine::Time::SetTimeScale(0.0f);
  HandOver(QM01::GiftBoxEnum::SilverBox, {Gold(100), Gold(50), Gold(25)});
  Step();
  // 100 + 50 + 25 = 175 after a single frame, long before the box has played, so the grant does
  // not wait for the animation or the confirm button.
  EXPECT_EQ(Coins(), coins + 175) << "granted as it opens";
  EXPECT_TRUE(Active("UI3DCamera"));
  StepSeconds(1.0f);
  EXPECT_TRUE(Active("UI3DCamera/BoxRig/SilverBox"));
  EXPECT_FALSE(Active("UI3DCamera/BoxRig/GoldBox"));
  EXPECT_FALSE(CanConfirm());
  // The three cells: the template's and two clones, in the box's order.
  EXPECT_EQ(Panel()->RewardItemList.size(), 3u);
  // 4.5 s in all. The box has played to its end at time scale 0, and the three items went out in
  // one command.
  StepSeconds(3.5f);
  EXPECT_FALSE(Active("UI3DCamera/BoxRig/SilverBox"));
  EXPECT_TRUE(CanConfirm());
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd)), 1);
}

TEST_F(GiftBoxTest, AOneItemBoxSkipsTheBoxAndDoesNotHangInsideAStoppedStore) {
  engine::Time::SetTimeScale(0.0f);
  HandOver(QM01::GiftBoxEnum::GoldBox, {Gold(300)});
  Step();
  EXPECT_FALSE(Active("UI3DCamera"));
  EXPECT_TRUE(Active("RewardSingleItemRoot/RewardSingleItem"));
  StepSeconds(1.0f);
  EXPECT_TRUE(CanConfirm());
}

// A weapon's fragments: the text shows where the box takes them, the bar fills from where they
// were, and a weapon the box completes is revealed, equipped and unlocked.
struct FragmentCase {
  // Fragments owned before the box and fragments in it. The expected text and fill follow from
  // their sum capped at 60: 55 + 10 = 65 shows "60/60" and 1.0, while 55 + 2 = 57 shows "57/60"
  // and 0.95.
  int before;
  int added;
  const char* text;
  float fill;
  bool revealed;
};

class GiftBoxFragments : public GiftBoxTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(GiftBoxFragments, FillTowardsTheWeaponAndRevealItWhenComplete) {
  const FragmentCase& c = GetParam();
  QM01::WeaponModel& m4 = Weapon(WeaponEnum::M4A1);
  // The texts and fills of the cases are worked out for 60 fragments, so another number in the
  // weapon data must stop the test here.
  ASSERT_EQ(m4.FragmentsNumber, 60);
  m4.SetCurFragment(c.before);
  HandOver(QM01::GiftBoxEnum::GoldBox, {Fragments(WeaponEnum::M4A1, c.added)});
  // The item comes out first and moves aside, then the progress shows.
  StepSeconds(2.3f);
  EXPECT_TRUE(Active("RewardFragmentsRoot/RewardFragments"));
  EXPECT_EQ(ProgressText(), c.text);
  // At 2.3 s the text already shows the final count while the bar is still on its way; by 2.9 s it
  // must have arrived, and by 4.4 s the reveal is decided.
  EXPECT_LT(ProgressFill(), c.fill);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ProgressFill(), c.fill);
  StepSeconds(1.5f);
  EXPECT_EQ(Active("RewardWeaponRoot/RewardWeaponItem"), c.revealed);
  EXPECT_EQ(m4.UnLocked(), c.revealed);
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::EquipWeaponByWeaponEnum)),
            c.revealed ? 1 : 0);
  EXPECT_TRUE(CanConfirm());
}

// One box overshoots the 60, one falls short, and one reaches it exactly from nothing.
INSTANTIATE_TEST_SUITE_P(Cases, GiftBoxFragments,
                         ::testing::Values(FragmentCase{55, 10, "60/60", 1.0f, true},
                                           FragmentCase{55, 2, "57/60", 57.0f / 60.0f, false},
                                           FragmentCase{0, 60, "60/60", 1.0f, true}));

TEST_F(GiftBoxTest, FragmentsOfAnUnlockedWeaponCountWithoutARevealOrAnEquip) {
  QM01::WeaponModel& m4 = Weapon(WeaponEnum::M4A1);
  m4.SetUnLocked(true);
  m4.SetCurFragment(58);
  HandOver(QM01::GiftBoxEnum::GoldBox, {Fragments(WeaponEnum::M4A1, 10)});
  StepSeconds(4.0f);
  EXPECT_FALSE(Active("RewardWeaponRoot/RewardWeaponItem"));
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::EquipWeaponByWeaponEnum)), 0);
  // 58 + 10 = 68: the stored count is not capped at the 60 needed for the unlock.
  EXPECT_EQ(m4.CurFragment(), 68);
}

TEST_F(GiftBoxTest, AnEmptyBoxIsRefusedWithALogLineAndItsOpenerHearsOfIt) {
  int heard = 0;
  PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                        GiftBoxObtainItemsPanel::OpenData::Create({QM01::GiftBoxEnum::GoldBox, {}},
                                                                  [&heard] { ++heard; }));
  Step();
  EXPECT_FALSE(Panel());
  // The callback has to run although no panel was opened, since an opener may be waiting for it;
  // nothing is granted.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log().Contains("a box with no item to show was refused"));
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd)), 0);
}

TEST_F(GiftBoxTest, FragmentsOfNoKnownWeaponAreGrantedWithTheRestWithoutTheirProgress) {
  const int coins = Coins();
  // The unknown weapon affects its own item alone: the gold beside it is still granted, and the
  // progress stage is skipped.
  HandOver(QM01::GiftBoxEnum::IronBox, {Gold(100), Fragments(WeaponEnum::None, 5)});
  Step();
  EXPECT_TRUE(log().Contains("shown without their progress"));
  EXPECT_EQ(Coins(), coins + 100);
  StepSeconds(6.0f);
  EXPECT_FALSE(Active("RewardFragmentsRoot/RewardFragments"));
  EXPECT_TRUE(CanConfirm()) << "the confirm button is not left waiting";
}

TEST_F(GiftBoxTest, TheDailyRewardHandsOverAndADoubleTapOnConfirmClosesOnceHavingGrantedOnce) {
  const auto daily = engine::PanelManager::Open<QM01::DailyRewardPanel>(
      engine::UILayer::PopUp, QM01::DailyRewardPanel::OpenData::Create(0));
  StepSeconds(1.0f);
  // Read before the ad is paid, so the difference below is the reward alone.
  const int coins = Coins();
  Tap(*daily, "RewardContent/AdObtainRewardBtnRoot/AdObtainRewardBtn");
  ads.Pay();
  Step();
  ASSERT_TRUE(Panel() && Panel()->isShown());
  EXPECT_EQ(Coins(), coins + 500) << "the first day's 500 gold";
  StepSeconds(1.0f);
  // Two taps within one frame, before the pop-up is gone.
  const auto confirm = PopupWidgets::Find<engine::Button>(*Panel(), "ConfirmBtn");
  // Both calls go through the Ref fetched above, with no frame between them, so the second reaches
  // a panel that is already closing.
  confirm->onClick.Invoke();
  confirm->onClick.Invoke();
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<GiftBoxObtainItemsPanel>());
  // Still 500 more and one command: confirming grants nothing, neither at the first tap nor at the
  // second.
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd)), 1);
  // The panel's mediator must go with it and not stay registered after the close.
  EXPECT_FALSE(HxFramework::MVC::HxApplicationBasse::Instance()->HasMediator(
      std::string(QM01::GiftBoxObtainItemsPanelMediator::NAME)));
}

}  // namespace
