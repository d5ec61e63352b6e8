#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace HxSDK {

// Starts the social SDK and reports app activation; while the SDK covers the game, the game
// stands still.
class SocialSdkScript : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

 protected:
  void Awake() override;
};

}  // namespace HxSDK
