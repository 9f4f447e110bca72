/*
 * Plays battles from the event that prepares them, through the command rows and the end row, to
 * the outcome event and the handing over of loot. Other tests call the enemy and loot functions
 * directly to pin down who appears and what is paid. Both kinds work on shared state: the screen
 * holds the foes, their name, the fight and its reward, while the saved world holds the result,
 * the guardian pool and the queued events. Tests therefore set or clear these before each step
 * that reads them. The fixture starts with a strong player, and a test that needs a defeat weakens
 * him first.
 */
#include <gmock/gmock.h>

#include "combat/enemy_setup.hpp"
#include "combat/fight_script.hpp"
#include "engine/random.hpp"
#include "persistence/save_date.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/checked.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace ev = game::ids::event;
namespace fight = game::ids::fight;

// Battles on the real game screen, from the event that prepares them to the settlement.
struct battle_flow : game_scene_test::game_scene_fixture {
  // The base fixture must come first, since p() belongs to the scene it builds. get_strength()
  // follows the change of the element, as it does wherever these tests alter an element and then
  // count on the strength.
  void SetUp() override {
    game_scene_fixture::SetUp();
    p().set_element_value(game::element::gold, 3000);
    p().get_strength();
    p().body_art = 3000;
    p().change_jingjie(game::team_type::none, 6);
  }
  // The scripted draws are static and would otherwise reach the next test, so they go before the
  // scene is torn down.
  void TearDown() override {
    engine::random::clear_script();
    game_scene_fixture::TearDown();
  }

  game::fight_script& battle() const { return game::fight_script::instace.get(); }

  // The rows of the command area, by caption.
  std::vector<std::string> rows() const {
    // Read anew on each call, because the command area changes between arts, targets and end rows;
    // a list kept from before a press is out of date.
    std::vector<std::string> captions;
    for (const auto& row : battle().skill_parent->children()) {
      captions.push_back(row->get_component_in_children<engine::text>(true)->value);
    }
    return captions;
  }
  // Throws when the caption is missing, so the test fails with the caption in its message and
  // never presses an empty reference. The first row with the caption wins.
  engine::ref<engine::button> row(const std::string& caption) const {
    for (const auto& r : battle().skill_parent->children()) {
      if (r->get_component_in_children<engine::text>(true)->value == caption) return r->get_component<engine::button>();
    }
    throw std::logic_error("no row " + caption);
  }
  // The position among the captions is used as the position in select_items, so the two lists must
  // run in parallel. It needs exactly one open event panel.
  engine::ref<engine::button> answer(const std::string& caption) const {
    auto& panel = only_panel();
    const auto captions = answers(panel);
    for (std::size_t i = 0; i < captions.size(); ++i) {
      if (captions.at(i) == caption) return panel.select_items.at(i);
    }
    throw std::logic_error("no answer " + caption);
  }
  // Reads away the tutorials that the battle opened, as a person closes each popup.
  void close_tutorials() {
    // Children without a course_plane are passed over, so this does nothing when no popup is open.
    for (const auto& child : ui().object().children()) {
      if (const auto popup = child->get_component<game::course_plane>()) press(popup->close_button);
    }
  }
  // Presses a row of the command area once the tutorials are read.
  void press_row(const std::string& caption) {
    close_tutorials();
    press(row(caption));
    rt.frames(1);
  }
  // Lets the battle fight itself until its end row shows.
  void fight_it_out() {
    // At most 600 steps of 0.2, that is 120 units of game time, so a stuck battle cannot hang the
    // test. Running out raises no failure here: callers must check the rows afterwards. Either end
    // row stops the loop, the one that returns to the story or the one that ends the life.
    for (int i = 0; i < 600 && rows() != std::vector<std::string>{"返回"} &&
                    rows() != std::vector<std::string>{"结束转生"};
         ++i) {
      rt.advance(0.2);
    }
  }
  // Opens a fighting event and presses its battle answer.
  void into_battle(int event_id, const std::string& caption) {
    serve({event_id});
    press(answer(caption));
    rt.frames(1);
  }
};

