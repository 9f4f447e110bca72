/*
 * Answers questions about elements from fixed tables, so nothing here holds state; only the random
 * element depends on a draw.
 */
#include "world/element_tool.hpp"

#include "engine/random.hpp"

namespace game {

std::string element_tool::element_name(element e) {
  switch (e) {
    case element::wood: return "木";
    case element::water: return "水";
    case element::fire: return "火";
    case element::ground: return "土";
    case element::poison: return "毒";
    case element::wind: return "风";
    default: return "金";
  }
}

bool element_tool::element_kezhi(element e1, element e2) {
  using enum element;
  // The five kept elements form a ring: gold, wood, ground, water, fire and back to gold. Poison
  // and wind both counter ground; poison falls to fire, wind to gold.
  return (e1 == gold && e2 == wood) || (e1 == wood && e2 == ground) || (e1 == ground && e2 == water) ||
         (e1 == water && e2 == fire) || (e1 == fire && e2 == gold) || (e1 == fire && e2 == poison) ||
         (e1 == poison && e2 == ground) || (e1 == wind && e2 == ground) || (e1 == gold && e2 == wind);
}

int element_tool::get_lingshi(element e) {
  switch (e) {
    case element::gold: return 44;
    case element::wood: return 45;
    case element::water: return 2;
    case element::ground: return 47;
    default: return 46;
  }
}

element element_tool::random_element() {
  // The upper end is excluded, so the draw is 0 to 6.
  return static_cast<element>(engine::random::range(static_cast<int>(element::gold), static_cast<int>(element::physical)));
}

}  // namespace game
