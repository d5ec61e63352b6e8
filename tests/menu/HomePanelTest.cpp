/*
 * Opens the home page inside the menu and checks what it draws, plays and sends as the profile
 * changes and buttons are tapped. Profile and stored values that the first show reads are written
 * before OpenMenu; later changes arrive through raised events or the setters. Frames are then
 * stepped by hand, 60 to a second, so that delays and tweens can be checked halfway and at their
 * end. The tests look at the page's record, its widgets by name, the running tweens, the log and
 * the recorded commands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenId.h"
#include "engine/ui/Tweens.h"
#include "menu/FlyCoinManager.h"
#include "menu/HomePanelMediator.h"
#include "menu/LotteryPanel.h"
#include "menu/MenuFixture.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPCountryProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::CmdEnum;
using QM01::HomePanel;

class Home : public MenuFixture {
 protected:
  const WidgetIndex& w() const { return home->widgets(); }
  std::string Text(std::string_view name) const { return TextOf(w(), name); }
  // A widget under an inactive parent counts as not shown, and so does a name that finds no
  // widget.
  bool Shown(std::string_view name) const {
    const engine::Ref<engine::Transform> t = w().Find(name);
    return t && t->gameObject().activeInHierarchy();
  }
  float Fill() const { return w().Get<engine::Image>("ImgWeaponCup")->fillAmount(); }
  QM01::WeaponModel& NextFragmentWeapon() {
    QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
    EXPECT_TRUE(weapon) << "the weapon table has no locked fragment weapon";
    return *weapon;
  }
  // Flying fragments are active siblings of the template that share its name prefix. The template
  // itself and ImgWeaponFragmentPoint share it too, so both are left out.
  int FragmentsInFlight() const {
    const engine::Ref<engine::Transform> fragment = w().Find("ImgWeaponFragment");
    int n = 0;
    for (int i = 0; i < fragment->parent()->childCount(); ++i) {
      const engine::Ref<engine::Transform> child = fragment->parent()->GetChild(i);
      n += child != fragment && child->gameObject().activeSelf() &&
           child->gameObject().name.starts_with("ImgWeaponFragment") &&
           child->gameObject().name != "ImgWeaponFragmentPoint";
    }
    return n;
  }
};

TEST_F(Home, ThePageDrawsItsRecordAndFollowsTheProfilesEvents) {
  player().SetCurCoin(1234);
  player().SetCurName("Rook");
  player().SetCurCountryId(3);
  OpenMenu();
  const QM01::HomePageData& page = home->mediator->PageData;
  EXPECT_EQ(page.CurCoin, 1234);
  EXPECT_EQ(page.CurName, "Rook");
  EXPECT_EQ(page.CurFlagName, QM01::PVPCountryProxy::Instance().GetFlagByCountryId(3));
  EXPECT_EQ(Text("CoinCntText"), "1234");
  EXPECT_EQ(Text("PlayerNameText"), "Rook");
  EXPECT_EQ(Text("TxtDraw"), Language::GetLanguage(::LanguageKey::Draw));
  EXPECT_TRUE(QM01::MenuPanel::CurMenuUIPanel().get() == home.get());
  // The layout of the mode buttons this build's test switch picks.
  EXPECT_TRUE(Shown("PanelA"));
  EXPECT_FALSE(Shown("PanelB"));
  EXPECT_TRUE(Shown("PvpBtn2"));
  EXPECT_FALSE(Shown("ZombieBtn2"));

  // The coin text takes its number from the event's payload, as the profile still holds 1234 here.
  // The name event carries nothing, so the name has to come from the profile.
  Raise(QM01::ViewEnum::PlayerCoinChanged, 1500);
  EXPECT_EQ(Text("CoinCntText"), "1500");
  player().SetCurName("Kestrel");
  Raise(QM01::ViewEnum::ModifiedPlayerBaseInfo);
  EXPECT_EQ(Text("PlayerNameText"), "Kestrel");

  // Hidden, the page keeps its record current but leaves its widgets; the next open redraws.
  engine::PanelManager::Hide<HomePanel>();
  player().SetCurName("Wren");
  Raise(QM01::ViewEnum::ModifiedPlayerBaseInfo);
  Raise(QM01::ViewEnum::PlayerCoinChanged, 1600);
  EXPECT_EQ(page.CurName, "Wren");
  EXPECT_EQ(Text("PlayerNameText"), "Kestrel");
  EXPECT_EQ(Text("CoinCntText"), "1500");
  // The coin events above carried payloads only, so the profile is brought level with them before
  // the page opens again.
  player().SetCurCoin(1600);
  engine::PanelManager::Open<HomePanel>();
  EXPECT_EQ(Text("PlayerNameText"), "Wren");
  EXPECT_EQ(Text("CoinCntText"), "1600");
}

TEST_F(Home, TheSettlementFragmentsFlyIntoTheWeaponBarAtTheFirstShowOnly) {
  QM01::WeaponModel& weapon = NextFragmentWeapon();
  ASSERT_GE(weapon.FragmentsNumber, 10);
  weapon.SetCurFragment(10);
  // The 10 fragments owned already include the 5 from the settlement, so with a total of 20 the
  // bar would start at 5/20 and end at 10/20. The settlement count must be set before the menu
  // opens, because the first show uses it up and leaves 0.
  HomePanel::GetSettlementWeaponFragment() = 5;
  OpenMenu();
  EXPECT_EQ(HomePanel::GetSettlementWeaponFragment(), 0);
  const float total = static_cast<float>(weapon.FragmentsNumber);
  EXPECT_EQ(Text("TxtWeaponCup"), "10/" + std::to_string(weapon.FragmentsNumber));
  EXPECT_FLOAT_EQ(Fill(), 5.0f / total);  // the bar starts where it stood before the match
  Step(60);  // the first second: the bar waits, then ten fragments burst out 0.03 s apart
  // Ten fragments 0.03 s apart need 0.27 s to leave, so at 80 frames, 1.33 s, all of them are out
  // and none has landed yet.
  Step(20);
  EXPECT_EQ(FragmentsInFlight(), 10);
  EXPECT_FLOAT_EQ(Fill(), 5.0f / total);
  Step(120);
  EXPECT_FLOAT_EQ(Fill(), 10.0f / total);
  EXPECT_EQ(FragmentsInFlight(), 0);
  EXPECT_GT(PlaysOf("AddCoin"), 0);

  engine::PanelManager::Hide<HomePanel>();
  engine::PanelManager::Open<HomePanel>();
  // The settlement count is already 0, so a second show has nothing to fly and the bar stays where
  // it ended.
  Step(90);
  EXPECT_EQ(FragmentsInFlight(), 0);
  EXPECT_FLOAT_EQ(Fill(), 10.0f / total);
}

TEST_F(Home, WithoutALockedFragmentWeaponTheBarHidesAndAFlyStartsEmpty) {
  // Each unlock makes the lookup move on to the next locked fragment weapon, until it returns null
  // and the loop ends.
  for (QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon(); weapon;
       weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon())
    weapon->SetUnLocked(true);
  HomePanel::GetSettlementWeaponFragment() = 3;
  OpenMenu();
  EXPECT_FALSE(Shown("ImgWeaponBg"));
  Step(180);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

// One profile state and whether the rate pop-up is expected for it. A new player gets the offer
// after match 1 if there was none before; another player after match 3 with one earlier offer, but
// not with two. A five-star rating rules it out even where the first case would open it.
struct RateCase {
  bool newPlayer;
  int battleNum;
  int openedBefore;
  bool ratedFive;
  bool opens;
};

class HomeRate : public Home, public ::testing::WithParamInterface<RateCase> {};

TEST_P(HomeRate, TheRatePopUpIsOfferedAfterTheFirstAndTheThirdMatch) {
  const RateCase& c = GetParam();
  // The new-player case leaves the store as the fixture made it; only the other case writes the
  // key.
  if (!c.newPlayer) store().SetInt("PlayerModel_IsNewPlayer", 0);
  player().SetBattleNum(c.battleNum);
  player().SetIsOpenRateNum(c.openedBefore);
  player().SetIsRateFive(c.ratedFive);
  OpenMenu();
  EXPECT_TRUE(Shown("ImgCantHit"));  // taps wait for the check
  // 25 frames are 0.42 s, short of the half-second check, and the 10 after them pass it at 0.58 s.
  // Input stays blocked until then.
  Step(25);
  EXPECT_FALSE(log().Contains("no panel template UI/RatePanel"));
  Step(10);
  EXPECT_FALSE(Shown("ImgCantHit"));
  // An offer shows either as the log line about the absent template or as an open panel, so either
  // one counts.
  EXPECT_EQ(
      log().Contains("no panel template UI/RatePanel") || engine::PanelManager::Get("RatePanel"),
      c.opens);
  EXPECT_EQ(player().IsOpenRateNum(), c.openedBefore + (c.opens ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HomeRate,
    ::testing::Values(RateCase{true, 1, 0, false, true}, RateCase{true, 1, 1, false, false},
                      RateCase{false, 1, 0, false, false}, RateCase{false, 3, 1, false, true},
                      RateCase{false, 3, 2, false, false}, RateCase{true, 1, 0, true, false},
                      RateCase{false, 2, 0, false, false}));

TEST_F(Home, HidingThePageWithinHalfASecondCancelsTheRateCheckForThisVisit) {
  // This is the state in which a new player would get the offer, so only the early hide can
  // explain its absence.
  player().SetBattleNum(1);
  OpenMenu();
  engine::PanelManager::Hide<HomePanel>();
  Step(60);
  engine::PanelManager::Open<HomePanel>();
  // The cancelled check neither runs while the page is hidden nor starts again when the page is
  // reopened.
  Step(60);
  EXPECT_FALSE(log().Contains("no panel template UI/RatePanel"));
  EXPECT_EQ(player().IsOpenRateNum(), 0);
}

TEST_F(Home, TheDailyBadgePulsesUntilThePlayerSignsToday) {
  OpenMenu();
  EXPECT_TRUE(Shown("DailySignDotImg"));
  EXPECT_TRUE(engine::Tweens::IsTweening(HomePanel::TweenName("DailySignImgPunch")));
  // The sign date is kept as the timestamp of today's midnight, not of the moment of signing. The
  // raised event then makes the page look at it.
  player().SetDailyRewardLastSignDate(DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
  Raise(QM01::ViewEnum::DailyRewardSinged);
  EXPECT_FALSE(Shown("DailySignDotImg"));
  EXPECT_FALSE(engine::Tweens::IsTweening(HomePanel::TweenName("DailySignImgPunch")));
  // A punch tween stopped midway could leave the icon at an odd size, so its scale must be back at
  // one.
  EXPECT_EQ(w().Find("DailySignImg")->localScale(), engine::Vector3::one());
}

TEST_F(Home, TheFreeRewardBadgeWaitsOnTheCountdownAfterAClaimAndPulsesOtherwise) {
  player().SetAdRewardLastObtainTime(0);
  OpenMenu();
  EXPECT_TRUE(Shown("AdRewardDotImg"));
  EXPECT_FALSE(home->ObtainRewardTimeCutDownCor);
  EXPECT_TRUE(engine::Tweens::IsTweening(HomePanel::TweenName("AdRewardIconImg")));
  // A claim just now: the countdown takes over and the badge rests.
  const std::int64_t now = DateTimeUtil::DateTimeToTimeStamp(DateTime::Now());
  // The test raises no event here: the setter alone brings the page's record up to date and starts
  // the countdown.
  player().SetAdRewardLastObtainTime(now);
  EXPECT_EQ(home->mediator->PageData.LastObtainWatchAdRewardTime, now);
  EXPECT_TRUE(home->ObtainRewardTimeCutDownCor);
  EXPECT_FALSE(Shown("AdRewardDotImg"));
  EXPECT_FALSE(engine::Tweens::IsTweening(HomePanel::TweenName("AdRewardIconImg")));
  Step(120);
  EXPECT_TRUE(home->ObtainRewardTimeCutDownCor);
  EXPECT_EQ(Text("TxtFree"), Language::GetLanguage(::LanguageKey::Free));
}

TEST_F(Home, HidingThePageStopsItsAnimationsAndShowsTheBanner) {
  OpenMenu();
  EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId::Of<HomePanel>()));  // the backdrop
  engine::PanelManager::Hide<HomePanel>();
  // The backdrop's tween is keyed by the panel's type and the badge's by a name, so stopping one
  // key does not cover the other.
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Of<HomePanel>()));
  EXPECT_FALSE(engine::Tweens::IsTweening(HomePanel::TweenName("DailySignImgPunch")));
  EXPECT_FALSE(home->ObtainRewardTimeCutDownCor);
}

TEST_F(Home, TwoCoinGrantsByAdCountOnFromWhereTheFirstEnded) {
  player().SetCurCoin(500);
  OpenMenu();
  // The counting goes 500 + 1200 = 1700, then 1700 + 1200 = 2900; 240 frames, 4 seconds, let each
  // run finish before the text is read.
  home->GetCoinByAdCallBack(1200);
  Step(240);
  EXPECT_EQ(Text("CoinCntText"), "1700");
  home->GetCoinByAdCallBack(1200);
  // The second count must start from 1700. Starting from the old 500 would show the wrong numbers
  // on the way up.
  EXPECT_EQ(QM01::FlyCoinManager::Instance()->preCoinCount, 1700);
  Step(240);
  EXPECT_EQ(Text("CoinCntText"), "2900");
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), (std::vector<int>{1200, 1200}));
  EXPECT_EQ(player().CurCoin(), 2900);
  // A grant of 0 sends no command, so the count of commands stays at 2.
  home->GetCoinByAdCallBack(0);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 2);
}

// One mode button, the game mode it sets, the screen it opens and how often the PVP set-up command
// is sent. PvpBtn2 and VorxBtn2 open the same screen, so only the mode and the command count tell
// them apart.
struct ModeButtonCase {
  const char* button;
  ::GameMode mode;
  const char* screen;
  int pvpSetUps;
};

class HomeModeButtons : public Home, public ::testing::WithParamInterface<ModeButtonCase> {};

TEST_P(HomeModeButtons, SetUpTheirModeAndOpenItsScreenInPlaceOfTheHomePage) {
  OpenMenu();
  Tap(*home, w(), GetParam().button);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, GetParam().mode);
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVPAndCreatePVP), GetParam().pvpSetUps);
  const engine::Ref<engine::UIPanel> screen = engine::PanelManager::Get(GetParam().screen);
  EXPECT_TRUE(screen && screen->isShown());
  EXPECT_FALSE(home->isShown() || bar->isShown());
  EXPECT_GE(PlaysOf("btn"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HomeModeButtons,
    ::testing::Values(ModeButtonCase{"PvpBtn2", ::GameMode::Team, "VORXPanel", 1},
                      ModeButtonCase{"VorxBtn2", ::GameMode::BattleGrounds, "VORXPanel", 0},
                      ModeButtonCase{"PveBtn2", ::GameMode::PVE, "PVEPanel", 0}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(Home, TheShortcutsGoThroughTheMenuBarAndDoNothingWithoutIt) {
  OpenMenu();
  Tap(*home, w(), "LotteryBtn");
  const engine::Ref<QM01::LotteryPanel> lottery = engine::PanelManager::Get<QM01::LotteryPanel>();
  EXPECT_TRUE(lottery && lottery->isShown() && !home->isShown());
  // The lottery has replaced the home page, so the bar's start tab brings it back before its next
  // shortcuts are tapped.
  Tap(*bar, bar->widgets(), "BtnStart");
  Tap(*home, w(), "DailySignBtn");
  engine::PanelManager::Close("DailyRewardPanel");
  Tap(*home, w(), "RateBtn");
  EXPECT_EQ(interactions, (std::vector<int>{7, 6}));
  engine::PanelManager::Close<QM01::MenuPanel>();
  Step();
  // The click sound is counted before the tap, because earlier taps have already played it;
  // without the menu bar the number must not grow.
  const int clicks = PlaysOf("btn");
  Tap(*home, w(), "WeaponBtn");
  EXPECT_EQ(PlaysOf("btn"), clicks);
}

TEST_F(Home, WithTheBannerTheMapRowShrinksAndMovesDown) {
  OpenMenu();
  const engine::Ref<engine::Transform> grid = w().Find("BtnGrid");
  const engine::RectTransform& row = *engine::RectTransform::Find(*grid->parent());
  UIUtil::SetCanSetBannerSize(true);
  Step();
  // The banner takes a map cell from 290 to 261 wide, and the row moves down by 40 units.
  EXPECT_FLOAT_EQ(home->UIMapSize.x, 290.0f * 0.9f);
  EXPECT_EQ(row.anchoredPosition(), (engine::Vector2{0.0f, -40.0f}));
  EXPECT_TRUE(w().Shown("BannerSpace"));
  // The side padding centres one cell enlarged by 1.15, about 300.15 wide. With a view 1000 wide
  // that is (1000 - 300.15) / 2 = 349.925, cut to 349 because the padding is a whole number.
  const int margin = static_cast<int>((home->SvSizeX - 290.0f * 0.9f * 1.15f) * 0.5f);
  EXPECT_EQ(home->HorBtnGrid->padding.left, margin);
  EXPECT_EQ(home->HorBtnGrid->padding.right, margin);
  UIUtil::SetCanSetBannerSize(false);
  Step();
  EXPECT_FLOAT_EQ(home->UIMapSize.x, 290.0f);
  EXPECT_EQ(row.anchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_FALSE(w().Shown("BannerSpace"));
}

TEST_F(Home, ANewPlayersFirstFrameSavesThePlayModeUnlessTheGuideIsOver) {
  OpenMenu();
  // The fallback of -1 tells a key that was never saved from a saved 1.
  EXPECT_EQ(store().GetInt("NewFirstPlayMode", -1), 1);
  EXPECT_EQ(HomePanel::inputMode(), "1");
}

TEST_F(Home, APlayerPastTheGuideGetsNoPlayModeSaved) {
  // The guide flag has to be stored before the menu opens, since the play mode is saved in the
  // page's first frame.
  store().SetInt("GuideOver", 1);
  OpenMenu();
  Step(5);
  EXPECT_EQ(store().GetInt("NewFirstPlayMode", -1), -1);
}

TEST_F(Home, TheModeGridMarksOneModeAndGrowsItsButton) {
  OpenMenu();
  Step(30);
  // No guide yet: zombie is marked.
  const auto selected = [&](std::string_view button) {
    return w().Find(button)->Find("ImgSelected")->gameObject().activeSelf();
  };
  EXPECT_TRUE(selected("BtnZombie"));
  EXPECT_FALSE(selected("BtnPvp"));
  const float normal = home->InitGameModeBtnSize.x;
  EXPECT_FLOAT_EQ(w().Get<engine::RectTransform>("BtnZombie")->sizeDelta().x, normal * 1.1f);
  Tap(*home, w(), "BtnSnipe");
  // Half a second lets the old button shrink back and the new one grow before the sizes are
  // compared.
  Step(30);
  EXPECT_TRUE(selected("BtnSnipe"));
  EXPECT_FALSE(selected("BtnZombie"));
  EXPECT_FLOAT_EQ(w().Get<engine::RectTransform>("BtnZombie")->sizeDelta().x, normal);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::Team);  // display only
  // Selecting by call instead of by tap also moves the mark, so the snipe button loses it at once.
  home->SelectGameMode(::GameMode::PVE);
  EXPECT_FALSE(selected("BtnSnipe"));
}

}  // namespace

namespace {

// Puts the character and its camera point into the scene before the menu opens, so that the page
// has both to turn when dragged.
class HomeCharacter : public Home {
 protected:
  void SetUp() override {
    Home::SetUp();
    for (const char* stage : {"Menu/Home_Police", "Menu/CameraPoint"}) {
      const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(stage);
      ASSERT_TRUE(made) << stage;
      engine::Instantiate(*made);
    }
  }
};

TEST_F(HomeCharacter, ADragTurnsTheCharacterAndBothTurnBackWithThePitchKeptLow) {
  OpenMenu();
  ASSERT_TRUE(home->HomePolice && home->CameraPoint);
  const float yaw = home->HomePolice->eulerAngles().y;
  const engine::Vector3 pitch = home->CameraPoint->eulerAngles();
  Step(40);  // past the first show's input block
  PanelGestures::Drag(*home, PathOf(*home, w(), "DrawEvent"), {240.0f, -120.0f});
  Step(30);
  EXPECT_GT(std::abs(home->HomePolice->eulerAngles().y - yaw), 5.0f);
  // The pitch is checked in each of the 540 frames, since a swing the wrong way during the return
  // would not show at the end.
  for (int frame = 0; frame < 9 * 60; ++frame) {
    Step();
    const float x = home->CameraPoint->localEulerAngles().x;
    // Angles read from 0 to 360, so a pitch of -3 appears as 357 and passes while +3 fails. The
    // allowed range is therefore -5 to 0, with 0.01 of slack.
    EXPECT_TRUE(x < 0.01f || x > 354.99f) << "pitch " << x << " at frame " << frame;
  }
  EXPECT_NEAR(home->HomePolice->eulerAngles().y, yaw, 0.5f);
  EXPECT_NEAR(home->CameraPoint->eulerAngles().x, pitch.x, 0.5f);
  EXPECT_FALSE(engine::Tweens::IsTweening(HomePanel::TweenName("RotateWeapon")));
}

}  // namespace