TEST_F(battle_flow, an_event_leads_into_a_battle_then_the_outcome_and_the_loot) {
  // With automatic fighting on, the test needs to press no command row; advancing the time carries
  // the battle to its end.
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(true);
  battle().ask_auto_fight_toggle->set_is_on(false);
  into_battle(fight::diaocha_yaoqi, "拔刀相向");
  ASSERT_TRUE(ui().fight_plane->active_self()) << first_error();
  EXPECT_EQ(ui().enemy_name, "调查妖气来源的斩妖卫");
  fight_it_out();
  ASSERT_THAT(rows(), ElementsAre("返回")) << first_error();
  EXPECT_NE(battle().log_text().find("战斗胜利"), std::string::npos);
  // A copy of the list, taken before the battle is left, so the check of the bag at the end does
  // not depend on what later events do to fight_reward. The stacks themselves are still shared.
  const auto loot = ui().fight_reward;
  ASSERT_FALSE(loot.empty());
  press_row("返回");
  EXPECT_FALSE(ui().fight_plane->active_self());
  EXPECT_TRUE(sp().fight_result);
  ASSERT_THAT(open_ids(), ElementsAre(ev::zhandou_jieguo));
  EXPECT_THAT(answers(only_panel()),
              ElementsAre("抹除调查妖气来源的斩妖卫", "饶调查妖气来源的斩妖卫一命"));
  // Read before the answer is pressed, so that the +5 is measured against what the player had.
  const int bounty = p().reward_money;
  press(answer("抹除调查妖气来源的斩妖卫"));
  rt.frames(1);
  ASSERT_THAT(open_ids(), ElementsAre(ev::jisha));
  EXPECT_THAT(only_panel().event_info->value, HasSubstr("(悬赏+5,道义-5)"));
  EXPECT_EQ(p().reward_money, bounty + 5);
  for (const auto& stack : loot) {
    // Asks for at least one of each looted stack, not for the full count.
    EXPECT_TRUE(game::item::check_have_item(p().bag, stack->id, stack->item_Type, 1)) << stack->id;
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(battle_flow, a_lost_judgement_returns_to_the_outcome_and_a_lost_fight_ends_the_life) {
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(true);
  battle().ask_auto_fight_toggle->set_is_on(false);
  // Undoes the strength given by SetUp, so that the automatic fight is lost. The realm stays as it
  // was.
  p().set_element_value(game::element::gold, 1);
  p().get_strength();
  p().body_art = 1;
  into_battle(fight::tianqian, "以身抗天");
  fight_it_out();
  EXPECT_NE(battle().log_text().find("战斗失败\n你被天道正法了。"), std::string::npos);
  // This defeat still offers the way back, so the story goes on to the outcome event; the fight in
  // the may-not-be-lost test ends with the other row.
  ASSERT_THAT(rows(), ElementsAre("返回"));
  press_row("返回");
  EXPECT_FALSE(sp().fight_result);
  EXPECT_THAT(open_ids(), ElementsAre(ev::zhandou_jieguo));
}

// The player transforms and sweeps the foes' side, the foe answers with its sword rain; the
// transformation's loss to the record is saved with the life, and the log ends on the outcome.
TEST_F(battle_flow, a_battle_of_special_skills_keeps_the_transformations_loss_and_ends_the_log_on_its_outcome) {
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(false);
  // With the list emptied first, the menu holds just the two arts that the loop below looks for,
  // and no other art can decide the battle.
  p().skill.clear();
  game::skill::add_skills(p(), std::vector<int>{game::ids::skill::bianshen_18, game::ids::skill::yingwei_35});
  ui().enemys.clear();
  const auto foe = ui().creat_a_enemy("剑冢守卫", false, 1500, 1500, game::race::man, game::gender_type::male,
                                      game::element::gold, game::team_type::none);
  foe->change_jingjie(game::team_type::none, 6);
  foe->skill.clear();
  game::skill::add_skill(*foe, game::ids::skill::yingwei_34, 1);
  // Taken before the battle, because the transformation changes the live player; the expected half
  // is an integer division, so an odd value rounds down.
  const int body_art = p().body_art;
  const int strength = p().strength;
  // The foes are made by hand, so no event is served: the fight is named and creat_event(-2)
  // starts the battle with the list as it stands.
  ui().fight_id = fight::diaocha_yaoqi;
  ui().creat_event(-2);
  rt.frames(1);
  ASSERT_TRUE(ui().fight_plane->active_self()) << first_error();
  // The player's turns through the command menu: the transformation first, then the sweep.
  for (int i = 0; i < 600 && rows() != std::vector<std::string>{"返回"} &&
                  rows() != std::vector<std::string>{"结束转生"};
       ++i) {
    // One art at most per round, the transformation tried before the sweep. While neither is on
    // the menu, the round merely lets time pass.
    const auto shown = rows();
    for (const char* art : {"魔化", "阳剑"}) {
      if (std::find(shown.begin(), shown.end(), art) == shown.end()) continue;
      press_row(art);
      // rows() is called again after the art was pressed, so front() is a target here and no
      // longer an art.
      press_row(rows().front());  // the only target: the player himself, or the foes' whole side
      break;
    }
    rt.advance(0.2);
  }
  const std::string log = battle().log_text();
  EXPECT_THAT(log, HasSubstr("使用魔化[LV1]使自己"));
  EXPECT_THAT(log, HasSubstr("使用阳剑[LV1]造成伤害"));
  EXPECT_THAT(log, HasSubstr("使用阴剑[LV1]造成"));
  // The outcome is the log's newest line.
  ASSERT_GE(log.size(), 1u);
  // The log ends with a line break, so the search starts one character before it. For "a\n战斗胜利\n"
  // it finds the break after "a" and the last line remains; with a single line nothing is found
  // and the whole log is taken.
  const std::size_t last = log.rfind('\n', log.size() - 2);
  const std::string newest = log.substr(last == std::string::npos ? 0 : last + 1);
  // Either side may win, as no draw is scripted; what matters is that nothing is logged after the
  // outcome.
  EXPECT_TRUE(newest == "战斗胜利\n" || newest == "战斗失败\n") << newest;
  EXPECT_EQ(p().body_art, body_art / 2);
  EXPECT_LT(p().strength, strength);

  ui().save_data();
  // Loads the save into a separate object, so the checks below read the stored record and not the
  // live player.
  const game::special_value saved = game::save_date::load(1, true);
  EXPECT_EQ(game::checked(saved.p).body_art, body_art / 2);
  EXPECT_EQ(saved.p->strength, p().strength);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(battle_flow, a_defeat_in_a_fight_that_may_not_be_lost_offers_only_the_end) {
  ui().enemys.clear();
  ui().creat_a_enemy("斩妖卫", false, 10000, 10000, game::race::man, game::gender_type::male, game::element::fire,
                     game::team_type::none);
  ui().fight_id = fight::diaocha_yaoqi;
  ui().creat_event(-2);
  rt.frames(1);
  // Team 0 is the player's side. Its health is set to zero and the check is called by hand, so the
  // defeat is certain and no turn has to be played.
  for (const auto& f : battle().fight_characters) {
    if (f->team == 0) f->hp = 0.0f;
  }
  EXPECT_TRUE(battle().check_win_dead());
  EXPECT_THAT(rows(), ElementsAre("结束转生"));
}

TEST_F(battle_flow, a_sure_flight_leaves_the_battle_and_returns_to_the_flight_event) {
  // This combo makes the flight certain, so no draw needs a script; automatic fighting is off so
  // that the menu waits for the press.
  p().combo.push_back(game::ids::combo::taopao_bicheng);
  battle().auto_fight_toggle->set_is_on(false);
  p().reward_money = 10;
  serve({fight::xuanshang_zhuibu});
  // The hunter's drawn skills must not give him the first strike.
  for (const auto& hunter : ui().enemys) game::skill::remove_skill(hunter->skill, game::ids::skill::feilei);
  press(answer("迎上前去"));
  rt.frames(1);
  // The player is by far the fastest: the command menu is his.
  ASSERT_EQ(rows().back(), "逃跑") << first_error();
  press_row("逃跑");
  EXPECT_NE(battle().log_text().find("逃跑成功！"), std::string::npos);
  ASSERT_THAT(rows(), ElementsAre("返回"));
  press_row("返回");
  EXPECT_FALSE(ui().fight_plane->active_self());
  ASSERT_THAT(open_ids(), ElementsAre(ev::taopao));
  EXPECT_THAT(only_panel().event_info->value, HasSubstr("你成功的逃离了与"));
}

TEST_F(battle_flow, fleeing_the_disaster_keeps_the_monsters_wounds) {
  p().combo.push_back(game::ids::combo::taopao_bicheng);
  battle().auto_fight_toggle->set_is_on(false);
  // The disaster's health is kept in the world and not in the battle, which lets its wounds
  // outlast a flight.
  sp().world_nd.fight_id = fight::huangzai_huashen;
  sp().world_nd.name = "蝗灾化身";
  sp().world_nd.monster_hp = 5000.0f;
  // The monster is far faster; the first-strike art gives the player the first turn.
  game::skill::add_skill(p(), game::ids::skill::feilei, 1);
  into_battle(fight::huangzai_huashen, "迎战蝗王");
  // Wounds the monster after the battle has begun. The world still starts from 5000, so finding
  // 1234.5 there later proves that fleeing wrote it back.
  for (const auto& f : battle().fight_characters) {
    if (f->team == 1) f->hp = 1234.5f;
  }
  ASSERT_EQ(rows().back(), "逃跑") << first_error();
  press_row("逃跑");
  EXPECT_FLOAT_EQ(sp().world_nd.monster_hp, 1234.5f);
}

TEST_F(battle_flow, the_bounty_decides_who_comes_for_the_player) {
  struct bounty_case {
    int bounty;
    int partners;
    std::vector<std::string> names;
  };
  // In each row there is one foe more than the player has partners, while the bounty picks the
  // title. The numbers differ: followers count from 1 behind a leader without a number, the other
  // guards from 0.
  for (const auto& c : {bounty_case{150, 2, {"八卦卫", "八卦卫的随从1", "八卦卫的随从2"}},
                        bounty_case{60, 0, {"除魔卫0"}}, bounty_case{10, 1, {"斩妖卫0", "斩妖卫1"}}}) {
    p().reward_money = c.bounty;
    // The screen is kept through the loop, so partners of the round before would add foes to this
    // one.
    ui().partners.clear();
    for (int i = 0; i < c.partners; ++i) {
      auto n = std::make_shared<game::npc>();
      n->id = 20 + i;
      ui().partners.push_back(n);
    }
    game::creat_enemy(ui(), fight::xuanshang_zhuibu);
    std::vector<std::string> names;
    for (const auto& e : ui().enemys) names.push_back(game::or_empty(e->name));
    EXPECT_EQ(names, c.names) << c.bounty;
    EXPECT_EQ(ui().enemy_qianzhui, "悬赏你而来的");
  }
  p().reward_money = 250;
  // With a single element in the pool the choice of guardian is certain: fire brings the vermilion
  // guard.
  sp().sixiang_pool = {game::element::fire};
  game::creat_enemy(ui(), fight::xuanshang_zhuibu);
  ASSERT_EQ(ui().enemys.size(), 1u);
  EXPECT_EQ(ui().enemy_name, "悬赏你而来的朱雀卫——百薇");
  EXPECT_EQ(ui().enemys.front()->find_max_rank_jingjie()->rank, 6);
}

TEST_F(battle_flow, the_guardians_fight_without_a_guardian_left_makes_no_enemy_and_no_battle) {
  // Fills the list with ordinary foes first, so the empty list below shows that the second call
  // cleared them.
  game::creat_enemy(ui(), fight::diaocha_yaoqi);
  sp().sixiang_pool.clear();
  game::creat_enemy(ui(), fight::sixiang_wei);
  EXPECT_TRUE(ui().enemys.empty());
  // The queue asks for a battle and then the flight event. Without foes the battle is passed over
  // and the next entry opens at once.
  sp().next_event = {-2, ev::taopao};
  ui().creat_next_event();
  rt.frames(1);
  EXPECT_FALSE(ui().fight_plane->active_self());
  EXPECT_THAT(open_ids(), ElementsAre(ev::taopao));
}

TEST_F(battle_flow, loot_points_count_strictly_above_each_bound) {
  struct points_case {
    int strength;
    int body_art;
    int points;
  };
  // Pairs on both sides of a bound: 400 with 250 gives 10 but 401 with 0 gives 15, and 25 with 20
  // gives 2 but 26 with 0 gives 5. Passing the bound in strength alone is enough, and standing
  // exactly on it is not.
  for (const auto& c : {points_case{400, 250, 10}, points_case{401, 0, 15}, points_case{50, 50, 5},
                        points_case{25, 20, 2}, points_case{26, 0, 5}}) {
    ui().enemys.clear();
    ui().enemys_temple = ui().creat_a_enemy("山匪", false, c.strength, c.body_art, game::race::man,
                                            game::gender_type::male, game::element::fire, game::team_type::none);
    // Set again after the creation, so that the strength judged is exactly the one in the table.
    ui().enemys_temple->strength = c.strength;
    ui().enemy_name = "山匪";
    ui().fight_reward.clear();
    game::process_fight_reward_list(ui());
    int ranks = 0;
    // A stack counts its rank once per piece: two herbs of rank 3 make 6 points.
    for (const auto& stack : ui().fight_reward) ranks += static_cast<int>(stack->rank) * stack->num;
    // The ranks of the herbs drawn add up to the points.
    EXPECT_EQ(ranks, c.points) << c.strength;
  }
}

TEST_F(battle_flow, killing_the_vermilion_guard_takes_her_from_the_pool_and_sparing_her_does_not) {
  for (const bool kill : {false, true}) {
    // Refilled in each round, since the killing round takes the fire element out.
    sp().sixiang_pool = {game::element::fire, game::element::water};
    ui().enemy_qianzhui.clear();
    ui().enemy_name = "朱雀卫——百薇";
    // A copy of the listed item: setting the count on the original would change the shared item
    // list for later readers.
    ui().fight_reward = {std::make_shared<game::item>(*game::item::get_item_list(game::item_type::lingbao).value().at(3))};
    ui().fight_reward.front()->num = 2;
    p().bag.clear();
    const int bounty = p().reward_money;
    serve({kill ? ev::jisha : ev::raoming});
    EXPECT_EQ(sp().sixiang_pool.size(), kill ? 1u : 2u);
    // Item 1 comes with the kill alone, whereas the prepared loot, two of item 3, is handed over
    // in both rounds.
    EXPECT_EQ(game::item::check_have_item(p().bag, 1, game::item_type::lingbao, 1), kill);
    EXPECT_EQ(p().reward_money, bounty + (kill ? 40 : 0));
    EXPECT_TRUE(game::item::check_have_item(p().bag, 3, game::item_type::lingbao, 2));
    // The panel must be gone, with a frame to let it go, before the next round asks for the only
    // panel.
    engine::destroy(only_panel().object_ref());
    rt.frames(1);
  }
  // The name of the guard is still set from the loop, so this kill empties the pool, and that
  // queues the closing event.
  sp().sixiang_pool = {game::element::fire};
  serve({ev::jisha});
  EXPECT_EQ(sp().next_event, std::vector<int>{ev::sixiang_jinmie});
}

TEST_F(battle_flow, a_characters_loot_leaves_its_bag_only_when_handed_over) {
  auto keeper = std::make_shared<game::npc>();
  keeper->id = 30;
  keeper->name = "行商";
  keeper->change_jingjie(game::team_type::none, 1);
  for (int id : {3, 4, 5, 6, 7}) game::item::add_item_to_bag(*keeper, id, game::item_type::lingbao, 1);
  // The attack takes its foe and loot from the selected character, so the selection comes before
  // creat_enemy.
  ui().now_select_character = keeper;
  game::creat_enemy(ui(), fight::gongji);
  ASSERT_EQ(ui().fight_reward.size(), 2u);
  // Preparing the fight merely lists two of the five stacks; the bag shrinks to three when the
  // sparing event hands them over.
  EXPECT_EQ(keeper->bag.size(), 5u);
  serve({ev::raoming});
  EXPECT_EQ(keeper->bag.size(), 3u);
  for (const auto& stack : ui().fight_reward) {
    EXPECT_TRUE(game::item::check_have_item(p().bag, stack->id, stack->item_Type, 1));
  }
}

}  // namespace
