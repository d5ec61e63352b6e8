#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/UIMap.h"
#include "modes/VORXPanelData.h"
#include "profile/GameMode.h"
#include "profile/PVPMapModel.h"

namespace QM01 {

class VORXPanelMediator;

// The entry screen of the camp modes: the mode's maps as a carousel of cards, the centred
// unlocked card being the map Play starts. Play goes through the camp choice, the entry
// interstitial and the fee into the matchmaking screen. Its layout is
// content/Resources/UI/VORXPanel.layout; the cards are UI/Cards/UIMap.
class VORXPanel : public HxFramework::DataPanel<VORXPanelData> {
 public:
  static constexpr std::string_view Name = "VORXPanel";
  // The centred card's share of its neighbours' size.
  static constexpr float kAmplification = 1.15f;

  static void Describe(engine::Fields&) {}

  std::shared_ptr<VORXPanelMediator> mediator;
  std::vector<engine::Ref<UIMap>> MapList;
  engine::Vector3 InitMapSize;
  engine::Vector3 UIMapSize{290.0f, 400.0f, 0.0f};
  int SelectedMapID = 0;
  int SelectedIndex = 0;
  float SvSizeX = 0.0f;
  engine::Ref<engine::HorizontalLayoutGroup> HorBtnGrid;
  float Amplification = kAmplification;
  PVPMapModel* SelectedMap = nullptr;
  bool DragStart = false;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  void CreateMap();
  // Centres the card at `index` (wrapped into the cards) with a short slide.
  void SelectMap(int index);
  void UpDateSelectUiMap();
  // Play for the map at row `id` of the mode's list, costing `fee`.
  void StartGame(int fee, int id);

  void OnHomeBtnClick();
  void OnAdObtainCoinBtnClick();
  void OnSettingBtnClick();
  // The coins a watched ad brought, from the coins button and from the coins-short path.
  void GetCoinCallBack(int addCoinCnt);
  void GetCoinByAdCallBack(int addCoinCnt);

  // What a locked card needs, on a strip that shows for about 2.6 s.
  void ShowTip(const std::string& text);

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  void SetTexts();
  void FillCard(UIMap& card, PVPMapModel& map, int index);
  void FitCards();
  // Scales the card's contents by how far its frame has grown from the card's first size.
  void FitCardContent(UIMap& card, float grown) const;
  void LayOutRow();
  void TrackDrag();
  void FlyCoins(int addCoinCnt);
  // After the camp choice: the interstitial rule, then the launch.
  void EnterMatch(int fee, int id);
  static void Launch(::GameMode mode, int fee, int id);

  WidgetIndex widgets_;
};

}  // namespace QM01
