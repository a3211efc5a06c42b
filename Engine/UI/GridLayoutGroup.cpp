/*
 * Arranges the active children of a group in equal cells. Both the layout pass and the preferred
 * size go through GridShape, so they agree on the number of columns and rows. Placing then treats
 * the grid as one block, aligned inside the padding, and gives each child its cell by sibling
 * index.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  // An empty group counts as one child, so its preferred size is one cell plus padding.
  count = std::max(count, 1);
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
      rows = (count + columns - 1) / columns;
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = (count + rows - 1) / rows;
      break;
    case Constraint::Flexible: {
      float width = self()->rect().width - static_cast<float>(padding_.horizontal());
      float step = cellSize_.x + spacing_.x;
      // The last column needs no gap after it, hence the added spacing: a width of 320 with cells
      // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from
      // rounding down to 2.
      columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing_.x + 1e-3f) / step))) : 1;
      columns = std::min(columns, count);
      rows = (count + columns - 1) / columns;
      break;
    }
  }
}

void GridLayoutGroup::LayoutChildren() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  if (children.empty()) return;
  int columns = 1, rows = 1;
  GridShape(static_cast<int>(children.size()), columns, rows);
  Vector2 block{columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  Vector2 inner = self()->rect().size() - Vector2{static_cast<float>(padding_.horizontal()),
                                                  static_cast<float>(padding_.vertical())};
  Vector2 origin{padding_.left + (inner.x - block.x) * AlignmentFraction(0),
                 padding_.top + (inner.y - block.y) * AlignmentFraction(1)};
  for (size_t i = 0; i < children.size(); ++i) {
    int n = static_cast<int>(i);
    int column = startAxis_ == Axis::Horizontal ? n % columns : n / rows;
    int row = startAxis_ == Axis::Horizontal ? n / columns : n % rows;
    Vector2 at = origin + Vector2{column * (cellSize_.x + spacing_.x), row * (cellSize_.y + spacing_.y)};
    Place(children[i], at, cellSize_);
  }
}

Vector2 GridLayoutGroup::PreferredSize() {
  int columns = 1, rows = 1;
  GridShape(static_cast<int>(LaidOutChildren().size()), columns, rows);
  return {padding_.horizontal() + columns * cellSize_.x + (columns - 1) * spacing_.x,
          padding_.vertical() + rows * cellSize_.y + (rows - 1) * spacing_.y};
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v("cellSize", cellSize_);
  v("spacing", spacing_);
  v("startAxis", startAxis_);
  v("constraint", constraint_);
  v("constraintCount", constraintCount_);
  // The visitor writes the field directly, so the setter is applied again to keep it at 1 or more;
  // GridShape divides by it.
  if (v.reading()) set_constraintCount(constraintCount_);
}

}  // namespace Engine::UI
