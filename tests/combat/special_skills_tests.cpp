/*
 * Runs skills that have their own rules through check_skill and compares damage, after-effects and
 * the exact text with figures worked out by hand. The fixture gives the actor a different number
 * for each attack and element, so a skill that draws on the wrong source shows at once. Helpers
 * enlist foes and ghosts, replace a skill's values and build the expected opening line. The battle
 * lasts for the whole test, so cases that run in a loop first cut the list of fighters down and
 * restore any hp they compare. Lines are read right after an action, because the next one discards
 * them.
 */
#include <gmock/gmock.h>

#include <functional>

#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "tests/combat/battle_fixture.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

// The skills below 90 with rules of their own. Every figure below is worked out from the rules by
// hand: the fighters have no defence unless a case gives them one, the actor's element is the
// hit's own (no 0.7 for a foreign element) and the targets are physical (no counter).
namespace {

using combat_test::battle_fixture;
using game::element;
using game::fight_character;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace sk = game::ids::skill;

// The fixture enlists the actor before the test adds anyone, which puts him at index 0. The loops
// rely on this when they shrink the list to one fighter.
struct special : combat_test::acting_fixture {
  void SetUp() override {
    acting_fixture::SetUp();
    actor->strong_attack = 200;
    actor->body_art_attack = 100;
    actor->glod = 40;
    actor->wood = 50;
    actor->water = 1000;
    actor->fire = 300;
    actor->ground = 80;
  }

