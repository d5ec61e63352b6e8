#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/PVPPageMapData.h"

namespace QM01 {

class PVPPanel;

// One card of the team-map page: the map, its lock, the player's MVP progress on it and its MVP
// box, which pulses while it can be claimed.
class SwitchMapButton : public engine::Component {
 public:
  // The page's record of the map; it lives in the page data, which outlives the card's use.
  const PVPPageMapData* mapData = nullptr;
  engine::Ref<PVPPanel> pvpPanel;

  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Transform> NoneSelectFrame;
  engine::Ref<engine::Button> SwitchBtn;
  engine::Ref<engine::Transform> SelectedRoot;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Button> GiftBoxBtn;
  engine::Ref<engine::Image> CloseImg;
  engine::Ref<engine::Image> OpenImg;
  engine::Ref<engine::Transform> LockRoot;
  engine::Ref<engine::Text> LockText;

  static void Describe(engine::Fields& f) {
    f("IconImg", &SwitchMapButton::IconImg);
    f("NoneSelectFrame", &SwitchMapButton::NoneSelectFrame);
    f("SwitchBtn", &SwitchMapButton::SwitchBtn);
    f("SelectedRoot", &SwitchMapButton::SelectedRoot);
    f("NameText", &SwitchMapButton::NameText);
    f("ProgressText", &SwitchMapButton::ProgressText);
    f("GiftBoxBtn", &SwitchMapButton::GiftBoxBtn);
    f("CloseImg", &SwitchMapButton::CloseImg);
    f("OpenImg", &SwitchMapButton::OpenImg);
    f("LockRoot", &SwitchMapButton::LockRoot);
    f("LockText", &SwitchMapButton::LockText);
  }

  void Init(engine::Ref<PVPPanel> panel, const PVPPageMapData& data, int curMapId);
  void RelashUI(int curMapId);
  void ReflashGiftBoxUI();

  // The id the box's pulse runs under.
  std::string PunchTweenId() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool BoxClaimable() const;
};

}  // namespace QM01
