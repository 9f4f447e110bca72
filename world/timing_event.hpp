#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

// A year timer: queues `add_event` when its `timing` years have run out.
struct timing_event {
  int timing = 0;
  int add_event = 0;

  timing_event() = default;
  timing_event(int id, int year) : timing(year), add_event(id) {}

  // One yearly tick: the timer that stood at 1 or less queues its event, at the end of the world
  // state's queue when the event's record is of type 2, else at the end of n.
  void dual_timing(std::vector<int>& n);

  // Drops every timer that has run out (at 0 or below).
  static void remove_check(std::vector<std::shared_ptr<timing_event>>& l);
  // Drops the first timer that queues event id; nothing when none does.
  static void remove_event_by_id(std::vector<std::shared_ptr<timing_event>>& l, int id);
};
LIFESIM_RECORD(timing_event, LIFESIM_FIELD(timing), LIFESIM_FIELD(add_event))

// A season timer: ticks only in its own season, and queues its event at the step of that season
// that finds it at 0 or below.
struct season_timing_event : timing_event {
  int season = 0;

  season_timing_event() = default;
  season_timing_event(int id, int year, int season_of_year)
      : timing_event(id, year), season(season_of_year > 3 ? season_of_year - 4 : season_of_year) {}

  // One step of the timer's season: at 0 or below it queues its event at the end of n; then it
  // counts down. Other seasons leave it as it is.
  void dual_timing(std::vector<int>& n);

  // Drops every timer that has fired (below 0); one at exactly 0 fires at its next season.
  static void remove_check(std::vector<std::shared_ptr<season_timing_event>>& l);
  // Drops the first timer that queues event id; nothing when none does.
  static void remove_event_by_id(std::vector<std::shared_ptr<season_timing_event>>& l, int id);
};
LIFESIM_RECORD(season_timing_event, ::game::json::base<timing_event>(), LIFESIM_FIELD(season))

}  // namespace game
