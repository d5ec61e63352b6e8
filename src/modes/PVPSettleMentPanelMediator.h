#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/PVPSettleMentPageData.h"

namespace QM01 {

// Builds the team scoreboard's page from the finished match's roster when the panel registers
// it. It listens to no view events.
class PVPSettleMentPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PVPSettleMentPanelMediator";

  explicit PVPSettleMentPanelMediator(engine::Ref<engine::Component> panel);

  PVPSettleMentPageData PageData;

  void OnRegister() override { Init(); }
  virtual void Init();

 protected:
  PVPSettleMentPanelMediator(std::string name, engine::Ref<engine::Component> panel);

  // Counts the battle, settles the MVP and fills both camps sorted by score; the player's row
  // stands below a bot of equal score. False when there is no roster to read.
  bool BuildCamps();
  // The MVP's map count goes up when the player is MVP.
  void SendMvp() const;
};

}  // namespace QM01
