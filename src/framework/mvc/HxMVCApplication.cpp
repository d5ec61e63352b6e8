#include "framework/mvc/HxMVCApplication.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/mvc/CmdManagerBase.h"
#include "player/CmdManager.h"

ENGINE_COMPONENT(HxFramework::MVC::HxMVCApplication)

namespace HxFramework::MVC {

// The one place the run's command managers and panel-opening routes are made, once per run and
// in this order: first the in-match CmdManager (its Init builds the in-match commands, then the
// menu's QM01::CmdManager), then the ViewInteractionManager (its Init builds the routes). They
// join here with the player, profile and menu code.
void HxMVCApplication::Init() {
  CmdManagerBase::Create<::CmdManager>();
}

}  // namespace HxFramework::MVC
