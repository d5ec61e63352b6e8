#include "MenuActions.h"

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "LongPlayAds.h"
#include "data/Language.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIPanel.h"
#include "menu/AdRewardBoxItem.h"
#include "menu/DailyRewardPageData.h"
#include "menu/DailyRewardPanel.h"
#include "menu/DailyRewardPanelMediator.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/IWatchAdRewardData.h"
#include "menu/LotteryPageData.h"
#include "menu/LotteryPanel.h"
#include "menu/WatchADRewardPanel.h"
#include "menu/WeaponPageData.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponPanelMediator.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "sdk/loading/SdkLoading.h"

namespace {

using engine::PanelManager;

constexpr std::string_view kDailyClaim = "RewardContent/AdObtainRewardBtnRoot/AdObtainRewardBtn";
constexpr std::string_view kBoxScroll = "BoxGroupRoot/BoxGroup/BoxScrollView";
constexpr std::string_view kBoxFree = "ItemRoot/FreeObtainBtn";
constexpr std::string_view kBoxByAd = "ItemRoot/WatchAdBtn";
constexpr std::string_view kLotteryByCoins = "LotteryCoinBtn";
constexpr std::string_view kLotteryByAd = "LotteryVideoBtn";
constexpr std::string_view kBuy = "WeaponParameter/BuyGoldBtn";
constexpr std::string_view kEquip = "ButtomRoot/EquipWeaponBtn";
constexpr std::string_view kCoinsByAdOpener = "Top/AdObtainCoinBtn";
constexpr std::string_view kCoinsByAdWatch = "ImgBG/BtnWatchAD";
constexpr std::string_view kCoinsByAdClose = "ImgBG/CloseBtn";
// A page's opening animation is over, and the click sound's repeat guard lets the next tap
// through, after this long.
constexpr float kSettleSeconds = 1.0f;
// The reels stop and the prize is handed over.
constexpr float kDrawSeconds = 12.0f;
// A player gives up on an ad after this many failures in a row.
constexpr int kAdPresses = 3;
// Past the overlay's count, by when the tip is there.
constexpr float kTipLateSeconds = 0.5f;

QM01::PlayerModel& Player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

void Wait(float seconds) {
  engine::Runtime::Run(static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime())));
}

engine::Vector2 Centre(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

void Touch(engine::TouchPhase phase, engine::Vector2 at) {
  engine::Input::Feed({{engine::Touch{0, phase, at, {}}}, {}, {}, {}, {}});
  engine::Runtime::Run(1);
}

// A finger down and up at the widget's centre.
void TapAt(const engine::RectTransform& widget) {
  const engine::Vector2 at = Centre(widget);
  Touch(engine::TouchPhase::Began, at);
  Touch(engine::TouchPhase::Ended, at);
}

void CloseAll() {
  PanelManager::CloseAll();
  engine::Runtime::Step();
}

// The page alone over the menu, its opening animation played.
template <class Page>
engine::Ref<Page> OpenPage(int layer) {
  CloseAll();
  const engine::Ref<Page> page = PanelManager::Open<Page>(layer);
  Wait(kSettleSeconds);
  return page;
}

// The pop-ups a press opened go (what they hand out is granted as they open), so the next tap
// reaches the page below them.
void CloseAllBut(const engine::UIPanel& keep) {
  for (const engine::Ref<engine::UIPanel>& panel : PanelManager::panels())
    if (panel && panel.get() != &keep) PanelManager::Close(*panel);
  engine::Runtime::Step();
}

int ClaimsLeft(int rewardId) {
  for (const QM01::IWatchAdRewardModel* reward :
       QM01::WatchADRewardBoxModelProxy::Instance().RewardList())
    if (reward->Id() == rewardId) return reward->CurDayEnableObtainCnt();
  return 0;
}

int EquippedId(QM01::WeaponType type) {
  return engine::KeyValueStore::Current().GetInt(
      "WeaponTypeModel_EquipWeaponId_" +
          std::string(engine::EnumNames<QM01::WeaponType>::Name(type)),
      -1);
}

// The tab, then the card, through the handlers their taps run: a card off the scrolled part of
// its list could not be tapped, and a player scrolls to it first.
bool Select(QM01::WeaponPanel& shop, const QM01::WeaponItemData& item) {
  QM01::WeaponPageData& page = shop.mediator->PageData;
  QM01::WeaponTypeData* tab = page.FindType(item.WeaponType);
  if (!tab) return false;
  shop.SwitchSelectWeaponType(*tab);
  shop.SwitchSelectWeapon(item);
  Wait(kSettleSeconds);
  return page.SelectWeaponTypeData && page.SelectWeaponTypeData->SelectWeaponId == item.Id;
}

// Whether a finger at the widget's centre lands on it or on something inside it: not when it is
// hidden, scrolled out of its view or covered.
bool Lands(const engine::RectTransform& widget) {
  const engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
  if (!events || !widget.gameObject().activeInHierarchy()) return false;
  const engine::Ref<engine::SceneObject> hit = events->Raycast(Centre(widget)).gameObject;
  for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at;
       at = at->parent().get()) {
    if (&at->gameObject() == &widget.gameObject()) return true;
  }
  return false;
}

