/*
 * Checks what characters do with a season. behaviour() runs the whole turn, in which item use and
 * a move come before the action, while npc_behiviour() carries out one given action directly,
 * without the choice. Both leave their result on the character and, as a rule, as a line in
 * near_ac_list, which the tests read back. Scripted ints settle choices between candidates and
 * scripted floats settle chances, so their order has to match the order of the draws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/team_entity.hpp"
#include "world/text_format.hpp"
#include "world/time_tool.hpp"
#include "characters_fixture.hpp"

using game::npc;
using game::npc_ac;
using game::npc_tool;
using game::team_type;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

struct npc_season : world_test::characters_fixture {
  // A character who stays where it is, with an empty bag and purse.
  std::shared_ptr<npc> make(const std::string& name, int id = 1000) {
    auto n = npc::creat_partner();
    n->id = id;
    n->name = name;
    // Without this a season could add a move line and change now_place, and an exact comparison
    // would depend on chance.
    n->can_move = false;
    sp().npcs.push_back(n);
    return n;
  }

  // Built from the present time and place, so it has to be called after the season has run and
  // before either changes again.
  static std::string place_prefix(const npc& n) {
    return game::time_tool::get_now_time_string() + " " + game::map_tool::get_map_name_dictionary().at(n.now_place) +
           " ";
  }

  // The action's own text: the last activity line without its time and place.
  static std::string last_action(const npc& n) {
    const std::string& line = n.near_ac_list.back();
    const std::string prefix = place_prefix(n);
    EXPECT_EQ(line.substr(0, prefix.size()), prefix);
    // substr throws when its start lies past the end. The min turns a line shorter than the prefix
    // into an empty text, so the test reports a mismatch instead of an exception.
    return line.substr(std::min(prefix.size(), line.size()));
  }
};

// The charm action has level 1 and beats the two level 0 actions whenever it is ready. Running it
// sets cd to its need_cd of 2; two seasons bring that to 1 and 0 while the others act, and the
// season after that it runs again.
TEST_F(npc_season, a_ready_action_of_the_highest_level_runs_and_waits_its_cooldown) {
  auto n = make("宋玉");
  n->change_team(team_type::hehuan);
  n->change_jingjie(team_type::hehuan, 1);
  ASSERT_EQ(n->ac_pool.size(), 1u);
  // The three numbers are id, need_cd and run_level, here an action without cooldown at the lowest
  // level.
  n->ac_pool.emplace_back(0, 0, 0);
  n->ac_pool.emplace_back(2, 0, 0);
  n->ordinary_ac_pool = {"闲坐"};
  const auto charm_line = n->_name() + "在这个季度修习增强自己的魅术";

  n->behaviour();
  EXPECT_EQ(last_action(*n), charm_line);
  EXPECT_EQ(n->ac_pool.at(0).cd, 2);
  for (int turn = 0; turn < 2; ++turn) {
    n->behaviour();
    EXPECT_NE(last_action(*n), charm_line);
  }
  EXPECT_EQ(n->ac_pool.at(0).cd, 0);
  n->behaviour();
  EXPECT_EQ(last_action(*n), charm_line);
}

// Equal run_level leaves the choice to a draw over the ready actions. With an empty bag and no
// moving, that draw is the first of the season. Action 2 then spends a second one on its flavour
// line.
TEST_F(npc_season, the_two_equal_candidates_share_the_seasons) {
  auto n = make("宋玉");
  n->ac_pool = {{0, 0, 0}, {2, 0, 0}};
  n->ordinary_ac_pool = {"闲坐"};
  // The second candidate, the one flavour line, then the first candidate.
  engine::random::script_ints({1, 0, 0});
  n->behaviour();
  EXPECT_EQ(last_action(*n), "闲坐");
  n->behaviour();
  EXPECT_THAT(last_action(*n), HasSubstr("在这个季度"));
}

// Readiness is judged on the cooldown as it stood when the season began. If the action at cd 1
// counted already, the scripted 0 would pick it and the line would tell of cultivation.
TEST_F(npc_season, an_action_whose_cooldown_ends_this_season_is_not_drawn_until_the_next) {
  auto n = make("宋玉");
  n->ac_pool = {{0, 0, 0}, {2, 0, 0}};
  n->ac_pool.at(0).cd = 1;
  n->ordinary_ac_pool = {"闲坐"};
  // The first of the ready actions (only the flavour line is), then the one flavour line.
  engine::random::script_ints({0, 0});
  n->behaviour();
  EXPECT_EQ(last_action(*n), "闲坐");
  EXPECT_EQ(n->ac_pool.at(0).cd, 0);
}

// When the pool has entries but none is ready, a cultivation that is not in the pool takes the
// season. The flavour action is cooling down too, so its line does not appear. Both counters still
// drop by one, 2 to 1 and 1 to 0.
TEST_F(npc_season, with_nothing_ready_the_spare_cultivation_runs_and_cooldowns_fall) {
  auto n = make("宋玉");
  n->ac_pool = {{2, 3, 0}, {4, 2, 1}};
  n->ac_pool.at(0).cd = 2;
  n->ac_pool.at(1).cd = 1;
  n->ordinary_ac_pool = {"闲坐"};
  n->behaviour();
  EXPECT_EQ(last_action(*n), n->_name() + "在这个季度锻炼自己的身体(体术+3)");
  EXPECT_EQ(n->ac_pool.at(0).cd, 1);
  EXPECT_EQ(n->ac_pool.at(1).cd, 0);
}

TEST_F(npc_season, cultivation_gains_and_breakthroughs) {
  struct cultivation_case {
    const char* what;
    int id, rank, power, body_art;
    std::string text;
  };
  // The larger of power and body art is the one trained. A twentieth of 150 is 7.5, cut to 7. At
  // rank 1 the cap is 100, so body art 99 gains 1 instead of the least gain of 3, and the line
  // reports that 1.
  const std::vector<cultivation_case> cases = {
      {"power above body art, under the cap", 1000, 3, 1000, 10, "修炼自己的灵力(灵力+30)"},
      {"body art above power: the least gain", 1000, 1, 0, 80, "锻炼自己的身体(体术+3)"},
      {"亦心 gains a twentieth", 5, 2, 0, 150, "锻炼自己的身体(体术+7)"},
      {"the cap takes part of the gain: the line tells what was made", 1000, 1, 0, 99, "锻炼自己的身体(体术+1)"},
  };
  for (const cultivation_case& c : cases) {
    // The name is the same in these cases, so the better rate of the third one follows from id 5
    // and not from the name.
    auto n = make("宋玉", c.id);
    n->change_jingjie(team_type::none, c.rank);
    n->set_element_value(game::element::fire, c.power);
    // Called for its effect on the character, as the result is not used; it comes after the
    // element value is set.
    n->get_strength();
    n->body_art = c.body_art;
    npc_ac a(0, 0, 0);
    npc_tool::npc_behiviour(*n, a);
    EXPECT_EQ(last_action(*n), n->_name() + "在这个季度" + c.text) << c.what;
  }
}

TEST_F(npc_season, a_character_at_its_cap_breaks_through) {
  auto n = make("吴昊");
  n->change_team(team_type::shanhai);
  n->change_jingjie(team_type::shanhai, 1);
  n->element_add(100, game::element::gold);
  // 100 is the cap of rank 1, so there is nothing left to gain and the season goes into the next
  // rank.
  n->body_art = 100;
  npc_ac a(0, 0, 0);
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(n->find_max_rank_jingjie()->rank, 2);
  EXPECT_EQ(n->body_art, 100) << "a breakthrough is the season's whole gain";
  EXPECT_EQ(last_action(*n),
            n->_name() + "在这个季度突破自己的境界极限到达" + n->find_max_rank_jingjie()->get_jingjie_name());
}

// The action is run twice with the same object although cd is 3 after the first time:
// npc_behiviour() does not look at the cooldown, only behaviour() does when it chooses.
TEST_F(npc_season, pearls_pay_the_player_and_the_bitter_charm_costs_heart) {
  auto n = make("靖瑶", 2);
  n->heart_value = 10;
  npc_ac a(1, 3, 1);
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(p().money, 2);
  EXPECT_EQ(last_action(*n), n->_name() + "在生产珍珠(财富+2)");
  EXPECT_EQ(a.cd, 3);

  // With this charm worn the yield rises from 2 to 4, so the purse goes from 2 to 6, and one point
  // of heart is lost.
  n->zhuangbei = game::ids::item::zhuangbei::kuzhu_fu.id;
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(p().money, 6);
  EXPECT_EQ(n->heart_value, 9);
  EXPECT_EQ(last_action(*n), n->_name() + "在生产珍珠(财富+4,因为苦珠符额外获得2财富)");
  EXPECT_THAT(log_lines(), ElementsAre(n->_name() + "自愿产出了一些珍珠给你(财富+2)",
                                       "你用一些残忍的手段使" + n->_name() + "哭泣出了些珍珠(好感-1,财富+4)"));
}

TEST_F(npc_season, a_thief_without_a_mark_gives_up) {
  auto thief = make("亦心", 5);
  // Marks are sought where the thief stands. Nobody else is at place 3, so the attempt ends before
  // any chance is drawn.
  thief->now_place = 3;
  npc_ac a(3, 3, 1);
  npc_tool::npc_behiviour(*thief, a);
  EXPECT_EQ(last_action(*thief), thief->_name() + "想要行窃却因为没有找到合适的目标放弃了");
}

// With justice below 0 the player is the sole mark, even beside a bystander who has more money.
// Five rounds make it unlikely that a free choice between the two would pass unnoticed.
TEST_F(npc_season, yixin_preys_on_a_player_gone_astray) {
  auto thief = make("亦心", 5);
  game::life_skill::add_skill(*thief, game::ids::life_skill::xingqie, 3);
  auto bystander = make("吴昊");
  bystander->money = 50;
  p().money = 10;
  p().justice = -1;
  for (int round = 0; round < 5; ++round) {
    // A draw of 1.0 makes the theft fail, and 0.0 in the next test makes it succeed. One value is
    // used up by each attempt, so it is supplied anew in the loop.
    engine::random::script_floats({1.0f});
    npc_ac a(3, 3, 1);
    npc_tool::npc_behiviour(*thief, a);
    EXPECT_EQ(last_action(*thief), thief->_name() + "想要对" + p()._name() + "行窃却失败了");
  }
  p().justice = 0;
  // At justice 0 the player is the first of two marks: a draw of 1 takes the bystander.
  engine::random::script_ints({1});
  engine::random::script_floats({1.0f});
  npc_ac a(3, 3, 1);
  npc_tool::npc_behiviour(*thief, a);
  EXPECT_EQ(last_action(*thief), thief->_name() + "想要对" + bystander->_name() + "行窃却失败了");
}

TEST_F(npc_season, a_successful_theft_takes_the_pieces_and_clears_the_emptied_stack) {
  auto thief = make("亦心", 5);
  game::life_skill::add_skill(*thief, game::ids::life_skill::xingqie, 1);
  thief->now_place = 3;
  auto mark = make("吴昊");
  mark->now_place = 3;
  game::item::add_item_to_bag(*mark, 0, game::item_type::lingbao, 1);
  engine::random::script_floats({0.0f});
  npc_ac a(3, 3, 1);
  npc_tool::npc_behiviour(*thief, a);
  // The displayed name depends on the rank, so the rank is taken from the stolen stack itself. The
  // thief's bag was empty before, which makes that stack the first.
  const std::string treasure = game::item::find_item(thief->bag, 0, game::item_type::lingbao,
                                                     thief->bag.at(0)->rank)->_name();
  EXPECT_EQ(last_action(*thief), thief->_name() + "对" + mark->_name() + "使用行窃成功并获得了0金钱和" + treasure + "1个 ");
  // A stack that falls to zero pieces is removed, not kept with a count of 0.
  EXPECT_TRUE(mark->bag.empty());
  EXPECT_EQ(game::item::get_item_num(thief->bag, 0, game::item_type::lingbao), 1);
}

TEST_F(npc_season, only_action_lines_trim_the_log) {
  auto n = make("宋玉");
  n->can_move = true;
  n->ac_pool = {{2, 0, 0}};
  n->ordinary_ac_pool = {"闲坐"};
  // 16 old lines plus an item line and a move line make 18. The action line makes 19 and drops the
  // oldest, leaving 18 with the second old line in front. Item and move lines do not trim, or more
  // would be gone.
  for (int i = 0; i < 16; ++i) n->near_ac_list.push_back("旧事" + std::to_string(i));
  game::item::add_item_to_bag(*n, 0, game::item_type::danyao, 1);
  engine::random::script_floats({0.0f});
  n->behaviour();
  ASSERT_EQ(n->near_ac_list.size(), 18u) << "an item line and a move line, then an action line that drops one";
  EXPECT_EQ(n->near_ac_list.front(), "旧事1");
  EXPECT_THAT(n->near_ac_list.at(15), HasSubstr("使用了"));
  EXPECT_THAT(n->near_ac_list.at(16), HasSubstr("移动到了"));
  // The prefix is built after the season, so it names the new place: the move comes before the
  // action.
  EXPECT_EQ(n->near_ac_list.at(17), place_prefix(*n) + "闲坐");
  EXPECT_TRUE(n->bag.empty()) << "the spent stack is gone";
  // A use is recorded as the character's name, a colon and the item id.
  EXPECT_THAT(life->used_items, ElementsAre("宋玉:0"));
}

TEST_F(npc_season, a_character_keeps_what_it_never_uses) {
  auto n = make("宋玉");
  // An empty pool means no action at all, unlike a pool whose actions are cooling down, which
  // falls back on cultivation.
  n->ac_pool.clear();
  game::item::add_item_to_bag(*n, 10, game::item_type::danyao, 1);
  game::item::add_item_to_bag(*n, 16, game::item_type::wupin, 1);
  n->behaviour();
  EXPECT_TRUE(life->used_items.empty());
  EXPECT_EQ(n->bag.size(), 2u);
}

TEST_F(npc_season, with_nowhere_else_to_go_a_character_stays) {
  for (auto* list : {&sp().zhongzhou_map, &sp().yuezhou_map, &sp().yunzhou_map, &sp().xuanzhou_map,
                     &sp().ningzhou_map, &sp().lanzhou_map, &sp().qianzhou_map, &sp().qizhou_map,
                     &sp().hongzhou_map}) {
    list->clear();
  }
  // The one place left in the region lists is the one the character already stands on, and it does
  // not count as a destination.
  sp().qizhou_map = {9};
  auto n = make("宋玉");
  n->can_move = true;
  n->now_place = 9;
  n->ac_pool.clear();
  // Fixes the chance of moving, so that staying is due to the empty lists and not to luck.
  engine::random::script_floats({0.0f});
  n->behaviour();
  EXPECT_EQ(n->now_place, 9);
  EXPECT_TRUE(n->near_ac_list.empty());
}

TEST_F(npc_season, summoning_fills_the_ghost_array_up_to_twenty) {
  auto n = make("韩青");
  n->change_team(team_type::wangui);
  n->change_jingjie(team_type::wangui, 1);
  // A reference into the realm, so the sizes below show what the action did to it.
  auto& ghosts = n->find_jingjie(team_type::wangui)->nagui_list;
  npc_ac a(5, 4, 2);
  npc_tool::npc_behiviour(*n, a);
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(last_action(*n), n->_name() + "进行招鬼成功收服了一只鬼");
  while (ghosts.size() < npc_tool::max_nagui) ghosts.push_back(npc_tool::creat_nagui());
  const std::size_t lines = n->near_ac_list.size();
  // At the limit of 20 the action adds no ghost and writes no line, and the same silence meets a
  // character without this sect's realm.
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(ghosts.size(), npc_tool::max_nagui);
  EXPECT_EQ(n->near_ac_list.size(), lines);

  auto no_realm = make("无门");
  npc_tool::npc_behiviour(*no_realm, a);
  EXPECT_TRUE(no_realm->near_ac_list.empty());
}

TEST_F(npc_season, sword_intent_and_charm_grow_by_a_twentieth_or_one) {
  auto n = make("林安");
  n->change_team(team_type::jianyi);
  n->change_jingjie(team_type::jianyi, 1);
  auto& realm = *n->find_jingjie(team_type::jianyi);
  npc_ac a(6, 2, 2);
  // A twentieth of nothing is nothing, so the least gain of 1 applies. From 100000 the gain is
  // 5000.
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(realm.jianyi, 1);
  realm.jianyi = 100000;
  npc_tool::npc_behiviour(*n, a);
  EXPECT_EQ(realm.jianyi, 105000) << "no cap of the sword intent";
}

// Power and body art are added and then multiplied: the god's 100 + 100 counts as 350, a factor of
// 1.75, and beats the man's plain 150 + 150. The fight check needs a strictly higher estimate, so
// a tie is refused.
TEST_F(npc_season, the_power_estimate_weighs_race_realm_and_gear) {
  auto god = game::player::creat_player();
  god->this_race = game::race::god;
  god->set_element_value(game::element::fire, 100);
  god->get_strength();
  god->body_art = 100;
  auto man = game::player::creat_player();
  man->set_element_value(game::element::fire, 150);
  man->get_strength();
  man->body_art = 150;
  EXPECT_EQ(npc_tool::sum_npc_count(*god), 350);
  EXPECT_EQ(npc_tool::sum_npc_count(*man), 300);
  EXPECT_TRUE(npc_tool::npc_fight_check(*god, *man));
  EXPECT_FALSE(npc_tool::npc_fight_check(*man, *god));
  EXPECT_FALSE(npc_tool::npc_fight_check(*man, *man)) << "equal estimates";
  man->change_jingjie(team_type::none, 3);
  // 0 is a real item here, as the empty value of this field is -1.
  man->now_god_item = 0;
  man->zhuangbei = 2;
  EXPECT_EQ(npc_tool::sum_npc_count(*man), 495) << "300 x 1.2 x 1.25 x 1.1";
}

}  // namespace
