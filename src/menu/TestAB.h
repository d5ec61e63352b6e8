#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace QM01 {

// Carries the test switch set on a scene object to the settings panel, which shows its test
// buttons only while the switch is on.
class TestAB : public engine::Component {
 public:
  bool OpenTest = false;

  static void Describe(engine::Fields& f) { f("OpenTest", &TestAB::OpenTest); }

  // False until a TestAB starts.
  static bool& OpenTestAB();

 protected:
  void Start() override;
};

}  // namespace QM01
