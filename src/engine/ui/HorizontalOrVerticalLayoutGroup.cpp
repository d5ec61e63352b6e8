/*
 * Lines children up along one axis, chosen by axis_, and places them on the other. Lengths are
 * gathered first, spare space is shared out or used for alignment, then a running position sets
 * the insets. Per-axis values sit in two-element arrays, 0 for horizontal and 1 for vertical, so
 * one routine serves both directions.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout(const std::vector<RectTransform*>& children) {
  if (children.empty()) return;
  const int main = axis_;
  const int cross = 1 - axis_;
  const Rect area = rectTransform().rect();
  const Vector2 size = area.size();
  // Insets are measured from the left edge and from the top edge.
  const float padStart[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
  const float padTotal[2] = {static_cast<float>(padding.horizontal()),
                             static_cast<float>(padding.vertical())};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const float avail[2] = {size.x - padTotal[0], size.y - padTotal[1]};
  const float n = static_cast<float>(children.size());

  std::vector<float> lengths;
  float total = spacing * (n - 1.0f);
  for (const RectTransform* child : children) {
    lengths.push_back(child->rect().size()[main]);
    total += lengths.back();
  }
  float extra = avail[main] - total;
  float slotExtra = 0.0f;
  // Space 320 with three children of 80 and spacing 10 leaves 320 - 260 = 60. Controlled children
  // grow by 20 each; others keep their length in slots 20 longer.
  if (extra > 0.0f && expand[main]) {
    if (control[main]) {
      for (float& length : lengths) length += extra / n;
    } else {
      slotExtra = extra / n;
    }
    extra = 0.0f;
  }
  const float alignMain = AlignmentOn(main);
  const float alignCross = AlignmentOn(cross);
  // When the children overflow, extra is negative and they start at the padding whatever the
  // alignment.
  float at = padStart[main] + (extra > 0.0f ? extra * alignMain : 0.0f);
  const RectTransform::Edge mainEdge =
      main == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
  const RectTransform::Edge crossEdge =
      main == 0 ? RectTransform::Edge::Top : RectTransform::Edge::Left;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    float across = child.rect().size()[cross];
    if (control[cross] && expand[cross]) across = avail[cross];
    const float crossInset = padStart[cross] + (avail[cross] - across) * alignCross;
    // Alignment also moves a child within its longer slot.
    child.SetInsetAndSizeFromParentEdge(mainEdge, at + slotExtra * alignMain, lengths[i]);
    child.SetInsetAndSizeFromParentEdge(crossEdge, crossInset, across);
    at += lengths[i] + slotExtra + spacing;
  }
}

}  // namespace engine
