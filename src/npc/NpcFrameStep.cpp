// The NPC body's own frame step: blink, parachute, facing, animation, speed, sight, HP bar.
#include <string_view>

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "hud/GamePanelMediator.h"
#include "npc/AIConfig.h"
#include "npc/BodyName.h"
#include "npc/Npc.h"
#include "profile/MatchState.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Also the base that m_Speed is measured against: a body whose MoveSpeed is 3.5 gets m_Speed 1.
constexpr float kWalkSpeed = 3.5f;

struct LabelAni {
  std::string_view up;
  std::string_view down;
};

// The upper and lower body of a label; an empty pair leaves the animation as it is.
LabelAni AniOf(ActionEnum label) {
  // A label without a case gets idle arms over moving legs, so a new label that stands still needs
  // its own case. SwitchAni tests only the upper name, so a pair must be filled or empty as a
  // whole.
  switch (label) {
    case ActionEnum::Idle:
    case ActionEnum::PveSniperAni:
      return {"Idle", "Stand"};
    case ActionEnum::Shoot:
    case ActionEnum::PveSniperShoot:
      return {"Shoot", "Stand"};
    case ActionEnum::MoveRunShoot:
    case ActionEnum::KnifeAtk:
      return {"Shoot", "Move"};
    case ActionEnum::Reload:
      return {"Reload", "Stand"};
    case ActionEnum::MoveReload:
      return {"Reload", "Move"};
    case ActionEnum::ThrowGrenades:
      return {"ThrowGrenades", "Stand"};
    case ActionEnum::SquatIdle:
      return {"Idle", "Squat"};
    case ActionEnum::SquatShoot:
      return {"Shoot", "Squat"};
    case ActionEnum::HoldGrenadeMoveToHidePoint:
      return {"HoldGrenades", "Move"};
    case ActionEnum::Die:
    case ActionEnum::ZombieAtk:
    case ActionEnum::Infected:
      return {};
    default:
      return {"Idle", "Move"};
  }
}

bool RunsAtConfiguredSpeed(ActionEnum label) {
  return label == ActionEnum::MoveRunShoot || label == ActionEnum::MoveReload ||
         label == ActionEnum::SquatIdle;
}

// The falling body must not meet its own limbs: the spine's kinematic body and the head it
// carries sit inside the capsule and would push it off its landing point all the way down.
void IgnoreOwnLimbs(const engine::Component& npc) {
  const auto limbs = npc.GetComponentsInChildren<engine::Collider>();
  for (const Ref<engine::Collider>& own : npc.GetComponents<engine::Collider>()) {
    for (const Ref<engine::Collider>& limb : limbs) {
      if (&limb->gameObject() != &npc.gameObject()) engine::Physics::IgnoreCollision(*own, *limb);
    }
  }
}

}  // namespace

void Npc::Update() {
  if (CurLabel() == ActionEnum::Die) return;
  // After the match only the animation goes on, which lets the Idle label set by GameOver still
  // reach the animator.
  if (isGameOver_) {
    SwitchAni();
    return;
  }
  const float dt = engine::Time::deltaTime();
  if (InPoison > 0.0f) InPoison -= dt;
  if (ReloadCD > 0.0f) ReloadCD -= dt;
  // Blink counts invincibleTime_ down itself, unlike the two timers above. Hit turns damage away
  // for as long as it is above zero.
  if (invincibleTime_ > 0.0f) Blink();
  // From BrollyHop until touchdown the frame ends here: facing, animation labels, agent speed and
  // the target search all wait for the ground.
  if (isLanding) {
    ParachuteStep();
    return;
  }
  SwitchForward();
  SwitchAni();
  if (m_NavMeshAgent) {
    const bool onLink = m_NavMeshAgent->isOnOffMeshLink();
    if (m_Animator) {
      const float agentSpeed = m_NavMeshAgent->speed;
      const float along = Vector3::Dot(m_NavMeshAgent->velocity(), transform().forward());
      // The forward part of the velocity as a share of the agent's speed, so walking backwards
      // gives a negative value. Moving straight ahead at 3.5 with agent speed 3.5 and m_Speed 1
      // gives 1.4; a zero agent speed would divide by zero and gives 0 instead.
      m_Animator->SetFloat(moveZ_,
                           agentSpeed > 0.0f ? along / agentSpeed * (m_Speed + 0.4f) : 0.0f);
      m_Animator->SetBool(jump_, onLink && CurLabel() != ActionEnum::Shoot);
    }
    // Set again each frame because a link replaces the speed while it is crossed. Off the link,
    // MoveSpeed is the value SwitchAni last chose for the label.
    m_NavMeshAgent->speed = onLink ? AIConfig::JumpSpeed : MoveSpeed * speedRatio;
  }
  SetAtkEnemy();
  // SightAtkTarget only flags a target that has left the enemy list; the entry itself is erased
  // here, once facing and sight are done with it.
  DropLapsedAtkTarget();
  if (m_ShowHpTime > 0.0f) m_ShowHpTime -= dt;
}

