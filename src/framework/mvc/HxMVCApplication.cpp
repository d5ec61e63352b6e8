#include "framework/mvc/HxMVCApplication.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/mvc/CmdManagerBase.h"
#include "profile/CmdManager.h"

ENGINE_COMPONENT(HxFramework::MVC::HxMVCApplication)

namespace HxFramework::MVC {

// The one place the run's command managers and panel-opening routes are made, once per run and
// in this order: first the in-match CmdManager (its Init builds the in-match commands, then the
// menu's QM01::CmdManager), then the ViewInteractionManager (its Init builds the routes). They
// join here with the player, profile and menu code.
void HxMVCApplication::Init() {
  // Until the in-match CmdManager exists, the menu's is made here; the in-match one takes over
  // making it, so this line then becomes CmdManagerBase::Create<CmdManager>().
  CmdManagerBase::Create<QM01::CmdManager>();
}

}  // namespace HxFramework::MVC
