#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// Tries the consent dialog, then the terms notice, when its scene starts.
class Test : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

 protected:
  void Start() override;
};

}  // namespace HxSDK
