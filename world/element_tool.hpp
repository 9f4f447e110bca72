#pragma once

#include <string>

#include "world/element.hpp"

namespace game {

// Element words, the counter relation between elements, spirit stones and random elements.
struct element_tool {
  // The element's character; `physical` and unknown values read 金.
  static std::string element_name(element e);
  // Whether e1 counters e2.
  static bool element_kezhi(element e1, element e2);
  // The spirit-stone item (kind lingbao) of an element; any element without one gives fire's.
  static int get_lingshi(element e);
  // A random element from gold to wind, never physical.
  static element random_element();
};

}  // namespace game
