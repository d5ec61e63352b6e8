// Every in-match view id through the HUD's mediator to what the HUD shows or sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/GamePanelMediator.h"
#include "hud/HudFixture.h"
#include "profile/WeaponType.h"

namespace {

using engine::Payload;
using engine::Ref;
using List = std::vector<Payload>;
using QM05::CmdEnum;
using QM05::ViewEnum;

// Raises view events at an open HUD and checks the widgets, page data and commands that result.
// Most ids run through the kCases table, where one test body opens the HUD, builds the row's
// payload, raises the id, steps the given frames and runs the row's check. The tests after the
// table cover what a single row can't: the full set of bound ids, the log lines, events raised
// with no HUD open, and a second OnShow. The helpers are public because the table's lambdas use
// the fixture from outside.
class HudViewEvents : public HudFixture {
 public:
  // A missing label gives a text that matches no expected value, so the test fails with a readable
  // message instead of dereferencing null.
  std::string TextOf(std::string_view widget) const {
    const auto label = Get<engine::Text>(widget);
    return label ? label->text : "<none>";
  }
};

// One row of the table. The payload is a function, not a value, because the table is built during
// static initialisation, while a payload such as the player's transform needs a scene object made
// inside the running test.
struct ViewCase {
  const char* name;
  ViewEnum id;
  std::function<Payload(HudViewEvents&)> payload;
  // Frames to step after the event before checking.
  int frames;
  std::function<void(HudViewEvents&)> check;
};

class HudViewEventTable : public HudViewEvents, public ::testing::WithParamInterface<ViewCase> {};

// For events that carry nothing: the handler gets an empty payload.
Payload None(HudViewEvents&) { return {}; }
// The type of the argument becomes the type stored in the payload, so 7 goes out as an int and
// 0.25f as a float. Text has to be passed as std::string, or a const char* would be stored.
template <class T>
std::function<Payload(HudViewEvents&)> Value(T value) {
  // Captured by copy, since the parameter is gone by the time the test calls the function.
  return [value](HudViewEvents&) { return Payload(value); };
}

// Rows with 0 frames expect the effect as soon as the event is raised, those with 1 after the next
// frame, and those with 30 after half a second at 60 frames a second, when a fill or fade has run
// its course. Two rows may share an id, but their names must still differ once everything but
// letters and digits has become an underscore.
const ViewCase kCases[] = {
    {"SetPlayer", ViewEnum::SetPlayer,
     [](HudViewEvents&) {
       return Payload(Ref<engine::Transform>(engine::SceneObject::Create("Player")->transform()));
     },
     0,
     [](HudViewEvents& t) {
       // The assertion leaves only this lambda, which is enough to keep the next line from
       // following a null reference.
       ASSERT_TRUE(t.hud->gamePageData->Player);
       EXPECT_EQ(t.hud->gamePageData->Player->gameObject().name, "Player");
     }},
    {"RefreshHp", ViewEnum::RefreshHp, Value(0.25f), 30,
     [](HudViewEvents& t) { EXPECT_FLOAT_EQ(t.Get<engine::Image>("ImgHp")->fillAmount(), 0.25f); }},
    {"RefreshRedScore", ViewEnum::RefreshRedScore, Value(7), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.TextOf("TxtRedKillNum"), "7"); }},
    {"RefreshBlueScore", ViewEnum::RefreshBlueScore, Value(9), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.TextOf("TxtBlueKillNum"), "9"); }},
    {"RefreshPveKillNum survivors", ViewEnum::RefreshPveKillNum, Value(std::string("37/50")), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.TextOf("TxtPveKillNum"), "37/50"); }},
    {"AddKillTips", ViewEnum::AddKillTips,
     Value(List{std::string("Ann"), std::string("Bob"), true, std::string("AK47"), false}), 0,
     [](HudViewEvents& t) {
       // The row must exist before its children are looked up. Of the two flags in the payload
       // only the last is false, which fits the hidden ImgHeadShoot mark.
       ASSERT_EQ(t.hud->KillTipsList().size(), 1u);
       const Ref<engine::Transform> row(t.hud->KillTipsList()[0]->transform());
       EXPECT_EQ(row->Find("TxtKiller")->gameObject().GetComponent<engine::Text>()->text, "Ann");
       EXPECT_EQ(row->Find("TxtVictim")->gameObject().GetComponent<engine::Text>()->text, "Bob");
       EXPECT_FALSE(row->Find("ImgHeadShoot")->gameObject().activeSelf());
     }},
    {"SetGameModeIsPve true", ViewEnum::SetGameModeIsPve, Value(true), 0,
     [](HudViewEvents& t) {
       EXPECT_TRUE(t.Active("ImgLevelInformationPve"));
       EXPECT_FALSE(t.Active("ImgLevelInformationPvp"));
     }},
    {"SetGameModeIsPve false", ViewEnum::SetGameModeIsPve, Value(false), 0,
     [](HudViewEvents& t) {
       // The mirror of the row above. Together they show that the flag switches both panels, so
       // neither result can be just the state the HUD opened in.
       EXPECT_TRUE(t.Active("ImgLevelInformationPvp"));
       EXPECT_FALSE(t.Active("ImgLevelInformationPve"));
       EXPECT_TRUE(t.Active("PVPIcon"));
     }},
    {"SwitchEquipWeapon", ViewEnum::SwitchEquipWeapon,
     Value(List{QM01::WeaponType::Sniper, 12, std::string("AWM"), true, 0, 2}), 0,
     [](HudViewEvents& t) {
       // The first entry of the list picks the slot to fill, here the sniper's. The second and
       // third become its ID and Name.
       ASSERT_TRUE(t.hud->gamePageData->CurEquipSniper);
       EXPECT_EQ(t.hud->gamePageData->CurEquipSniper->Name, "AWM");
       EXPECT_EQ(t.hud->gamePageData->CurEquipSniper->ID, 12);
     }},
    {"SwitchEquipWeapon knife is ignored", ViewEnum::SwitchEquipWeapon,
     Value(List{QM01::WeaponType::Knife, 40, std::string("Knife"), true, 0, 0}), 0,
     [](HudViewEvents& t) {
       // The page has no slot for a knife, so all four weapon slots must stay empty.
       const auto& page = *t.hud->gamePageData;
       EXPECT_FALSE(page.CurEquipAutomatic || page.CurEquipSniper || page.CurEquipPistol ||
                    page.CurEquipRPG);
     }},
    {"ShowSight", ViewEnum::ShowSight, Value(true), 30,
     [](HudViewEvents& t) {
       EXPECT_TRUE(t.Active("ImgSniperMirror"));
       // The sight fades in, so full alpha is only checked after the row's 30 frames.
       EXPECT_FLOAT_EQ(t.Get<engine::CanvasGroup>("ImgSniperMirror")->alpha, 1.0f);
     }},
    {"HeadShoot", ViewEnum::HeadShoot, None, 1,
     [](HudViewEvents& t) { EXPECT_TRUE(t.Active("ImgHeadShoot")); }},
    {"RefreshGrenadeNum", ViewEnum::RefreshGrenadeNum, Value(3), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.TextOf("TxtGrenadeNum"), "3"); }},
    {"RefreshMedkitNum", ViewEnum::RefreshMedkitNum, Value(2), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.TextOf("TxtMedkitNum"), "2"); }},
    {"AddHitTip", ViewEnum::AddHitTip, Value(engine::Vector3{0, 0, 1}), 0,
     [](HudViewEvents& t) { EXPECT_FLOAT_EQ(t.Get<engine::Image>("ImgHit")->color.a, 1.0f); }},
    {"HideGamePanel", ViewEnum::HideGamePanel, None, 1,
     [](HudViewEvents& t) { EXPECT_FALSE(t.hud); }},
    {"OpenSupplyAmmoPanel", ViewEnum::OpenSupplyAmmoPanel, Value(90), 0,
     [](HudViewEvents& t) {
       // The amount is shown with a plus sign, 90 as "+90", and the open window holds game time at
       // 0.
       EXPECT_TRUE(t.Active("ImgAmmoOut"));
       EXPECT_EQ(t.TextOf("TxtAmmoNum"), "+90");
       EXPECT_EQ(engine::Time::timeScale(), 0.0f);
     }},
    {"GetDrowWweapon", ViewEnum::GetDrowWweapon, Value(std::string("AK47")), 0,
     [](HudViewEvents& t) { EXPECT_TRUE(t.Active("BtnPickupWeapon")); }},
    {"LeaveDrowWweapon", ViewEnum::LeaveDrowWweapon, Value(std::string("AK47")), 0,
     [](HudViewEvents& t) { EXPECT_FALSE(t.Active("BtnPickupWeapon")); }},
    {"SetSquat", ViewEnum::SetSquat, Value(true), 0,
     [](HudViewEvents& t) {
       EXPECT_FALSE(t.Active("Stand"));
       EXPECT_TRUE(t.Active("Squat"));
     }},
    {"SwitchWeaponType", ViewEnum::SwitchWeaponType, Value(2), 0,
     [](HudViewEvents& t) {
       // This event does two things: it records the slot on the page and sends the switch on as a
       // command. RefreshWeaponType below only changes what is shown.
       const auto switches = t.SentOf(CmdEnum::SwitchWeapon);
       ASSERT_EQ(switches.size(), 1u);
       EXPECT_EQ(std::any_cast<int>(switches[0]), 2);
       EXPECT_EQ(t.hud->gamePageData->CurWeaponType, 2);
     }},
    {"NoMoreAmmo", ViewEnum::NoMoreAmmo, None, 0,
     [](HudViewEvents& t) {
       EXPECT_FLOAT_EQ(t.Get<engine::CanvasGroup>("ImgNoAmmo")->alpha, 1.0f);
     }},
    {"RefreshWeaponType sniper", ViewEnum::RefreshWeaponType, Value(1), 0,
     [](HudViewEvents& t) {
       // For slot 1 the Star widget goes away, the right button trades its fire icon for the aim
       // icon, and the view is set to 30. No SwitchWeapon may follow from a mere refresh.
       EXPECT_FALSE(t.Active("Star"));
       EXPECT_TRUE(t.Active("ImgAimR"));
       EXPECT_FALSE(t.Active("ImgFireR"));
       EXPECT_TRUE(t.SentOf(CmdEnum::SwitchWeapon).empty());
       EXPECT_FLOAT_EQ(t.link.fov, 30.0f);
     }},
    {"ChangeZombieUI", ViewEnum::ChangeZombieUI, None, 0,
     [](HudViewEvents& t) {
       EXPECT_TRUE(t.Active("BtnZombieSkill"));
       EXPECT_FALSE(t.Active("BtnReload"));
       EXPECT_TRUE(t.Active("ImgZombieArmR"));
     }},
    {"GetProp", ViewEnum::GetProp, Value(std::string("Helmet")), 0,
     [](HudViewEvents& t) { EXPECT_EQ(t.hud->Widget("GetPropParent")->childCount(), 2); }},
    {"PickUpBox that is no box", ViewEnum::PickUpBox, None, 0,
     [](HudViewEvents& t) { EXPECT_FALSE(t.Active("ImgOpenBox")); }},
};