void Npc::Blink() {
  invincibleTime_ -= engine::Time::deltaTime();
  // The brightness changes by 5 a second, so with a direction of 1 or -1 it crosses from black to
  // full in about 0.2 seconds. Reaching an end clamps it and turns the direction round.
  m_MaterialColorIndex += m_MaterialColorPluMminus * engine::Time::deltaTime() * 5.0f;
  if (m_MaterialColorIndex < 0.0f) {
    m_MaterialColorIndex = 0.0f;
    m_MaterialColorPluMminus = 1.0f;
  } else if (m_MaterialColorIndex > 1.0f) {
    m_MaterialColorIndex = 1.0f;
    m_MaterialColorPluMminus = -1.0f;
  }
  engine::Color colour{m_MaterialColorIndex, m_MaterialColorIndex, m_MaterialColorIndex, 1.0f};
  // The last step forces white, or the body would keep the grey at which the blink happened to
  // stop.
  if (invincibleTime_ <= 0.0f) {
    invincibleTime_ = 0.0f;
    colour = engine::Color::white();
  }
  if (m_Material) m_Material->material().SetColor(colour);
}

void Npc::AimWeightStep() {
  if (!m_AimIK) return;
  const ActionEnum label = CurLabel();
  const float step = 3.0f * engine::Time::deltaTime();
  const bool reloading = label == ActionEnum::Reload || label == ActionEnum::MoveReload;
  // At 3 a second the aim fades out within a third of a second when a reload starts and returns as
  // fast afterwards. The fade needs every frame, so SwitchAni calls this before it tests its flag.
  m_AimIK->positionWeight = reloading ? engine::Mathf::Max(0.0f, m_AimIK->positionWeight - step)
                                      : engine::Mathf::Min(1.0f, m_AimIK->positionWeight + step);
}

void Npc::SwitchAni() {
  AimWeightStep();
  // The rest runs once for each time the flag is raised, as it is cleared at the end; otherwise
  // the sound and the animator flags would repeat every frame.
  if (!actionManager_->SwitchAni) return;
  // The previous label aimed with the head for a grenade, so the aim goes back to the muzzle
  // before the new label is applied.
  if (m_IsLoseTheGrenade && m_AimIK) {
    m_AimIK->aimTransform = m_MuzzleFlash;
    m_AimIK->axis = {0.0f, 0.0f, 1.0f};
  }
  m_IsLoseTheGrenade = false;
  const ActionEnum label = CurLabel();
  MoveSpeed = RunsAtConfiguredSpeed(label) ? AIConfig::MoveSpeed() : kWalkSpeed;
  // Update feeds this ratio into the animator, so the stride follows the label's speed: a
  // MoveSpeed of 7 would give 2.
  m_Speed = MoveSpeed / kWalkSpeed;
  const LabelAni ani = AniOf(label);
  if (!ani.up.empty()) {
    SwitchUpAni(ani.up);
    SwitchDownAni(ani.down);
  }
  if (label == ActionEnum::ThrowGrenades || label == ActionEnum::HoldGrenadeMoveToHidePoint) {
    // The grenade hand follows the head while the throw is aimed.
    if (m_AimIK) {
      m_AimIK->aimTransform = FindBelow(BodyName::Head);
      m_AimIK->axis = {0.0f, 1.0f, 0.0f};
    }
    m_IsLoseTheGrenade = true;
    if (label == ActionEnum::ThrowGrenades && !m_IsEnemy()) {
      QM01::MatchState::Current().PlaySound("fire_in_the_hole", 1.0f);
    }
  }
  actionManager_->SwitchAni = false;
}

void Npc::SwitchUpAni(std::string_view aniName) {
  if (!m_Animator) return;
  // Clearing the whole group first leaves just one upper-body flag set. An upper name added to
  // AniOf must be added here too, or it would stay set after the next switch.
  for (std::string_view name : {"Shoot", "Idle", "Reload", "ThrowGrenades", "HoldGrenades"}) {
    m_Animator->SetBool(name, false);
  }
  m_Animator->SetBool(aniName, true);
}

void Npc::SwitchDownAni(std::string_view aniName) {
  if (!m_Animator) return;
  for (std::string_view name : {"Stand", "Move", "Squat"}) m_Animator->SetBool(name, false);
  m_Animator->SetBool(aniName, true);
}

void Npc::ShowHp() {
  // Opens a two-second window in which SetHp keeps the bar current. The casts below keep the
  // fraction: 30 of 120 HP shows as 0.25, where integer division would give 0.
  m_ShowHpTime = 2.0f;
  if (QM01::MatchState::Current().IsGameOver()) return;
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ShowNpcHp(FindBelow(BodyName::Head), static_cast<float>(m_Hp) / static_cast<float>(maxHp_),
                   npcName_, m_IsEnemy());
  }
}

void Npc::SetHp(int value) {
  // Outside the window opened by ShowHp a change of HP stays off the screen. The bar gets the new
  // value directly, since m_Hp is stored only afterwards.
  if (m_ShowHpTime > 0.0f && !QM01::MatchState::Current().IsGameOver()) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      hud->ShowNpcHp(FindBelow(BodyName::Head),
                     static_cast<float>(value) / static_cast<float>(maxHp_), npcName_, m_IsEnemy());
    }
  }
  m_Hp = value;
}

