/*
 * Places children in a grid of equal cells. SetLayout settles the columns and rows, measures the
 * block they really use, aligns it inside the padding, then gives each child its left and top
 * inset and the cell size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(GridLayoutGroup)

namespace {

// Rounds up for positive b: 7 children in lines of 3 give 9 / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// n cells need only n - 1 gaps, so one gap is added to the space: (320 + 10) / (100 + 10) = 3. The
// 0.001 absorbs rounding error, and at least one cell is returned.
int Fit(float avail, float cell, float gap) {
  return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::SetLayout(const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Vector2 size = rectTransform().rect().size();
  const float availX = size.x - static_cast<float>(padding.horizontal());
  const float availY = size.y - static_cast<float>(padding.vertical());
  const int count = std::max(1, constraintCount);
  int cellsX = Fit(availX, cellSize.x, spacing.x);
  int cellsY = Fit(availY, cellSize.y, spacing.y);
  if (constraint == GridConstraint::FixedColumnCount) {
    cellsX = count;
    cellsY = CeilDiv(n, count);
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellsY = count;
    cellsX = CeilDiv(n, count);
  }
  const bool rowsFirst = startAxis == GridAxis::Horizontal;
  const int perLine = rowsFirst ? cellsX : cellsY;
  const int lines = std::clamp(CeilDiv(n, perLine), 1, n);
  // Counts only cells in use, so 3 children with room for 5 columns are aligned as a block of 3.
  const int usedX = rowsFirst ? std::clamp(cellsX, 1, n) : lines;
  const int usedY = rowsFirst ? lines : std::clamp(cellsY, 1, n);
  const float needX = usedX * cellSize.x + (usedX - 1) * spacing.x;
  const float needY = usedY * cellSize.y + (usedY - 1) * spacing.y;
  const float startX = static_cast<float>(padding.left) + (availX - needX) * AlignmentOn(0);
  const float startY = static_cast<float>(padding.top) + (availY - needY) * AlignmentOn(1);
  const bool fromRight =
      startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom =
      startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = rowsFirst ? i % perLine : i / perLine;
    int y = rowsFirst ? i / perLine : i % perLine;
    // Mirrors inside the used block: with 3 columns, 0 becomes 2.
    if (fromRight) x = usedX - 1 - x;
    if (fromBottom) y = usedY - 1 - y;
    children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                               startX + (cellSize.x + spacing.x) * x, cellSize.x);
    children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                               startY + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