  std::shared_ptr<fight_character> foe(int team = 1) {
    // Enlisted as gold and then made physical, so that no hit is scaled by a counter unless the
    // test changes the element.
    auto f = enlist(record(100, 100, element::gold), team);
    plain(*f);
    f->this_element = element::physical;
    return f;
  }
  // A captured ghost of that kind and level on one side.
  std::shared_ptr<fight_character> ghost(int kind, int level, int team) {
    auto r = record(100, 100, element::water);
    // The record's id carries the ghost's kind and its reward_money the level. The level is
    // repeated in extra_jianyi on the fighter, so both places must agree.
    r->id = kind;
    r->reward_money = level;
    auto g = enlist(r, team);
    plain(*g);
    g->is_wanguizongxiaogui = true;
    g->extra_jianyi = level;
    return g;
  }
  // The catalogue skill with those values, used by the actor on target.
  std::shared_ptr<game::skill> use(int id, std::vector<float> values, const std::shared_ptr<fight_character>& target) {
    auto s = game::skill::get_skill_by_id(id);
    // Overwriting the values fixes the numbers of the case whatever the catalogue holds.
    s->skill_values = std::move(values);
    battle().check_skill(target, s);
    return s;
  }
  static float lost(const fight_character& f) { return f.max_hp - f.hp; }
  // Throws when the action wrote nothing, which fails the test instead of reading past the end.
  const std::string& line0() const { return battle().display_string.at(0); }
  // "{actor}对{target}使用{skill}[LV1]" of a catalogue skill.
  std::string opening(const fight_character& target, int id) const {
    return actor->name() + "对" + target.name() + "使用" + game::or_empty(game::skill::get_skill_by_id(id)->name) +
           "[LV1]";
  }
};

// Elemental figures appear in the colour of their element, so the expected text needs the element
// as well as the number.
std::string purple(const char* figure, element e) { return game::process_color::purple(figure, e); }

TEST_F(special, single_hits_by_element_take_their_damage_from_their_own_source) {
  // The damage is checked as a number and the shown text separately, since the text has its own
  // rounding. The setup step runs after the foe exists and can change both sides.
  struct single_case {
    int id;
    std::vector<float> values;
    element e;
    float damage;
    const char* shown;
    std::function<void(special&, fight_character&)> setup;
  };
  const auto none = [](special&, fight_character&) {};
  const std::vector<single_case> cases = {
      {sk::longyan_shu, {0.5f}, element::fire, 150, "150", none},  // 0.5 x 300 fire points
      {sk::fenghuang_yuhuo, {1.0f}, element::fire, 300, "300", none},
      {sk::zhuque_13,
       {2.0f},
       element::fire,
       400,
       "400",  // 2 x (300 - 100)
       [](special&, fight_character& t) { t.fire = 100; }},
      {sk::zhuque_13,
       {2.0f},
       element::fire,
       0.1f,
       "0.1",  // a hotter foe: below nothing, floored
       [](special&, fight_character& t) { t.fire = 400; }},
      {sk::bingfeng_qianli, {0.01f}, element::water, 1000, "1000", none},  // 1 % of 100000
      {sk::hehuan_dizi_b, {2.0f}, element::wood, 0, "0", none},            // no hehuan realm: no charm
      {sk::baimei_shixin,
       {2.0f},
       element::wood,
       100,
       "100",  // 2 x charm 50
       [](special& s, fight_character&) {
         // The realm has to be added first; find_jingjie then has an entry whose charm can be set.
         s.p().change_jingjie(game::team_type::hehuan, 1);
         s.p().find_jingjie(game::team_type::hehuan)->meishu = 50;
       }},
      {sk::hehuan_dizi_a,
       {2.0f},
       element::wood,
       110,
       "110",  // the coins add a tenth
       [](special& s, fight_character&) {
         s.p().change_jingjie(game::team_type::hehuan, 1);
         s.p().find_jingjie(game::team_type::hehuan)->meishu = 50;
         // Having the coins in the bag is enough: 2 x 50 = 100 becomes 110.
         game::item::add_item_to_bag(s.p(), game::ids::item::wupin::tongqian_chuan.id, game::item_type::wupin, 1);
       }},
      {sk::qinglong_38, {1.5f}, element::physical, 225, "225", none},  // 1.5 x (100 + 50)
      {sk::fengu_huoshu, {0.9f}, element::fire, 180, "180", none},
      {sk::fengu_dizi_a, {1.0f}, element::fire, 200, "200", none},
      {sk::fanan_yin, {0.5f, 1.0f}, element::ground, 200, "200", none},  // 0.5 x 200 + 1 x 100
      {sk::shanhai_dizi_b, {1.0f, 0.5f}, element::ground, 250, "250", none},
      {sk::liaoyuan_huo, {1.0f}, element::fire, 200, "200", none},
      {sk::canghai_bo, {1.0f, 0.1f}, element::water, 200, "200", none},
      {sk::kumu_fengchun, {1.0f, 0.3f}, element::wood, 200, "200", none},
      {sk::shanyue_bi, {1.0f, 0.1f}, element::ground, 200, "200", none},
      {sk::jinlei_zhan, {1.0f, 0.1f}, element::gold, 200, "200", none},
      {sk::wandu_zhang, {1.0f}, element::poison, 200, "200", none},
      {sk::xuying_bu, {1.0f, 0.0f}, element::wind, 200, "200", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Leaves the actor alone, so foes of earlier rows cannot be struck or counted.
    battle().fight_characters.resize(1);
    // An element of its own kind spares the hit the factor 0.7. A physical hit has no such
    // element, so the actor stays gold there.
    actor->this_element = c.e == element::physical ? element::gold : c.e;
    auto target = foe();
    c.setup(*this, *target);
    use(c.id, c.values, target);
    // A tolerance is needed because hp is a float near 100000, where neighbouring values lie about
    // 0.008 apart. The floored hit of 0.1 is read back as roughly 0.1016.
    EXPECT_NEAR(lost(*target), c.damage, 0.05f);
    // Physical figures are grey, elemental ones take the element's colour.
    const std::string figure = c.e == element::physical ? game::process_color::grey(c.shown) : purple(c.shown, c.e);
    EXPECT_EQ(line0(), opening(*target, c.id) + "造成" + figure + "伤害");
  }
}

TEST_F(special, a_foreign_element_strikes_at_seven_tenths_and_a_counter_is_tagged) {
  actor->this_element = element::gold;
  auto target = foe();
  use(sk::longyan_shu, {1.0f}, target);
  EXPECT_NEAR(lost(*target), 210.0f, 0.05f);  // 300 fire points x 0.7

  target->this_element = element::gold;  // fire overcomes gold: x1.5
  // Life is refilled so that lost measures the second hit alone: 300 x 0.7 x 1.5 = 315. The two
  // factors multiply.
  target->hp = target->max_hp;
  use(sk::longyan_shu, {1.0f}, target);
  EXPECT_NEAR(lost(*target), 315.0f, 0.05f);
  EXPECT_THAT(line0(), HasSubstr("【属性克制】"));
}

TEST_F(special, the_purse_strike_takes_three_tenths_of_the_main_players_money) {
  p().money = 1001;
  auto target = foe();
  // Matching the hit's own element keeps the full tenth of the purse, 100.1. The price is taken
  // afterwards and 700.7 is stored as 700.
  actor->this_element = element::gold;
  use(sk::sanjin_jue, {0.1f}, target);
  EXPECT_NEAR(lost(*target), 100.1f, 0.05f);
  EXPECT_EQ(p().money, 700);
}

TEST_F(special, the_after_effects_spread_heal_and_break_guard) {
  // The holy flame: 200 on the target, a fifth of it on each other foe, none on the actor's side.
  actor->this_element = element::fire;
  auto target = foe();
  auto second = foe();
  // Stands on the actor's side to prove that the spreading part picks by side and not simply
  // everybody but the target.
  auto friend_of_actor = foe(0);
  use(sk::fengu_dizi_b, {1.0f}, target);
  EXPECT_NEAR(lost(*target), 200.0f, 0.05f);
  EXPECT_NEAR(lost(*second), 40.0f, 0.05f);
  EXPECT_EQ(lost(*friend_of_actor), 0.0f);
  EXPECT_EQ(line0(), opening(*target, sk::fengu_dizi_b) + "造成" + purple("200", element::fire) + "伤害");
  EXPECT_THAT(battle().display_string,
              ::testing::Contains(second->name() + "因为圣焰诀范围效果受到" + purple("40", element::fire) + "伤害"));

  // The dragon's breath: 200 wood, then 5 % of 100000 hp healed, capped at 1000.
  battle().fight_characters.resize(1);
  actor->this_element = element::wood;
  // Leaves plenty of room below the maximum, so the limit that shows is the skill's own: 5 percent
  // would be 5000, but 1000 is healed.
  actor->hp = 50000;
  target = foe();
  use(sk::qinglong_37, {1.0f, 0.05f}, target);
  EXPECT_FLOAT_EQ(actor->hp, 51000.0f);
  EXPECT_EQ(line0(), opening(*target, sk::qinglong_37) + "造成" + purple("200", element::wood) + "伤害并回复" +
                         game::process_color::green("1000") + "生命");

  // The locusts: 80 ground points less 50 spiritual defence, then a tenth off both defences.
  battle().fight_characters.resize(1);
  actor->this_element = element::ground;
  target = foe();
  target->strong_defense = 50;
  target->body_art_defense = 30;
  // The order matters. The hit meets the full 50 defence and deals 30; had the defence been cut to
  // 45 first, it would deal 35. Both defences then lose a tenth of what they were.
  use(sk::huangzai_tunshi, {1.0f}, target);
  EXPECT_NEAR(lost(*target), 30.0f, 0.05f);
  EXPECT_FLOAT_EQ(target->strong_defense, 45.0f);
  EXPECT_FLOAT_EQ(target->body_art_defense, 27.0f);
  EXPECT_EQ(line0(), opening(*target, sk::huangzai_tunshi) + "造成" + purple("30", element::ground) + "伤害并减少" +
                         target->name() + "10%灵力防御和体术防御");
}

TEST_F(special, multi_hits_count_their_strikes) {
  // Skill 34 with 2.5 strikes: three of 0.5 x 40 gold points.
  auto target = foe();
  // A broken count is rounded up when striking, so 2.5 gives three strikes of 20. The text keeps
  // the 2.5 as it is given.
  use(sk::yingwei_34, {0.5f, 2.5f}, target);
  EXPECT_NEAR(lost(*target), 60.0f, 0.05f);
  EXPECT_EQ(line0(), opening(*target, sk::yingwei_34) + "造成" + purple("20", element::gold) + " * 2.5伤害");

  // Skill 61: three body-art blows of 0.5 x 100, the figure uncoloured.
  target->hp = target->max_hp;
  // The count of three is part of the skill, since the one value passed is the multiplier.
  use(sk::sandie_jin, {0.5f}, target);
  EXPECT_NEAR(lost(*target), 150.0f, 0.05f);
  EXPECT_EQ(line0(), opening(*target, sk::sandie_jin) + "造成 3 * 50伤害");

  // Skill 80: three wood strikes of 50, each healing half of itself.
  actor->this_element = element::wood;
  actor->hp = 1000;
  target->hp = target->max_hp;
  // The values are the multiplier, the number of strikes and the healed share. Each strike deals
  // 50 and returns 25, so the actor goes from 1000 to 1075.
  use(sk::kurong_lunzhuan, {1.0f, 3.0f, 0.5f}, target);
  EXPECT_NEAR(lost(*target), 150.0f, 0.05f);
  EXPECT_FLOAT_EQ(actor->hp, 1075.0f);
  const std::string strike = game::or_empty(game::skill::get_skill_by_id(sk::kurong_lunzhuan)->name) + "[LV1]造成" +
                             purple("50", element::wood) + "伤害并恢复25生命";
  EXPECT_THAT(battle().display_string, ElementsAre(opening(*target, sk::kurong_lunzhuan), strike, strike, strike));
}

TEST_F(special, a_multi_hit_stops_when_its_target_falls_and_the_storm_skips_the_fallen) {
  actor->this_element = element::wood;
  auto target = foe();
  // The first strike leaves 10 and the second brings the target down, so the third is not made and
  // writes no line.
  target->hp = 60;
  use(sk::kurong_lunzhuan, {1.0f, 3.0f, 0.0f}, target);
  EXPECT_LT(target->hp, 0.1f);
  EXPECT_EQ(battle().display_string.size(), 3u);  // the main line and two strikes

  // Every foe has already fallen: the storm finds nobody and the action ends on its main line.
  actor->this_element = element::water;
  // The fallen foe is still in the list and is even the chosen target. It has to be skipped by its
  // hp, or the search for someone to strike would find it.
  use(sk::tianfa, {3.0f, 0.1f}, target);
  EXPECT_THAT(battle().display_string, ElementsAre(opening(*target, sk::tianfa)));
}

TEST_F(special, whole_side_hits_strike_every_foe_and_an_empty_side_ends_cleanly) {
  // A placeholder that is not enlisted. It supplies the name for the text, while the foes struck
  // are those on the other side from the actor.
  const auto everyone = fight_character::whole_side("敌方全体");
  // Nobody to strike: the main line alone.
  use(sk::yingwei_35, {1.0f}, everyone);
  EXPECT_THAT(battle().display_string, ElementsAre(opening(*everyone, sk::yingwei_35) + "造成伤害"));
  // These calls cover skills that strike or heal in several steps; with nobody to hit they must
  // end without a target to work on.
  use(sk::yingsha_shuangjue, {0.5f, 1.0f}, everyone);
  use(sk::chixuedie_ji, {0.5f}, everyone);
  EXPECT_EQ(battle().display_string.size(), 1u);

  auto a = foe();
  auto b = foe();
  auto mate = foe(0);
  use(sk::yingwei_35, {1.0f}, everyone);  // 1 x 40 gold points each
  EXPECT_NEAR(lost(*a), 40.0f, 0.05f);
  EXPECT_NEAR(lost(*b), 40.0f, 0.05f);
  EXPECT_EQ(lost(*mate), 0.0f);

  // Back to full life, so that the next figures belong to the two waves alone: 20 and 40 points
  // make 60.
  a->hp = b->hp = a->max_hp;
  use(sk::yingsha_shuangjue, {0.5f, 1.0f}, everyone);  // 20, then 40
  EXPECT_NEAR(lost(*a), 60.0f, 0.05f);
  EXPECT_NEAR(lost(*b), 60.0f, 0.05f);
}

// The share depends on the side that acts: 5 percent of each foe's life for side 1 and 1 percent
// for side 0. What all foes lose is added up and given to a single fighter.
TEST_F(special, the_butterflies_bite_a_share_of_each_foes_life_and_heal_the_first_keeper) {
  struct swarm_case {
    int actor_team;
    float bitten;  // of each foe's 100000 hp
  };
  for (const auto& c : {swarm_case{1, 5000.0f}, swarm_case{0, 1000.0f}}) {
    SCOPED_TRACE(c.actor_team);
    battle().fight_characters.resize(1);
    // The side must be set before the others are enlisted, because their teams are chosen from it.
    // The actor stays on from the case before, so his hp is put back too.
    actor->team = c.actor_team;
    actor->hp = 100;
    const int foes_team = c.actor_team == 1 ? 0 : 1;
    auto a = foe(foes_team);
    auto b = foe(foes_team);
    auto keeper = foe(c.actor_team);
    // Holding this skill is what makes a fighter the receiver of the healing. The actor does not
    // have it, so his own 100 hp stay untouched.
    keeper->skills.push_back(game::skill::get_skill_by_id(sk::chixuedie_gu));
    keeper->hp = 100;
    use(sk::chixuedie_ji, {0.5f}, fight_character::whole_side("敌方全体"));
    EXPECT_NEAR(lost(*a), c.bitten, 0.05f);
    EXPECT_NEAR(lost(*b), c.bitten, 0.05f);
    EXPECT_FLOAT_EQ(actor->hp, 100.0f);  // the actor keeps no butterflies: the keeper heals
    // For side 1 the keeper gets 2 x 5000 and ends at 10100, still below the maximum. The min
    // keeps the check valid if the figures are ever raised.
    EXPECT_FLOAT_EQ(keeper->hp, std::min(100.0f + 2.0f * c.bitten, keeper->max_hp));
    EXPECT_EQ(battle().display_string.back(), actor->name() + "给" + keeper->name() + "治愈了" +
                                                  game::process_color::green(game::general_float_text(2 * c.bitten)) +
                                                  "生命");
  }
}

TEST_F(special, a_sacrifice_kills_its_own_ghost_and_weakens_the_target_by_kind_or_level) {
  using fighter = fight_character;
  struct sacrifice_case {
    int skill_id;
    int kind;
    int level;
    int team;
    // A pointer to the member lets one loop set and check a different stat for each row.
    float fighter::*weakened;
    float left;  // of 100
    const char* line_tail;
  };
  // The first two rows go by the ghost's kind, 4 percent x 1 and 4 percent x 0, although the level
  // is 5. The others go by level: 3 gives 12 percent, 2 gives 8 and 5 gives 20.
  const std::vector<sacrifice_case> cases = {
      {sk::gui_shiti, 1, 5, 0, &fighter::body_art_attack, 96.0f, "降低目标4%的体术攻击"},
      {sk::gui_shiqi, 0, 5, 0, &fighter::strong_attack, 100.0f, "降低目标0%的元炁攻击"},
      {sk::gui_sanqi, 2, 3, 0, &fighter::strong_defense, 88.0f, "降低目标12%的元炁防御"},
      {sk::gui_pojia, 3, 2, 0, &fighter::body_art_defense, 92.0f, "降低目标8%的体术防御"},
      // An enemy's ghost gives itself up without dying.
      {sk::gui_pojia, 3, 5, 1, &fighter::body_art_defense, 80.0f, "降低目标20%的体术防御"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill_id);
    // The ordinary actor has to go as well, because the ghost must stand at index 0 to be the one
    // who acts.
    battle().fight_characters.clear();
    auto g = ghost(c.kind, c.level, c.team);
    battle().now_select_index = 0;
    auto target = foe(c.team == 0 ? 1 : 0);
    (*target).*c.weakened = 100.0f;
    battle().check_skill(target, game::skill::get_skill_by_id(c.skill_id));
    EXPECT_FLOAT_EQ((*target).*c.weakened, c.left);
    // The ghost of side 0 is put at -1 hp and is left for the death check to remove. One from the
    // other side keeps all its life.
    EXPECT_EQ(g->hp, c.team == 0 ? -1.0f : g->max_hp);
    EXPECT_EQ(line0(), g->name() + "对" + target->name() + "使用" +
                           game::or_empty(game::skill::get_skill_by_id(c.skill_id)->name) + "[LV1]" + c.line_tail);
  }
}

TEST_F(special, a_sacrificed_ghost_leaves_the_battle_and_its_owner_at_the_death_check) {
  p().change_jingjie(game::team_type::wangui, 1);
  auto held = p().find_jingjie(game::team_type::wangui);
  auto g = ghost(1, 2, 0);
  // The owner's list holds the very record the ghost fights with, which is how the two can be
  // matched when it dies.
  held->nagui_list.push_back(g->this_player);
  auto target = foe();
  // The fixture's actor is at 0, so the ghost enlisted next acts from 1.
  battle().now_select_index = 1;
  battle().check_skill(target, game::skill::get_skill_by_id(sk::gui_shiti));
  // The sacrifice alone does not remove the ghost. This step takes it out of both the battle and
  // the owner's list, while g keeps the object alive for the comparison.
  battle().check_win_dead();
  EXPECT_TRUE(held->nagui_list.empty());
  EXPECT_EQ(std::count(battle().fight_characters.begin(), battle().fight_characters.end(), g), 0);
}

TEST_F(special, ghost_intent_sums_the_levels_of_the_actors_own_ghosts_and_the_abyss_sends_them_after) {
  actor->this_element = element::wood;
  // The attacks of 30 and 40 play no part in the first skill, which counts levels. They are the
  // damage of the follow-up hits of the second.
  ghost(0, 2, 0)->strong_attack = 30;
  ghost(1, 3, 0)->strong_attack = 40;
  ghost(2, 5, 1);  // the foe's ghost lends nothing
  auto target = foe();
  use(sk::guiqi_ningfeng, {10.0f}, target);
  EXPECT_NEAR(lost(*target), 50.0f, 0.05f);  // 10 x (2 + 3)
  EXPECT_EQ(line0(), opening(*target, sk::guiqi_ningfeng) + "造成" + purple("50", element::wood) + "伤害");

  target->hp = target->max_hp;
  // The main hit is the same 50, then each ghost of the actor's side strikes in water with its own
  // attack: 50 + 30 + 40 = 120, told in three lines.
  use(sk::wangui_dizi_b, {10.0f}, target);
  EXPECT_NEAR(lost(*target), 50.0f + 30.0f + 40.0f, 0.05f);
  const auto& lines = battle().display_string;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines.at(1),
              HasSubstr("因为万鬼极渊对" + target->name() + "造成" + purple("30", element::water) + "伤害"));
  EXPECT_THAT(lines.at(2), HasSubstr(purple("40", element::water)));
}

TEST_F(special, the_gu_insects_in_the_bag_add_up_by_rank) {
  auto target = foe();
  target->strong_defense = 100;
  actor->this_element = element::gold;
  // Without insects: 0.9 x 200 less the defence.
  use(sk::shiyue_yanggu, {1.0f}, target);
  EXPECT_NEAR(lost(*target), 80.0f, 0.05f);
  EXPECT_EQ(battle().display_string.size(), 1u);

  namespace gu = game::ids::item::poisonous_insects;
  auto& bag = actor->this_player;
  // Two insects of one sort in different ranks are added together to the 6 percent of the first
  // effect line. The other three sorts each bring an effect of their own.
  game::item::add_item_to_bag(*bag, gu::yicai_xingdie_gu.id, gu::yicai_xingdie_gu.kind, game::item_rank::green, 1);
  game::item::add_item_to_bag(*bag, gu::yicai_xingdie_gu.id, gu::yicai_xingdie_gu.kind, game::item_rank::white, 1);
  game::item::add_item_to_bag(*bag, gu::qingfu_gu.id, gu::qingfu_gu.kind, game::item_rank::green, 1);
  game::item::add_item_to_bag(*bag, gu::qingchan_gu.id, gu::qingchan_gu.kind, game::item_rank::white, 1);
  game::item::add_item_to_bag(*bag, gu::jinsi_gu.id, gu::jinsi_gu.kind, game::item_rank::pink, 1);
  // The money feeds one insect's extra damage. The low hp set next leaves room for another's
  // healing to be seen.
  bag->money = 1000;
  actor->hp = 1000;
  target->hp = target->max_hp;
  use(sk::shiyue_yanggu, {1.0f}, target);
  // 180 x 1.06 = 190.8; + 1000 x 2 x 2 / 100 = 40; against 96 % of the defence: 230.8 - 96.
  EXPECT_NEAR(lost(*target), 134.8f, 0.05f);
  EXPECT_FLOAT_EQ(actor->hp, 2000.0f);  // 1 % of 100000
  EXPECT_THAT(battle().display_string,
              ElementsAre(opening(*target, sk::shiyue_yanggu) + "造成" + purple("134.8", element::ground) + "伤害",
                          "因为异彩星蝶蛊获得6%额外伤害", "因为青蚨蛊获得4%金钱数值的额外伤害",
                          "因为情缠蛊回复1%最大生命血量", "因为金丝蛊无视敌人4%的灵力防御"));
}

TEST_F(special, a_transformation_lowers_the_record_for_good_and_multiplies_the_fighter) {
  struct transform_case {
    int id;
    int body_art_left;  // of 100
    int strength_left;  // of 1000
    float factor;
  };
  // The fighter is multiplied by 1.5, 2 or 2.5, and the record keeps 70, 50 or 40 percent: the
  // stronger the form, the higher the price.
  for (const auto& c : {transform_case{sk::bianshen_17, 70, 700, 1.5f}, transform_case{sk::bianshen_18, 50, 500, 2.0f},
                        transform_case{sk::bianshen_19, 40, 400, 2.5f}}) {
    SCOPED_TRACE(c.id);
    battle().fight_characters.clear();
    auto r = record(1000, 100, element::fire);
    r->change_jingjie(game::team_type::none, 6);  // a realm that holds 1000 power
    auto self = enlist(r, 0);
    battle().now_select_index = 0;
    // Set by hand after enlisting, so that the result is the plain factor and does not depend on
    // how the stats are derived.
    self->strong_attack = 10;
    self->body_art_defense = 4;
    auto s = game::skill::get_skill_by_id(c.id);
    // The fighter has to own the skill for its removal to mean something. The local pointer keeps
    // the skill alive for the text check at the end.
    self->skills.push_back(s);
    battle().check_skill(self, s);
    EXPECT_EQ(self->this_player->body_art, c.body_art_left);
    EXPECT_EQ(self->this_player->strength, c.strength_left);
    // The points of the fighter's element fall in step with strength, so the record stays
    // consistent.
    EXPECT_EQ(self->this_player->fire, c.strength_left);
    EXPECT_FLOAT_EQ(self->strong_attack, 10.0f * c.factor);
    EXPECT_FLOAT_EQ(self->body_art_defense, 4.0f * c.factor);
    EXPECT_FALSE(self->has_skill(c.id));
    EXPECT_EQ(line0(), self->name() + "使用" + game::or_empty(s->name) + "[LV1]使自己" + s->get_skill_info());
  }
}

TEST_F(special, the_heal_shows_the_computed_amount_and_the_firearm_is_no_sword) {
  auto mate = foe(0);
  mate->hp = 10;
  // The heal is worked out from the 200 attack: half of it is 100, so 10 becomes 110.
  use(sk::qizhu_hushen, {0.5f}, mate);
  EXPECT_FLOAT_EQ(mate->hp, 110.0f);
  EXPECT_EQ(line0(), opening(*mate, sk::qizhu_hushen) + "治疗了" + game::process_color::green("100") + "生命");

  // A firearm shot by a swordsman raises no sword intent: 200 is all it deals.
  const auto gun = game::skill::get_skill_by_id(sk::huochong);
  EXPECT_NE(gun->skill_small_type, 0);
  actor->this_player->change_jingjie(game::team_type::jianyi, 1);
  // An intent of 500 would be plain to see in the damage if the shot were taken for a sword hit.
  actor->this_player->find_jingjie(game::team_type::jianyi)->jianyi = 500;
  game::item::add_item_to_bag(p(), 0, game::item_type::huochong_danyao, 5);
  battle().now_bullet = p().bag.back();
  auto target = foe();
  battle().check_skill(target, gun);
  EXPECT_NEAR(lost(*target), 200.0f, 0.05f);
  EXPECT_THAT(line0(), HasSubstr("使用火铳装填的"));
  for (const auto& line : battle().display_string) EXPECT_THAT(line, ::testing::Not(HasSubstr("剑意")));

  // Used by the actor on himself. It deals nothing now and changes the next shot, which rises from
  // 200 to 300.
  use(sk::yinlei_jue, {0.1f}, actor);
  EXPECT_EQ(line0(), actor->name() + "使用" + game::or_empty(game::skill::get_skill_by_id(sk::yinlei_jue)->name) +
                         "[LV1]使自己下一次射击造成1.5倍伤害");
  // Refilled so that the loss counts the second shot alone.
  target->hp = target->max_hp;
  battle().check_skill(target, gun);
  EXPECT_NEAR(lost(*target), 300.0f, 0.05f);
}

}  // namespace
