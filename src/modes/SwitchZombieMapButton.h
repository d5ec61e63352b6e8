#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/ZombiePageMapData.h"

namespace QM01 {

class ZombiePanel;

// One card of the zombie-map page: the map, its lock and whether it is the current one.
class SwitchZombieMapButton : public engine::Component {
 public:
  // The page's record of the map; it lives in the page data, which outlives the card's use.
  const ZombiePageMapData* mapData = nullptr;
  engine::Ref<ZombiePanel> zombiePanel;

  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Transform> NoneSelectFrame;
  engine::Ref<engine::Button> SwitchBtn;
  engine::Ref<engine::Transform> LockRoot;
  engine::Ref<engine::Text> LockText;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Transform> SelectedRoot;

  static void Describe(engine::Fields& f) {
    f("IconImg", &SwitchZombieMapButton::IconImg);
    f("NoneSelectFrame", &SwitchZombieMapButton::NoneSelectFrame);
    f("SwitchBtn", &SwitchZombieMapButton::SwitchBtn);
    f("LockRoot", &SwitchZombieMapButton::LockRoot);
    f("LockText", &SwitchZombieMapButton::LockText);
    f("NameText", &SwitchZombieMapButton::NameText);
    f("SelectedRoot", &SwitchZombieMapButton::SelectedRoot);
  }

  void Init(engine::Ref<ZombiePanel> panel, const ZombiePageMapData& data, int curMapId);
  void RelashUI(int curMapId);

 protected:
  void Awake() override;
};

}  // namespace QM01
