/*
 * Sets up an NPC, arms it and keeps its attack target. Awake creates the action manager and
 * gathers the body's components, Init gives the NPC its identity, health and lists, and
 * SetEquipWeapon shows one weapon model and derives range, damage and sound from the weapon and
 * the game mode. Results meant for the actions go to the blackboard the manager was built on.
 * Awake has to run before GetActionManager is used, since the manager is an empty optional until
 * then.
 */
#include "npc/Npc.h"

#include <utility>

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/GameDataType.h"
#include "npc/NpcPlayerLink.h"
#include "profile/MatchState.h"
#include "sdk/Expand.h"

ENGINE_COMPONENT(Npc)

namespace {

constexpr NpcWeapon kAllWeapons[] = {NpcWeapon::M9,      NpcWeapon::AKMS,   NpcWeapon::AWM,
                                     NpcWeapon::Grenade, NpcWeapon::Dagger, NpcWeapon::Katana};

std::string NameOf(NpcWeapon weapon) {
  return std::string(engine::EnumNames<NpcWeapon>::Name(weapon));
}

// Recurses through the whole subtree, as the layer is set object by object.
void PutOnLayer(engine::Transform& root, int layer) {
  root.gameObject().SetLayer(layer);
  for (int i = 0; i < root.childCount(); ++i) PutOnLayer(*root.GetChild(i), layer);
}

// `variant` indexes tables of three, so it must be 0, 1 or 2. Grenades and blades have no shot
// sound and give null.
const char* ShotSound(NpcWeapon weapon, int variant) {
  static const char* const kM9[] = {"DesertEagle_shoot", "CZ83_shoot", "M9_shoot"};
  static const char* const kAkms[] = {"p90_shoot", "m4a1_shoot", "AKMS_shoot"};
  static const char* const kAwm[] = {"Beretta_shoot", "QBU88_shoot", "AWM_shoot"};
  switch (weapon) {
    case NpcWeapon::M9:
      return kM9[variant];
    case NpcWeapon::AKMS:
      return kAkms[variant];
    case NpcWeapon::AWM:
      return kAwm[variant];
    default:
      return nullptr;
  }
}

}  // namespace

Npc::Npc() : m_GameData(std::make_shared<Hx::AI::GameData>()) {}

// Self is stored after the actions have been constructed, so their constructors cannot count on
// finding it.
void Npc::MakeActionManager() {
  actionManager_.emplace(m_GameData);
  (*m_GameData)[std::string(GameDataKey(GameDataType::Self))] =
      engine::Ref<engine::Transform>(transform());
}

void Npc::Awake() {
  MakeActionManager();
  m_NavMeshAgent = GetComponent<engine::NavMeshAgent>();
  m_Animator = GetComponent<engine::Animator>();
  m_AimIK = GetComponent<engine::AimIK>();
  // The aim target lives in world space, so it leaves the body.
  m_IKTarget = transform().Find("Target");
  if (m_IKTarget) m_IKTarget->SetParent({});
  m_NavMeshAgentForward = transform().forward();
  // The child order of the body matters: the second child, index 1, is the one whose renderer is
  // kept for the blink.
  if (engine::Ref<engine::Transform> body = transform().GetChild(1)) {
    m_Material = body->GetComponent<engine::Renderer>();
    if (m_Material) m_Material->material();
  }
}

void Npc::Init(const std::string& name, std::vector<engine::Ref<engine::Transform>>* avoidPointList,
               LiveTransformList enemyList, NpcCamp npcCamp, int maxHp, float speed, bool isPve,
               bool /*isEnemy*/, float invincibleTime) {
  npcName_ = name;
  // The enemy list reads empty once its owner is gone, but the avoid list is a bare pointer, so
  // the caller's vector must outlive its use here.
  m_EnemyList = std::move(enemyList);
  m_AvoidPointList = avoidPointList;
  curCamp_ = npcCamp;
  maxHp_ = maxHp;
  SetHp(maxHp);
  m_IsPve = isPve;
  m_Speed = speed;
  // Shared by all NPCs rather than kept per body, so this reset also reaches those already in
  // play.
  AIConfig::SetMoveSpeed(3.5f);
  invincibleTime_ = invincibleTime;
  (*m_GameData)[std::string(GameDataKey(GameDataType::NpcCamp))] = npcCamp;
}

engine::Ref<engine::Transform> Npc::FindBelow(std::string_view name) {
  return Expand::FindAllChild(transform(), name);
}

// Matches by object name and skips models that no longer exist; with no match the result is an
// empty Ref.
engine::Ref<engine::Transform> Npc::GetWeapon(NpcWeapon weapon) const {
  const std::string name = NameOf(weapon);
  for (const auto& model : WeaponList) {
    if (model && model->gameObject().name == name) return model;
  }
  return {};
}

engine::Ref<engine::Transform> Npc::CreateWeapon(const std::string& name) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      std::string(AIConfig::weaponPath) + name);
  if (!tmpl) return {};
  engine::Ref<engine::SceneObject> model = engine::Instantiate(tmpl);
  engine::Ref<engine::Transform> hand = FindBelow(AIConfig::RightHandPointName);
  if (hand) model->transform().SetParent(hand, true);
  // Local values are relative to the parent, so they are set after the model joins the hand: it
  // then sits at the hand's origin at scale 1.
  model->transform().SetLocalScale(engine::Vector3::one());
  model->transform().SetLocalPosition(engine::Vector3::zero());
  // GetWeapon and the muzzle path both look for the bare weapon name, so the new instance has to
  // carry it.
  model->name = name;
  PutOnLayer(model->transform(), gameObject().layer());
  if (m_Animator) m_Animator->Rebind();
  return engine::Ref<engine::Transform>(model->transform());
}

