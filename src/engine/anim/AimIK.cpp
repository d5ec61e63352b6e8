#include "engine/anim/AimIK.h"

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

void AimIK::Solve() {
  const float weight = Mathf::Clamp01(positionWeight);
  if (!aimTransform || !target || weight <= 0.0f) return;
  const Vector3 toTarget = target->position() - aimTransform->position();
  const Vector3 pointing = aimTransform->rotation() * axis;
  if (toTarget.sqrMagnitude() < kTiny * kTiny || pointing.sqrMagnitude() < kTiny * kTiny) return;
  const Quaternion turn = Quaternion::FromToRotation(pointing, toTarget);
  aimTransform->SetRotation(Quaternion::Slerp(Quaternion::identity(), turn, weight) *
                            aimTransform->rotation());
}

}  // namespace engine
