/*
 * Checks that the shipped pack holds the ids, names and counts that lookups and rules depend on,
 * mostly through the static lists and lookups that serve the content loaded by the fixture. Many
 * of those lists are read by index, so a size check often stands for the existence of an id. The
 * second half damages the pack's JSON text in one way per row of a table and expects
 * `check_content` to name the asset, the record and the problem. There, other faults may appear
 * beside the expected one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "world_fixture.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/buff.hpp"
#include "world/content_check.hpp"
#include "world/combo_handbook_class.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/enemy_party.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/fight_outcome.hpp"
#include "world/ids/item.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/rebirth_level.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

using game::content_fault;
using game::item_type;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

// The shipped content pack, loaded as the manager loads it, checked for what the lookups rely on.
using content_pack = world_fixture;

// Gives an empty string when the file cannot be opened, without an error of its own.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Ids that no code names yet; the rules still to come rely on them.
TEST_F(content_pack, the_items_the_coming_rules_name_exist) {
  struct need {
    item_type kind;
    // The highest id needed, not a count.
    int last_id;
  };
  for (const need n : {need{item_type::gongfa, 28}, need{item_type::danyao, 17}, need{item_type::lingbao, 47},
                       need{item_type::fabao, 3}, need{item_type::wupin, 19}, need{item_type::zhuangbei, 16},
                       need{item_type::fire, 3}, need{item_type::god_item, 0}, need{item_type::poisonous_insects, 3}}) {
    // Items are found at the index of their id, so the list must be longer than the last id:
    // gongfa 28 asks for at least 29 entries, and god_item 0 still asks for one.
    EXPECT_GT(game::item::get_item_list(n.kind).value().size(), static_cast<std::size_t>(n.last_id));
  }
  const auto goods = game::item::get_item_list(item_type::wupin).value();
  // The names pin down which item sits at an index. A size check alone would let two goods trade
  // places unnoticed.
  EXPECT_EQ(goods.at(18)->name, "万象匣");
  EXPECT_EQ(goods.at(16)->name, "剑一令");
  EXPECT_GT(goods.size(), 20u) << "the shiyue shop sells good 20";
  EXPECT_GT(game::item::get_item_list(item_type::fight_item).value().size(), 3u) << "the jianyi shop sells fight item 3";
  // Life skills count from 0, so teaching up to number 4 takes five of them.
  EXPECT_GE(game::life_skill::get_life_skill_list().size(), 5u) << "the shiyue sect teaches life skills 2 to 4";
  const auto insects = game::item::get_item_list(item_type::poisonous_insects).value();
  const char* insect_names[] = {"异彩星蝶蛊", "青蚨蛊", "情缠蛊", "金丝蛊"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(insects.at(i)->name, insect_names[i]);
  const auto pills = game::item::get_item_list(item_type::danyao).value();
  // Covers pills 0 to 17, the same range as the list of needs above. The index is printed because
  // eighteen checks share this line.
  for (std::size_t i = 0; i <= 17; ++i) EXPECT_FALSE(pills.at(i)->danyao_add_way.empty()) << i;
}

TEST_F(content_pack, the_coming_rules_find_their_traits_events_and_skills) {
  EXPECT_GE(game::deskill::get_all_deskill().size(), 68u);
  for (int named : {0, 4, 30, 56, 59, 60, 149, 150, 552, 573, 601}) {
    // Compares the id of the event that came back, so a lookup that lands on a neighbouring record
    // fails as well.
    EXPECT_EQ(game::event_talk::get_event_data_by_id(named)->id, named);
  }
  // The outcome of a battle offers only the answers its fight gives it.
  EXPECT_TRUE(game::event_talk::get_event_data_by_id(56)->select_goto.empty());
  // An exact count, unlike the lower bounds around it: skills have ids 0 to 94, and adding one
  // means changing this number.
  EXPECT_EQ(game::skill::get_all_skill_count(), 95);
  EXPECT_EQ(game::skill::get_skill_by_id(78)->id, 78);
}

TEST_F(content_pack, the_lists_hold_what_the_panels_show) {
  EXPECT_GE(game::buff::get_buff_list().size(), 13u);
  EXPECT_GE(game::course::get_course_list().size(), 14u);
  const auto extra = game::extra_activaty::get_extra_activaty_list();
  // Stops here if the count differs. The panel's list is expected to hold exactly these eight, so
  // a new activity has to be entered here too.
  ASSERT_EQ(extra.size(), 8u);
  std::set<std::string> names;
  for (const auto& entry : extra) names.insert(entry.name);
  // Looked up by name and not by index, so the order of the activities is free.
  for (const char* special : {"炼丹药", "打造物品", "采集材料", "出售物品", "黑市拍卖场", "神器养成"}) {
    EXPECT_TRUE(names.count(special)) << special;
  }
}

TEST_F(content_pack, places_and_natures_in_use_have_names) {
  const auto places = game::map_tool::get_map_name_dictionary();
  // Every place from 0 to 22 must be there without a gap; the number printed tells which name is
  // absent.
  for (int place = 0; place <= 22; ++place) EXPECT_TRUE(places.contains(place)) << place;
  // Parsed straight from the pack's text. Only the natures listed below are required, so gaps
  // between them are allowed.
  const auto natures = game::json::from_text<std::map<int, std::string>>(pack->npc_nature_name_textasset);
  for (int nature : {0, 1, 4, 6, 7, 10, 11}) EXPECT_TRUE(natures.count(nature)) << nature;
  EXPECT_FALSE(pack->thanks_text.empty());
}

TEST_F(content_pack, every_skill_carries_the_numbers_its_levels_set) {
  // Walks the ids from 0 up to the count, which also shows that the skills are numbered without
  // gaps.
  for (int id = 0; id < game::skill::get_all_skill_count(); ++id) {
    const auto record = game::skill::get_skill_by_id(id);
    EXPECT_FALSE(game::or_empty(record->name).empty()) << id;
    // The bureau raises its two arts to level 6 whatever their thresholds.
    const int top = id == 55 || id == 56 ? 6 : static_cast<int>(record->level_up_exp.size()) + 1;
    for (int level = 1; level <= top; ++level) {
      // A new player for each level, so that what an earlier level added cannot influence the
      // next.
      game::player learner;
      // Adds the skill directly at the level in question. A level for which the record lacks a
      // number is expected to show as an exception, and the message names skill and level.
      EXPECT_NO_THROW(game::skill::add_skill(learner, id, level)) << "skill " << id << " at level " << level;
    }
  }
  // An upper bound this time: four thresholds end at level 5, the last one the skill has cells
  // for.
  EXPECT_LE(game::skill::get_skill_by_id(51)->level_up_exp.size(), 4u) << "skill 51 has no cells above level 5";
  for (int granting : {34, 35, 63, 64, 65, 66, 67, 73, 75}) {
    // The same count from the other side: at least four thresholds, or level 5 could not be
    // reached.
    EXPECT_GE(game::skill::get_skill_by_id(granting)->level_up_exp.size(), 4u) << granting << " must reach level 5";
  }
  // Nine thresholds are what it takes to reach level 10.
  EXPECT_GE(game::skill::get_skill_by_id(82)->level_up_exp.size(), 9u);
  EXPECT_EQ(game::skill::get_skill_by_id(80)->skill_values.size(), 3u);
}

TEST_F(content_pack, the_buffs_the_rules_name) {
  const auto buffs = game::buff::get_buff_list();
  // Guards the fixed indexes below, the highest of which is 12.
  ASSERT_GE(buffs.size(), 14u);
  EXPECT_EQ(buffs.at(6)->buff_Type, game::buff_type::pain);
  EXPECT_EQ(buffs.at(7)->buff_Type, game::buff_type::pain);
  EXPECT_EQ(buffs.at(12)->name, "精力十足");
  EXPECT_EQ(buffs.at(12)->buff_Type, game::buff_type::none);
  // Searched by name, as no index is fixed for it. The assertion that follows must come before the
  // iterator is read.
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
  // Each of these sects needs three tasks or more, and each task a goal above zero and a reward.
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
    // An event passes if its text has an opening bracket or if it offers answers; either one is
    // enough.
    const bool told = e->info.find("(") != std::string::npos || !e->select_goto.empty();
    EXPECT_TRUE(told) << id << ": " << e->info;
  }
  // The whole list is compared, so neither the order nor the number of the answers may change. For
  // event 262 only the first goto is fixed.
  EXPECT_EQ(game::event_talk::get_event_data_by_id(435)->select_goto, (std::vector<int>{406, -4}));
  EXPECT_EQ(game::event_talk::get_event_data_by_id(262)->select_goto.at(0), -2);
}

TEST_F(content_pack, the_title_menu_handbooks_read) {
  const auto folder = game::content_pack::text_folder();
  // The handbooks are read from their files here and wrapped as assets, since they are not taken
  // from `pack`.
  const game::asset_text combos(read_file(folder / "combo_handbook_class.json"));
  const game::asset_text achievements(read_file(folder / "achievement_handbook_class.json"));
  EXPECT_FALSE(game::combo_handbook_class::process_combo_handbook_class_data(combos).empty());
  EXPECT_FALSE(game::achievement_handbook_class::process_achievement_handbook_class_data(achievements).empty());
}

TEST_F(content_pack, a_missing_asset_is_an_error_of_loading) {
  // A folder that does not exist must end in an exception and not in a pack with empty lists.
  EXPECT_THROW(pack->load_assets(data_folder() / "nowhere"), std::runtime_error);
}

// A list asset rewritten with one change to its records.
template <class Record, class Change>
void rewrite(game::asset_text& text, Change change) {
  auto records = game::json::from_text<std::vector<Record>>(text.str());
  change(records);
  text = game::json::to_text(records);
}

// One way to break the shipped pack, and the fault the check then names.
struct broken_case {
  // Becomes the test's suffix, so it has to be unique and made of letters, digits and underscores.
  const char* name;
  void (*damage)(game::content_pack&);
  const char* asset;
  // Compared in full. An empty string is expected for a fault of the whole file, such as text that
  // does not parse.
  const char* record;
  // Only a part of the fault's text, so the wording around it may change.
  const char* problem;
};

// Records are named by id in some rows and by their place in the file in others, whichever the
// check uses. In the syllable row, four different syllables give 4 * 3 = 12 ordered pairs, and the
// repeated 白 adds 白白 as the thirteenth name, short of the 15 needed.
const broken_case broken_cases[] = {
    {"a_gap_in_the_traits",
     [](game::content_pack& p) {
       rewrite<game::deskill>(p.ordinary_deskill_textasset, [](auto& traits) {
         for (auto& d : traits) {
           // Renumbers the trait and removes nothing, so the number of records stays the same and
           // only the gap at 30 can give it away.
           if (d.id == 30) d.id = 71;
         }
       });
     },
     "*_deskill.json", "id 30", "missing: the traits hold ids 1 to 71 without gaps"},
    {"an_item_out_of_its_place",
     [](game::content_pack& p) { rewrite<game::item>(p.wupin_textasset, [](auto& goods) { goods.at(18).id = 20; }); },
     "wupin.json", "entry 18", "id 20, but an item is found at the index of its id"},
    {"a_goto_to_no_event",
     [](game::content_pack& p) {
       // File 1 starts at id 50, so index 13 is event 63. Only its second goto is changed, and
       // both lists keep their length.
       rewrite<game::event_talk>(p.all_event_talk_textasset.at(1), [](auto& events) { events.at(13).select_goto.at(1) = 6000; });
     },
     "event_talk_1.json", "id 63", "goto 6000 leads to no event"},
    {"an_answer_without_its_goto",
     [](game::content_pack& p) {
       // The same event with its two answers. Taking one text away leaves 1 against 2 gotos.
       rewrite<game::event_talk>(p.all_event_talk_textasset.at(1), [](auto& events) { events.at(13).select_item.pop_back(); });
     },
     "event_talk_1.json", "id 63", "select_item holds 1 and select_goto 2"},
    {"a_named_id_missing",
     [](game::content_pack& p) { rewrite<game::buff>(p.buff_textasset, [](auto& buffs) { buffs.erase(buffs.begin() + 12); }); },
     "buff.json", "id 12", "missing, though world/ids/buff.hpp names it as a buff"},
    {"json_that_does_not_parse", [](game::content_pack& p) { p.course_textasset = R"([{"id": 0, "name": )"; },
     "course.json", "", "does not parse"},
    // Four syllables join into twelve names only; a repeated one adds no name of its own.
    {"too_few_technique_syllables",
     [](game::content_pack& p) { p.body_art_gongfa_textasset = R"(["青", "玄", "赤", "白", "白"])"; },
     "body_art_gongfa.json", "", "join into 13 different names, but every kind needs 15"},
    {"one_technique_syllable_twice", [](game::content_pack& p) { p.body_art_gongfa_textasset = R"(["青", "青"])"; },
     "body_art_gongfa.json", "", "1 different syllables"},
    {"no_alchemy_herb_of_rank_4",
     [](game::content_pack& p) {
       rewrite<game::item>(p.lingbao_textasset, [](auto& materials) {
         for (auto& m : materials) {
           // Lowers every material of that rank and not herbs alone. A single herb left at rank 4
           // would be enough to satisfy the check.
           if (m.rank == game::item_rank::pink) m.rank = game::item_rank::blue;
         }
       });
     },
     "lingbao.json", "", "no alchemy herb (ids::item::lingbao::liandan_herbs) has rank 4"},
    {"a_party_member_with_a_missing_skill",
     [](game::content_pack& p) {
       // Rows and members are counted from 0, so this is the first member of the second row, which
       // the expected text names by place and by name.
       rewrite<game::enemy_party>(p.enemy_party_textasset, [](auto& rows) { rows.at(1).members.at(0).added_skills.push_back({999}); });
     },
     "enemy_party.json", "row 1", "member 0 (斩妖卫) names skill 999, which is no skill"},
    {"a_party_of_a_fight_that_is_no_event",
     [](game::content_pack& p) { rewrite<game::enemy_party>(p.enemy_party_textasset, [](auto& rows) { rows.at(0).fights = {6000}; }); },
     "enemy_party.json", "row 0", "fight 6000 is no event"},
    {"a_party_row_that_a_special_case_picks_missing",
     [](game::content_pack& p) {
       rewrite<game::enemy_party>(p.enemy_party_textasset, [](auto& rows) {
         // Once removed, the row has no index to be named by, so the fault names it by special
         // case and variant.
         std::erase_if(rows, [](const game::enemy_party& row) { return row.special == "xuanshang" && row.variant == 1; });
       });
     },
     "enemy_party.json", "xuanshang 1", "missing, though the enemy set-up picks this row"},
    {"a_party_of_an_unknown_special_case",
     [](game::content_pack& p) { rewrite<game::enemy_party>(p.enemy_party_textasset, [](auto& rows) { rows.at(2).special = "wuming"; }); },
     "enemy_party.json", "row 2", "special wuming is no special case"},
    {"an_outcome_gaining_a_missing_item",
     [](game::content_pack& p) {
       // For a change of the kind "gain", the amount is read as an item's id, as the expected text
       // shows, so 900 names an item that does not exist.
       rewrite<game::fight_outcome>(p.fight_outcome_textasset, [](auto& rows) { rows.at(6).changes.at(0).amount = 900; });
     },
     "fight_outcome.json", "row 6", "change gain names item 900 of kind 2, which is no item"},
    {"a_recipe_needing_a_missing_item",
     [](game::content_pack& p) {
       // The second ingredient of the recipe; the fault counts ingredients from 0 and calls it
       // number 1.
       rewrite<game::item>(p.zhuangbei_textasset, [](auto& rows) { rows.at(4).add_way.at(1).id = 900; });
     },
     "zhuangbei.json", "id 4", "ingredient 1 names item 900 of kind 2, which is no item"},
    {"a_recipe_of_six_ingredients",
     [](game::content_pack& p) {
       // The recipe already has five ingredients, the most allowed, so one more is enough to go
       // over the limit.
       rewrite<game::item>(p.god_item_textasset, [](auto& rows) { rows.at(0).add_way.push_back({3, 1, game::item_type::lingbao}); });
     },
     "god_item.json", "id 0", "add_way holds 6 ingredients, but a recipe shows at most 5"},
    {"an_outcome_change_of_no_kind",
     [](game::content_pack& p) {
       rewrite<game::fight_outcome>(p.fight_outcome_textasset, [](auto& rows) { rows.at(0).changes.at(1).what = "fame"; });
     },
     "fight_outcome.json", "row 0", "change fame is no kind of value change"},
};

// Joins the loaded pack of the fixture with one row of the table. The damage is done to the
// fixture's `pack`.
class a_broken_pack : public world_fixture, public ::testing::WithParamInterface<broken_case> {};

TEST_P(a_broken_pack, yields_the_fault_naming_asset_and_record) {
  const broken_case& c = GetParam();
  c.damage(*pack);
  // No list from before the damage is subtracted, so each row must expect a fault that the shipped
  // pack does not have already, or it would pass without its damage.
  EXPECT_THAT(game::check_content(*pack),
              Contains(AllOf(Field(&content_fault::asset, c.asset), Field(&content_fault::record, c.record),
                             Field(&content_fault::problem, HasSubstr(c.problem)))));
}

INSTANTIATE_TEST_SUITE_P(cases, a_broken_pack, ::testing::ValuesIn(broken_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