void Npc::ParachuteStep() {
  Ref<engine::Rigidbody> body = Rigidbody();
  // Still aboard: the body is pinned to the plane and its velocity held at zero until
  // BrollyHopStart lets it go.
  if (!StartFalling) {
    if (body) body->SetVelocity(Vector3::zero());
    if (Plane) transform().SetPosition(Plane->position());
    return;
  }
  if (FallPoint) {
    const Vector3 self = transform().position();
    Vector3 toPoint = FallPoint->position() - self;
    toPoint.y = 0.0f;
    // Only the horizontal gap is eased here; the height is left to the rigidbody. Each frame
    // covers a share of the gap equal to the frame time: 30 units away at 60 frames a second, the
    // body moves 0.5.
    transform().SetPosition(self + toPoint * engine::Mathf::Clamp01(engine::Time::deltaTime()));
    if (toPoint.sqrMagnitude() > 1e-10f)
      transform().SetRotation(engine::Quaternion::LookRotation(toPoint));
  }
  if (!body) return;
  // The fall is set to -9 or -20 every frame, so a vertical speed of -0.1 or more means that
  // something stopped the body. The test must come before the velocity is written again below.
  if (body->velocity().y >= -0.1f) {
    isLanding = false;
    // Down on the ground the agent moves the body again, as before the drop.
    body->isKinematic = true;
    if (m_Animator) m_Animator->SetTrigger("ToGround");
    // The agent must be enabled before DropToReachableGround, which gives up on a disabled one.
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(true);
    if (m_AimIK) m_AimIK->SetEnabled(true);
    if (Parachute) engine::Destroy(Parachute);
    DropToReachableGround();
    return;
  }
  if (isOpenParachute) {
    body->SetVelocity({0.0f, -9.0f, 0.0f});
    return;
  }
  body->SetVelocity({0.0f, -20.0f, 0.0f});
  // The height is measured from the fall point, not from the ground below: with the point at 10,
  // the parachute opens under 70. Without a fall point it stays shut and the body drops at 20 a
  // second.
  if (FallPoint && transform().position().y - FallPoint->position().y < 60.0f) {
    isOpenParachute = true;
    if (m_Animator) m_Animator->SetTrigger("OpenParachute");
  }
}

void Npc::DropToReachableGround() {
  if (!FallPoint || !m_NavMeshAgent || !m_NavMeshAgent->enabled()) return;
  const int areas = m_NavMeshAgent->areaMask;
  const Vector3 landed = transform().position();
  engine::NavMeshPath path;
  // A complete path means that the landing place is connected to the fall point, so the body stays
  // where it came down.
  if (engine::NavMesh::CalculatePath(landed, FallPoint->position(), areas, path) &&
      path.status() == engine::NavMeshPathStatus::PathComplete) {
    return;
  }
  // From the landing point towards the bot, the walk ends at the reachable point nearest to it.
  engine::NavMeshPath back;
  if (!engine::NavMesh::CalculatePath(FallPoint->position(), landed, areas, back) ||
      back.corners().empty()) {
    return;
  }
  // The last corner lies on the fall point's side of the gap, so the agent can walk on from there.
  m_NavMeshAgent->Warp(back.corners().back());
}

void Npc::CreateParachute() {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Parachute");
  if (tmpl) {
    Parachute = engine::Instantiate(tmpl, FindBelow("Bip001 Spine"));
    Parachute->name = "Parachute";
    // Folded away until the opening animation unfolds it.
    Parachute->transform().SetLocalPosition(Vector3::zero());
    Parachute->transform().SetLocalScale(Vector3::zero());
    Parachute->transform().SetLocalRotation(engine::Quaternion::identity());
  }
  // Aiming stays off during the drop; ParachuteStep turns it on again at touchdown.
  if (m_AimIK) m_AimIK->SetEnabled(false);
  if (m_Animator) m_Animator->Rebind();
}

void Npc::BrollyHop() {
  // This hands Update over to ParachuteStep. The body still follows the plane until BrollyHopStart
  // raises StartFalling.
  isLanding = true;
  isOpenParachute = false;
  if (m_Animator) m_Animator->SetTrigger("BrollyHop");
}

void Npc::BrollyHopStart() {
  transform().SetPosition(transform().position() + Vector3::down() * 5.0f);
  StartFalling = true;
  // The body falls by its own velocity until it lands; aboard it only follows the plane, and a
  // plane full of bodies pushing each other apart would cost every frame of the flight.
  if (Ref<engine::Rigidbody> body = Rigidbody()) {
    body->isKinematic = false;
    // Without a starting speed the first ParachuteStep would read a velocity near zero as a
    // landing and end the jump in the air.
    body->SetVelocity({0.0f, -20.0f, 0.0f});
    IgnoreOwnLimbs(*this);
  }
}
