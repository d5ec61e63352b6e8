#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/PVPSettleMentPageData.h"
#include "modes/SettledMatch.h"

namespace QM01 {

class PVPSettleMentPanel;

// Builds the team scoreboard's page from the finished match's roster when the panel registers
// it. A board shown again for the same match gets the page as it was first built, and nothing
// is counted twice. It listens to no view events.
class PVPSettleMentPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "PVPSettleMentPanelMediator";

  explicit PVPSettleMentPanelMediator(engine::Ref<engine::Component> panel);

  PVPSettleMentPageData PageData;

  void OnRegister() override { Init(); }
  void Init();
  // What this match has already paid and handed over; shared by every board of the same match,
  // empty without a roster.
  const std::shared_ptr<SettledMatch>& Settled() const { return settled_; }

  // The panel this mediator serves, when it is one.
  ::QM01::PVPSettleMentPanel* PVPSettleMentPanel() const;

 protected:
  PVPSettleMentPanelMediator(std::string name, engine::Ref<engine::Component> panel);

  // The places 0 to 4 of each sorted camp; the zombie board ranks its rows itself.
  virtual void NumberRows();

 private:
  // The page of a match shown before, as it was first built; false for a new match.
  bool ShowSettledMatch();
  // Counts the battle, settles the MVP and fills both camps sorted by score; the player's row
  // stands below a bot of equal score. False when there is no roster to read.
  bool BuildCamps();
  // The MVP's map count goes up when the player is MVP.
  void SendMvp() const;

  std::shared_ptr<SettledMatch> settled_;
};

}  // namespace QM01
