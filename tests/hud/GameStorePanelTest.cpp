// The store over a match and in the menu: what it lists, what it pays and how it gives play back.
#include "hud/GameStorePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "HudWindowFixture.h"
#include "data/BaseData.h"
#include "engine/core/Time.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::PanelManager;
using engine::Ref;
using QM05::CmdEnum;
using QM05::GameStorePanel;
using QM05::StoreWindowType;

// Fixture of the store's tests. Two listeners added in SetUp collect what leaves the store outside
// the HUD's own command log: weapon ids land in equipped, reward boxes in giftBoxes. The members
// are public because the WayOut lambdas further down run outside the class and call its helpers
// through a reference.
class Store : public HudWindowFixture {
 public:
  void SetUp() override {
    HudWindowFixture::SetUp();
    // The id comes from QM01's CmdEnum and is spelled out in full, since the plain name CmdEnum
    // means QM05's here. SentOf takes the QM05 kind, so equip commands are read from equipped
    // instead.
    HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
        static_cast<int>(QM01::CmdEnum::EquipWeapon),
        HxFramework::Handler(
            [this](const engine::Payload& p) { equipped.push_back(engine::PayloadCast<int>(p)); }));
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        0, HxFramework::Handler([this](const engine::Payload& p) {
          // The payload holds a pointer to the base PanelData, and the cast gives null for any
          // other kind of data. The ASSERT then leaves this lambda alone: the box is not recorded,
          // the test is marked failed and its body runs on.
          const auto data = std::dynamic_pointer_cast<ZRCommonUIData<QM01::GiftBoxRewardCarrier>>(
              engine::PayloadCast<std::shared_ptr<engine::PanelData>>(p));
          ASSERT_TRUE(data) << "the gift box pop-up takes a box";
          giftBoxes.push_back(data->Data);
        }));
  }

  // The store as the HUD's store button opens it.
  Ref<GameStorePanel> OpenFromHud(::GameMode mode = ::GameMode::Team) {
    // OpenHud empties the command log as its last step, so what SentOf returns in a test begins
    // with the tap on the store button.
    OpenHud(mode);
    PanelGestures::Tap(*hud, Path("BtnChangeWeapon"));
    // Past its opening animation, so a finger finds its buttons where they stay.
    Seconds(0.5f);
    // The result is a Ref that tests false when no store is open and turns false once the store is
    // gone. The closing tests rely on this, so keep the Ref and not a raw pointer.
    return PanelManager::Get<GameStorePanel>();
  }

  // The names on the weapon buttons, in list order.
  static std::vector<std::string> Listed(const GameStorePanel& store) {
    // The names come out in the order of changeWeaponBtnList, so an index here is also the index
    // of the button, which TapWeapon depends on. Tests also pass these texts to WeaponNamed, so a
    // label has to carry the model's Name.
    std::vector<std::string> names;
    for (const auto& button : store.changeWeaponBtnList) {
      const auto label = button->transform().Find("TxtWeapon");
      names.push_back(label->gameObject().GetComponent<engine::Text>()->text);
    }
    return names;
  }

  static const QM01::WeaponModel& WeaponNamed(const std::string& name) {
    for (const QM01::WeaponModel* w : QM01::WeaponProxy::Instance().WeaponList())
      if (w->Name == name) return *w;
    // A wrong name throws, which fails the test at once; a reference return has no null to hand
    // back.
    throw std::runtime_error("no weapon " + name);
  }

  // Taps the button of a listed weapon.
  void TapWeapon(const GameStorePanel& store, const std::string& name) {
    const auto names = Listed(store);
    const auto at = std::find(names.begin(), names.end(), name);
    // Without this check a missing name would give an index one past the last button. The ASSERT
    // returns from TapWeapon only, so the calling test goes on without a tap.
    ASSERT_NE(at, names.end()) << name << " is not listed";
    const auto& button = store.changeWeaponBtnList[static_cast<std::size_t>(at - names.begin())];
    TapWidget(*button->GetComponent<engine::RectTransform>());
  }

  // Ids in the order the equip commands arrived. Nothing empties either vector during a test, so
  // the size checks count from SetUp on.
  std::vector<int> equipped;
  std::vector<QM01::GiftBoxRewardCarrier> giftBoxes;
};

