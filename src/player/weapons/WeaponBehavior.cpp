#include "player/weapons/WeaponBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hud/GamePanelMediator.h"
#include "match/GameManager.h"
#include "player/FPSPlayer.h"
#include "profile/GameInfoProxy.h"

ENGINE_COMPONENT(WeaponBehavior)

void WeaponBehavior::Describe(engine::Fields& f) {
  f("weaponNumber", &WeaponBehavior::weaponNumber);
  f("haveWeapon", &WeaponBehavior::haveWeapon);
  f("cycleSelect", &WeaponBehavior::cycleSelect);
  f("droppable", &WeaponBehavior::droppable);
  f("addsToTotalWeaps", &WeaponBehavior::addsToTotalWeaps);
  f("verticalWeapon", &WeaponBehavior::verticalWeapon);
  f("unarmed", &WeaponBehavior::unarmed);
  f("weaponMesh", &WeaponBehavior::weaponMesh);
  f("WeaponType", &WeaponBehavior::WeaponType);
  f("bulletsPerClip", &WeaponBehavior::bulletsPerClip);
  f("bulletsToReload", &WeaponBehavior::bulletsToReload);
  f("isRPG", &WeaponBehavior::isRPG);
  f("isShotGun", &WeaponBehavior::isShotGun);
  f("ammo", &WeaponBehavior::ammo);
  f("readySnd", &WeaponBehavior::readySnd);
  f("readyTime", &WeaponBehavior::readyTime);
  f("canJumpZoom", &WeaponBehavior::canJumpZoom);
  f("meleeSwingDelay", &WeaponBehavior::meleeSwingDelay);
}

void WeaponBehavior::SetBulletsLeft(int value) {
  m_BulletsLeft = value;
  if (GameManager::Instance().IsGameOver()) return;
  if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
    hud->RefreshMagazine(WeaponType, m_BulletsLeft, ammo);
}

void WeaponBehavior::SetWeaponAttribute(QM01::WeaponType weaponType, const std::string& weaponName,
                                        float damageValue, int magazineCapacity, int ammoValue,
                                        int /*range*/, float fireRateValue, float /*moveSpeed*/) {
  // The shot length stays the template's and the walk speed is read from the record at each
  // switch, so range and move speed change nothing here.
  WeaponType = weaponType;
  WeaponName = weaponName == "Empty" ? std::string() : weaponName;
  damage = static_cast<float>(static_cast<int>(damageValue));
  if (isRPG) {
    bulletsPerClip = 1;
    bulletsToReload = 1;
  } else if (isShotGun) {
    bulletsPerClip = magazineCapacity;
    bulletsToReload = 3;
    if (GameManager::Instance().CurGameMode() == ::GameMode::Zombie)
      damage = static_cast<float>(static_cast<int>(damage * 3.5f));
  } else {
    bulletsPerClip = magazineCapacity;
    bulletsToReload = magazineCapacity;
  }
  m_MaxAmmo = ammoValue;
  ammo = ammoValue;
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::BattleGrounds)
    ammo = ammoValue != 0 ? magazineCapacity : 0;
  SetBulletsLeft(magazineCapacity);
  fireRate = fireRateValue > 0.0f ? 1.0f / fireRateValue : fireRate;
  isTestWeapon = ammoValue == 0;
}

void WeaponBehavior::InitializeWeapon() {
  shooting = false;
  startTime = engine::Time::time();
  if (isOffhandThrow) {
    readyTimeAmt = readyTime * offhandThrowReadyMod;
    isOffhandThrow = false;
    return;
  }
  readyTimeAmt = readyTime;
  if (auto source = GetComponent<engine::AudioSource>(); source && readySnd)
    source->PlayOneShot(readySnd, 1.0f);
  Trigger("Ready");
}

void WeaponBehavior::ChangeArm() {
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  if (mode == ::GameMode::PVE || mode == ::GameMode::MountainSnipe) return;
  const auto& pvp = QM01::GameInfoProxy::Instance().PVPInfo;
  if (pvp && pvp->PlayerInfo && pvp->PlayerInfo->Camp == PVPCamp::BLUE) return;
  const auto arm = engine::ResourceFolder::Load<engine::ObjectTemplate>("Player3D/Arm02");
  if (!arm || !weaponMesh) return;
  engine::Ref<engine::SceneObject> old = weaponMesh;
  engine::Ref<engine::SceneObject> fresh =
      engine::Instantiate(arm, engine::Ref<engine::Transform>(transform()));
  fresh->name = old->name;
  fresh->transform().SetLocalPosition(engine::Vector3::zero());
  fresh->transform().SetLocalEulerAngles(engine::Vector3::zero());
  fresh->transform().SetLocalScale(engine::Vector3::one());
  if (auto oldAnimator = old->GetComponent<engine::Animator>()) {
    auto animator = fresh->GetComponent<engine::Animator>();
    if (!animator) animator = fresh->AddComponent<engine::Animator>();
    animator->controller = oldAnimator->controller;
  }
  if (old->transform().childCount() > 3) {
    auto gun = old->transform().GetChild(3);
    gun->SetParent(engine::Ref<engine::Transform>(fresh->transform()), false);
    gun->SetLocalScale(engine::Vector3::one());
  }
  engine::DestroyImmediate(old);
  weaponMesh = fresh;
  fresh->SetActive(false);
  fresh->SetActive(true);
  if (gameObject().name == "Empty" && fresh->transform().childCount() > 2)
    fresh->transform().GetChild(2)->gameObject().SetActive(false);
}

void WeaponBehavior::SupplyAmmo(bool addAmmo) {
  if (addAmmo) ammo = m_MaxAmmo;
  SetBulletsLeft(bulletsPerClip);
}

void WeaponBehavior::Trigger(std::string_view name) const {
  if (!weaponMesh) return;
  if (auto animator = weaponMesh->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void WeaponBehavior::Start() {
  if (FPSPlayer::Instance && FPSPlayer::Instance->isInfected) return;
  ChangeArm();
}
