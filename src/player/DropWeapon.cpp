/*
 * Registers DropWeapon as a component; CreateDropWeapon ignores its arguments and returns an empty
 * reference.
 */
#include "player/DropWeapon.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(DropWeapon)

engine::Ref<engine::Transform> DropWeapon::CreateDropWeapon(engine::Vector3, const std::string&,
                                                            bool) {
  return {};
}