TEST_F(Store, TheStoreButtonStopsPlayAndOpensOnTheWeaponWindow) {
  const Ref<GameStorePanel> store = OpenFromHud();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->InMatch());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Both sides have to be the same record, so a change made through the store is seen by the HUD
  // without copying back.
  EXPECT_EQ(store->gamePageData, hud->gamePageData) << "the store works on the HUD's record";
  const auto& w = store->widgets();
  EXPECT_TRUE(w.Shown("ImgBg2"));
  EXPECT_FALSE(w.Shown("ImgBg1"));
  EXPECT_TRUE(w.Shown("ImgWeaponWindow"));
  EXPECT_FALSE(w.Shown("ImgGrenadeWindow"));
  EXPECT_TRUE(w.Shown("BtnClose2"));
  EXPECT_FALSE(w.Shown("BtnClose"));
  EXPECT_TRUE(w.Find("BtnWeaponType")->Find("ImgSelected")->gameObject().activeSelf());
  EXPECT_EQ(menu.curPage, store.get()) << "the store names itself the menu's current page";
}

// The clock stands still, yet the window's own animation runs to its end.
TEST_F(Store, ItsAnimationRunsOnRealTimeWhilePlayIsStopped) {
  const Ref<GameStorePanel> store = OpenFromHud();
  // Taken when the store is already open and the time scale is 0. Half a second of frames must
  // then add nothing at all, which is why the comparison is exact.
  const float before = engine::Time::time();
  Seconds(0.5f);
  EXPECT_EQ(engine::Time::time(), before);
  EXPECT_FLOAT_EQ(store->widgets().Find("ImgWindow")->localScale().x, 1.0f);
}

// One way to leave the store. The action gets the running fixture as well as the panel, because
// some ways need its helpers or its ad layer.
struct WayOut {
  const char* name;
  std::function<void(Store&, GameStorePanel&)> take;
};

// GoogleTest finds this overload by argument lookup and prints the case's name; without it the
// struct would show up as raw bytes.
void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

// Store already brings the GoogleTest base class, so the parameter comes through
// WithParamInterface. TestWithParam would add a second Test base.
class StoreWaysOut : public Store, public ::testing::WithParamInterface<WayOut> {};

TEST_P(StoreWaysOut, GiveBackPlayAndCloseTheStoreAfterItsAnimation) {
  const Ref<GameStorePanel> store = OpenFromHud();
  GetParam().take(*this, *store);
  // Checked before any further time is run: play resumes as the store starts to leave, not when
  // its animation ends. The panel itself is still there at this point and is gone 0.4 seconds
  // later.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(store->IsLeaving());
  Seconds(0.4f);
  EXPECT_FALSE(store) << "the store is still up";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreWaysOut,
    ::testing::Values(
        WayOut{"CloseOnTheWeaponWindow",
               [](Store& t, GameStorePanel& s) { t.Tap(s, s.widgets(), "BtnClose2"); }},
        WayOut{"CloseOnTheGrenadeWindow",
               [](Store& t, GameStorePanel& s) {
                 // BtnClose is hidden on the weapon window, where BtnClose2 stands in for it, so
                 // the tab has to change before this button can be tapped.
                 t.Tap(s, s.widgets(), "BtnGrenadeType");
                 t.Tap(s, s.widgets(), "BtnClose");
               }},
        WayOut{"Cancel",
               [](Store& t, GameStorePanel& s) { t.Tap(s, s.widgets(), "BtnCancelTest"); }},
        WayOut{"Equip", [](Store& t, GameStorePanel& s) { t.TapWeapon(s, "AKMS"); }},
        WayOut{"MedkitAdPaid", [](Store& t, GameStorePanel& s) {
                 t.Tap(s, s.widgets(), "BtnBloodPackType");
                 t.Tap(s, s.widgets(), "ImgAdBloodPack/BtnBuy");
                 // The ad layer holds the reward until now. The tap on BtnBuy merely requests the
                 // ad; running the callback is what makes the store leave.
                 t.ads.Pay();
               }}));

