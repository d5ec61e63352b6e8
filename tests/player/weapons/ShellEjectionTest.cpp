/*
 * Follows an ejected shell from the moment it hangs under the weapon until it is let go, in a full
 * player rig built from shipped content. Two tests make a shell by hand through Eject and watch
 * time or a weapon switch release it. The third fires the rig's own gun and checks where its shell
 * comes out.
 */
#include "player/weapons/ShellEjection.h"

#include <filesystem>

#include "ContentDir.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraControl.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

using engine::Ref;

namespace {

class ShellEjectionTest : public PlayerFixture {
 protected:
  Ref<ShellEjection> Eject() {
    auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Pool/Shell");
    Ref<engine::SceneObject> obj = engine::Instantiate(tmpl);
    obj->GetComponent<engine::Rigidbody>()->useGravity = false;
    // Parented first, so InitializeShell runs on a shell that already hangs under the weapons.
    obj->transform().SetParent(Ref<engine::Transform>(weapons().transform()), false);
    Ref<ShellEjection> shell = obj->GetComponent<ShellEjection>();
    shell->InitializeShell();
    return shell;
  }

  void SetUp() override {
    PlayerFixture::SetUp();
    namespace fs = std::filesystem;
    // Copied before SpawnPlayer, so these resources are in place when the rig is built.
    for (const char* folder : {"FX", "Npc"})
      fs::copy(fs::path(FPS_CONTENT_DIR) / "Resources" / folder, tempDir() / "Resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    SpawnPlayer();
    engine::Camera::main()->gameObject().AddComponent<CameraControl>();
    Step(120);
  }
};

TEST_F(ShellEjectionTest, RidesWithTheWeaponForHalfASecond) {
  Ref<ShellEjection> shell = Eject();
  EXPECT_EQ(shell->playerObj, Ref<engine::SceneObject>(player().gameObject()));
  StepSeconds(0.4f);
  EXPECT_TRUE(shell->parentState);
  EXPECT_TRUE(shell->transform().parent());
  // 0.4 s plus 0.12 s makes 0.52 s, so the two groups of checks bracket the half second closely.
  StepSeconds(0.12f);
  EXPECT_FALSE(shell->parentState);
  EXPECT_FALSE(shell->transform().parent());
  EXPECT_FLOAT_EQ(shell->shellRemovalTime - shell->startTime, 5.0f);
}

TEST_F(ShellEjectionTest, AWeaponSwitchReleasesItAtOnce) {
  Ref<ShellEjection> shell = Eject();
  weapons().SwitchWeapon(1);
  Step(2);
  // Guards the meaning of the test: this early, the half-second timer cannot be what released the
  // shell.
  ASSERT_LT(engine::Time::time() - shell->startTime, 0.1f);
  EXPECT_FALSE(shell->parentState);
  EXPECT_FALSE(shell->transform().parent());
}

TEST_F(ShellEjectionTest, AShotOfTheRigsGunEjectsFromTheCamerasEjectPoint) {
  WeaponBehavior& gun = *weapons().CurrentWeaponBehaviorComponent;
  Ref<engine::Transform> point =
      engine::Camera::main()->transform().Find("ShellEjectionPositions/ShellEjectPosRifle");
  ASSERT_TRUE(point);
  EXPECT_EQ(gun.shellEjectPosition, point);
  gun.spawnShell = true;
  gun.shellRBPoolIndex = 3;
  // Together with the single step of held input below, this limits the gun to one shot, so
  // gun.shell is the shell of that shot.
  gun.semiAuto = true;
  input().fireHold = input().fireTouch = true;
  Step();
  input().fireHold = input().fireTouch = false;
  ASSERT_TRUE(gun.shell);
  Ref<ShellEjection> shell = gun.shell->GetComponent<ShellEjection>();
  ASSERT_TRUE(shell);
  // The shell becomes a sibling of the eject point, not its child.
  EXPECT_EQ(shell->transform().parent(), point->parent());
  EXPECT_TRUE(shell->parentState);
  EXPECT_EQ(shell->playerObj, Ref<engine::SceneObject>(player().gameObject()));
}

}  // namespace
