#pragma once
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Config {

// The game's SDK settings; each overridden setting keeps its own value.
class SDKConfigImp : public SDKConfig {
 public:
  float MoveHeight_Android() const override { return moveHeight_Android_; }
  void SetMoveHeight_Android(float value) override { moveHeight_Android_ = value; }
  float MoveHeight_Android_Pad() const override { return moveHeight_Android_Pad_; }
  void SetMoveHeight_Android_Pad(float value) override { moveHeight_Android_Pad_ = value; }

 private:
  float moveHeight_Android_ = 110.0f;
  float moveHeight_Android_Pad_ = 118.5f;
};

}  // namespace HxSDK::Config
