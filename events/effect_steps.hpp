#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "world/special_value.hpp"
#include "world/timing_event.hpp"

// Small steps that many event effects take on the world state.
namespace game::effect_steps {

// A year timer that queues event id after that many years.
inline void add_year_timer(special_value& sp, int id, int years) {
  sp.timing_list.push_back(std::make_shared<timing_event>(id, years));
}

// Whether a year timer still waits to queue event id; a spent one (at 0 or below) does not.
inline bool has_year_timer(const special_value& sp, int id) {
  return std::any_of(sp.timing_list.begin(), sp.timing_list.end(), [id](const std::shared_ptr<timing_event>& t) {
    return t && t->add_event == id && t->timing > 0;
  });
}

// Takes the first occurrence of id out of the ordinary pool; nothing when it holds none.
inline void pool_remove(special_value& sp, int id) {
  auto& pool = sp.ordinary_event_pool;
  if (const auto at = std::find(pool.begin(), pool.end(), id); at != pool.end()) pool.erase(at);
}

}  // namespace game::effect_steps
