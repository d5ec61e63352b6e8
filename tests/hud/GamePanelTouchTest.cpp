// The HUD's fingers: the move stick, the look area, the fire buttons and the other buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "hud/BoxProp.h"
#include "hud/HudFixture.h"
#include "support/PanelGestures.h"

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using QM05::CmdEnum;
using QM05::ViewEnum;

// Plays scripted touches against an open HUD and checks the commands it sends back. Every test
// calls OpenHud first, then passes touches through Fingers or a tap helper, and reads the recorded
// commands with SentOf or the finger ids the HUD holds. A finger is known by its id, so a gesture
// must keep one id from Began to Ended. Commands pile up in sent, so tests that count a later step
// clear it in between. Payloads come out through std::any_cast, which throws unless the type named
// is exactly the one sent.
class HudTouch : public HudFixture {
 public:
  // The last member of Touch stays value-initialised. The turn of {12, -6} expected below must
  // therefore come from the change of position between two calls.
  static Touch At(int id, TouchPhase phase, Vector2 at) { return {id, phase, at, {}}; }

  Vector2 Centre(std::string_view widget) const {
    return PanelGestures::Centre(*hud, Path(widget));
  }

  // Switches the widget on directly instead of raising the event that would show it, so a button
  // can be tapped whatever state OpenHud left it in.
  void Reveal(std::string_view widget) const { hud->Widget(widget)->gameObject().SetActive(true); }

  // Press and lift go in as two separate calls at the same point. Unlike PanelGestures::Tap this
  // needs no widget path, which suits rows created while the test runs.
  void TapAt(Vector2 at) {
    Fingers({At(0, TouchPhase::Began, at)});
    Fingers({At(0, TouchPhase::Ended, at)});
  }

  // Falls back to a vector no stick can produce, as its strength ends at 1. A missing move then
  // fails the comparison instead of calling back() on an empty vector.
  Vector3 LastMove() const {
    const auto moves = SentOf(CmdEnum::PlayerMove);
    return moves.empty() ? Vector3{-9, -9, -9} : std::any_cast<Vector3>(moves.back());
  }
};

TEST_F(HudTouch, TwoFingersMoveAndLookAtOnce) {
  OpenHud();
  const Vector2 stick{250, 300};
  const Vector2 look{900, 400};
  Fingers({At(1, TouchPhase::Began, stick), At(2, TouchPhase::Began, look)});
  EXPECT_TRUE(Active("ImgRockerBg"));
  // Drops what the two presses sent, so the single turn counted below belongs to the drag.
  sent.clear();
  Fingers({At(1, TouchPhase::Moved, stick + Vector2{0, 40}),
           At(2, TouchPhase::Moved, look + Vector2{12, -6})});
  // 40 pixels up over a radius of 100 gives 0.4. The stick's vertical axis travels in y, not in z.
  EXPECT_NEAR(LastMove().y, 0.4f, 1e-4f);
  EXPECT_NEAR(LastMove().x, 0.0f, 1e-4f);
  const auto turns = SentOf(CmdEnum::PlayerRotate);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(std::any_cast<Vector2>(turns[0]), (Vector2{12, -6}));
  sent.clear();
  Fingers({At(1, TouchPhase::Ended, stick + Vector2{0, 40}),
           At(2, TouchPhase::Ended, look + Vector2{12, -6})});
  // A lift is reported by an explicit zero vector, not by silence. Asserting the count first also
  // keeps LastMove from returning its fallback.
  ASSERT_EQ(SentOf(CmdEnum::PlayerMove).size(), 1u);
  EXPECT_EQ(LastMove(), Vector3::zero());
  EXPECT_EQ(std::any_cast<Vector2>(SentOf(CmdEnum::PlayerRotate).back()), Vector2::zero());
  EXPECT_FALSE(Active("ImgRockerBg"));
}

