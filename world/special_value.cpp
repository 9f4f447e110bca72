/*
 * Draws region names and posting reasons without repeats until a list runs out, withdraws waiting
 * events, and offers or withdraws extra activities. A draw takes its entry out of a list of the
 * life's state, and the next call that finds the list empty refills it. Extra activities are asked
 * for by catalogue index but recognised by the event they open.
 */
#include "world/special_value.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/extra_activaty.hpp"

namespace game {

namespace {

// Takes a uniformly drawn entry out of a list and returns it.
std::string draw_and_remove(std::vector<std::string>& pool) {
  // Needs at least one entry in the pool: both callers refill an empty one before they draw.
  const int index = engine::random::range(0, static_cast<int>(pool.size()));
  std::string drawn = pool.at(static_cast<std::size_t>(index));
  pool.erase(pool.begin() + index);
  return drawn;
}

}  // namespace

void special_value::remove_event(int id) {
  timing_event::remove_event_by_id(timing_list, id);
  season_timing_event::remove_event_by_id(season_timing_list, id);
  for (std::vector<int>* waiting : {&next_event, &ordinary_event_pool}) {
    const auto found = std::find(waiting->begin(), waiting->end(), id);
    // Later duplicates of the id stay in the list.
    if (found != waiting->end()) waiting->erase(found);
  }
}

void special_value::zhou_name_random() {
  // A refill holds only the outer regions: 中州 is drawn at most once in a life.
  if (zhou_name.empty()) zhou_name = {"轩州", "宁州", "月州", "岚州", "浅州", "启州", "虹州", "云州"};
  now_zhou_name = draw_and_remove(zhou_name);
}

std::string special_value::shanhaisi_zainan_random() {
  if (shanhaisi_zainan.empty()) shanhaisi_zainan = {"降伏祸秧妖兽", "降伏新生妖皇", "平定蛮族的入侵", "平定叛乱"};
  return draw_and_remove(shanhaisi_zainan);
}

void special_value::add_extra_activaty(int id) {
  const extra_activaty entry = extra_activaty::get_extra_activaty_list().at(static_cast<std::size_t>(id));
  // Compared by event, not by catalogue index, so two catalogue entries that open the same event
  // count as one offer.
  const bool offered = std::any_of(extra_activaty_list.begin(), extra_activaty_list.end(),
                                   [&](const event_acdata& a) { return a.event_id == entry.add_event; });
  if (offered) return;
  event_acdata::add(extra_activaty_list, entry.name, entry.add_event, entry.point);
}

void special_value::remove_extra_activaty(int id) {
  const extra_activaty entry = extra_activaty::get_extra_activaty_list().at(static_cast<std::size_t>(id));
  const auto found = std::find_if(extra_activaty_list.begin(), extra_activaty_list.end(),
                                  [&](const event_acdata& a) { return a.event_id == entry.add_event; });
  if (found != extra_activaty_list.end()) extra_activaty_list.erase(found);
}

}  // namespace game
