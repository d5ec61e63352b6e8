#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// Opens the more-games panel, with its exit button, when its scene starts.
class TestSelfAds : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

 protected:
  void Start() override;
};

}  // namespace HxSDK
