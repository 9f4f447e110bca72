#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "world/ids/event.hpp"

namespace {

using game::event_effect_table;
using ::testing::HasSubstr;

// What registering threw, or "" when it did not throw.
template <class Register>
std::string fault_of(Register add) {
  try {
    add();
  } catch (const std::logic_error& fault) {
    return fault.what();
  }
  return "";
}

TEST(event_effect_table, the_families_of_the_game_claim_each_id_once) {
  ASSERT_NO_THROW(game::install_event_effects());
  ASSERT_NO_THROW(game::install_event_effects()) << "a second install adds nothing twice";
  const event_effect_table* table = &event_effect_table::all();
  EXPECT_NE(table->find(game::ids::event::idle_season), nullptr);
  EXPECT_NE(table->find(game::ids::event::text_event), nullptr);
  EXPECT_EQ(table->find(1), nullptr) << "an id without an effect only shows its content";
}

// Each family of the game, registered where another already claims its id: the registration
// fails at once and names the id, instead of one effect silently replacing the other.
struct family_case {
  const char* name;
  void (*add_family)(event_effect_table&);
  int claimed_id;
};

class a_second_claim : public ::testing::TestWithParam<family_case> {};

TEST_P(a_second_claim, on_an_id_throws_naming_it) {
  const family_case c = GetParam();
  event_effect_table table;
  table.add(c.claimed_id, [](game::event_system&, game::event_talk&) {});
  EXPECT_THAT(fault_of([&] { c.add_family(table); }), HasSubstr("event " + std::to_string(c.claimed_id)));

  event_effect_table twice;
  c.add_family(twice);
  EXPECT_THAT(fault_of([&] { c.add_family(twice); }), HasSubstr(std::to_string(c.claimed_id)));
}

INSTANTIATE_TEST_SUITE_P(families, a_second_claim,
                         ::testing::Values(family_case{"flow", game::add_flow_effects, game::ids::event::idle_season},
                                           family_case{"text", game::add_text_event_effects, game::ids::event::text_event}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
