#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "world_fixture.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/buff.hpp"
#include "world/combo_handbook_class.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/rebirth_level.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

using game::item_type;
using world_test::world_fixture;

namespace {

// The shipped content pack, loaded as the manager loads it, checked for what the lookups rely on.
using content_pack = world_fixture;

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(content_pack, every_item_sits_at_the_index_of_its_id_in_the_asset_of_its_kind) {
  for (int kind = 0; kind <= 12; ++kind) {
    const auto list = game::item::get_item_list(static_cast<item_type>(kind)).value();
    ASSERT_FALSE(list.empty()) << "kind " << kind;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list.at(i)->id, static_cast<int>(i)) << "kind " << kind;
      EXPECT_EQ(static_cast<int>(list.at(i)->item_Type), kind) << "kind " << kind << " id " << i;
      EXPECT_FALSE(game::or_empty(list.at(i)->name).empty()) << "kind " << kind << " id " << i;
    }
  }
}

TEST_F(content_pack, the_items_the_rules_name_exist) {
  struct need {
    item_type kind;
    int last_id;
  };
  for (const need n : {need{item_type::gongfa, 28}, need{item_type::danyao, 17}, need{item_type::lingbao, 47},
                       need{item_type::fabao, 3}, need{item_type::wupin, 19}, need{item_type::zhuangbei, 16},
                       need{item_type::fire, 3}, need{item_type::god_item, 0}, need{item_type::poisonous_insects, 3}}) {
    EXPECT_GT(game::item::get_item_list(n.kind).value().size(), static_cast<std::size_t>(n.last_id));
  }
  const auto goods = game::item::get_item_list(item_type::wupin).value();
  EXPECT_EQ(goods.at(18)->name, "万象匣");
  EXPECT_EQ(goods.at(16)->name, "剑一令");
  EXPECT_GT(goods.size(), 20u) << "the shiyue shop sells good 20";
  EXPECT_GT(game::item::get_item_list(item_type::fight_item).value().size(), 3u) << "the jianyi shop sells fight item 3";
  EXPECT_GE(game::life_skill::get_life_skill_list().size(), 5u) << "the shiyue sect teaches life skills 2 to 4";
  const auto insects = game::item::get_item_list(item_type::poisonous_insects).value();
  const char* insect_names[] = {"异彩星蝶蛊", "青蚨蛊", "情缠蛊", "金丝蛊"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(insects.at(i)->name, insect_names[i]);
    EXPECT_GT(insects.at(i)->eat_insect_num, 0);
    EXPECT_NE(game::or_empty(insects.at(i)->use_info).find("#pi_basevalue#"), std::string::npos);
  }
  const auto pills = game::item::get_item_list(item_type::danyao).value();
  for (std::size_t i = 0; i <= 17; ++i) {
    EXPECT_NE(game::or_empty(pills.at(i)->use_info).find("#danyao_basevalue#"), std::string::npos) << i;
    EXPECT_FALSE(pills.at(i)->danyao_add_way.empty()) << i;
  }
}

TEST_F(content_pack, traits_run_from_one_without_gaps_or_repeats) {
  const auto all = game::deskill::get_all_deskill();
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all.at(i).id, static_cast<int>(i) + 1);
  EXPECT_GE(all.size(), 68u);
  for (int named : {21, 26, 28, 37, 46, 47, 48, 51, 66, 67}) EXPECT_FALSE(all.at(static_cast<std::size_t>(named - 1)).name.empty());
}

