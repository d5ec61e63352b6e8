#pragma once
#include "ads/selfads/AnchorPresets.h"

namespace engine {
class RectTransform;
}

namespace HxSDK::SelfAds {

class AnchorExtensions {
 public:
  // The anchored position first, then the preset's anchors; a preset without anchors
  // (BottomStretch, unknown values) sets the position only.
  static void SetAnchor(engine::RectTransform& rect, AnchorPresets allign, int offsetX = 0,
                        int offsetY = 0);
};

}  // namespace HxSDK::SelfAds
