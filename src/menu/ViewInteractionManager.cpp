/*
 * Creates the panel-opening interaction and holds it for the manager's lifetime.
 */
#include "menu/ViewInteractionManager.h"

namespace QM01 {

void ViewInteractionManager::QM01Init() {
  openPanelInteraction_ = HxFramework::MVC::ViewInteractionBase::Create<OpenPanelInteraction>();
}

}  // namespace QM01
