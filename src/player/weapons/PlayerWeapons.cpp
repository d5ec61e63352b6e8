/*
 * Holds the player's weapons by position, builds them from templates and carries out the switch
 * from one to another. SwitchWeapon, SelectGrenade and Start all lead into SelectWeapon, a
 * sequence that first checks whether the switch is allowed, then lowers the old weapon, hides the
 * others and hands the new one to the sights, camera and player. curWeaponId_ is the position last
 * asked for and currentWeapon the one last drawn, so the two differ during a switch or after a
 * refused one. Update times the switch flags and pauses the rack's own sound with the game.
 */
#include "player/weapons/PlayerWeapons.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

ENGINE_COMPONENT(PlayerWeapons)

int PlayerWeapons::firstWeapon = -1;

namespace {

// The comma expression lets a constant's initializer register the reset during static
// initialization; without it firstWeapon would have no reset, as it belongs to no rack object.
const bool kFirstWeaponResets =
    (engine::StaticState::Register([] { PlayerWeapons::firstWeapon = -1; }), true);

constexpr int kGrenadePosition = 5;
constexpr int kPickUpPosition = 6;
constexpr float kSwitchDuration = 0.87f;

void RaiseView(int id, engine::Payload payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, payload);
}

}  // namespace

void PlayerWeapons::Describe(engine::Fields& f) {
  f("backupWeapon", &PlayerWeapons::backupWeapon);
  f("pivotVBot", &PlayerWeapons::pivotVBot);
  f("weaponOrder", &PlayerWeapons::weaponOrder);
  f("grenadeOrder", &PlayerWeapons::grenadeOrder);
  f("changesnd", &PlayerWeapons::changesnd);
  f("waterMuzzleFlashColor", &PlayerWeapons::waterMuzzleFlashColor);
  f("weaponPath", &PlayerWeapons::weaponPath);
  f("Unarmed", &PlayerWeapons::Unarmed);
}

// Gives an empty reference for a position out of range, an empty position and an object without
// the component alike, so testing the result is enough and the index needs no check beforehand.
engine::Ref<WeaponBehavior> PlayerWeapons::WeaponAt(int position) const {
  if (position < 0 || position >= static_cast<int>(weaponOrder.size())) return {};
  const auto& obj = weaponOrder[static_cast<std::size_t>(position)];
  return obj ? obj->GetComponent<WeaponBehavior>() : engine::Ref<WeaponBehavior>();
}

// Any saved position other than -1 wins over the profile's last weapon type.
int PlayerWeapons::ChooseFirstWeapon(int saved, QM01::WeaponType lastType, ::GameMode mode) {
  int first = saved;
  if (first == -1) {
    switch (lastType) {
      case QM01::WeaponType::Pistol:
        first = 4;
        break;
      case QM01::WeaponType::Assault:
        first = 1;
        break;
      case QM01::WeaponType::Sniper:
        first = 2;
        break;
      case QM01::WeaponType::RPG:
        first = 3;
        break;
      case QM01::WeaponType::Knife:
        first = 0;
        break;
      // A saved type that has no rack position (a consumable or the zombie arm) would leave
      // the rack without a weapon to start with: take the assault rifle.
      default:
        first = 1;
        break;
    }
  }
  // Applies to saved positions too: in Team mode both a saved 3 and a last type of RPG end up as
  // 1.
  if (mode == ::GameMode::Team && first == 3) first = 1;
  return first;
}

