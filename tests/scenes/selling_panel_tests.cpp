#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "panels/selling_panels.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/god_item_value_class.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"

namespace {

using ::testing::HasSubstr;
using game::item_type;

// The divine item whose fire codes count one more.
game::ids::item_id fire_lamp() { return game::ids::item::god_item::zhuque_lihuo_deng; }

// The selling panel and the divine-item panel as a person uses them: shown from the screen, rows
// pressed, held and released on the engine's fixed steps.
struct selling : game_scene_test::game_scene_fixture {
  game::selling_panels& panels() const { return panel<game::selling_panels>(); }
  game::solt_item& shop() const { return panels().selling.get(); }
  game::god_item_add& forge() const { return panels().upgrading.get(); }

  void SetUp() override {
    game_scene_fixture::SetUp();
    p().this_deskills.clear();
    p().bag.clear();
  }

  void open_shop() {
    panels().solt_item_plane->set_active(true);
    rt.frames(1);
  }
  void open_forge() {
    panels().god_item_add_plane->set_active(true);
    rt.frames(1);
  }
  void close(const engine::ref<engine::game_object>& plane, const std::string& way_out) {
    press(plane->find(way_out)->get_component<engine::button>());
  }

  // The stack most recently gained: the bag's last stack.
  game::item& gained(int id, item_type kind, int num) {
    game::item::add_item_to_bag(p(), id, kind, num);
    return *p().bag.back();
  }

  template <class Block>
  static std::vector<std::string> names(const std::vector<engine::ref<Block>>& rows) {
    std::vector<std::string> all;
    for (const auto& row : rows) all.push_back(row->this_item->name.value_or(""));
    return all;
  }

