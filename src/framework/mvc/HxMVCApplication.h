#pragma once
#include <functional>

#include "engine/scene/Fields.h"
#include "framework/mvc/HxApplicationBasse.h"

namespace HxFramework::MVC {

// The concrete MVC root; lives on a scene object of the menu scene.
class HxMVCApplication : public HxApplicationBasse {
 public:
  static void Describe(engine::Fields&) {}

  void Init() override;
  // Makes the run's command managers; the game library above the framework sets it when it loads.
  static void SetCommandSetup(std::function<void()> setup);
  // Makes the run's panel-opening routes, after the commands; set by the menu library.
  static void SetInteractionSetup(std::function<void()> setup);
};

}  // namespace HxFramework::MVC