void PlayerWeapons::Start() {
  player_ = GetComponentInParent<FPSPlayer>();
  if (player_) {
    walker_ = player_->GetComponent<FPSRigidBodyWalker>();
    input_ = player_->GetComponent<InputControl>();
    sights_ = player_->GetComponent<Ironsights>();
  }
  if (const auto camera = engine::Camera::main()) camera_ = camera->GetComponent<CameraControl>();
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  firstWeapon = ChooseFirstWeapon(
      firstWeapon, QM01::PlayerModelProxy::Instance().PlayerModel().LastEquipWeaponType(), mode);
  CurrentWeaponBehaviorComponent = WeaponAt(firstWeapon);
  weaponBehaviors = GetComponentsInChildren<WeaponBehavior>(true);

  aSources = GetComponents<engine::AudioSource>();
  if (player_) {
    // The rack's own source goes on the player's object, and Update and the switch sound work
    // through it. Without a player aSource stays empty, and both skip their sound handling.
    aSource = player_->gameObject().AddComponent<engine::AudioSource>();
    aSource->spatialBlend = 0.0f;
    aSource->playOnAwake = false;
    aSources.push_back(aSource);
  }
  for (const auto& source : aSources) QM01::MatchState::Current().AddToAudioList(source);

  // Must come before the grenade setup, which copies weaponNumber into grenadeWeapon;
  // SelectGrenade later uses that number as a rack position.
  Renumber();
  currentGrenade = 0;
  if (!grenadeOrder.empty() && grenadeOrder[0]) {
    GrenadeWeaponBehaviorComponent = grenadeOrder[0]->GetComponent<WeaponBehavior>();
    if (GrenadeWeaponBehaviorComponent)
      grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
  }

  // Position 0 survives as a start only in the Knife and Annihilate modes and becomes 1 elsewhere.
  // BattleGrounds nevertheless selects 0 whatever was saved, and SelectWeapon writes that 0 back
  // to firstWeapon.
  if (mode != ::GameMode::Knife && mode != ::GameMode::Annihilate && firstWeapon == 0)
    firstWeapon = 1;
  StartSelect(mode == ::GameMode::BattleGrounds ? 0 : firstWeapon, false, false);

  // Has to precede UpdateTotalWeapons, which leaves out weapons whose addsToTotalWeaps is false.
  if (auto backup = WeaponAt(backupWeapon)) {
    backup->droppable = false;
    backup->addsToTotalWeaps = false;
  }
  UpdateTotalWeapons();
  StartSequence(ReadySoundAfterStart());
  if (CurrentWeaponBehaviorComponent) CurrentWeaponBehaviorComponent->Trigger("Ready");
}

engine::Sequence PlayerWeapons::ReadySoundAfterStart() {
  co_await engine::WaitSeconds(0.5f);
  PlayReadySnd();
}

void PlayerWeapons::Update() {
  const float now = engine::Time::time();
  const bool dead = player_ && player_->hitPoints() < 1.0f;
  const bool shooting = CurrentWeaponBehaviorComponent && CurrentWeaponBehaviorComponent->shooting;
  // The switching flag tested here is still the one from the previous frame. Shooting holds a
  // grenade press back, except when the player is dead, so that a weapon left in its shooting
  // state doesn't block it.
  if (engine::Time::timeSinceLevelLoad() > 2.0f && engine::Time::timeScale() > 0.0f && !switching &&
      (!shooting || dead) && input_ && input_->selectGrenPress && !displayingGrenade)
    SelectGrenade();
  // A switch begun at 10.0 counts as running until 10.87. The starting switchTime of -10 keeps the
  // flag false from the first frame.
  switching = now < switchTime + kSwitchDuration;
  if (displayingGrenade && now > grenDisplayTime + 2.0f) displayingGrenade = false;
  sprintSwitching = now < sprintSwitchTime + 0.44f;
  if (!aSource) return;
  if (engine::Time::timeScale() == 0.0f) {
    // Only a source that was playing is marked, so resuming never touches one this code didn't
    // pause.
    if (aSource->isPlaying()) {
      aSource->Pause();
      audioPaused = true;
    }
  } else if (audioPaused) {
    aSource->UnPause();
    audioPaused = false;
  }
}

// Moves on to the next grenade kind if it is owned with at least one round, then selects the
// current kind as an offhand throw.
void PlayerWeapons::SelectGrenade() {
  const auto owned = [this](int index) {
    if (index < 0 || index >= static_cast<int>(grenadeOrder.size()) || !grenadeOrder[index])
      return engine::Ref<WeaponBehavior>();
    auto weapon = grenadeOrder[static_cast<std::size_t>(index)]->GetComponent<WeaponBehavior>();
    return weapon && weapon->haveWeapon && weapon->ammo >= 1 ? weapon
                                                             : engine::Ref<WeaponBehavior>();
  };
  // Looks just one step ahead: with kinds 0, 1 and 2 and no rounds for 1, a press at 0 stays at 0
  // even if 2 is stocked. From the last kind it wraps to 0 under the same condition.
  if (currentGrenade + 1 < static_cast<int>(grenadeOrder.size())) {
    if (owned(currentGrenade + 1)) ++currentGrenade;
  } else if (owned(0)) {
    currentGrenade = 0;
  }
  // Also covers an empty grenadeOrder, where currentGrenade 0 is already past the end.
  if (currentGrenade >= static_cast<int>(grenadeOrder.size()) || !grenadeOrder[currentGrenade])
    return;
  GrenadeWeaponBehaviorComponent = grenadeOrder[currentGrenade]->GetComponent<WeaponBehavior>();
  if (!owned(currentGrenade)) return;  // the press stays pending until a grenade is owned
  grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
  // Taken before the selection starts, while currentWeapon still names the weapon in hand.
  prevWepToGrenIndex = currentWeapon;
  displayingGrenade = true;
  grenDisplayTime = engine::Time::time();
  StartSelect(grenadeWeapon, true, false);
}