// The wait overlay is up and shows the ad-failed text.
bool AdFailedTipShown() {
  const engine::Ref<HxSDK::SdkLoading> overlay = HxSDK::SdkLoading::Instance();
  return overlay && !HxSDK::SdkLoading::IsHide() && overlay->txtLoading &&
         overlay->txtLoading->text == Language::GetLanguage(LanguageKey::ADFail);
}

// Frames until the ad-failed tip shows, for as long as the overlay counts and a little more.
bool WaitForAdFailedTip() {
  const float until =
      engine::Time::realtimeSinceStartup() + LongPlayAds::kTipAfterSeconds + kTipLateSeconds;
  while (!AdFailedTipShown() && engine::Time::realtimeSinceStartup() < until)
    engine::Runtime::Step();
  return AdFailedTipShown();
}

}  // namespace

MenuActions::MenuActions(std::uint32_t seed, const LongPlayAds& ads) : random_(seed), ads_(ads) {}

int MenuActions::Below(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

bool MenuActions::Sometimes() { return Below(3) == 0; }

void MenuActions::Note(std::string_view what) {
  if (!done_.empty()) done_ += ',';
  done_ += what;
}

bool MenuActions::Fault(std::string what) {
  faults_.push_back(std::move(what));
  return false;
}

bool MenuActions::Tap(const engine::UIPanel& panel, std::string_view path) {
  const engine::Ref<engine::RectTransform> rect = panel.FindWidget<engine::RectTransform>(path);
  if (!rect) return Fault(std::string(panel.panelName()) + " has no widget " + std::string(path));
  TapAt(*rect);
  return true;
}

bool MenuActions::TryTap(const engine::UIPanel& panel, std::string_view path) {
  const engine::Ref<engine::RectTransform> rect = panel.FindWidget<engine::RectTransform>(path);
  if (!rect) return Fault(std::string(panel.panelName()) + " has no widget " + std::string(path));
  if (!rect->gameObject().activeInHierarchy()) return true;
  if (!Lands(*rect)) return false;
  TapAt(*rect);
  return true;
}

template <class State>
void MenuActions::Refused(std::string_view what, const State& state, const auto& tryIt) {
  const auto before = state();
  if (!tryIt()) {
    Fault(std::string(what) + ": the try never reached its button");
  } else if (state() == before) {
    Note(std::string(what) + "-refused");
  } else {
    Fault(std::string(what) + ": a try the page must refuse went through");
  }
}

template <class State>
MenuActions::AdAnswer MenuActions::PressForAd(std::string_view what, const engine::UIPanel& page,
                                              const State& state, const auto& press) {
  for (int attempt = 0; attempt < kAdPresses; ++attempt) {
    const auto before = state();
    const int failed = ads_.failed();
    if (!press()) return AdAnswer::Missed;
    if (ads_.failed() == failed) return AdAnswer::Paid;
    DismissAdFailedTip(what);
    if (state() != before) {
      Fault(std::string(what) + ": a rewarded ad that failed paid");
      return AdAnswer::Missed;
    }
    if (!page.isShown()) {
      Fault(std::string(what) + ": the page that asked closed when its ad failed");
      return AdAnswer::Missed;
    }
    Note(std::string(what) + "-failed");
  }
  return AdAnswer::Failed;
}

void MenuActions::DismissAdFailedTip(std::string_view what) {
  if (!WaitForAdFailedTip()) {
    Fault(std::string(what) + ": a rewarded ad that failed showed no ad-failed tip");
    return;
  }
  const engine::Ref<HxSDK::SdkLoading> overlay = HxSDK::SdkLoading::Instance();
  const engine::Ref<engine::RectTransform> tapArea =
      overlay->tapArea ? overlay->tapArea->gameObject().GetComponent<engine::RectTransform>()
                       : engine::Ref<engine::RectTransform>();
  if (tapArea) TapAt(*tapArea);
  if (!HxSDK::SdkLoading::IsHide())
    Fault(std::string(what) + ": the ad-failed tip did not go on a tap");
}

// The day's row by a rewarded ad; a second press the same day must change nothing.
bool MenuActions::ClaimDailyReward() {
  const auto page = OpenPage<QM01::DailyRewardPanel>(engine::UILayer::PopUp);
  if (!page || !page->mediator) return Fault("the daily reward page did not open");
  const auto day = page->mediator->PageData->EnableSignRewardDayData;
  const auto signIn = [] {
    return std::tuple(Player().DailyRewardSignDays(), Player().DailyRewardLastSignDate(),
                      Player().DailyRewardSignRoundNumber(), Player().CurCoin());
  };
  bool claimed = false;
  if (day && day->EnableSign) {
    const std::int64_t lastSign = Player().DailyRewardLastSignDate();
    const AdAnswer answer = PressForAd("daily", *page, signIn, [&] {
      if (!Tap(*page, kDailyClaim)) return false;
      Wait(kSettleSeconds);
      return true;
    });
    if (answer == AdAnswer::Missed) return false;
    // The row is still there to claim: a second press is no try the page must refuse.
    if (answer == AdAnswer::Failed) {
      CloseAll();
      return false;
    }
    claimed = Player().DailyRewardLastSignDate() != lastSign;
    if (claimed) Note("daily");
    if (!claimed) Fault("the daily reward page's claim signed nothing");
  }
  if (claimed || Sometimes()) {
    CloseAllBut(*page);
    Refused("daily-again", signIn, [&] {
      const bool reached = TryTap(*page, kDailyClaim);
      Wait(kSettleSeconds);
      return reached;
    });
  }
  CloseAll();
  return claimed;
}

// One reward of the ad reward page, scrolled into view, claimed once or, now and then, for every
// claim the day has left and then once more, which the page must refuse.
bool MenuActions::ClaimAdReward() {
  const auto page = OpenPage<QM01::WatchADRewardPanel>(engine::UILayer::Common);
  if (!page || page->BoxItemShowUIList.empty()) return Fault("the ad reward page did not open");
  const auto& cards = page->BoxItemShowUIList;
  const int pick = Below(static_cast<int>(cards.size()));
  const engine::Ref<QM01::AdRewardBoxItem> card = cards[static_cast<std::size_t>(pick)];
  const engine::Ref<engine::ScrollRect> scroll = page->FindWidget<engine::ScrollRect>(kBoxScroll);
  if (!card || !card->rewardData || !scroll)
    return Fault("the ad reward page lacks its cards' list");
  if (cards.size() > 1)
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(pick) /
                                            static_cast<float>(cards.size() - 1));
  Wait(kSettleSeconds);
  const int id = card->rewardData->Id();
  const auto press = [&] {
    const engine::Ref<engine::Transform> free = card->transform().Find(kBoxFree);
    const std::string_view button =
        free && free->gameObject().activeInHierarchy() ? kBoxFree : kBoxByAd;
    const engine::Ref<engine::RectTransform> rect = card->FindWidget<engine::RectTransform>(button);
    if (!rect) return Fault("an ad reward card has no " + std::string(button));
    if (!rect->gameObject().activeInHierarchy()) return true;
    if (!Lands(*rect)) return false;
    TapAt(*rect);
    Wait(kSettleSeconds);
    CloseAllBut(*page);
    return true;
  };
  const auto claims = [id] { return std::tuple(ClaimsLeft(id), Player().CurCoin()); };
  const bool all = Sometimes();
  bool claimed = false;
  while (ClaimsLeft(id) > 0) {
    const int before = ClaimsLeft(id);
    if (PressForAd("ad", *page, claims, press) != AdAnswer::Paid) break;
    if (ClaimsLeft(id) != before - 1) {
      Fault("the ad reward page's claim took " + std::to_string(before - ClaimsLeft(id)) +
            " of the day's claims");
      break;
    }
    claimed = true;
    Note("ad");
    if (!all) break;
  }
  if (ClaimsLeft(id) == 0) {
    Refused("ad-past-count", claims, press);
  }
  CloseAll();
  return claimed;
}

