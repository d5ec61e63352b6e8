#pragma once

namespace HxSDK::Config {

// The platform's screen orientation codes.
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

}  // namespace HxSDK::Config
