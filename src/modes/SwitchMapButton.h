#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/MapCard.h"
#include "modes/PVPPageMapData.h"

namespace QM01 {

class PVPPanel;

// One card of the team-map page: a map card with the player's MVP progress on the map and its
// MVP box, which pulses while it can be claimed.
class SwitchMapButton : public MapCard {
 public:
  engine::Ref<PVPPanel> pvpPanel;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Button> GiftBoxBtn;
  engine::Ref<engine::Image> CloseImg;
  engine::Ref<engine::Image> OpenImg;

  static void Describe(engine::Fields& f) {
    MapCard::Describe(f);
    f("ProgressText", &SwitchMapButton::ProgressText);
    f("GiftBoxBtn", &SwitchMapButton::GiftBoxBtn);
    f("CloseImg", &SwitchMapButton::CloseImg);
    f("OpenImg", &SwitchMapButton::OpenImg);
  }

  void Init(engine::Ref<MapPage> owner, const MapCardData& data, int curMapId) override;
  void RelashUI(int curMapId) override;
  void ReflashGiftBoxUI();
  MapPage* Owner() const override;

  // The id the box's pulse runs under.
  std::string PunchTweenId() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void SetOwner(engine::Ref<MapPage> owner) override;

 private:
  // The team page fills its cards with team-map records only.
  const PVPPageMapData* Map() const { return static_cast<const PVPPageMapData*>(mapData); }
  bool BoxClaimable() const;
};

}  // namespace QM01
