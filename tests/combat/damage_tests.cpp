/*
 * Follows one hit from the attacker's number to the hp the target loses, through defence, element
 * counters, realm gap, gear, dodges, resistances, status effects and rebirth. The tests enter at
 * different depths: process_skill_pain for a hit made with a skill, process_pain for a bare hit,
 * and remove_hp for the last step on the target. Results are read from the returned damage, from
 * the fighters' hp and buff lists, and from the lines waiting in display_string. Fighters, battle
 * and world are shared within a test, so earlier hits and settings carry over to later ones.
 */
#include <gmock/gmock.h>

#include "combat/fight_tool.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/skill.hpp"

namespace {

using combat_test::battle_fixture;
using game::element;
using game::fight_buff_type;
using game::fight_character;
using ::testing::HasSubstr;

namespace sk = game::ids::skill;

// Two fighters face each other; the attacker acts. Their values are set by hand, as each case needs.
struct damage : battle_fixture {
  std::shared_ptr<fight_character> attacker;
  std::shared_ptr<fight_character> target;
  // Filled by the battle on each hit with 1 for a counter, -1 for a weakness and 0 for neither.
  int kezhi = 0;

  // The override replaces the fixture's own SetUp, so that one has to be called here by hand. The
  // attacker is enlisted first, which makes index 0 the acting fighter; gear effects look the
  // actor up through that index.
  void SetUp() override {
    battle_fixture::SetUp();
    attacker = enlist(record(100, 100, element::gold), 0);
    target = enlist(record(100, 100, element::gold), 1);
    battle().now_select_index = 0;
    for (auto* f : {attacker.get(), target.get()}) {
      f->strong_defense = 0;
      f->body_art_defense = 0;
      // With no defence and 1000 hp, a result can be read directly as a number of points, or as
      // tenths of a percent of the target's life.
      f->hp = f->max_hp = 1000;
    }
  }

