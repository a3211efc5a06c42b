#pragma once
// Children in a grid of equal cells, filled row by row (or column by column)
// from the upper left. The column count follows the width unless fixed; a
// fixed row count derives the columns from the child count.
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 v) { cellSize_ = v; }
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 v) { spacing_ = v; }
  Axis startAxis() const { return startAxis_; }
  void set_startAxis(Axis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void set_constraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  // Columns and rows for `count` children in the current rectangle.
  void GridShape(int count, int& columns, int& rows) const;

  void LayoutChildren() override;
  Vector2 PreferredSize() override;
  void Fields(FieldVisitor& v) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine::UI
