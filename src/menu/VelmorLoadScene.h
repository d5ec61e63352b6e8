#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace QM01 {

// The loader of the test scene: a slider and a "37/100" count while "TestGameScene" loads.
class VelmorLoadScene : public engine::Component {
 public:
  int currentProgress = 0;
  int targetProgress = 0;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> TxtSchedule;

  static void Describe(engine::Fields&) {}

 protected:
  void Start() override;

 private:
  engine::Sequence LoadScene();
  engine::Sequence CountUp();
};

}  // namespace QM01
