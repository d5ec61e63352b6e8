#pragma once

namespace HxSDK::Config {

// The services SDK's settings with the SDK's defaults; the game's values are SDKConfigImp's.
// Only the banner-area settings are here so far.
class SDKConfig {
 public:
  virtual ~SDKConfig() = default;

  // Made on first use as the game's SDKConfigImp.
  static SDKConfig& Instance();
  static void Reset();

  virtual float MoveHeight_Android() const { return moveHeight_Android_; }
  virtual void SetMoveHeight_Android(float value) { moveHeight_Android_ = value; }
  virtual float MoveHeight_Android_Pad() const { return moveHeight_Android_Pad_; }
  virtual void SetMoveHeight_Android_Pad(float value) { moveHeight_Android_Pad_ = value; }

  // The height kept free for the banner at the bottom of menu screens, in reference units:
  // screens wider than 1.6 (width / height) are phones, the rest tablets.
  float GetBannerAreaHeight() const;

 private:
  float moveHeight_Android_ = 0.0f;
  float moveHeight_Android_Pad_ = 0.0f;
};

}  // namespace HxSDK::Config
