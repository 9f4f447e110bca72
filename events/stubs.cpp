#include "events/stubs.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "world/item.hpp"
#include "world/special_value.hpp"

namespace game {

std::vector<int> get_liandan_material(special_value&, int point) {
  constexpr std::array candidates = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 21};
  const auto herbs = item::get_item_list(item_type::lingbao).value();
  std::array<std::vector<int>, 4> by_rank;
  for (const int id : candidates) {
    const int rank = static_cast<int>(herbs.at(static_cast<std::size_t>(id))->rank);
    if (rank >= 1 && rank <= 4) by_rank.at(static_cast<std::size_t>(rank - 1)).push_back(id);
  }
  std::vector<int> drawn;
  while (point > 0) {
    const int f = engine::random::range(1, std::min(point, 4) + 1);
    const auto& group = by_rank.at(static_cast<std::size_t>(f - 1));
    drawn.push_back(group.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(group.size())))));
    point -= f;
  }
  return drawn;
}

void use_creat_item(game_base_ui& screen) { screen.all_creat_item_plane->set_active(true); }

}  // namespace game
