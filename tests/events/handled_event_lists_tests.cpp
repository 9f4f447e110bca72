#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/event_effect_families.hpp"
#include "events/plain_deltas.hpp"
#include "life/answer_handlers.hpp"
#include "life/event_effect_table.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/handled_event.hpp"

// The content check, down in the world, cannot see the tables of the events; it walks the lists
// of world/ids/handled_event.hpp instead. These tests hold the lists against the tables that the
// game installs, so that neither can change without the other.
namespace {

template <class List>
std::vector<int> sorted(const List& list) {
  std::vector<int> ids(list.begin(), list.end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The ids one list has and the other lacks, to say at once which line of the header to mend.
std::string difference(const std::vector<int>& listed, const std::vector<int>& installed) {
  std::string said;
  for (int id : installed) {
    if (!std::binary_search(listed.begin(), listed.end(), id)) said += " +" + std::to_string(id);
  }
  for (int id : listed) {
    if (!std::binary_search(installed.begin(), installed.end(), id)) said += " -" + std::to_string(id);
  }
  return "the header needs:" + said;
}

TEST(handled_event_lists, name_every_event_with_an_effect_and_no_other) {
  game::install_event_effects();
  const std::vector<int> installed = game::event_effect_table::all().ids();
  EXPECT_EQ(sorted(game::ids::handled::effects), installed)
      << difference(sorted(game::ids::handled::effects), installed);
}

TEST(handled_event_lists, name_every_event_with_answer_handlers_and_no_other) {
  game::install_event_effects();
  std::vector<int> bound;
  for (const auto& [id, binder] : game::all_answer_binders()) bound.push_back(id);
  EXPECT_EQ(sorted(game::ids::handled::answer_handlers), bound)
      << difference(sorted(game::ids::handled::answer_handlers), bound);
}

TEST(handled_event_lists, name_every_achievement_that_a_plain_change_records) {
  std::set<int> recorded;
  for (const game::plain_delta& row : game::plain_deltas()) {
    for (const game::value_change& step : row.steps) {
      if (step.what == "achievement") recorded.insert(step.amount);
    }
  }
  const std::vector<int> declared = sorted(game::ids::achievement::by_events);
  EXPECT_EQ(declared, std::vector<int>(recorded.begin(), recorded.end()));
}

}  // namespace