// A weapon the coins cover, bought on the shop's buy button; now and then first one they do not
// cover, which the shop must refuse.
bool MenuActions::BuyWeapon() {
  const auto shop = OpenPage<QM01::WeaponPanel>(engine::UILayer::Common);
  if (!shop || !shop->mediator) return Fault("the weapon shop did not open");
  std::vector<const QM01::WeaponItemData*> affordable;
  std::vector<const QM01::WeaponItemData*> dear;
  for (const auto& [id, item] : shop->mediator->PageData.WeaponItemDic) {
    if (item.UnLocked || !item.HasApproach(QM01::ApproachEnum::Gold)) continue;
    (item.Price <= Player().CurCoin() ? affordable : dear).push_back(&item);
  }
  const auto pickOf = [this](const std::vector<const QM01::WeaponItemData*>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  };
  if (!dear.empty() && Sometimes()) {
    const QM01::WeaponItemData& item = *pickOf(dear);
    if (Select(*shop, item)) {
      const int id = item.Id;
      Refused(
          "buy-short",
          [&shop, id] {
            const QM01::WeaponItemData* now = shop->mediator->PageData.FindItem(id);
            return std::tuple(Player().CurCoin(), now && now->UnLocked);
          },
          [&] {
            const bool reached = TryTap(*shop, kBuy);
            Wait(kSettleSeconds);
            return reached;
          });
    }
    CloseAllBut(*shop);
  }
  bool bought = false;
  if (!affordable.empty()) {
    const QM01::WeaponItemData& item = *pickOf(affordable);
    const int id = item.Id;
    const int price = item.Price;
    const int coins = Player().CurCoin();
    if (Select(*shop, item) && Tap(*shop, kBuy)) {
      Wait(kSettleSeconds);
      const QM01::WeaponItemData* now = shop->mediator->PageData.FindItem(id);
      bought = now && now->UnLocked && Player().CurCoin() == coins - price;
      if (bought) Note("buy");
      if (!bought) Fault("the shop's buy of weapon " + std::to_string(id) + " did not go through");
    }
  }
  CloseAll();
  return bought;
}

