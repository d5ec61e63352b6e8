/*
 * Common base of panel-opening route groups; it adds only a virtual destructor.
 */
#pragma once

namespace HxFramework::MVC {

class IViewInteractionBase {
 public:
  virtual ~IViewInteractionBase() = default;
};

}  // namespace HxFramework::MVC
