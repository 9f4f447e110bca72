/*
 * Checks how characters enter and leave a world: the opening population, single additions, drawn
 * names, starting skills and bags, replacement after a death, and lookup by id. The game functions
 * work on shared state, so a test prepares the current life, the player p() and the world sp(),
 * makes its calls and reads the same state back. A drawn name shows up both on the character and
 * in the life's used_names. Exact names come from scripted draws, while free draws are held to
 * ranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/team_entity.hpp"
#include "world/text_format.hpp"
#include "characters_fixture.hpp"

using game::npc;
using game::npc_tool;
using game::team_type;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

struct npc_creation : world_test::characters_fixture {
  npc& character(std::size_t index) { return *sp().npcs.at(index); }

  // Packs an action into a pair so that whole pools can be compared in order: the id, then need_cd
  // * 10 + run_level. A cooldown of 2 at level 1 gives 21. The packing stays unambiguous while
  // run_level is below 10.
  static std::vector<std::pair<int, int>> actions(const npc& n) {
    std::vector<std::pair<int, int>> list;
    for (const auto& a : n.ac_pool) list.emplace_back(a.id, a.need_cd * 10 + a.run_level);
    return list;
  }
};

TEST_F(npc_creation, a_new_life_has_yixin_and_thirty_sect_characters_in_order) {
  // Two names from before the start show that new names are appended and not written over the old
  // ones: 2 + 30 gives the 32 checked at the end.
  life->used_names = {"旧名一", "旧名二"};
  npc_tool::npc_start();
  ASSERT_EQ(sp().npcs.size(), 31u);
  const npc& yixin = character(0);
  EXPECT_EQ(yixin.id, 5);
  EXPECT_EQ(game::or_empty(yixin.name), "亦心");
  EXPECT_EQ(game::or_empty(yixin.npc_id), "飞贼");
  EXPECT_EQ(game::life_skill::find_skill(yixin.life_skill, game::ids::life_skill::xingqie)->level, 3);

  struct sect_row {
    team_type sect;
    const char* title;
    int place;
  };
  const std::vector<sect_row> rows = {{team_type::shanhai, "山海司武员", 13}, {team_type::hehuan, "合欢坊弟子", 15},
                                      {team_type::fengu, "焚谷教信众", 14},   {team_type::wangui, "万鬼宗弟子", 16},
                                      {team_type::jianyi, "剑一阁弟子", 12}};
  std::set<std::string> names;
  for (std::size_t i = 1; i < 31; ++i) {
    const npc& n = character(i);
    // Six characters in a row share a sect: i = 1 to 6 gives row 0, i = 25 to 30 gives row 4. The
    // row order is therefore part of what is tested.
    const sect_row& row = rows.at((i - 1) / 6);
    SCOPED_TRACE(n.id);
    EXPECT_EQ(n.id, 999 + static_cast<int>(i));
    EXPECT_EQ(n.team.teamtype, row.sect);
    EXPECT_EQ(game::or_empty(n.npc_id), row.title);
    EXPECT_EQ(n.now_place, row.place);
    EXPECT_EQ(n.heart_value, 0);
    EXPECT_GE(n.intelligence, 0);
    EXPECT_LE(n.intelligence, 9);
    // Counted in characters, because size() on the string itself would count the bytes of its
    // encoding.
    const std::size_t syllables = game::code_points(game::or_empty(n.name)).size();
    EXPECT_TRUE(syllables == 2 || syllables == 3);
    names.insert(game::or_empty(n.name));
    EXPECT_GE(n.npc_nature.size(), 1u);
    EXPECT_LE(n.npc_nature.size(), 3u);
    // A set drops duplicates, so equal sizes mean that no nature was given twice. The same trick
    // serves the body arts below.
    EXPECT_EQ(std::set<int>(n.npc_nature.begin(), n.npc_nature.end()).size(), n.npc_nature.size());
    EXPECT_EQ(std::set<int>(n.can_study_body_art_skill.begin(), n.can_study_body_art_skill.end()).size(),
              n.can_study_body_art_skill.size());
    EXPECT_FALSE(n.bag.empty());
    EXPECT_GE(n.money, 1);
    EXPECT_LE(n.money, 19);
    switch (row.sect) {
      case team_type::shanhai:
        EXPECT_EQ(n.strength, 100);
        EXPECT_EQ(n.body_art, 100);
        EXPECT_THAT(actions(n), ElementsAre(std::pair{0, 0}, std::pair{2, 0}));
        break;
      case team_type::hehuan:
        // 21 is cooldown 2 and level 1, so this sect's own action comes first and outranks the two
        // level 0 actions behind it.
        EXPECT_THAT(actions(n), ElementsAre(std::pair{4, 21}, std::pair{0, 0}, std::pair{2, 0}));
        break;
      case team_type::fengu: EXPECT_THAT(actions(n), ElementsAre(std::pair{0, 0}, std::pair{2, 0})); break;
      case team_type::wangui: {
        const auto& ghosts = n.find_jingjie(team_type::wangui)->nagui_list;
        EXPECT_GE(ghosts.size(), 1u);
        EXPECT_LE(ghosts.size(), 9u);
        for (const auto& ghost : ghosts) {
          EXPECT_GE(ghost->id, 1);
          EXPECT_LE(ghost->id, 3);
          EXPECT_EQ(ghost->this_race, game::race::ghost);
          EXPECT_GE(ghost->reward_money, 1);
          EXPECT_LE(ghost->reward_money, 5);
          EXPECT_EQ(ghost->skill.size(), 2u);
        }
        break;
      }
      // Of the five rows only jianyi reaches this branch.
      default: EXPECT_THAT(n.can_study_body_art_skill, Contains(0)); break;
    }
  }
  EXPECT_EQ(names.size(), 30u);
  EXPECT_THAT(names, Not(Contains("旧名一")));
  ASSERT_EQ(life->used_names.size(), 32u) << "the thirty names join the life's name file";
  for (const std::string& name : names) EXPECT_THAT(life->used_names, Contains(name));
}

// The combination adds 10 to the starting heart: character 6 starts at 15 instead of 5, and a sect
// member at 10 instead of 0. It is read when the character is added, so clearing it affects later
// arrivals only. Adding id 6 twice makes two separate characters.
TEST_F(npc_creation, combination_14_makes_everyone_fonder) {
  p().combo = {game::ids::combo::renyuan};
  npc_tool::add_npc(6);
  npc_tool::add_team_npc("周言", team_type::fengu, 1012);
  EXPECT_EQ(character(0).heart_value, 15);
  EXPECT_EQ(character(1).heart_value, 10);
  p().combo.clear();
  npc_tool::add_npc(6);
  EXPECT_EQ(character(2).heart_value, 5);
}

// A rejected draw spends its three numbers, so the retry goes on with the next three. The accepted
// name is then recorded in used_names.
TEST_F(npc_creation, a_name_taken_in_this_life_is_drawn_again) {
  life->used_names = {"李豪"};
  // Surname 李, syllable 豪, a coin of 1 for no third syllable; then 李, 言, 1.
  engine::random::script_ints({0, 0, 1, 0, 1, 1});
  EXPECT_THAT(npc_tool::get_random_name(1), ElementsAre("李言"));
  EXPECT_THAT(life->used_names, ElementsAre("李豪", "李言"));
}

TEST_F(npc_creation, with_every_name_given_a_name_is_given_again_with_a_warning) {
  const std::vector<std::string> first = game::code_points(
      "李王张刘陈杨黄赵周吴徐孙朱马胡郭林何高梁郑罗宋谢唐韩曹许邓萧冯曾程蔡彭潘袁於董余苏叶吕魏蒋田杜丁沈姜范江傅钟卢"
      "汪戴崔任陆廖姚方金邱夏谭韦贾邹石熊孟秦阎薛侯雷白龙段郝孔邵史毛常万顾赖武康贺严尹钱施牛洪龚");
  // The set removes repeated syllables, so that the product below counts distinct combinations.
  const std::set<std::string> second_syllables = [] {
    const auto list = game::code_points(
        "豪言玉意泽彦轩景正程诚宇澄安青旭恒思嘉宏皓成玮桦达韵磊博昌信彤逸柏新劲鸿文恩远翰圣哲家林行律本乐康昊麦冬武茂才军飞"
        "明天伦峰志辰亦");
    return std::set<std::string>(list.begin(), list.end());
  }();
  const std::set<std::string> third_syllables = [] {
    const auto list = game::code_points(
        "佳彤自怡颖宸雅微羽馨思纾欣元凡晴玥宁蕾桑妍萱宛灵烟文柏艺以如雪璐言婷青安昕淑云忻梓江丽梦沁访忆慧娅茹嘉幻辰雨蕊芸亦");
    return std::set<std::string>(list.begin(), list.end());
  }();
  // 58 is the 57 third syllables plus the case of having none. The product, 371,200 names, guards
  // the lists copied here: one missing name would leave a free one to draw, and the warning might
  // not come.
  ASSERT_EQ(second_syllables.size() * (third_syllables.size() + 1) * first.size(), 100u * 64u * 58u);
  for (const std::string& s : first) {
    for (const std::string& g : second_syllables) {
      life->used_names.push_back(s + g);
      for (const std::string& t : third_syllables) life->used_names.push_back(s + g + t);
    }
  }
  std::vector<engine::log_entry> warnings;
  // The callback holds a reference to the local vector, so it has to be unsubscribed before that
  // vector goes out of scope. It records whatever is logged meanwhile, so the count of 2 also
  // means that nothing else was reported.
  const auto token = engine::log::subscribe([&](const engine::log_entry& e) { warnings.push_back(e); });
  const std::vector<std::string> names = npc_tool::get_random_name(2);
  engine::log::unsubscribe(token);
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(npc_creation, a_jianyi_member_learns_a_pooled_sword_technique_or_keeps_its_two_skills) {
  npc_tool::add_team_npc("林安", team_type::jianyi, 1024);
  EXPECT_THAT(character(0).skill.size(), 2u) << "no pooled book: the starting skills stay";

  // The book of kind 1 goes in first with id 1000, the one of kind 0 second with id 1001. Taking
  // simply the front of the pool would teach 1000, so the expected 1001 shows that the kind
  // decides.
  for (int kind : {1, 0}) {
    auto book = std::make_shared<game::item>();
    book->id = 1000 + (kind == 1 ? 0 : 1);
    book->item_Type = game::item_type::gongfa;
    book->gongfa_small_type = kind;
    sp().extra_body_art_item.push_back(book);
    auto technique = std::make_shared<game::skill>();
    technique->id = book->id;
    technique->level_up_exp = {10, 20, 30, 40};
    sp().extra_body_art_skill.push_back(technique);
    // The pool holds ids, not books. Item, technique and pool entry are tied together by sharing
    // one id.
    sp().extra_body_art_item_pool.push_back(book->id);
  }
  npc_tool::add_team_npc("林宇", team_type::jianyi, 1025);
  // The pooled technique replaces the two starting skills instead of joining them.
  ASSERT_EQ(character(1).skill.size(), 1u);
  EXPECT_EQ(character(1).skill.at(0)->id, 1001);
  EXPECT_EQ(sp().extra_body_art_item_pool.size(), 2u) << "the book stays in the pool";
}

TEST_F(npc_creation, a_starting_purse_and_bag) {
  for (int round = 0; round < 30; ++round) {
    auto n = npc::creat_partner();
    // A purse of 500 shows that the starting money is set, not added: the result still has to lie
    // between 1 and 19.
    n->money = 500;
    npc_tool::npc_bag_start(*n);
    EXPECT_GE(n->money, 1);
    EXPECT_LE(n->money, 19);
    int pieces = 0;
    int pills = 0;
    for (const auto& stack : n->bag) {
      // Pieces are summed over the stacks, because equal items can share one stack and the number
      // of stacks may be smaller than the number of items.
      pieces += stack->num;
      if (stack->item_Type == game::item_type::danyao) ++pills;
      EXPECT_NE(stack->item_Type, game::item_type::gongfa) << "no pooled book: treasures instead";
      if (stack->item_Type == game::item_type::lingbao) {
        EXPECT_THAT((std::vector{1, 10, 16, 18, 19}), Not(Contains(stack->id)));
        EXPECT_LE(stack->id, 21);
      }
    }
    EXPECT_GE(pieces, 3);
    EXPECT_LE(pills, 1);
  }
}

// The argument of dead() tells whether the player did the killing. The replacement keeps the id
// but draws a new name, which joins used_names like any other.
TEST_F(npc_creation, a_sect_character_who_dies_is_replaced_under_its_id) {
  npc_tool::add_team_npc("宋玉", team_type::hehuan, 1007);
  auto partner = npc::creat_partner();
  partner->id = 1003;
  partner->name = "郑青";
  partner->is_partner = true;
  // The sect is what earns this partner a successor, and it is also the sect whose goodwill falls
  // by 5 below.
  partner->change_team(team_type::shanhai);
  life->partners.push_back(partner);

  sp().npcs.at(0)->dead(false);
  ASSERT_EQ(sp().npcs.size(), 1u);
  EXPECT_EQ(sp().npcs.at(0)->id, 1007);
  EXPECT_NE(game::or_empty(sp().npcs.at(0)->name), "宋玉");
  EXPECT_THAT(life->used_names, Contains(game::or_empty(sp().npcs.at(0)->name)));
  EXPECT_TRUE(log_lines().empty()) << "no goodwill is lost when the player did not kill";

  // The local pointer keeps the character alive while the call removes it from the partner list.
  partner->dead(true);
  EXPECT_TRUE(life->partners.empty());
  ASSERT_EQ(sp().npcs.size(), 2u) << "a partner of a sect is replaced among the world's characters";
  EXPECT_EQ(sp().npcs.at(1)->id, 1003);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::shanhai), -5);
  EXPECT_THAT(life->forgotten, ElementsAre("宋玉", "郑青"));

  npc_tool::add_npc(5);
  sp().npcs.back()->dead(true);
  EXPECT_EQ(sp().npcs.size(), 2u) << "a named character leaves no one behind";
}

// Ids are made to collide on purpose: 0 belongs to the player and a partner, 1001 to a partner and
// a world character. The earlier group wins in both cases, and an unknown id such as 77 gives
// null.
TEST_F(npc_creation, lookups_by_id_take_the_player_then_partners_then_the_world) {
  auto partner = npc::creat_partner();
  partner->id = 0;
  life->partners.push_back(partner);
  auto second = npc::creat_partner();
  second->id = 1001;
  life->partners.push_back(second);
  npc_tool::add_team_npc("吴昊", team_type::shanhai, 1001);
  npc_tool::add_team_npc("吴明", team_type::shanhai, 1002);
  EXPECT_EQ(npc_tool::find_character_by_id(0), life->p);
  EXPECT_EQ(npc_tool::find_character_by_id(1001), second);
  EXPECT_EQ(npc_tool::find_character_by_id(1002), sp().npcs.at(1));
  EXPECT_EQ(npc_tool::find_character_by_id(77), nullptr);
}

// The two lists handle emptiness and spacing differently: no gift type gives a word of its own, no
// nature an empty string. A gift type is followed by one space, a nature is preceded by two.
TEST_F(npc_creation, words_of_gifts_and_natures) {
  npc n;
  EXPECT_EQ(n.get_like_gift_type_name(), "无");
  EXPECT_EQ(n.get_npc_nature_name(), "");
  n.like_gift_type = {game::gift_type::fish, game::gift_type::wood};
  EXPECT_EQ(n.get_like_gift_type_name(), "鱼类 植物类 ");
  n.npc_nature = {3, 4};
  EXPECT_EQ(n.get_npc_nature_name(), "  冷淡  宽厚");
  n.npc_nature = {12};
  EXPECT_EQ(n.get_npc_nature_name(), "  念旧");
}

}  // namespace
