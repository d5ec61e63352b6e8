#pragma once
#include <memory>

#include "framework/mvc/ViewInteractionManagerBase.h"
#include "menu/OpenPanelInteraction.h"

namespace QM01 {

// Builds the run's panel-opening routes when the MVC root initialises.
class ViewInteractionManager : public HxFramework::MVC::ViewInteractionManagerBase {
 public:
  void Init() override { QM01Init(); }
  void QM01Init();

 private:
  std::shared_ptr<OpenPanelInteraction> openPanelInteraction_;
};

}  // namespace QM01
