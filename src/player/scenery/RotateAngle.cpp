/*
 * Adds a time-scaled step to the Euler angles, making the spin independent of frame rate.
 */
#include "player/scenery/RotateAngle.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(RotateAngle)

void RotateAngle::Update() {
  transform().SetEulerAngles(transform().eulerAngles() + angle * engine::Time::deltaTime());
}