TEST_F(Store, EquippingInAMatchSwitchesTheWeaponInHandAndItsSlot) {
  const Ref<GameStorePanel> store = OpenFromHud();
  const QM01::WeaponModel& akms = WeaponNamed("AKMS");
  TapWeapon(*store, "AKMS");
  EXPECT_EQ(equipped, std::vector<int>{akms.Id});
  const auto switched = SentOf(CmdEnum::SwitchEquipWeapon);
  ASSERT_EQ(switched.size(), 1u);
  // The payload is itself a list of payloads read by position: weapon type first, then weapon id.
  // Each entry needs its exact type in the cast, and at() throws if the list is too short.
  const auto list = engine::PayloadCast<std::vector<engine::Payload>>(switched[0]);
  EXPECT_EQ(engine::PayloadCast<QM01::WeaponType>(list.at(0)), QM01::WeaponType::Assault);
  EXPECT_EQ(engine::PayloadCast<int>(list.at(1)), akms.Id);
  const auto slot = SentOf(CmdEnum::SwitchWeapon);
  ASSERT_EQ(slot.size(), 1u);
  EXPECT_EQ(engine::PayloadCast<int>(slot[0]), 0);
}

// A second tap while the window animates away pays nothing twice.
TEST_F(Store, AClosingStoreTakesNoSecondPress) {
  const Ref<GameStorePanel> store = OpenFromHud();
  TapWeapon(*store, "AKMS");
  // Both later presses fall inside the closing animation, while the panel and its button list
  // still exist. The first tap has already put AKMS into equipped, so a count of 1 shows that
  // neither M1911 nor the close button got through.
  TapWeapon(*store, "M1911");
  Tap(*store, store->widgets(), "BtnClose2");
  EXPECT_EQ(equipped.size(), 1u);
  EXPECT_EQ(SentOf(CmdEnum::SwitchEquipWeapon).size(), 1u);
}

TEST_F(Store, TwoPaidGrenadeAdsGiveFiveGrenadesOnce) {
  const Ref<GameStorePanel> store = OpenFromHud();
  Tap(*store, store->widgets(), "BtnGrenadeType");
  Tap(*store, store->widgets(), "ImgAdGrenade/BtnBuy");
  Tap(*store, store->widgets(), "ImgAdGrenade/BtnBuy");
  EXPECT_EQ(ads.Count("Reward:GamePanel"), 2);
  // Pay counts back from the latest request and removes nothing from the list. With two requests,
  // Pay(1) runs index 2 - 1 - 1 = 0, the first one, and Pay(0) runs index 1, the second. The
  // rewards thus arrive one after the other and still send a single command for 5 grenades.
  ads.Pay(1);
  ads.Pay(0);
  const auto grenades = SentOf(CmdEnum::GetGrenade);
  ASSERT_EQ(grenades.size(), 1u);
  EXPECT_EQ(engine::PayloadCast<int>(grenades[0]), 5);
  EXPECT_TRUE(giftBoxes.empty()) << "a match's grenades go straight to the loadout";
}

