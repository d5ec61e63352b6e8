#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/PVPPageData.h"
#include "profile/GiftBoxRewardCarrier.h"

namespace QM01 {

class PVPPanel;

// Keeps the team-map page's record in step with map changes, box openings and unlocks.
class PVPPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PVPPanelMediator";

  PVPPageData PageData;

  explicit PVPPanelMediator(engine::Ref<engine::Component> panel);

  void OnRegister() override;
  void InitPageData();
  // What the map's box gives now; none for a map without a box.
  std::optional<GiftBoxRewardCarrier> GetChapterRewardCarriers(const PVPPageMapData& map) const;
  // The scene of the current team map; a saved map that is not in the table starts the first.
  static std::string GetCurMapName();

 private:
  ::QM01::PVPPanel* PVPPanel() const;
  PVPPageMapData* Entry(int mapId);

  void OnSwitchMap(const engine::Payload& p);
  void OnMapGiftBoxOpenChanged(const engine::Payload& p);
  void OnUnLockMap(const engine::Payload& p);
};

}  // namespace QM01
