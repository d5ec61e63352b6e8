// The weapon-switch window between lives and the trial offer of a locked weapon.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HudFixture.h"
#include "hud/RecordingAdLayer.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponType.h"
#include "support/PanelGestures.h"

namespace {

using engine::Payload;
using engine::PayloadCast;
using List = std::vector<Payload>;
using QM01::WeaponType;
using QM05::CmdEnum;
using QM05::ReviveWeapon;
using QM05::ViewEnum;

// Plays the two weapon windows with a recording ad layer. A test taps through the real widgets,
// decides itself whether an ad pays or fails, and then reads what the HUD sent as short lines of
// text.
class WeaponWindows : public HudFixture {
 public:
  void TearDown() override {
    // The time scale is global and several tests stop it, so it is set running again even when a
    // test fails halfway.
    engine::Time::SetTimeScale(1.0f);
    HudFixture::TearDown();
  }

  // Taps a widget once its window has finished growing.
  void TapWhenShown(const std::string& path) {
    Step(30);
    PanelGestures::Tap(*hud, path);
  }

  // Cards count from zero and keep their place in the offer list, so card 1 is the second offer
  // even when the first is empty.
  std::string CardButton(int card, const std::string& button) const {
    return Path("SwitchWeapon") + "/Card" + std::to_string(card) + "/ImgEquipped/" + button;
  }

  bool CardShows(int card, const std::string& button) const {
    return hud->transform().Find(CardButton(card, button))->gameObject().activeSelf();
  }

  static engine::KeyValueStore& Saved() { return engine::KeyValueStore::Current(); }

  // What the HUD sent, as names and numbers: "SwitchEquipWeapon Pistol 7", "SwitchWeapon 3".
  // The look area under a window's buttons takes the taps too; those turns are left out.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& s : sent) {
      if (s.command == CmdEnum::PlayerRotate || s.command == CmdEnum::PlayerMove) continue;
      std::string line(engine::EnumNames<CmdEnum>::Name(s.command));
      // Only these two commands have their payload written out. SwitchEquipWeapon carries a list
      // of weapon type and id, SwitchWeapon a bare slot number; any other command appears by name
      // alone.
      if (s.command == CmdEnum::SwitchEquipWeapon) {
        const List& list = PayloadCast<List>(s.payload);
        line += " " + std::string(
                          engine::EnumNames<WeaponType>::Name(PayloadCast<WeaponType>(list.at(0))));
        line += " " + std::to_string(PayloadCast<int>(list.at(1)));
      } else if (s.command == CmdEnum::SwitchWeapon) {
        line += " " + std::to_string(PayloadCast<int>(s.payload));
      }
      out.push_back(line);
    }
    return out;
  }

  // A trial offer as a mode manager raises it, carried out after its 0.2 s of real time.
  void Offer(bool open) {
    Raise(ViewEnum::OpenTestWeaponPanle, open);
    Step(15);
  }

  // Stands in for the ads: it notes each call in order and holds a reward until the test calls
  // PayReward or FailReward.
  RecordingAdLayer ads;
};

// The offers of one tab: owned, locked, the equipped one, locked.
struct TabCase {
  const char* tab;
  WeaponType type;
};

class SwitchTabs : public WeaponWindows, public ::testing::WithParamInterface<TabCase> {};

