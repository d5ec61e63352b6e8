#pragma once
#include "framework/mvc/ViewInteractionBase.h"

namespace QM01 {

// The pause button's way to the settings panel: a match asks for it with the view interaction
// OpenSettingPanel, handing in where it was opened and who hears the result.
class SettingPanelRoute : public HxFramework::MVC::ViewInteractionBase {
 public:
  static constexpr int OpenSettingPanel = 10;

 protected:
  void AddInteraction() override;
};

}  // namespace QM01