  // A press and a release within one frame, before any fixed step of it.
  void tap(const engine::ref<engine::button>& b) {
    rt.post_input({engine::input_event::kind::press, b->object().id()});
    rt.post_input({engine::input_event::kind::release, b->object().id()});
    rt.frames(1);
  }
  // Pressed, held for exactly `steps` fixed steps, then released.
  void hold(const engine::ref<engine::button>& b, int steps) {
    const auto from = rt.fixed_step_count();
    rt.post_input({engine::input_event::kind::press, b->object().id()});
    while (rt.fixed_step_count() - from < steps) rt.frames(1);
    rt.post_input({engine::input_event::kind::release, b->object().id()});
    rt.frames(1);
  }
};

struct sale_case {
  const char* what;
  item_type kind;
  int id;
  std::vector<int> traits;
  int per_piece;
};

TEST_F(selling, a_piece_fetches_half_its_price_and_one_more_with_the_traits) {
  const int polan = game::ids::deskill::polan_wang;
  const int jiaozhu = game::ids::deskill::jinqian_jiaozhu;
  const sale_case cases[] = {
      {"an article", item_type::wupin, 0, {}, 2},
      {"an article with 破烂王", item_type::wupin, 0, {polan}, 3},
      {"ammunition with 破烂王 alone", item_type::huochong_danyao, 0, {polan}, 2},
      {"ammunition with 破烂王 and 金钱教主", item_type::huochong_danyao, 0, {polan, jiaozhu}, 3},
      {"an article with 金钱教主 alone", item_type::wupin, 0, {jiaozhu}, 2},
  };
  for (const sale_case& c : cases) {
    SCOPED_TRACE(c.what);
    p().bag.clear();
    p().this_deskills = c.traits;
    p().money = 100;
    game::item& stack = gained(c.id, c.kind, 3);
    stack.num = 3;
    stack.price = 5;
    open_shop();
    const auto rows = shop().rows();
    ASSERT_EQ(rows.size(), 1u);
    tap(rows.at(0)->add_button);
    tap(rows.at(0)->add_button);
    EXPECT_EQ(shop().all_solt_money->value, std::to_string(2 * c.per_piece));
    EXPECT_EQ(shop().now_all_solt_money->value, "4") << "the row's plain value, half the price";
    press(shop().solt_button);
    EXPECT_EQ(p().money, 100 + 2 * c.per_piece);
    EXPECT_EQ(stack.num, 1);
    EXPECT_EQ(shop().all_solt_money->value, "0");
    close(panels().solt_item_plane, "close_solt_item_button");
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(selling, rows_follow_the_bag_sorted_by_rank_without_the_gu_insects) {
  p().bag.clear();
  gained(0, item_type::wupin, 1);             // 焚谷令, rank 1
  gained(3, item_type::zhuangbei, 1);         // 撼山锤, rank 3
  gained(0, item_type::poisonous_insects, 1);
  gained(0, item_type::lingbao, 1);           // 青灵草, rank 2
  gained(9, item_type::zhuangbei, 1);         // 龙渊镇海甲, rank 5
  open_shop();
  EXPECT_THAT(names(shop().rows()), ::testing::ElementsAre("龙渊镇海甲", "撼山锤", "青灵草", "焚谷令"));
  std::vector<int> ranks;
  for (const auto& stack : p().bag) ranks.push_back(static_cast<int>(stack->rank));
  EXPECT_TRUE(std::is_sorted(ranks.rbegin(), ranks.rend())) << "the bag keeps the new order";
  ASSERT_EQ(p().bag.size(), 5u) << "the insect stays in the bag";
  const auto first_row = shop().rows().at(0);
  EXPECT_THAT(first_row->name_text->value, HasSubstr("龙渊镇海甲"));
  EXPECT_FALSE(first_row->remove_button->object().active_self()) << "nothing chosen yet";
  EXPECT_FALSE(first_row->solt_num_bg->active_self());
}

struct hold_case {
  const char* what;
  bool upgrading;
  int steps;
  int chosen;
};

TEST_F(selling, a_held_add_button_speeds_up_every_ten_steps_up_to_its_cap) {
  gained(fire_lamp().id, item_type::god_item, 1);
  const hold_case cases[] = {
      // 1 at the press, then 2, 3, 4, 5 and 6 at steps 10 to 50.
      {"selling, one second", false, 50, 21},
      {"upgrading, one second", true, 50, 21},
      // Selling goes on to 11 a time: 1 + (2 + ... + 11) + 5 x 11.
      {"selling, three seconds", false, 150, 121},
      // Upgrading stays at 6: 21 + 10 x 6.
      {"upgrading, three seconds", true, 150, 81},
      {"selling, held between two speed-ups", false, 19, 3},
  };
  for (const hold_case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto it = p().bag.begin(); it != p().bag.end();) {
      it = (*it)->item_Type == item_type::god_item ? it + 1 : p().bag.erase(it);
    }
    gained(0, item_type::lingbao, 1000).num = 1000;
    engine::ref<game::item_choice_block> row;
    if (c.upgrading) {
      open_forge();
      ASSERT_EQ(forge().rows().size(), 1u);
      row = forge().rows().at(0);
    } else {
      open_shop();
      ASSERT_EQ(shop().rows().size(), 2u);
      row = shop().rows().at(1);
      ASSERT_EQ(row->this_item->item_Type, item_type::lingbao) << "below the divine item";
    }
    hold(row->add_button, c.steps);
    EXPECT_EQ(row->solt_num, c.chosen);
    EXPECT_EQ(row->solt_num_text->value, std::to_string(c.chosen));
    EXPECT_TRUE(row->remove_button->object().active_self());
    close(c.upgrading ? panels().god_item_add_plane : panels().solt_item_plane,
          c.upgrading ? "close_god_item_add_button" : "close_solt_item_button");
  }
}

TEST_F(selling, the_chosen_count_stays_between_nothing_and_the_stack) {
  p().bag.clear();
  gained(0, item_type::wupin, 100).num = 100;
  gained(1, item_type::wupin, 2).num = 2;
  open_shop();
  const auto rows = shop().rows();
  const auto big = rows.at(0)->this_item->num == 100 ? rows.at(0) : rows.at(1);
  const auto small = big == rows.at(0) ? rows.at(1) : rows.at(0);

  hold(big->add_button, 50);
  EXPECT_EQ(big->solt_num, 21);
  tap(big->remove_button);
  EXPECT_EQ(big->solt_num, 20);
  hold(big->remove_button, 30);
  EXPECT_EQ(big->solt_num, 10) << "20 less 1 at the press, then 2, 3 and 4";
  hold(big->remove_button, 100);
  EXPECT_EQ(big->solt_num, 0);
  EXPECT_FALSE(big->remove_button->object().active_self()) << "nothing chosen: the remove button goes";
  EXPECT_FALSE(big->solt_num_bg->active_self());

  for (int i = 0; i < 3; ++i) tap(small->add_button);
  EXPECT_EQ(small->solt_num, 2) << "a tap never passes the stack";
  hold(small->add_button, 10);
  EXPECT_EQ(small->solt_num, 2) << "nor does a speed-up";
  const int price = small->this_item->price / 2;
  EXPECT_EQ(shop().all_solt_money->value, std::to_string(2 * price));
  const int money = p().money;
  press(shop().solt_button);
  EXPECT_EQ(p().money, money + 2 * price);
  EXPECT_EQ(shop().rows().size(), 1u) << "the sold-out row goes when the choice is cleared";
  ASSERT_EQ(p().bag.size(), 2u) << "its stack stays until the panel is hidden";
  close(panels().solt_item_plane, "close_solt_item_button");
  ASSERT_EQ(p().bag.size(), 1u);
  EXPECT_EQ(p().bag.at(0)->num, 100);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(selling, worn_equipment_comes_off_only_with_its_last_piece) {
  p().bag.clear();
  gained(3, item_type::zhuangbei, 2).num = 2;
  p().zhuangbei = 3;
  open_shop();
  auto row = shop().rows().at(0);
  tap(row->add_button);
  press(shop().solt_button);
  EXPECT_EQ(p().zhuangbei, 3) << "one piece is left";
  row = shop().rows().at(0);
  tap(row->add_button);
  press(shop().solt_button);
  EXPECT_EQ(p().zhuangbei, -1);
  close(panels().solt_item_plane, "close_solt_item_button");
  EXPECT_TRUE(p().bag.empty());
}

// ---- Divine items.

using upgrading = selling;

TEST_F(upgrading, a_material_gives_its_amounts_and_the_fire_lamp_one_more_per_fire_code) {
  p().bag.clear();
  gained(game::ids::item::god_item::fenghuang_gu_renou.id, item_type::god_item, 1);
  gained(fire_lamp().id, item_type::god_item, 1);
  game::item& material = gained(0, item_type::lingbao, 4);
  material.num = 4;
  material.element_value = {32, 15};
  open_forge();
  ASSERT_EQ(forge().god_item_library.size(), 2u);
  const auto row = forge().rows().at(0);
  tap(row->add_button);
  tap(row->add_button);
  // The total is worked out for the divine item chosen when it is.
  EXPECT_EQ(forge().now_all_solt_money->value, "14");
  EXPECT_THAT(forge().now_god_item_level->value, HasSubstr("神器相性:"));

  const auto lamp_at = forge().god_item_library.at(0) == fire_lamp().id ? 0 : 1;
  rt.post_input({engine::input_event::kind::choice, forge().select_god_item_dropdown->object().id(),
                 static_cast<double>(lamp_at)});
  rt.frames(1);
  tap(row->add_button);
  EXPECT_EQ(forge().now_all_solt_money->value, "24") << "three pieces of 8 for the lamp";
  press(forge().god_item_add_button);
  EXPECT_EQ(game::god_item_value_class::get_level(p(), fire_lamp().id), 1);
  EXPECT_EQ(game::god_item_value_class::get_point(fire_lamp().id), 4) << "24 less the 20 of the first level";
  EXPECT_EQ(game::god_item_value_class::get_point(game::ids::item::god_item::fenghuang_gu_renou.id), 0);
  EXPECT_EQ(material.num, 1);
  EXPECT_THAT(forge().now_god_item_level->value, HasSubstr("当前等级为+1\n神器相性:灵宝火属性额外加一点"));
  EXPECT_EQ(forge().update_slider->max_value, 40);
  EXPECT_EQ(forge().update_slider->value(), 4);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(upgrading, points_pay_for_the_levels_in_turn_up_to_ten) {
  p().bag.clear();
  const int d = game::ids::item::god_item::bihai_baoluo.id;
  gained(d, item_type::god_item, 1);
  game::item& material = gained(0, item_type::lingbao, 13);
  material.num = 13;
  material.element_value = {5};
  open_forge();
  const auto row = forge().rows().at(0);
  for (int i = 0; i < 13; ++i) tap(row->add_button);
  EXPECT_EQ(forge().now_all_solt_money->value, "65");
  press(forge().god_item_add_button);
  EXPECT_EQ(game::god_item_value_class::get_level(p(), d), 2) << "20 for the first level, 40 for the second";
  EXPECT_EQ(game::god_item_value_class::get_point(d), 5);
  EXPECT_THAT(forge().now_god_item_level->value, HasSubstr("当前等级为+2\n"));
  EXPECT_EQ(forge().update_slider->max_value, 60);
  EXPECT_EQ(forge().update_slider->value(), 5);
  EXPECT_TRUE(forge().rows().empty()) << "the used-up material's row goes";
  close(panels().god_item_add_plane, "close_god_item_add_button");

  p().god_item_value_list.at(0).level = 10;
  p().god_item_value_list.at(0).point = 0;
  gained(0, item_type::lingbao, 5).element_value = {5};
  p().bag.back()->num = 5;
  open_forge();
  EXPECT_THAT(forge().now_god_item_level->value, HasSubstr("当前等级为+10(已强化到最大等级)\n神器相性:"));
  for (int i = 0; i < 5; ++i) tap(forge().rows().at(0)->add_button);
  press(forge().god_item_add_button);
  EXPECT_EQ(game::god_item_value_class::get_level(p(), d), 10);
  EXPECT_EQ(game::god_item_value_class::get_point(d), 25) << "points go on gathering";
  EXPECT_EQ(forge().update_slider->max_value, 220);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(upgrading, without_a_divine_item_nothing_is_fed) {
  p().bag.clear();
  game::item& material = gained(0, item_type::lingbao, 3);
  material.num = 3;
  open_forge();
  EXPECT_TRUE(forge().god_item_library.empty());
  EXPECT_TRUE(forge().select_god_item_dropdown->options.empty());
  EXPECT_EQ(forge().now_god_item_level->value, "");
  EXPECT_EQ(forge().update_slider->max_value, 0);
  const auto row = forge().rows().at(0);
  tap(row->add_button);
  tap(row->add_button);
  press(forge().god_item_add_button);
  EXPECT_EQ(material.num, 3);
  EXPECT_EQ(row->solt_num, 2) << "the choice stays as it was";
  close(panels().god_item_add_plane, "close_god_item_add_button");
  EXPECT_TRUE(forge().god_item_library.empty());
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