TEST_P(SwitchTabs, TheEquippedCardShowsNeitherButton) {
  OpenHud();
  QM05::GamePageData& page = *hud->gamePageData;
  const QM05::GamePageData::Offers offers = {
      ReviveWeapon(1, "Owned", true, 0, 1), ReviveWeapon(2, "Locked", false, 0, 1),
      ReviveWeapon(3, "InHand", true, 0, 1), ReviveWeapon(4, "Locked2", false, 0, 1)};
  // All three tabs get the same offers and the same weapon in hand, so one set of expectations
  // holds for whichever tab is tapped.
  page.ReviveAutomatics = page.ReviveSnipers = page.RevivePistols = offers;
  page.CurEquipAutomatic = page.CurEquipSniper = page.CurEquipPistol = offers[2];
  // Opened on another tab, then switched by a tap.
  hud->OpenSwitchWeaponPanle(GetParam().type == WeaponType::Pistol ? WeaponType::Sniper
                                                                   : WeaponType::Pistol);
  TapWhenShown(Path(GetParam().tab));
  EXPECT_EQ(page.ReviveWeaponType, GetParam().type);
  // Goes over all three tabs, so that the one the window opened on is also seen to lose its mark.
  for (const char* tab : {"BtnSwitchAutomatic", "BtnSwitchSniper", "BtnSwitchPistol"}) {
    const bool current = std::string(tab) == GetParam().tab;
    EXPECT_EQ(hud->Widget(tab)->Find("ImgSelect")->gameObject().activeSelf(), current) << tab;
    EXPECT_EQ(hud->Widget(tab)->Find("ImgUnSelect")->gameObject().activeSelf(), !current) << tab;
  }
  // An owned weapon can be equipped freely, a locked one only through an ad. Card 2 is owned too,
  // but being in hand it offers nothing.
  EXPECT_TRUE(CardShows(0, "BtnEquip"));
  EXPECT_FALSE(CardShows(0, "BtnEquipAds"));
  EXPECT_FALSE(CardShows(1, "BtnEquip"));
  EXPECT_TRUE(CardShows(1, "BtnEquipAds"));
  EXPECT_FALSE(CardShows(2, "BtnEquip"));
  EXPECT_FALSE(CardShows(2, "BtnEquipAds"));
  const auto name = hud->transform()
                        .Find(Path("SwitchWeapon") + "/Card3/TxtName")
                        ->gameObject()
                        .GetComponent<engine::Text>();
  EXPECT_EQ(name->text, "Locked2");
}

INSTANTIATE_TEST_SUITE_P(Tabs, SwitchTabs,
                         ::testing::Values(TabCase{"BtnSwitchAutomatic", WeaponType::Assault},
                                           TabCase{"BtnSwitchSniper", WeaponType::Sniper},
                                           TabCase{"BtnSwitchPistol", WeaponType::Pistol}),
                         [](const auto& info) { return std::string(info.param.tab); });

TEST_F(WeaponWindows, TheViewEventOpensTheWindowWithFreshOffersAndTheBanner) {
  OpenHud();
  // The event names the sniper, yet the window is expected on the assault tab below.
  Raise(ViewEnum::OpenSwitchWeaponPanle, WeaponType::Sniper);
  EXPECT_TRUE(Active("ImgSwitchWeapon"));
  EXPECT_EQ(hud->gamePageData->ReviveWeaponType, WeaponType::Assault);
  // The test filled no offers itself, so a name here means that the event drew them.
  EXPECT_FALSE(hud->gamePageData->ReviveAutomatics[0].Name.empty());
  EXPECT_EQ(ads.Count("ShowBanner:GamePanel"), 1);
  // The window grows on real time: a stopped clock does not hold it small.
  engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_FLOAT_EQ(hud->Widget("ImgSwitchWeapon")->GetChild(0)->localScale().x, 1.0f);
  // While it is up the screen is no stick.
  Fingers({{1, engine::TouchPhase::Began, {200, 200}, {}}});
  EXPECT_TRUE(SentOf(CmdEnum::PlayerMove).empty());
}

