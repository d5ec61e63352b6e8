#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/LoadingCarrier.h"
#include "modes/PVPInfoItem.h"
#include "modes/PVPMatchPanelData.h"

namespace QM01 {

class PVPMatchPanelMediator;

// The simulated matchmaking before a camp match: five cards a side fill in as if players were
// being found, both entry pots pour into the prize, and the screen hands the held scene load on
// to the loading panel. It has no buttons. Its layout is content/Resources/UI/PVPMatchPanel.layout.
class PVPMatchPanel : public HxFramework::DataPanel<PVPMatchPanelData> {
 public:
  static constexpr std::string_view Name = "PVPMatchPanel";
  static constexpr int kCardsPerSide = 5;

  static void Describe(engine::Fields&) {}

  std::array<engine::Ref<PVPInfoItem>, kCardsPerSide> BlueCampPVPInfoItemUIList;
  std::array<engine::Ref<PVPInfoItem>, kCardsPerSide> RedCampPVPInfoItemUIList;
  std::shared_ptr<PVPMatchPanelMediator> mediator;
  // The scene load to hand on; empty when the screen was opened without one.
  std::shared_ptr<LoadingUIData> fqData;
  int PCup = 0;
  int TCup = 0;
  int Bonus = 0;
  int AddNum = 30;
  int curAddNum = 0;

  int LoadCompleteNum() const { return mLoadCompleteNum; }
  // The tenth card found starts the prize pour.
  void SetLoadCompleteNum(int value);
  // One step of the prize count-up.
  void AddCoin(int coin);

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void PrepareWidgets();
  void PlaceCards();
  void ShowCupTotals();
  void StartOpening();
  void RevealCards();
  void OnCardFound(bool blue, const PVPInfoItem& card);
  void SetPotsScale(float scale);
  void FlyCoinPair(int step);
  engine::Sequence ClosingSequence();
  static int FeeCoin();

  WidgetIndex widgets_;
  int mLoadCompleteNum = 0;
};

}  // namespace QM01