// The HUD is opened before the payload is built and the event raised, because both the mediator
// and the scene have to be there. Frames are stepped only where the row asks for them.
TEST_P(HudViewEventTable, ReachesItsOperation) {
  OpenHud();
  Raise(GetParam().id, GetParam().payload(*this));
  if (GetParam().frames > 0) Step(GetParam().frames);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Ids, HudViewEventTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           std::string name = info.param.name;
                           // Test names may hold only letters, digits and underscores, so
                           // "HeadShoot" stays as it is while "SetGameModeIsPve true" becomes
                           // "SetGameModeIsPve_true". The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Compares the sorted ids with 0 up to kViewEnumCount - 1, which catches a missing, a doubled and
// an out-of-range id alike. With three ids, {2, 0, 1} would pass and {0, 1, 1} would fail. A new
// view id therefore needs a binding in the mediator.
TEST_F(HudViewEvents, TheMediatorBindsEveryInMatchId) {
  OpenHud();
  std::vector<int> bound = hud->gamePanelMediator->ListNotificationInterests();
  std::sort(bound.begin(), bound.end());
  std::vector<int> all(QM05::kViewEnumCount);
  for (int id = 0; id < QM05::kViewEnumCount; ++id) all[static_cast<std::size_t>(id)] = id;
  EXPECT_EQ(bound, all);
}

TEST_F(HudViewEvents, TheLoggedHandlersSayWhoTheyAre) {
  OpenHud();
  // The log lines are matched as literal text. RefreshWeaponType reports itself as OnSwitchSniper,
  // even for slot 0, so its line can't be found by the name of the id.
  Raise(ViewEnum::NoMoreAmmo);
  Raise(ViewEnum::RefreshWeaponType, 0);
  Raise(ViewEnum::OpenTestWeaponPanle, false);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "GamePanelMediator/OnNoMoreAmmo()"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "GamePanelMediator/OnSwitchSniper()"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "GamePanelMediator/OnOpenTestWeaponPanle()"));
}

TEST_F(HudViewEvents, AnEventWithoutAHudIsDropped) {
  OpenHud();
  // The step gives the closed panel a frame to go before the mediator is asked for it.
  engine::PanelManager::Close(*hud);
  Step();
  EXPECT_EQ(QM05::GamePanelMediator::GamePanelExpan(), nullptr);
  // Three events, one without a payload, one with a bool and one with an int, must pass without an
  // error in the log.
  Raise(ViewEnum::GameOver);
  Raise(ViewEnum::WinTip, true);
  Raise(ViewEnum::RefreshRedScore, 3);
  EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(HudViewEvents, ShownAgainWithoutClosingItSubscribesNothingTwice) {
  OpenHud();
  // Called directly, with no close in between, so the mediator is still registered from OpenHud
  // and the second registration is refused with an error line.
  hud->OnShow();
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Has Mediator:GameMediator"));
  // One event must add one row. Had the second OnShow subscribed the handlers again, this kill
  // would be listed twice.
  Raise(ViewEnum::AddKillTips,
        List{std::string("Ann"), std::string("Bob"), true, std::string("AK47"), false});
  EXPECT_EQ(hud->KillTipsList().size(), 1u);
}

}  // namespace
