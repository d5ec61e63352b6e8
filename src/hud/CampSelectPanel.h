#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "profile/PVPCamp.h"

namespace QM05 {

// The camp selection's open data; openers hand in nothing.
struct CampSelectPanelData : engine::PanelData {};

// The pop-up before a PVP-style match: the player picks a camp and a match length, then starts.
// The opener sets CloseAction, which takes the fee and starts the match; closing without
// starting takes nothing. Its layout is content/Resources/UI/CampSelectPanel.layout.
class CampSelectPanel : public HxFramework::DataPanel<CampSelectPanelData> {
 public:
  static constexpr std::string_view Name = "CampSelectPanel";

  std::function<void()> CloseAction;
  // The length of the first option, in minutes.
  int MinTime = 1;
  engine::Ref<engine::Transform> GuideTf;

  static void Describe(engine::Fields&) {}

  void AddAction(std::function<void()> action) { CloseAction = std::move(action); }

  void SelectCmap(PVPCamp camp);
  void SelectTime(int index);
  void StartGame();
  void ShowGuide();

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Transform> Child(std::string_view path) const;
  void Bind(std::string_view path, std::function<void()> action);
  void SetText(std::string_view path, const std::string& text) const;
  void CloseWindow();
  void ShowLengthsOfMode();
  engine::Sequence IEGuide();

  // Set by the first start or close; every later press is ignored.
  bool leaving_ = false;
};

}  // namespace QM05
