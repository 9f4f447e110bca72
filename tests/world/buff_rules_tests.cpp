/*
 * Checks what happens to a character's buff_list when buffs are added, pass a season or are
 * removed by id, and how those changes reach the log, the party and the world's characters. Tests
 * usually add a buff, overwrite its remaining year by hand and then add it again or call
 * process_buff_list, so that a full, an extended and a leftover duration give different numbers.
 * Expected durations are read from the catalogue instead of being written out. The counters in
 * life stand in for screens and routines that a death would set off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "world_fixture.hpp"
#include "world/buff.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

// These ids are also positions in the catalogue list, which is how catalogue_years looks them up.
constexpr int light = 6;
constexpr int heavy = 7;
constexpr int gu = 10;

struct buff_rules : world_fixture {
  void SetUp() override {
    // The base set-up runs first, since the lines after it already use sp() and p().
    world_fixture::SetUp();
    game::map_tool::map_start(sp());
    p().name = "沈砚";
  }

  // Ids come in list order with repeats kept, so a merged, a stacked and a removed buff each look
  // different.
  static std::vector<int> ids_of(const game::player& who) {
    std::vector<int> ids;
    for (const auto& b : who.buff_list) ids.push_back(b->id);
    return ids;
  }

  static int catalogue_years(int id) { return game::buff::get_buff_list().at(static_cast<std::size_t>(id))->add_year; }

  // The party list and the caller share the object, so a test can still read the partner after it
  // has left the party.
  std::shared_ptr<game::npc> partner(int id) {
    auto made = std::make_shared<game::npc>();
    made->id = id;
    made->name = "伙伴" + std::to_string(id);
    made->is_partner = true;
    life->partners.push_back(made);
    return made;
  }
};

TEST_F(buff_rules, two_light_injuries_make_one_heavy_injury_of_its_full_duration) {
  p().add_buff(light, 0, 0);
  // With one season left on the light injury, the full duration below can only come from the heavy
  // injury's own record.
  p().buff_list.at(0)->year = 1;
  p().add_buff(light, 0, 0);
  EXPECT_THAT(ids_of(p()), ElementsAre(heavy));
  EXPECT_EQ(p().buff_list.at(0)->year, catalogue_years(heavy));
  EXPECT_THAT(log_lines(), ElementsAre(p()._name() + "伤势好像加重了"));
  // Merging two light injuries is no death, so the end-of-life screen stays away.
  EXPECT_EQ(life->rewards_shown, 0);
}

TEST_F(buff_rules, a_second_heavy_injury_kills_whoever_the_life_keeps) {
  const std::string death = "因为重伤之下再遭重创不幸身亡";

  // The main player: the end-of-life screen at once.
  p().add_buff(heavy, 0, 0);
  p().add_buff(heavy, 0, 0);
  EXPECT_EQ(life->rewards_shown, 1);
  EXPECT_THAT(log_lines(), ElementsAre(p()._name() + death));

  // A partner leaves the party, and the character panels close.
  life->log.clear();
  const auto friend_ = partner(4);
  friend_->add_buff(heavy, 0, 0);
  friend_->add_buff(heavy, 0, 0);
  EXPECT_THAT(life->partners, IsEmpty());
  EXPECT_EQ(life->character_panels_closed, 1);
  EXPECT_THAT(log_lines(), ElementsAre(friend_->_name() + death));

  // A sect character dies and a new one takes its id in the world.
  life->log.clear();
  auto disciple = std::make_shared<game::npc>();
  disciple->id = 1003;
  disciple->name = "山海司弟子";
  disciple->change_team(game::team_type::shanhai);
  // The name is kept beforehand because the character is replaced and may be gone by the time the
  // log is compared.
  const std::string disciple_name = disciple->_name();
  sp().npcs.push_back(disciple);
  const game::npc* dead_one = disciple.get();
  disciple.reset();
  // Only the world's list holds it while it dies.
  sp().npcs.at(0)->add_buff(heavy, 0, 0);
  sp().npcs.at(0)->add_buff(heavy, 0, 0);
  // The newcomer takes over the slot, so the list keeps its length. It is another object with the
  // same id and sect.
  ASSERT_EQ(sp().npcs.size(), 1u);
  EXPECT_NE(sp().npcs.at(0).get(), dead_one);
  EXPECT_EQ(sp().npcs.at(0)->id, 1003);
  EXPECT_EQ(sp().npcs.at(0)->team.teamtype, game::team_type::shanhai);
  EXPECT_THAT(log_lines(), ElementsAre(disciple_name + death));

  // A made-up enemy is no one the life keeps: it lives on, and no line is written.
  life->log.clear();
  auto enemy = game::player::creat_player();
  // The id belongs to nobody in the party or in the world's list, so a second heavy injury finds
  // no one to remove.
  enemy->id = -11;
  enemy->add_buff(heavy, 0, 0);
  enemy->add_buff(heavy, 0, 0);
  EXPECT_THAT(log_lines(), IsEmpty());
  // The 1 is left from the main player's death at the start of this test; the enemy adds nothing
  // to it.
  EXPECT_EQ(life->rewards_shown, 1);
}

TEST_F(buff_rules, a_buff_added_again_is_refreshed_or_extended_by_its_catalogue_rule) {
  // 0 refreshes to its full duration, 3 adds its duration to what is left.
  ASSERT_TRUE(game::buff::get_buff_list().at(0)->is_update);
  ASSERT_FALSE(game::buff::get_buff_list().at(3)->is_update);
  for (int id : {0, 3}) {
    p().add_buff(id, 0, 0);
    // Lowering the rest to 1 separates the two rules: a refresh gives the catalogue's years, an
    // extension gives 1 more than that.
    p().find_buff(id)->year = 1;
    p().add_buff(id, 0, 0);
    const int expected = id == 0 ? catalogue_years(id) : 1 + catalogue_years(id);
    EXPECT_EQ(p().find_buff(id)->year, expected) << id;
  }
  EXPECT_THAT(ids_of(p()), ElementsAre(0, 3));
}

TEST_F(buff_rules, gu_curses_take_the_insects_names_and_stack_as_entries) {
  // The second argument picks the insect that names the curse and the third is kept as value2. Two
  // curses with the same buff id stay separate entries, neither refreshed nor extended.
  p().add_buff(gu, 1, 2);
  p().add_buff(gu, 2, 1);
  ASSERT_THAT(ids_of(p()), ElementsAre(gu, gu));
  EXPECT_EQ(p().buff_list.at(0)->name, "青蚨蛊");
  EXPECT_EQ(p().buff_list.at(0)->info, "中了青蚨蛊,若不杀死下蛊者这个状态可能会一直存在");
  EXPECT_EQ(p().buff_list.at(1)->name, "情缠蛊");
  EXPECT_EQ(p().buff_list.at(1)->value2, 1);
  // An unknown insect and an unknown buff id both throw; neither is skipped quietly.
  EXPECT_THROW(p().add_buff(gu, 99, 1), std::out_of_range);
  EXPECT_THROW(p().add_buff(999, 0, 0), std::out_of_range);
}

TEST_F(buff_rules, curses_of_the_first_insect_slow_the_healing_of_injuries) {
  // The curse must be in the list before the injury arrives, because its 3 seasons are added as
  // the injury is taken on.
  p().add_buff(gu, 0, 3);
  p().add_buff(light, 0, 0);
  EXPECT_EQ(p().find_buff(light)->year, catalogue_years(light) + 3);
  EXPECT_THAT(log_lines(), ElementsAre("你因为中了异彩星蝶蛊导致伤势愈合速度减慢,延长了3季度"));

  life->log.clear();
  const auto friend_ = partner(1);
  friend_->add_buff(gu, 0, 3);
  friend_->add_buff(heavy, 0, 0);
  EXPECT_EQ(friend_->find_buff(heavy)->year, catalogue_years(heavy) + 3);
  // A partner's injury is lengthened in the same way, but the log line is written for the main
  // player alone.
  EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(buff_rules, a_character_with_trait_36_shrugs_off_a_harm) {
  p().this_deskills = {36};
  p().add_buff(light, 0, 0);
  p().add_buff(9, 0, 0);
  // The light injury leaves no entry at all, while buff 9 is taken on as usual.
  EXPECT_THAT(ids_of(p()), ElementsAre(9));
}

TEST_F(buff_rules, injuries_wear_down_power_and_body_art_each_season) {
  p().gold = 100;
  p().get_strength();
  p().body_art = 50;
  p().add_buff(light, 0, 0);
  p().process_buff_list();
  // 3% of 100 is 3, which leaves 97 for gold and strength alike. Body art of 50 less 3% would be
  // 48.5 and ends at 48.
  EXPECT_EQ(p().gold, 97);
  EXPECT_EQ(p().strength, 97);
  EXPECT_EQ(p().body_art, 48);
  EXPECT_THAT(log_lines(), ElementsAre(p()._name() + "触发轻伤效果:体术灵力-3%"));
}

TEST_F(buff_rules, a_buff_acts_in_every_season_of_its_duration_and_one_at_zero_never_ends) {
  p().body_art = 10;
  p().add_buff(1, 0, 0);
  p().find_buff(1)->year = 2;
  // A copy is pushed, so setting the year to 0 does not touch the catalogue's record.
  auto endless = std::make_shared<game::buff>(*game::buff::get_buff_list().at(2));
  endless->year = 0;
  p().buff_list.push_back(endless);
  p().process_buff_list();
  p().process_buff_list();
  // Buff 1 takes 1 and buff 2 takes 2 each season, so two seasons cost 6 and leave 4. Buff 1 still
  // acts in its last season before it goes.
  EXPECT_EQ(p().body_art, 10 - 2 * (1 + 2));
  EXPECT_THAT(ids_of(p()), ElementsAre(2));
  p().process_buff_list();
  EXPECT_EQ(p().body_art, 2);
  // The year is counted down past zero, from 0 to -3 in three seasons, without ending the buff.
  // The third season takes 2 more from body art, 4 down to 2.
  EXPECT_EQ(p().find_buff(2)->year, -3);
}

TEST_F(buff_rules, the_dragon_curse_expiring_kills_only_the_main_player) {
  // The curse is looked up by name. If no record has it, -1 remains and the assertion stops the
  // test before the id is used.
  int curse = -1;
  const auto all = game::buff::get_buff_list();
  for (const auto& b : all) {
    if (b->name == "龙脉诅咒") curse = b->id;
  }
  ASSERT_GE(curse, 0);
  const auto friend_ = partner(3);
  // The partner goes through it first and the player second, so a death count of 1 at the end
  // means that just one of the two expiries killed. The cast gives both pointers one type for the
  // list.
  for (game::player* who : {static_cast<game::player*>(friend_.get()), &p()}) {
    who->add_buff(curse, 0, 0);
    // One season is left, so a single call of process_buff_list makes the curse expire.
    who->find_buff(curse)->year = 1;
    who->process_buff_list();
    EXPECT_FALSE(who->contains_buff(curse));
  }
  EXPECT_EQ(life->death_routines, 1);
  EXPECT_THAT(log_lines(), Contains("你因为龙脉诅咒发作死亡了(你死亡了,五秒后返回)"));
  EXPECT_THAT(life->partners, ElementsAre(friend_));
}

TEST_F(buff_rules, lookups_and_removal_by_id) {
  EXPECT_EQ(p().find_buff(5), nullptr);
  // Removing a buff that is not there is allowed and changes nothing, just as looking it up gives
  // a null pointer.
  p().remove_buff(5);
  p().add_buff(5, 0, 0);
  p().add_buff(8, 0, 0);
  EXPECT_TRUE(p().contains_buff(8));
  p().remove_buff(5);
  EXPECT_THAT(ids_of(p()), ElementsAre(8));
}

}  // namespace
