/*
 * Drives single steps of a battle and checks what each one leaves behind. Tests enlist fighters on
 * team 0, the player's side, or team 1, the enemies, set the few fields that matter, and then call
 * a step such as check_win_dead, next_character or display_targe directly. Results are read from
 * the battle's public state, the log lines and the captions of the command rows. Fighters join
 * before now_select_index is set, because the index refers to their place in the list.
 */
#include <gmock/gmock.h>

#include "combat/fight_tool.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/buff.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/skill.hpp"

namespace {

using combat_test::battle_fixture;
using game::element;
using game::fight_character;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace sk = game::ids::skill;

struct turn_loop : battle_fixture {
  // The battle's list holds the same shared object that is returned, so fields a test changes
  // afterwards are seen by the battle.
  std::shared_ptr<fight_character> fighter(int team, int speed) {
    auto f = enlist(record(100, 100, element::gold), team);
    f->speed = speed;
    return f;
  }
  // The captions of the command area's rows, in order.
  std::vector<std::string> rows() const {
    std::vector<std::string> captions;
    for (const auto& row : battle().skill_parent->children()) {
      captions.push_back(row->get_component_in_children<engine::text>(true)->value);
    }
    return captions;
  }
  // Drops whatever skills the fighter was enlisted with and returns the very object now in its
  // list, so the battle is handed the fighter's own skill.
  static std::shared_ptr<game::skill> only(fight_character& f, int id) {
    f.skills.clear();
    f.skills.push_back(game::skill::get_skill_by_id(id));
    return f.skills.front();
  }
};

TEST_F(turn_loop, the_fastest_go_first_and_first_strikers_before_them_all) {
  auto slow = fighter(0, 5);
  auto fast = fighter(1, 9);
  auto also_fast = fighter(1, 9);
  auto& l = battle().fight_characters;
  game::fight_tool::sort_fightcharacters(l);
  // Both fast fighters have speed 9 and must keep the order they joined in, so the sort has to be
  // stable.
  EXPECT_THAT(l, ElementsAre(fast, also_fast, slow));
  // The speed of 5 is still the lowest; this skill alone must lift the fighter to the front.
  slow->skills.push_back(game::skill::get_skill_by_id(sk::feilei));
  game::fight_tool::sort_fightcharacters(l);
  EXPECT_EQ(l.front(), slow);
}

TEST_F(turn_loop, the_last_enemy_falling_is_a_victory_with_its_effects) {
  // Enlisting the player's own record, not a fresh one, lets the effects of the fight be read
  // through p().
  auto player_side = enlist(life->p, 0);
  auto foe = fighter(1, 1);
  sp().is_can_intelligence = true;
  const int wits = p().intelligence;
  // At 30% health the player still stands but is hurt enough to earn a buff, while 0 counts as
  // fallen.
  player_side->hp = player_side->max_hp * 0.3f;
  foe->hp = 0.0f;
  EXPECT_TRUE(battle().check_win_dead());
  EXPECT_THAT(log_lines(), Contains("战斗胜利"));
  EXPECT_THAT(rows(), ElementsAre("返回"));
  EXPECT_EQ(p().intelligence, wits + 2);
  EXPECT_TRUE(p().contains_buff(game::ids::buff::qingshang));
  EXPECT_TRUE(foe->this_player->contains_buff(game::ids::buff::zhongshang));
}

TEST_F(turn_loop, a_spar_leaves_no_injury_of_either_kind) {
  // Only the fight id suppresses the buffs: the player is again alive but hurt, and the enemy has
  // again fallen.
  battle().fight_id = game::ids::fight::qiecuo;
  auto player_side = enlist(life->p, 0);
  auto foe = fighter(1, 1);
  player_side->hp = 1.0f;
  foe->hp = 0.0f;
  EXPECT_TRUE(battle().check_win_dead());
  EXPECT_FALSE(p().contains_buff(game::ids::buff::qingshang));
  EXPECT_FALSE(foe->this_player->contains_buff(game::ids::buff::zhongshang));
}

TEST_F(turn_loop, both_sides_falling_together_is_a_victory) {
  fighter(0, 1)->hp = 0.0f;
  // A health of 0.05 already counts as fallen, so the limit lies above zero. With both sides down,
  // the enemy's fall must decide the result before the player's does.
  fighter(1, 1)->hp = 0.05f;
  EXPECT_TRUE(battle().check_win_dead());
  EXPECT_THAT(log_lines(), Contains("战斗胜利"));
  EXPECT_TRUE(battle().fight_characters.empty());
}

TEST_F(turn_loop, a_defeat_ends_the_life_unless_the_fight_may_be_lost) {
  struct row_case {
    int fight_id;
    std::vector<std::string> lines;
    const char* caption;
  };
  for (const auto& c : {row_case{game::ids::fight::tianqian, {"战斗失败", "你被天道正法了。"}, "返回"},
                        row_case{game::ids::fight::diaocha_yaoqi, {"战斗失败"}, "结束转生"}}) {
    // The log is compared as a whole, so lines left by the first case would fail the second. The
    // rows are not cleared here: check_win_dead must replace them itself, since exactly one
    // caption is expected.
    battle().fight_characters.clear();
    battle().log_text().clear();
    battle().fight_id = c.fight_id;
    fighter(0, 1)->hp = 0.0f;
    fighter(1, 1);
    EXPECT_TRUE(battle().check_win_dead());
    EXPECT_EQ(log_lines(), c.lines) << c.fight_id;
    EXPECT_THAT(rows(), ElementsAre(c.caption)) << c.fight_id;
  }
}

TEST_F(turn_loop, when_the_goddess_falls_every_enemy_falls_with_her) {
  fighter(0, 1);
  auto goddess = fighter(1, 1);
  // Her name is what sets her apart from the third fighter, who has full health and must still be
  // removed. Only the team 0 fighter remains.
  goddess->_name = "神化顾舒";
  goddess->hp = 0.0f;
  fighter(1, 1);
  EXPECT_TRUE(battle().check_win_dead());
  EXPECT_EQ(battle().fight_characters.size(), 1u);
}

TEST_F(turn_loop, the_index_wraps_past_the_end_after_an_area_hit) {
  // The third fighter's blow took the two before it; the one after it loses this round's turn.
  fighter(1, 30)->hp = 0.0f;
  fighter(1, 20)->hp = 0.0f;
  auto actor = fighter(0, 10);
  auto passed_over = fighter(1, 5);
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(false);
  battle().now_select_index = 2;
  battle().next_character();
  EXPECT_EQ(battle().now_select_index, 0);
  EXPECT_THAT(battle().fight_characters, ElementsAre(actor, passed_over));
  EXPECT_EQ(battle().title_text->value, "战斗信息,第2回合");
}

TEST_F(turn_loop, a_palsied_fighter_skips_its_action_yet_its_status_runs_out) {
  auto stunned = fighter(1, 30);
  fighter(0, 20);
  stunned->add_buff(game::fight_buff_type::palsy, stunned, 0, 0);
  // With automatic fighting off, the loop halts at the player's fighter to wait for a command,
  // which keeps the index at 1 for the check.
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(false);
  battle().fight_runing();
  EXPECT_EQ(battle().now_select_index, 1);
  EXPECT_TRUE(stunned->fb_list.empty());
  EXPECT_FALSE(rows().empty());  // the player's command menu
}

TEST_F(turn_loop, the_automatic_fighter_picks_its_best_damage_and_never_an_empty_firearm) {
  auto c = fighter(1, 1);
  auto weak = game::skill::get_skill_by_id(sk::lingli_chongji);
  auto gun = game::skill::get_skill_by_id(sk::huochong);
  // These values make the gun the stronger choice, as the second call shows, so the first call can
  // pass it over only for want of ammunition.
  gun->skill_values = {50.0f};
  gun->target_type = game::skill::target_types::enemy;
  c->skills = {weak, gun};
  auto target = fighter(0, 1);
  std::shared_ptr<fight_character> chosen;
  std::shared_ptr<game::skill> use;
  c->auto_attack(chosen, use);
  EXPECT_EQ(use, weak);
  EXPECT_EQ(chosen, target);
  // The shot is looked for in the player's bag although the fighter is an enemy, and choosing the
  // gun also stores that stack in now_bullet.
  game::item::add_item_to_bag(p(), 0, game::item_type::huochong_danyao, 1);
  c->auto_attack(chosen, use);
  EXPECT_EQ(use, gun);
  EXPECT_EQ(battle().now_bullet, p().bag.back());
}

TEST_F(turn_loop, the_vermilion_guard_chooses_by_the_fire_between_them) {
  auto bai = fighter(1, 1);
  bai->_name = "朱雀卫——百薇";
  bai->skills = {game::skill::get_skill_by_id(sk::zhuque_13), game::skill::get_skill_by_id(sk::fenghuang_yuhuo)};
  auto target = fighter(0, 1);
  std::shared_ptr<fight_character> chosen;
  std::shared_ptr<game::skill> use;
  bai->fire = 100;
  // The right-hand number matches twice the gap in fire: (100 - 90) * 2 = 20 here, and (100 - 0) *
  // 2 = 200 below.
  target->fire = 90;  // 120 > 20
  bai->auto_attack(chosen, use);
  EXPECT_EQ(use->id, sk::fenghuang_yuhuo);
  target->fire = 0;  // 120 < 200
  bai->auto_attack(chosen, use);
  EXPECT_EQ(use->id, sk::zhuque_13);
}

TEST_F(turn_loop, a_taunting_enemy_hides_the_others_from_a_single_blow) {
  auto me = fighter(0, 9);
  auto plain = fighter(1, 1);
  auto taunt = fighter(1, 1);
  auto second_taunt = fighter(1, 1);
  taunt->chaofeng = second_taunt->chaofeng = true;
  battle().now_select_index = 0;
  battle().display_targe(only(*me, sk::lingli_chongji));
  // Two enemies taunt, yet a single target row is expected beside the way back.
  EXPECT_THAT(rows(), ElementsAre(taunt->name(), "返回"));
  battle().display_targe(game::skill::get_skill_by_id(sk::qizhu_hushen));  // aimed at the own side
  EXPECT_THAT(rows(), ElementsAre(me->name(), "返回"));
  battle().display_fight_item_targe(game::ids::item::fight_item::wudu_leiwan.id);
  EXPECT_EQ(rows().size(), 3u);
}

TEST_F(turn_loop, the_command_menu_offers_items_skills_and_flight) {
  auto me = fighter(0, 9);
  fighter(1, 1);
  battle().now_select_index = 0;
  // Leaves the fighter with nothing but a passive skill, so no skill of its own can add a row.
  only(*me, sk::feilei);
  battle().can_run = true;
  battle().display_skill();
  EXPECT_EQ(rows().size(), 2u);  // the default attack and flight: a passive is no command
  game::item::add_item_to_bag(p(), 0, game::item_type::fight_item, 1);
  // The rows must be rebuilt, not appended to, or the default attack would still stand in front of
  // the item row.
  battle().display_skill();
  EXPECT_EQ(rows().front(), "使用物品");
  EXPECT_EQ(rows().back(), "逃跑");
}

TEST_F(turn_loop, a_sword_talisman_adds_a_fifth_of_the_sword_intent_and_is_spent) {
  auto me = fighter(0, 9);
  fighter(1, 1);
  battle().now_select_index = 0;
  me->this_player->change_jingjie(game::team_type::jianyi, 1);
  // The realm must be added by change_jingjie first, because the result of the lookup is used at
  // once. A fifth of 14 is 2.8, which is cut down to 2.
  me->find_jingjie(game::team_type::jianyi)->jianyi = 14;
  game::item::add_item_to_bag(p(), 3, game::item_type::fight_item, 1);
  // No frame is run before the checks, so the effects must land before the coroutine first waits.
  battle().start_coroutine(battle().use_fight_item(me, game::ids::item::fight_item::pojian_fu.id));
  EXPECT_EQ(me->extra_jianyi, 2);
  EXPECT_FALSE(game::item::check_have_item(p().bag, 3, game::item_type::fight_item, 1));
  EXPECT_THAT(log_lines(), Contains(me->name() + "使用破剑符提升自身20%剑意"));
}

TEST_F(turn_loop, the_needle_box_spares_the_invincible_and_meets_no_defence) {
  auto me = fighter(0, 9);
  auto foe = fighter(1, 1);
  auto guarded = fighter(1, 1);
  foe->hp = 100.0f;
  // A defence this high would swallow the blow if it counted. Health goes from 100 to -50, so the
  // full 150 lands and the result is not held at zero.
  foe->body_art_defense = 1000.0f;
  guarded->is_wudi = true;
  const float whole = guarded->hp;
  battle().now_select_index = 0;
  battle().start_coroutine(battle().use_fight_item(foe, game::ids::item::fight_item::chuanyun_zhen.id));
  EXPECT_FLOAT_EQ(foe->hp, -50.0f);
  EXPECT_FLOAT_EQ(guarded->hp, whole);
}

TEST_F(turn_loop, a_flight_at_exactly_even_odds_fails_and_the_turn_passes) {
  fighter(0, 9);
  fighter(0, 5);
  fighter(1, 1);
  battle().now_select_index = 0;
  battle().skip_fight_pain_toggle->set_is_on(true);
  battle().auto_fight_toggle->set_is_on(false);
  // Fixes the next random draw. A draw of exactly 0.5 must fail here, so equality counts against
  // the runner, and the turn then moves to the second fighter of the same side.
  engine::random::script_floats({0.5f});
  battle().run_away();
  EXPECT_THAT(log_lines(), Contains("逃跑失败！"));
  EXPECT_EQ(battle().now_select_index, 1);
}

TEST_F(turn_loop, the_last_shot_leaves_the_stack_at_zero_and_off_the_menu) {
  auto me = fighter(0, 9);
  auto foe = fighter(1, 1);
  battle().now_select_index = 0;
  battle().auto_fight_toggle->set_is_on(false);
  game::item::add_item_to_bag(p(), 0, game::item_type::huochong_danyao, 1);
  battle().display_bullet();
  ASSERT_EQ(rows().size(), 2u);
  // The stack to shoot from must be chosen before the target row is clicked, because the shot is
  // taken from now_bullet.
  battle().now_bullet = p().bag.back();
  battle().display_targe(game::skill::get_skill_by_id(sk::huochong));
  battle().skill_parent->child(0)->get_component<engine::button>()->click();
  // The spent stack stays in the bag with a count of 0, so display_bullet has to filter by count
  // and not by presence.
  EXPECT_EQ(p().bag.back()->num, 0);
  EXPECT_LT(foe->hp, foe->max_hp);
  battle().display_bullet();
  EXPECT_THAT(rows(), ElementsAre("返回"));
}

}  // namespace