// Until the player declines, a failed ad leaves the store up and the clock stopped.
TEST_F(Store, AnAdThatDoesNotPayLeavesTheStoreUpUntilThePlayerDeclines) {
  const Ref<GameStorePanel> store = OpenFromHud();
  Tap(*store, store->widgets(), "BtnBloodPackType");
  Tap(*store, store->widgets(), "ImgAdBloodPack/BtnBuy");
  // No Pay is called, so the held reward callback does not run however long the test waits.
  Seconds(6.0f);
  EXPECT_TRUE(store);
  EXPECT_FALSE(store->IsLeaving());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(SentOf(CmdEnum::GetMedkit).empty());
  Tap(*store, store->widgets(), "BtnClose");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// In a match the buttons sound through the match audio; the tabs always through the menu's.
TEST_F(Store, OnlyItsTabsSoundThroughTheMenuAudioInAMatch) {
  const Ref<GameStorePanel> store = OpenFromHud();
  // The count is already 1 because opening from the HUD selects the weapon tab. The grenade tab
  // makes it 2, and the gold and close buttons leave it at 2.
  const int shown = menu.record().menuSounds;
  EXPECT_EQ(shown, 1) << "showing the weapon window is a tab's sound";
  Tap(*store, store->widgets(), "BtnGrenadeType");
  EXPECT_EQ(menu.record().menuSounds, shown + 1);
  Tap(*store, store->widgets(), "BtnAdGold");
  Tap(*store, store->widgets(), "BtnClose");
  EXPECT_EQ(menu.record().menuSounds, shown + 1);
}

TEST_F(Store, GoldByAdOpensTheRewardPopUpAlsoInAMatch) {
  const Ref<GameStorePanel> store = OpenFromHud();
  Tap(*store, store->widgets(), "BtnAdGold");
  EXPECT_EQ(ads.Count("Reward:GameStorePanel"), 1);
  ads.Pay();
  // An ASSERT, because the lines below index the first box and its first item. Unlike grenades,
  // which a match takes through a command, gold goes through the pop-up here too.
  ASSERT_EQ(giftBoxes.size(), 1u);
  EXPECT_EQ(giftBoxes[0].GiftBoxEnum, QM01::GiftBoxEnum::GoldBox);
  ASSERT_EQ(giftBoxes[0].ItemList.size(), 1u);
  const QM01::RewardItemCarrier& gold = giftBoxes[0].ItemList[0];
  EXPECT_EQ(gold.PropType, PropEnum::Gold);
  EXPECT_EQ(gold.RewardCnt, 1200);
  EXPECT_EQ(gold.DisplayName, "Gold");
  EXPECT_FALSE(gold.SpritePath.empty());
  EXPECT_TRUE(store);
  EXPECT_FALSE(store->IsLeaving()) << "gold does not close the store";
}

// A game mode and the single weapon kind its store may list.
struct ModeList {
  ::GameMode mode;
  QM01::WeaponType only;
};

class StoreModes : public Store, public ::testing::WithParamInterface<ModeList> {};

TEST_P(StoreModes, SellOnlyTheModesOwnWeaponKind) {
  const Ref<GameStorePanel> store = OpenFromHud(GetParam().mode);
  const auto names = Listed(*store);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names)
    EXPECT_EQ(WeaponNamed(name).WeaponType, GetParam().only) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreModes,
                         ::testing::Values(ModeList{::GameMode::Knife, QM01::WeaponType::Knife},
                                           ModeList{::GameMode::Sniper, QM01::WeaponType::Sniper}));

TEST_F(Store, AKnifeGoesToTheFirstSlotOfThePlayersOrder) {
  const Ref<GameStorePanel> store = OpenFromHud(::GameMode::Knife);
  TapWeapon(*store, "Dagger");
  const auto slot = SentOf(CmdEnum::SwitchWeapon);
  ASSERT_EQ(slot.size(), 1u);
  // The same command carries 0 for the AKMS in a team match and -1 for a knife in knife mode.
  EXPECT_EQ(engine::PayloadCast<int>(slot[0]), -1);
}

TEST_F(Store, ATeamMatchListsEveryWeaponButPropsMostExpensiveFirst) {
  const Ref<GameStorePanel> store = OpenFromHud();
  const auto& list = store->gamePageData->WeaponList;
  ASSERT_FALSE(list.empty());
  // Starts at 1 so each weapon is compared with the one before it; equal prices are allowed.
  for (std::size_t i = 1; i < list.size(); ++i)
    EXPECT_GE(list[i - 1]->Price, list[i]->Price) << list[i]->Name;
  for (const QM01::WeaponModel* w : list) EXPECT_NE(w->WeaponType, QM01::WeaponType::Prop);
  // Owned and locked weapons sit in their own lists, two to a row.
  const auto owned = store->widgets().Find("OwnedList");
  // One child of OwnedList is not a button and is taken off. A row is 115 high and the division
  // rounds up: 3 buttons give (3 + 1) / 2 = 2 rows and a height of 230, while none give 0.
  const int ownedButtons = owned->childCount() - 1;
  EXPECT_FLOAT_EQ(owned->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().y,
                  115.0f * static_cast<float>((ownedButtons + 1) / 2));
}