TEST_F(HudTouch, AThirdFingerOnFireFiresAndTakesTheLookOver) {
  OpenHud();
  const Vector2 stick{250, 300};
  const Vector2 look{900, 500};
  const Vector2 fire = Centre("BtnFireR");
  Fingers({At(1, TouchPhase::Began, stick), At(2, TouchPhase::Began, look)});
  // Fingers 1 and 2 are still down, so they are passed along as Stationary beside the new press.
  Fingers({At(1, TouchPhase::Stationary, stick), At(2, TouchPhase::Stationary, look),
           At(3, TouchPhase::Began, fire)});
  const auto shots = SentOf(CmdEnum::Fire);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(shots[0]));
  // The look passes from finger 2 to finger 3, so the finger that fires can also steer.
  EXPECT_EQ(hud->m_LookRockerId, 3);
  sent.clear();
  // The old look finger turns nothing now, and lifting it changes nothing.
  Fingers({At(1, TouchPhase::Stationary, stick), At(2, TouchPhase::Moved, look + Vector2{30, 0}),
           At(3, TouchPhase::Stationary, fire)});
  Fingers({At(1, TouchPhase::Stationary, stick), At(2, TouchPhase::Ended, look + Vector2{30, 0}),
           At(3, TouchPhase::Stationary, fire)});
  // Zero turns are allowed, and so is none at all. Only the 30 pixels dragged by finger 2 must not
  // show up.
  for (const auto& turn : SentOf(CmdEnum::PlayerRotate))
    EXPECT_EQ(std::any_cast<Vector2>(turn), Vector2::zero());
  EXPECT_EQ(hud->m_LookRockerId, 3);
  // Finger 2 has ended and is left out. Since the clear above removed the press, the lift of
  // finger 3 must account for the only Fire command, carrying false.
  Fingers({At(1, TouchPhase::Stationary, stick), At(3, TouchPhase::Ended, fire)});
  const auto released = SentOf(CmdEnum::Fire);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(released[0]));
}

TEST_F(HudTouch, ATouchNearTheLeftFireButtonIsTheButtons) {
  OpenHud();
  const Vector2 fire = Centre("BtnFireL");
  // The press lands 20 pixels off the centre on both axes, and the 40 pixel drag that follows must
  // not turn into a stick movement.
  Fingers({At(1, TouchPhase::Began, fire + Vector2{20, 20})});
  Fingers({At(1, TouchPhase::Moved, fire + Vector2{60, 20})});
  // -1 means that no finger holds the stick.
  EXPECT_EQ(hud->m_MoveRockerId, -1);
  EXPECT_FALSE(Active("ImgRockerBg"));
  EXPECT_TRUE(SentOf(CmdEnum::PlayerMove).empty());
  EXPECT_TRUE(SentOf(CmdEnum::PlayerRotate).empty());
  // Only the press has fired. The finger is never lifted, so no release command is due.
  EXPECT_EQ(SentOf(CmdEnum::Fire).size(), 1u);
}

// dragPixels is measured on the screen, while strength is the expected length of the move vector,
// which is capped at 1.
struct StickCase {
  int width;
  int height;
  float dragPixels;
  float strength;
};

class HudStickStrength : public HudTouch, public ::testing::WithParamInterface<StickCase> {};

// The stick's strength is the drag in canvas units over its radius, whatever the screen.
TEST_P(HudStickStrength, FollowsTheDragInCanvasUnits) {
  const StickCase c = GetParam();
  OpenHud(::GameMode::Team, c.width, c.height);
  const Vector2 down{static_cast<float>(c.width) * 0.2f, static_cast<float>(c.height) * 0.5f};
  Fingers({At(1, TouchPhase::Began, down)});
  // {0.6, 0.8} has length 1, so the drag is exactly dragPixels long. The ratio 0.75 must survive
  // the cap: 400 pixels give {0.6, 0.8}, whereas limiting each axis on its own would give {1, 1}.
  Fingers({At(1, TouchPhase::Moved, down + Vector2{c.dragPixels * 0.6f, c.dragPixels * 0.8f})});
  const Vector3 move = LastMove();
  EXPECT_NEAR(move.magnitude(), c.strength, 1e-3f);
  EXPECT_NEAR(move.x / move.y, 0.75f, 1e-3f);
}

