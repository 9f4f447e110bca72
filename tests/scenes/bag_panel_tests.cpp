/*
 * Opens the bag panel in the game scene, presses its own buttons and reads back what a player
 * would see: listed rows, filters, marked tabs, the item detail and the effect of using a stack.
 * The fixture builds stacks, puts them into a character's bag and shows the panel; a row must then
 * be pressed before the detail's count and use buttons mean anything. Tests and game share the
 * same item pointers, so a use can be checked directly on the stack's count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game_scene_fixture.hpp"
#include "panels/bag_panel.hpp"
#include "world/ids/item.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using game::item;
using game::item_type;

struct bag : game_scene_test::game_scene_fixture {
  game::bag_panel& panel() const { return game_scene_fixture::panel<game::bag_panel>(); }

  // Fills the fields by hand and does not go through the bag, so a stack can carry a count of 0 or
  // -1, which the rebuild test relies on. gongfa_type decides which book filter lists the stack.
  static std::shared_ptr<item> stack(int id, item_type kind, int num, const std::string& name, int gongfa_type = 0) {
    auto s = std::make_shared<item>();
    s->id = id;
    s->item_Type = kind;
    s->num = num;
    s->name = name;
    s->gongfa_type = gongfa_type;
    return s;
  }

  // Opens the bag of a character as the character panels do.
  void open_bag_of(const std::shared_ptr<game::player>& owner) {
    // The selected character is set before the list is built, and the last argument is true when
    // the bag is not the player's. The owner is compared by pointer, so pass ui().p itself for the
    // player's own bag, not a copy.
    ui().now_select_character = owner;
    panel().display_item(owner->bag, {}, owner != ui().p);
    panel().bag_plane->set_active(true);
    rt.frames(1);
  }

  std::vector<engine::ref<engine::game_object>> rows() const { return panel().item_transform->children(); }
  // Child 0 of a row holds the name and child 1 the icon; a change to the row's layout breaks
  // these readers.
  std::vector<std::string> names() const {
    std::vector<std::string> words;
    for (const auto& row : rows()) words.push_back(row->child(0)->get_component<engine::text>()->value);
    return words;
  }
  // Finds the row by its shown name, so of two stacks with the same name the first is pressed.
  void press_row(const std::shared_ptr<item>& s) {
    for (const auto& row : rows()) {
      if (row->child(0)->get_component<engine::text>()->value == s->_name()) {
        press(row->get_component<engine::button>());
        return;
      }
    }
    // FAIL() leaves just this helper: the test is marked as failed but runs on after the call.
    FAIL() << "no row for " << s->_name();
  }
  // Gives positions in small_type_button, not item kinds, so the expected numbers below depend on
  // the order of that list.
  std::vector<int> shown_filters() const {
    std::vector<int> shown;
    for (std::size_t k = 0; k < panel().small_type_button.size(); ++k) {
      if (panel().small_type_button.at(k)->object().active_self()) shown.push_back(static_cast<int>(k));
    }
    return shown;
  }
  std::vector<int> marked_tabs() const {
    std::vector<int> marked;
    for (std::size_t k = 0; k < panel().big_type_button.size(); ++k) {
      // A tab counts as marked when its image carries sprite 1 of big_type_sprite.
      if (panel().big_type_button.at(k)->object().get_component<engine::image>()->sprite == panel().big_type_sprite.at(1)) {
        marked.push_back(static_cast<int>(k));
      }
    }
    return marked;
  }
  std::string use_count() const { return panel().bag_item_info_use_num_text->value; }
  std::string use_caption() const {
    return panel().use_item_button->object().get_component_in_children<engine::text>(true)->value;
  }
};

TEST_F(bag, the_tabs_and_filters_narrow_the_list_and_showing_all_kinds_resets_them) {
  const auto fire = stack(0, item_type::fire, 1, "三昧火种");
  const auto sword = stack(1, item_type::zhuangbei, 1, "青锋剑");
  const auto fist_book = stack(2, item_type::gongfa, 1, "碎石拳谱", 1);
  const auto water_book = stack(3, item_type::gongfa, 1, "寒潭心经", 0);
  const auto pill = stack(4, item_type::danyao, 1, "聚灵丹");
  const auto stone = stack(5, item_type::lingbao, 1, "玄铁");
  const auto bun = stack(6, item_type::food, 1, "灵米糕");
  const auto bug = stack(7, item_type::poisonous_insects, 1, "噬心蛊");
  const auto shot = stack(8, item_type::huochong_danyao, 1, "火铳弹");
  // One stack of each kind, in a fixed order: the name lists expected below follow the order of
  // the bag.
  p().bag = {fire, sword, fist_book, water_book, pill, stone, bun, bug, shot};
  open_bag_of(ui().p);
  EXPECT_EQ(names().size(), 9u) << "ammunition is listed only with every kind";

  press(panel().big_type_button.at(0));
  EXPECT_THAT(names(), ElementsAre(fire->_name(), sword->_name()));
  EXPECT_THAT(shown_filters(), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(marked_tabs(), ElementsAre(0));

  // Set to a value other than 0 first, so that the check below proves that pressing the tab resets
  // it.
  panel().bag_gongfamode = 2;
  press(panel().big_type_button.at(1));
  EXPECT_EQ(panel().bag_gongfamode, 0) << "the book tab shows every book again";
  EXPECT_THAT(names(), ElementsAre(fist_book->_name(), water_book->_name()));
  EXPECT_THAT(shown_filters(), ElementsAre(3, 4));
  // Filter 3 leaves the book with gongfa_type 1 and filter 4 the one with 0. The second press
  // replaces the first filter; if both applied, the list would be empty.
  press(panel().small_type_button.at(3));
  EXPECT_THAT(names(), ElementsAre(fist_book->_name()));
  press(panel().small_type_button.at(4));
  EXPECT_THAT(names(), ElementsAre(water_book->_name()));

  press(panel().big_type_button.at(2));
  EXPECT_THAT(names(), ElementsAre(pill->_name(), stone->_name()));
  press(panel().small_type_button.at(1));
  EXPECT_THAT(names(), ElementsAre(stone->_name()));
  press(panel().big_type_button.at(4));
  EXPECT_THAT(names(), ElementsAre(bug->_name()));
  EXPECT_THAT(shown_filters(), ElementsAre(2, 12));

  // Filling the list anew without a kind is what clears the tabs and filters here; no button is
  // pressed.
  panel().display_item(p().bag, {}, false);
  rt.frames(1);
  EXPECT_THAT(shown_filters(), IsEmpty());
  EXPECT_THAT(marked_tabs(), IsEmpty());
  // Rows stand in bag order again, so row 3 is the book with gongfa_type 0 and row 2 the one with
  // 1, which shows icon 7.
  EXPECT_EQ(rows().at(3)->child(1)->get_component<engine::image>()->sprite, panel().item_small_type_sprite.at(0))
      << "an element book of small type 0 has icon 0";
  EXPECT_EQ(rows().at(2)->child(1)->get_component<engine::image>()->sprite, panel().item_small_type_sprite.at(7));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(bag, a_stack_emptied_elsewhere_leaves_the_bag_itself_at_the_next_rebuild) {
  const auto kept = stack(3, item_type::lingbao, 2, "玄铁");
  // Counts of 0, 2 and -1: the first and last must go, from the bag itself and not merely from the
  // rows.
  p().bag = {stack(0, item_type::danyao, 0, "聚灵丹"), kept, stack(5, item_type::wupin, -1, "木牌")};
  open_bag_of(ui().p);
  ASSERT_EQ(p().bag.size(), 1u);
  EXPECT_EQ(p().bag.front(), kept);
  EXPECT_THAT(names(), ElementsAre(kept->_name()));
}

TEST_F(bag, the_count_buttons_keep_between_zero_and_the_stack_and_use_spends_the_chosen_count) {
  game::item::add_item_to_bag(p(), game::ids::item::danyao::juling_dan.id, item_type::danyao, 3);
  const auto pill = p().bag.back();
  open_bag_of(ui().p);
  press_row(pill);
  ASSERT_TRUE(panel().bag_item_info_plane->active_self());
  EXPECT_EQ(panel().bag_item_info_num_text->value, "剩余数量3");
  EXPECT_THAT(panel().bag_item_info_info_text->value, HasSubstr(pill->replace_danyao_info()))
      << "a pill's effect text is filled in";
  EXPECT_THAT(panel().bag_item_info_info_text->value, HasSubstr("礼物类型:"));
  EXPECT_EQ(use_caption(), "使用");
  EXPECT_EQ(use_count(), "0");

  press(panel().remove_item_num_button);
  EXPECT_EQ(use_count(), "0");
  // A count of 0 is a quiet no-op, and the presses below carry on from the same detail.
  press(panel().use_item_button);
  EXPECT_EQ(pill->num, 3) << "a count of 0 uses nothing";
  // Four presses against a stack of three: 1, 2, 3, and the fourth changes nothing.
  for (int n = 0; n < 4; ++n) press(panel().add_item_num_button);
  EXPECT_EQ(use_count(), "3") << "plus one stops at the stack's count";
  // This button goes to 1, although the minus button can reach 0.
  press(panel().min_item_num_button);
  EXPECT_EQ(use_count(), "1");
  press(panel().max_item_num_button);
  EXPECT_EQ(use_count(), "3");
  press(panel().remove_item_num_button);
  EXPECT_EQ(use_count(), "2");

  // 3 held less the 2 chosen leaves 1; the detail closes even though the stack is not used up.
  press(panel().use_item_button);
  EXPECT_EQ(pill->num, 1);
  EXPECT_FALSE(panel().bag_item_info_plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(bag, only_the_players_own_stacks_are_used) {
  auto other = std::make_shared<game::player>();
  other->id = 5;
  other->name = "亦心";
  const auto doll = stack(game::ids::item::god_item::fenghuang_gu_renou.id, item_type::god_item, 1, "凤凰骨人偶");
  other->bag = {doll};
  // The level is kept in the owner's list under the item's id, not in the stack. The player gets
  // no such entry here, so +2 must come from the other character.
  other->god_item_value_list.emplace_back(doll->id);
  other->god_item_value_list.back().level = 2;
  open_bag_of(other);
  press_row(doll);
  EXPECT_EQ(panel().bag_item_info_name_text->value, doll->_name() + "+2") << "the level is the bag owner's";
  // A count above 0 is chosen first, since a count of 0 would leave the stack untouched anyway and
  // prove nothing about the refusal.
  press(panel().max_item_num_button);
  press(panel().use_item_button);
  EXPECT_TRUE(seen("你无法使用不属于你自己的物品"));
  EXPECT_EQ(doll->num, 1);

  // A stack of the player's that left the bag while its detail was shown is refused.
  const auto stone = stack(3, item_type::lingbao, 2, "玄铁");
  p().bag = {stone};
  open_bag_of(ui().p);
  press_row(stone);
  press(panel().max_item_num_button);
  // The stack outlives the bag through the pointer held here, which is why its count can still be
  // read after the refusal.
  p().bag.clear();
  press(panel().use_item_button);
  EXPECT_TRUE(seen("这件物品已不在你的包裹中"));
  EXPECT_EQ(stone->num, 2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