// An owned weapon not in hand, equipped on the shop's equip button.
bool MenuActions::EquipWeapon() {
  const auto shop = OpenPage<QM01::WeaponPanel>(engine::UILayer::Common);
  if (!shop || !shop->mediator) return Fault("the weapon shop did not open");
  std::vector<const QM01::WeaponItemData*> owned;
  // Consumables are topped up, not held. A type's first weapon is held before any key is saved,
  // so what is in hand is read from the shop's tab.
  QM01::WeaponPageData& page = shop->mediator->PageData;
  for (const auto& [id, item] : page.WeaponItemDic) {
    const QM01::WeaponTypeData* tab = page.FindType(item.WeaponType);
    if (item.UnLocked && item.WeaponType != QM01::WeaponType::Prop && tab &&
        tab->EquipWeaponId != id)
      owned.push_back(&item);
  }
  bool equipped = false;
  if (!owned.empty()) {
    const QM01::WeaponItemData& item =
        *owned[static_cast<std::size_t>(Below(static_cast<int>(owned.size())))];
    const int id = item.Id;
    const QM01::WeaponType type = item.WeaponType;
    if (Select(*shop, item) && Tap(*shop, kEquip)) {
      Wait(kSettleSeconds);
      equipped = EquippedId(type) == id;
      if (equipped) Note("equip");
      if (!equipped) Fault("the shop's equip of weapon " + std::to_string(id) + " did not hold");
    }
  }
  CloseAll();
  return equipped;
}