// The radius is 100 pixels at 720 lines and 150 at 1080, growing with the height. So 50 / 100 and
// 75 / 150 both give 0.5, 120 / 150 gives 0.8, and the 400 and 900 pixel drags run into the cap.
INSTANTIATE_TEST_SUITE_P(Screens, HudStickStrength,
                         ::testing::Values(StickCase{1280, 720, 50, 0.5f},
                                           StickCase{1280, 720, 400, 1.0f},
                                           StickCase{2400, 1080, 75, 0.5f},
                                           StickCase{2400, 1080, 120, 120.0f / 150.0f},
                                           StickCase{2400, 1080, 900, 1.0f}));

TEST_F(HudTouch, AtFullAimTheLookTurnsAtATenth) {
  OpenHud(::GameMode::MountainSnipe);
  // With the slider at its end the view narrows to 5 and the 20 pixel drag turns by 2.
  Get<engine::Slider>("SldAimFov")->SetValue(1.0f);
  Fingers({At(1, TouchPhase::Began, {900, 400})});
  Fingers({At(1, TouchPhase::Moved, {920, 400})});
  EXPECT_NEAR(std::any_cast<Vector2>(SentOf(CmdEnum::PlayerRotate).back()).x, 2.0f, 1e-4f);
  EXPECT_NEAR(link.fov, 5.0f, 1e-4f);
}

TEST_F(HudTouch, TheMountainSnipersLeftEdgeStopsTheFramesTouches) {
  OpenHud(::GameMode::MountainSnipe);
  // The order in the list matters. The finger at the edge comes first and ends the handling, so
  // the second is not taken although {900, 400} starts a look in other tests.
  Fingers({At(1, TouchPhase::Began, {50, 400}), At(2, TouchPhase::Began, {900, 400})});
  EXPECT_EQ(hud->m_MoveRockerId, -1);
  EXPECT_EQ(hud->m_LookRockerId, -1);
}

TEST_F(HudTouch, TheSniperSlotsFireButtonAims) {
  OpenHud();
  // Slot 1 is the one BtnSniper selects. From then on the fire button sends Aim, true on the press
  // and false on the lift.
  Raise(ViewEnum::RefreshWeaponType, 1);
  PanelGestures::Tap(*hud, Path("BtnFireR"));
  const auto aims = SentOf(CmdEnum::Aim);
  ASSERT_EQ(aims.size(), 2u);
  EXPECT_TRUE(std::any_cast<bool>(aims[0]));
  EXPECT_FALSE(std::any_cast<bool>(aims[1]));
  EXPECT_TRUE(SentOf(CmdEnum::Fire).empty());
}

// The marker for no payload is -2 because -1 is a real SwitchWeapon payload, the one sent for the
// knife.
struct ButtonCase {
  const char* widget;
  CmdEnum command;
  int slot;  // the SwitchWeapon payload, or -2 for a command without one
};

class HudButtons : public HudTouch, public ::testing::WithParamInterface<ButtonCase> {};

// Tapping twice shows that a button neither latches after its first press nor sends again on the
// lift: two taps, two commands.
TEST_P(HudButtons, SendTheirCommandOncePerPress) {
  OpenHud();
  Reveal(GetParam().widget);
  PanelGestures::Tap(*hud, Path(GetParam().widget));
  PanelGestures::Tap(*hud, Path(GetParam().widget));
  const auto sentNow = SentOf(GetParam().command);
  ASSERT_EQ(sentNow.size(), 2u);
  if (GetParam().slot != -2) {
    EXPECT_EQ(std::any_cast<int>(sentNow[0]), GetParam().slot);
  }
  // The tap's finger was the look finger too, so its lift stops the look; nothing else goes.
  for (const Sent& s : sent) {
    if (s.command != GetParam().command) {
      EXPECT_EQ(s.command, CmdEnum::PlayerRotate);
    }
  }
}

// The widget name serves as the test name, so it must be unique in this list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, HudButtons,
    ::testing::Values(ButtonCase{"BtnReload", CmdEnum::Reload, -2},
                      ButtonCase{"BtnSquat", CmdEnum::Squat, -2},
                      ButtonCase{"BtnJump", CmdEnum::Jump, -2},
                      ButtonCase{"BtnGrenade", CmdEnum::Grenade, -2},
                      ButtonCase{"BtnMedkit", CmdEnum::Medkit, -2},
                      ButtonCase{"btnPause", CmdEnum::GamePause, -2},
                      ButtonCase{"BtnZombieSkill", CmdEnum::OpenZombieBuff, -2},
                      ButtonCase{"BtnAutomatic", CmdEnum::SwitchWeapon, 0},
                      ButtonCase{"BtnSniper", CmdEnum::SwitchWeapon, 1},
                      ButtonCase{"BtnBlasting", CmdEnum::SwitchWeapon, 2},
                      ButtonCase{"BtnPistol", CmdEnum::SwitchWeapon, 3}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.widget; });

