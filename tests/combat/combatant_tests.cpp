/*
 * Checks how a fight_character is derived from a player's record: hp, attacks, defences and speed,
 * then what traits, injuries, the season, passives and realms do to them, and which log lines this
 * writes. Most tests fill in a record, construct a fighter straight from it and compare its fields
 * with figures worked out by hand. World, battle and plane state is shared through the fixture and
 * read during construction, so a test sets it first. The last two tests enlist fighters and look
 * at a helper, the sides and cuts in defence.
 */
#include <gmock/gmock.h>

#include "combat/fight_character.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/buff.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/jingjie.hpp"
#include "world/skill.hpp"

namespace {

using combat_test::battle_fixture;
using game::element;
using game::fight_character;
using ::testing::HasSubstr;

struct combatant : battle_fixture {
  std::shared_ptr<game::buff> buff_of(int id, const std::string& name) {
    auto b = std::make_shared<game::buff>();
    b->id = id;
    b->name = name;
    return b;
  }
};

struct derivation_case {
  const char* what;
  int power;
  int body_art;
  element e;
  std::vector<int> traits;
  float max_hp, strong_attack, body_art_attack, strong_defense, body_art_defense;
  int speed;
};

struct derivation : combatant, ::testing::WithParamInterface<derivation_case> {};

// The wood row follows 2 x ((100 + 50) x 0.8 + 10) = 260 hp, with attacks at a fifth and defences
// at a twentieth of their value. A fighter starts at full hp, so hp is compared with max_hp as
// well.
TEST_P(derivation, a_man_fights_with_values_made_from_his_record) {
  const auto& c = GetParam();
  auto p = record(c.power, c.body_art, c.e);
  p->this_deskills = c.traits;
  const fight_character f(p, 1);
  EXPECT_FLOAT_EQ(f.max_hp, c.max_hp) << c.what;
  EXPECT_FLOAT_EQ(f.hp, c.max_hp) << c.what;
  EXPECT_FLOAT_EQ(f.strong_attack, c.strong_attack) << c.what;
  EXPECT_FLOAT_EQ(f.body_art_attack, c.body_art_attack) << c.what;
  EXPECT_FLOAT_EQ(f.strong_defense, c.strong_defense) << c.what;
  EXPECT_FLOAT_EQ(f.body_art_defense, c.body_art_defense) << c.what;
  EXPECT_EQ(f.speed, c.speed) << c.what;
}

// Against the wood row, gold lifts speed from 30 to 36 and water lifts both defences by 15
// percent. The row of zeros shows the floors: 20 hp, 1 for each attack and a speed of 2.
INSTANTIATE_TEST_SUITE_P(
    cases, derivation,
    ::testing::Values(
        derivation_case{"wood", 100, 50, element::wood, {}, 260, 20, 10, 5, 2.5f, 30},
        derivation_case{"gold is quicker", 100, 50, element::gold, {}, 260, 20, 10, 5, 2.5f, 36},
        derivation_case{"trait 26 takes no element bonus", 100, 50, element::gold, {26}, 260, 20, 10, 5, 2.5f, 30},
        derivation_case{"water defends better", 100, 50, element::water, {}, 260, 20, 10, 5.75f, 2.875f, 30},
        derivation_case{"nothing at all", 0, 0, element::wood, {26}, 20, 1, 1, 0, 0, 2},
        derivation_case{"trait 65 halves the hp", 100, 50, element::wood, {65}, 130, 20, 10, 5, 2.5f, 30}));

TEST_F(combatant, the_blood_gu_leaves_one_hp_unless_the_great_blood_pill_doubles_it) {
  auto p = record(100, 50);
  game::skill::add_skill(*p, game::ids::skill::xuegu, 1);
  const fight_character gu_only(p, 1);
  EXPECT_FLOAT_EQ(gu_only.max_hp, 1.0f);
  EXPECT_FLOAT_EQ(gu_only.hp, 1.0f);
  // The values double even though the hp is pinned to 1, so a weak body still hits hard.
  EXPECT_EQ(gu_only.strong_value, 200);
  EXPECT_EQ(gu_only.wood, 200);

  // The same record is used again. Its values come out at 200 once more and not 400, so building a
  // fighter leaves the record undoubled and the two skills do not double twice. The hp is 2 x (300
  // x 0.8 + 10) = 500 from the doubled values, then doubled again to 1000.
  game::skill::add_skill(*p, game::ids::skill::daxuedan, 1);
  const fight_character both(p, 1);
  EXPECT_EQ(both.strong_value, 200);
  EXPECT_EQ(both.body_art_value, 100);
  EXPECT_FLOAT_EQ(both.strong_attack, 40.0f);
  EXPECT_FLOAT_EQ(both.max_hp, 2 * 2 * (300 * 0.8f + 10));
}

TEST_F(combatant, the_blood_gu_leaves_one_hp_whatever_the_race) {
  auto p = record(100, 50);
  p->this_race = game::race::dragon;
  game::skill::add_skill(*p, game::ids::skill::xuegu, 1);
  EXPECT_FLOAT_EQ(fight_character(p, 1).max_hp, 1.0f);
}

TEST_F(combatant, injuries_weaken_in_the_order_of_the_buff_list_and_say_so) {
  auto p = record(1000, 1000);
  // The steps multiply: 1000 x 0.75 = 750, then 750 x 0.25 = 187.5, cut to 187. The other order
  // would give the same number, so the order shows in the log lines alone.
  p->buff_list = {buff_of(6, "轻伤"), buff_of(7, "重伤")};
  const fight_character f(p, 1);
  EXPECT_EQ(f.strong_value, 187);
  EXPECT_EQ(f.body_art_value, 187);
  EXPECT_THAT(log_lines(), ::testing::ElementsAre(HasSubstr("触发轻伤的效果:战斗属性下降25%"),
                                                  HasSubstr("触发重伤的效果:战斗属性下降75%")));
}

TEST_F(combatant, four_seasons_halve_in_winter_and_double_in_spring) {
  auto p = record(0, 7);
  p->this_deskills = {51};
  // The season is read when the fighter is built, so one record gives three results: 7 halves to
  // 3.5 and is cut to 3 in winter, doubles to 14 in spring and stays 7 in season 1.
  sp().season = 3;
  EXPECT_EQ(fight_character(p, 1).body_art_value, 3);
  sp().season = 0;
  EXPECT_EQ(fight_character(p, 1).body_art_value, 14);
  sp().season = 1;
  EXPECT_EQ(fight_character(p, 1).body_art_value, 7);
}

TEST_F(combatant, resistances_are_capped_and_passives_alone_bring_a_plain_attack) {
  auto p = record(100, 50);
  p->fire_defense = 0.95f;
  p->water_defense = 0.3f;
  // Emptying the list leaves the passive as the sole skill, which is what makes the fighter
  // receive a plain attack.
  p->skill.clear();
  game::skill::add_skill(*p, game::ids::skill::feilei, 1);
  const fight_character f(p, 1);
  EXPECT_FLOAT_EQ(f.fire_defense, 0.8f);
  EXPECT_FLOAT_EQ(f.water_defense, 0.3f);
  ASSERT_EQ(f.skills.size(), 2u);
  EXPECT_EQ(f.skills.at(1)->id, game::ids::skill::lingli_chongji);
  // The added attack belongs to the fighter; the record still holds one skill.
  EXPECT_EQ(p->skill.size(), 1u);

  // The larger value picks the plain attack: 100 power over 50 body art gave lingli_chongji, and
  // 10 under 50 gives tishu_daji.
  auto stronger_body = record(10, 50);
  stronger_body->skill.clear();
  EXPECT_EQ(fight_character(stronger_body, 1).skills.at(0)->id, game::ids::skill::tishu_daji);
}

TEST_F(combatant, the_devouring_art_and_the_disaster_monster_count_only_inside_a_battle) {
  // The battle and the world share fight_id 262, and the fighter's name contains the world's name.
  // With both in place the fighter takes monster_hp, 777, in place of the hp derived from his
  // values.
  sp().world_nd.fight_id = 262;
  sp().world_nd.name = "蝗";
  sp().world_nd.monster_hp = 777;
  battle().fight_id = 262;
  enlist(record(100, 100), 0);
  auto devourer = record(100, 50);
  devourer->name = "蝗王";
  game::skill::add_skill(*devourer, game::ids::skill::xitian_dafa, 1);

  const fight_character fighting(devourer, 1);
  EXPECT_EQ(fighting.strong_value, 140);
  EXPECT_EQ(fighting.body_art_value, 90);
  EXPECT_FLOAT_EQ(fighting.max_hp, 777);

  // With the plane inactive the same record yields its bare values again: 100, 50 and 260 hp. The
  // 40 points gained on each value and the 777 hp are gone.
  plane->set_active(false);
  const fight_character on_a_sheet(devourer, 1);
  EXPECT_EQ(on_a_sheet.strong_value, 100);
  EXPECT_EQ(on_a_sheet.body_art_value, 50);
  EXPECT_FLOAT_EQ(on_a_sheet.max_hp, 260);
}

TEST_F(combatant, a_sheet_outside_battle_writes_no_log_line) {
  plane->set_active(false);
  auto p = record(100, 50);
  game::skill::add_skill(*p, game::ids::skill::lianti_low, 1);
  const fight_character f(p, 0);
  // The passive still raises body art from 50 to 60, so silence in the log does not mean that the
  // effect was skipped.
  EXPECT_EQ(f.body_art_value, 60);
  EXPECT_TRUE(battle().fight_info_text->value.empty());
}

TEST_F(combatant, sect_skills_without_their_realm_count_it_as_nothing) {
  auto p = record(100, 50);
  for (int id : {91, 92, 94}) game::skill::add_skill(*p, id, 1);
  const fight_character without(p, 1);
  EXPECT_FLOAT_EQ(without.max_hp, 260);
  EXPECT_FLOAT_EQ(without.strong_defense, 5);

  // The skills are already on the record; adding the two realms is what wakes them. The hp is then
  // multiplied by 1.1 and by 3, and wood rises from 100 to 300.
  p->change_jingjie(game::team_type::jianyi, 1);
  p->find_jingjie(game::team_type::jianyi)->jianyi = 400;
  p->change_jingjie(game::team_type::fengu, 1);
  p->find_jingjie(game::team_type::fengu)->fengujiao_yuanli = 10;
  const fight_character with(p, 1);
  EXPECT_FLOAT_EQ(with.max_hp, 260 * 1.1f * 3);
  EXPECT_EQ(with.wood, 300);

  // max_rank must cope with a record that has no realm at all and answers 0.
  p->jingjie_list.clear();
  EXPECT_EQ(fight_character(p, 1).max_rank(), 0);
}

TEST_F(combatant, a_divine_helper_is_a_made_up_fighter_of_its_owners_side) {
  auto owner = record(100, 50);
  owner->now_god_item = game::ids::item::god_item::bihai_baoluo.id;
  auto f = enlist(owner, 0);
  // The helper is appended to the battle's list, behind its owner, and takes the owner's side. Its
  // negative id marks a fighter made up on the spot.
  f->god_item_start();
  ASSERT_EQ(battle().fight_characters.size(), 2u);
  const auto& helper = *battle().fight_characters.at(1);
  EXPECT_EQ(helper._name, "碧海宝螺");
  EXPECT_EQ(helper.id, -11);
  EXPECT_EQ(helper.team, 0);
  EXPECT_TRUE(helper.chaofeng);
  EXPECT_FLOAT_EQ(helper.water_defense, 0.8f);
  EXPECT_EQ(helper.this_race, game::race::god);
}

TEST_F(combatant, sides_and_defence_cuts) {
  // The placeholder is constructed but not enlisted, so it stands for a group of targets and is no
  // member of the battle. It finds no targets of its own, yet counts everyone as an enemy, itself
  // included. The relation is one-way: the foe does not count it as an enemy.
  auto placeholder = std::make_shared<fight_character>(record(1, 1), fight_character::all_targets_team);
  auto ally = enlist(record(1, 1), 0);
  auto foe = enlist(record(1, 1), 1);
  EXPECT_TRUE(placeholder->get_enemy_targets().empty());
  EXPECT_TRUE(placeholder->is_enemy(*ally));
  EXPECT_TRUE(placeholder->is_enemy(*placeholder));
  EXPECT_EQ(ally->get_enemy_targets(), std::vector{foe});
  EXPECT_FALSE(foe->is_enemy(*placeholder));

  // A cut may push defence below zero: 3 - 5 = -2. With false as the second argument it is the
  // body-art defence that is cut.
  foe->body_art_defense = 3;
  foe->remove_defense(5, false);
  EXPECT_FLOAT_EQ(foe->body_art_defense, -2);
  // Once the holder has this skill the same cut changes nothing, so the value stays at -2.
  foe->skills.push_back(game::skill::get_skill_by_id(game::ids::skill::wanfa_bujin));
  foe->remove_defense(5, false);
  EXPECT_FLOAT_EQ(foe->body_art_defense, -2);
}

}  // namespace
