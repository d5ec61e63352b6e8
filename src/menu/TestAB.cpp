/*
 * Keeps one program-wide switch, which Start copies from the component's field and a registered
 * reset turns off.
 */
#include "menu/TestAB.h"

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::TestAB)

namespace QM01 {

bool& TestAB::OpenTestAB() {
  static bool value = false;
  // A static initialiser runs once, so repeated calls register a single reset.
  static const bool registered = [] {
    engine::StaticState::Register([] { value = false; });
    return true;
  }();
  (void)registered;
  return value;
}

void TestAB::Start() { OpenTestAB() = OpenTest; }

}  // namespace QM01