TEST_F(WeaponWindows, TheWindowLetsGoOfTheSticksAndTakesThemAgainAfter) {
  OpenHud();
  const engine::Vector2 stick{200, 200};
  const engine::Vector2 look{1000, 400};
  Fingers({{1, engine::TouchPhase::Began, stick, {}}, {2, engine::TouchPhase::Began, look, {}}});
  // One finger pushes the move stick 60 up and the other turns the look by 8, so both are in use
  // when the window opens.
  Fingers({{1, engine::TouchPhase::Moved, stick + engine::Vector2{0, 60}, {}},
           {2, engine::TouchPhase::Moved, look, {8, 0}}});
  // Drops what the fingers sent, leaving only the commands that the opening causes.
  sent.clear();
  hud->OpenSwitchWeaponPanle(WeaponType::Assault);
  // Exactly one zero for each stick: without it the player would go on walking or turning under
  // the window.
  ASSERT_EQ(SentOf(CmdEnum::PlayerMove).size(), 1u);
  EXPECT_EQ(PayloadCast<engine::Vector3>(SentOf(CmdEnum::PlayerMove)[0]), engine::Vector3::zero());
  ASSERT_EQ(SentOf(CmdEnum::PlayerRotate).size(), 1u);
  EXPECT_EQ(PayloadCast<engine::Vector2>(SentOf(CmdEnum::PlayerRotate)[0]),
            engine::Vector2::zero());
  EXPECT_FALSE(Active("ImgRocker"));
  // The fingers lift under the window; once it has gone, new ones steer again.
  Fingers({{1, engine::TouchPhase::Ended, stick, {}}, {2, engine::TouchPhase::Ended, look, {}}});
  hud->HideSwitchWeaponPanle();
  sent.clear();
  Fingers({{3, engine::TouchPhase::Began, stick, {}}});
  Fingers({{3, engine::TouchPhase::Moved, stick + engine::Vector2{0, 60}, {}}});
  ASSERT_FALSE(SentOf(CmdEnum::PlayerMove).empty());
  // The new finger was dragged upwards, so the last move has to point that way.
  EXPECT_GT(PayloadCast<engine::Vector3>(SentOf(CmdEnum::PlayerMove).back()).y, 0.0f);
}

TEST_F(WeaponWindows, EquippingAnOwnedPistolSwitchesAndEndsTheRevivePause) {
  OpenHud();
  QM05::GamePageData& page = *hud->gamePageData;
  // Default weapons stand for empty slots. The id 7 is what must come back in the command.
  page.RevivePistols = {ReviveWeapon(7, "M9", true, 0, 2), ReviveWeapon(), ReviveWeapon(),
                        ReviveWeapon()};
  // Another pistol than the one offered, as the card of the weapon in hand has no button to press.
  page.CurEquipPistol = ReviveWeapon(0, "M1911", true, 0, 1);
  hud->OpenSwitchWeaponPanle(WeaponType::Pistol);
  // Slots without an offer show no card.
  const engine::Ref<engine::Transform> cards = hud->Widget("SwitchWeapon");
  EXPECT_TRUE(cards->GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(cards->GetChild(1)->gameObject().activeSelf());
  TapWhenShown(CardButton(0, "BtnEquip"));
  // The order is equip, switch to the pistol's slot 3, and only then end the revive pause.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"SwitchEquipWeapon Pistol 7", "SwitchWeapon 3",
                                              "ReviveOver"}));
  EXPECT_FALSE(Active("ImgSwitchWeapon"));
  EXPECT_EQ(ads.calls.back(), "HideBanner");
}

TEST_F(WeaponWindows, ALockedOfferIsEquippedOnlyWhenItsAdPays) {
  OpenHud();
  QM05::GamePageData& page = *hud->gamePageData;
  // The first slot is left empty on purpose: the locked rifle keeps card 1 rather than moving up.
  page.ReviveSnipers = {ReviveWeapon(), ReviveWeapon(12, "AWP", false, 0, 3), ReviveWeapon(),
                        ReviveWeapon()};
  hud->OpenSwitchWeaponPanle(WeaponType::Sniper);
  TapWhenShown(CardButton(1, "BtnEquipAds"));
  EXPECT_EQ(ads.Count("ShowReward:GamePanel"), 1);
  // Asking for the ad sends nothing; the commands wait for the reward.
  EXPECT_TRUE(Sent().empty());
  ads.FailReward();
  Step();
  // A failed ad leaves the window up, and the same button can ask again.
  EXPECT_TRUE(Active("ImgSwitchWeapon"));
  PanelGestures::Tap(*hud, CardButton(1, "BtnEquipAds"));
  ASSERT_TRUE(ads.PayReward());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"SwitchEquipWeapon Sniper 12", "SwitchWeapon 1",
                                              "ReviveOver"}));
  EXPECT_FALSE(Active("ImgSwitchWeapon"));
}