  void learn(fight_character& f, int id) { f.skills.push_back(game::skill::get_skill_by_id(id)); }
  // Changes the first realm in the list, so the record must have at least one.
  void set_rank(fight_character& f, int rank) { f.this_player->jingjie_list.front()->rank = rank; }
  // Returns the damage left after the reductions, which can differ from num. Passing no info gives
  // an ordinary hit that meets the full defence.
  float hit(float num, element e = element::physical, game::pain_info* info = nullptr) {
    return battle().process_pain(*target, num, e, kezhi, *attacker, info);
  }
  // Goes one level higher than hit, so the realm gap between the two fighters counts as well.
  float skill_hit(int id, float num, element e = element::physical) {
    auto s = game::skill::get_skill_by_id(id);
    return battle().process_skill_pain(*target, *s, num, e, kezhi, *attacker, nullptr);
  }
};

// A result below zero is lifted to 0.1 (10 - 15), while a result of exactly zero stays zero (10 -
// 10).
TEST_F(damage, defence_can_leave_nothing_but_never_less_than_a_tenth) {
  target->body_art_defense = 15;
  EXPECT_FLOAT_EQ(hit(10), 0.1f);
  target->body_art_defense = 10;
  EXPECT_FLOAT_EQ(hit(10), 0.0f);
  // The flag makes the hit ignore defence altogether. The number is the share of defence that
  // counts: with 0.5, a hit of 10 against 10 defence loses 5.
  game::pain_info true_pain{1.0f, true};
  EXPECT_FLOAT_EQ(hit(10, element::physical, &true_pain), 10.0f);
  game::pain_info half{0.5f, false};
  EXPECT_FLOAT_EQ(hit(10, element::physical, &half), 5.0f);
}

TEST_F(damage, elements_counter_each_other_and_a_water_body_turns_every_hit_to_water) {
  // Gold overcomes wood and gives 10 x 1.5; wood overcomes ground and gives 10 x 0.5. A physical
  // hit has no counter and must set kezhi back to 0 after the earlier hits.
  target->this_element = element::wood;
  EXPECT_FLOAT_EQ(hit(10, element::gold), 15.0f);
  EXPECT_EQ(kezhi, 1);
  EXPECT_FLOAT_EQ(hit(10, element::ground), 5.0f);
  EXPECT_EQ(kezhi, -1);
  EXPECT_FLOAT_EQ(hit(10, element::physical), 10.0f);
  EXPECT_EQ(kezhi, 0);
  // Anything other than 0 and 1 gets the text for a weakness, hence the odd value 2.
  EXPECT_THAT((std::vector{game::fight_tool::is_kezhi_string(1), game::fight_tool::is_kezhi_string(0),
                           game::fight_tool::is_kezhi_string(-1), game::fight_tool::is_kezhi_string(2)}),
              ::testing::ElementsAre("【属性克制】", "", "【属性弱势】", "【属性弱势】"));

  // The physical hit is turned to water before counters are looked up. Water overcomes the fire
  // body for 1.5 and the water weather adds 1.2, so 10 becomes 18.
  learn(*target, sk::shuiling_zhiti);
  target->this_element = element::fire;
  sp().now_weather.weather_type = game::weather::weather_types::water;
  EXPECT_FLOAT_EQ(hit(10, element::physical), 10.0f * 1.5f * 1.2f);
}

TEST_F(damage, the_realm_gap_raises_or_lowers_the_hit_and_says_by_how_much) {
  set_rank(*target, 4);
  EXPECT_FLOAT_EQ(skill_hit(sk::tishu_daji, 100), 40.0f);
  EXPECT_TRUE(pending_has("所以伤害降低60%"));

  // Being two ranks above gives 40 percent more, 20 for each rank.
  set_rank(*target, 1);
  set_rank(*attacker, 3);
  // This pairing of races cancels the bonus, but the log line still names the percentage and says
  // that it was blocked. Changing the attacker's race brings the 140 back.
  target->this_race = game::race::garuda;
  attacker->this_race = game::race::dragon;
  // Lines pile up between direct hits, so the list is emptied to keep an older line from
  // satisfying the next check.
  battle().display_string.clear();
  EXPECT_FLOAT_EQ(skill_hit(sk::tishu_daji, 100), 100.0f);
  EXPECT_TRUE(pending_has("所以伤害额外提高40%【被迦楼罗之血免疫了】"));
  attacker->this_race = game::race::man;
  EXPECT_FLOAT_EQ(skill_hit(sk::tishu_daji, 100), 140.0f);
}

TEST_F(damage, too_many_pills_unsettle_the_hit_until_ascension_raises_the_limit) {
  // Pills past the limit cost damage: 25 of them take 5 percent off. After ascension the same 25
  // cost nothing, though the line is still written, with 0.00%.
  attacker->this_player->eat_danyao_num = 25;
  EXPECT_FLOAT_EQ(hit(100), 95.0f);
  EXPECT_TRUE(pending_has("因为服用丹药过多导致根基不稳造成伤害减少5.00%"));
  sp().is_chengxian = true;
  battle().display_string.clear();
  EXPECT_FLOAT_EQ(hit(100), 100.0f);
  EXPECT_TRUE(pending_has("造成伤害减少0.00%"));
}

TEST_F(damage, comrades_of_the_same_race_strike_harder_together) {
  // The bonus needs company: one more fighter on the attacker's side, together with level 2 of the
  // skill, brings 16 percent.
  enlist(record(1, 1), 0);
  learn(*attacker, sk::tongpao_zhiyi);
  attacker->skills.back()->level = 2;
  EXPECT_FLOAT_EQ(hit(100), 116.0f);
  EXPECT_TRUE(pending_has("因为同袍之谊该伤害提高16%"));
}

struct gear_case {
  const char* what;
  int zhuangbei;
  int skill_id;
  element e;
  game::race actor_race;
  float factor;
  // The body-art kind the hit is made of, or -1 for the skill's own.
  int small_type = -1;
};

struct gear_factor : damage, ::testing::WithParamInterface<gear_case> {};

// The actor is not passed in; the battle finds him through now_select_index. The function returns
// the adjusted number without touching the target's hp.
TEST_P(gear_factor, the_acting_fighters_weapon_shapes_hits_of_its_kind) {
  const auto& c = GetParam();
  attacker->zhuangbei = c.zhuangbei;
  attacker->this_race = c.actor_race;
  // Copied by value, so that changing the body-art kind for one case does not reach the skill
  // object the lookup handed out.
  game::skill s = *game::skill::get_skill_by_id(c.skill_id);
  if (c.small_type >= 0) s.skill_small_type = c.small_type;
  EXPECT_FLOAT_EQ(battle().zhuangbei_in_pain_num_add(*target, s, 100, c.e), 100 * c.factor) << c.what;
}

// The tide sword gives 1.1 to a physical sword hit, and a fish man multiplies that by 1.4 to 1.54.
// The same sword adds nothing to a fire hit, and -1 stands for empty hands.
INSTANTIATE_TEST_SUITE_P(
    cases, gear_factor,
    ::testing::Values(gear_case{"hammer art", 3, 25 + 0, element::physical, game::race::man, 1.0f},
                      gear_case{"ground hit with the hammer", 3, 1, element::ground, game::race::man, 1.2f},
                      gear_case{"sword of the tide in a fish man's hand", 2, 2, element::physical, game::race::fish_man,
                                1.54f, 0},
                      gear_case{"sword of the tide", 2, 2, element::physical, game::race::man, 1.1f, 0},
                      gear_case{"an elemental hit", 2, 2, element::fire, game::race::man, 1.0f, 0},
                      gear_case{"a spear art with a sword", 11, 0, element::physical, game::race::man, 1.1f},
                      gear_case{"no gear", -1, 2, element::physical, game::race::man, 1.0f}));

// The reflected 75 lands on a fighter who wears the same armour. If it were reflected again, the
// target would end below 900.
TEST_F(damage, mirrored_armour_on_both_sides_reflects_once) {
  attacker->zhuangbei = game::ids::item::zhuangbei::longyuan_zhenhai_jia.id;
  target->zhuangbei = game::ids::item::zhuangbei::longyuan_zhenhai_jia.id;
  EXPECT_FLOAT_EQ(hit(100), 100.0f);
  EXPECT_FLOAT_EQ(target->hp, 900.0f);
  EXPECT_FLOAT_EQ(attacker->hp, 925.0f);
  EXPECT_TRUE(pending_has("因为龙渊镇海甲受到"));
}

TEST_F(damage, a_transferred_hit_is_never_transferred_again) {
  // The target passes the hit on to the ghosts of its side, 50 to each, and itself loses nothing,
  // which is why the call returns 0.
  learn(*target, sk::fenyu_jue);
  auto ghost_a = enlist(record(1, 1), 1);
  auto ghost_b = enlist(record(1, 1), 1);
  for (auto* g : {ghost_a.get(), ghost_b.get()}) {
    g->is_wanguizongxiaogui = true;
    g->strong_defense = g->body_art_defense = 0;
    g->hp = g->max_hp = 1000;
  }
  // The first ghost knows the same art. Were its share passed on again, the second ghost would
  // fall below 950.
  learn(*ghost_a, sk::fenyu_jue);
  EXPECT_FLOAT_EQ(hit(100), 0.0f);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
  EXPECT_FLOAT_EQ(ghost_a->hp, 950.0f);
  EXPECT_FLOAT_EQ(ghost_b->hp, 950.0f);
}

TEST_F(damage, the_diamond_body_caps_each_hit_by_the_realm_gap) {
  learn(*target, sk::jingang_buhuai);
  // A water body neither overcomes wood nor yields to it, so the wood hit shows the bare rule: it
  // passes the cap in full.
  target->this_element = element::water;
  EXPECT_FLOAT_EQ(hit(51), 50.0f);
  EXPECT_FLOAT_EQ(hit(40), 40.0f);
  EXPECT_FLOAT_EQ(hit(500, element::wood), 500.0f);
  // The figure of 50 belongs to equal ranks. With the attacker at rank 4 a hit of 60 comes out as
  // 150, so the number is replaced by one that grows with the gap and not merely limited.
  set_rank(*attacker, 4);
  EXPECT_FLOAT_EQ(hit(60), 150.0f);
}

TEST_F(damage, a_hit_that_leaves_less_than_a_tenth_kills_and_rebirth_comes_once) {
  // 10.05 - 10 leaves 0.05, under the tenth that counts as alive, so the hp is set to exactly 0.
  target->hp = 10.05f;
  hit(10);
  EXPECT_FLOAT_EQ(target->hp, 0.0f);

  learn(*target, sk::niepan_zhiqu);
  target->hp = 5;
  // The burn is there to show that rebirth also clears the status list.
  target->add_buff(fight_buff_type::burn, attacker, 0, 0);
  hit(50);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
  EXPECT_TRUE(target->fb_list.empty());
  EXPECT_TRUE(pending_has("触发涅槃之躯效果:满血复活"));
  // Rebirth has been used up by the hit before, so this one kills for good.
  hit(2000);
  EXPECT_FLOAT_EQ(target->hp, 0.0f);
}

TEST_F(damage, a_negative_hit_heals_up_to_the_maximum) {
  target->hp = 990;
  // A negative number adds life, and 990 + 50 is cut at max_hp.
  target->remove_hp(-50, element::physical, *attacker);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
}

TEST_F(damage, resistances_cut_the_five_kept_elements_only) {
  target->fire_defense = 0.5f;
  // remove_hp returns what is left after resistance. Fire has a matching defence field and is
  // halved; poison has none and passes whole.
  EXPECT_FLOAT_EQ(target->remove_hp(100, element::fire, *attacker), 50.0f);
  EXPECT_FLOAT_EQ(target->remove_hp(100, element::poison, *attacker), 100.0f);
}

TEST_F(damage, wind_dodges_only_by_chance_and_keeps_its_sure_dodges) {
  target->this_element = element::wind;
  target->miss_num = 3;
  // The scripted roll decides the dodge: 0.5 misses the chance and the hit lands. Although three
  // sure dodges are in hand, a wind body does not spend one here.
  engine::random::script_floats({0.5f});
  EXPECT_FLOAT_EQ(hit(100), 100.0f);
  EXPECT_EQ(target->miss_num, 3);
  engine::random::script_floats({0.05f});
  EXPECT_FLOAT_EQ(hit(100), 0.0f);

  // Without the wind element the sure dodges are used, one for each hit. The count is 2 now, so
  // the lucky dodge before did not take one either.
  target->this_element = element::gold;
  EXPECT_FLOAT_EQ(hit(100), 0.0f);
  EXPECT_EQ(target->miss_num, 2);
  EXPECT_TRUE(pending_has("闪避了"));
}

TEST_F(damage, healing_is_raised_by_gear_and_reports_the_full_amount) {
  target->zhuangbei = game::ids::item::zhuangbei::qingnang_zhui.id;
  // Healing 10 becomes 12 with this gear. The hp stops at 1000 after gaining 5, but the return
  // value is the whole 12.
  target->hp = 995;
  EXPECT_FLOAT_EQ(target->recovery(10), 12.0f);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
  target->zhuangbei = game::ids::item::zhuangbei::liuli_taoxian_suo.id;
  target->hp = 900;
  EXPECT_FLOAT_EQ(target->recovery(10), 20.0f);
  EXPECT_FLOAT_EQ(target->hp, 920.0f);
}

TEST_F(damage, demon_fire_starts_at_half_a_percent_and_stacks_by_what_it_is_given) {
  // The first dose ignores the given 7 and starts at 0.5.
  target->add_buff(fight_buff_type::yaohuo, attacker, 7, 0);
  ASSERT_EQ(target->fb_list.size(), 1u);
  const auto fire = target->fb_list.front();
  EXPECT_FLOAT_EQ(fire->value1, 0.5f);
  // Shortened by hand so that renewal can be seen: each further dose adds its own value and one
  // turn, giving 0.5 + 1 + 1 = 2.5 and 1 + 1 + 1 = 3. The list keeps a single entry, so the
  // pointer taken above shows the changes.
  fire->during = 1;
  target->add_buff(fight_buff_type::yaohuo, attacker, 1, 0);
  target->add_buff(fight_buff_type::yaohuo, attacker, 1, 0);
  EXPECT_FLOAT_EQ(fire->value1, 2.5f);
  EXPECT_EQ(fire->during, 3);
  EXPECT_EQ(target->fb_list.size(), 1u);
  // The value is a percentage of max_hp: 2.5 percent of 1000 is 25.
  fire->run(*target);
  EXPECT_FLOAT_EQ(target->hp, 975.0f);
  EXPECT_TRUE(pending_has("因为附骨妖火受到25伤害"));
}

TEST_F(damage, burning_feeds_the_healing_fire_of_its_origin) {
  attacker->this_player->change_jingjie(game::team_type::fengu, 1);
  attacker->find_jingjie(game::team_type::fengu)->fires = {3};
  attacker->hp = 500;
  // The buff remembers who applied it. When it runs on the target and burns 30 hp, that origin
  // gains 3 hp through the fire it keeps in its realm.
  target->add_buff(fight_buff_type::burn, attacker, 0, 0);
  target->fb_list.front()->run(*target);
  EXPECT_FLOAT_EQ(target->hp, 970.0f);
  EXPECT_FLOAT_EQ(attacker->hp, 503.0f);
}

TEST_F(damage, poison_spares_ghosts_and_strengthens_a_garuda) {
  target->add_buff(fight_buff_type::poison, attacker, 10, 0);
  target->this_race = game::race::ghost;
  // On a ghost the poison neither hurts nor writes a line.
  target->fb_list.front()->run(*target);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
  EXPECT_TRUE(battle().display_string.empty());
  target->this_race = game::race::garuda;
  const float attack = target->strong_attack;
  // A garuda turns the same poison into attack, 5 points for a poison of 10, and again loses no
  // hp.
  target->fb_list.front()->run(*target);
  EXPECT_FLOAT_EQ(target->strong_attack, attack + 5);
  EXPECT_FLOAT_EQ(target->hp, 1000.0f);
}

TEST_F(damage, the_pill_tester_adds_half_his_pills_to_every_poison) {
  attacker->this_player->this_deskills = {game::ids::deskill::shiyao_zhe};
  attacker->this_player->eat_danyao_num = 6;
  // Half of 6 pills is 3, so each dose counts 13 and two of them add up to 26. The bonus is added
  // per dose, not once per buff.
  target->add_buff(fight_buff_type::poison, attacker, 10, 0);
  target->add_buff(fight_buff_type::poison, attacker, 10, 0);
  EXPECT_FLOAT_EQ(target->find_buff(fight_buff_type::poison)->value1, 26.0f);
}

TEST_F(damage, a_holder_beyond_every_law_takes_no_status_at_all) {
  learn(*target, sk::wanfa_bujin);
  attacker->zhuangbei = game::ids::item::zhuangbei::taoyao_jian.id;
  // Tries both ways a status can arrive: applied directly, and left behind by the weapon when a
  // hit lands.
  target->add_buff(fight_buff_type::palsy, attacker, 0, 0);
  hit(100);
  EXPECT_TRUE(target->fb_list.empty());
}

TEST_F(damage, the_peach_blossom_sword_leaves_taoyao_that_makes_wood_hurt_more) {
  attacker->zhuangbei = game::ids::item::zhuangbei::taoyao_jian.id;
  // Each hit adds one to the same buff instead of creating a second one.
  hit(100);
  hit(100);
  const auto taoyao = target->find_buff(fight_buff_type::taoyao);
  ASSERT_TRUE(taoyao);
  EXPECT_FLOAT_EQ(taoyao->value1, 2.0f);
  EXPECT_EQ(taoyao->during, 2);
  target->hp = 1000;
  // The buff works inside remove_hp, on the target's side. At a value of 2 it adds a tenth to a
  // wood hit, 100 to 110.
  EXPECT_FLOAT_EQ(target->remove_hp(100, element::wood, *attacker), 110.0f);
}

TEST_F(damage, the_earth_shield_stacks_five_times_in_a_battle) {
  learn(*attacker, sk::houtu_dun);
  attacker->strong_attack = 100;
  // A reference to the skill the attacker holds, so all six uses go through one object. Each adds
  // 5 defence, a twentieth of 100 attack; the sixth adds nothing and writes the notice, leaving
  // 25.
  auto& shield = *attacker->skills.back();
  for (int i = 0; i < 6; ++i)
    battle().process_skill_pain(*target, shield, 10, element::ground, kezhi, *attacker, nullptr);
  EXPECT_FLOAT_EQ(attacker->body_art_defense, 25.0f);
  EXPECT_TRUE(pending_has("增益效果到上限了,增益无法再叠加"));
}

TEST_F(damage, the_sword_heart_of_the_special_name_strikes_with_sword_intent_once_per_hit) {
  attacker->this_player->change_jingjie(game::team_type::jianyi, 1);
  attacker->find_jingjie(game::team_type::jianyi)->jianyi = 30;
  game::item::add_item_to_bag(*attacker->this_player, game::ids::item::fabao::qinghe_jianxia.id, game::item_type::fabao,
                              1);
  // A copy turned into a body-art skill of kind 0, the sword kind, because sword intent answers
  // sword hits alone.
  game::skill sword = *game::skill::get_skill_by_id(sk::tishu_daji);
  sword.pain_type = game::skill::pain_types::body_art;
  sword.skill_small_type = 0;
  battle().process_skill_pain(*target, sword, 100, element::physical, kezhi, *attacker, nullptr);
  // The intent of 30 comes on top of the 100 and is dealt one time, leaving 870. Counting the log
  // lines makes sure that the extra damage does not set itself off again.
  EXPECT_FLOAT_EQ(target->hp, 1000 - 30 - 100);
  EXPECT_EQ(std::count_if(battle().display_string.begin(), battle().display_string.end(),
                          [](const std::string& l) { return l.find("剑意额外造成") != std::string::npos; }),
            1);
}

TEST_F(damage, a_firearm_shot_names_its_ammunition) {
  game::item::add_item_to_bag(p(), 0, game::item_type::huochong_danyao, 2);
  battle().now_bullet = p().bag.back();
  // The strong load lasts for one shot: 300 for the first, then the plain 200, so the hp goes
  // 1000, 700, 500.
  battle().load_strong_bullet();
  const std::string line = battle().process_bullet(*target, kezhi);
  EXPECT_FLOAT_EQ(target->hp, 700.0f);
  EXPECT_THAT(line, HasSubstr("使用火铳装填的"));
  EXPECT_THAT(line, HasSubstr("<color=#909090>300</color>伤害\n"));
  battle().process_bullet(*target, kezhi);
  EXPECT_FLOAT_EQ(target->hp, 500.0f);
}

TEST_F(damage, the_broken_army_spear_steals_a_tenth_of_every_foe_at_the_start) {
  attacker->zhuangbei = game::ids::item::zhuangbei::pojun_qiang.id;
  target->strong_attack = 50;
  const float attack = attacker->strong_attack;
  // The gain is a tenth of the foe's figures: 100 of 1000 hp and 5 of 50 attack. Current hp rises
  // together with the maximum. The foe keeps his own attack of 50, so the value is copied rather
  // than moved.
  battle().zhuangbei_start_on_fight(*attacker);
  EXPECT_FLOAT_EQ(attacker->max_hp, 1100.0f);
  EXPECT_FLOAT_EQ(attacker->hp, 1100.0f);
  EXPECT_FLOAT_EQ(attacker->strong_attack, attack + 5);
  EXPECT_FLOAT_EQ(target->strong_attack, 50.0f);
  EXPECT_THAT(log_lines().back(), HasSubstr("触发破军枪效果:从"));
}

}  // namespace
