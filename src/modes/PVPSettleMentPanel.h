#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "modes/PVPSettleMentBoard.h"

namespace QM01 {

// The panel's open data; the page comes from the roster, so nothing needs handing in.
struct PVPSettleMentPanelData : engine::PanelData {};

// The results of a team match. Nothing in play opens it: the match end goes to the settlement
// reward panel itself. Its layout is content/Resources/UI/PVPSettleMentPanel.layout.
class PVPSettleMentPanel
    : public HxFramework::DataPanel<PVPSettleMentPanelData, PVPSettleMentBoard> {
 public:
  static constexpr std::string_view Name = "PVPSettleMentPanel";

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;

 protected:
  std::shared_ptr<PVPSettleMentPanelMediator> MakeMediator() override;
};

}  // namespace QM01