engine::Ref<engine::SceneObject> PlayerWeapons::MakeWeaponObject(const std::string& templateName,
                                                                 const std::string& objectName) {
  const auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(weaponPath + templateName);
  if (!tmpl) {
    engine::Log::Warning("no weapon template " + weaponPath + templateName);
    return {};
  }
  // A child of the pivot that bears the weapon's name is the preferred parent, and the pivot
  // itself is used when there is none.
  engine::Ref<engine::Transform> parent = pivotVBot;
  if (pivotVBot)
    if (auto named = pivotVBot->Find(objectName)) parent = named;
  engine::Ref<engine::SceneObject> weapon = engine::Instantiate(tmpl, parent);
  // Position and rotation are reset to sit exactly on the parent, but the scale the new object
  // came with is kept.
  const engine::Vector3 scale = weapon->transform().localScale();
  weapon->name = objectName;
  weapon->transform().SetLocalPosition(engine::Vector3::zero());
  weapon->transform().SetLocalRotation(engine::Quaternion::identity());
  weapon->transform().SetLocalScale(scale);
  return weapon;
}

void PlayerWeapons::PlaceWeapon(int position, engine::Ref<engine::SceneObject> weapon) {
  if (position < 0) return;
  // The rack grows to fit, leaving empty positions in between. The slot reference below is taken
  // afterwards because resizing can move the elements.
  if (position >= static_cast<int>(weaponOrder.size()))
    weaponOrder.resize(static_cast<std::size_t>(position) + 1);
  auto& slot = weaponOrder[static_cast<std::size_t>(position)];
  // The Unarmed placeholder may stand in several positions at once, so it is overwritten here but
  // not destroyed.
  const bool replacing = slot && !(slot == Unarmed);
  if (replacing) engine::DestroyImmediate(slot);
  slot = weapon;
  // Filling an empty or placeholder position ends here, with no switch and no renumbering.
  if (!replacing) return;
  SwitchWeapon(position - 1);
  Renumber();
}

void PlayerWeapons::CreateWeapon(int weaponTypeIndex, QM01::WeaponType weaponType,
                                 const std::string& weaponName, float damage, int magazineCapacity,
                                 int ammo, int range, float fireRate, float moveSpeed) {
  engine::Ref<engine::SceneObject> weapon = MakeWeaponObject(weaponName, weaponName);
  if (!weapon) return;
  // The record's attributes go on before the weapon takes its position: replacing a weapon
  // switches to the new one at once, and that switch reads the name for the walk speed and HUD.
  if (auto behavior = weapon->GetComponent<WeaponBehavior>())
    behavior->SetWeaponAttribute(weaponType, weaponName, damage, magazineCapacity, ammo, range,
                                 fireRate, moveSpeed);
  // The index is a slot id, so 0 goes to position 1, the assault rifle.
  PlaceWeapon(weaponTypeIndex + 1, weapon);
}

void PlayerWeapons::CreateZombieArm(int armIndex) {
  const std::string name = "ZombieArm" + std::to_string(armIndex);
  engine::Ref<engine::SceneObject> arm = MakeWeaponObject(name, name);
  if (!arm) return;
  // The arm replaces whatever was at the pick-up position; a weapon left there would stay
  // alive outside the rack.
  if (kPickUpPosition >= static_cast<int>(weaponOrder.size()))
    weaponOrder.resize(kPickUpPosition + 1);
  auto& slot = weaponOrder[kPickUpPosition];
  // Unlike in PlaceWeapon, a placeholder counts as held, so replacing it also switches to the arm;
  // only a truly empty position is filled without a switch.
  const bool held = static_cast<bool>(slot);
  if (held && !(slot == Unarmed)) engine::DestroyImmediate(slot);
  slot = arm;
  if (held) {
    // The sights may still point at the object just destroyed, so they get the arm before the
    // switch begins.
    if (sights_) sights_->gun = engine::Ref<engine::Transform>(arm->transform());
    SwitchWeapon(kPickUpPosition - 1);
    Renumber();
  }
  // The name goes without its index, because ApplyRecordToWalkerAndHud compares against exactly
  // this text.
  if (auto behavior = arm->GetComponent<WeaponBehavior>()) behavior->WeaponName = "ZombieArm";
}

