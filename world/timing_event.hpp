#pragma once

#include <type_traits>

#include "world/json/record_layout.hpp"

namespace game {

// A year timer: queues `add_event` when its `timing` years have run out.
// TODO(stub): the ticking and pruning (dual_timing, remove_check, remove_event_by_id) come with the calendar.
struct timing_event {
  int timing = 0;
  int add_event = 0;

  timing_event() = default;
  timing_event(int id, int year) : timing(year), add_event(id) {}
};
LIFESIM_RECORD(timing_event, LIFESIM_FIELD(timing), LIFESIM_FIELD(add_event))

// A season timer: a year timer that ticks only in its own season.
// TODO(stub): the ticking and pruning come with the calendar.
struct season_timing_event : timing_event {
  int season = 0;

  season_timing_event() = default;
  season_timing_event(int id, int year, int season_of_year)
      : timing_event(id, year), season(season_of_year > 3 ? season_of_year - 4 : season_of_year) {}
};
LIFESIM_RECORD(season_timing_event, ::game::json::base<timing_event>(), LIFESIM_FIELD(season))

}  // namespace game
