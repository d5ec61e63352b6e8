/*
 * Declares the grid layout and the options that steer it. The layout is computed in SetLayout from
 * these fields and the padding and alignment of LayoutGroup. The enums have name tables, which
 * must cover new values too.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
ENGINE_ENUM_NAMES(GridCorner, {{GridCorner::UpperLeft, "UpperLeft"},
                               {GridCorner::UpperRight, "UpperRight"},
                               {GridCorner::LowerLeft, "LowerLeft"},
                               {GridCorner::LowerRight, "LowerRight"}})
enum class GridAxis { Horizontal, Vertical };
ENGINE_ENUM_NAMES(GridAxis,
                  {{GridAxis::Horizontal, "Horizontal"}, {GridAxis::Vertical, "Vertical"}})
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENGINE_ENUM_NAMES(GridConstraint, {{GridConstraint::Flexible, "Flexible"},
                                   {GridConstraint::FixedColumnCount, "FixedColumnCount"},
                                   {GridConstraint::FixedRowCount, "FixedRowCount"}})

// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  // Imposed on the children; their own sizes are ignored.
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  GridCorner startCorner = GridCorner::UpperLeft;
  // Horizontal fills a row before starting the next, Vertical a column.
  GridAxis startAxis = GridAxis::Horizontal;
  // Flexible takes as many columns and rows as fit the rect.
  GridConstraint constraint = GridConstraint::Flexible;
  // Read only with a fixed column or row count; values below 1 count as 1.
  int constraintCount = 2;

  static void Describe(Fields& f) {
    // Adds the base class's fields, which would otherwise be left out.
    LayoutGroup::Describe(f);
    f("cellSize", &GridLayoutGroup::cellSize);
    f("spacing", &GridLayoutGroup::spacing);
    f("startCorner", &GridLayoutGroup::startCorner);
    f("startAxis", &GridLayoutGroup::startAxis);
    f("constraint", &GridLayoutGroup::constraint);
    f("constraintCount", &GridLayoutGroup::constraintCount);
  }

 protected:
  void SetLayout(const std::vector<RectTransform*>& children) override;
};

}  // namespace engine