// Keeps weaponNumber equal to the rack position. An object standing in several positions ends up
// with the highest of them.
void PlayerWeapons::Renumber() {
  for (std::size_t i = 0; i < weaponOrder.size(); ++i)
    if (auto weapon = WeaponAt(static_cast<int>(i))) weapon->weaponNumber = static_cast<int>(i);
}

void PlayerWeapons::SwitchWeapon(int weaponId) {
  const int position = weaponId + 1;
  // Asking again for the current position does nothing, except at the pick-up position, where a
  // different object may have arrived under the same number.
  if (position == curWeaponId_ && position != kPickUpPosition) return;
  if (player_) player_->zoomed = false;
  CurrentWeaponBehaviorComponent = WeaponAt(position);
  // The type saved here is what ChooseFirstWeapon falls back on in a later Start when no position
  // is saved.
  if (CurrentWeaponBehaviorComponent)
    QM01::PlayerModelProxy::Instance().PlayerModel().SetLastEquipWeaponType(
        CurrentWeaponBehaviorComponent->WeaponType);
  StartSelect(position, false, false);
}

// Start, SwitchWeapon and SelectGrenade all pass through here, so their selections run under one
// sequence name.
void PlayerWeapons::StartSelect(int index, bool isOffhandThrow, bool endOffhandThrow) {
  StartSequence("select", SelectWeapon(index, isOffhandThrow, endOffhandThrow));
}

// Sets walk speed, HUD weapon slot and look range from the weapon's record. A name that can't be
// parsed, or one without a record, leaves all three as they were.
void PlayerWeapons::ApplyRecordToWalkerAndHud(const WeaponBehavior& weapon) {
  SmoothMouseLook* look = SmoothMouseLook::Instance.get();
  // These weapons have no record to look up: they take HUD slot 4 and range 50, and the walk speed
  // stays unchanged.
  if (weapon.WeaponName.empty() || weapon.WeaponName == "ZombieArm") {
    RaiseView(PlayerViewEvents::RefreshWeaponType, 4);
    if (look) look->m_PlayerRange = 50.0f;
    return;
  }
  const auto weaponEnum = engine::EnumNames<WeaponEnum>::Parse(weapon.WeaponName);
  if (!weaponEnum) return;
  const QM01::WeaponModel* record =
      QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(*weaponEnum);
  if (!record) return;
  if (walker_) {
    // A bonus of 1.0 gives a speed of 5.0, or 6.0 while the zombie speed-up lasts. The speed is
    // set afresh from the record, so the factor doesn't pile up over repeated switches.
    walker_->walkSpeed = record->MoveSpeedBonus * 5.0f;
    if (player_ && player_->ZombieSpeedUpTime > 0.0f) walker_->walkSpeed *= 1.2f;
  }
  // HUD slots follow the slot ids, so the assault rifle at position 1 is slot 0. The knife leaves
  // this at -1 and sends no event.
  int hudSlot = -1;
  float reach = 50.0f;
  switch (record->WeaponType) {
    case QM01::WeaponType::Assault:
      hudSlot = 0;
      break;
    case QM01::WeaponType::Sniper:
      hudSlot = 1;
      reach = 100.0f;
      break;
    case QM01::WeaponType::RPG:
      hudSlot = 2;
      break;
    case QM01::WeaponType::Pistol:
      hudSlot = 3;
      break;
    case QM01::WeaponType::Prop:
      hudSlot = 4;
      break;
    case QM01::WeaponType::Knife:
      reach = 2.0f;
      break;
    // Leaves the HUD slot and look range alone, though the walk speed above has already been
    // applied.
    case QM01::WeaponType::Zombie:
      return;
  }
  if (hudSlot >= 0) RaiseView(PlayerViewEvents::RefreshWeaponType, hudSlot);
  if (look) look->m_PlayerRange = reach;
}

