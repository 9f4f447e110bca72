#include "world/timing_event.hpp"

#include <algorithm>

#include "world/checked.hpp"
#include "world/event_talk.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

// The event type whose timers queue into the world state's own queue.
constexpr int queued_in_world_type = 2;

template <class Timer>
void drop_first_of(std::vector<std::shared_ptr<Timer>>& l, int id) {
  const auto found = std::find_if(l.begin(), l.end(), [id](const auto& t) { return checked(t).add_event == id; });
  if (found != l.end()) l.erase(found);
}

template <class Timer, class Spent>
void drop_all(std::vector<std::shared_ptr<Timer>>& l, Spent spent) {
  l.erase(std::remove_if(l.begin(), l.end(), [&](const auto& t) { return spent(checked(t).timing); }), l.end());
}

}  // namespace

void timing_event::dual_timing(std::vector<int>& n) {
  const int before = timing;
  timing = add_clamped(timing, -1);
  if (before > 1) return;
  // A timer whose event has no record cannot run out: the lookup throws, and the content check
  // keeps every timed id in the pack.
  const auto record = event_talk::get_event_data_by_id(add_event);
  std::vector<int>& target = checked(record).type == queued_in_world_type ? world_state().next_event : n;
  target.push_back(add_event);
}

void timing_event::remove_check(std::vector<std::shared_ptr<timing_event>>& l) {
  drop_all(l, [](int timing) { return timing <= 0; });
}

void timing_event::remove_event_by_id(std::vector<std::shared_ptr<timing_event>>& l, int id) { drop_first_of(l, id); }

void season_timing_event::dual_timing(std::vector<int>& n) {
  if (season != world_state().season) return;
  if (timing <= 0) {
    // The event must exist before it is queued, as for a year timer.
    checked(event_talk::get_event_data_by_id(add_event));
    n.push_back(add_event);
  }
  timing = add_clamped(timing, -1);
}

void season_timing_event::remove_check(std::vector<std::shared_ptr<season_timing_event>>& l) {
  drop_all(l, [](int timing) { return timing < 0; });
}

void season_timing_event::remove_event_by_id(std::vector<std::shared_ptr<season_timing_event>>& l, int id) {
  drop_first_of(l, id);
}

}  // namespace game
