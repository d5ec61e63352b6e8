/*
 * Drives the weapon shop with taps, drags and dispatched commands, then compares what the widgets
 * show with the page data, the profile's weapon models and the saved keys. The fixture keeps the
 * opened panel in one member, and its helpers reach cards, tabs and page data through it, so a
 * test opens the shop before using them. Pop-ups are checked by the data of the requests made for
 * them, and some tests then dispatch the command such a pop-up sends. A parameterised suite feeds
 * the stat bars made-up weapons, so its numbers do not depend on the weapon table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/FlyCoinManager.h"
#include "menu/MenuPanel.h"
#include "menu/ShopFixture.h"
#include "menu/WeaponItemData.h"
#include "menu/WeaponItemUI.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponPanelMediator.h"
#include "menu/WeaponParameter.h"
#include "menu/WeaponTypeItemUI.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::WeaponItemData;
using QM01::WeaponPanel;
using QM01::WeaponType;
using QM01::WeaponTypeData;

// Both numbers are handed to RequestsOf, together with the payload type, to pick out the gift-box
// or the new-weapon requests.
constexpr int kOpenGiftBox = 0;
constexpr int kOpenGetWeapon = 1;

// Weapon ids, the rows of the shipped weapon table.
constexpr int kM9 = 1;
constexpr int kCZ83 = 2;
constexpr int kAKMS = 5;
constexpr int kM4A1 = 6;
constexpr int kMK14 = 8;
constexpr int kRPG = 22;
constexpr int kGrenade = 25;
constexpr int kMGL140 = 36;
constexpr int kKnife = 38;

class WeaponShop : public ShopFixture {
 protected:
  // Null data opens the shop as a caller with no wishes would. The check is an EXPECT because a
  // fatal gtest assertion needs a function returning void. The step after it gives the new panel
  // one frame before a test looks at it.
  engine::Ref<WeaponPanel> Open(std::shared_ptr<engine::PanelData> data = nullptr) {
    shop = engine::PanelManager::Open<WeaponPanel>(std::move(data));
    EXPECT_TRUE(shop) << "the shop did not open";
    Step();
    return shop;
  }

  // Reads through the panel held now, so a reference taken from here belongs to that panel and
  // should be fetched again after another Open.
  QM01::WeaponPageData& page() { return shop->mediator->PageData; }
  // Dereferences the lookup directly, so the id must be one the page data holds.
  WeaponItemData& item(int id) { return *page().FindItem(id); }
  // Looks the selection up anew on each call, so it follows a tab change where a stored reference
  // would stay on the old tab.
  WeaponTypeData& selectedTab() { return *page().SelectWeaponTypeData; }

  // Paths are relative to the shop's root. A missing widget records a failure and comes back
  // empty, so callers that test the result carry on, while those that dereference it need the path
  // to exist.
  engine::Ref<engine::Transform> Widget(std::string_view path) const {
    const engine::Ref<engine::Transform> found = shop->transform().Find(path);
    EXPECT_TRUE(found) << "no widget " << path;
    return found;
  }
  // Asks for activity in the hierarchy, not the widget's own flag, so a button under a hidden
  // parent counts as hidden.
  bool Shown(std::string_view path) const {
    const engine::Ref<engine::Transform> w = Widget(path);
    return w && w->gameObject().activeInHierarchy();
  }
  // Without a text the result is a message naming the path, so a comparison fails with a readable
  // cause instead of a null access.
  std::string TextAt(std::string_view path) const {
    const engine::Ref<engine::Transform> w = Widget(path);
    const engine::Ref<engine::Text> text =
        w ? w->gameObject().GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    return text ? text->text : "<no text at " + std::string(path) + ">";
  }

  // Finds a card by the weapon it currently carries, skipping cards without data. The weapon's tab
  // has to be showing first, which Pick sees to.
  engine::Ref<QM01::WeaponItemUI> Card(int id) const {
    for (const auto& card : shop->weaponItemUIList)
      if (card && card->weaponItemData && card->weaponItemData->Id == id) return card;
    ADD_FAILURE() << "no card of weapon " << id << " on the tab shown";
    return {};
  }
  // A part that does not exist reads as hidden and records no failure, unlike Shown, so a misspelt
  // name would satisfy an EXPECT_FALSE.
  static bool CardShows(const engine::Ref<QM01::WeaponItemUI>& card, std::string_view part) {
    const engine::Ref<engine::Transform> t = card->transform().Find(part);
    return t && t->gameObject().activeInHierarchy();
  }
  engine::Ref<QM01::WeaponTypeItemUI> Tab(WeaponType type) const {
    for (const auto& tab : shop->WeaponTypeItemUIList)
      if (tab && tab->WeaponTypeData->WeaponType == type) return tab;
    ADD_FAILURE() << "no tab of " << engine::EnumNames<WeaponType>::Name(type);
    return {};
  }

  // The tab and then the card, as a player picks a weapon.
  void Pick(int id) {
    // The type comes from the page data, which covers weapons of every tab, because the weapon may
    // have no card until its tab is drawn.
    const WeaponType type = item(id).WeaponType;
    if (selectedTab().WeaponType != type) Tap(Tab(type)->transform());
    // A tab keeps its own selection, so switching to it may already land on the wanted weapon and
    // no card tap is needed. The card is looked up only after the tab tap, when the list shows the
    // right weapons.
    if (selectedTab().SelectWeaponId != id) Tap(Card(id)->transform());
    // A fatal failure here leaves only this helper; the calling test runs on.
    ASSERT_EQ(selectedTab().SelectWeaponId, id);
  }

  // Uses the command instead of setting the profile's balance, so the shop hears of the coins the
  // way it does in play. The payload must be an int.
  void GiveCoins(int coins) {
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(QM01::CmdEnum::PlayerObtainCoin), engine::Payload(coins));
  }

  // Reads the saved key, not the model. The default is -1 because 0 is a real weapon id, the
  // pistol that starts out equipped.
  int EquippedKey(WeaponType type) {
    return store().GetInt(
        "WeaponTypeModel_EquipWeaponId_" + std::string(engine::EnumNames<WeaponType>::Name(type)),
        -1);
  }

  // Whether the shop asked for the panel: it is open, or its template is not in this build and
  // the framework logged the open. An open one is closed again, so it covers nothing after.
  bool Asked(std::string_view panel) {
    // The log keeps earlier lines, so a test clears it before the action; otherwise an older
    // request for the same panel would count.
    const bool asked = engine::PanelManager::Get(panel) || log().Contains(panel);
    engine::PanelManager::Close(panel);
    return asked;
  }

  // Replaced by each Open; the helpers above dereference it unchecked.
  engine::Ref<WeaponPanel> shop;
};

TEST_F(WeaponShop, PageDataHasEveryWeaponByTabCheapestFirstWithTheExchangeSortsOrder) {
  Open();
  const auto& tabs = page().WeaponTypeList;
  std::vector<WeaponType> order;
  for (const WeaponTypeData& tab : tabs) order.push_back(tab.WeaponType);
  EXPECT_EQ(order,
            (std::vector<WeaponType>{WeaponType::Pistol, WeaponType::Assault, WeaponType::Sniper,
                                     WeaponType::RPG, WeaponType::Prop, WeaponType::Knife}));
  // Equal sizes show that no weapon was dropped or added on the way from the proxy into the
  // dictionary.
  EXPECT_EQ(page().WeaponItemDic.size(), QM01::WeaponProxy::Instance().WeaponList().size());
  // Compares neighbours from the second item on, so an empty or single-item tab passes, and equal
  // prices are allowed.
  for (const WeaponTypeData& tab : tabs)
    for (std::size_t i = 1; i < tab.WeaponItemList.size(); ++i)
      EXPECT_LE(tab.WeaponItemList[i - 1]->Price, tab.WeaponItemList[i]->Price);
  // Helmet and boots cost the same; the exchanges leave the boots first, as no stable sort would.
  std::vector<std::string> props;
  for (const WeaponItemData* prop : page().FindType(WeaponType::Prop)->WeaponItemList)
    props.push_back(prop->DisplayName);
  EXPECT_EQ(props, (std::vector<std::string>{"Grenade", "Medkit", "Rocket", "Boots", "Helmet"}));
  const WeaponTypeData& pistols = *page().FindType(WeaponType::Pistol);
  // A fresh profile has weapon 0 equipped without a saved key: the fragment test reads -1 from the
  // store for the same type.
  EXPECT_EQ(pistols.EquipWeaponId, 0);
  EXPECT_FLOAT_EQ(pistols.MaxFireRate, 6.0f);
}

TEST_F(WeaponShop, OpeningLandsOnALockedWeaponOrWithAllOwnedOnTheEquippedRifle) {
  // The landing weapon is drawn at random, so several seeds are tried. The checks hold for
  // whichever weapon comes up, and seeding before Open makes each draw repeatable.
  for (int seed = 1; seed <= 6; ++seed) {
    engine::Random::InitState(seed);
    Open();
    const WeaponItemData& pick = item(selectedTab().SelectWeaponId);
    EXPECT_FALSE(pick.UnLocked) << pick.DisplayName;
    EXPECT_EQ(pick.WeaponType, selectedTab().WeaponType);
    EXPECT_TRUE(CardShows(Card(pick.Id), "SelectRoot"));
    EXPECT_TRUE(Tab(pick.WeaponType)->SelectRoot->gameObject().activeSelf());
    // Closing and stepping a frame lets the next round open a new shop, which draws its landing
    // weapon again.
    engine::PanelManager::Close<WeaponPanel>();
    Step();
  }
  // Has to come before Open, since the landing weapon is chosen while the shop opens.
  QM01::WeaponProxy::Instance().UnLockAllWeapon();
  Open();
  EXPECT_EQ(selectedTab().WeaponType, WeaponType::Assault);
  EXPECT_EQ(selectedTab().SelectWeaponId, kAKMS);
  EXPECT_TRUE(CardShows(Card(kAKMS), "UnLockLogoImg"));
}

// Every kind of weapon bought with coins the coin command gave, then equipped, all by taps.
TEST_F(WeaponShop, EveryWeaponKindIsBoughtWithCoinsAndEquippedThroughTaps) {
  Open();
  struct Row {
    int id;
    WeaponType type;
  };
  // One weapon of each kind except the consumables, which come by ad and are never equipped here.
  const Row rows[] = {{kM9, WeaponType::Pistol},
                      {kM4A1, WeaponType::Assault},
                      {kMK14, WeaponType::Sniper},
                      {kMGL140, WeaponType::RPG},
                      {kKnife, WeaponType::Knife}};
  // Each row is given exactly its price and spends it, so the balance must return to this value
  // after every purchase.
  const int startCoins = player().CurCoin();
  std::ostringstream table;
  table << std::left << std::setw(10) << "weapon" << std::setw(8) << "price" << std::setw(10)
        << "coins" << std::setw(11) << "fragments"
        << "equipped key\n";
  for (const Row& row : rows) {
    // Refers to the proxy's live model, so UnLocked() read after the tap reflects the purchase.
    const QM01::WeaponModel& model = *QM01::WeaponProxy::Instance().GetWeapon(row.id);
    SCOPED_TRACE(model.Name);
    GiveCoins(model.Price);
    Pick(row.id);
    EXPECT_TRUE(Shown("WeaponParameter/BuyGoldBtn"));
    EXPECT_EQ(TextAt("WeaponParameter/BuyGoldBtn/BuyGoldCntText"), std::to_string(model.Price));
    Tap(*Widget("WeaponParameter/BuyGoldBtn"));
    EXPECT_EQ(player().CurCoin(), startCoins);
    EXPECT_EQ(TextAt("Top/CoinCntText"), std::to_string(startCoins));
    EXPECT_TRUE(model.UnLocked());
    EXPECT_EQ(store().GetInt("Weapon_UnLocked_" + std::to_string(row.id), 0), 1);
    EXPECT_FALSE(CardShows(Card(row.id), "LockRoot"));
    EXPECT_FALSE(Shown("WeaponParameter/BuyGoldBtn"));
    // Requests pile up over the rows, so the last one belongs to the weapon just bought.
    const auto offers = RequestsOf<ZRCommonUIData<QM01::RewardItemCarrier>>(kOpenGetWeapon);
    ASSERT_FALSE(offers.empty());
    ASSERT_TRUE(offers.back());
    EXPECT_EQ(offers.back()->Data.SpritePath, "WeaponUI/" + model.Name);
    EXPECT_EQ(offers.back()->Data.WeaponNameEnum, model.WeaponNameEnum);
    // Checked on every row, so the equips of earlier rows must leave this value alone as well.
    EXPECT_EQ(::PlayerWeapons::firstWeapon, -1);

    ASSERT_TRUE(Shown("ButtomRoot/EquipWeaponBtn"));
    // The new-weapon pop-up equips what it shows; where it is not in the build, the player does.
    if (shop->EquipWeaponBtn->interactable) Tap(*Widget("ButtomRoot/EquipWeaponBtn"));
    EXPECT_EQ(EquippedKey(row.type), row.id);
    EXPECT_TRUE(CardShows(Card(row.id), "UnLockLogoImg"));
    EXPECT_TRUE(Shown("ButtomRoot/EquipWeaponBtn/EquipWeaponBtnUnEnableClickImg"));
    EXPECT_FALSE(shop->EquipWeaponBtn->interactable);
    table << std::setw(10) << model.Name << std::setw(8) << model.Price << std::setw(10)
          << player().CurCoin() << std::setw(11) << model.CurFragment() << EquippedKey(row.type)
          << "\n";
  }
  std::cout << table.str();
  // The count runs over the whole test: five rows, one charge each.
  EXPECT_EQ(CountOf(QM01::CmdEnum::PlayerCostCoin), 5);
}

TEST_F(WeaponShop, AFragmentGrantThatCompletesAWeaponShowsItOwned) {
  Open();
  Pick(kCZ83);
  const QM01::WeaponModel& model = *QM01::WeaponProxy::Instance().GetWeapon(kCZ83);
  EXPECT_TRUE(CardShows(Card(kCZ83), "LockRoot"));
  EXPECT_TRUE(CardShows(Card(kCZ83), "FragmentRoot"));
  // This local type hides the fixture's Step() inside the test body, so advancing a frame here
  // would need this->Step().
  struct Step {
    int grant;
    int fragments;
    bool owned;
  };
  // Grants add up. The first leaves the weapon at 15 fragments and locked; the second brings
  // exactly the rest, so the total meets FragmentsNumber and unlocks it.
  const Step steps[] = {{15, 15, false}, {model.FragmentsNumber - 15, model.FragmentsNumber, true}};
  for (const Step& s : steps) {
    // The payload is a weapon id followed by the number of fragments, in that order.
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(QM01::CmdEnum::WeaponObtainFragment),
        engine::Payload(std::vector<int>{kCZ83, s.grant}));
    EXPECT_EQ(store().GetInt("Weapon_CurFragment_" + std::to_string(kCZ83), -1), s.fragments);
    EXPECT_EQ(item(kCZ83).UnLocked, s.owned);
  }
  // The card redraws the next time the tab is drawn.
  Tap(Tab(WeaponType::Assault)->transform());
  Tap(Tab(WeaponType::Pistol)->transform());
  ASSERT_EQ(selectedTab().SelectWeaponId, kCZ83) << "the tab remembers its selection";
  EXPECT_FALSE(CardShows(Card(kCZ83), "LockRoot"));
  EXPECT_FALSE(CardShows(Card(kCZ83), "FragmentRoot"));
  EXPECT_FALSE(Shown("WeaponParameter/BuyGoldBtn"));
  EXPECT_TRUE(Shown("ButtomRoot/EquipWeaponBtn"));
  EXPECT_EQ(player().CurCoin(), 2000) << "fragments cost nothing";
  EXPECT_EQ(EquippedKey(WeaponType::Pistol), -1) << "owned is not equipped";
}

// The balance is the profile's: a shop that last heard of more coins must not spend them.
TEST_F(WeaponShop, BuyingReadsTheProfilesCoinsAndRefusesBelowThePrice) {
  Open();
  const QM01::WeaponModel& m9 = *QM01::WeaponProxy::Instance().GetWeapon(kM9);
  struct Case {
    int coins;
    bool bought;
  };
  // One coin short, then the exact price, which pins the limit: a balance equal to the price is
  // enough.
  for (const Case c : {Case{m9.Price - 1, false}, Case{m9.Price, true}}) {
    SCOPED_TRACE(c.coins);
    player().SetCurCoin(c.coins);
    // Plants a stale balance in the page. If the purchase trusted it, the first case would buy a
    // weapon the profile cannot pay for.
    page().CurCoin = 1000000;
    log().Clear();
    shop->BuyWeaponByGold(item(kM9));
    EXPECT_EQ(CountOf(QM01::CmdEnum::PlayerCostCoin), c.bought ? 1 : 0);
    EXPECT_EQ(m9.UnLocked(), c.bought);
    EXPECT_EQ(player().CurCoin(), c.bought ? 0 : c.coins);
    // The planted million must be gone in both cases: a refusal brings the page back to the
    // profile's coins, and a purchase brings it to 0.
    EXPECT_EQ(page().CurCoin, c.bought ? 0 : c.coins);
    // Short of coins the coins-by-ad pop-up is asked for; it is not in this build.
    EXPECT_EQ(Asked("GetCoinByADPanel"), !c.bought);
  }
  // A second press of a buy button still standing finds the weapon owned and charges nothing.
  player().SetCurCoin(m9.Price);
  shop->BuyWeaponByGold(item(kM9));
  EXPECT_EQ(CountOf(QM01::CmdEnum::PlayerCostCoin), 1);
  EXPECT_EQ(player().CurCoin(), m9.Price);
}

TEST_F(WeaponShop, EquipIsOfferedOnlyForAnOwnedOrTriedWeaponNotYetEquipped) {
  Open();
  Pick(kM9);
  EXPECT_FALSE(Shown("ButtomRoot/EquipWeaponBtn")) << "a locked weapon offers the trial instead";
  EXPECT_TRUE(Shown("ButtomRoot/AdTryBtn"));
  Pick(0);
  ASSERT_TRUE(Shown("ButtomRoot/EquipWeaponBtn"));
  EXPECT_FALSE(Shown("ButtomRoot/AdTryBtn"));
  EXPECT_TRUE(Shown("ButtomRoot/EquipWeaponBtn/EquipWeaponBtnUnEnableClickImg"));
  Tap(*Widget("ButtomRoot/EquipWeaponBtn"));
  // The equipped weapon keeps its button visible, but a tap on it must not send the command again.
  EXPECT_EQ(CountOf(QM01::CmdEnum::EquipWeapon), 0);
}

// A trial makes a locked weapon equippable; equipped it shows the mark and no lock, and the lock
// comes back once another weapon of its type is equipped.
TEST_F(WeaponShop, ATrialByAdLetsALockedWeaponBeEquippedWithoutItsLock) {
  Open();
  Pick(kM9);
  ASSERT_TRUE(Shown("ButtomRoot/AdTryBtn"));
  Tap(*Widget("ButtomRoot/AdTryBtn"));
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"WeaponPanel"});
  EXPECT_TRUE(log().Contains("Get Self Ad Reward"));
  // The trial is counted in the profile's model and copied into the page data; both are checked
  // because the shop draws from the copy.
  EXPECT_EQ(QM01::WeaponProxy::Instance().GetWeapon(kM9)->TryUseCnt(), 1);
  EXPECT_EQ(item(kM9).TryUseCnt, 1);
  const auto offers = RequestsOf<ZRCommonUIData<QM01::RewardItemCarrier>>(kOpenGetWeapon);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->Data.SpritePath, "WeaponUI/M9");

  // The new-weapon pop-up equips what it shows.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(QM01::CmdEnum::EquipWeaponByWeaponEnum),
      engine::Payload(offers[0]->Data.WeaponNameEnum));
  EXPECT_TRUE(CardShows(Card(kM9), "UnLockLogoImg"));
  EXPECT_FALSE(CardShows(Card(kM9), "LockRoot"));
  EXPECT_TRUE(Shown("ButtomRoot/EquipWeaponBtn/EquipWeaponBtnUnEnableClickImg"));

  // Equipping another pistol ends the tried weapon's turn. A trial never unlocks it, so its card
  // must go back to the lock.
  Pick(0);
  Tap(*Widget("ButtomRoot/EquipWeaponBtn"));
  EXPECT_FALSE(CardShows(Card(kM9), "UnLockLogoImg"));
  EXPECT_TRUE(CardShows(Card(kM9), "LockRoot"));
}

TEST_F(WeaponShop, ConsumablesHideTheStatsAndComeByAdInTheirTablesAmount) {
  Open();
  Tap(Tab(WeaponType::Prop)->transform());
  // Rockets sit on this tab but their card stays hidden; their count is shown beside the launcher
  // instead.
  for (const auto& card : shop->weaponItemUIList)
    EXPECT_EQ(card->gameObject().activeSelf(),
              card->weaponItemData->PropType != PropEnum::RPGbullet);
  Pick(kGrenade);
  EXPECT_FALSE(Shown("WeaponParameter"));
  EXPECT_FALSE(Shown("ButtomRoot/AdTryBtn"));
  EXPECT_FALSE(Shown("ButtomRoot/EquipWeaponBtn"));
  EXPECT_TRUE(Shown("ButtomRoot/AdObtainPropBtn"));
  // The label and the reward's count below must agree, since the player is promised the amount on
  // the button.
  EXPECT_EQ(TextAt("ButtomRoot/AdObtainPropBtn/AdObtainPropBtnDesc"), "Count +5");
  const engine::Ref<engine::SceneObject> model = shop->ShownModel();
  ASSERT_TRUE(model) << "a consumable still shows its model";
  EXPECT_EQ(model->layer(), WeaponPanel::kPreviewLayer);

  Tap(*Widget("ButtomRoot/AdObtainPropBtn"));
  const auto boxes = RequestsOf<ZRCommonUIData<QM01::GiftBoxRewardCarrier>>(kOpenGiftBox);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(boxes[0]->Data.ItemList.size(), 1u);
  const QM01::RewardItemCarrier& reward = boxes[0]->Data.ItemList[0];
  EXPECT_EQ(reward.PropType, PropEnum::Grenade);
  EXPECT_EQ(reward.RewardCnt, 5);
  EXPECT_EQ(boxes[0]->Data.GiftBoxEnum, QM01::GiftBoxEnum::GoldBox);

  // The gift-box pop-up grants the list; the card's count follows.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd),
      engine::Payload(boxes[0]->Data.ItemList));
  // Follows the count along its whole path: the card's text equals the page data, and the page
  // data equals the proxy's model.
  EXPECT_EQ(Card(kGrenade)->PropCntText->text, std::to_string(item(kGrenade).ObtainCnt));
  EXPECT_EQ(item(kGrenade).ObtainCnt,
            QM01::WeaponProxy::Instance().GetWeapon(kGrenade)->ObtainCount());
}

TEST_F(WeaponShop, TheRocketCountShowsWithTheLauncherOnly) {
  Open();
  // Taken from the page data of weapon 27, whose count the launcher's label repeats.
  const int rockets = item(27).ObtainCnt;
  Pick(kRPG);
  EXPECT_TRUE(Shown("RpgCountRoot"));
  EXPECT_EQ(TextAt("RpgCountRoot/RpgCountText"), "X" + std::to_string(rockets));
  Pick(kM4A1);
  EXPECT_FALSE(Shown("RpgCountRoot"));
  // The launcher's tab still has it selected, so this taps the tab alone, and the count has to
  // return without a card tap.
  Pick(kRPG);
  EXPECT_TRUE(Shown("RpgCountRoot"));
}

TEST_F(WeaponShop, ThePlayButtonShowsOnlyWhenTheOpenerAsks) {
  Open();
  EXPECT_FALSE(Shown("ButtomRoot/PlayBtn"));
  // Opens again over the standing shop, this time with data, so the button must react to the new
  // opener's wish.
  Open(ZRCommonUIData<bool>::Create(true));
  EXPECT_TRUE(Shown("ButtomRoot/PlayBtn"));
  EXPECT_TRUE(QM01::MenuPanel::CurMenuUIPanel().get() == shop.get());
  log().Clear();
  Tap(*Widget("ButtomRoot/PlayBtn"));
  // The frame lets the close finish before the panel, the current menu panel and the mediator are
  // checked to be gone.
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<WeaponPanel>());
  EXPECT_TRUE(Asked("PVEPanel"));
  EXPECT_FALSE(QM01::MenuPanel::CurMenuUIPanel());
  EXPECT_EQ(HxFramework::MVC::HxApplicationBasse::Instance()->RetrieveMediator(
                std::string(QM01::WeaponPanelMediator::NAME)),
            nullptr);
}

TEST_F(WeaponShop, BackAndTheCoinWidgetsAskForTheirPanelsAndTheAdsCoinsAreCredited) {
  Open();
  for (const char* widget : {"Top/AdObtainCoinBtn", "Top/CoinImg", "Top/CoinCntText"}) {
    SCOPED_TRACE(widget);
    // Cleared for each widget, so every one has to cause its own request.
    log().Clear();
    Tap(*Widget(widget));
    EXPECT_TRUE(Asked("GetCoinByADPanel"));
  }
  player().SetCurCoin(300);
  // Calls the ad's callback directly: 300 held plus 1200 earned makes 1500. With no fly-coin
  // manager created in this test, the label shows the sum at once.
  shop->GetCoinByAdCallBack(1200);
  EXPECT_EQ(player().CurCoin(), 1500);
  EXPECT_EQ(TextAt("Top/CoinCntText"), "1500");

  log().Clear();
  Tap(*Widget("Top/BackBtn"));
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<WeaponPanel>());
  EXPECT_TRUE(Asked("HomePanel"));
  EXPECT_FALSE(engine::SceneObject::Find("WeaponPreviewStage")) << "the stage goes with the shop";
}

// The coins of an ad fly into the shop's own coin label, which counts up from the old balance.
TEST_F(WeaponShop, CoinsByAdFlyToTheShopsCoinLabelCountingUpFromTheOldBalance) {
  const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>("Menu/FlyCoinManager");
  ASSERT_TRUE(made);
  // The manager has to exist before the callback runs, since its presence turns the instant label
  // change into a count-up.
  engine::Instantiate(*made,
                      engine::Ref<engine::Transform>(engine::PanelManager::root()->transform()));
  player().SetCurCoin(300);
  Open();
  shop->GetCoinByAdCallBack(1200);
  const engine::Ref<QM01::FlyCoinManager> fly = QM01::FlyCoinManager::Instance();
  ASSERT_TRUE(fly && fly->CoinParticle);
  EXPECT_EQ(fly->coinCntText.get(),
            Widget("Top/CoinCntText")->gameObject().GetComponent<engine::Text>().get());
  EXPECT_EQ(fly->coinTransform.get(), Widget("Top/CoinImg").get());
  // The profile is credited immediately while the label still shows 300, so leaving during the
  // animation cannot lose the coins.
  EXPECT_EQ(player().CurCoin(), 1500);
  EXPECT_EQ(TextAt("Top/CoinCntText"), "300");
  bool climbed = false;
  // The cap of 600 frames ends the loop even if the particle stays active; the final label check
  // then decides.
  for (int frame = 0; frame < 600 && fly->CoinParticle->gameObject().activeSelf(); ++frame) {
    Step();
    const int shown = std::stoi(TextAt("Top/CoinCntText"));
    // Only a value strictly between the two balances counts, so a label that jumps from 300 to
    // 1500 leaves this false.
    climbed = climbed || (shown > 300 && shown < 1500);
  }
  EXPECT_TRUE(climbed);
  EXPECT_EQ(TextAt("Top/CoinCntText"), "1500");
}

struct StatCase {
  WeaponItemData item;
  WeaponTypeData tab;
  // Each expected fill is 0.8 times the weapon's value over the tab's best: damage 25 against 50
  // gives 0.4, ammo 30 against 100 gives 0.24.
  float damageFill, ammoFill, fireRateFill, rangeFill;
  std::string damage, ammo, fireRate, range;
};

WeaponItemData Gun(float damage, int ammo, float fireRate, float range) {
  WeaponItemData item;
  item.DisplayName = "Test";
  item.WeaponType = WeaponType::Assault;
  item.Damage = damage;
  item.Ammo = ammo;
  item.FireRate = fireRate;
  item.Range = range;
  item.UnLocked = true;
  return item;
}

// The maxima are set by hand, with no item list behind them, so a case can pair a weapon with any
// best values.
WeaponTypeData Best(float damage, int ammo, float fireRate, float range) {
  WeaponTypeData tab;
  tab.WeaponType = WeaponType::Assault;
  tab.MaxDamage = damage;
  tab.MaxAmmo = ammo;
  tab.MaxFireRate = fireRate;
  tab.MaxRange = range;
  return tab;
}

class WeaponStats : public WeaponShop, public ::testing::WithParamInterface<StatCase> {};

// The tab's best value fills 0.8 of a bar; a tab whose best is 0 leaves the bar empty.
TEST_P(WeaponStats, FillsAndTextsMeasureTheWeaponAgainstItsTab) {
  Open();
  const StatCase& c = GetParam();
  QM01::WeaponParameter& stats = *shop->WeaponParameter;
  // Draws the made-up weapon straight into the stats, replacing what the landing weapon put there.
  stats.ReflashUI(c.item, c.tab);
  EXPECT_NEAR(stats.DamageProgressImg->fillAmount(), c.damageFill, 1e-6f);
  EXPECT_NEAR(stats.AmmoProgressImg->fillAmount(), c.ammoFill, 1e-6f);
  EXPECT_NEAR(stats.FireRateProgressImg->fillAmount(), c.fireRateFill, 1e-6f);
  EXPECT_NEAR(stats.RangeProgressImg->fillAmount(), c.rangeFill, 1e-6f);
  EXPECT_EQ(stats.DamageValueText->text, c.damage);
  // Ammo is the only text that also names the tab's best, as in 30/100; the fire rate keeps one
  // decimal even when whole, as in 10.0/s.
  EXPECT_EQ(stats.AmmoValueText->text, c.ammo);
  EXPECT_EQ(stats.FireRateValueText->text, c.fireRate);
  EXPECT_EQ(stats.RangeValueText->text, c.range);
  // Matters for the case of all zeros, where dividing 0 by 0 would give NaN instead of an empty
  // bar.
  EXPECT_FALSE(std::isnan(QM01::WeaponParameter::Fill(c.item.Damage, c.tab.MaxDamage)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponStats,
    ::testing::Values(StatCase{Gun(25, 30, 10, 100), Best(50, 100, 10, 100), 0.4f, 0.24f, 0.8f,
                               0.8f, "25", "30/100", "10.0/s", "100m"},
                      StatCase{Gun(35, 90, 7.5f, 40), Best(35, 90, 15, 80), 0.8f, 0.8f, 0.4f, 0.4f,
                               "35", "90/90", "7.5/s", "40m"},
                      StatCase{Gun(0, 0, 0, 0), Best(0, 0, 0, 0), 0.0f, 0.0f, 0.0f, 0.0f, "0",
                               "0/0", "0.0/s", "0m"}));

TEST_F(WeaponShop, TheBuyButtonShowsForALockedWeaponSoldForCoinsOnly) {
  Open();
  struct Case {
    int id;
    bool shown;
  };
  // M9 is sold for coins; M1911 is owned; the pistols all sell for coins, so a fragments-only
  // weapon is made by clearing the coin way from one.
  WeaponItemData& cz = item(kCZ83);
  // Edits the page data in place and before the pick, so the stats are drawn from the changed
  // list. The weapon stays locked, which leaves the missing coin way as the sole reason for hiding
  // the button.
  cz.ApproachList = {QM01::ApproachEnum::Fragments};
  for (const Case c : {Case{kM9, true}, Case{0, false}, Case{kCZ83, false}}) {
    SCOPED_TRACE(c.id);
    Pick(c.id);
    EXPECT_EQ(Shown("WeaponParameter/BuyGoldBtn"), c.shown);
  }
}

TEST_F(WeaponShop, SelectingShowsTheWeaponsModelOnTheInterfaceLayerTurningInFrom45Degrees) {
  Open();
  Pick(kM4A1);
  // Kept across the later picks to compare identity: returning to the rifle must show this same
  // object.
  engine::Ref<engine::SceneObject> model = shop->ShownModel();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->transform().parent()->gameObject().name, "M4A1Root");
  EXPECT_EQ(model->layer(), WeaponPanel::kPreviewLayer);
  EXPECT_NEAR(shop->Weapon3DRoot->localEulerAngles().y, 45.0f, 0.5f);
  Step(130);
  // After 130 frames the turn-in has ended, at about 1 degree and not at 0.
  EXPECT_NEAR(shop->Weapon3DRoot->localEulerAngles().y, 1.0f, 0.5f);
  Pick(kM9);
  EXPECT_EQ(shop->ShownModel()->transform().parent()->gameObject().name, "M9Root");
  EXPECT_FALSE(model->transform().parent()->gameObject().activeSelf());
  Pick(kM4A1);
  EXPECT_EQ(shop->ShownModel(), model) << "a model is made once and shown again";
  // A shown banner lifts the model above it, within its picture (the shop's window test draws it).
  UIUtil::SetCanSetBannerSize(true);
  // The panel applies the lift, and later removes it, during a frame, so each change of the flag
  // needs a step before the height is read.
  Step();
  EXPECT_GT(shop->Weapon3DRoot->localPosition().y, 30.0f);
  EXPECT_LT(shop->Weapon3DRoot->localPosition().y, 60.0f);
  // The flag is static and outlives the shop, so it is put back for the tests that follow.
  UIUtil::SetCanSetBannerSize(false);
  Step();
  EXPECT_FLOAT_EQ(shop->Weapon3DRoot->localPosition().y, 0.0f);
}

TEST_F(WeaponShop, AFlickSpinsTheModelSlowsTo10AndSwingsBackWhileASlowDragDoesNot) {
  Open();
  Pick(kM4A1);
  Step(130);
  // The speed is -40 times the drag, so 0.4 gives -16. That alone does not count as a flick, and
  // no tween starts.
  Drag(*shop->DrawEvent, 0.4f);
  EXPECT_FLOAT_EQ(shop->rotateSpeed, -16.0f);
  EXPECT_FALSE(engine::Tweens::IsTweening(WeaponPanel::PreviewTweenId()));

  Drag(*shop->DrawEvent, 1.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(WeaponPanel::PreviewTweenId()));
  EXPECT_LT(shop->rotateSpeed, -10.0f);
  // The spin lasts the flick's speed of 40 times the fixed time step, at most 3 seconds. With a
  // step of 0.02 s that is 0.8 s, or 48 frames at 60 a second, and the extra frame below carries
  // it past the end.
  const float spin = std::min(40.0f * engine::Time::fixedDeltaTime(), 3.0f);
  Step(static_cast<int>(std::ceil(spin * 60.0f)) + 1);
  EXPECT_NEAR(shop->rotateSpeed, -10.0f, 1e-3f);
  // Covers the swing back that follows the spin; by then the tween must have finished by itself.
  Step(125);
  EXPECT_FALSE(engine::Tweens::IsTweening(WeaponPanel::PreviewTweenId()));
  // The rotation's y component is near 0 at no turn and at a full turn alike, so it does not
  // matter which way the model swung back.
  EXPECT_NEAR(std::fabs(shop->Weapon3DRoot->localRotation().y), 0.0f, 1e-3f);

  // Another weapon during a spin stops it and turns the new model in.
  Drag(*shop->DrawEvent, 1.0f);
  // Picked while the tween is still running, so a spin left alive would show as a speed other than
  // 0 or an angle away from 45.
  Pick(kM9);
  EXPECT_FLOAT_EQ(shop->rotateSpeed, 0.0f);
  EXPECT_NEAR(shop->Weapon3DRoot->localEulerAngles().y, 45.0f, 0.5f);
}

}  // namespace
