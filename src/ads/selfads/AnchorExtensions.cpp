/*
 * Places a UI rectangle in its parent from a preset and a pixel-like integer offset. A lookup
 * turns the preset into a pair of anchor corners, and SetAnchor applies the offset and then the
 * pair, if there is one.
 */
#include "ads/selfads/AnchorExtensions.h"

#include <optional>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace HxSDK::SelfAds {
namespace {

using engine::Vector2;

// Returns the lower-left and upper-right anchors as fractions of the parent, with (0, 0) at bottom
// left and (1, 1) at top right. Equal corners pin the rectangle to one point: TopRight gives (1,
// 1) twice.
std::optional<std::pair<Vector2, Vector2>> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    case AnchorPresets::TopLeft:
      return std::pair{Vector2(0, 1), Vector2(0, 1)};
    case AnchorPresets::TopCenter:
      return std::pair{Vector2(0.5f, 1), Vector2(0.5f, 1)};
    case AnchorPresets::TopRight:
      return std::pair{Vector2(1, 1), Vector2(1, 1)};
    case AnchorPresets::MiddleLeft:
      return std::pair{Vector2(0, 0.5f), Vector2(0, 0.5f)};
    case AnchorPresets::MiddleCenter:
      return std::pair{Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f)};
    case AnchorPresets::MiddleRight:
      return std::pair{Vector2(1, 0.5f), Vector2(1, 0.5f)};
    case AnchorPresets::BottomLeft:
      return std::pair{Vector2(0, 0), Vector2(0, 0)};
    case AnchorPresets::BottomCenter:
      return std::pair{Vector2(0.5f, 0), Vector2(0.5f, 0)};
    case AnchorPresets::BottomRight:
      return std::pair{Vector2(1, 0), Vector2(1, 0)};
    case AnchorPresets::VertStretchLeft:
      // Vertical stretch keeps x equal and runs y from 0 to 1, so the height follows the parent.
      return std::pair{Vector2(0, 0), Vector2(0, 1)};
    case AnchorPresets::VertStretchRight:
      return std::pair{Vector2(1, 0), Vector2(1, 1)};
    case AnchorPresets::VertStretchCenter:
      return std::pair{Vector2(0.5f, 0), Vector2(0.5f, 1)};
    case AnchorPresets::HorStretchTop:
      // Horizontal stretch is the reverse: y is equal and x runs from 0 to 1.
      return std::pair{Vector2(0, 1), Vector2(1, 1)};
    case AnchorPresets::HorStretchMiddle:
      return std::pair{Vector2(0, 0.5f), Vector2(1, 0.5f)};
    case AnchorPresets::HorStretchBottom:
      return std::pair{Vector2(0, 0), Vector2(1, 0)};
    case AnchorPresets::StretchAll:
      return std::pair{Vector2(0, 0), Vector2(1, 1)};
    // BottomStretch ends here too; the empty result leaves the rectangle's anchors as they were.
    default:
      return std::nullopt;
  }
}

}  // namespace

void AnchorExtensions::SetAnchor(engine::RectTransform& rect, AnchorPresets allign, int offsetX,
                                 int offsetY) {
  rect.SetAnchoredPosition(Vector2(static_cast<float>(offsetX), static_cast<float>(offsetY)));
  if (const auto anchors = AnchorsOf(allign)) rect.SetAnchors(anchors->first, anchors->second);
}

}  // namespace HxSDK::SelfAds
