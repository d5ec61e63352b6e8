/*
 * Sends commands to a spawned player and checks what they leave behind: input flags, player and
 * weapon state, log lines, sounds and events for the HUD. Input flags and counts are read straight
 * after sending, while sounds and look input are read after a frame has been stepped. The last
 * test needs no player: it creates the command manager on cleared static state, looks up the
 * registered keys and clears the state again.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/CmdManagerBase.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/CmdManager.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/SettingProxy.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponType.h"

namespace {

class Commands : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
  }
};

}  // namespace

TEST_F(Commands, EveryCommandWritesItsStateAndItsLogLine) {
  struct Case {
    QM05::CmdEnum cmd;
    engine::Payload payload;
    const char* logLine;  // nullptr: the command writes none
    std::function<bool(Commands&)> done;
  };
  // The rows run in order on one player and build on each other: Fire false undoes Fire true, and
  // the second grenade row counts on from the first. No frame is stepped in between, so a command
  // has to write its state at once. Rows whose check just returns true are there for their log
  // line.
  const std::vector<Case> cases = {
      {QM05::CmdEnum::PlayerMove, engine::Vector3(0.5f, -0.25f, 9), nullptr,
       [](Commands& t) { return t.input().moveX == 0.5f && t.input().moveY == -0.25f; }},
      {QM05::CmdEnum::Fire, true, nullptr,
       [](Commands& t) { return t.input().fireHold && t.input().fireTouch; }},
      {QM05::CmdEnum::Fire, false, nullptr,
       [](Commands& t) { return !t.input().fireHold && !t.input().fireTouch; }},
      {QM05::CmdEnum::Reload,
       {},
       "PlayerReloadCmd/PlayerReload()",
       [](Commands& t) { return t.input().reloadPress; }},
      {QM05::CmdEnum::Squat,
       {},
       "PlayerSquatCmd/PlayerSquat()",
       [](Commands& t) { return t.input().crouchHold; }},
      {QM05::CmdEnum::Jump,
       {},
       "PlayerJumpCmd/PlayerJump()",
       [](Commands& t) { return t.input().jumpPress; }},
      {QM05::CmdEnum::Aim, true, "PlayerAimCmd/PlayerAim()",
       [](Commands& t) { return t.player().zoomed; }},
      {QM05::CmdEnum::Aim, false, "PlayerAimCmd/PlayerAim()",
       [](Commands& t) { return !t.player().zoomed; }},
      {QM05::CmdEnum::SwitchWeapon, 1, "PlayerSwitchWeaponCmd/SwitchWeapon()",
       [](Commands& t) { return t.weapons().CurWeaponId() == 2; }},
      {QM05::CmdEnum::GamePause, {}, "GamePauseCmd/GamePause()", [](Commands&) { return true; }},
      {QM05::CmdEnum::PickUpWeapon, std::string("AKMS"), "PickUpWeaponCmd/PickUpWeapon()",
       [](Commands&) { return true; }},
      {QM05::CmdEnum::SwitchNextWeapon,
       {},
       "SwitchNextWeaponCmd/SwitchNextWeapon()",
       [](Commands&) { return true; }},
      {QM05::CmdEnum::OpenZombieBuff,
       {},
       "OpenZombieBuffCmd/OpenZombieBuff()",
       [](Commands&) { return true; }},
      {QM05::CmdEnum::ReviveOver, {}, nullptr, [](Commands& t) { return t.player().isReviveOver; }},
      {QM05::CmdEnum::GetMedkit, 2, "GetMedkitCmd/GetMedkit()",
       [](Commands& t) { return t.player().PlayerEntity()->MedkitNum() == 2; }},
      {QM05::CmdEnum::GetGrenade, 3, "GetGrenadeCmd/GetGrenade()",
       [](Commands& t) {
         return t.player().PlayerEntity()->GrenadeNum() == 3 && t.weapons().WeaponAt(5)->ammo == 3;
       }},
      // The grenade weapon takes the stored count, not the bonus the HUD adds.
      {QM05::CmdEnum::GetGrenade, 1, "GetGrenadeCmd/GetGrenade()",
       [](Commands& t) {
         // Pickups add up: 3 from the row before and 1 from this one make 4.
         return t.player().PlayerEntity()->GrenadeNum() == 4 && t.weapons().WeaponAt(5)->ammo == 4;
       }},
  };
  // Known start values, so that a check cannot pass on what spawning the player left behind.
  player().isReviveOver = false;
  player().PlayerEntity()->SetMedkitNum(0);
  player().PlayerEntity()->SetGrenadeNum(0);
  // With this bonus of 2 mixed in, the first grenade row would find 5 in the weapon instead of 3.
  player().PlayerEntity()->AddGrenadeNum = 2;
  for (const Case& c : cases) {
    const std::size_t linesBefore = log().lines().size();
    Send(c.cmd, c.payload);
    EXPECT_TRUE(c.done(*this)) << engine::EnumNames<QM05::CmdEnum>::Name(c.cmd);
    const auto& lines = log().lines();
    if (c.logLine) {
      EXPECT_TRUE(log().Contains(engine::LogLevel::Info, c.logLine)) << c.logLine;
    } else {
      // Earlier rows have already put command lines in the log, so the search for a stray one
      // starts at the first line written since this row's command was sent.
      for (std::size_t i = linesBefore; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].text.find("Cmd/"), std::string::npos) << lines[i].text;
    }
  }
}

TEST_F(Commands, LookScalesWithTheSavedSensitivity) {
  struct Case {
    float sensitivity;
    float factor;
  };
  // Both rows fit 0.3 + 6 x sensitivity: 0.18 gives 1.08 + 0.3 = 1.38. At zero the 0.3 remains, so
  // the view can still be turned.
  for (const Case c : {Case{0.18f, 1.38f}, Case{0.0f, 0.3f}}) {
    QM01::SettingProxy::Instance().Setting().mSensitivity = c.sensitivity;
    Press(QM05::CmdEnum::PlayerRotate, engine::Vector2(10, -5));
    Step();
    // Read after the step, because the command scales by the length of the frame that handles it.
    // With a frame of 1/60 s the first row gives 10 / 60 x 1.38 = 0.23.
    const float dt = engine::Time::deltaTime();
    EXPECT_NEAR(input().lookX, 10 * dt * c.factor, 1e-4f);
    EXPECT_NEAR(input().lookY, -5 * dt * c.factor, 1e-4f);
  }
}

TEST_F(Commands, AimAsksForTheButtonSoundOnlyWhenAiming) {
  // Forgets the sounds played while spawning, as the checks below compare the whole list.
  audio->ClearPlays();
  Send(QM05::CmdEnum::Aim, false);
  Step();
  EXPECT_TRUE(Played().empty());
  Send(QM05::CmdEnum::Aim, true);
  Step();
  // The sights raise with their own sound after the button's.
  EXPECT_EQ(Played(), (std::vector<std::string>{"btn", "SightUp"}));
}

TEST_F(Commands, GrenadeWithoutAmmoStillPressesAndTellsTheHudOnce) {
  // Slot 5 holds the grenades. With none left the press still goes through, and the HUD event and
  // the empty sound come on top of it.
  weapons().WeaponAt(5)->ammo = 0;
  audio->ClearPlays();
  Send(QM05::CmdEnum::Grenade);
  EXPECT_TRUE(input().selectGrenPress);
  EXPECT_EQ(CountOf(PlayerViewEvents::NoMoreGrenade), 1);
  Step();
  ASSERT_EQ(Played().size(), 1u);
  // A match at position 0 means that the name begins with this prefix; the rest of the name is
  // left open.
  EXPECT_EQ(Played()[0].rfind("EmptyClip_", 0), 0u);
}

TEST_F(Commands, SwitchEquipWeaponFillsTheSlotOfItsType) {
  // position is the index in weaponOrder and hudSlot the number sent to the HUD, one lower: 1 goes
  // with 0, 2 with 1 and 4 with 3. The knife at position 0 has no HUD slot, so no event may
  // follow.
  struct Case {
    QM01::WeaponType type;
    const char* name;
    int position;
    int hudSlot;  // -1: no RefreshWeaponType
  };
  const std::vector<Case> cases = {{QM01::WeaponType::Assault, "M4A1", 1, 0},
                                   {QM01::WeaponType::Sniper, "AWM", 2, 1},
                                   {QM01::WeaponType::Pistol, "DesertEagle", 4, 3},
                                   {QM01::WeaponType::Knife, "Katana", 0, -1}};
  for (const Case& c : cases) {
    // Drops the events of the previous row, otherwise the knife would seem to have refreshed the
    // HUD.
    views.clear();
    // The command takes a record id, so the name is first turned into its enum value and then
    // looked up. The name has to be one that WeaponEnum knows, since the parse result is
    // dereferenced unchecked.
    const QM01::WeaponModel* record = QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(
        *engine::EnumNames<WeaponEnum>::Parse(c.name));
    Send(QM05::CmdEnum::SwitchEquipWeapon, std::vector<engine::Payload>{c.type, record->Id});
    EXPECT_EQ(weapons().weaponOrder[c.position]->name, c.name);
    const auto refresh = ViewsOf(PlayerViewEvents::RefreshWeaponType);
    if (c.hudSlot < 0) {
      EXPECT_TRUE(refresh.empty()) << c.name;
    } else {
      ASSERT_FALSE(refresh.empty());
      EXPECT_EQ(engine::PayloadCast<int>(refresh.back().payload), c.hudSlot) << c.name;
    }
  }
  // Starting from 3 makes sure that the -1 comes from the command. A prop leaves no weapon
  // selected.
  weapons().SetCurWeaponId(3);
  Send(QM05::CmdEnum::SwitchEquipWeapon, std::vector<engine::Payload>{QM01::WeaponType::Prop, 0});
  EXPECT_EQ(weapons().CurWeaponId(), -1);
}

TEST(InMatchCommands, ManagerRegistersAllNineteenThenTheMenuCommands) {
  engine::StaticState::ResetAll();
  HxFramework::MVC::CmdManagerBase::Create<CmdManager>();
  auto& dispatcher = HxFramework::MVC::CommandDispatcher::Instance();
  for (int key = 0; key <= 18; ++key) EXPECT_TRUE(dispatcher.HasKey(key)) << key;
  EXPECT_FALSE(dispatcher.HasKey(19));
  EXPECT_TRUE(dispatcher.HasKey(1000));  // EquipWeapon, from the menu's manager
  // Without a player in the scene the handlers do nothing.
  for (int key : {0, 3, 5, 8, 12, 15, 17}) {
    // Keys 0, 3 and 17 carry a vector, a bool and an int, the other keys an empty payload. Each
    // must return without throwing even though there is no player to act on.
    engine::Payload payload;
    if (key == 0) payload = engine::Vector3(1, 1, 0);
    if (key == 3) payload = true;
    if (key == 17) payload = 1;
    EXPECT_NO_THROW(dispatcher.Dispatch(key, payload)) << key;
  }
  // The registrations live in static state and would otherwise reach the tests that run after this
  // one.
  engine::StaticState::ResetAll();
}
