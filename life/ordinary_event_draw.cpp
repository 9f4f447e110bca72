/*
 * Turns an ordinary event into a concrete one by drawing ids from the world's pool without putting
 * them back. Once the pool is empty it writes a training or an idle season into the event itself.
 */
#include <algorithm>

#include "engine/random.hpp"
#include "life/event_system.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"

namespace game {

void event_system::draw_ordinary_event() {
  special_value& world = checked(sp);
  // A drawn id may be the ordinary event again, so the draw repeats. Each pass takes one entry
  // out, so the loop ends at the latest in the empty-pool branch.
  while (this_event->id == ids::event::ordinary) {
    std::vector<int>& pool = world.ordinary_event_pool;
    if (pool.empty()) {
      // The record keeps the answers of the ordinary event; idle and training seasons take turns.
      player& hero = checked(p);
      this_event->type = 0;
      if (world.is_become_strength) {
        this_event->id = ids::event::training_season;
        this_event->info = "你努力修炼。(综合实力+1,体术+1)";
        if (hero.has_deskill(ids::deskill::yuanqi_zhiqu)) {
          hero.element_add(2, element::physical);
          this_event->info += "\n#触发元炁之躯被动#:综合实力+1";
        } else {
          hero.element_add(1, element::physical);
        }
        hero.change_body_art(1);
      } else {
        this_event->id = ids::event::idle_season;
        this_event->info = "无所事事的过去了一季度。";
      }
      world.is_become_strength = !world.is_become_strength;
      return;
    }
    const int drawn = pool.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pool.size()))));
    // Only the first entry equal to the drawn id goes; duplicates stay for later draws.
    pool.erase(std::find(pool.begin(), pool.end(), drawn));
    this_event = event_talk::get_event_data_by_id(drawn);
    now_event = this_event;
  }
}

}  // namespace game
