/*
 * Checks how catalogue records are found in the JSON texts of the asset pack. A test puts its own
 * text into the pack, asks a lookup for records and compares what comes back. Lookups parse the
 * current text and hand out objects that the caller may change without touching the catalogue.
 * Numbered assets are addressed by id, and kinds without a list answer with an empty optional.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "world_fixture.hpp"
#include "world/buff.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/event_talk.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"
#include "world/map_tool.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"

using game::item_type;
using ::testing::ElementsAre;
using world_test::world_fixture;

namespace {

using catalogue = world_fixture;

// Fifty skills with ids from `first`, the shape of one skill asset.
std::string skill_asset(int first, int count) {
  // The length follows `count`, so a last asset can be short, such as the 28 skills used below.
  std::vector<game::skill> skills(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) skills.at(static_cast<std::size_t>(i)).id = first + i;
  return game::json::to_text(skills);
}

// An id is split into asset and position: 149 is asset 2, place 49, and 150 is asset 3, place 0.
// The fourth asset holds one record, so 151 points past its end and throws, as a negative id does.
TEST_F(catalogue, events_are_split_fifty_to_an_asset) {
  std::vector<game::event_talk> third(50);
  for (int i = 0; i < 50; ++i) third.at(static_cast<std::size_t>(i)).id = 100 + i;
  third.at(49).info = "末尾";
  pack->all_event_talk_textasset.at(2) = game::json::to_text(third);
  std::vector<game::event_talk> fourth(1);
  fourth.at(0).id = 150;
  fourth.at(0).info = "开头";
  pack->all_event_talk_textasset.at(3) = game::json::to_text(fourth);

  EXPECT_EQ(game::event_talk::get_event_data_by_id(149)->info, "末尾");
  EXPECT_EQ(game::event_talk::get_event_data_by_id(150)->info, "开头");
  EXPECT_THROW(game::event_talk::get_event_data_by_id(151), std::out_of_range);
  EXPECT_THROW(game::event_talk::get_event_data_by_id(-1), std::out_of_range);
}

// The assets hold ids 0 to 49 and 50 to 77, so the count is 77 + 1 = 78. Without an asset there is
// no last id, and the call throws instead of returning 0.
TEST_F(catalogue, the_skill_count_is_the_last_id_of_the_last_asset_plus_one) {
  pack->all_skill_textasset = {game::asset_text(skill_asset(0, 50)), game::asset_text(skill_asset(50, 28))};
  EXPECT_EQ(game::skill::get_all_skill_count(), 78);
  EXPECT_EQ(game::skill::get_skill_by_id(77)->id, 77);
  pack->all_skill_textasset.clear();
  EXPECT_THROW(game::skill::get_all_skill_count(), std::out_of_range);
}

TEST_F(catalogue, item_lists_by_kind) {
  // A kind without a list gives an empty optional, not an empty list, so callers must test it
  // before value().
  EXPECT_FALSE(game::item::get_item_list(static_cast<item_type>(13)).has_value());
  pack->food_mate_textasset = R"([{"id":0,"name":"山菌","item_Type":11}])";
  const auto food_mate = game::item::get_item_list(item_type::food_mate).value();
  ASSERT_EQ(food_mate.size(), 1u);
  EXPECT_EQ(food_mate.at(0)->name, "山菌");
  // Omitted members keep the record's defaults.
  EXPECT_TRUE(food_mate.at(0)->can_use);
  EXPECT_TRUE(food_mate.at(0)->can_thief);
  EXPECT_TRUE(food_mate.at(0)->can_fuzhi);
  EXPECT_EQ(food_mate.at(0)->num, 0);
  EXPECT_EQ(food_mate.at(0)->rank, game::item_rank::none);
}

// Callers store and edit these records, for example a count or a rank. Shared objects would carry
// such an edit into later lookups, so the tests change one result and read the catalogue again.
TEST_F(catalogue, every_lookup_hands_out_objects_of_its_own) {
  auto first = game::item::get_item_list(item_type::danyao).value();
  first.at(3)->num = 9;
  first.at(3)->rank = game::item_rank::red;
  const auto second = game::item::get_item_list(item_type::danyao).value();
  EXPECT_NE(first.at(3), second.at(3));
  EXPECT_EQ(second.at(3)->num, 0);
  EXPECT_EQ(second.at(3)->rank, game::item_rank::white);

  auto event = game::event_talk::get_event_data_by_id(63);
  event->select_goto.push_back(-1);
  EXPECT_THAT(game::event_talk::get_event_data_by_id(63)->select_goto, ElementsAre(-2, -4));

  game::buff::get_buff_list().at(6)->year = 99;
  EXPECT_EQ(game::buff::get_buff_list().at(6)->year, 0);

  // Within one list a change stays: the list holds its own objects, made when first reached.
  auto pills = game::item::get_item_list(item_type::danyao).value();
  pills.at(2)->num = 4;
  EXPECT_EQ(pills.at(2)->num, 4);
  EXPECT_EQ(pills.at(2), *std::next(pills.begin(), 2));
  const game::item::list whole = pills;  // a plain list copies the rest and keeps the changed one
  EXPECT_EQ(whole.size(), pills.size());
  EXPECT_EQ(whole.at(2), pills.at(2));
  EXPECT_THROW(pills.at(pills.size()), std::out_of_range);

  auto places = game::map_tool::get_map_name_dictionary();
  places.at(0) = "改过的地名";
  EXPECT_EQ(places.at(0), "改过的地名");
  EXPECT_NE(game::map_tool::get_map_name_dictionary().at(0), "改过的地名");
  // value_or covers a missing key with the given text, while at throws for the same key.
  EXPECT_EQ(places.value_or(-5, "无名"), "无名");
  EXPECT_THROW(places.at(-5), std::out_of_range);

  // A changed asset text is read anew, not served from what was read before.
  pack->buff_textasset = R"([{"id":0,"name":"新状态"}])";
  // Buffs were already read twice above, so a cache that ignored the text would still return the
  // old name here.
  EXPECT_EQ(game::buff::get_buff_list().at(0)->name, "新状态");
}

TEST_F(catalogue, traits_are_merged_and_sorted_and_equal_ids_keep_their_asset_order) {
  pack->sprite_deskill_textasset = R"([{"id":3,"name":"丙"},{"id":1,"name":"甲"}])";
  pack->sprite_special_deskill_textasset = R"([{"id":2,"name":"先"}])";
  pack->man_deskill_textasset = R"([{"id":2,"name":"后"},{"id":25,"name":"天命"}])";
  // The remaining trait assets become empty arrays, so just the five records above take part. The
  // two with id 2 come from different assets, and the sprite one precedes the man one, which a
  // sort that is not stable could reverse.
  for (game::asset_text* asset : {&pack->man_special_deskill_textasset, &pack->doll_deskill_textasset,
                             &pack->doll_special_deskill_textasset, &pack->ordinary_deskill_textasset,
                             &pack->special_player_deskill_textasset}) {
    *asset = "[]";
  }
  std::vector<game::deskill> all = game::deskill::get_all_deskill();
  std::vector<std::string> names;
  for (const auto& d : all) names.push_back(d.name);
  EXPECT_THAT(names, ElementsAre("甲", "先", "后", "丙", "天命"));
  game::deskill::process_special_deskill_remove(all);
  // The second call finds nothing more to remove: five traits become four and stay four.
  game::deskill::process_special_deskill_remove(all);
  EXPECT_EQ(all.size(), 4u);
}

// Sects without tasks give an empty optional, which differs from a sect whose list is empty;
// ordinary tasks belong to no sect and come as a plain list.
TEST_F(catalogue, sect_tasks_exist_only_for_four_sects) {
  EXPECT_FALSE(game::task::get_zongmen_task_list(game::team_type::jianyi).has_value());
  EXPECT_FALSE(game::task::get_zongmen_task_list(game::team_type::shiyue).has_value());
  EXPECT_FALSE(game::task::get_zongmen_task_list(game::team_type::none).has_value());
  EXPECT_FALSE(game::task::get_zongmen_task_list(game::team_type::wangui).value().empty());
  EXPECT_FALSE(game::task::get_ordinary_task_list().empty());
}

}  // namespace
