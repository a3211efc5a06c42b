/*
 * Names the nine screen anchors by row and column, with tests for the outer rows. The middle row
 * is neither top nor bottom, so a false IsTop does not imply IsBottom.
 */
#pragma once
// Screen anchors for banners and medium rectangles.
namespace Vantor {

enum class AdsViewPosition : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

inline bool IsTop(AdsViewPosition p) {
  return p == AdsViewPosition::TopLeft || p == AdsViewPosition::TopCenter || p == AdsViewPosition::TopRight;
}
inline bool IsBottom(AdsViewPosition p) {
  return p == AdsViewPosition::BottomLeft || p == AdsViewPosition::BottomCenter || p == AdsViewPosition::BottomRight;
}

}  // namespace Vantor