TEST_F(content_pack, events_fill_their_assets_in_id_order_with_matching_answers) {
  const auto& assets = pack->all_event_talk_textasset;
  std::set<int> ids;
  for (std::size_t a = 0; a < assets.size(); ++a) {
    const auto list = game::json::from_text<std::vector<game::event_talk>>(assets.at(a));
    if (a + 1 < assets.size()) {
      EXPECT_EQ(list.size(), 50u) << "asset " << a;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& e = list.at(i);
      EXPECT_EQ(e.id, static_cast<int>(a * 50 + i));
      EXPECT_EQ(e.select_goto.size(), e.select_item.size()) << "event " << e.id;
      ids.insert(e.id);
    }
  }
  for (std::size_t a = 0; a < assets.size(); ++a) {
    for (const auto& e : game::json::from_text<std::vector<game::event_talk>>(assets.at(a))) {
      for (int target : e.select_goto) {
        EXPECT_TRUE(target == -1 || target == -2 || target == -4 || ids.count(target)) << e.id << " -> " << target;
      }
    }
  }
  for (int named : {0, 4, 30, 55, 56, 59, 60, 79, 149, 150, 163, 175, 211, 218, 264, 300, 323, 388, 397, 398, 399, 400,
                    401, 402, 412, 414, 462, 463, 493, 494, 495, 496, 499, 506, 544, 547, 552, 573, 575, 577, 580, 582,
                    586, 592, 601}) {
    EXPECT_TRUE(ids.count(named)) << named;
  }
  EXPECT_EQ(game::event_talk::get_event_data_by_id(56)->select_goto, (std::vector<int>{59, 60}));
}

TEST_F(content_pack, skills_fill_their_assets_in_id_order) {
  const auto& assets = pack->all_skill_textasset;
  for (std::size_t a = 0; a < assets.size(); ++a) {
    const auto list = game::json::from_text<std::vector<game::skill>>(assets.at(a));
    if (a + 1 < assets.size()) {
      EXPECT_EQ(list.size(), 50u);
    }
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.at(i).id, static_cast<int>(a * 50 + i));
  }
  EXPECT_EQ(game::skill::get_all_skill_count(), 95);
  for (int named : {1, 2, 47, 78}) EXPECT_EQ(game::skill::get_skill_by_id(named)->id, named);
}

TEST_F(content_pack, every_skill_carries_the_numbers_its_levels_set) {
  for (int id = 0; id < game::skill::get_all_skill_count(); ++id) {
    const auto record = game::skill::get_skill_by_id(id);
    EXPECT_FALSE(game::or_empty(record->name).empty()) << id;
    // The bureau raises its two arts to level 6 whatever their thresholds.
    const int top = id == 55 || id == 56 ? 6 : static_cast<int>(record->level_up_exp.size()) + 1;
    for (int level = 1; level <= top; ++level) {
      game::player learner;
      EXPECT_NO_THROW(game::skill::add_skill(learner, id, level)) << "skill " << id << " at level " << level;
    }
  }
  EXPECT_LE(game::skill::get_skill_by_id(51)->level_up_exp.size(), 4u) << "skill 51 has no cells above level 5";
  for (int granting : {34, 35, 63, 64, 65, 66, 67, 73, 75}) {
    EXPECT_GE(game::skill::get_skill_by_id(granting)->level_up_exp.size(), 4u) << granting << " must reach level 5";
  }
  EXPECT_GE(game::skill::get_skill_by_id(82)->level_up_exp.size(), 9u);
  EXPECT_EQ(game::skill::get_skill_by_id(80)->skill_values.size(), 3u);
}

TEST_F(content_pack, the_buffs_the_rules_name) {
  const auto buffs = game::buff::get_buff_list();
  ASSERT_GE(buffs.size(), 14u);
  EXPECT_EQ(buffs.at(6)->buff_Type, game::buff_type::pain);
  EXPECT_EQ(buffs.at(7)->buff_Type, game::buff_type::pain);
  EXPECT_EQ(buffs.at(12)->name, "精力十足");
  EXPECT_EQ(buffs.at(12)->buff_Type, game::buff_type::none);
  const auto curse = std::find_if(buffs.begin(), buffs.end(), [](const auto& b) { return b->name == "龙脉诅咒"; });
  ASSERT_NE(curse, buffs.end());
  EXPECT_GT((*curse)->add_year, 0);
  for (const auto& b : buffs) EXPECT_FALSE(b->name.empty()) << b->id;
}

TEST_F(content_pack, the_task_lists) {
  const auto ordinary = game::task::get_ordinary_task_list();
  ASSERT_FALSE(ordinary.empty());
  EXPECT_EQ(ordinary.at(0)->small_type, 0);
  EXPECT_NE(ordinary.at(0)->name.find("树妖"), std::string::npos);
  for (auto sect : {game::team_type::fengu, game::team_type::shanhai, game::team_type::wangui, game::team_type::hehuan}) {
    const auto tasks = game::task::get_zongmen_task_list(sect).value();
    EXPECT_GE(tasks.size(), 3u) << static_cast<int>(sect);
    for (const auto& t : tasks) {
      EXPECT_EQ(t->type, game::task_type::zongmen);
      EXPECT_GT(t->max_process, 0);
      EXPECT_FALSE(t->reward.empty());
    }
  }
}

