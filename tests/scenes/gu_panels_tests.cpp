/*
 * Follows the gu craft from lure to insect to planted curse, along with the action points, sect
 * merit and bag it changes. Refining fills the jar through the item picker, one lure at a time,
 * then draws against liangu_chance; planting pays first and then asks the same picker for an
 * insect and a target. Random draws are scripted before the press that uses them. A planting is
 * held in three places, a mark on the insect, a link in the shiyue realm and a gu_zhou buff on the
 * host, and taking it back has to clear them together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "panels/gu_panels.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/life_skill_panel.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/npc.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using game::item;
using game::item_rank;
using game::item_type;

constexpr int youlan_yin = 40;  // the lure of insect 0
constexpr int bishui_yin = 42;  // the lure of insect 2

struct gu : game_scene_test::game_scene_fixture {
  game::gu_panels& jar() const { return panel<game::gu_panels>(); }
  game::item_picker_panel& picker() const { return panel<game::item_picker_panel>(); }
  game::life_skill_panel& skills() const { return panel<game::life_skill_panel>(); }

  // The bag is emptied again after joining the sect, so each test starts with an empty bag
  // whatever the change of sect put in it. Clearing the traits keeps a starting trait from bearing
  // on the numbers.
  void SetUp() override {
    game_scene_fixture::SetUp();
    p().bag.clear();
    p().this_deskills.clear();
    p().change_team(game::team_type::shiyue);  // the sect of gu: its realm and its three crafts
    p().bag.clear();
    rt.frames(1);
  }

  // Returns the bag's own stack and not a copy, so tests can watch num and is_xiagu change. A
  // stack that is used up still answers through the pointer, with num at 0.
  std::shared_ptr<item> gain(int id, item_type kind, item_rank rank, int num) {
    item::add_item_to_bag(p(), id, kind, rank, num);
    return item::find_item(p().bag, id, kind, rank);
  }
  std::vector<engine::ref<engine::button>> picker_rows() const {
    std::vector<engine::ref<engine::button>> rows;
    for (const auto& row : picker().ordinary_select_items_transform->children()) {
      rows.push_back(row->get_component<engine::button>());
    }
    return rows;
  }
  std::vector<std::string> picker_captions() const {
    std::vector<std::string> words;
    for (const auto& row : picker_rows()) words.push_back(row->object().get_component_in_children<engine::text>(true)->value);
    return words;
  }
  // Returns after the first match, since the press can refill the picker. FAIL ends this helper
  // and not the calling test, so the steps after a missing row still run.
  void pick(const std::string& caption) {
    for (const auto& row : picker_rows()) {
      if (row->object().get_component_in_children<engine::text>(true)->value == caption) {
        press(row);
        return;
      }
    }
    FAIL() << "no picker row " << caption;
  }
  // Opens the jar through the life-skill list, as a person does.
  void open_jar() {
    press(skills().life_button);
    for (const auto& row : skills().life_skill_transform->children()) {
      // Matched by its beginning, as more text may follow the skill's name. The row selects the
      // skill and the second button opens it, for 15 points.
      if (row->get_component_in_children<engine::text>(true)->value.rfind("炼蛊术", 0) == 0) {
        press(row->get_component<engine::button>());
        press(skills().life_skill_plane_button);
        return;
      }
    }
    FAIL() << "no row of 炼蛊术";
  }
  // The picker is opened anew for each unit, and a pick moves one from the stack into the jar:
  // after four of five, num is 1.
  void add_lures(const std::shared_ptr<item>& lure, int n) {
    for (int k = 0; k < n; ++k) {
      press(jar().select_guyin_button);
      pick(lure->_name());
    }
  }
  std::string refine_caption() const {
    return jar().liangu_button->object().get_component_in_children<engine::text>(true)->value;
  }
  int insects(int id, item_rank rank) const {
    const auto s = item::find_item(p().bag, id, item_type::poisonous_insects, rank);
    return s ? s->num : 0;
  }
};

TEST_F(gu, four_rank_2_lures_at_level_1_refine_with_chance_039_for_40_points) {
  const auto lure = gain(youlan_yin, item_type::lingbao, item_rank::green, 5);
  const int points = sp().ac_point;
  open_jar();
  EXPECT_EQ(sp().ac_point, points - 15) << "opening the jar costs the life skill's own points";
  ASSERT_TRUE(jar().liangu_plane->active_self());
  EXPECT_EQ(refine_caption(), "炼制蛊虫|0");
  // Three is one short of the minimum, and the refusal comes before any payment. The lures stay in
  // the jar, so one more makes four, at 10 points each.
  add_lures(lure, 3);
  press(jar().liangu_button);
  EXPECT_TRUE(seen("蛊引数量不足,最少要四只才能成蛊"));
  EXPECT_EQ(sp().ac_point, points - 15) << "three lures cost nothing";

  add_lures(lure, 1);
  EXPECT_EQ(refine_caption(), "炼制蛊虫|40");
  EXPECT_EQ(lure->num, 1);
  EXPECT_NEAR(jar().liangu_chance(), 0.39f, 1e-5f);
  // 0.38 lies just below the chance of 0.39 and succeeds; the next test draws 0.39 itself and
  // fails, so a draw has to be strictly below the chance.
  engine::random::script_floats({0.38f});
  press(jar().liangu_button);
  EXPECT_EQ(sp().ac_point, points - 15 - 40);
  EXPECT_EQ(insects(game::ids::item::poisonous_insects::yicai_xingdie_gu.id, item_rank::green), 1)
      << "lure 40 makes insect 0 at the lures' rank";
  EXPECT_EQ(refine_caption(), "炼制蛊虫|0");
  EXPECT_EQ(lure->num, 1) << "the four lures went into the gu";
  rt.frames(1);
  EXPECT_THAT(only_panel().event_info->value, HasSubstr("经过长时间的不懈等待你终于炼成了一只"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, a_draw_at_the_chance_kills_the_lures) {
  const auto lure = gain(youlan_yin, item_type::lingbao, item_rank::green, 4);
  open_jar();
  add_lures(lure, 4);
  engine::random::script_floats({0.39f});
  press(jar().liangu_button);
  rt.frames(1);
  EXPECT_THAT(only_panel().event_info->value, HasSubstr("(炼蛊失败)"));
  EXPECT_EQ(lure->num, 0);
  EXPECT_EQ(insects(game::ids::item::poisonous_insects::yicai_xingdie_gu.id, item_rank::green), 0);
}

TEST_F(gu, the_jar_holds_ten_lures_and_gives_them_back_when_closed) {
  const auto lure = gain(youlan_yin, item_type::lingbao, item_rank::green, 11);
  open_jar();
  // Ten of eleven go in, at 10 points each. The next is refused before the picker opens, so the
  // last lure stays in the bag.
  add_lures(lure, 10);
  EXPECT_EQ(refine_caption(), "炼制蛊虫|100");
  press(jar().select_guyin_button);
  EXPECT_TRUE(seen("炼蛊放置蛊引不能超过十个"));
  EXPECT_FALSE(picker().ordinary_select_item_plane->active_self());
  EXPECT_EQ(lure->num, 1);

  press(jar().clear_guyin_button);
  EXPECT_EQ(lure->num, 11);
  EXPECT_EQ(refine_caption(), "炼制蛊虫|0");
  add_lures(lure, 2);
  press(jar().close_liangu_button);
  EXPECT_FALSE(jar().liangu_plane->active_self());
  EXPECT_EQ(lure->num, 11);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, lures_40_and_42_draw_insect_0_or_2_and_rank_by_the_mean) {
  const auto green = gain(youlan_yin, item_type::lingbao, item_rank::green, 3);
  const auto blue = gain(bishui_yin, item_type::lingbao, item_rank::blue, 2);
  open_jar();
  add_lures(green, 3);
  add_lures(blue, 2);
  // Rank (3 x 2 + 2 x 3) / 5 = 2; the kind is drawn from the two entries, whatever their units.
  sp().ac_point = 240;  // the payment crosses no season
  // Five lures cost 50, so 240 falls to 190 and stays above the boundary at 180. The float 0.0
  // lies below the chance, and the int 1 picks the second entry, lure 42, which makes insect 2.
  engine::random::script_floats({0.0f});
  engine::random::script_ints({1});
  press(jar().liangu_button);
  EXPECT_EQ(insects(game::ids::item::poisonous_insects::qingchan_gu.id, item_rank::green), 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, planting_on_oneself_pays_30_marks_the_insect_and_is_undone_by_jiegu) {
  const auto insect = gain(game::ids::item::poisonous_insects::qingfu_gu.id, item_type::poisonous_insects,
                           item_rank::blue, 1);
  jar().display_xiagu_plane();
  rt.frames(1);
  ASSERT_TRUE(jar().xiagu_plane->active_self());
  const int points = sp().ac_point;
  const int merit = p().team.gongxian;
  // The 30 points go when the picker opens, before an insect or a target is chosen. Picking the
  // insect marks it at once, and the same picker then lists the targets.
  press(jar().xiagu_button);
  EXPECT_EQ(sp().ac_point, points - 30);
  pick(insect->_name());
  EXPECT_TRUE(insect->is_xiagu);
  ASSERT_FALSE(picker_captions().empty());
  EXPECT_EQ(picker_captions().front(), p()._name()) << "the insect of id 1 lists its keeper first";
  engine::random::script_floats({0.999f});
  pick(p()._name());
  EXPECT_TRUE(seen("下蛊成功"));
  EXPECT_EQ(p().team.gongxian, merit + 5);
  const auto curse = p().find_buff(game::ids::buff::gu_zhou);
  ASSERT_TRUE(curse);
  EXPECT_EQ(curse->value1, insect->id);
  EXPECT_EQ(curse->value2, static_cast<int>(item_rank::blue));
  const auto realm = p().find_jingjie(game::team_type::shiyue);
  ASSERT_EQ(realm->xiagu_list.size(), 1u);
  // Target 0 stands for the player. The link shares the bag's own stack here, so marking and
  // freeing act on one object.
  EXPECT_EQ(realm->xiagu_list.front()->target, 0);
  EXPECT_EQ(realm->xiagu_list.front()->guchong, insect);

  // A planted insect is hidden from the next planting.
  sp().ac_point = 240;
  press(jar().xiagu_button);
  EXPECT_THAT(picker_captions(), ElementsAre("取消"));
  pick("取消");

  jar().display_xiagu_plane();
  rt.frames(1);
  const auto rows = jar().xiagu_link_transform->children();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front()->child(0)->get_component<engine::text>()->value, p()._name());
  // Child 0 of a row holds the host's name and child 2 the button that takes the insect back. If
  // the mark outlived this press, the insect would stay hidden from later plantings.
  press(rows.front()->child(2)->get_component<engine::button>());
  EXPECT_FALSE(insect->is_xiagu);
  EXPECT_FALSE(p().contains_buff(game::ids::buff::gu_zhou));
  EXPECT_TRUE(realm->xiagu_list.empty());
  EXPECT_TRUE(jar().xiagu_link_transform->children().empty());
  press(jar().close_xiagu_button);
  EXPECT_FALSE(jar().xiagu_plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, a_failed_planting_frees_the_insect_and_still_earns_2) {
  const auto insect = gain(game::ids::item::poisonous_insects::jinsi_gu.id, item_type::poisonous_insects,
                           item_rank::white, 1);
  // With the other characters gone, mark is the one possible target, so the captions can be
  // compared exactly. Its realm rank equals the player's highest, which keeps the chance at 0.1.
  sp().npcs.clear();
  auto mark = std::make_shared<game::npc>();
  mark->id = 4242;
  mark->name = "过路客";
  mark->now_place = sp().now_place;
  mark->can_xiagu = true;
  mark->jingjie_list.push_back(
      std::make_shared<game::jingjie>(game::team_type::none, p().find_max_rank_jingjie()->rank, mark));
  sp().npcs.push_back(mark);
  jar().display_xiagu_plane();
  rt.frames(1);
  const int merit = p().team.gongxian;
  // Chance 0.1 for an insect of rank 1 against a target of no lower realm.
  EXPECT_NEAR(game::gu_panels::xiagu_chance(p(), *insect, *mark), 0.1f, 1e-6f);
  press(jar().xiagu_button);
  pick(insect->_name());
  EXPECT_THAT(picker_captions(), ElementsAre(mark->_name())) << "an insect of another id passes its keeper by";
  // A draw equal to the chance fails, as in refining. The insect was marked when it was picked, so
  // the failure has to clear the mark again.
  engine::random::script_floats({0.1f});
  pick(mark->_name());
  EXPECT_TRUE(seen("下蛊失败"));
  EXPECT_FALSE(insect->is_xiagu);
  EXPECT_EQ(p().team.gongxian, merit + 2);
  EXPECT_FALSE(mark->contains_buff(game::ids::buff::gu_zhou));
  EXPECT_TRUE(seen("你因为下蛊获得了2点宗门贡献"));

  // With nobody to plant on, the points stay paid and the insect goes back unmarked.
  sp().npcs.clear();
  sp().ac_point = 240;
  const int points = sp().ac_point;
  press(jar().xiagu_button);
  pick(insect->_name());
  EXPECT_TRUE(seen("没有可以选择的目标"));
  EXPECT_FALSE(insect->is_xiagu);
  EXPECT_EQ(sp().ac_point, points - 30);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, the_seasonal_feeding_eats_poison_and_a_hungry_insect_bites_back) {
  // Need 2 x 3 = 6 against one unit worth 2 x 2 = 4 (白骨蚁, ground 2, rank 2).
  gain(game::ids::item::poisonous_insects::qingfu_gu.id, item_type::poisonous_insects, item_rank::blue, 1);
  const auto poison = gain(39, item_type::lingbao, item_rank::green, 1);
  // The shortfall is 6 - 4 = 2, so body art falls from 50 to 48 and the elements lose 2 in total.
  // The sum is compared so that the test does not depend on which element pays; the main one is
  // set to 40 to leave room for the loss.
  p().body_art = 50;
  const auto sum_elements = [this] { return p().gold + p().wood + p().water + p().fire + p().ground; };
  p().set_element_value(p().get_main_element(), 40);
  const int elements = sum_elements();
  ui().check_guchong_eat_duwu();
  EXPECT_EQ(poison->num, 0);
  EXPECT_EQ(p().body_art, 48);
  EXPECT_EQ(sum_elements(), elements - 2);
  EXPECT_TRUE(seen("你将包裹里的毒物喂给了饲养的蛊虫"));
  EXPECT_TRUE(seen("遭到了反噬,灵力体术减少2"));

  // Two units cover the need: the second is eaten for the 2 left, and nobody is bitten.
  poison->num = 2;
  ui().check_guchong_eat_duwu();
  EXPECT_EQ(poison->num, 0);
  EXPECT_EQ(p().body_art, 48);
  EXPECT_EQ(sum_elements(), elements - 2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, a_poison_worth_nothing_is_passed_over) {
  gain(game::ids::item::poisonous_insects::qingfu_gu.id, item_type::poisonous_insects, item_rank::white, 1);
  const auto worthless = gain(36, item_type::lingbao, item_rank::green, 3);
  // Without element values a unit feeds nothing, so the need of 2 comes back whole and the three
  // units are kept.
  worthless->element_value.clear();
  EXPECT_EQ(ui().remove_duwu(2), 2);
  EXPECT_EQ(worthless->num, 3);
}

}  // namespace

namespace {

TEST_F(gu, jiegu_frees_the_bag_stack_behind_a_copied_link_and_a_lost_host) {
  // As after a continued life: the link holds a copy of the bag's planted stack.
  const auto insect = gain(game::ids::item::poisonous_insects::qingfu_gu.id, item_type::poisonous_insects,
                           item_rank::green, 1);
  insect->is_xiagu = true;
  const auto copy = std::make_shared<item>(*insect);
  const auto realm = p().find_jingjie(game::team_type::shiyue);
  // The copy is a different object from the bag's stack, so freeing through the link's pointer
  // alone would leave the bag's insect marked.
  realm->xiagu_list.push_back(std::make_shared<game::xiagu_link>(copy, 0, 0));
  p().add_buff(game::ids::buff::gu_zhou, insect->id, static_cast<int>(insect->rank));
  // And one planted in somebody who has since left the world.
  const auto lost = std::make_shared<item>(*insect);
  realm->xiagu_list.push_back(std::make_shared<game::xiagu_link>(lost, 0, 9999));

  jar().display_xiagu_plane();
  rt.frames(1);
  auto rows = jar().xiagu_link_transform->children();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(1)->child(0)->get_component<engine::text>()->value, "已不在人世");
  press(rows.at(0)->child(2)->get_component<engine::button>());
  EXPECT_FALSE(insect->is_xiagu) << "the bag's own stack is freed";
  EXPECT_FALSE(p().contains_buff(game::ids::buff::gu_zhou));
  press(rows.at(1)->child(2)->get_component<engine::button>());
  EXPECT_TRUE(realm->xiagu_list.empty()) << "a link to nobody can still be taken back";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gu, planting_without_a_shiyue_realm_is_refused_before_paying) {
  auto& realms = p().jingjie_list;
  realms.erase(std::remove_if(realms.begin(), realms.end(),
                              [](const auto& r) { return r->type == game::team_type::shiyue; }),
               realms.end());
  ASSERT_FALSE(p().find_jingjie(game::team_type::shiyue));
  const int points = sp().ac_point;
  // Called directly, since the plane does not open and its button cannot be pressed. Both entries
  // have to check for the realm; the click would otherwise take its 30 points first.
  jar().xiagu_button_click();
  jar().display_xiagu_plane();
  rt.frames(1);
  EXPECT_TRUE(seen("你没有蚀月境界,无法下蛊"));
  EXPECT_FALSE(jar().xiagu_plane->active_self());
  EXPECT_EQ(sp().ac_point, points);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