// The reward is still owed when the countdown has closed the window. ReviveOver therefore comes
// first, from the countdown, and the late equip must not send another.
TEST_F(WeaponWindows, AnAdPayingAfterTheCountdownClosedTheWindowEquipsWithoutASecondRevive) {
  OpenHud();
  QM05::GamePageData& page = *hud->gamePageData;
  page.ReviveSnipers = {ReviveWeapon(), ReviveWeapon(12, "AWP", false, 0, 3), ReviveWeapon(),
                        ReviveWeapon()};
  hud->OpenSwitchWeaponPanle(WeaponType::Sniper);
  TapWhenShown(CardButton(1, "BtnEquipAds"));
  hud->SwitchWeaponCountDown(0);
  ASSERT_TRUE(ads.PayReward());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ReviveOver", "SwitchEquipWeapon Sniper 12",
                                              "SwitchWeapon 1"}));
}

TEST_F(WeaponWindows, TheCountdownClosesTheWindowAtZeroEvenWhenItNeverOpened) {
  OpenHud();
  hud->SwitchWeaponCountDown(5);
  EXPECT_EQ(Get<engine::Text>("TxtSwitchWeaponTime")->text, "00:05");
  EXPECT_TRUE(sent.empty());
  // Counted here rather than expected as 1, since the HUD may have hidden the banner before.
  const int hidden = ads.Count("HideBanner");
  hud->SwitchWeaponCountDown(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"ReviveOver"});
  EXPECT_EQ(ads.Count("HideBanner"), hidden + 1);
  hud->OpenSwitchWeaponPanle(WeaponType::Assault);
  // A value below zero closes the window just as zero does.
  hud->SwitchWeaponCountDown(-1);
  EXPECT_FALSE(Active("ImgSwitchWeapon"));
  EXPECT_EQ(SentOf(CmdEnum::ReviveOver).size(), 2u);
}

TEST_F(WeaponWindows, TheOperatingTipShowsAtTheFirstCloseOfTwoHudsOnly) {
  for (int match = 1; match <= 3; ++match) {
    OpenHud();
    hud->HideSwitchWeaponPanle();
    EXPECT_EQ(Active("ImgOperateTip"), match <= 2) << "match " << match;
    // The stored number grows with each tip shown and stops at 2, so the third match adds nothing.
    EXPECT_EQ(Saved().GetInt("GameTipNum", 0), std::min(match, 2));
    // Later closes of the same HUD show none.
    Step(245);
    EXPECT_FALSE(Active("ImgOperateTip"));
    // In the first match the stored count is only 1, which would allow another tip. That none
    // shows means each HUD also keeps to one of its own.
    hud->HideSwitchWeaponPanle();
    EXPECT_FALSE(Active("ImgOperateTip"));
    hud->Close();
    Step();
  }
}

