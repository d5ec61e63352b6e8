#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "modes/PVPSettleMentPageData.h"

namespace QM01 {

class PVPSettleMentPanelMediator;
class PvpSettleMentAllPlayerInfo;
class PvpSettleMentPlayerInfo;

// What the team and zombie results share: a scoreboard of both camps that credits the match
// coins at once, offers to triple them for an ad and, after a five-second countdown or a tap,
// hands both camps to the settlement reward panel. Behind it stands the player's own page.
// Each results panel adds its own open-data record and mediator.
class PVPSettleMentBoard : public engine::UIPanel {
 public:
  // The tag of the moves, page switches and count-ups, killed when the panel hides.
  static constexpr std::string_view kTweenTag = "PVPSettleMentPanel";

  std::shared_ptr<PVPSettleMentPanelMediator> mediator;
  engine::Ref<PvpSettleMentPlayerInfo> PlayerInfoRoot;
  engine::Ref<PvpSettleMentAllPlayerInfo> AllPlayerInfoRoot;

  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // From the scoreboard to the player's page.
  void AllPlayerViewContinueOption();
  // The player page's continue: here it hands over like the scoreboard, so the trophies are
  // never skipped.
  virtual void PlayerInfoViewOnContinueOption();

  PVPSettleMentPageData& PageData() const;
  // What the match pays before any ad: the team formula here.
  virtual int MatchCoins() const;
  // The placement of this panel's interstitial and rewarded ads.
  virtual std::string_view AdPlacement() const { return "PVPSettlementPanel"; }

  // The match coins, credited once per match however often its board opens.
  void CreditMatchCoins();
  // The tripling ad's two further match coins, once per match; false when they were paid.
  bool CreditTripledCoins();
  // Coins won on the player page's offer, flown onto that page's counter from what this
  // screen has credited so far; nothing for 0 or less.
  void CreditCoins(const WidgetIndex& page, int coins);
  // What the match and this panel's offers have credited since the page's `CurCoinCnt`.
  int CreditedCoins() const;
  // Both camps to the settlement reward panel, then this panel closes. Only the first call
  // counts: a second would settle the trophies twice. A board shown again for a match handed
  // over before goes back to the menu instead.
  void HandOver();
  bool HasHandedOver() const { return handedOver_; }
  // Leaves for the menu scene without the hand-over.
  void ReturnToMenu();

 protected:
  // The panel's OnInit, once its own record is kept: makes and registers the mediator, which
  // fills the page, and binds the two pages to it.
  void InitBoard();
  virtual std::shared_ptr<PVPSettleMentPanelMediator> MakeMediator() = 0;
  // Runs as the panel shows, without waiting for the ad.
  virtual void OnShowStarted();

 private:
  void ShowScoreboard();

  int offerCoins_ = 0;
  bool handedOver_ = false;
};

}  // namespace QM01