TEST_F(content_pack, the_events_that_sects_timers_and_disasters_queue_say_what_they_do) {
  for (int id : {199, 200, 201, 202, 203, 205, 206, 207, 221, 225, 228, 262, 358, 406, 422, 430, 435, 436, 441, 447, 449,
                 503, 541, 558, 560, 561}) {
    const auto e = game::event_talk::get_event_data_by_id(id);
    const bool told = e->info.find("(") != std::string::npos || !e->select_goto.empty();
    EXPECT_TRUE(told) << id << ": " << e->info;
  }
  EXPECT_EQ(game::event_talk::get_event_data_by_id(435)->select_goto, (std::vector<int>{406, -4}));
  EXPECT_EQ(game::event_talk::get_event_data_by_id(262)->select_goto.at(0), -2);
}

TEST_F(content_pack, lists_indexed_by_id) {
  const auto buffs = game::buff::get_buff_list();
  ASSERT_GE(buffs.size(), 13u);
  for (std::size_t i = 0; i < buffs.size(); ++i) EXPECT_EQ(buffs.at(i)->id, static_cast<int>(i));

  const auto courses = game::course::get_course_list();
  ASSERT_GE(courses.size(), 14u);
  for (std::size_t i = 0; i < courses.size(); ++i) EXPECT_EQ(courses.at(i).id, static_cast<int>(i));

  const auto lives = game::life_skill::get_life_skill_list();
  for (std::size_t i = 0; i < lives.size(); ++i) EXPECT_EQ(lives.at(i)->id, static_cast<int>(i));

  const auto extra = game::extra_activaty::get_extra_activaty_list();
  ASSERT_EQ(extra.size(), 8u);
  std::set<int> events;
  std::set<std::string> names;
  for (std::size_t i = 0; i < extra.size(); ++i) {
    EXPECT_EQ(extra.at(i).id, static_cast<int>(i));
    events.insert(extra.at(i).add_event);
    names.insert(extra.at(i).name);
  }
  EXPECT_EQ(events.size(), extra.size()) << "extra activities are told apart by their event";
  for (const char* special : {"炼丹药", "打造物品", "采集材料", "出售物品", "黑市拍卖场", "神器养成"}) {
    EXPECT_TRUE(names.count(special)) << special;
  }
  EXPECT_EQ(extra.at(7).add_event, 506);

  for (const auto& level : game::rebirth_level::get_list()) EXPECT_EQ(level.money.size(), level.info.size());
}

TEST_F(content_pack, places_names_and_syllables) {
  const auto places = game::map_tool::get_map_name_dictionary();
  for (int place = 0; place <= 22; ++place) EXPECT_TRUE(places.count(place)) << place;
  const auto syllables = game::json::from_text<std::vector<std::string>>(pack->body_art_gongfa_textasset);
  EXPECT_GE(syllables.size(), 6u) << "fifteen distinct two-syllable names per kind need at least this many";
  const auto natures = game::json::from_text<std::map<int, std::string>>(pack->npc_nature_name_textasset);
  for (int nature : {0, 1, 4, 6, 7, 10, 11}) EXPECT_TRUE(natures.count(nature)) << nature;
  EXPECT_FALSE(pack->thanks_text.empty());
}

TEST_F(content_pack, the_title_menu_handbooks_read) {
  const auto folder = game::content_pack::text_folder();
  EXPECT_FALSE(game::combo_handbook_class::process_combo_handbook_class_data(read_file(folder / "combo_handbook_class.json")).empty());
  EXPECT_FALSE(game::achievement_handbook_class::process_achievement_handbook_class_data(
                   read_file(folder / "achievement_handbook_class.json"))
                   .empty());
}

TEST_F(content_pack, a_missing_asset_is_an_error_of_loading) {
  EXPECT_THROW(pack->load_assets(data_folder() / "nowhere"), std::runtime_error);
}

}  // namespace