TEST_F(WeaponWindows, TheFirstTrialOfferOnADeviceIsSkippedAndTheNextStopsAPveMatch) {
  OpenHud(::GameMode::PVE);
  ASSERT_TRUE(Active("BtnOpenTestWeapon")) << "the shipped table has locked weapons";
  Offer(true);
  // The skipped offer leaves the key behind, and that is what lets the next one through.
  EXPECT_TRUE(Saved().HasKey("FirstTest"));
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Though no window opened, the skipped offer has already chosen a weapon and filled in its name.
  const std::string name = QM05::GamePageData::PveTestWeapon()->Name;
  EXPECT_EQ(Get<engine::Text>("TxtTestWeaponName")->text, name);
  EXPECT_TRUE(hud->Widget("TxtWeaponLv")->gameObject().activeSelf());
  Offer(true);
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // One banner for two offers: the skipped one asked for none.
  EXPECT_EQ(ads.Count("ShowBanner:GamePanel"), 1);
  // The stopped clock does not hold the window's animations.
  Step(30);
  EXPECT_FLOAT_EQ(hud->Widget("TestWindow")->localScale().x, 1.0f);
  PanelGestures::Tap(*hud, Path("BtnCancelTest"));
  Step(20);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
}

TEST_F(WeaponWindows, AZombieMatchOffersTheTrialWithoutStoppingTheClock) {
  // The key being there marks the first offer as already skipped, so the next one opens the
  // window.
  Saved().SetString("FirstTest", "");
  OpenHud(::GameMode::Zombie);
  Offer(true);
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Active("TxtWeaponLv"));
  // Asked for again through the icon, the offer holds the match while it is up.
  TapWhenShown(Path("BtnCancelTest"));
  Step(20);
  TapWhenShown(Path("BtnOpenTestWeapon"));
  // The same weapon offered by the mode left the clock running; asked for through the icon, it
  // stops it, and closing the window starts it again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  TapWhenShown(Path("BtnCloseTest"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(WeaponWindows, WithEveryWeaponOwnedThereIsNoTrial) {
  for (QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    weapon->SetUnLocked(true);
  // Rules out the skipped first offer as the reason why no window appears.
  Saved().SetString("FirstTest", "");
  OpenHud(::GameMode::PVE);
  EXPECT_FALSE(Active("BtnOpenTestWeapon"));
  Offer(true);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
  EXPECT_FALSE(Active("BtnOpenTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // An offer with nothing to give ends by hiding the banner.
  EXPECT_EQ(ads.calls.back(), "HideBanner");
}

// Every way out of the offer restarts the clock, except an ad that never pays.
TEST_F(WeaponWindows, AFailedAdLeavesTheOfferUpAndTheClockStoppedUntilDeclined) {
  Saved().SetString("FirstTest", "");
  OpenHud(::GameMode::PVE);
  Offer(true);
  TapWhenShown(Path("BtnTestWeapon"));
  ads.FailReward();
  Step(30);
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
  // Neither the failed ad nor the frames after it restart the match; only declining does.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Sent().empty());
  PanelGestures::Tap(*hud, Path("BtnCancelTest"));
  // Checked before any step: the clock restarts with the press, not when the window has gone.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The window shrinks away on real time, its buttons dead from the first press.
  EXPECT_FALSE(Get<engine::Button>("BtnTestWeapon")->interactable);
  PanelGestures::Tap(*hud, Path("BtnTestWeapon"));
  // Still the one ad from before, so the tap on the shrinking window asked for nothing.
  EXPECT_EQ(ads.Count("ShowReward:GamePanel"), 1);
  Step(20);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
}

TEST_F(WeaponWindows, APaidTrialEquipsOnceAndTheSecondTapPaysNothing) {
  Saved().SetString("FirstTest", "");
  OpenHud(::GameMode::PVE);
  Offer(true);
  // Noted before the ad pays, to compare with what is sent afterwards.
  const int id = QM05::GamePageData::PveTestWeapon()->ID;
  const WeaponType type = hud->gamePageData->PveTestWeaponType;
  TapWhenShown(Path("BtnTestWeapon"));
  ASSERT_TRUE(ads.PayReward());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[0], "SwitchEquipWeapon " +
                           std::string(engine::EnumNames<WeaponType>::Name(type)) + " " +
                           std::to_string(id));
  EXPECT_EQ(SentOf(CmdEnum::ReviveOver).size(), 1u);
  PanelGestures::Tap(*hud, Path("BtnTestWeapon"));
  // False means no reward was waiting: the second tap, on a window already closing, asked for no
  // ad.
  EXPECT_FALSE(ads.PayReward());
  EXPECT_EQ(SentOf(CmdEnum::SwitchEquipWeapon).size(), 1u);
  Step(20);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
}

TEST_F(WeaponWindows, AKnifeTrialSwitchesToTheKnifeSlot) {
  Saved().SetString("FirstTest", "");
  OpenHud(::GameMode::Knife);
  Offer(true);
  ASSERT_EQ(hud->gamePageData->PveTestWeaponType, WeaponType::Knife);
  TapWhenShown(Path("BtnTestWeapon"));
  ASSERT_TRUE(ads.PayReward());
  ASSERT_EQ(SentOf(CmdEnum::SwitchWeapon).size(), 1u);
  // The knife is slot -1, apart from the sniper's 1 and the pistol's 3.
  EXPECT_EQ(PayloadCast<int>(SentOf(CmdEnum::SwitchWeapon)[0]), -1);
}

TEST_F(WeaponWindows, TheTrialIconReopensTheLatestOffer) {
  OpenHud(::GameMode::Team);
  // Made without showing: the icon holds it.
  Offer(false);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
  TapWhenShown(Path("BtnOpenTestWeapon"));
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
  // No offer has stopped the clock in this match, so opening through the icon leaves it running.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  TapWhenShown(Path("BtnCloseTest"));
  Step(20);
  EXPECT_FALSE(Active("ImgPveTestWeapon"));
  // An offer that stops the clock arms the icon to stop it too.
  engine::KeyValueStore::Current().SetString("FirstTest", "");
  // A new HUD is needed for the other mode, so the old one is closed and given a frame to go.
  hud->Close();
  Step();
  OpenHud(::GameMode::MountainSnipe);
  Offer(true);
  TapWhenShown(Path("BtnCancelTest"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  TapWhenShown(Path("BtnOpenTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
}

// A weapon on the ground offers itself; declined, it stays there.
TEST_F(WeaponWindows, AWeaponOnTheGroundIsTakenForAnAdOrLeft) {
  OpenHud(::GameMode::BattleGrounds);
  QM01::WeaponModel* weapon = nullptr;
  // Any sniper rifle will do; with no break, the last one in the list is taken.
  for (QM01::WeaponModel* w : QM01::WeaponProxy::Instance().WeaponList()) {
    if (w->WeaponType == WeaponType::Sniper) weapon = w;
  }
  ASSERT_TRUE(weapon);
  int taken = 0;
  // Typed as std::function, because a lambda's own type has no name the receiver could ask the
  // payload for.
  const std::function<void()> take = [&taken] { ++taken; };
  Raise(ViewEnum::PickUpTestWeapon, List{weapon, take});
  // Shown at once, with no wait as in Offer(), and the clock stops with it.
  EXPECT_TRUE(Active("ImgPveTestWeapon"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(Active("TxtWeaponLv"));
  EXPECT_EQ(Get<engine::Text>("TxtTestWeaponName")->text, weapon->Name);
  TapWhenShown(Path("BtnCloseTest"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Declining must not run the callback, since that would take the weapon off the ground.
  EXPECT_EQ(taken, 0);
  EXPECT_TRUE(Sent().empty());
  // Lets the declined window finish shrinking before the same weapon is offered again.
  Step(20);
  Raise(ViewEnum::PickUpTestWeapon, List{weapon, take});
  TapWhenShown(Path("BtnTestWeapon"));
  ASSERT_TRUE(ads.PayReward());
  // Payment runs the callback once and then sends the same three commands as an equip from the
  // switch window, with the id of the weapon on the ground.
  EXPECT_EQ(taken, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"SwitchEquipWeapon Sniper " + std::to_string(weapon->Id),
                                      "SwitchWeapon 1", "ReviveOver"}));
}

}  // namespace