// A draw for the coins when they cover it; without them the coin button must refuse, and a
// rewarded ad pays for the draw now and then instead.
bool MenuActions::DrawLottery() {
  const auto page = OpenPage<QM01::LotteryPanel>(engine::UILayer::Common);
  if (!page || !page->LotteryPageData) return Fault("the lottery did not open");
  const bool covered = Player().CurCoin() >= page->LotteryPageData->LotteryCostCoin;
  if (!covered) {
    Refused(
        "lottery-short", [] { return std::tuple(Player().CurCoin(), Player().LotteryCnt()); },
        [&] {
          const bool reached = TryTap(*page, kLotteryByCoins);
          Wait(kSettleSeconds);
          return reached;
        });
    CloseAllBut(*page);
    if (!Sometimes()) {
      CloseAll();
      return false;
    }
  }
  const int draws = Player().LotteryCnt();
  const AdAnswer answer = PressForAd(
      "lottery-by-ad", *page, [] { return std::tuple(Player().CurCoin(), Player().LotteryCnt()); },
      [&] {
        const bool tapped = Tap(*page, covered ? kLotteryByCoins : kLotteryByAd);
        Wait(kSettleSeconds);
        return tapped;
      });
  if (answer == AdAnswer::Missed) return false;
  Wait(kDrawSeconds - kSettleSeconds);
  const bool drew = Player().LotteryCnt() == draws + 1;
  if (drew) Note(covered ? "lottery" : "lottery-by-ad");
  if (!drew && answer == AdAnswer::Paid) Fault("the lottery's paid draw did not draw");
  CloseAll();
  return drew;
}

// The pop-up's coins, credited once when its ad pays, as it closes; nothing while its ads fail,
// nor when the player closes it after them.
bool MenuActions::GetCoinsByAd() {
  const auto shop = OpenPage<QM01::WeaponPanel>(engine::UILayer::Common);
  if (!shop) return Fault("the weapon shop did not open");
  if (!Tap(*shop, kCoinsByAdOpener)) return false;
  Wait(kSettleSeconds);
  const auto popup = PanelManager::Get<QM01::GetCoinByADPanel>();
  if (!popup || !popup->isShown())
    return Fault("the shop's coin button opened no coins-by-ad pop-up");
  const int coins = Player().CurCoin();
  const AdAnswer answer = PressForAd(
      "coins-by-ad", *popup, [] { return Player().CurCoin(); },
      [&] {
        if (!Tap(*popup, kCoinsByAdWatch)) return false;
        Wait(kSettleSeconds);
        return true;
      });
  if (answer == AdAnswer::Failed && Tap(*popup, kCoinsByAdClose)) {
    Wait(kSettleSeconds);
    if (Player().CurCoin() != coins)
      Fault("coins-by-ad: closing the pop-up after its failed ads paid");
  }
  const bool paid = answer == AdAnswer::Paid;
  if (paid) {
    // The coins fly in after the pop-up has gone.
    Wait(kSettleSeconds);
    const int got = Player().CurCoin() - coins;
    if (got != QM01::GetCoinByADPanel::AdRewardCoinCnt)
      Fault("coins-by-ad: its paid ad credited " + std::to_string(got) + " coins");
    if (popup) Fault("coins-by-ad: the pop-up stayed after its ad paid");
    if (got == QM01::GetCoinByADPanel::AdRewardCoinCnt && !popup) Note("coins-by-ad");
  }
  CloseAll();
  return paid;
}