// The position bookkeeping at the top happens even if the switch is then refused. Every refusal
// comes before the first visible change to the weapons, and everything after the wait looks the
// rack up again.
engine::Sequence PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
  // Only positions 0 to 4 are remembered as the last weapon. Going from 1 to the grenade at 5 and
  // back to 1 leaves lastWeaponId_ at 1 throughout.
  if (curWeaponId_ <= 4) lastWeaponId_ = curWeaponId_;
  if (index >= 0 && index <= 4) firstWeapon = index;
  curWeaponId_ = index;
  if (currentWeapon == kGrenadePosition && index != kGrenadePosition) StartSequence(GrenadeReset());
  if (index == kGrenadePosition && input_) input_->selectGrenPress = false;
  if (input_) input_->dropPress = false;

  const engine::Ref<WeaponBehavior> target = WeaponAt(index);
  if (!target) co_return;
  // Position 0 is exempt because drawing any other weapon clears the knife's haveWeapon further
  // down; without the exemption the knife could not be drawn again.
  if (!target->haveWeapon && index != 0) co_return;
  // A weapon with cycleSelect off can be reached only as an offhand throw.
  if (target->haveWeapon && !target->cycleSelect && !isOffhandThrow) co_return;
  // The weapon asked for decides the hide, so an empty grenade in hand never blocks the way out.
  target->UpdateWalkerHide();
  if (player_ && player_->FPSWalkerComponent && player_->FPSWalkerComponent->hideWeapon) co_return;
  if (pullGrenadeState) co_return;
  // The sights move the new model from now on, while the old one's values still drive them; only
  // a switch that goes ahead hands it over, so a refused one leaves the weapon in hand placed.
  if (sights_) sights_->gun = engine::Ref<engine::Transform>(target->transform());

  ApplyRecordToWalkerAndHud(*target);
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
      hud->RefreshMagazine(target->WeaponType, target->bulletsLeft(), target->ammo);
  if (target->isRPG) ShowLoadedRocket(*target);
  if (index != 0)
    if (auto knife = WeaponAt(0)) knife->haveWeapon = false;
  if (player_) player_->zoomed = false;
  // The weapon's lights go dark for the switch; drawing it again restores what it had on.
  if (WeaponBehavior* lit = CurrentWeaponBehaviorComponent.get(); lit && lit->useLight) {
    const bool wasOn = lit->lightOn;
    lit->SwitchLight(false);
    lit->lightOn = wasOn;
  }
  // currentWeapon still names the old weapon until the end of the sequence, so this stops the
  // reload of the one being put away.
  if (auto leaving = WeaponAt(currentWeapon)) leaving->StopReload();
  if (sights_) sights_->reloading = false;
  switchTime = engine::Time::time();
  // The selection made as the level starts stays silent, and so do offhand throws and switches
  // made while a grenade is on display.
  if (engine::Time::timeSinceLevelLoad() > 1.0f && !isOffhandThrow && !displayingGrenade &&
      aSource && changesnd) {
    aSource->clip = changesnd;
    aSource->Play();
  }
  if (engine::Time::timeSinceLevelLoad() > 1.0f && !isOffhandThrow && !displayingGrenade)
    if (const auto camera = engine::Camera::main())
      if (const auto animator = camera->gameObject().GetComponent<engine::Animator>()) {
        animator->speed = 1.0f;
        animator->SetTrigger("CamSwitch");
      }
  if (auto leaving = WeaponAt(currentWeapon); leaving && leaving->gameObject().activeSelf())
    leaving->Trigger("Switch");
  // Decided once, before the wait, so that lowering, raising and the final animation all follow
  // the same choice. Early in the level the weapon is swapped at once, without sinking.
  const bool settled = engine::Time::timeSinceLevelLoad() > 2.0f;
  if (settled) {
    // The old weapon sinks out of view; a long upright one has further to go.
    const bool vertical = CurrentWeaponBehaviorComponent &&
                          CurrentWeaponBehaviorComponent->verticalWeapon && !isOffhandThrow;
    if (sights_) sights_->switchMove = vertical ? -1.2f : -0.4f;
    co_await engine::WaitSeconds(0.2f);
  }

  // WeaponAt has already shown the index to be in range, and this class only ever enlarges the
  // rack. The object is read after the wait because it may have been replaced meanwhile.
  const engine::Ref<engine::SceneObject> chosen = weaponOrder[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < weaponOrder.size(); ++i) {
    const auto& obj = weaponOrder[i];
    if (!obj || static_cast<int>(i) == index) continue;
    // An empty-hands placeholder may fill several positions; keep the chosen one shown.
    if (obj == chosen) continue;
    if (auto weapon = obj->GetComponent<WeaponBehavior>()) {
      // The trigger has to be sent while the object is still active, ahead of SetActive below.
      if (obj->activeSelf()) {
        weapon->Trigger("SprintBack");
        weapon->sprintAnimState = true;
      }
      weapon->sprintState = true;
    }
    obj->SetActive(false);
  }
  // Back up even when the chosen weapon went meanwhile, so no weapon stays sunk.
  if (settled && sights_) sights_->switchMove = 0.0f;
  // Looked up again rather than reusing target, which may have been destroyed during the wait.
  const engine::Ref<WeaponBehavior> drawn = WeaponAt(index);
  if (!drawn) co_return;
  if (sights_) {
    sights_->gun = engine::Ref<engine::Transform>(drawn->transform());
    sights_->WeaponBehaviorComponent = drawn;
  }
  if (camera_) camera_->gun = drawn;
  CurrentWeaponBehaviorComponent = drawn;
  // GunSway takes its weapon from this field each frame, so its sway factors change from here on.
  if (player_) player_->WeaponBehaviorComponent = drawn;
  drawn->gameObject().SetActive(true);
  if (endOffhandThrow) {
    drawn->isOffhandThrow = true;
    // Backdating the start shortens the rest of the switch to 0.37 seconds, 0.87 less the 0.5.
    switchTime = engine::Time::time() - 0.5f;
  }
  drawn->InitializeWeapon();
  currentWeapon = index;
  // The new weapon starts low; the sights' placement raises it into its pose.
  drawn->transform().SetLocalPosition(drawn->transform().localPosition() +
                                      engine::Vector3{0.0f, -0.3f, 0.0f});
  drawn->Trigger(settled ? "SwitchReverse" : "IdleForward");
}

