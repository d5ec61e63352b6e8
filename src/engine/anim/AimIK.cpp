#include "engine/anim/AimIK.h"

#include <cstring>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::AimIK)

namespace engine {

namespace {

constexpr float kTiny = 1e-5f;

}  // namespace

void AimIK::Describe(Fields& f) {
  f("aimTransform", &AimIK::aimTransform);
  f("axis", &AimIK::axis);
  f("target", &AimIK::target);
  f("positionWeight", &AimIK::positionWeight);
}

bool AimIK::StillSettled(const Transform& aim, const Transform& goal, float weight) const {
  const Settled& s = settled_;
  return s.valid && s.aim.get() == &aim && s.goal.get() == &goal &&
         s.aimVersion == aim.worldVersion() && s.goalVersion == goal.worldVersion() &&
         std::memcmp(&s.axis, &axis, sizeof axis) == 0 &&
         std::memcmp(&s.weight, &weight, sizeof weight) == 0;
}

void AimIK::Settle(const Transform& aim, const Transform& goal, float weight) {
  // Handles, not pointers: a freed transform's successor at the same address must not match.
  if (settled_.aim.get() != &aim) settled_.aim = Ref<Transform>(const_cast<Transform&>(aim));
  if (settled_.goal.get() != &goal) settled_.goal = Ref<Transform>(const_cast<Transform&>(goal));
  // Both were just read, so both are fresh: any later move of either bumps its version.
  settled_.aimVersion = aim.worldVersion();
  settled_.goalVersion = goal.worldVersion();
  settled_.axis = axis;
  settled_.weight = weight;
  settled_.valid = true;
}

void AimIK::Solve() {
  const float weight = Mathf::Clamp01(positionWeight);
  // Nothing below runs callbacks, so each handle is checked once.
  Transform* aim = aimTransform.get();
  const Transform* goal = target.get();
  if (!aim || !goal || weight <= 0.0f) return;
  if (StillSettled(*aim, *goal, weight)) return;
  const Vector3 toTarget = goal->position() - aim->position();
  const Vector3 pointing = aim->rotation() * axis;
  const std::uint64_t before = aim->worldVersion();
  if (toTarget.sqrMagnitude() >= kTiny * kTiny && pointing.sqrMagnitude() >= kTiny * kTiny) {
    const Quaternion turn = Quaternion::FromToRotation(pointing, toTarget);
    aim->SetRotation(Quaternion::Slerp(Quaternion::identity(), turn, weight) * aim->rotation());
  }
  if (aim->worldVersion() == before) {
    Settle(*aim, *goal, weight);
  } else {
    settled_.valid = false;
  }
}

}  // namespace engine
