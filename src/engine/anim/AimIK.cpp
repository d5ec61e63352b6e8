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
  // Nothing below runs callbacks, so each handle is checked once.
  Transform* aim = aimTransform.get();
  const Transform* goal = target.get();
  if (!aim || !goal || weight <= 0.0f) return;
  const Vector3 toTarget = goal->position() - aim->position();
  const Vector3 pointing = aim->rotation() * axis;
  if (toTarget.sqrMagnitude() < kTiny * kTiny || pointing.sqrMagnitude() < kTiny * kTiny) return;
  const Quaternion turn = Quaternion::FromToRotation(pointing, toTarget);
  aim->SetRotation(Quaternion::Slerp(Quaternion::identity(), turn, weight) * aim->rotation());
}

}  // namespace engine
