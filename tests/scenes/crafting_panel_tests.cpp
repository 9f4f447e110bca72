/*
 * Works the crafting screens by pressing their buttons and reading back the rich text of their
 * labels, then compares that with the bag and the recipe pool. The bag and traits start empty; a
 * test puts in what it needs, opens the list through open_crafting, finds a row by the recipe's
 * place in the pool and presses the button in it. Changes to the bag or the pool are made before
 * the list is opened or reopened, so that the rows show them. The two book tests switch a plane
 * on, run one frame and read the text it has filled in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "panels/bag_panel.hpp"
#include "panels/crafting_panels.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/ids/item.hpp"

namespace {

using ::testing::HasSubstr;
using game::item_type;

// Crafting from the forging chooser, and the two books, through the game screen.
struct crafting : game_scene_test::game_scene_fixture {
  game::crafting_panels& forge() const { return panel<game::crafting_panels>(); }
  game::creat_item_plane& recipes() const { return forge().crafting.get(); }

  // The base set-up goes first, because the traits and the bag cleared here belong to the state it
  // leaves behind.
  void SetUp() override {
    game_scene_fixture::SetUp();
    p().this_deskills.clear();
    p().bag.clear();
  }

  // The forging chooser as an event's control shows it, then its ordinary crafting.
  void open_crafting() {
    // The frame lets the chooser come up before its button is pressed. A failed ASSERT in a helper
    // leaves the helper alone, not the test: the press is skipped and the test body goes on.
    game::use_creat_item(ui());
    rt.frames(1);
    ASSERT_TRUE(forge().all_creat_item_plane->active_self());
    press(forge().ordinary_creat_item_button);
  }
  // The row of the recipe at a place of the world's recipe list.
  engine::ref<engine::game_object> row(int index) const { return recipes().creat_item_transform->child(index); }
  // Child 2 of a row holds the ingredient labels, counted from 0. A label has the name on its
  // first line and held/needed on its second; k may go past the recipe's last ingredient, where
  // the label is empty.
  static std::string ingredient_text(const engine::ref<engine::game_object>& r, int k) {
    return r->child(2)->child(k)->get_component<engine::text>()->value;
  }
  void craft(int index) { press(row(index)->child(3)->get_component<engine::button>()); }
  // Matches both id and kind, since an id alone does not name an item. The place found in the pool
  // is also the place of the row. A missing recipe throws, so no bad index reaches row().
  int recipe_of(game::ids::item_id made) const {
    const auto& pool = sp().creat_item_pool;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (pool.at(i).x == made.id && pool.at(i).y == static_cast<int>(made.kind)) return static_cast<int>(i);
    }
    throw std::logic_error("no recipe for the item");
  }
};

TEST_F(crafting, the_old_raincoat_comes_with_its_ammunition_and_takes_its_ingredients) {
  const auto raincoat = game::ids::item::zhuangbei::jiu_suoyi;
  const auto ammunition = game::ids::item::huochong_danyao::tiesha_dan;
  open_crafting();
  ASSERT_TRUE(forge().creat_item_plane->active_self());
  // One row for each recipe is what allows an index from recipe_of to be used as a row index.
  ASSERT_EQ(recipes().creat_item_transform->child_count(), static_cast<int>(sp().creat_item_pool.size()));
  const int at = recipe_of(raincoat);
  EXPECT_THAT(row(at)->child(0)->get_component<engine::text>()->value, HasSubstr("雷火蓑衣"));
  // 雷火蓑衣 needs 3 青灵草 and 1 铁木枝; none are held.
  EXPECT_EQ(ingredient_text(row(at), 0),
            "<color=#6cc96e>青灵草</color>\n<color=#e48572>0</color>/<color=#595053>3</color>");
  EXPECT_EQ(ingredient_text(row(at), 4), "") << "the unused labels stay empty";
  EXPECT_FALSE(row(at)->child(2)->child(4)->active_self()) << "and take no room";
  // On a phone's width the recipe is read top down, its ingredients three to a line.
  EXPECT_EQ(row(at)->get_component<engine::layout>()->arrange, engine::layout::kind::column);
  const auto grid = row(at)->child(2)->get_component<engine::layout>();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->arrange, engine::layout::kind::grid);
  EXPECT_EQ(grid->columns, 3);
  // Crafting with nothing held has to stop at the tip, with neither product nor ammunition handed
  // out.
  craft(at);
  EXPECT_EQ(recipes().tips->value, "制作<color=#84837F>雷火蓑衣</color>材料不足");
  EXPECT_TRUE(p().bag.empty());

  game::item::add_item_to_bag(p(), 0, item_type::lingbao, 5);
  game::item::add_item_to_bag(p(), 3, item_type::lingbao, 1);
  // Fixes the stack at exactly 5. The craft takes 3, so 2 remain, and the stack is not used up
  // when herbs is read again below.
  game::item& herbs = *p().bag.at(0);
  herbs.num = 5;
  // The items came in while the list was open; going back and in again gives rows that count them.
  press(recipes().back_button);
  EXPECT_FALSE(forge().creat_item_plane->active_self());
  press(forge().ordinary_creat_item_button);
  // The held figure takes its colour from the need: e48572 while short, as with 0 or 2 of 3, and
  // 76759f once it is enough, as with 5 of 3.
  EXPECT_EQ(ingredient_text(row(at), 0),
            "<color=#6cc96e>青灵草</color>\n<color=#76759f>5</color>/<color=#595053>3</color>");
  craft(at);
  EXPECT_EQ(recipes().tips->value, "合成<color=#84837F>雷火蓑衣</color>成功");
  EXPECT_EQ(herbs.num, 2);
  EXPECT_FALSE(game::item::check_have_item(p().bag, 3, item_type::lingbao, 1));
  EXPECT_EQ(game::item::get_item_num(p().bag, raincoat.id, raincoat.kind), 1);
  EXPECT_EQ(game::item::get_item_num(p().bag, ammunition.id, ammunition.kind), 99999999);
  EXPECT_EQ(ingredient_text(row(at), 0),
            "<color=#6cc96e>青灵草</color>\n<color=#e48572>2</color>/<color=#595053>3</color>")
      << "the rows are made anew after a craft";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(crafting, an_ingredient_in_two_stacks_counts_the_first_and_a_recipe_without_ingredients_always_crafts) {
  // 青灵草 at two ranks: a stack of 1, then one of 5.
  game::item::add_item_to_bag(p(), 0, item_type::lingbao, game::item_rank::white, 1);
  // The ranks differ, so the two do not merge. The label shows the first stack's 1 and not the sum
  // of 6, and so has the colour for too few although the second stack would cover the 3.
  game::item::add_item_to_bag(p(), 0, item_type::lingbao, game::item_rank::blue, 5);
  ASSERT_EQ(p().bag.size(), 2u);
  // Names a product and no ingredients. It has to be in the pool before the list opens, and at the
  // end it leaves the places of the other recipes as they were.
  sp().creat_item_pool.push_back({0, static_cast<int>(item_type::wupin)});
  open_crafting();
  const int raincoat = recipe_of(game::ids::item::zhuangbei::jiu_suoyi);
  EXPECT_THAT(ingredient_text(row(raincoat), 0), HasSubstr("<color=#e48572>1</color>/"));

  const int letter = static_cast<int>(sp().creat_item_pool.size()) - 1;
  EXPECT_EQ(ingredient_text(row(letter), 0), "");
  craft(letter);
  EXPECT_EQ(recipes().tips->value, "合成<color=#84837F>焚谷令</color>成功");
  EXPECT_EQ(game::item::get_item_num(p().bag, 0, item_type::wupin), 1) << "a catalogue count of 0 gives one piece";
  EXPECT_FALSE(errors_logged()) << first_error();
}

// An element code has the element in its tens and the figure in its units: 13 is wood 三, 23 is
// water 三, and 2, with no tens, is gold 二.
TEST_F(crafting, the_pill_book_colours_the_element_codes_and_keeps_the_secret_pill_for_its_finder) {
  forge().danfangcanjuan_plane->set_active(true);
  rt.frames(1);
  const std::string& book = forge().pill_book->text->value;
  // rfind from position 0 can match at the very start alone, so a result of 0 means that the book
  // begins with this text.
  EXPECT_EQ(book.rfind("<color=#87B549>#已经是完整的丹书了#\n</color><size=65>一章·丹材</size>\n", 0), 0u);
  // 离阳内丹 holds the codes 13 and 23.
  EXPECT_THAT(book, HasSubstr("<size=65>#<color=#84837F>离阳内丹</color>:</size><color=#3fcd60>木三</color>  "
                              "<color=#478fb4>水三</color>  \n出处:采集、坊市、拍卖\n"));
  // 金精砂's code 2 is gold 2.
  EXPECT_THAT(book, HasSubstr("<color=#c7c543>金二</color>  \n"));
  EXPECT_THAT(book, HasSubstr("<size=65>二章·丹方</size>\n"));
  EXPECT_THAT(book, HasSubstr("<color=#D4B307><color=#84837F>聚灵丹</color></color>:灵草三株、清泉一碗,文火慢熬。\n基础效果:"));
  EXPECT_THAT(book, HasSubstr("[品质每升一级就增加一个基础效果的量]\n"));
  EXPECT_THAT(book, ::testing::Not(HasSubstr("魅心丹")));

  press(forge().danfangcanjuan_plane->find("close_danfangcanjuan_button")->get_component<engine::button>());
  EXPECT_FALSE(forge().danfangcanjuan_plane->active_self());
  // Set while the book is closed; opening it again composes the text anew, now with the pill that
  // was left out before.
  sp().is_use_miyaojing = true;
  forge().danfangcanjuan_plane->set_active(true);
  rt.frames(1);
  EXPECT_THAT(forge().pill_book->text->value, HasSubstr("魅心丹</color></color>:合欢花配以水灵石。\n基础效果:"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(crafting, the_ghost_handbook_lists_the_four_kinds_with_their_traits) {
  const auto plane = panel<game::bag_panel>().guizutujian_plane;
  plane->set_active(true);
  rt.frames(1);
  const std::string& info = forge().ghost_handbook->info->value;
  EXPECT_EQ(info.rfind("#食炁鬼#\n特性:牺牲自己降低敌人的元炁攻击", 0), 0u);
  // A heading that is not found gives npos, the largest value, which would break the rising chain
  // below; the last one needs its own check, as nothing follows it.
  const auto first = info.find("#食炁鬼#");
  const auto second = info.find("#蚀体鬼#");
  const auto third = info.find("#散炁鬼#");
  const auto fourth = info.find("#破甲鬼#");
  EXPECT_TRUE(first < second && second < third && third < fourth && fourth != std::string::npos);
  press(plane->find("close_guizutujian_button")->get_component<engine::button>());
  EXPECT_FALSE(plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
