/*
 * Runs two stored set-up functions when the MVC root initialises. Init reads them at that moment,
 * so one stored later does nothing for a root already started.
 */
#include "framework/mvc/HxMVCApplication.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(HxFramework::MVC::HxMVCApplication)

namespace HxFramework::MVC {
namespace {

// Built on first use, so a setter called during another file's static initialisation still finds a
// valid object.
std::function<void()>& CommandSetup() {
  static std::function<void()> setup;
  return setup;
}

std::function<void()>& InteractionSetup() {
  static std::function<void()> setup;
  return setup;
}

}  // namespace

void HxMVCApplication::Init() {
  if (CommandSetup()) CommandSetup()();
  if (InteractionSetup()) InteractionSetup()();
}

void HxMVCApplication::SetCommandSetup(std::function<void()> setup) {
  CommandSetup() = std::move(setup);
}

void HxMVCApplication::SetInteractionSetup(std::function<void()> setup) {
  InteractionSetup() = std::move(setup);
}

}  // namespace HxFramework::MVC
