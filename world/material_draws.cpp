#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/team.hpp"

namespace game {

namespace {

// The highest rank of an alchemy herb that a draw can ask for.
constexpr int top_herb_rank = 4;

// A uniformly drawn entry of a list.
int draw_from(const std::vector<int>& list) {
  return list.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(list.size()))));
}

// The level of the main player's life skill 2, which every poison and lure draw needs.
int xundu_level() {
  const auto& crafts = main_player().life_skill;
  const auto found = std::find_if(crafts.begin(), crafts.end(),
                                  [](const auto& craft) { return checked(craft).id == ids::life_skill::xundu; });
  return checked(found == crafts.end() ? nullptr : *found).level;
}

// One draw of a poison or lure: a rank from 1 to the craft's level, then an id of the list.
vector2_int ranked_draw(const std::vector<int>& ids_of, int level) {
  const int rank = engine::random::range(1, add_clamped(level, 1));
  return {draw_from(ids_of), rank};
}

}  // namespace

std::vector<int> special_value::get_liandan_material(int point) {
  const item::list catalogue = item::get_item_list(item_type::lingbao).value();
  std::array<std::vector<int>, top_herb_rank> by_rank;
  for (const ids::item_id herb : ids::item::lingbao::liandan_herbs) {
    const int rank = static_cast<int>(checked(catalogue.at(static_cast<std::size_t>(herb.id))).rank);
    if (rank >= 1 && rank <= top_herb_rank) by_rank.at(static_cast<std::size_t>(rank - 1)).push_back(herb.id);
  }
  std::vector<int> drawn;
  for (int left = point; left > 0;) {
    const int rank = engine::random::range(1, std::min(left, top_herb_rank) + 1);
    const std::vector<int>& group = by_rank.at(static_cast<std::size_t>(rank - 1));
    if (group.empty()) throw std::logic_error("lingbao.json holds no alchemy herb of rank " + std::to_string(rank));
    drawn.push_back(draw_from(group));
    left -= rank;
  }
  return drawn;
}

std::vector<vector2_int> special_value::get_duwu(int point) {
  const int level = xundu_level();
  std::vector<vector2_int> drawn;
  // The last draw may spend more than is left: the ranks add up to point or a little more.
  for (int left = point; left > 0;) {
    drawn.push_back(ranked_draw(team::duchong, level));
    left = clamp_to_int(static_cast<std::int64_t>(left) - drawn.back().y);
  }
  return drawn;
}

std::vector<vector2_int> special_value::get_guyin(int num) {
  const int level = xundu_level();
  std::vector<vector2_int> drawn;
  for (int n = 0; n < num; ++n) drawn.push_back(ranked_draw(team::guyin_list, level));
  return drawn;
}

}  // namespace game
