/*
 * Drives whole actions through check_skill, which takes a target and a skill, works out who is
 * struck and how often, and leaves its text in display_string. The first line of an action that
 * deals damage introduces it and the strikes follow, so the number of lines tells how many strikes
 * there were. A new action starts with an empty list. Some skills are built by hand; others come
 * from the lookup with their values replaced, so the sums do not depend on the stored numbers.
 */
#include <gmock/gmock.h>

#include "combat/fight_tool.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"

namespace {

using combat_test::battle_fixture;
using game::element;
using game::fight_character;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace sk = game::ids::skill;

// The actor stands first and acts; its foes follow. Defences are 0 and hp plenty, so a hit deals
// what it is given.
struct resolver : combat_test::acting_fixture {
  std::shared_ptr<fight_character> foe() {
    auto f = enlist(record(100, 100, element::gold), 1);
    plain(*f);
    return f;
  }
  // A body-art skill with no rules of its own. For kinds 1 and 6 the first value multiplies the
  // attack and the second is the number of strikes.
  static std::shared_ptr<game::skill> technique(int kind, std::vector<float> values) {
    auto s = std::make_shared<game::skill>();
    s->id = 1000;
    s->name = "试招";
    s->pain_type = game::skill::pain_types::body_art;
    s->skill_small_type = kind;
    s->skill_values = std::move(values);
    return s;
  }
  static float lost(const fight_character& f) { return f.max_hp - f.hp; }
};

TEST_F(resolver, an_invincible_target_takes_nothing_and_no_tail_fires) {
  auto target = foe();
  target->is_wudi = true;
  // The gear is worn so that an effect of it after the hit would show up. The single expected line
  // proves that the action ends at the notice.
  actor->zhuangbei = game::ids::item::zhuangbei::tiegu_quantao.id;
  battle().check_skill(target, technique(1, {1.0f, 2.0f}));
  EXPECT_THAT(battle().display_string, ElementsAre(target->name() + "无敌"));
  EXPECT_EQ(target->hp, target->max_hp);
}

TEST_F(resolver, a_fist_with_trait_3_strikes_three_times_as_often_at_three_fifths) {
  // The trait turns 2 strikes into 6 and cuts each from 100 to 60, so 360 is dealt in place of
  // 200. Seven lines are the opening and six strikes.
  actor->this_player->this_deskills.push_back(game::ids::deskill::quan_san);
  actor->body_art_attack = 100;
  auto target = foe();
  battle().check_skill(target, technique(1, {1.0f, 2.0f}));
  const auto& lines = battle().display_string;
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_THAT(lines.at(0), HasSubstr("造成如下伤害"));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_THAT(lines.at(i), HasSubstr("60"));
  EXPECT_FLOAT_EQ(lost(*target), 360.0f);
}

TEST_F(resolver, a_whip_strikes_each_enemy_once_at_most) {
  actor->body_art_attack = 100;
  auto target = foe();
  auto other = foe();
  // Three strikes meet two foes. The third finds nobody left to hit, so each foe loses 100 and two
  // lines appear.
  battle().check_skill(target, technique(6, {1.0f, 3.0f}));
  EXPECT_FLOAT_EQ(lost(*target), 100.0f);
  EXPECT_FLOAT_EQ(lost(*other), 100.0f);
  EXPECT_EQ(battle().display_string.size(), 2u);
}

TEST_F(resolver, skill_82_gathers_on_few_foes_and_spreads_over_many) {
  actor->water = 1000;
  actor->this_element = element::water;
  auto storm = game::skill::get_skill_by_id(sk::tianfa);
  storm->skill_values = {3.0f, 0.1f};
  auto lone = foe();
  battle().check_skill(lone, storm);
  EXPECT_FLOAT_EQ(lost(*lone), 300.0f);  // 1000 x (0.1 + 0.1 x 2 / 1)

  // Keeps the actor and drops the earlier foe, since the share depends on how many foes are
  // standing.
  battle().fight_characters.resize(1);
  std::vector<std::shared_ptr<fight_character>> five;
  for (int i = 0; i < 5; ++i) five.push_back(foe());
  // Three strikes fall on three different foes out of five, each for the bare tenth of 1000
  // without the bonus for gathering. The chosen target is among them, and the text is the opening
  // plus three lines.
  battle().check_skill(five.front(), storm);
  EXPECT_FLOAT_EQ(lost(*five.front()), 100.0f);
  const auto struck = std::count_if(five.begin(), five.end(), [](const auto& f) { return f->hp < f->max_hp; });
  EXPECT_EQ(struck, 3);
  EXPECT_EQ(battle().display_string.size(), 4u);
}

TEST_F(resolver, skill_39_strikes_with_the_purse_and_takes_three_tenths_of_it) {
  // An uneven sum shows the rounding: 1001 less three tenths is 700.7, kept as 700. The damage is
  // a tenth of the full 1001, so it is worked out before the money is taken.
  p().money = 1001;
  auto purse = game::skill::get_skill_by_id(sk::sanjin_jue);
  purse->skill_values = {0.1f};
  auto target = foe();
  battle().check_skill(target, purse);
  EXPECT_EQ(p().money, 700);
  EXPECT_NEAR(lost(*target), 100.1f, 0.05f);
}

TEST_F(resolver, trait_55_learns_only_a_pain_skill_it_lacks) {
  auto target = foe();
  target->this_player->this_deskills.push_back(game::ids::deskill::qixuan_xiti);
  auto heal = game::skill::get_skill_by_id(sk::qizhu_hushen);
  // The holder of the trait learns from skills used on him. A heal teaches nothing, a damaging
  // skill is added to his list, and the same skill a second time leaves the list as it was.
  battle().check_skill(target, heal);
  EXPECT_FALSE(target->has_skill(sk::qizhu_hushen));
  const auto before = target->skills.size();
  battle().check_skill(target, game::skill::get_skill_by_id(sk::dali_jingang_zhi));
  EXPECT_EQ(target->skills.size(), before + 1);
  EXPECT_TRUE(target->has_skill(sk::dali_jingang_zhi));
  battle().check_skill(target, game::skill::get_skill_by_id(sk::dali_jingang_zhi));
  EXPECT_EQ(target->skills.size(), before + 1);
}

TEST_F(resolver, a_transformation_happens_once_and_leaves_the_default_attack) {
  actor->skills.clear();
  // The transformation is the actor's one skill and is removed after use. The list would then be
  // empty, so a plain attack takes its place and the fighter can still act.
  actor->skills.push_back(game::skill::get_skill_by_id(sk::bianshen_17));
  actor->this_player->body_art = 100;
  const float attack = actor->strong_attack;
  battle().check_skill(actor, actor->skills.front());
  // The record itself loses three tenths of its body art, while the factor of 1.5 applies to the
  // fighter.
  EXPECT_EQ(actor->this_player->body_art, 70);
  EXPECT_FLOAT_EQ(actor->strong_attack, attack * 1.5f);
  EXPECT_FALSE(actor->has_skill(sk::bianshen_17));
  ASSERT_EQ(actor->skills.size(), 1u);
  EXPECT_TRUE(actor->skills.front()->id == sk::lingli_chongji || actor->skills.front()->id == sk::tishu_daji);
}

TEST_F(resolver, the_hammer_of_stars_shakes_every_other_foe) {
  actor->body_art_attack = 100;
  auto hammer = game::skill::get_skill_by_id(sk::suixing_chui);
  hammer->skill_values = {1.0f};
  auto target = foe();
  auto second = foe();
  auto third = foe();
  battle().check_skill(target, hammer);
  // The two bystanders lose 34 each, a fifth of the 170 that the target loses.
  EXPECT_FLOAT_EQ(lost(*target), 170.0f);
  EXPECT_FLOAT_EQ(lost(*second), 34.0f);
  EXPECT_FLOAT_EQ(lost(*third), 34.0f);
}

}  // namespace
