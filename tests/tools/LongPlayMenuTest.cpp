#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "LongPlayAds.h"
#include "MenuActions.h"
#include "PayingFailedAds.h"
#include "data/Language.h"
#include "engine/scene/Runtime.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/PopupWidgets.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "sdk/SDKMgr.h"
#include "sdk/loading/SdkLoading.h"
#include "support/MenuScreenTest.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

QM01::PlayerModel& Player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

int WeaponsOwned() {
  int owned = 0;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    owned += weapon->UnLocked() ? 1 : 0;
  return owned;
}

// The long play's menu on the real pages, with rewarded ads that pay at once unless a test makes
// them fail.
class LongPlayMenu : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    UseAds(ads);
  }

  void StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime())));
  }

  LongPlayAds ads{1, 0.0f};
};

TEST_F(LongPlayMenu, TheDaysSignInIsTakenOnceAndItsSecondPressRefused) {
  MenuActions menu(1, ads);
  EXPECT_TRUE(menu.ClaimDailyReward());
  EXPECT_EQ(Player().DailyRewardSignDays(), 1);
  EXPECT_FALSE(menu.ClaimDailyReward());
  EXPECT_EQ(Player().DailyRewardSignDays(), 1);
  EXPECT_THAT(menu.done(), StartsWith("daily,daily-again-refused"));
  EXPECT_THAT(menu.faults(), IsEmpty());
}

// Every seed draws its own reward and sometimes spends the day's claims; none goes below zero,
// and once one is spent its next press is refused.
TEST_F(LongPlayMenu, AnAdRewardIsClaimedUpToItsDaysCountAndNoFurther) {
  MenuActions menu(3, ads);
  for (int visit = 0; visit < 12; ++visit) menu.ClaimAdReward();
  EXPECT_THAT(menu.done(), HasSubstr("ad-past-count-refused"));
  EXPECT_THAT(menu.faults(), IsEmpty());
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList())
    EXPECT_GE(reward->CurDayEnableObtainCnt(), 0) << reward->Name();
}

// Every rewarded ad fails: the day's sign-in and the lottery by ad take nothing, and each page
// that asked stays for the next press.
TEST_F(LongPlayMenu, AFailedRewardedAdPaysNothing) {
  ads.SetFailShare(1.0f);
  Player().SetCurCoin(0);
  std::string done;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    MenuActions menu(seed, ads);
    EXPECT_FALSE(menu.ClaimDailyReward());
    menu.ClaimAdReward();
    menu.DrawLottery();
    EXPECT_THAT(menu.faults(), IsEmpty());
    done += menu.done() + ",";
  }
  EXPECT_THAT(done, HasSubstr("daily-failed"));
  EXPECT_GT(ads.asked(), 0);
  EXPECT_EQ(ads.failed(), ads.asked());
  EXPECT_EQ(Player().DailyRewardSignDays(), 0);
  EXPECT_EQ(Player().LotteryCnt(), 0);
}

TEST_F(LongPlayMenu, AFailedAdThatPaysIsAFault) {
  PayingFailedAds paying(1, 1.0f);
  UseAds(paying);
  MenuActions menu(1, paying);
  menu.ClaimDailyReward();
  EXPECT_THAT(menu.faults(), Contains(HasSubstr("daily: a rewarded ad that failed paid")));
}

std::string OverlayText() {
  const auto overlay = HxSDK::SdkLoading::Instance();
  return overlay && !HxSDK::SdkLoading::IsHide() && overlay->txtLoading ? overlay->txtLoading->text
                                                                        : "";
}

// As the mediation layer shows a rewarded ad: its wait overlay comes down as a paid ad opens, and
// stays over a failed one until its count runs out and shows the page's failure text.
TEST_F(LongPlayMenu, AFailedAdCountsDownToTheAdFailedTipAndAPaidOneClearsTheWait) {
  int paid = 0;
  QM01::PopupWidgets::ShowReward([&paid] { ++paid; }, "Test");
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(HxSDK::SdkLoading::IsHide());
  ads.SetFailShare(1.0f);
  QM01::PopupWidgets::ShowReward([&paid] { ++paid; }, "Test");
  EXPECT_EQ(OverlayText(), "Loading...");
  StepSeconds(LongPlayAds::kTipAfterSeconds + 0.1f);
  EXPECT_EQ(OverlayText(), Language::GetLanguage(LanguageKey::ADFail));
  StepSeconds(2.0f);
  EXPECT_TRUE(HxSDK::SdkLoading::IsHide());
  EXPECT_EQ(paid, 1);
}