TEST_F(HudTouch, TheAimButtonAsksForTheOppositeOfTheZoom) {
  OpenHud(::GameMode::MountainSnipe);
  // The button reads the zoom from the link when pressed. One tap sends one Aim, unlike the sniper
  // slot's fire button, which sends two.
  link.zoomed = true;
  PanelGestures::Tap(*hud, Path("BtnAim"));
  ASSERT_EQ(SentOf(CmdEnum::Aim).size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(SentOf(CmdEnum::Aim)[0]));
}

TEST_F(HudTouch, TheJumpButtonShowsAfterTwoAndAHalfRealSecondsAndJumps) {
  OpenHud(::GameMode::BattleGrounds);
  // With game time stopped, only real time can bring the button up. At 60 frames a second 120
  // frames are 2 seconds, and 40 more make about 2.67, past the 2.5 needed.
  engine::Time::SetTimeScale(0.0f);
  EXPECT_FALSE(Active("BtnBrollyHop"));
  Step(120);
  EXPECT_FALSE(Active("BtnBrollyHop"));
  Step(40);
  EXPECT_TRUE(Active("BtnBrollyHop"));
  engine::Time::SetTimeScale(1.0f);
  PanelGestures::Tap(*hud, Path("BtnBrollyHop"));
  EXPECT_EQ(link.hops, 1);
}

TEST_F(HudTouch, TheAnnihilationAmmoWindowSwitchesToTheKnife) {
  OpenHud(::GameMode::Annihilate);
  // Opening the window stops game time, and cancelling it must start time again as well as switch
  // the weapon.
  Raise(ViewEnum::OpenSupplyAmmoPanel, 30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  PanelGestures::Tap(*hud, Path("BtnCancelAmmo"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Active("ImgAmmoOut"));
  ASSERT_EQ(SentOf(CmdEnum::SwitchWeapon).size(), 1u);
  EXPECT_EQ(std::any_cast<int>(SentOf(CmdEnum::SwitchWeapon)[0]), -1);
  // The knife belongs to none of the four cards, so no card may keep its equipped mark.
  for (std::string_view card : {"BtnAutomatic", "BtnSniper", "BtnBlasting", "BtnPistol"}) {
    EXPECT_FALSE(hud->Widget(card)->Find("ImgEquip")->gameObject().activeSelf()) << card;
  }
}

TEST_F(HudTouch, TheDroppedWeaponButtonPicksUpTheLatestOffer) {
  OpenHud();
  // No leave event comes between the offers, so the second must replace the first. The std::string
  // wrapper matters: std::any would keep a bare literal as const char*.
  Raise(ViewEnum::GetDrowWweapon, std::string("AK47"));
  Raise(ViewEnum::GetDrowWweapon, std::string("M4A1"));
  PanelGestures::Tap(*hud, Path("BtnPickupWeapon"));
  const auto picks = SentOf(CmdEnum::PickUpWeapon);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(picks[0]), "M4A1");
}

TEST_F(HudTouch, ABoxKeepsWhatWasNotTaken) {
  OpenHud(::GameMode::BattleGrounds);
  // Two equal names on purpose: taking one must remove a single row, not every row of that name.
  link.box = QM05::HudMatchLink::LootBox{{0, 0, 0}, {"Grenade", "Grenade"}, 0};
  Raise(ViewEnum::PickUpBox, 1);
  ASSERT_EQ(hud->BoxPropList.size(), 2u);
  EXPECT_TRUE(Active("ImgOpenBox"));
  Step();
  const auto corners =
      hud->BoxPropList[0]->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the row.
  TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  EXPECT_EQ(link.taken, (std::vector<std::string>{"Grenade"}));
  ASSERT_EQ(hud->BoxPropList.size(), 1u);
  EXPECT_TRUE(Active("ImgOpenBox"));
}

}  // namespace