void Npc::SetEquipWeapon(NpcWeapon weapon, float /*damageRatio*/) {
  equipWeapon_ = weapon;
  (*m_GameData)[std::string(GameDataKey(GameDataType::EquipWeapon))] = weapon;
  // Each weapon is looked for in WeaponList first, then on the body, and just the equipped one is
  // created when neither has it. Keeping the models in the list matters because FindBelow sees
  // active objects only and would miss one hidden by an earlier equip.
  for (NpcWeapon v : kAllWeapons) {
    engine::Ref<engine::Transform> model = GetWeapon(v);
    if (!model) {
      model = FindBelow(NameOf(v));
      if (!model && v == weapon) model = CreateWeapon(NameOf(v));
      if (model) WeaponList.push_back(model);
    }
    // The equipped model is shown too, or a weapon hidden by an earlier equip stays invisible.
    if (model) model->gameObject().SetActive(v == weapon);
  }
  if (m_Animator) m_Animator->Rebind();
  if (weapon == NpcWeapon::Katana) {
    if (engine::Ref<engine::Transform> scabbard = FindBelow("Scabbard"))
      scabbard->gameObject().SetActive(false);
  }

  const GameMode mode = QM01::MatchState::Current().CurGameMode();
  int damage = 0;
  // Tested before the weapon, so in MountainSnipe this range and a damage of 1 hold for the AWM
  // and all others alike.
  if (mode == GameMode::MountainSnipe) {
    m_Range = 160000.0f;
    damage = 1;
  } else if (weapon == NpcWeapon::AWM) {
    m_Range = 2500.0f;
    damage = mode == GameMode::BattleGrounds ? 3 : 15;
  } else {
    // The draw varies the range from one equip to the next: 100 gives 10 * 10 + 30 = 130, and 120
    // gives 12 * 12 + 30 = 174.
    const float k = static_cast<float>(engine::Random::Range(100, 151));
    m_Range = (k / 10.0f) * (k / 10.0f) + 30.0f;
    damage = mode == GameMode::BattleGrounds ? 1 : 3;
  }
  if (m_Animator) m_Animator->SetFloat("WeaponType", static_cast<float>(weapon));

  // Cleared first, so the previous weapon's muzzle is not kept when no hand is found.
  m_MuzzleFlash = {};
  engine::Ref<engine::Transform> hand = FindBelow(AIConfig::RightHandPointName);
  if (hand)
    m_MuzzleFlash = hand->Find(NameOf(weapon) + "/" + std::string(AIConfig::MuzzleFlashName));
  // Without a muzzle the shots leave from the hand.
  if (!m_MuzzleFlash) m_MuzzleFlash = hand;
  if (m_AimIK) {
    m_AimIK->aimTransform = m_MuzzleFlash;
    // With neither a muzzle nor a hand there is nothing to aim, so the aim solver is switched off.
    if (!m_MuzzleFlash) m_AimIK->SetEnabled(false);
  }

  (*m_GameData)[std::string(GameDataKey(GameDataType::Damage))] = damage;
  (*m_GameData)[std::string(GameDataKey(GameDataType::GrenadeDamage))] = 100;
  // The remainder picks one of three sounds: 47 % 3 is 2, which gives an AKMS "AKMS_shoot". A
  // weapon without a shot sound leaves the entry as it was.
  const int r = engine::Random::Range(0, 100);
  if (const char* sound = ShotSound(weapon, r % 3)) {
    (*m_GameData)[std::string(GameDataKey(GameDataType::WeaponSound))] = std::string(sound);
  }
}

void Npc::SetTargetPosition(engine::Ref<engine::Transform> targetTransform) {
  (*m_GameData)[std::string(GameDataKey(GameDataType::MoveTarget))] = targetTransform;
}

void Npc::AppointAtkTarget(engine::Ref<engine::Transform> target) {
  SetAtkTarget(std::move(target));
}

void Npc::SetAtkTarget(engine::Ref<engine::Transform> target) {
  // Cleared on both paths below, so a target set during the frame step is not dropped at its end
  // as lapsed.
  atkTargetLapsed_ = false;
  // The sight search sets the target every frame: overwrite the held handle in place rather
  // than store a new payload, which would allocate each time.
  if (engine::Ref<engine::Transform>* held = HeldTransform(atkTarget_)) {
    *held = std::move(target);
    return;
  }
  (*m_GameData)[std::string(GameDataKey(GameDataType::AtkTarget))] = std::move(target);
}

// A missing key and a key held empty look the same to the caller: both give an empty Ref.
engine::Ref<engine::Transform> Npc::GetAtkTarget() const {
  const engine::Ref<engine::Transform>* held = HeldTransform(atkTarget_);
  return held ? *held : engine::Ref<engine::Transform>();
}

// The pointer leads into the blackboard's own value, so it must not be kept past a change that
// removes or replaces the entry.
engine::Ref<engine::Transform>* Npc::HeldTransform(Hx::AI::GameDataEntry& entry) const {
  return entry.FindAs<engine::Ref<engine::Transform>>(*m_GameData);
}

bool Npc::IsPveSniper() const { return m_IsPve && equipWeapon_ == NpcWeapon::AWM; }

bool Npc::m_IsEnemy() const {
  if (!NpcPlayerLink::Exists()) return false;
  const NpcCamp camp = NpcPlayerLink::Camp();
  // A player without a camp is an enemy to NPCs of any camp, even one whose own camp is None.
  return camp == NpcCamp::None || camp != curCamp_;
}

engine::Ref<engine::Rigidbody> Npc::Rigidbody() {
  // Looked up on first use rather than in Awake; while none is found, each call searches again.
  if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
  return m_Rigidbody;
}
