/*
 * Registers panel-opening routes on ViewInteractionDispacher, each handler keeping its route group
 * alive.
 */
#include "framework/mvc/ViewInteractionBase.h"

#include "framework/ViewInteractionDispacher.h"

namespace HxFramework::MVC {

// Needs a shared_ptr owner already in place, which Create provides.
void ViewInteractionBase::AddInteraction(int key, Handler handler) {
  ViewInteractionDispacher::Instance().AddEventListener(
      key, handler.KeepingAlive(weak_from_this().lock()));
}

}  // namespace HxFramework::MVC
