#pragma once

#include "engine/component.hpp"

namespace engine {

// How the page lays out an object's children; only the renderer reads it. An object without one
// stacks its children in a column.
class layout : public component {
public:
  enum class kind { column, row, grid, overlay, scrolling };
  // Where an overlaid object sits in its parent (the nine places of a box), or filling it.
  enum class anchor {
    fill, upper_left, upper_center, upper_right, middle_left, middle_center, middle_right,
    lower_left, lower_center, lower_right,
  };

  kind arrange = kind::column;
  int columns = 1;        // for a grid
  float spacing = 4;      // between children, in page pixels
  float width = 0;        // wanted size in page pixels; 0 sizes to the content
  float height = 0;
  anchor place = anchor::fill;  // for a child of an overlay
  float offset_x = 0;     // from the anchor, in page pixels
  float offset_y = 0;
};

}  // namespace engine
