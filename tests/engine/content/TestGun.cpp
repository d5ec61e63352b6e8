#include "TestGun.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace contenttest {

std::vector<std::string>& awakeLog() {
  static std::vector<std::string> log;
  return log;
}

void TestSight::Awake() { awakeLog().push_back("TestSight@" + gameObject().name); }

// Records the ammo too, to show fields are in place before Awake.
void TestGun::Awake() {
  awakeLog().push_back("TestGun@" + gameObject().name + " ammo=" + std::to_string(ammo));
}

}  // namespace contenttest

ENGINE_COMPONENT(contenttest::TestSight)
ENGINE_COMPONENT(contenttest::TestGun)
