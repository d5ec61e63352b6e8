/*
 * Tests what a hit does to the player and what undoes it: the helmet's share, death and its
 * camera, revival, medkits, the sight, a map restart and the rig's sounds. Each test starts from a
 * spawned player with 400 health, no helmet and an empty event log. Most call ApplyDamage through
 * Hit or send a command, then compare the player's state with the HUD events recorded by the
 * fixture. Those effects are mostly checked without a step in between; time is advanced only where
 * timers, movement, bullets or sounds are involved.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "match/GameManager.h"
#include "npc/Bullet.h"
#include "npc/Npc.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/body/PlayerEntity.h"
#include "player/camera/Ironsights.h"
#include "player/camera/LevelLoadFade.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/PlayerModel.h"
#include "sdk/Expand.h"

namespace {

// The helmet is emptied so that a hit's full cost shows in health, and the log is cleared so that
// spawn events do not enter the counts.
class Damage : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
    player().PlayerEntity()->SetHelmetDurability(0);
    views.clear();
  }
  // The fixed vector is the value HelmetSplit expects back as the payload of the hit tip.
  void Hit(int damage, bool head = false) {
    player().ApplyDamage(engine::Vector3(0, 0, 1), "Bot", "AKMS", damage, head);
  }
};

// `damage` is the value before a head shot doubles it, and `healthLost` is measured from the full
// 400.
struct HelmetCase {
  int damage;
  bool head;
  int helmet;
  int helmetAfter;
  float healthLost;
};

class HelmetSplit : public Damage, public ::testing::WithParamInterface<HelmetCase> {};

}  // namespace

// The helmet can absorb half of the hit, but no more than it has left. A head shot of 30 counts as
// 60: the helmet goes from 100 to 70 and health drops by 30. A body shot of 50 against a helmet of
// 10 would take 25 from it but gets only 10, so health pays 40. A hit of 1 halves to 0 for both,
// so neither changes.
TEST_P(HelmetSplit, HelmetTakesUpToHalfOfTheHit) {
  const HelmetCase c = GetParam();
  player().PlayerEntity()->SetHelmetDurability(c.helmet);
  Hit(c.damage, c.head);
  EXPECT_EQ(player().PlayerEntity()->HelmetDurability(), c.helmetAfter);
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f - c.healthLost);
  ASSERT_EQ(CountOf(PlayerViewEvents::AddHitTip), 1);
  EXPECT_EQ(engine::PayloadCast<engine::Vector3>(ViewsOf(PlayerViewEvents::AddHitTip)[0].payload),
            engine::Vector3(0, 0, 1));
  // The event carries health as a fraction of the maximum, not as points: after losing 30 it is
  // 370 / 400 = 0.925. The last event is used because it holds the final value.
  EXPECT_FLOAT_EQ(engine::PayloadCast<float>(ViewsOf(PlayerViewEvents::RefreshHp).back().payload),
                  player().hitPoints() / 400.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelmetSplit,
                         ::testing::Values(HelmetCase{30, true, 100, 70, 30},  // head shot doubles
                                           HelmetCase{50, false, 10, 0, 40},   // helmet runs out
                                           HelmetCase{1, false, 100, 100, 0},  // half of 1 is 0
                                           HelmetCase{30, true, 0, 0, 60},     // no helmet
                                           HelmetCase{45, false, 0, 0, 45}));

// NPC bullets strike the hit boxes of the player's third-person body: the head bone's box makes
// a head shot, which costs twice a shot in the chest.
TEST_F(Damage, AnNpcBulletOnTheHeadBoxIsAHeadShot) {
  auto shooterObject =
      engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("Npc/Terrorist/0"),
                          engine::Vector3(0, 0, -8), engine::Quaternion::identity());
  engine::Ref<Npc> shooter = shooterObject->AddComponent<Npc>();
  // Puts the player in the camp opposite to the terrorist shooter.
  player().Camp = NpcCamp::Police;
  StepSeconds(0.1f);
  // Fires one bullet along +z through the named part, from 4 units before it to 4 units beyond,
  // and returns the health it cost.
  const auto lossFromShotAt = [&](const char* part) {
    engine::Ref<engine::Transform> target = Expand::FindAllChild(player().transform(), part);
    EXPECT_TRUE(target) << part;
    // ASSERT_TRUE cannot be used here, because it returns without a value and this lambda returns
    // a float. The failure is recorded above and the null target is handled by hand.
    if (!target) return 0.0f;
    const engine::Vector3 at = target->position() + engine::Vector3(0, 0.03f, 0);
    const float before = player().hitPoints();
    engine::Ref<Bullet> bullet = Bullet::CreateBullet(at + engine::Vector3(0, 0, -4),
                                                      at + engine::Vector3(0, 0, 4), shooter, 20);
    StepSeconds(0.3f);
    // The reference turns false once the bullet is destroyed, so this shows that its flight has
    // ended.
    EXPECT_FALSE(bullet) << part;
    return before - player().hitPoints();
  };
  const float chest = lossFromShotAt("Torso");
  // Without this check, two missed shots would satisfy the comparison below, since 0 equals twice
  // 0.
  EXPECT_GT(chest, 0.0f);
  EXPECT_FLOAT_EQ(lossFromShotAt("Bip001 Head"), 2.0f * chest);
}

// The order is proved inside the listener: when the kill record arrives, health must still read
// 20, although the hit of 25 is already known to be fatal.
TEST_F(Damage, FatalHitReportsTheKillBeforeTheHealthDrops) {
  std::vector<std::string> order;
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      1, HxFramework::Handler([&](const engine::Payload& p) {
        // The record lists the killer first and the victim second.
        const auto record = engine::PayloadCast<std::vector<engine::Payload>>(p);
        order.push_back("record " + engine::PayloadCast<std::string>(record.at(0)) + " " +
                        engine::PayloadCast<std::string>(record.at(1)));
        EXPECT_FLOAT_EQ(player().hitPoints(), 20.0f);
      }));
  player().PlayerModel->SetCurName("Me");
  player().SetHitPoints(20);
  // Set so that the check after the hit can show that death releases the trigger.
  input().fireHold = true;
  views.clear();
  Hit(25);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0], "record Bot Me");
  const auto tips = ViewsOf(PlayerViewEvents::AddKillTips);
  ASSERT_EQ(tips.size(), 1u);
  const auto tip = engine::PayloadCast<std::vector<engine::Payload>>(tips[0].payload);
  EXPECT_TRUE(engine::PayloadCast<bool>(tip.at(2)));  // the default camp is Terrorist
  EXPECT_EQ(engine::PayloadCast<std::string>(tip.at(3)), "AKMS");
  EXPECT_LT(player().hitPoints(), 1.0f);
  EXPECT_FALSE(input().fireHold);
  EXPECT_TRUE(player().DeathCamera->gameObject().activeSelf());

  // A further hit on a dead player still shows where it came from, but must not report a second
  // kill or refresh the health bar.
  views.clear();
  Hit(25);
  EXPECT_EQ(CountOf(PlayerViewEvents::AddHitTip), 1);
  EXPECT_EQ(CountOf(PlayerViewEvents::AddKillTips), 0);
  EXPECT_EQ(CountOf(PlayerViewEvents::RefreshHp), 0);
}

TEST_F(Damage, TheDeathCameraLooksAtTheFallenPlayerFromBehind) {
  player().SetHitPoints(20);
  Hit(25);
  // If the camera were placed only once, at death, it would stay here; the step has to bring it
  // back.
  player().DeathCamera->SetLocalPosition({5, 5, 5});  // away from where it belongs
  Step();
  const engine::Transform& body = player().transform();
  const engine::Transform& camera = *player().DeathCamera;
  // The expected spot is 2.7 behind the body, measured from a point 1.2 above its position.
  const engine::Vector3 eye = body.position() + engine::Vector3::up() * 1.2f;
  // Open ground behind: the full distance.
  EXPECT_NEAR(engine::Vector3::Distance(camera.position(), eye - body.forward() * 2.7f), 0.0f,
              1e-3f);
  // A positive dot product shows only that the player is in front of the camera, not that the aim
  // is exact.
  EXPECT_GT(engine::Vector3::Dot(camera.forward(), body.position() - camera.position()), 0.0f);
}

// The boundary of death: 31 - 30 leaves 1, which is still alive, while the other tests treat
// health below 1 as dead.
TEST_F(Damage, ExactlyOneHitPointIsAlive) {
  player().SetHitPoints(31);
  Hit(30);
  EXPECT_FLOAT_EQ(player().hitPoints(), 1.0f);
  EXPECT_EQ(CountOf(PlayerViewEvents::AddKillTips), 0);
  EXPECT_FALSE(player().DeathCamera->gameObject().activeSelf());
  EXPECT_TRUE(player().painFadeObj->activeSelf());  // the pain tint shows
}

// With no helmet this head shot would cost 100, so an unchanged 400 shows that it was dropped. The
// empty log also requires that ending the match sends none of the recorded events.
TEST_F(Damage, NothingLandsOnceTheMatchIsOver) {
  GameManager::Instance().GameOver(false);
  Hit(50, true);
  EXPECT_TRUE(views.empty());
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
}

TEST_F(Damage, ReviveRestoresHealthAmmoAndThreeSecondsOfSafety) {
  auto* gun = weapons().CurrentWeaponBehaviorComponent.get();
  ASSERT_NE(gun, nullptr);
  // Both the magazine and the reserve are emptied, so each has to be refilled by the revive.
  gun->SetBulletsLeft(0);
  gun->ammo = 0;
  Hit(500);
  ASSERT_LT(player().hitPoints(), 1.0f);

  auto point = engine::SceneObject::Create("RevivePoint");
  point->transform().SetPosition({5, 0, 5});
  views.clear();
  player().Revive(engine::Ref<engine::Transform>(point->transform()));
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
  EXPECT_EQ(gun->bulletsLeft(), gun->bulletsPerClip);
  EXPECT_EQ(gun->ammo, gun->m_MaxAmmo);
  EXPECT_FLOAT_EQ(player().InvincibleTime(), 3.0f);
  EXPECT_FALSE(player().DeathCamera->gameObject().activeSelf());
  EXPECT_NEAR(player().transform().position().x, 5.0f, 1e-4f);
  // The HUD is told once which weapon is selected, with a number one below the weapon's own index.
  ASSERT_EQ(CountOf(PlayerViewEvents::SwitchWeaponType), 1);
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(PlayerViewEvents::SwitchWeaponType)[0].payload),
            PlayerWeapons::firstWeapon - 1);
  EXPECT_TRUE(GameHud::Shown(*hud, "ImgInvincible"));
  EXPECT_FLOAT_EQ(GameHud::Fill(*hud, "ImgInvincibleValue"), 1.0f);

  views.clear();
  // 2 s is inside the protection. The later 1.1 s brings the total to 3.1 s, just past its end,
  // and the same hit of 50 then costs the full amount.
  StepSeconds(2.0f);
  Hit(50);
  EXPECT_EQ(CountOf(PlayerViewEvents::AddHitTip), 0);  // ignored entirely, hit tip included
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
  StepSeconds(1.1f);  // past 3 s
  EXPECT_FLOAT_EQ(player().InvincibleTime(), 0.0f);
  Hit(50);
  EXPECT_FLOAT_EQ(player().hitPoints(), 350.0f);
}

// A medkit gives 100 health, capped at 400: 350 becomes 400 and 100 becomes 200. The bonus one
// goes first, so the stored count stays at 3 on the first use and drops to 2 on the second.
TEST_F(Damage, MedkitHealsUpToTheMaximumAndSpendsBonusFirst) {
  PlayerEntity& entity = *player().PlayerEntity();
  entity.SetMedkitNum(3);
  entity.AddMedkitNum = 1;
  player().SetHitPoints(350);
  views.clear();
  Send(QM05::CmdEnum::Medkit);
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
  EXPECT_EQ(entity.MedkitNum(), 3);
  EXPECT_EQ(entity.AddMedkitNum, 0);
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(PlayerViewEvents::RefreshMedkitNum).back().payload),
            3);

  player().SetHitPoints(100);
  Send(QM05::CmdEnum::Medkit);
  EXPECT_FLOAT_EQ(player().hitPoints(), 200.0f);
  EXPECT_EQ(entity.MedkitNum(), 2);

  player().SetHitPoints(400);  // full health with medkits in stock: nothing at all
  views.clear();
  Send(QM05::CmdEnum::Medkit);
  EXPECT_EQ(CountOf(PlayerViewEvents::NoMoreMedkit), 0);
  EXPECT_EQ(CountOf(PlayerViewEvents::RefreshMedkitNum), 0);
  EXPECT_EQ(entity.MedkitNum(), 2);
}

TEST_F(Damage, NoStoredMedkitTellsTheHudEvenAtFullHealth) {
  PlayerEntity& entity = *player().PlayerEntity();
  entity.SetMedkitNum(0);
  entity.AddMedkitNum = 1;  // a bonus medkit does not count for the warning
  audio->ClearPlays();
  views.clear();
  Send(QM05::CmdEnum::Medkit);
  EXPECT_EQ(CountOf(PlayerViewEvents::NoMoreMedkit), 1);
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
  // The step is needed before the sound is looked up, and the earlier ClearPlays makes it the sole
  // entry.
  Step();
  ASSERT_EQ(Played().size(), 1u);
  // rfind with position 0 tests for a prefix, so any of the numbered empty-clip sounds is
  // accepted.
  EXPECT_EQ(Played()[0].rfind("EmptyClip_", 0), 0u);
}

// A spend with nothing left (two throws in one frame, a stale HUD) leaves the stock empty, not
// owing one.
TEST_F(Damage, StocksSpentPastZeroStayEmpty) {
  PlayerEntity& entity = *player().PlayerEntity();
  entity.AddMedkitNum = 0;
  entity.AddGrenadeNum = 0;
  entity.SetMedkitNum(0);
  entity.SetGrenadeNum(0);
  views.clear();
  // Asks for -1 in both stocks. The getters and the values sent to the HUD must both show 0.
  entity.SetMedkitNum(entity.MedkitNum() - 1);
  entity.SetGrenadeNum(entity.GrenadeNum() - 1);
  EXPECT_EQ(entity.MedkitNum(), 0);
  EXPECT_EQ(entity.GrenadeNum(), 0);
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(PlayerViewEvents::RefreshMedkitNum).back().payload),
            0);
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(PlayerViewEvents::RefreshGrenadeNum).back().payload),
            0);
}

// The arm has to be created before the revive can select it; its weapon id is 6. The revive point
// is left empty on purpose, and the HUD gets the zombie event in place of the usual weapon switch.
TEST_F(Damage, ReviveWhileInfectedTakesTheZombieArm) {
  weapons().CreateZombieArm(1);
  player().isInfected = true;
  Hit(500);
  views.clear();
  player().Revive({});
  EXPECT_EQ(weapons().CurWeaponId(), 6);
  EXPECT_EQ(CountOf(PlayerViewEvents::SwitchWeaponType), 0);
  EXPECT_EQ(CountOf(PlayerViewEvents::ChangeZombieUI), 1);
}

TEST_F(Damage, SightHidesTheGunPartsAndTellsTheHudOnlyOnChange) {
  Step(5);
  auto& mesh = player().WeaponBehaviorComponent->weaponMesh->transform();
  // The indices follow the fixture's weapon template: 1 is Hand, 2 is ArmMesh and 3 is Gun. The
  // last two are hidden while the sight is up.
  ASSERT_GE(mesh.childCount(), 4);
  player().SetIsShowSight(true);
  EXPECT_FALSE(mesh.GetChild(2)->gameObject().activeSelf());
  EXPECT_FALSE(mesh.GetChild(3)->gameObject().activeSelf());
  EXPECT_TRUE(mesh.GetChild(1)->gameObject().activeSelf());
  // Setting the same value again must send nothing, so the count stays at 1 until the sight is
  // lowered.
  player().SetIsShowSight(true);
  ASSERT_EQ(CountOf(PlayerViewEvents::ShowSight), 1);
  EXPECT_TRUE(engine::PayloadCast<bool>(ViewsOf(PlayerViewEvents::ShowSight)[0].payload));
  player().SetIsShowSight(false);
  EXPECT_TRUE(mesh.GetChild(3)->gameObject().activeSelf());
  EXPECT_EQ(CountOf(PlayerViewEvents::ShowSight), 2);
}

// Dying drops the body limp; a revive stands it up looking the way the point faces, with its
// animation held back for 5 s.
TEST_F(Damage, DeathRagdollsAndReviveLooksAlongThePointAndRestartsTheBody) {
  const engine::Ref<PlayerCharacter> character = player().GetComponentInChildren<PlayerCharacter>();
  ASSERT_TRUE(character);
  const engine::Ref<engine::Animator> animator = character->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator);
  Hit(500);
  ASSERT_LT(player().hitPoints(), 1.0f);
  // A limp body needs both: the animator off so that it stops posing the bones, and the
  // rigidbodies non-kinematic so that physics moves them.
  EXPECT_FALSE(animator->enabled());
  for (const auto& body : character->GetComponentsInChildren<engine::Rigidbody>(true))
    EXPECT_FALSE(body->isKinematic);

  // Simulates dying in the middle of a reload, which the revive has to cancel.
  player().GetComponent<Ironsights>()->reloading = true;
  auto point = engine::SceneObject::Create("RevivePoint");
  point->transform().SetPosition({5, 0, 5});
  point->transform().SetEulerAngles({10, 120, 0});
  player().Revive(engine::Ref<engine::Transform>(point->transform()));
  const SmoothMouseLook& look = *SmoothMouseLook::Instance;
  // The look control's horizontal angle is 90 less than the point's yaw, so 120 gives 30. The
  // pitch of 10 is taken over unchanged.
  EXPECT_NEAR(look.rotationX, 30.0f, 1e-3f);
  EXPECT_NEAR(look.rotationY, 10.0f, 1e-3f);
  EXPECT_FALSE(player().GetComponent<Ironsights>()->reloading);
  for (const auto& body : character->GetComponentsInChildren<engine::Rigidbody>(true))
    EXPECT_TRUE(body->isKinematic);
  Step();
  EXPECT_FALSE(animator->enabled()) << "held back after the revive";
  // Together with the step above, this passes the 5 s hold.
  StepSeconds(5.1f);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(Damage, RestartMapBlacksOutAndLetsGoOfEveryInput) {
  // Gives the walker a movement input to let go of. The frames are stepped before time is frozen,
  // and the restart must also set the time scale back to 1.
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 1, 0));
  Step(5);
  engine::Time::SetTimeScale(0.0f);
  weapons().CurrentWeaponBehaviorComponent->shooting = true;
  player().RestartMap();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(player().restarting);
  EXPECT_EQ(walker().inputX, 0.0f);
  EXPECT_EQ(walker().inputY, 0.0f);
  EXPECT_TRUE(walker().cancelSprint);
  EXPECT_FALSE(weapons().CurrentWeaponBehaviorComponent->shooting);
  const auto fade = player().GetComponent<LevelLoadFade>();
  ASSERT_TRUE(fade && fade->LevelLoadFadeobj);
  EXPECT_TRUE(fade->LevelLoadFadeobj->activeSelf());
}

// Matches part of a clip name and is case-sensitive, which lets the last test tell the rig's "Die"
// from the match's "die1" to "die3".
bool HasPlayed(const std::vector<std::string>& played, const std::string& name) {
  return std::find_if(played.begin(), played.end(), [&name](const std::string& clip) {
           return clip.find(name) != std::string::npos;
         }) != played.end();
}

// The rig's own sounds come from the shipped template: pain small and big, death, the jump and
// landing, and the weapon change.
TEST_F(Damage, TheRigSoundsItsPainDeathJumpLandingAndWeaponChange) {
  // Gives the rig two seconds to settle first. The play log is never cleared in this test, so each
  // check looks for a different name.
  Step(120);
  Hit(10);
  EXPECT_TRUE(HasPlayed(Played(), "PainLittle"));
  StepSeconds(1.6f);  // one cry at most every 1.5 s
  // Leaves 400 - 10 - 250 = 140 health, so this is a big pain and not yet a death.
  Hit(250);
  EXPECT_TRUE(HasPlayed(Played(), "PainBig"));
  Send(QM05::CmdEnum::SwitchWeapon, 3);
  StepSeconds(0.5f);
  EXPECT_TRUE(HasPlayed(Played(), "WeaponChange"));
  Send(QM05::CmdEnum::Jump);
  // Long enough for the whole jump, so both the take-off and the landing are in the log.
  StepSeconds(1.5f);
  EXPECT_TRUE(HasPlayed(Played(), "Jump"));
  EXPECT_TRUE(HasPlayed(Played(), "Land"));
  Hit(5000);
  EXPECT_TRUE(HasPlayed(Played(), "Die"));
  EXPECT_TRUE(HasPlayed(Played(), "die")) << "one of the match's death cries too";
}