// Equal prices keep the order the exchange gives: 5, 5, 10 listed A, B, C come out C, B, A.
TEST_F(Store, EqualPricesComeOutInTheExchangeOrder) {
  // The whole data folder is copied first, since the switch below redirects the other tables too.
  // Opening Weapon.txt for writing then cuts the copied table to nothing, leaving the three rows
  // written here.
  std::filesystem::copy(
      std::filesystem::path(FPS_CONTENT_DIR) / "Datas", datasDir(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::ofstream table(datasDir() / "Weapon.txt");
  int id = 0;
  for (const auto& [name, price] : {std::pair{"A", 5}, std::pair{"B", 5}, std::pair{"C", 10}}) {
    table << "[" << id++ << "]\nName=" << name << "\nDisplayName=" << name
          << "\nWeaponType=1\nFragmentsNumber=10\nPrice=" << price
          << "\nDamage=1\nMagazineCapacity=1\nAmmo=1\nRange=1\nFireRate=1\nMoveSpeedBonus=1\n"
             "Approach=5\nPVEDamage=1\nWeaponLevel=1\nTryWeapon=0\nUnlockSequence=0\n\n";
  }
  // Closing flushes the rows to disk before the folder is put to use, and the folder is switched
  // before the store opens and builds its list.
  table.close();
  BaseData::SetDatasFolder(datasDir());
  const Ref<GameStorePanel> store = OpenFromHud();
  std::vector<std::string> order;
  for (const QM01::WeaponModel* w : store->gamePageData->WeaponList) order.push_back(w->Name);
  // A stable sort would give C, A, B. Exchanging the first entry with the dearer last one gives C,
  // B, A, and the equal pair behind it is then left alone.
  EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
}

// A shortage event with the window it must open and the time scale expected afterwards. In the
// cases below the event decides the window and levelMode decides whether the clock stops.
struct Shortage {
  const char* name;
  bool levelMode;
  QM05::ViewEnum event;
  const char* window;
  float timeScale;
};

void PrintTo(const Shortage& s, std::ostream* os) { *os << s.name; }

class StoreShortages : public Store, public ::testing::WithParamInterface<Shortage> {};

// Only the level modes stop for the store; the others play on behind it.
TEST_P(StoreShortages, OpenTheStoreOnTheirWindow) {
  OpenHud();
  hud->WhetherPveSetUi(GetParam().levelMode);
  // No button is tapped: the event alone has to open the store, and the state is read straight
  // away without running the opening animation.
  Raise(GetParam().event);
  const Ref<GameStorePanel> store = PanelManager::Get<GameStorePanel>();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->widgets().Shown(GetParam().window));
  EXPECT_FALSE(store->widgets().Shown("ImgWeaponWindow"));
  EXPECT_EQ(engine::Time::timeScale(), GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreShortages,
    ::testing::Values(Shortage{"GrenadesInATeamMatch", false, QM05::ViewEnum::NoMoreGrenade,
                               "ImgGrenadeWindow", 1.0f},
                      Shortage{"MedkitsInATeamMatch", false, QM05::ViewEnum::NoMoreMedkit,
                               "ImgBloodPackWindow", 1.0f},
                      Shortage{"GrenadesInALevel", true, QM05::ViewEnum::NoMoreGrenade,
                               "ImgGrenadeWindow", 0.0f},
                      Shortage{"MedkitsInALevel", true, QM05::ViewEnum::NoMoreMedkit,
                               "ImgBloodPackWindow", 0.0f}));

TEST_F(Store, TheZombieTurnAndTheMatchEndCloseTheStore) {
  for (const QM05::ViewEnum closer : {QM05::ViewEnum::ChangeZombieUI, QM05::ViewEnum::WinTip}) {
    const Ref<GameStorePanel> store = OpenFromHud(::GameMode::Zombie);
    ASSERT_TRUE(store);
    // WinTip is raised with a bool payload, the zombie turn with none. A single frame is then
    // enough for the store to be gone, whereas the ways out by tap are given 0.4 seconds.
    closer == QM05::ViewEnum::WinTip ? Raise(closer, true) : Raise(closer);
    Step();
    EXPECT_FALSE(store);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The second round opens its own HUD and store, so the panels of the first are closed and
    // given a frame to go.
    PanelManager::CloseAll();
    Step();
  }
}

// Opened from the menu bar: the player picks a tab; props are the reward pop-up's to credit.
class MenuStore : public Store {
 public:
  Ref<GameStorePanel> OpenFromMenu(::GameMode lastSetUp = ::GameMode::Team) {
    // The mode has to be set before the panel opens, because the store picks its weapons by it
    // even without a match. OpenHud is not called here, so nothing empties the command log either.
    QM01::GameInfoProxy::Instance().GameMode = lastSetUp;
    const Ref<GameStorePanel> store = PanelManager::Open<GameStorePanel>();
    Seconds(0.5f);
    return store;
  }
};

TEST_F(MenuStore, StartsWithNoTabChosenAndNoCloseButton) {
  const Ref<GameStorePanel> store = OpenFromMenu();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->InMatch());
  const auto& w = store->widgets();
  EXPECT_TRUE(w.Shown("ImgBg1"));
  // With no tab chosen there is no window, and both close buttons stay hidden. The menu tests
  // below therefore tap a tab before they close the store.
  for (const char* hidden : {"ImgBg2", "ImgWeaponWindow", "ImgGrenadeWindow", "ImgBloodPackWindow",
                             "BtnClose", "BtnClose2"})
    EXPECT_FALSE(w.Shown(hidden)) << hidden;
  for (const char* tab : {"BtnWeaponType", "BtnGrenadeType", "BtnBloodPackType"})
    EXPECT_FALSE(w.Find(tab)->Find("ImgSelected")->gameObject().activeSelf()) << tab;
  EXPECT_EQ(menu.curPage, store.get());
}

TEST_F(MenuStore, AGrenadeAdOpensTheRewardPopUpAndTheStoreStays) {
  const Ref<GameStorePanel> store = OpenFromMenu();
  Tap(*store, store->widgets(), "BtnGrenadeType");
  Tap(*store, store->widgets(), "ImgAdGrenade/BtnBuy");
  ads.Pay();
  ASSERT_EQ(giftBoxes.size(), 1u);
  EXPECT_EQ(giftBoxes[0].ItemList.at(0).PropType, PropEnum::Grenade);
  EXPECT_EQ(giftBoxes[0].ItemList.at(0).RewardCnt, 5);
  // The counterpart of the in-match grenade ad: the same 5 grenades arrive as a box for the
  // pop-up, and no GetGrenade command goes out.
  EXPECT_TRUE(SentOf(CmdEnum::GetGrenade).empty());
  EXPECT_FALSE(store->IsLeaving());
}

TEST_F(MenuStore, EquippingSendsTheCommandAloneAndTheStoreStays) {
  const Ref<GameStorePanel> store = OpenFromMenu(::GameMode::Sniper);
  for (const std::string& name : Listed(*store))
    EXPECT_EQ(WeaponNamed(name).WeaponType, QM01::WeaponType::Sniper) << name;
  // The buttons can be listed before this tap, but their window is hidden until the tab is chosen.
  // The frame after it lets the window come up before a weapon is tapped.
  Tap(*store, store->widgets(), "BtnWeaponType");
  Step();
  TapWeapon(*store, "M40A5");
  EXPECT_EQ(equipped, std::vector<int>{WeaponNamed("M40A5").Id});
  EXPECT_TRUE(SentOf(CmdEnum::SwitchEquipWeapon).empty());
  EXPECT_FALSE(store->IsLeaving());
}

TEST_F(MenuStore, EveryButtonSoundsThroughTheMenuAudio) {
  const Ref<GameStorePanel> store = OpenFromMenu();
  // Zero here, against 1 in a match, since no tab is selected on opening. The tab, the gold button
  // and the close button then add one each.
  EXPECT_EQ(menu.record().menuSounds, 0);
  Tap(*store, store->widgets(), "BtnGrenadeType");
  Tap(*store, store->widgets(), "BtnAdGold");
  Tap(*store, store->widgets(), "BtnClose");
  EXPECT_EQ(menu.record().menuSounds, 3);
}

TEST_F(MenuStore, ClosingForgetsItAsTheMenusPage) {
  const Ref<GameStorePanel> store = OpenFromMenu();
  Tap(*store, store->widgets(), "BtnGrenadeType");
  Tap(*store, store->widgets(), "BtnClose");
  Seconds(0.4f);
  EXPECT_FALSE(store);
  // The page is a plain pointer, so it has to be cleared when the panel goes or it would point at
  // a destroyed store.
  EXPECT_EQ(menu.curPage, nullptr);
}

}  // namespace
