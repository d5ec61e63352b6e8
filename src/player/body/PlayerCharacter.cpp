/*
 * Drives the player's third person body and a first person copy of it. Start finds the bones and
 * the player, clones the body, mounts the weapon models and shows the skeleton of the player's
 * side; the later steps use the references found by the earlier ones. Update then picks the
 * weapon, moves both bodies after the player, feeds both animators and switches renderers by view.
 * Some steps read what a later step stored in the frame before, so their order matters. LateUpdate
 * adds fixed angles to the head, spine and chest.
 */
#include "player/body/PlayerCharacter.h"

#include <string>

#include "data/UIUtil.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(PlayerCharacter)

using engine::Mathf;
using engine::Ref;
using engine::SceneObject;
using engine::Time;
using engine::Transform;
using engine::Vector3;

namespace {

// Searches depth first and returns the first match; the root itself is not tested. With activeOnly
// an inactive child is skipped together with everything below it, which keeps the search out of a
// hidden skeleton. Gives an empty reference when nothing matches.
Ref<Transform> FindBelow(const Transform& root, std::string_view name, bool activeOnly) {
  for (int i = 0; i < root.childCount(); ++i) {
    Ref<Transform> child = root.GetChild(i);
    if (activeOnly && !child->gameObject().activeSelf()) continue;
    if (child->gameObject().name == name) return child;
    if (Ref<Transform> found = FindBelow(*child, name, activeOnly)) return found;
  }
  return {};
}

// Walks up the parents from t; the root counts as being below itself.
bool IsBelow(const Transform& t, const Transform& root) {
  for (const Transform* p = &t; p; p = p->parent().get())
    if (p == &root) return true;
  return false;
}

// Exactly zero: the nearly-equal comparison of vectors would drop a small offset.
bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

void Show(const Ref<SceneObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void Rename(const Ref<SceneObject>& obj, const char* name) {
  if (obj) obj->name = name;
}

// The roster's side when one was set up; without one (a first match that has no sides, such
// as mountain snipe) the player's mode camp.
PVPCamp PlayerSide(const FPSPlayer* player) {
  const auto& info = QM01::GameInfoProxy::Instance();
  if (info.PVPInfo && info.PVPInfo->PlayerInfo) return info.PVPInfo->PlayerInfo->Camp;
  // With neither a roster nor a player the answer is RED.
  return player && player->Camp == NpcCamp::Police ? PVPCamp::BLUE : PVPCamp::RED;
}

}  // namespace

void PlayerCharacter::Describe(engine::Fields& f) {
  f("weaponObj", &PlayerCharacter::weaponObj);
  // The list sits inside the weaponModels holder, so it takes a second member pointer to reach it.
  f("thirdPersonWeaponModels", &PlayerCharacter::weaponModels,
    &ThirdPersonWeapons::thirdPersonWeaponModels);
  f("weaponModelParentAngles", &PlayerCharacter::weaponModelParentAngles);
  f("PoliceBody", &PlayerCharacter::PoliceBody);
  f("PoliceBid", &PlayerCharacter::PoliceBid);
  f("TerroristBody", &PlayerCharacter::TerroristBody);
  f("TerroristBid", &PlayerCharacter::TerroristBid);
  f("ZombieBody", &PlayerCharacter::ZombieBody);
  f("ZombieBid", &PlayerCharacter::ZombieBid);
  f("displayVisibleBody", &PlayerCharacter::displayVisibleBody);
  f("fpBodyController", &PlayerCharacter::fpBodyController);
  f("alternateBodyMaterial", &PlayerCharacter::alternateBodyMaterial);
  f("materialToReplace", &PlayerCharacter::materialToReplace);
  f("idleYawAng", &PlayerCharacter::idleYawAng);
  f("modelPitch", &PlayerCharacter::modelPitch);
  f("modelPitchCrouch", &PlayerCharacter::modelPitchCrouch);
  f("modelForward", &PlayerCharacter::modelForward);
  f("modelForwardCrouch", &PlayerCharacter::modelForwardCrouch);
  f("modelUp", &PlayerCharacter::modelUp);
  f("modelUpCrouch", &PlayerCharacter::modelUpCrouch);
  f("modelStandScale", &PlayerCharacter::modelStandScale);
  f("modelCrouchScale", &PlayerCharacter::modelCrouchScale);
  f("sprintStrafeRight", &PlayerCharacter::sprintStrafeRight);
  f("chestAngles", &PlayerCharacter::chestAngles);
  f("spineAngles", &PlayerCharacter::spineAngles);
  f("headRotation", &PlayerCharacter::headRotation);
  f("headRotationCrouch", &PlayerCharacter::headRotationCrouch);
  f("rotateHead", &PlayerCharacter::rotateHead);
  f("boneAng1Amt", &PlayerCharacter::boneAng1Amt);
  f("torsoLayerWeight", &PlayerCharacter::torsoLayerWeight);
  f("torsoLayerWeight2", &PlayerCharacter::torsoLayerWeight2);
}

// Looked up on first use and kept; as long as nothing is found, each call searches again. Callers
// have to expect an empty reference.
const Ref<engine::Animator>& PlayerCharacter::anim() {
  if (!_anim) _anim = GetComponentInChildren<engine::Animator>(true);
  return _anim;
}

void PlayerCharacter::Start() {
  myTransform = Ref<Transform>(transform());
  // The local pose is taken before anything moves the body, because FollowPlayer builds each
  // frame's target from it.
  basePosition_ = transform().localPosition();
  baseRotation_ = transform().localRotation();
  if (auto camera = engine::Camera::main()) {
    mainCamTransform = Ref<Transform>(camera->transform());
    CameraControlComponent = camera->GetComponent<CameraControl>();
  }
  if (weaponObj) weaponObj->SetActive(true);
  FindBones();
  if (!headBone)
    engine::Log::Error(
        "<color=red>Player model avatar error:</color> Please check your player character setup "
        "and animator avatar reference.");
  // FollowPlayer writes the position itself; root motion from the clips would pull against it.
  if (auto animator = anim()) animator->applyRootMotion = false;
  // This comes before the next steps because they need its results: the side is read from
  // FPSPlayerComponent, and the muzzle points go to the weapons in PlayerWeaponsComponent.
  FindPlayer();
  // Cloned before the weapon models are mounted. Mounting moves some of them out of weaponObj to
  // the left hand and chest, and a clone made after that would keep its own copies of those even
  // though its weapon root is destroyed.
  CreateFirstPersonBody();
  MountWeaponModels();
  ChangeBody();
  CreateParachute();
  // Set last, since the object toggle in ChangeBody and the Rebind in CreateParachute can both
  // reset the animator and lose a trigger set earlier.
  SetTrigger("BrollyHop");
}

// Also called again by ChangeBody, as the bones differ between the two skeletons. Without an
// animator the references stay as they were.
void PlayerCharacter::FindBones() {
  auto animator = anim();
  if (!animator) return;
  headBone = animator->GetBoneTransform(engine::HumanBodyBones::Head);
  chestBone = animator->GetBoneTransform(engine::HumanBodyBones::Chest);
  spineBone = animator->GetBoneTransform(engine::HumanBodyBones::Spine);
}

void PlayerCharacter::FindPlayer() {
  // The camera's own player comes first, and the FPSPlayer instance is only the fallback. If both
  // are missing, all player references stay empty and the methods below test for that.
  if (CameraControlComponent) playerObj = CameraControlComponent->playerObj;
  if (!playerObj && FPSPlayer::Instance)
    playerObj = Ref<SceneObject>(FPSPlayer::Instance->gameObject());
  if (!playerObj) return;
  playerTransform = Ref<Transform>(playerObj->transform());
  FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
  walkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
  InputComponent = playerObj->GetComponent<InputControl>();
  SmoothMouseLookComponent = SmoothMouseLook::Instance;
  if (FPSPlayerComponent) PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
}

// Clones the whole body, strips from the clone what only the original may have, and gives it its
// own controller, layer and material. The clone shares the original's parent, and FollowPlayer
// later copies the pose to it each frame.
void PlayerCharacter::CreateFirstPersonBody() {
  Transform& body = transform();
  fpBodyObj = engine::Instantiate(Ref<SceneObject>(gameObject()), body.position(), body.rotation(),
                                  body.parent());
  fpBodyTransform = Ref<Transform>(fpBodyObj->transform());
  Transform& copy = *fpBodyTransform;
  // Children 2 and 4 of the body are the police and the terrorist model.
  const bool pve = QM01::GameInfoProxy::Instance().GameMode == GameMode::PVE;
  const bool blue = PlayerSide(FPSPlayerComponent.get()) == PVPCamp::BLUE;
  // In PVE child 2 shows and child 4 hides whatever the side; otherwise BLUE shows child 2 and RED
  // child 4.
  if (copy.childCount() > 2) copy.GetChild(2)->gameObject().SetActive(pve || blue);
  if (copy.childCount() > 4) copy.GetChild(4)->gameObject().SetActive(!pve && !blue);
  if (auto own = fpBodyObj->GetComponent<PlayerCharacter>()) {
    // A weapon root outside the body is the original's, not the copy's.
    if (own->weaponObj && IsBelow(own->weaponObj->transform(), copy))
      engine::Destroy(own->weaponObj);
    // The clone carries this component too, and left in place it would start and clone itself in
    // turn.
    engine::Destroy(Ref<engine::Component>(own));
  }
  fpBodyAnim = fpBodyObj->GetComponentInChildren<engine::Animator>(true);
  // Without a controller of its own the copy keeps the one it was cloned with.
  if (fpBodyAnim && fpBodyController) fpBodyAnim->controller = fpBodyController;
  UIUtil::ChangeLayer(copy.gameObject(), GameLayers::PlayerBody);
  if (!materialToReplace || !alternateBodyMaterial) return;
  for (auto& renderer : fpBodyObj->GetComponentsInChildren<engine::Renderer>(true))
    if (renderer->sharedMaterial == materialToReplace) renderer->SetMaterial(alternateBodyMaterial);
}

// Runs from Start and again from ChangeBody, so it must bear repeating: it sets the whole local
// pose of the weapon root each time, and a second call moves the weapons to the hand of the
// skeleton now shown.
void PlayerCharacter::MountWeaponModels() {
  auto& models = weaponModels.thirdPersonWeaponModels;
  // Done before the returns below, so the weapons get their points even when there is no weapon
  // root or no hand bone.
  for (int i = 0; i < static_cast<int>(models.size()); ++i) HandThirdPersonPoints(i, models[i]);
  auto animator = anim();
  if (!weaponObj || !animator) return;
  Ref<Transform> hand = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
  if (!hand) return;
  Transform& root = weaponObj->transform();
  root.SetParent(hand, false);
  root.SetLocalPosition(Vector3::zero());
  root.SetLocalScale(Vector3::one());
  root.SetLocalEulerAngles(weaponModelParentAngles);
  // If one of these bones is missing, the models meant for it stay where they are.
  Ref<Transform> leftHand = animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
  Ref<Transform> chest = animator->GetBoneTransform(engine::HumanBodyBones::Chest);
  for (auto& entry : models) {
    if (entry.weaponObject2 && leftHand) entry.weaponObject2->transform().SetParent(leftHand);
    if (entry.weaponObjectBack && chest) entry.weaponObjectBack->transform().SetParent(chest);
  }
}

// An entry's index in the model list is a weapon number, not a position in the rack, so the rack
// is searched for it: entry 3 goes to the weapon numbered 3 even if that one stands at position 0.
// The loop runs on after a match, so a second weapon with the same number gets the same points.
void PlayerCharacter::HandThirdPersonPoints(int weaponNumber, MultiDimensionalWeapons& entry) {
  if (!PlayerWeaponsComponent) return;
  const PlayerWeapons& rack = *PlayerWeaponsComponent;
  for (int position = 0; position < static_cast<int>(rack.weaponOrder.size()); ++position) {
    const Ref<WeaponBehavior> weapon = rack.WeaponAt(position);
    if (!weapon || weapon->weaponNumber != weaponNumber) continue;
    weapon->TPmuzzleRenderer = entry.muzzleFlashRenderer();
    weapon->thirdPersonSmokePos = entry.muzzleSmokePos();
    weapon->shellEjectPositionTP = entry.shellEjectPos();
  }
}

// Shows one side's body and skeleton and hides the other's. PVE leaves the models as they were set
// up.
void PlayerCharacter::ChangeBody() {
  if (QM01::GameInfoProxy::Instance().GameMode == GameMode::PVE) return;
  const bool blue = PlayerSide(FPSPlayerComponent.get()) == PVPCamp::BLUE;
  Show(PoliceBody, blue);
  Show(PoliceBid, blue);
  Show(TerroristBody, !blue);
  Show(TerroristBid, !blue);
  // Bone lookups go by "Bip001", so the visible skeleton must carry that name.
  Rename(blue ? PoliceBid : TerroristBid, "Bip001");
  // The hidden skeleton has to give up the name, or a lookup could find it first.
  Rename(blue ? TerroristBid : PoliceBid, "Bip002");
  // An object that is off stays off; the toggle below would end by switching it on.
  if (!gameObject().activeSelf()) return;
  // Switching off and on lets the components wake again with the renamed skeleton in place.
  gameObject().SetActive(false);
  gameObject().SetActive(true);
  // The bones and the hand found before belong to the skeleton that may just have been hidden.
  FindBones();
  MountWeaponModels();
}

void PlayerCharacter::CreateParachute() {
  if (QM01::GameInfoProxy::Instance().GameMode != GameMode::BattleGrounds) return;
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Parachute");
  // Both skeletons name their bones alike: the visible one carries the parachute.
  Ref<Transform> spine = FindBelow(transform(), "Bip001 Spine", true);
  // If no active spine is found, an inactive one is better than no parachute.
  if (!spine) spine = FindBelow(transform(), "Bip001 Spine", false);
  if (!tmpl || !spine) return;
  Parachute = engine::Instantiate(*tmpl, spine);
  // Animation paths find objects by name, so the name is fixed before the animator is bound again
  // below.
  Parachute->name = "Parachute";
  Transform& t = Parachute->transform();
  t.SetLocalPosition(Vector3::zero());
  t.SetLocalScale(Vector3::zero());  // the opening animation unfolds it
  t.SetLocalRotation(engine::Quaternion::identity());
  // The parachute came in after the animator had bound its objects; without this its clips would
  // not move it.
  if (auto animator = anim()) animator->Rebind();
}

// Refreshes the weapon reference on each call, as later steps of Update read it, but touches
// models and animators only when the weapon number changes. With no current weapon the last models
// stay as they are.
void PlayerCharacter::SelectCurrentWeapon() {
  if (!PlayerWeaponsComponent) return;
  WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  if (!WeaponBehaviorComponent || WeaponBehaviorComponent->weaponNumber == lastWeapon) return;
  const int current = WeaponBehaviorComponent->weaponNumber;
  auto& models = weaponModels.thirdPersonWeaponModels;
  for (int i = 0; i < static_cast<int>(models.size()); ++i) {
    // A weapon number beyond the end of the list matches no entry and hides all the models.
    Show(models[i].weaponObject, i == current);
    Show(models[i].weaponObject2, i == current);
  }
  const int type = WeaponBehaviorComponent->BodyAnimType();
  ForEachAnimator([type](engine::Animator& a) { a.SetInteger("WeaponType", type); });
  lastWeapon = current;
}

void PlayerCharacter::Update() {
  const Ref<engine::Animator>& animator = anim();
  // Both animators have to be ready. If either is not, or time stands still, the whole frame is
  // skipped and nothing moves or changes visibility.
  if (!animator || !animator->isInitialized() || !fpBodyAnim || !fpBodyAnim->isInitialized() ||
      Time::timeScale() <= 0.0f)
    return;
  const float dt = Time::deltaTime();
  if (dt <= 0.0f) return;
  SelectCurrentWeapon();
  SmoothOffsets(dt);
  FollowPlayer(dt);
  SendParameters(dt);
  SendWeaponActions();
  ShowForView();
}

// Eases each body offset towards its standing or crouched value. MoveTowards goes at a fixed rate
// and stops on the target; Lerp covers a share of what is left, so it slows as it gets close.
void PlayerCharacter::SmoothOffsets(float dt) {
  const bool crouched = walkerComponent && walkerComponent->crouched();
  // This is last frame's moveDir, as SendParameters works out the new one later in Update.
  const bool turning = moveDir >= 2;
  const float yawTarget = idleYawAng + (moveDir == 2 ? 40.0f : moveDir == 3 ? -20.0f : 0.0f);
  // Turning in place twists the body quickly and lets it return more slowly: with idleYawAng at 0,
  // state 2 reaches 40 degrees in 0.2 seconds at 200 per second, and the way back at 100 takes
  // 0.4.
  yawAmt_ = Mathf::MoveTowards(yawAmt_, yawTarget, (turning ? 200.0f : 100.0f) * dt);
  pitchAmt_ = Mathf::MoveTowards(pitchAmt_, crouched ? modelPitchCrouch : modelPitch, 32.0f * dt);
  upAmt_ = Mathf::MoveTowards(upAmt_, crouched ? modelUpCrouch : modelUp, 8.0f * dt);
  scaleAmt_ =
      Mathf::MoveTowards(scaleAmt_, crouched ? modelCrouchScale : modelStandScale, 1.0f * dt);
  forwardAmt_ = Mathf::Lerp(forwardAmt_, crouched ? modelForwardCrouch : modelForward,
                            Time::smoothDeltaTime());
  const bool sprintStrafe = walkerComponent && walkerComponent->sprintActive &&
                            Mathf::Abs(walkerComponent->inputX) > 0.1f;
  const float side = sprintStrafe ? Mathf::Sign(walkerComponent->inputX) * sprintStrafeRight : 0.0f;
  // At a smoothed frame time of 0.02 this closes 14 percent of the gap, while the forward offset
  // above closes 2 percent.
  sideAmt_ = Mathf::Lerp(sideAmt_, side, 7.0f * Time::smoothDeltaTime());
}

void PlayerCharacter::FollowPlayer(float dt) {
  if (!playerTransform) return;
  Transform* parent = transform().parent().get();
  const engine::Quaternion parentRot = parent ? parent->rotation() : engine::Quaternion::identity();
  // Only the camera's yaw is used, so looking up or down neither tilts the body nor shifts its
  // offsets.
  const float yaw = mainCamTransform ? mainCamTransform->eulerAngles().y : 0.0f;
  const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
  // The start pose is turned by the parent's rotation but not scaled. Without a parent the body
  // goes by the player's position, and basePosition_ has no part in it.
  const Vector3 base =
      parent ? parent->position() + parentRot * basePosition_ : playerTransform->position();
  // A larger upAmt_ lowers the body, as it is measured downwards.
  const Vector3 target = base + Vector3::down() * upAmt_ +
                         facing * Vector3::forward() * forwardAmt_ +
                         facing * Vector3::right() * sideAmt_;
  // Right after a view switch the body jumps into place instead of gliding there: on entering
  // third person, and when the camera stamps its return to first person (this frame or the last,
  // whichever of the two ran first).
  const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
  // At a frame time of 0.02 the window is 0.03 seconds: a stamp from this frame (0) or the last
  // (0.02) counts, one from two frames back (0.04) does not.
  const bool backInFirstPerson = tpswitchTime > 0.0f && Time::time() - tpswitchTime < 1.5f * dt;
  // wasThirdPerson_ is written by ShowForView later in Update, so a switch shows up here as a
  // difference for one frame only. A smoothing time of 0.0001 is as good as a jump; without a
  // camera control the body jumps each frame.
  modelPosSmoothSpeed =
      thirdPerson != wasThirdPerson_ || backInFirstPerson || !CameraControlComponent
          ? 0.0001f
          : CameraControlComponent->camSmoothSpeed;
  Vector3 pos = transform().position();
  // SmoothDamp keeps its speed for each axis in posVelocity_ from one frame to the next, so that
  // member must not be reset or shared.
  pos.x =
      Mathf::SmoothDamp(pos.x, target.x, posVelocity_.x, modelPosSmoothSpeed, Mathf::Infinity, dt);
  pos.y =
      Mathf::SmoothDamp(pos.y, target.y, posVelocity_.y, modelPosSmoothSpeed, Mathf::Infinity, dt);
  pos.z =
      Mathf::SmoothDamp(pos.z, target.z, posVelocity_.z, modelPosSmoothSpeed, Mathf::Infinity, dt);
  transform().SetPosition(pos);
  // Read from the right: the start rotation first, then the parent's, then the pitch and yaw about
  // the world's axes.
  transform().SetRotation(engine::Quaternion::Euler(pitchAmt_, yaw + yawAmt_, 0.0f) * parentRot *
                          baseRotation_);
  transform().SetLocalScale(Vector3::one() * scaleAmt_);
  if (!fpBodyTransform) return;
  // The copy takes the smoothed pose, not the target, so the two bodies stay in the same place
  // when the view switches.
  fpBodyTransform->SetPosition(transform().position());
  fpBodyTransform->SetRotation(transform().rotation());
  fpBodyTransform->SetLocalScale(transform().localScale());
}

// The order of the tests is the order of precedence, and the first match wins: 7 dead, 5 swimming
// with a weapon out, 4 swimming without, 6 prone, 3 in the air, 2 crouched, 1 sprinting, 0
// otherwise. A player who crouches while falling gives 3, not 2. The numbers go to the animators
// as "MoveState", so they must match the controllers.
int PlayerCharacter::ComputeMoveState() const {
  if (FPSPlayerComponent && FPSPlayerComponent->hitPoints() <= 0.0f) return 7;
  if (!walkerComponent) return 0;
  const FPSRigidBodyWalker& w = *walkerComponent;
  if (w.swimming)
    return WeaponBehaviorComponent && !WeaponBehaviorComponent->unarmed && !w.hideWeapon ? 5 : 4;
  if (w.prone) return 6;
  if (!w.grounded) return 3;
  if (w.crouched()) return 2;
  if (w.sprintActive) return 1;
  return 0;
}

int PlayerCharacter::ComputeMoveDir() const {
  if (walkerComponent && walkerComponent->moving) return 1;
  const float turn = SmoothMouseLookComponent ? SmoothMouseLookComponent->horizontalDelta : 0.0f;
  if (turn > 0.5f) return 2;
  if (turn < -0.5f) return 3;
  return 0;
}

// 0 is no weapon in hand, 2 sprinting, 3 zoomed and 1 a weapon held normally. Sprinting is tested
// before zoom, so a player doing both gets 2.
int PlayerCharacter::ComputeArmsState() const {
  const bool hidden = walkerComponent && walkerComponent->hideWeapon;
  if (!WeaponBehaviorComponent || WeaponBehaviorComponent->unarmed || hidden) return 0;
  if (walkerComponent && walkerComponent->sprintActive) return 2;
  if (FPSPlayerComponent && FPSPlayerComponent->zoomed) return 3;
  return 1;
}

void PlayerCharacter::SendParameters(float dt) {
  // The state and direction come first, as the blend and speed values below are worked out from
  // them.
  moveState = ComputeMoveState();
  moveDir = ComputeMoveDir();
  const float inputX = walkerComponent ? walkerComponent->inputX : 0.0f;
  const float inputY = walkerComponent ? walkerComponent->inputY : 0.0f;
  // At 2 per second a full change between 0 and 1 takes half a second.
  swimBlendAmt = Mathf::MoveTowards(swimBlendAmt, moveDir == 1 ? 1.0f : 0.0f, 2.0f * dt);
  // Full forward input gives 1, or 0.85 while crouched; moving backwards gives a negative value.
  forwardSpeedAmt = inputY * (moveState == 2 ? 0.85f : 1.0f);
  // Strafing counts only while forward or backward input is weak: inputX 1 with inputY 0.3 gives
  // 1, with inputY 0.6 it gives 0.
  const float strafe = Mathf::Abs(inputY) <= 0.5f ? Mathf::Abs(inputX) : 0.0f;
  const bool shotgun = WeaponBehaviorComponent && WeaponBehaviorComponent->isShotGun;
  const int arms = ComputeArmsState();
  // These floats are damped by the animator and creep towards their target only when they are set,
  // so they are sent every frame. The other parameters go through SendSettledParameters, which can
  // skip frames.
  const auto send = [&](engine::Animator& a, MoveParameters& p) {
    a.SetFloat(p.moveX, inputX, 0.3f, dt);
    a.SetFloat(p.moveY, inputY, 0.4f, dt);
    a.SetFloat(p.strafe, strafe, 0.4f, dt);
    // Layer weights are set only for layers the controller has, as the two bodies may use
    // different controllers.
    if (a.layerCount() > 1) a.SetLayerWeight(1, torsoLayerWeight);
    if (a.layerCount() > 2) a.SetLayerWeight(2, torsoLayerWeight2);
  };
  if (const Ref<engine::Animator>& body = anim()) send(*body, bodyMove_);
  if (fpBodyAnim) send(*fpBodyAnim, fpBodyMove_);
  SendSettledParameters(arms, shotgun);
}

// Sends these parameters only when something differs from what was sent last.
void PlayerCharacter::SendSettledParameters(int arms, bool shotgun) {
  const Ref<engine::Animator>& body = anim();
  // The animators and their binding numbers are part of the comparison: a swapped or newly bound
  // animator has lost its parameters and needs them again even if no value changed.
  SettledParameters now{moveDir,
                        moveState,
                        proneTransition,
                        arms,
                        swimBlendAmt,
                        forwardSpeedAmt,
                        shotgun,
                        body,
                        fpBodyAnim,
                        body ? body->binding() : 0,
                        fpBodyAnim ? fpBodyAnim->binding() : 0};
  if (sent_ && *sent_ == now) return;
  ForEachAnimator([&](engine::Animator& a) {
    a.SetInteger("MoveDir", moveDir);
    a.SetInteger("MoveState", moveState);
    a.SetInteger("ProneTransition", proneTransition);
    a.SetFloat("SwimBlend", swimBlendAmt);
    a.SetFloat("ForwardSpeed", forwardSpeedAmt);
    a.SetBool("ShotgunAnim", shotgun);
    a.SetBool("OffhandMeleeBash", false);
    a.SetInteger("ArmsState", arms);
  });
  // Stored only after sending, so sent_ always holds what the animators last received.
  sent_ = std::move(now);
}

// Fire, reload and pull show on the body from the weapon's own state changes; a newly drawn
// weapon brings the arms back to idle without replaying what it did before.
void PlayerCharacter::SendWeaponActions() {
  if (!WeaponBehaviorComponent) return;
  const WeaponBehavior& weapon = *WeaponBehaviorComponent;
  const auto trigger = [this](std::string_view name) {
    ForEachAnimator([name](engine::Animator& a) { a.SetTrigger(name); });
  };
  // A new weapon's current state is taken as the starting point, so a shot or reload already under
  // way does not count as a change in the next frame.
  if (!(WeaponBehaviorComponent == trackedWeapon_)) {
    trackedWeapon_ = WeaponBehaviorComponent;
    lastShot_ = weapon.shootStartTime;
    wasReloading_ = weapon.reloading;
    wasPulling_ = weapon.pullAnimState;
    trigger("Idle");
    return;
  }
  // A later start time means a new shot. The second test leaves out a rise that stays below zero:
  // going from -5 to -1 is no shot.
  if (weapon.shootStartTime > lastShot_ && weapon.shootStartTime >= 0.0f) trigger("Fire");
  lastShot_ = weapon.shootStartTime;
  // Each trigger fires on the change and not while the state lasts, or the animation would start
  // over every frame. The end of a reload sends "Idle"; the end of a pull sends nothing.
  if (weapon.reloading && !wasReloading_) trigger("Reload");
  if (!weapon.reloading && wasReloading_) trigger("Idle");
  wasReloading_ = weapon.reloading;
  // A bow draws with its own pull; a plain "Pull" left pending would cut it off a frame later.
  const bool bow = weapon.BodyAnimType() == WeaponBehavior::kBowAnimType;
  if (weapon.pullAnimState && !wasPulling_) trigger(bow ? "BowPull" : "Pull");
  wasPulling_ = weapon.pullAnimState;
}

// Shows one body at a time: the original in third person, the copy in first person and there only
// if displayVisibleBody is set. In first person the flashes are switched off with the rest of the
// original.
void PlayerCharacter::ShowForView() {
  const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
  // Kept for the next frame's FollowPlayer, which has already run in this one; stored any earlier,
  // the switch would go unseen there.
  wasThirdPerson_ = thirdPerson;
  // In third person the weapons' muzzle flashes are the weapons' to show and fade.
  for (auto& renderer : ownRenderers_.Of(gameObject()))
    if (!thirdPerson || !IsWeaponFlash(renderer)) renderer->SetEnabled(thirdPerson);
  if (fpBodyObj) {
    const bool body = !thirdPerson && displayVisibleBody;
    for (auto& renderer : bodyRenderers_.Of(*fpBodyObj)) renderer->SetEnabled(body);
  }
}

// Searches the whole model list for each renderer asked about, and ShowForView asks only in third
// person.
bool PlayerCharacter::IsWeaponFlash(const Ref<engine::Renderer>& renderer) {
  for (auto& entry : weaponModels.thirdPersonWeaponModels)
    if (entry.muzzleFlashRenderer() == renderer) return true;
  return false;
}

// The angles are added to whatever the bones hold now, so this counts on the animator having posed
// them afresh this frame; on a bone it does not move, the offsets would add up frame by frame.
void PlayerCharacter::LateUpdate() {
  if (headBone && rotateHead) {
    const bool crouched = walkerComponent && walkerComponent->crouched();
    Vector3 angles = headBone->localEulerAngles();
    // With boneAng1Amt at 0.5 and headRotation at 20, the head's local yaw loses 10 degrees.
    angles.y -= boneAng1Amt * (crouched ? headRotationCrouch : headRotation);
    headBone->SetLocalEulerAngles(angles);
  }
  // No offset turns nothing: a round trip through angles would drift the bone (by rounding, and by
  // more near a right-angle pitch) and mark the skeleton below it for another derivation.
  if (spineBone && !IsZero(spineAngles))
    spineBone->SetLocalEulerAngles(spineBone->localEulerAngles() + spineAngles);
  if (chestBone && !IsZero(chestAngles))
    chestBone->SetLocalEulerAngles(chestBone->localEulerAngles() + chestAngles);
}

// Keeps both bodies in step by giving each the same call; either animator may be missing.
void PlayerCharacter::ForEachAnimator(const std::function<void(engine::Animator&)>& send) {
  if (auto body = anim()) send(*body);
  if (fpBodyAnim) send(*fpBodyAnim);
}

// Reaches only the original body's animator, unlike ForEachAnimator, so the first person copy does
// not see this trigger.
void PlayerCharacter::SetTrigger(std::string_view name) {
  if (auto animator = anim()) animator->SetTrigger(name);
}