// The loaded rocket sits at the muzzle while one is in; an empty launcher shows none.
void PlayerWeapons::ShowLoadedRocket(const WeaponBehavior& launcher) {
  // The path exists only in a launcher model built this way; for others nothing is moved.
  const engine::Ref<engine::Transform> rocket =
      launcher.transform().Find("Arm01/RPG/MagazinePoint");
  if (!rocket) return;
  if (launcher.bulletsLeft() >= 1 && launcher.muzzleFlash) {
    rocket->SetLocalPosition(launcher.muzzleFlash->localPosition());
    rocket->SetLocalEulerAngles(launcher.muzzleFlash->localEulerAngles());
  } else {
    rocket->SetLocalPosition(engine::Vector3{0.0f, -1.0f, 0.0f});
  }
}

// Restores the scale of the grenade mesh's fourth child 0.3 seconds after the grenade is left.
engine::Sequence PlayerWeapons::GrenadeReset() {
  co_await engine::WaitSeconds(0.3f);
  if (!GrenadeWeaponBehaviorComponent || !GrenadeWeaponBehaviorComponent->weaponMesh) co_return;
  auto& mesh = GrenadeWeaponBehaviorComponent->weaponMesh->transform();
  // GetChild(3) needs at least four children, so a smaller mesh is left untouched.
  if (mesh.childCount() >= 4) mesh.GetChild(3)->SetLocalScale(engine::Vector3::one());
}

// Supplies only the current weapon, not the whole rack.
void PlayerWeapons::SupplyAllAmmo() {
  if (CurrentWeaponBehaviorComponent) CurrentWeaponBehaviorComponent->SupplyAmmo(true);
}

void PlayerWeapons::UpdateTotalWeapons() {
  totalWeapons = 0;
  // Starts at 1, so the knife at position 0 is never counted.
  for (std::size_t i = 1; i < weaponOrder.size(); ++i)
    if (auto weapon = WeaponAt(static_cast<int>(i));
        weapon && weapon->haveWeapon && weapon->addsToTotalWeaps)
      ++totalWeapons;
}

void PlayerWeapons::PlayReadySnd() {
  if (CurrentWeaponBehaviorComponent)
    QM01::MatchState::Current().PlaySound(CurrentWeaponBehaviorComponent->readySnd, 1.0f);
}
