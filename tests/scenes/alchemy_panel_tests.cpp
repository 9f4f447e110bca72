/*
 * Plays the alchemy furnace as a player would: materials go into the bag, a slot button opens the
 * picker, a row fills the slot, and the brew button turns the mix into a pill. Results are read
 * from the preview and slot captions, the pills in the bag and the action points spent. Where
 * chance decides, the tests script the random draws on either side of a limit. The test that walks
 * through every recipe skips the buttons and hands its mixes straight to the furnace's own
 * calculation. Slotted units are out of their stacks, so much of the care goes into giving them
 * back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "panels/alchemy_panel.hpp"
#include "panels/item_picker_panel.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"

namespace {

using ::testing::HasSubstr;

using game::item;
using game::item_rank;
using game::item_type;

// Spirit materials of the catalogue by their element codes, as the recipes read them.
constexpr int tiemu_zhi = 3;     // [12]: wood 2, rank 1
// In these codes the first digit is the element and the second its points: 33 is element 3, fire,
// with 3 points.
constexpr int huo_lingshi = 46;  // [33]: fire 3, rank 1
constexpr int shui_lingshi = 2;  // [23]: water 3, rank 1
constexpr int huanxin_cao = 9;   // [22]: water 2, rank 1
constexpr int xuelian = 21;      // [23]: water 3, rank 3
constexpr int guijia = 13;       // [42]: ground 2, rank 3
constexpr int zizhi = 7;         // [13]: wood 3, rank 3
constexpr int qingling_cao = 0;  // [11]: wood 1, rank 2

struct alchemy : game_scene_test::game_scene_fixture {
  game::alchemy_panel& furnace() const { return panel<game::alchemy_panel>(); }
  game::item_picker_panel& picker() const { return panel<game::item_picker_panel>(); }

  void SetUp() override {
    game_scene_fixture::SetUp();
    // The bag and traits are emptied before the furnace opens, so it starts from nothing but what
    // a test adds. A trait left in place could raise a pill's rank.
    p().bag.clear();
    p().this_deskills.clear();
    p().intelligence = 50;  // a sure hand unless a test says otherwise
    p().strength = 0;
    furnace().open_liandan_plane();
    rt.frames(1);
  }

  // Adds units of a spirit material and returns the bag's own stack, so a test can watch its num
  // fall and rise as slots take and return units. The type is checked as well as the id, because
  // pills and materials share id numbers.
  std::shared_ptr<item> gain(int id, int num) {
    item::add_item_to_bag(p(), id, item_type::lingbao, num);
    for (const auto& s : p().bag) {
      if (s->id == id && s->item_Type == item_type::lingbao) return s;
    }
    return nullptr;
  }
  // Presses slot k and the picker's row of the stack, as a person fills a slot.
  void put(int k, const std::shared_ptr<item>& stack) {
    press(furnace().liandan_material_buttons.at(static_cast<std::size_t>(k)));
    // A failed ASSERT leaves only this helper; the calling test goes on with the slot unfilled.
    ASSERT_TRUE(picker().ordinary_select_item_plane->active_self());
    // Rows are found by their caption, the name followed by the element points. A null stack
    // stands for the 无 row, which empties the slot.
    const std::string caption = stack ? stack->_name() + stack->get_element_point_string() : "无";
    for (const auto& row : picker().ordinary_select_items_transform->children()) {
      if (row->get_component_in_children<engine::text>(true)->value == caption) {
        press(row->get_component<engine::button>());
        return;
      }
    }
    FAIL() << "no picker row " << caption;
  }
  std::string slot_caption(int k) const {
    return furnace().liandan_material_buttons.at(static_cast<std::size_t>(k))
        ->object()
        .get_component_in_children<engine::text>(true)
        ->value;
  }
  // Of the furnace's result texts, 0 to 4 carry the element totals and 5 the predicted pill.
  std::string preview() const { return furnace().liandan_result_texts.at(5)->value; }
  std::vector<std::string> totals() const {
    std::vector<std::string> words;
    for (int e = 0; e < 5; ++e) words.push_back(furnace().liandan_result_texts.at(static_cast<std::size_t>(e))->value);
    return words;
  }
  // The pills of the bag as (id, rank) pairs with their counts.
  int pills(int id, item_rank rank) const {
    // Adds up the units of every matching stack, so the count is right however the pills are
    // stacked.
    int n = 0;
    for (const auto& s : p().bag) {
      if (s->item_Type == item_type::danyao && s->id == id && s->rank == rank) n += s->num;
    }
    return n;
  }
  static std::string pill_name(int id, item_rank rank) {
    // The catalogue entry is copied before its rank is set; writing the rank to the entry itself
    // would change it for everything that reads the catalogue. The id doubles as the index in the
    // list.
    auto pill = std::make_shared<item>(*item::get_item_list(item_type::danyao)->at(static_cast<std::size_t>(id)));
    pill->rank = rank;
    return pill->get_rank_name() + pill->_name();
  }
};

// One mix with the pill and rank it must give. Traits replace the player's whole trait list for
// that case.
struct recipe_case {
  const char* what;
  std::vector<int> materials;  // one slot each
  std::vector<int> traits;
  int pill;
  item_rank rank;
};

TEST_F(alchemy, the_mix_decides_the_pill_and_the_materials_its_rank) {
  namespace d = game::ids::item::danyao;
  const int wild = game::ids::alchemy::wildcard.id;
  // The rank starts from the mean of the ordinary materials, then gains one for each wildcard and
  // one for the trait 机关之躯. In the fourth case ranks 1, 3, 3 and 1 average 2, green. In the last,
  // 3 + 3 wildcards + 1 trait makes 7, held at 5, red.
  const std::vector<recipe_case> cases = {
      {"wood 2 and fire 3", {tiemu_zhi, huo_lingshi}, {}, d::chiyan_dan.id, item_rank::white},
      {"the same with 机关之躯", {tiemu_zhi, huo_lingshi}, {game::ids::deskill::jiguan_zhiqu}, d::chiyan_dan.id,
       item_rank::green},
      {"water 5 matches no row but totals 5", {shui_lingshi, huanxin_cao}, {}, d::duangu_dan.id, item_rank::white},
      {"water 8 and ground 2 total 10", {shui_lingshi, xuelian, guijia, huanxin_cao}, {}, d::ningyuan_dan.id,
       item_rank::green},
      {"two wildcards raise the rank by two", {tiemu_zhi, huo_lingshi, wild, wild}, {}, d::chiyan_dan.id,
       item_rank::blue},
      {"the rank stops at 5", {zizhi, guijia, wild, wild, wild}, {game::ids::deskill::jiguan_zhiqu}, d::duangu_dan.id,
       item_rank::red},
  };
  for (const recipe_case& c : cases) {
    SCOPED_TRACE(c.what);
    p().bag.clear();
    p().this_deskills = c.traits;
    furnace().open_liandan_plane();
    // Each unit is gained just before it is slotted, so repeated wildcards pass through the bag
    // one at a time and no spare is left to refill a slot after the brew.
    for (std::size_t k = 0; k < c.materials.size(); ++k) put(static_cast<int>(k), gain(c.materials.at(k), 1));
    EXPECT_EQ(preview(), "预计结果为:" + pill_name(c.pill, c.rank));
    const int points = sp().ac_point;
    press(furnace().sure_liandan_button);
    // A brew costs 10 action points, whatever the mix.
    EXPECT_EQ(sp().ac_point, points - 10);
    EXPECT_EQ(pills(c.pill, c.rank), 1);
    EXPECT_EQ(slot_caption(0), "无") << "the slot had its only unit used up";
    press(furnace().close_liandan_button);
  }
  EXPECT_EQ(sp().xianpin_danyao_num, 1) << "one brew reached rank 5";
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The catalogue's materials reach every recipe, each in the order the furnace tries them.
TEST_F(alchemy, the_catalogue_reaches_every_recipe) {
  namespace d = game::ids::item::danyao;
  struct reach {
    std::vector<int> mix;
    game::ids::item_id pill;
  };
  // Materials are given by catalogue id, and an id may repeat: {6, 20, 20} puts the same material
  // in two slots. Several mixes fit more than one rule, so the order in which the furnace tries
  // its recipes is under test too.
  const std::vector<reach> rows = {
      {{3, 46}, d::chiyan_dan},
      {{3, 7}, d::baicao_huichun_dan},
      {{48, 49}, d::huadu_dan},
      {{6, 20, 20}, d::jinsui_dan},
      {{2, 4, 22, 32, 32}, d::bishui_dan},
      {{11, 12, 46}, d::longyan_dan},
      {{7, 10, 10, 16}, d::huming_dan},
      {{2, 15, 24}, d::meixin_dan},
      {{1, 18, 19, 12}, d::niepan_dan},
      {{7, 9}, d::bitian_dan},
      {{3, 9, 13}, d::xisui_dan},
      {{1, 6, 9, 13, 14}, d::yirong_dan},
      {{6, 7, 9, 13, 46}, d::dahuan_dan},
      {{0, 9}, d::qingxin_dan},
  };
  // Some recipes answer only while this flag is set; the check after the loop shows one of them
  // without it.
  sp().is_use_miyaojing = true;
  for (const reach& row : rows) {
    SCOPED_TRACE(row.pill.id);
    furnace().liandan_material = row.mix;
    // No pill has the id -1, so a call that leaves its output untouched cannot pass for a match.
    int id = -1;
    int rank = 0;
    EXPECT_TRUE(furnace().get_liandan_result(id, rank, true, nullptr));
    EXPECT_EQ(id, row.pill.id);
  }
  // Without the secret mirror the same mix falls through to the totals: 10 points, pill 1.
  sp().is_use_miyaojing = false;
  furnace().liandan_material = {2, 15, 24};
  int id = -1;
  int rank = 0;
  furnace().get_liandan_result(id, rank, true, nullptr);
  EXPECT_EQ(id, d::ningyuan_dan.id);
  // These ids were written into the slots without taking units from the bag, so nothing is owed
  // back for them.
  furnace().liandan_material.clear();
}

TEST_F(alchemy, the_preview_shows_the_totals_and_needs_two_materials) {
  // Two units are gained but one slot takes only one of them. What counts is the number of filled
  // slots, so the mix is still too small.
  put(0, gain(tiemu_zhi, 2));
  EXPECT_EQ(preview(), "材料不足无法预测结果");
  const int points = sp().ac_point;
  press(furnace().sure_liandan_button);
  EXPECT_TRUE(seen("材料不足"));
  EXPECT_EQ(sp().ac_point, points) << "nothing is paid";
  put(1, gain(huo_lingshi, 1));
  // The element digit is also the index here: wood 2 stands at 1 and fire 3 at 3.
  EXPECT_EQ(totals(), (std::vector<std::string>{"0", "2", "0", "3", "0"}));

  // Wildcards alone bring no points and no mean rank: they rank the mix by themselves.
  const int wild = game::ids::alchemy::wildcard.id;
  put(0, gain(wild, 2));
  // The second wildcard comes from the same stack, which still holds one of its two units after
  // slot 0 took the other.
  put(1, item::find_item(p().bag, wild, item_type::lingbao, item_rank::none));
  EXPECT_EQ(totals(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
  // No points match no recipe, which leaves pill 0. The two wildcards alone give rank 2, green.
  EXPECT_EQ(preview(), "预计结果为:" + pill_name(game::ids::item::danyao::juling_dan.id, item_rank::green));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(alchemy, a_draw_of_half_fails_a_plain_hand_and_gives_pill_2) {
  p().intelligence = 0;
  put(0, gain(tiemu_zhi, 1));
  put(1, gain(huo_lingshi, 1));
  // With intelligence 0 the brew fails from a draw of 0.5 upwards: 0.5 gives the failure pill,
  // while 0.49 below gives the recipe's own.
  engine::random::script_floats({0.5f});
  press(furnace().sure_liandan_button);
  EXPECT_EQ(pills(game::ids::item::danyao::peiyuan_san.id, item_rank::white), 1);
  EXPECT_TRUE(seen("炼丹失败,炼出了一枚"));

  p().bag.clear();
  furnace().open_liandan_plane();
  put(0, gain(tiemu_zhi, 1));
  put(1, gain(huo_lingshi, 1));
  engine::random::script_floats({0.49f});
  press(furnace().sure_liandan_button);
  EXPECT_EQ(pills(game::ids::item::danyao::chiyan_dan.id, item_rank::white), 1);

  // A god of 天庭 fails only on a draw of exactly 1.
  p().bag.clear();
  p().this_race = game::race::god;
  p().team.teamtype = game::team_type::tianting;
  furnace().open_liandan_plane();
  put(0, gain(tiemu_zhi, 1));
  put(1, gain(huo_lingshi, 1));
  // The same hand without intelligence would fail on this draw, so the success comes from the race
  // and team set above.
  engine::random::script_floats({0.999f});
  press(furnace().sure_liandan_button);
  EXPECT_EQ(pills(game::ids::item::danyao::chiyan_dan.id, item_rank::white), 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(alchemy, a_mix_of_no_recipe_previews_pill_0_and_brews_pill_0_or_2) {
  // wood 1 and water 3: no row, totals 4.
  put(0, gain(qingling_cao, 2));
  put(1, gain(shui_lingshi, 2));
  // The preview names pill 0 even though the brew may still give pill 2, since that choice is
  // drawn only when brewing.
  EXPECT_EQ(preview(), "预计结果为:" + pill_name(game::ids::item::danyao::juling_dan.id, item_rank::white));
  // The first draw decides whether the brew succeeds, the second which fallback pill comes out:
  // below 0.4 pill 0, from 0.4 on pill 2. The second brew needs no new materials, because each
  // stack still has a unit to refill its slot.
  engine::random::script_floats({0.0f, 0.39f});
  press(furnace().sure_liandan_button);
  EXPECT_EQ(pills(game::ids::item::danyao::juling_dan.id, item_rank::white), 1);
  engine::random::script_floats({0.0f, 0.4f});
  press(furnace().sure_liandan_button);
  EXPECT_EQ(pills(game::ids::item::danyao::peiyuan_san.id, item_rank::white), 1);
  EXPECT_FALSE(seen("炼丹失败")) << "the fallback pill 2 is still a success";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(alchemy, slotted_units_come_back_to_their_stacks) {
  const auto wood = gain(tiemu_zhi, 3);
  const auto fire = gain(huo_lingshi, 1);
  const auto water = gain(shui_lingshi, 2);
  put(0, wood);
  put(1, fire);
  // A unit leaves its stack when it is slotted, not when it is brewed: wood goes from 3 to 2 and
  // fire from 1 to 0. The emptied stack stays in the bag for now.
  EXPECT_EQ(wood->num, 2);
  EXPECT_EQ(fire->num, 0);
  put(1, water);
  EXPECT_EQ(fire->num, 1) << "changing a slot gives the old unit back first";
  EXPECT_EQ(water->num, 1);
  put(1, nullptr);
  EXPECT_EQ(water->num, 2);
  EXPECT_EQ(slot_caption(1), "无");

  // Brewing twice with the same two slots uses two units of each.
  put(1, water);
  // Each brew uses the slotted units and refills from the stacks. Wood goes 2, 1, 0 with its last
  // unit now in slot 0; water goes 1, 0 and then has nothing left for slot 1.
  press(furnace().sure_liandan_button);
  press(furnace().sure_liandan_button);
  EXPECT_EQ(wood->num, 0);
  EXPECT_EQ(water->num, 0);
  EXPECT_EQ(slot_caption(0), wood->_name()) << "slot 0 took its third unit after the second brew";
  EXPECT_EQ(slot_caption(1), "无") << "no water was left to refill slot 1";

  // A stack that emptied and left the bag gets its unit back all the same, as the spirit material it was.
  game::item::clear_bag_negavite_item(p().bag);
  const auto pill_of_same_id = std::make_shared<item>();
  pill_of_same_id->id = tiemu_zhi;
  pill_of_same_id->item_Type = item_type::danyao;
  pill_of_same_id->num = 1;
  // Placed at the front so that a search by id alone would meet this pill before any material and
  // give it the wood unit.
  p().bag.insert(p().bag.begin(), pill_of_same_id);
  press(furnace().close_liandan_button);
  EXPECT_FALSE(furnace().liandan_plane->active_self());
  EXPECT_EQ(pill_of_same_id->num, 1);
  // Closing the furnace returns the slotted unit: one wood again. Water stays at 0, because its
  // slot was already empty.
  EXPECT_EQ(game::item::get_item_num(p().bag, tiemu_zhi, item_type::lingbao), 1);
  EXPECT_EQ(game::item::get_item_num(p().bag, shui_lingshi, item_type::lingbao), 0);
  EXPECT_EQ(game::item::get_item_num(p().bag, huo_lingshi, item_type::lingbao), 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
