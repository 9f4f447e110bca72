/*
 * Starts battles on the full game screen through event code -2 and checks who ends up on either
 * side and what the battle panel shows. A test fills ui().enemys and ui().partners, adjusts the
 * player, the fight id or the enemy name, and then calls start(), which raises the event and runs
 * one frame. The result is read from battle().fight_characters, where team 0 is the player's side
 * and team 1 the enemies. Whatever should influence a fight has to be in place before start().
 * Calling start() again in one test gathers the fighters anew from the state of that moment.
 */
#include <gmock/gmock.h>

#include "combat/fight_script.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/text_format.hpp"
#include "world/buff.hpp"
#include "world/item.hpp"

namespace {

using game::fight_character;
using ::testing::ElementsAre;

// Battles started on the real game screen as the queue code -2 starts them.
struct battle_setup : game_scene_test::game_scene_fixture {
  void SetUp() override {
    game_scene_fixture::SetUp();
    ui().enemys.clear();
    ui().enemy_name = "山匪";
    ui().enemy_qianzhui = "拦路的";
    ui().fight_id = 1;
  }

  game::fight_script& battle() const { return game::fight_script::instace.get(); }

  // Adds to ui().enemys without clearing it, so a test that wants a fresh group clears the list
  // first. The number in the name shows which of the foes are left after a start.
  void enemies(int count) {
    for (int i = 0; i < count; ++i) {
      ui().creat_a_enemy("山匪" + std::to_string(i), false, 60, 60, game::race::man, game::gender_type::male,
                         game::element::fire, game::team_type::none);
    }
  }
  // The returned pointer is the one in ui().partners, so changes made to it before start() reach
  // the fight.
  std::shared_ptr<game::npc> partner(int id, bool can_fight) {
    auto n = std::make_shared<game::npc>();
    n->id = id;
    n->name = "同伴" + std::to_string(id);
    n->is_can_fight = can_fight;
    n->change_jingjie(game::team_type::none, 1);
    ui().partners.push_back(n);
    return n;
  }
  void start() {
    ui().creat_event(-2);
    rt.frames(1);
  }
  // The reference points into the current list of fighters: take what is needed from it before the
  // next start(), which builds new ones. An empty side throws and so fails the test.
  const fight_character& first_on(int team) const {
    for (const auto& f : battle().fight_characters) {
      if (f->team == team) return *f;
    }
    throw std::logic_error("nobody on that side");
  }
  // Names come in the order of the fighter list, so ElementsAre on the result checks order as well
  // as membership.
  std::vector<std::string> names_on(int team) const {
    std::vector<std::string> names;
    for (const auto& f : battle().fight_characters) {
      if (f->team == team) names.push_back(f->_name);
    }
    return names;
  }
};

TEST_F(battle_setup, the_panel_opens_with_its_title_prefix_log_and_strip) {
  enemies(2);
  // The high body_art is meant to put the player first in the order; the ASSERT on id 0 confirms
  // it before the prefix is read. With him in front the prefix stays empty although the setup gave
  // one.
  p().body_art = 1000;
  start();
  EXPECT_TRUE(ui().fight_plane->active_self());
  EXPECT_TRUE(ui().fight_background_plane->active_self());
  EXPECT_EQ(battle().title_text->value, "战斗信息,第1回合");
  ASSERT_EQ(battle().fight_characters.front()->id, 0);
  EXPECT_EQ(battle().enemy_qianzhui_text->value, "");
  EXPECT_NE(battle().player_texts.at(0)->value.find(game::or_empty(p().name)), std::string::npos);
  EXPECT_EQ(battle().fight_characters.size(), 3u);
  EXPECT_EQ(battle().action_line_partent->child_count(), 3);
  const std::string& log = battle().fight_info_text->value;
  EXPECT_NE(log.find("|--------------------------------------------|\n"), std::string::npos);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(battle_setup, decoys_draw_foes_off_a_party_but_never_its_last) {
  game::item::add_item_to_bag(p(), 0, game::item_type::fabao, 1);
  // A copied item is a separate stack, so the bag holds two decoys. Three foes less two leaves
  // 山匪0.
  p().bag.push_back(std::make_shared<game::item>(*p().bag.back()));
  enemies(3);
  start();
  EXPECT_EQ(ui().enemys.size(), 1u);
  EXPECT_THAT(names_on(1), ElementsAre("山匪0"));

  ui().enemys.clear();
  enemies(1);
  start();
  EXPECT_EQ(ui().enemys.size(), 1u);
}

TEST_F(battle_setup, the_shanhai_bureau_sends_followers_by_post) {
  enemies(1);
  p().team.teamtype = game::team_type::shanhai;
  p().team.shanhaisi_zhiwei = 2;
  start();
  EXPECT_EQ(names_on(0).size(), 1u);

  p().team.shanhaisi_zhiwei = 3;
  start();
  // Sorting takes the order of the fighter list out of the comparison. The expected names must
  // then stand in byte order themselves.
  auto own = names_on(0);
  std::sort(own.begin(), own.end());
  EXPECT_THAT(own, ElementsAre(p().name, "八卦卫的随从0", "八卦卫的随从1", "八卦卫的随从2"));
  // A follower is not the main player: the rules kept for him (his gear of war, his learning, the
  // sure dodge) look for id 0 on the player's side.
  for (const auto& f : battle().fight_characters) {
    if (f->_name.find("的随从") == std::string::npos) continue;
    EXPECT_NE(f->id, 0) << f->_name;
  }

  p().team.shanhaisi_zhiwei = 4;
  start();
  EXPECT_EQ(std::count_if(battle().fight_characters.begin(), battle().fight_characters.end(),
                          [](const auto& f) { return f->_name.rfind("四象卫的随从", 0) == 0; }),
            3);
}

TEST_F(battle_setup, partners_join_unless_they_rest_or_the_bride_is_the_foe) {
  enemies(1);
  partner(1, true);
  partner(3, false);
  // This one is ready to fight and still stays out, so the flag alone does not admit a partner.
  partner(4, true);
  start();
  EXPECT_THAT(names_on(0), ::testing::UnorderedElementsAre(p().name, "同伴1"));

  ui().enemy_name = "新婚妻子";
  start();
  EXPECT_THAT(names_on(0), ElementsAre(p().name));
}

TEST_F(battle_setup, a_partners_captured_ghosts_fight_beside_her_and_take_no_gear_effects) {
  enemies(1);
  auto keeper = partner(1, true);
  // The realm has to exist before find_jingjie can return it and its ghost list can be filled.
  keeper->change_jingjie(game::team_type::wangui, 1);
  auto ghost = game::player::creat_player();
  ghost->name = "小鬼";
  ghost->this_race = game::race::ghost;
  ghost->reward_money = 3;
  ghost->this_deskills = {game::ids::deskill::wushen};
  ghost->body_art = 100;
  ghost->zhuangbei = game::ids::item::zhuangbei::xuangui_jia.id;
  keeper->find_jingjie(game::team_type::wangui)->nagui_list.push_back(ghost);
  start();
  const auto found = std::find_if(battle().fight_characters.begin(), battle().fight_characters.end(),
                                  [](const auto& f) { return f->_name == "小鬼"; });
  ASSERT_NE(found, battle().fight_characters.end());
  const auto& fighter = **found;
  EXPECT_EQ(fighter.team, 0);
  EXPECT_TRUE(fighter.is_wanguizongxiaogui);
  EXPECT_EQ(fighter.extra_jianyi, 3);
  // The yardstick is a fighter built directly from the same ghost, so being in the battle must add
  // no defence for the armour it wears.
  EXPECT_FLOAT_EQ(fighter.body_art_defense, fight_character(ghost, 0).body_art_defense);
}

TEST_F(battle_setup, the_tribunal_without_war_spirit_leaves_the_enemies_as_they_are) {
  enemies(1);
  ui().fight_id = game::ids::fight::shiyue_zhuisha;
  start();
  const auto& foe = first_on(1);
  // Built outside the battle and held by value, this baseline stays valid over the second start().
  const fight_character plain(ui().enemys.front(), 1);
  EXPECT_FLOAT_EQ(foe.max_hp, plain.max_hp);
  EXPECT_FLOAT_EQ(foe.strong_attack, plain.strong_attack);

  auto spirit = std::make_shared<game::buff>();
  spirit->id = game::ids::buff::zhanyi;
  spirit->value1 = 2;
  p().buff_list.push_back(spirit);
  start();
  // Maximum and current health rise together: a foe with 100 enters with 144 of 144.
  EXPECT_FLOAT_EQ(first_on(1).max_hp, plain.max_hp * 1.44f);
  EXPECT_FLOAT_EQ(first_on(1).hp, plain.max_hp * 1.44f);
}

TEST_F(battle_setup, the_blood_butterfly_nest_brings_four_butterflies) {
  enemies(1);
  ui().fight_id = game::ids::fight::chixuedie_chaoxue;
  start();
  EXPECT_THAT(names_on(1), ElementsAre("山匪0", "赤血蝶", "赤血蝶", "赤血蝶", "赤血蝶"));
}

TEST_F(battle_setup, with_both_automatic_switches_on_the_question_comes_first) {
  // Both switches are set before the start. Declining the question also turns automatic fighting
  // off.
  battle().auto_fight_toggle->set_is_on(true);
  battle().ask_auto_fight_toggle->set_is_on(true);
  enemies(1);
  start();
  ASSERT_TRUE(battle().auto_ask_plane->active_self());
  press(battle().cancel_auto_fight_button);
  EXPECT_FALSE(battle().auto_ask_plane->active_self());
  EXPECT_FALSE(battle().auto_fight_toggle->is_on());
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
