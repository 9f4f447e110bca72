/*
 * Checks that game records survive being written as JSON and read back. Most tests turn an object
 * into text, the text into a new object and that one into text again; equal texts show that no
 * written member was lost or altered. Members left out on purpose escape that comparison, so they
 * are checked by searching the text or looking at the object read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world_fixture.hpp"
#include "world/hosue.hpp"
#include "world/json/json.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/skill.hpp"

using ::testing::HasSubstr;
using ::testing::Not;
using world_test::world_fixture;

namespace {

using record_json = world_fixture;

TEST_F(record_json, an_item_writes_its_coloured_name_and_reads_back_plain) {
  game::item pill;
  pill.name = "聚灵丹";
  pill.rank = game::item_rank::blue;
  pill.num = 3;
  const std::string text = game::json::to_text(pill);
  EXPECT_THAT(text, HasSubstr(R"("_name":"<color=#859dc2>聚灵丹</color>")"));
  // The quotes are part of the search, so the plain name member cannot be mistaken for the
  // computed one. A missing first member would give npos and fail the comparison.
  EXPECT_LT(text.find(R"("eat_insect_num")"), text.find(R"("_name")")) << "members in declaration order";
  const auto back = game::json::from_text<game::item>(text);
  // The coloured form is output only. Were it read into the name, the next writing would wrap the
  // colour tags twice.
  EXPECT_EQ(back.name, "聚灵丹");
  EXPECT_EQ(back.num, 3);
  EXPECT_EQ(game::json::to_text(back), text);
}

TEST_F(record_json, a_skill_never_carries_its_battle_scratch_value) {
  game::skill s;
  s.id = 78;
  s.temp_value1 = 4.5f;
  s.skill_values = {1.5f};
  const std::string text = game::json::to_text(s);
  EXPECT_THAT(text, Not(HasSubstr("temp_value1")));
  // Reading ignores the value too: a 9.0 put in by hand still leaves the default of 0.
  EXPECT_EQ(game::json::from_text<game::skill>(R"({"id":3,"temp_value1":9.0})").temp_value1, 0.0f);
}

// A realm points back to its owner through a weak pointer. Writing that owner inside its own realm
// would never end, so the member is left out and the pointer is empty after reading.
TEST_F(record_json, a_character_round_trips_without_its_realm_masters) {
  p().change_jingjie(game::team_type::fengu, 2);
  p().god_item_value_list.emplace_back(1);
  p().god_item_value_list.back().level = 2;
  game::item::add_item_to_bag(p(), 0, game::item_type::danyao, 2);
  const std::string text = game::json::to_text(p());
  EXPECT_THAT(text, Not(HasSubstr("master")));
  // This is the colour of a player's displayed name, which unlike an item's is not written.
  EXPECT_THAT(text, Not(HasSubstr("_name\":\"<color=#0098b2>")));

  const auto back = std::make_shared<game::player>(game::json::from_text<game::player>(text));
  EXPECT_EQ(game::json::to_text(*back), text);
  ASSERT_EQ(back->jingjie_list.size(), 2u);
  EXPECT_TRUE(back->jingjie_list.at(1)->master.expired());
  EXPECT_EQ(back->god_item_value_list.at(0).level, 2);
  EXPECT_EQ(back->team.zhaogui_level, 1);
  EXPECT_EQ(back->skill.at(0)->id, 1);
}

// The unknown member holds an array, so a whole nested value has to be passed over and not just a
// single token.
TEST_F(record_json, missing_members_keep_the_defaults_and_unknown_ones_are_skipped) {
  const auto someone = game::json::from_text<game::player>(R"({"id":5,"kept_by_a_newer_version":[1,2]})");
  EXPECT_EQ(someone.id, 5);
  // The defaults matter because 0 is a valid item: a missing member filled with 0 would equip
  // something, while -1 means nothing.
  EXPECT_EQ(someone.now_god_item, -1);
  EXPECT_EQ(someone.zhuangbei, -1);
  EXPECT_EQ(someone.team.shanhaisi_zhiwei, 1);

  const auto world = game::json::from_text<game::special_value>("{}");
  EXPECT_EQ(world.leitinghai_open_timer, -999999);
  EXPECT_TRUE(world.have_kun);
  EXPECT_EQ(world.zhaogui_max_num, 3);
  EXPECT_FLOAT_EQ(world.other_add_money_pro, 0.2f);
  EXPECT_EQ(world.neidan_element, game::element::fire);
  ASSERT_NE(world.now_junxuku, nullptr);
}

// Null and empty are different states here and have to stay apart in both directions, for lists as
// well as for strings.
TEST_F(record_json, members_that_start_null_are_written_as_null_and_read_back_as_null) {
  const std::string world_text = game::json::to_text(game::special_value{});
  for (const char* member : {R"("now_select_zhouname_move_to":null)", R"("hehuan_caiyinbuyang_pool":null)",
                             R"("partners":null)", R"("p":null)"}) {
    EXPECT_THAT(world_text, HasSubstr(member));
  }
  const auto world = game::json::from_text<game::special_value>(world_text);
  EXPECT_FALSE(world.hehuan_caiyinbuyang_pool.has_value());
  EXPECT_FALSE(world.partners.has_value());
  EXPECT_EQ(game::json::to_text(world), world_text);

  const auto unnamed = game::json::from_text<game::player>(R"({"name":null})");
  EXPECT_FALSE(unnamed.name.has_value());
  EXPECT_THAT(game::json::to_text(unnamed), HasSubstr(R"("name":null)"));
  EXPECT_EQ(unnamed._name(), "<color=#0098b2></color>");

  // Covers both states in one record: info is null while name is an empty string. The description
  // built from a null info is an empty string.
  const auto blank = game::json::from_text<game::item>(R"({"info":null,"name":"","use_info":null,"form_string":null})");
  const std::string blank_text = game::json::to_text(blank);
  EXPECT_THAT(blank_text, HasSubstr(R"("info":null,"name":"","use_info":null)"));
  EXPECT_THAT(blank_text, HasSubstr(R"("form_string":null)"));
  EXPECT_EQ(blank.replace_danyao_info(), "");

  // A list that was set, even to nothing, is no longer null.
  game::special_value seeded;
  seeded.hehuan_caiyinbuyang_pool.emplace();
  EXPECT_THAT(game::json::to_text(seeded), HasSubstr(R"("hehuan_caiyinbuyang_pool":[])"));
}

TEST_F(record_json, a_home_and_its_fields_round_trip) {
  const game::hosue home(12.5f, {game::field(3.0f, game::field::soil_gegree::good, game::field::filed_type::water)},
                         game::hosue::house_position::jiuluo);
  const std::string text = game::json::to_text(home);
  // The exact text fixes the format: enums are written as numbers and a whole float keeps its
  // decimal, 3.0 and not 3.
  EXPECT_EQ(text, R"({"size":12.5,"fields":[{"size":3.0,"soil_gegrees":4,"filed_types":1}],"position":0})");
  EXPECT_EQ(game::json::to_text(game::json::from_text<game::hosue>(text)), text);
  // The default is not the position numbered 0, which is jiuluo in the text above, so a missing
  // position must not be read as 0.
  EXPECT_EQ(game::hosue{}.position, game::hosue::house_position::jingmi_sea);
  EXPECT_EQ(game::field{}.soil_gegrees, game::field::soil_gegree::mid);
}

TEST_F(record_json, the_world_state_round_trips_with_its_characters) {
  // Fills the maps first, so that the round trip covers real areas; the last check reads one of
  // their names back.
  game::map_tool::map_start(sp());
  auto partner = std::make_shared<game::npc>();
  partner->id = 2;
  partner->heart_value = 40;
  partner->jiaohu_pool.emplace_back("切磋", 77, 10);
  sp().npcs.push_back(partner);
  sp().team_library.push_back({0, 12});
  sp().hehuan_remove_list.push_back({30, 2});
  sp().timing_list.push_back(std::make_shared<game::timing_event>(151, 25));
  sp().season_timing_list.push_back(std::make_shared<game::season_timing_event>(200, 1, 5));
  // The player and partners are null in a fresh world, so they are filled here to test these
  // members with content.
  sp().p = life->p;
  sp().partners = {partner};
  const std::string text = game::json::to_text(sp());
  EXPECT_THAT(text, HasSubstr(R"("team_library":[{"Key":0,"Value":12}])"));
  EXPECT_THAT(text, HasSubstr(R"("hehuan_remove_list":[{"x":30,"y":2}])"));
  // The constructor was given 200, 1 and 5, yet no member holds 5: the record shows event 200,
  // timing 1 and season 1.
  EXPECT_THAT(text, HasSubstr(R"("season_timing_list":[{"timing":1,"add_event":200,"season":1}])"));

  const auto back = game::json::from_text<game::special_value>(text);
  EXPECT_EQ(game::json::to_text(back), text);
  EXPECT_EQ(back.npcs.at(0)->heart_value, 40);
  EXPECT_EQ(back.npcs.at(0)->jiaohu_pool.at(0).event_id, 77);
  EXPECT_EQ(back.area_maps.at(0).at(0).name, "聚宝坊");
}

}  // namespace