// A layer that fails an ad without a word, which the game's layer never does.
class SilentFailure : public LongPlayAds {
 public:
  using LongPlayAds::LongPlayAds;
  void ShowReward(Action reward, std::string_view adPos, bool selfAd,
                  std::string_view tips) override {
    RunnerRewardAds::ShowReward(std::move(reward), adPos, selfAd, tips);
  }
};

TEST_F(LongPlayMenu, AFailedAdWithoutItsTipIsAFault) {
  SilentFailure silent(1, 1.0f);
  UseAds(silent);
  MenuActions menu(1, silent);
  menu.ClaimDailyReward();
  EXPECT_THAT(menu.faults(),
              Contains(HasSubstr("daily: a rewarded ad that failed showed no ad-failed tip")));
}

struct CoinsByAdCase {
  float failShare;
  bool paid;
  std::string_view done;
};

class LongPlayCoinsByAd : public LongPlayMenu,
                          public ::testing::WithParamInterface<CoinsByAdCase> {};

// The shop's coin button opens the pop-up; its paid ad credits the pop-up's coins once, and a
// failed one nothing, the pop-up staying until the player closes it.
TEST_P(LongPlayCoinsByAd, ThePopUpsAdCreditsItsCoinsOnlyWhenItPays) {
  ads.SetFailShare(GetParam().failShare);
  Player().SetCurCoin(300);
  MenuActions menu(1, ads);
  EXPECT_EQ(menu.GetCoinsByAd(), GetParam().paid);
  EXPECT_EQ(Player().CurCoin(),
            300 + (GetParam().paid ? QM01::GetCoinByADPanel::AdRewardCoinCnt : 0));
  EXPECT_EQ(menu.done(), GetParam().done);
  EXPECT_THAT(menu.faults(), IsEmpty());
  EXPECT_EQ(ads.failed(), GetParam().paid ? 0 : ads.asked());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongPlayCoinsByAd,
    ::testing::Values(CoinsByAdCase{0.0f, true, "coins-by-ad"},
                      CoinsByAdCase{1.0f, false,
                                    "coins-by-ad-failed,coins-by-ad-failed,coins-by-ad-failed"}));

TEST_F(LongPlayMenu, ACoinsByAdPopUpThatPaysForAFailedAdIsAFault) {
  PayingFailedAds paying(1, 1.0f);
  UseAds(paying);
  MenuActions menu(1, paying);
  menu.GetCoinsByAd();
  EXPECT_THAT(menu.faults(), Contains(HasSubstr("coins-by-ad: a rewarded ad that failed paid")));
}

struct CoinsCase {
  int coins;
  bool buys;
};

class LongPlayMenuCoins : public LongPlayMenu, public ::testing::WithParamInterface<CoinsCase> {};

// Short of coins the shop and the lottery's coin button take nothing; with them the shop sells
// a weapon for exactly its price.
TEST_P(LongPlayMenuCoins, TheShopAndTheLotterySpendOnlyCoinsThePlayerHas) {
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Player().SetCurCoin(GetParam().coins);
    const int owned = WeaponsOwned();
    MenuActions menu(seed, ads);
    EXPECT_EQ(menu.BuyWeapon(), GetParam().buys);
    EXPECT_EQ(WeaponsOwned(), owned + (GetParam().buys ? 1 : 0));
    EXPECT_GE(Player().CurCoin(), 0);
    if (!GetParam().buys) {
      EXPECT_EQ(Player().CurCoin(), GetParam().coins);
      const int draws = Player().LotteryCnt();
      menu.DrawLottery();
      EXPECT_THAT(menu.done(), HasSubstr("lottery-short-refused"));
      // A draw paid by a rewarded ad may follow the refusal; one by coins may not.
      EXPECT_LE(Player().LotteryCnt(), draws + 1);
    }
    EXPECT_THAT(menu.faults(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LongPlayMenuCoins,
                         ::testing::Values(CoinsCase{0, false}, CoinsCase{100000, true}));

}  // namespace
