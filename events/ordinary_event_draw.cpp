#include <algorithm>

#include "engine/random.hpp"
#include "events/event_system.hpp"
#include "world/checked.hpp"

namespace game {

namespace {

// The random ordinary event, and the two texts it shows when the pool has run dry.
constexpr int ordinary_event = 388;
constexpr int idle_season_event = 41;
constexpr int training_season_event = 153;
// The trait whose body draws twice the power from training.
constexpr int yuanqi_body_trait = 13;

}  // namespace

void event_system::draw_ordinary_event() {
  special_value& world = checked(sp);
  while (this_event->id == ordinary_event) {
    std::vector<int>& pool = world.ordinary_event_pool;
    if (pool.empty()) {
      // The record keeps the answers of 388; idle and training seasons take turns.
      player& hero = checked(p);
      this_event->type = 0;
      if (world.is_become_strength) {
        this_event->id = training_season_event;
        this_event->info = "你努力修炼。(综合实力+1,体术+1)";
        if (hero.has_deskill(yuanqi_body_trait)) {
          hero.element_add(2, element::physical);
          this_event->info += "\n#触发元炁之躯被动#:综合实力+1";
        } else {
          hero.element_add(1, element::physical);
        }
        hero.change_body_art(1);
      } else {
        this_event->id = idle_season_event;
        this_event->info = "无所事事的过去了一季度。";
      }
      world.is_become_strength = !world.is_become_strength;
      return;
    }
    const int drawn = pool.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pool.size()))));
    pool.erase(std::find(pool.begin(), pool.end(), drawn));
    this_event = event_talk::get_event_data_by_id(drawn);
    now_event = this_event;
  }
}

}  // namespace game
