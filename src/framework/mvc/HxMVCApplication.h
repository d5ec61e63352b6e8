#pragma once
#include "engine/scene/Fields.h"
#include "framework/mvc/HxApplicationBasse.h"

namespace HxFramework::MVC {

// The concrete MVC root; lives on a scene object of the menu scene.
class HxMVCApplication : public HxApplicationBasse {
 public:
  static void Describe(engine::Fields&) {}

  void Init() override;
};

}  // namespace HxFramework::MVC
