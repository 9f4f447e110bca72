/*
 * Runs the item functions against the fixture's main player p() and world state sp(), and checks
 * how a gain picks or makes a stack, how pieces leave a bag and what that does to worn equipment.
 * Most tests fill a bag through item::add_item_to_bag and read it back by position, so the order
 * of the gains within a test is part of what it expects. Later tests leave the bag and check which
 * character may use an item, the words built for an item and the entries of the sect shop. Copies
 * matter throughout: several tests compare pointers to show that a bag or shop holds its own
 * object and not the template it came from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world_fixture.hpp"
#include "world/god_item_value_class.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"

using game::item;
using game::item_rank;
using game::item_type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

using bag_rules = world_fixture;

// The count of every stack in a bag, in bag order.
std::vector<int> counts(const item::list& bag) {
  // Flattening the bag lets one ElementsAre check the number of stacks, their order and their
  // counts together.
  std::vector<int> out;
  for (const auto& stack : bag) out.push_back(stack->num);
  return out;
}

TEST_F(bag_rules, gains_join_the_first_stack_of_the_same_id_kind_and_rank) {
  item::add_item_to_bag(p(), 3, item_type::lingbao, 2);
  item::add_item_to_bag(p(), 3, item_type::lingbao, 5);
  // The second gain finds the first stack, so 2 + 5 gives one stack of 7 and no second entry.
  EXPECT_THAT(counts(p().bag), ElementsAre(7));
  // Another rank of an ordinary item: a stack of it exists, but none of this rank.
  item::add_item_to_bag(p(), 3, item_type::lingbao, item_rank::red, 1);
  EXPECT_THAT(counts(p().bag), ElementsAre(7, 1));
  // The bag now holds 8 pieces of this id in two stacks, yet the count without a rank stops at the
  // first match and gives 7.
  EXPECT_EQ(item::get_item_num(p().bag, 3, item_type::lingbao), 7) << "the first stack only";
  EXPECT_EQ(item::find_item(p().bag, 3, item_type::lingbao, item_rank::none), p().bag.at(0));
  EXPECT_EQ(item::find_item(p().bag, 3, item_type::lingbao, item_rank::red), p().bag.at(1));
}

TEST_F(bag_rules, a_gain_by_the_item_itself_takes_its_rank_and_count_but_never_the_object) {
  item described;
  described.id = 3;
  described.item_Type = item_type::lingbao;
  described.rank = item_rank::red;
  described.num = 4;
  // A marker price: if the bag took over the described object or copied it whole, 12345 would turn
  // up in the stack.
  described.price = 12345;
  item::add_item_to_bag(p(), described);
  ASSERT_EQ(p().bag.size(), 1u);
  EXPECT_NE(p().bag.at(0).get(), &described);
  EXPECT_EQ(p().bag.at(0)->rank, item_rank::red);
  EXPECT_EQ(p().bag.at(0)->num, 4);
  EXPECT_NE(p().bag.at(0)->price, 12345) << "the stack is the catalogue's record, not the object described";
  described.num = 0;
  // Id, kind and rank still match the red stack of 4, so the extra piece joins it and makes 5.
  item::add_item_to_bag(p(), described);
  EXPECT_THAT(counts(p().bag), ElementsAre(5)) << "a count of 0 gains one piece";
}

TEST_F(bag_rules, pills_stack_by_rank_and_a_new_pill_stack_costs_nothing) {
  item::add_item_to_bag(p(), 0, item_type::danyao, item_rank::blue, 1);
  ASSERT_EQ(p().bag.size(), 1u);
  EXPECT_EQ(p().bag.at(0)->price, 0);
  // A price other than the 0 of a new stack, so a join that reset the price would show.
  p().bag.at(0)->price = 77;
  item::add_item_to_bag(p(), 0, item_type::danyao, item_rank::blue, 2);
  item::add_item_to_bag(p(), 0, item_type::danyao, item_rank::pink, 1);
  // Blue gains of 1 and 2 share a stack of 3, while the pink pill opens its own stack behind it.
  EXPECT_THAT(counts(p().bag), ElementsAre(3, 1));
  EXPECT_EQ(p().bag.at(0)->price, 77) << "joining a stack leaves its price";
  EXPECT_EQ(p().bag.at(1)->price, 0);
  // Gu lures and poison insects stack by rank like pills.
  item::add_item_to_bag(p(), 40, item_type::lingbao, item_rank::white, 1);
  item::add_item_to_bag(p(), 40, item_type::lingbao, item_rank::green, 1);
  // Two pill stacks plus two stacks of id 40, whose white and green pieces stay apart.
  EXPECT_EQ(p().bag.size(), 4u);
}

TEST_F(bag_rules, trait_bonuses_on_gains) {
  struct row {
    std::vector<int> traits;
    item_rank rank;
    int want;
  };
  // Each row gains a single piece. Trait 28 adds one at blue but none at pink, trait 37 adds one
  // at red, and at white the two add up: 1 + 1 + 1 = 3.
  for (const row& r : {row{{28}, item_rank::blue, 2}, row{{28}, item_rank::pink, 1}, row{{28, 37}, item_rank::white, 3},
                       row{{37}, item_rank::red, 2}}) {
    // Without an empty bag, at(0) would still be a stack from an earlier row.
    p().bag.clear();
    p().this_deskills = r.traits;
    item::add_item_to_bag(p(), 2, item_type::wupin, r.rank, 1);
    EXPECT_EQ(p().bag.at(0)->num, r.want);
  }
}

TEST_F(bag_rules, gu_insects_never_stack) {
  // Trait 28 gives an extra piece in the test above, but it must not change the count of an
  // insect.
  p().this_deskills = {28};
  item::add_item_to_bag(p(), 2, item_type::poisonous_insects, 3);
  item::add_item_to_bag(p(), 2, item_type::poisonous_insects, 1);
  // A gain of 3 becomes one entry with a count of 1, and the next gain adds a separate object
  // instead of joining it.
  EXPECT_THAT(counts(p().bag), ElementsAre(1, 1));
  EXPECT_NE(p().bag.at(0), p().bag.at(1));
}

TEST_F(bag_rules, the_linked_treasures_replace_each_other) {
  item::add_item_to_bag(p(), 0, item_type::fabao, 1);
  item::add_item_to_bag(p(), 1, item_type::fabao, 1);
  item::add_item_to_bag(p(), 2, item_type::fabao, 1);
  // Treasure 2 pushes out treasure 1 while treasure 0 stays, so three gains leave two stacks.
  ASSERT_EQ(p().bag.size(), 2u);
  EXPECT_EQ(p().bag.at(0)->id, 0);
  EXPECT_EQ(p().bag.at(1)->id, 2);
  EXPECT_EQ(p().bag.at(1)->num, 1);
  item::add_item_to_bag(p(), 2, item_type::fabao, 1);
  // Gaining treasure 2 again neither adds an entry nor raises its count to 2.
  EXPECT_THAT(counts(p().bag), ElementsAre(1, 1));
}

TEST_F(bag_rules, the_first_divine_item_opens_its_activity_once) {
  item::add_item_to_bag(p(), 0, item_type::god_item, 1);
  item::add_item_to_bag(p(), 0, item_type::god_item, 1);
  item::add_item_to_bag(p(), 1, item_type::god_item, 1);
  ASSERT_EQ(sp().extra_activaty_list.size(), 1u);
  EXPECT_EQ(sp().extra_activaty_list.at(0).event_id, 506);
  EXPECT_EQ(sp().extra_activaty_list.at(0).name, "神器养成");
  // Progress is kept per id: the two gains of item 0 share one entry and item 1 gets its own,
  // although the activity was opened once.
  ASSERT_EQ(p().god_item_value_list.size(), 2u);

  // Points and levels are added by id to the entry made by the gains above, so those gains must
  // come first.
  game::god_item_value_class::add_point(0, 30);
  game::god_item_value_class::add_level(0);
  EXPECT_EQ(game::god_item_value_class::get_point(0), 30);
  EXPECT_EQ(game::god_item_value_class::get_level(p(), 0), 1);
  // No divine item 9 was gained, and an id without an entry reads as level 0 instead of failing.
  EXPECT_EQ(game::god_item_value_class::get_level(p(), 9), 0);

  // A partner's divine item is a plain stack: no progress entry, no activity.
  game::npc partner;
  // The activity opened by the player's own gain is still listed here, so it has to be cleared for
  // the emptiness check to tell anything.
  sp().extra_activaty_list.clear();
  item::add_item_to_bag(partner, 0, item_type::god_item, 1);
  EXPECT_TRUE(sp().extra_activaty_list.empty());
  EXPECT_TRUE(partner.god_item_value_list.empty());
}

TEST_F(bag_rules, the_life_technique_books_are_handed_out_as_copies) {
  auto template_book = std::make_shared<item>();
  template_book->id = 1005;
  template_book->name = "青龙剑诀";
  template_book->num = 1;
  // Book ids start at 1000, so id 1005 is read from slot 5 and the list needs at least six slots.
  sp().extra_body_art_item.resize(6);
  // The resize leaves null pointers, and blank items take their place so that no slot is null.
  for (auto& slot : sp().extra_body_art_item) slot = std::make_shared<item>();
  sp().extra_body_art_item.at(5) = template_book;

  item::add_item_to_bag(p(), 1005, item_type::gongfa, 3);
  item::add_item_to_bag(p(), 1005, item_type::gongfa, 1);
  // The first gain puts a copy with 3 pieces in the bag, and the second joins that copy, giving 4.
  EXPECT_THAT(counts(p().bag), ElementsAre(4));
  EXPECT_NE(p().bag.at(0), template_book);
  EXPECT_EQ(template_book->num, 1) << "the world's book stays the template";
}

TEST_F(bag_rules, removal_takes_from_the_first_stack_only_and_drops_empty_ones) {
  item::add_item_to_bag(p(), 3, item_type::lingbao, 3);
  item::add_item_to_bag(p(), 3, item_type::lingbao, item_rank::red, 4);
  // Five are asked for but the first stack has 3. That stack is dropped, and the missing 2 are not
  // taken from the red one.
  item::remove_item(p().bag, 3, item_type::lingbao, 5);
  EXPECT_THAT(counts(p().bag), ElementsAre(4));
  EXPECT_EQ(p().bag.at(0)->rank, item_rank::red);
  // Removing an id that the bag lacks changes nothing and does not throw.
  item::remove_item(p().bag, 9, item_type::lingbao, 1);
  EXPECT_THAT(counts(p().bag), ElementsAre(4));
  EXPECT_TRUE(item::check_have_item(p().bag, 3, item_type::lingbao, 4));
  // The check compares the count held with the count asked: 4 pieces satisfy 4 but not 5.
  EXPECT_FALSE(item::check_have_item(p().bag, 3, item_type::lingbao, 5));
  EXPECT_TRUE(item::check_have_danyao_item(p().bag, 3, item_type::lingbao, item_rank::red));
  EXPECT_FALSE(item::check_have_danyao_item(p().bag, 3, item_type::lingbao, item_rank::white));

  // The count is set by hand because remove_item drops a stack it empties, so it would leave no
  // zero stack for the clean-up below.
  p().bag.at(0)->num = 0;
  item::add_item_to_bag(p(), 5, item_type::lingbao, 1);
  item::clear_bag_negavite_item(p().bag);
  EXPECT_THAT(counts(p().bag), ElementsAre(1));
  // A kind without a catalogue list ends in an exception from the empty optional, not in a silent
  // no-op.
  EXPECT_THROW(item::remove_item(p().bag, 3, static_cast<item_type>(13), 1), std::bad_optional_access);
}

TEST_F(bag_rules, worn_equipment_comes_off_its_owner_once_no_piece_of_it_is_left) {
  auto partner = std::make_shared<game::npc>();
  partner->name = "伙伴";
  // Partner and player wear the same equipment id, so the test can tell whether the owner is found
  // by the bag or merely by the id.
  partner->zhuangbei = 4;
  item::add_item_to_bag(*partner, 4, item_type::zhuangbei, 1);
  life->partners = {partner};
  p().name = "主角";
  p().zhuangbei = 4;
  item::add_item_to_bag(p(), 4, item_type::zhuangbei, 2);

  // A list that is nobody's bag undresses no one.
  std::vector<std::shared_ptr<item>> chest = {std::make_shared<item>(*p().bag.at(0))};
  // The chest holds a copy of the stack, so emptying it leaves both pieces in the player's bag.
  item::remove_item(chest, 4, item_type::zhuangbei, 2);
  // One piece sold of two: the other is still worn.
  item::remove_item(p().bag, 4, item_type::zhuangbei, 1);
  EXPECT_EQ(p().zhuangbei, 4);
  EXPECT_EQ(partner->zhuangbei, 4);
  EXPECT_THAT(life->undressed, IsEmpty());

  item::remove_item(p().bag, 4, item_type::zhuangbei, 1);
  // The last piece has gone from the bag, and -1 marks that nothing is worn.
  EXPECT_EQ(p().zhuangbei, -1);
  EXPECT_EQ(partner->zhuangbei, 4) << "only the owner of the bag";
  item::remove_item(partner->bag, 4, item_type::zhuangbei, 1);
  EXPECT_THAT(life->undressed, ElementsAre("主角", "伙伴"));

  // Pieces taken out by hand: the owner is undressed only once none is left.
  p().zhuangbei = 4;
  // The bag has no piece of id 4 left at this point, so the direct call undresses the player
  // without any removal taking place.
  item::take_off_when_gone(p());
  EXPECT_EQ(p().zhuangbei, -1);
}

TEST_F(bag_rules, who_may_use_what) {
  auto book = game::item::get_item_list(item_type::gongfa).value();
  game::npc stranger;
  EXPECT_TRUE(item::check_can_use(stranger, *book.at(5)));
  EXPECT_FALSE(item::check_can_use(stranger, *book.at(0))) << "a gold technique wants gold";
  stranger.gold = 1;
  EXPECT_TRUE(item::check_can_use(stranger, *book.at(0)));
  // The same book was accepted above. Clearing its flag must come after that check, as the flag
  // alone is enough to refuse it.
  book.at(5)->can_use = false;
  EXPECT_FALSE(item::check_can_use(p(), *book.at(5)));

  item body_art_book;
  // For a book of gongfa_type 1, the small type has to be in the reader's can_study_body_art_skill
  // list, which is why adding 3 turns the refusal around.
  body_art_book.gongfa_type = 1;
  body_art_book.gongfa_small_type = 3;
  EXPECT_FALSE(item::check_can_use(p(), body_art_book));
  p().can_study_body_art_skill = {3};
  EXPECT_TRUE(item::check_can_use(p(), body_art_book));

  const auto goods = game::item::get_item_list(item_type::wupin).value();
  EXPECT_TRUE(item::check_can_use(p(), *goods.at(19)));
  // The player may use item 19, but a character with id 4 may not, so the answer depends on who
  // asks.
  stranger.id = 4;
  EXPECT_FALSE(item::check_can_use(stranger, *goods.at(19)));
  p().team = game::team(game::team_type::wangui);
  EXPECT_FALSE(item::check_can_use(p(), *goods.at(16)));

  const auto pills = game::item::get_item_list(item_type::danyao).value();
  sp().bitiandan_timer = 3;
  EXPECT_FALSE(item::check_can_use(p(), *pills.at(10)));
  p().bishuidan = true;
  EXPECT_FALSE(item::check_can_use(p(), *pills.at(16)));
  // Both traits are set together for the next two refusals, so these lines do not show which trait
  // bars the pill and which the equipment.
  p().this_deskills = {26, 48};
  EXPECT_FALSE(item::check_can_use(p(), *pills.at(11)));
  EXPECT_FALSE(item::check_can_use(p(), *game::item::get_item_list(item_type::zhuangbei).value().at(0)));

  const auto fire = game::item::get_item_list(item_type::fire).value();
  EXPECT_FALSE(item::check_can_use(p(), *fire.at(0)));
  // Fire is refused until skill 47 is known. The check above has to run before the skill is added.
  game::skill::add_skill(p(), 47, 1);
  EXPECT_TRUE(item::check_can_use(p(), *fire.at(0)));
}

TEST_F(bag_rules, item_words_and_effect_texts) {
  item pill;
  pill.item_Type = item_type::danyao;
  pill.rank = item_rank::green;
  EXPECT_EQ(pill.get_rank_name(), "中品");
  // The rank stays green while the kind changes, and the word changes with it: the rank names
  // depend on the kind of item.
  pill.item_Type = item_type::fire;
  EXPECT_EQ(pill.get_rank_name(), "优良");
  EXPECT_EQ(pill.get_type_name(), "火焰");
  EXPECT_EQ(pill.get_gift_type_name(), "无");
  pill.gift_type = {game::gift_type::fish, game::gift_type::wood};
  EXPECT_EQ(pill.get_gift_type_name(), "鱼类,植物类");
  EXPECT_EQ(pill.get_element_point_string(), "");
  // The tens digit picks the element and the units digit the numeral: 23 gives 水三 and 41 gives 土一.
  // The 7 in 75 has no element word, so just 五 appears, and a space follows each entry.
  pill.element_value = {23, 41, 75};
  EXPECT_EQ(pill.get_element_point_string(), "水三 土一 五 ");

  pill.name = "七彩";
  pill.rank = item_rank::color;
  // Each character gets its own colour tag, so the name must be split by whole UTF-8 characters
  // and not by bytes.
  EXPECT_EQ(pill._name(), "<color=#e48572>七</color><color=#e19ab0>彩</color>");

  p().this_race = game::race::god;
  // Taken by value, so the new rank and text stay out of the catalogue's record.
  item power_pill = *game::item::get_item_list(item_type::danyao).value().at(1);
  power_pill.rank = item_rank::blue;
  power_pill.use_info = "服下:#danyao_basevalue#";
  // The placeholder is replaced by the stat's word and amount, and the amount is the same 15 that
  // danyao_value returns.
  EXPECT_EQ(power_pill.replace_danyao_info(), "服下:愿力+15");
  EXPECT_EQ(power_pill.danyao_value(), 15);

  item insect = *game::item::get_item_list(item_type::poisonous_insects).value().at(3);
  insect.rank = item_rank::blue;
  insect.eat_insect_num = 4;
  insect.use_info = "#pi_basevalue#";
  EXPECT_EQ(insect.replace_poisonous_insects_info(), "目标每季度减少1.5%灵力加成到下蛊者身上该蛊虫每季度需要食用12点数的毒物");
}

TEST_F(bag_rules, the_sect_shop_takes_fresh_copies) {
  item::add_item_to_team_shop(2, item_type::danyao, 30, 1);
  item::add_item_to_team_shop(2, item_type::danyao, 40, 5);
  ASSERT_EQ(sp().team_shop_good_pool.size(), 2u);
  // A count of 1 is stored as 0, while the 5 of the second entry is stored as given. Adding the
  // same pill again makes a second entry with its own price instead of merging.
  EXPECT_EQ(sp().team_shop_good_pool.at(0)->num, 0);
  EXPECT_EQ(sp().team_shop_good_pool.at(0)->gongxian, 30);
  EXPECT_EQ(sp().team_shop_good_pool.at(1)->num, 5);
  EXPECT_NE(sp().team_shop_good_pool.at(0), sp().team_shop_good_pool.at(1));
}

}  // namespace
