/*
 * Checks that a reward pop-up hands its reward over exactly once, however often its buttons are
 * pressed while it closes. Each HandOverCase row opens one pop-up, directly or through the screen
 * that leads to it, and adds an entry to the fixture's told list whenever the opener or the player
 * is served. The one test body presses the buttons, pays the scripted ads, and then compares told,
 * the recorded commands and the change in coins with the row. A row must therefore fill told by
 * one route only, or a single hand-over would count twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RewardFixture.h"
#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/ui/Button.h"
#include "hud/GamePanel.h"
#include "hud/GameStorePanel.h"
#include "hud/SettlementRewardPanel.h"
#include "menu/ContinueGameByWatchAdPanel.h"
#include "menu/DailyRewardPanel.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/LotteryPanel.h"
#include "menu/ObtainItemPopPanel.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::CmdEnum;
using QM01::PopupWidgets;
using QM01::RewardItemCarrier;

// Declared ahead because the two types need each other: a row's open function takes the fixture,
// and the fixture takes the row as its test parameter.
class RewardHandOver;

// One reward pop-up: how its opener opens it (for a reward source, how the source's own double
// tap opens the gift box pop-up), the button that hands the reward over (and, for the ad-paid
// ones, the other way out), and what a single hand-over leaves behind.
struct HandOverCase {
  // Becomes the test's name suffix, so it must be unique among the rows and hold only letters,
  // digits and underscores.
  const char* name;
  // Returns the pop-up under test. An empty reference means that the source did not open it, and
  // the test stops there.
  std::function<engine::Ref<engine::UIPanel>(RewardHandOver&)> open;
  const char* button;
  const char* otherButton;  // pressed during the close as well; nullptr when there is none
  bool paidByAd;
  // With -1 the count of sent commands is not checked.
  int command;  // the command the hand-over sends once, or -1
  // Zero is a real expectation, not a skipped check: the player's coins must stay as they were.
  int coins;    // coins the single hand-over leaves the player; below 0 when the box decides
};

class RewardHandOver : public RewardFixture, public ::testing::WithParamInterface<HandOverCase> {
 public:
  void SetUp() override {
    RewardFixture::SetUp();
    // Recording starts before the row opens anything, because a listener hears only later
    // dispatches and some pop-ups are opened by a source that may already have sent commands. A
    // row that names a command must name one from this list, or its count stays at zero.
    for (const CmdEnum id : {CmdEnum::ObtainRewardItemListCmd, CmdEnum::ObtainRewardItemCmd,
                             CmdEnum::EquipWeaponByWeaponEnum, CmdEnum::DailyRewardSinged})
      Record(static_cast<int>(id));
  }

  // A press reaches the button's listeners straight, as two taps landing in one frame do.
  static void Press(const engine::Ref<engine::UIPanel>& panel, std::string_view path) {
    // Once the pop-up is hidden a press does nothing, as a player could no longer reach the
    // button. The repeated presses in the test therefore count only while the close is still
    // running.
    if (!panel || !panel->isShown()) return;
    if (const auto button = PopupWidgets::Find<engine::Button>(*panel, path))
      button->onClick.Invoke();
  }
  void PayIfAsked() {
    // Paying empties the pending slot, so calling this again without a new request pays nothing
    // and does not fail the test.
    if (ads.pending) ads.Pay();
  }
  static int Coins() { return QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin(); }

  // The gift box pop-up grants as it opens: each grant is what reached the player.
  void HearGrants() {
    // Meant for rows whose pop-up is opened by another screen, where the test has no callback of
    // its own to pass. It must be called before that screen is used, or the grant goes unheard.
    HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
        static_cast<int>(CmdEnum::ObtainRewardItemListCmd),
        HxFramework::Handler([this](const engine::Payload&) { told.push_back("granted"); }));
  }

  // A won team match whose fragments complete the next weapon: the settlement opens its pop-up
  // once the fragment count-up has run.
  static void SettleCompletingAWeapon() {
    QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
    QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
    ASSERT_NE(weapon, nullptr);
    // Leaves the weapon six fragments short, so the match has to bring at least six to complete
    // it. With 30 needed, for example, it starts at 24.
    weapon->SetCurFragment(weapon->FragmentsNumber - 6);
    const auto camp = [](PVPCamp side, bool withPlayer) {
      QM05::SettlementTables::Rows rows;
      // Five rows a side, and only the first row of the player's side is marked as the player.
      for (int i = 0; i < 5; ++i) {
        auto row = std::make_shared<QM05::AIPVPSettleMentData>();
        row->Name = "Row" + std::to_string(i);
        row->CupNum = 100;
        row->Camp = side;
        row->IsPlayer = withPlayer && i == 0;
        rows.push_back(row);
      }
      return rows;
    };
    const auto settlement = engine::PanelManager::Open<QM05::SettlementRewardPanel>();
    ASSERT_TRUE(settlement);
    settlement->SetData(camp(PVPCamp::BLUE, true), camp(PVPCamp::RED, false), PVPCamp::BLUE,
                        PVPCamp::BLUE);
  }

  // What reached the opener: one entry per callback run.
  std::vector<std::string> told;
};

TEST_P(RewardHandOver, RunsOnceWhateverTheTapsDuringItsClose) {
  const HandOverCase& c = GetParam();
  // Read before the pop-up opens, so coins granted during the opening are part of the difference
  // checked at the end.
  const int coins = Coins();
  const engine::Ref<engine::UIPanel> panel = c.open(*this);
  ASSERT_TRUE(panel) << c.name;
  // Long enough for the opening animation to finish and the buttons to be in place before the
  // first press.
  StepSeconds(6.0f);
  Press(panel, c.button);
  if (c.paidByAd) PayIfAsked();
  // Same frame as the first press, with no step between them: a guard that waits for the next
  // frame would be too late. If this press asked for another ad, the request stays pending until
  // the pay below, where a second reward would show up in told.
  Press(panel, c.button);
  Step(4);
  // Again while the close animation runs, and by its other way out.
  Press(panel, c.button);
  if (c.paidByAd) PayIfAsked();
  if (c.otherButton) {
    // The way out must stay silent after the reward was handed over. For ContinueByAd, a press
    // that still counted would add "give up" after "continue" and make two entries.
    Press(panel, c.otherButton);
    Press(panel, c.otherButton);
  }
  StepSeconds(1.0f);
  // An empty reference passes too, since the pop-up may have been destroyed rather than hidden.
  EXPECT_TRUE(!panel || !panel->isShown()) << "the pop-up is gone";
  EXPECT_EQ(told.size(), 1u) << "the opener hears the pop-up once";
  if (c.command >= 0) {
    EXPECT_EQ(SentCount(c.command), 1);
  }
  if (c.coins >= 0) {
    // Compares the gain and not the balance, so the coins the player starts with do not matter.
    // For the gift box row, 100 and 50 must add exactly 150; a second grant would make it 300.
    EXPECT_EQ(Coins() - coins, c.coins);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PopUps, RewardHandOver,
    ::testing::Values(
        HandOverCase{
            "GiftBox",
            [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
              return engine::PanelManager::Open<QM01::GiftBoxObtainItemsPanel>(
                  engine::UILayer::PopUp, QM01::GiftBoxObtainItemsPanel::OpenData::Create(
                                              {QM01::GiftBoxEnum::SilverBox, {Gold(100), Gold(50)}},
                                              [&t] { t.told.push_back("hidden"); }));
            },
            "ConfirmBtn", nullptr, false, static_cast<int>(CmdEnum::ObtainRewardItemListCmd), 150},
        HandOverCase{
            "RewardPopUp",
            [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
              // It runs no hide callback: the grant is what it hands over.
              HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
                  static_cast<int>(CmdEnum::ObtainRewardItemCmd),
                  HxFramework::Handler(
                      [&t](const engine::Payload&) { t.told.push_back("granted"); }));
              // The listener above is added before the pop-up opens, so a grant sent during the
              // opening would be heard as well.
              return engine::PanelManager::Open<QM01::ObtainItemPopPanel>(
                  engine::UILayer::PopUp, QM01::ObtainItemPopPanel::OpenData::Create(Gold(70)));
            },
            "ConfirmBtn", nullptr, false, static_cast<int>(CmdEnum::ObtainRewardItemCmd), 70},
        HandOverCase{
            "NewWeapon",
            [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
              RewardItemCarrier weapon;
              weapon.RewardType = QM01::RewardItemTypeEnum::Weapon;
              weapon.WeaponNameEnum = WeaponEnum::M4A1;
              weapon.SpritePath = "WeaponUI/M4A1";
              return engine::PanelManager::Open<QM01::GetNewWeaponPanel>(
                  engine::UILayer::PopUp, QM01::GetNewWeaponPanel::OpenData::Create(
                                              weapon, [&t] { t.told.push_back("hidden"); }));
            },
            "BG/BtnOk", nullptr, false, static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum), 0},
        HandOverCase{"CoinsByAd",
                     [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
                       // The callback only notes the amount and pays nothing, so the player's
                       // coins must not change.
                       return engine::PanelManager::Open<QM01::GetCoinByADPanel>(
                           engine::UILayer::PopUp,
                           QM01::GetCoinByADPanel::OpenData::Create(
                               0, [&t](int coins) { t.told.push_back(std::to_string(coins)); }));
                     },
                     "ImgBG/BtnWatchAD", "ImgBG/BtnCancel", true, -1, 0},
        HandOverCase{"ContinueByAd",
                     [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
                       return engine::PanelManager::Open<QM01::ContinueGameByWatchAdPanel>(
                           engine::UILayer::PopUp,
                           QM01::ContinueGameByWatchAdPanel::OpenData::Create(
                               engine::Payload(),
                               [&t](bool on) { t.told.push_back(on ? "continue" : "give up"); }));
                     },
                     "ImgBG/BtnWatchAD", "ImgBG/CloseBtn", true, -1, 0},
        HandOverCase{"DailyReward",
                     [](RewardHandOver& t) -> engine::Ref<engine::UIPanel> {
                       // The 500 coins are checked on the route through the ad button; the cancel
                       // button is pressed only afterwards and must add nothing.
                       return engine::PanelManager::Open<QM01::DailyRewardPanel>(
                           engine::UILayer::PopUp, QM01::DailyRewardPanel::OpenData::Create(
                                                       0, [&t] { t.told.push_back("hidden"); }));
                     },
                     "RewardContent/AdObtainRewardBtnRoot/AdObtainRewardBtn",
                     "RewardContent/BtnCancel", true, static_cast<int>(CmdEnum::DailyRewardSinged),
                     500},
        // A source handing over: the lottery's copper box, tapped twice, then its pop-up.
        HandOverCase{
            "LotteryBox",
            [](RewardHandOver& t)
                -> engine::
                    Ref<engine::UIPanel> {
                      QM01::PlayerModel& player = QM01::PlayerModelProxy::Instance().PlayerModel();
                      // Count and date are set before the lottery opens, so that its boxes can be
                      // used whatever the saved state was.
                      player.SetLotteryCnt(5);
                      player.SetLastLotteryDateTime(
                          DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
                      t.HearGrants();
                      const auto lottery = engine::PanelManager::Open<QM01::LotteryPanel>();
                      RewardHandOver::Press(lottery, "LotteryPanelGiftBoxRoot/GiftBoxOne");
                      RewardHandOver::Press(lottery, "LotteryPanelGiftBoxRoot/GiftBoxOne");
                      // Both taps land before this look-up, so the pop-up found here is what the
                      // double tap left open. What the box holds is not fixed by the row, which is
                      // why its coins are not checked.
                      return engine::PanelManager::Get<QM01::GiftBoxObtainItemsPanel>();
                    },
            "ConfirmBtn", nullptr, false, static_cast<int>(CmdEnum::ObtainRewardItemListCmd), -1},
        // The store over a match: its gold by ad, tapped twice, one ad paid, then its pop-up.
        HandOverCase{
            "InMatchStore",
            [](RewardHandOver& t)
                -> engine::
                    Ref<engine::UIPanel> {
                      t.HearGrants();
                      // The match panel is opened first because this row covers the store as it is
                      // used over a running match.
                      engine::PanelManager::Open<QM05::GamePanel>();
                      const auto store = engine::PanelManager::Open<QM05::GameStorePanel>();
                      t.StepSeconds(0.5f);
                      RewardHandOver::Press(store, "ImgWindow/BtnAdGold");
                      RewardHandOver::Press(store, "ImgWindow/BtnAdGold");
                      // The ad layer keeps just the last request, so even if both taps asked for
                      // an ad, one reward runs here.
                      t.PayIfAsked();
                      return engine::PanelManager::Get<QM01::GiftBoxObtainItemsPanel>();
                    },
            "ConfirmBtn", nullptr, false, static_cast<int>(CmdEnum::ObtainRewardItemListCmd), 1200},
        // The settlement completing a weapon with its fragments: its new-weapon pop-up.
        HandOverCase{"SettlementWeapon",
                     [](RewardHandOver& t)
                         -> engine::
                             Ref<engine::UIPanel> {
                               HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
                                   static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum),
                                   HxFramework::Handler([&t](const engine::Payload&) {
                                     t.told.push_back("equipped");
                                   }));
                               t.SettleCompletingAWeapon();
                               // The pop-up does not exist until the count-up has run. Looked up
                               // too early, it would come back empty and the test would stop at
                               // its first check.
                               t.StepSeconds(5.0f);
                               return engine::PanelManager::Get<QM01::GetNewWeaponPanel>();
                             },
                     "BG/BtnOk", nullptr, false, static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum),
                     0}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
