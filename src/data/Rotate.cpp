/*
 * Keeps its own copy of the Euler angles, taken at Start, and writes it back at each Update, so a
 * rotation set elsewhere in between is overwritten.
 */
#include "data/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(Rotate)

namespace {
constexpr float kDegreesPerSecond = 100.0f;
}

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  // Scaling by the frame's time keeps the speed independent of the frame rate.
  angle.y += kDegreesPerSecond * engine::Time::deltaTime();
  transform().SetEulerAngles(angle);
}
