/*
 * Drives the item and character pickers, which share one panel, by opening them with a callback,
 * pressing rows by caption and checking what the callback got and whether the panel is still up.
 * The fixture reads the rows straight from the panel's transform, so a test sees what the last
 * opening built. Opening again with a list that is not empty replaces the pending callback, and a
 * pick uses it up. The last two tests chain the pickers, with a callback that opens the next one
 * from inside the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "panels/item_picker_panel.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using game::item;
using game::item_type;

struct pickers : game_scene_test::game_scene_fixture {
  game::item_picker_panel& picker() const { return panel<game::item_picker_panel>(); }
  bool shown() const { return picker().ordinary_select_item_plane->active_self(); }

  // The rows are copied into a vector of their own, so a press that rebuilds the panel does not
  // change the list being walked.
  std::vector<engine::ref<engine::button>> rows() const {
    std::vector<engine::ref<engine::button>> found;
    for (const auto& row : picker().ordinary_select_items_transform->children()) {
      found.push_back(row->get_component<engine::button>());
    }
    return found;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> words;
    for (const auto& row : rows()) words.push_back(row->object().get_component_in_children<engine::text>(true)->value);
    return words;
  }
  // Presses the row whose caption is that text.
  void pick(const std::string& caption) {
    for (const auto& row : rows()) {
      if (row->object().get_component_in_children<engine::text>(true)->value == caption) {
        press(row);
        return;
      }
    }
    // FAIL returns from pick alone; the test that called it goes on to its next check.
    FAIL() << "no row " << caption;
  }

  static std::shared_ptr<item> stack(int id, item_type kind, int num, const std::string& name) {
    auto s = std::make_shared<item>();
    s->id = id;
    s->item_Type = kind;
    s->num = num;
    s->name = name;
    return s;
  }

  // Opens the item picker with the options most callers use.
  void open_items(const std::vector<std::shared_ptr<item>>& b, std::function<void(std::shared_ptr<item>)> action,
                  bool can_null = true, bool can_cancel = true, std::vector<item_type> tl = {},
                  std::optional<std::vector<int>> ids = std::nullopt, bool is_close = true, bool xiagu = true,
                  bool with_num = false) {
    // An empty tl and a missing ids each mean no filter. with_num is off by default, so a caption
    // is the bare _name() and pick can match it; with it on, the row would read name*2.
    picker().display_select_item_plane(b, tl, can_null, can_cancel, std::move(action), false, with_num, ids,
                                       is_close, xiagu);
    rt.frames(1);
  }
};

TEST_F(pickers, the_rows_are_cancel_then_none_then_the_stacks_the_filters_keep) {
  const auto pill = stack(0, item_type::danyao, 2, "聚灵丹");
  const auto empty = stack(1, item_type::danyao, 0, "凝元丹");
  const auto stone = stack(3, item_type::lingbao, 1, "玄铁");
  const auto other_stone = stack(4, item_type::lingbao, 5, "寒玉");
  const auto planted = stack(2, item_type::poisonous_insects, 1, "噬心蛊");
  planted->is_xiagu = true;
  const std::vector<std::shared_ptr<item>> bag = {pill, empty, stone, other_stone, planted};

  open_items(bag, [](std::shared_ptr<item>) {}, true, true, {}, std::nullopt, true, true, true);
  EXPECT_TRUE(shown());
  EXPECT_THAT(captions(), ElementsAre("取消", "无", pill->_name() + "*2", stone->_name() + "*1",
                                      other_stone->_name() + "*5", planted->_name() + "*1"))
      << "a stack with no pieces left is not offered";

  struct filter_case {
    std::vector<item_type> kinds;
    std::optional<std::vector<int>> ids;
    bool xiagu;
    std::vector<std::string> expected;
  };
  // A stack must pass each filter given. Kind lingbao with ids 4 and 0 leaves only the stone of id
  // 4, since the pill of id 0 has another kind; with xiagu false the planted insect drops out
  // though its kind matches.
  const std::vector<filter_case> cases = {
      {{item_type::lingbao}, std::nullopt, true, {stone->_name(), other_stone->_name()}},
      {{item_type::lingbao}, std::vector<int>{4, 0}, true, {other_stone->_name()}},
      {{}, std::vector<int>{0, 2}, true, {pill->_name(), planted->_name()}},
      {{item_type::poisonous_insects}, std::nullopt, false, {}},
      {{item_type::poisonous_insects}, std::nullopt, true, {planted->_name()}},
  };
  // can_null and can_cancel are off here, so the captions hold stacks alone, and the insect case
  // with xiagu false expects no rows at all.
  for (const auto& c : cases) {
    open_items(bag, [](std::shared_ptr<item>) {}, false, false, c.kinds, c.ids, true, c.xiagu);
    EXPECT_EQ(captions(), c.expected);
  }
}

// A list that holds only spent stacks still counts as a list and opens with its two fixed rows,
// while a list with nothing in it is refused with the open rows and their callback left alone.
TEST_F(pickers, a_bag_of_empty_stacks_offers_only_the_asked_rows_and_an_empty_list_only_a_notice) {
  int calls = 0;
  open_items({stack(0, item_type::danyao, 0, "聚灵丹")}, [&](std::shared_ptr<item>) { ++calls; });
  EXPECT_THAT(captions(), ElementsAre("取消", "无"));
  pick("取消");
  EXPECT_FALSE(shown());
  EXPECT_EQ(calls, 0) << "取消 calls nothing";

  int earlier = 0;
  open_items({stack(0, item_type::danyao, 1, "聚灵丹")}, [&](std::shared_ptr<item>) { ++earlier; });
  open_items({}, [&](std::shared_ptr<item>) { calls += 100; });
  EXPECT_TRUE(seen("没有符合条件的物品"));
  EXPECT_TRUE(shown()) << "the open picker is left as it was";
  pick("无");
  EXPECT_EQ(earlier, 1) << "the refused opening leaves the pending callback as it was";
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(pickers, none_calls_back_once_with_nothing_and_a_pick_hands_over_the_bag_stack_itself) {
  std::vector<std::shared_ptr<item>> seen_items;
  const auto take = [&](std::shared_ptr<item> i) {
    seen_items.push_back(i);
    // The none row hands over a null pointer, so the count is lowered only when there is a stack.
    if (i) i->num -= 1;
  };
  p().bag = {stack(0, item_type::danyao, 3, "聚灵丹"), stack(3, item_type::lingbao, 2, "玄铁")};
  open_items(p().bag, take);
  pick("无");
  ASSERT_EQ(seen_items.size(), 1u);
  EXPECT_EQ(seen_items.front(), nullptr);
  EXPECT_FALSE(shown());

  seen_items.clear();
  const auto stone = p().bag.at(1);
  open_items(p().bag, take);
  // The bag changes order while the picker is open: the row still means the stone.
  p().bag.insert(p().bag.begin(), stack(9, item_type::wupin, 1, "木牌"));
  // The stone has moved from index 1 to 2, and index 1 now holds the pill. A row that remembered
  // its index instead of its stack would hand over the wrong one.
  pick(stone->_name());
  ASSERT_EQ(seen_items.size(), 1u);
  EXPECT_EQ(seen_items.front(), stone);
  EXPECT_EQ(p().bag.at(2)->num, 1) << "the callback lowered the bag's own count";
  EXPECT_FALSE(shown());
}

TEST_F(pickers, a_picker_that_stays_open_calls_once_and_a_stale_callback_never_fires_later) {
  int calls = 0;
  const auto pill = stack(0, item_type::danyao, 3, "聚灵丹");
  // The last false is is_close, so the panel stays up after the pick while its callback is already
  // used up.
  open_items({pill}, [&](std::shared_ptr<item>) { ++calls; }, false, true, {}, std::nullopt, false);
  pick(pill->_name());
  EXPECT_TRUE(shown()) << "a picker opened not to close stays on screen";
  pick(pill->_name());
  EXPECT_EQ(calls, 1) << "a second pick calls nothing";

  int stale = 0;
  int fresh = 0;
  open_items({pill}, [&](std::shared_ptr<item>) { ++stale; });
  // Another caller replaces the picker before anyone picked.
  open_items({pill}, [&](std::shared_ptr<item>) { ++fresh; });
  pick(pill->_name());
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(stale, 0) << "the callback of the earlier opening never fires";
}

TEST_F(pickers, the_character_picker_offers_every_character_and_always_closes) {
  auto friend_ = std::make_shared<game::player>();
  friend_->id = 5;
  friend_->name = "亦心";
  std::vector<std::shared_ptr<game::player>> chosen;
  auto& pk = picker();
  // The first flag adds the none row and the second the cancel row, which still stands above it.
  pk.display_select_player_plane({ui().p, friend_}, true, true, [&](std::shared_ptr<game::player> c) {
    chosen.push_back(c);
  });
  rt.frames(1);
  EXPECT_THAT(captions(), ElementsAre("取消", "无", p()._name(), friend_->_name()));
  pick(friend_->_name());
  EXPECT_THAT(chosen, ElementsAre(friend_));
  EXPECT_FALSE(shown());

  pk.display_select_player_plane({friend_}, true, false, [&](std::shared_ptr<game::player> c) { chosen.push_back(c); });
  rt.frames(1);
  pick("无");
  EXPECT_THAT(chosen, ElementsAre(friend_, nullptr));

  // An empty list is refused with a notice here too; the pick before had closed the panel, so it
  // stays closed.
  pk.display_select_player_plane({}, false, true, [&](std::shared_ptr<game::player> c) { chosen.push_back(c); });
  EXPECT_TRUE(seen("没有符合条件的人物"));
  EXPECT_FALSE(shown());
}

// Planting a gu: the insect picker stays open, and its callback opens the character picker in the
// same panel; the insect's reset leaves the character callback pending.
TEST_F(pickers, the_planting_chain_goes_from_the_insect_to_the_character) {
  auto target = std::make_shared<game::player>();
  target->id = 6;
  target->name = "蓉渊仙子";
  const auto insect = stack(2, item_type::poisonous_insects, 1, "噬心蛊");
  std::shared_ptr<item> planted;
  std::shared_ptr<game::player> host;
  auto& pk = picker();
  open_items({insect}, [&](std::shared_ptr<item> i) {
    planted = i;
    // i is captured by value because the insect callback has returned by the time a character is
    // picked; host lives in the test body, so a reference to it is enough.
    pk.display_select_player_plane({target}, false, false, [&, i](std::shared_ptr<game::player> c) {
      host = c;
      i->is_xiagu = true;
    });
  }, false, true, {item_type::poisonous_insects}, std::nullopt, false, false);
  pick(insect->_name());
  EXPECT_EQ(planted, insect);
  EXPECT_TRUE(shown());
  // Both flags were false, so neither cancel nor none stands beside the target, and the insect's
  // row is gone.
  EXPECT_THAT(captions(), ElementsAre(target->_name())) << "the panel shows the characters";
  pick(target->_name());
  EXPECT_EQ(host, target);
  EXPECT_TRUE(insect->is_xiagu);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(errors_logged()) << first_error();
}

// A character pick whose callback asks for one of that character's items: the item picker it
// opened stays on screen with its callback pending, though a character row closes the panel.
TEST_F(pickers, a_picker_opened_by_a_callback_stays_open_with_its_callback) {
  auto mark = std::make_shared<game::player>();
  mark->id = 8;
  mark->name = "洛雪合";
  const auto purse = stack(5, item_type::wupin, 1, "钱袋");
  mark->bag = {purse};
  std::shared_ptr<item> taken;
  auto& pk = picker();
  pk.display_select_player_plane({mark}, false, true, [&](std::shared_ptr<game::player> who) {
    // This opens the item picker while the character row is still being handled, so the closing
    // that belongs to that row must not hide the new rows or clear the new callback.
    pk.display_select_item_plane(who->bag, {}, false, true, [&](std::shared_ptr<item> i) { taken = i; }, false, false,
                                 std::nullopt, true, true);
  });
  rt.frames(1);
  pick(mark->_name());
  EXPECT_TRUE(shown());
  EXPECT_THAT(captions(), ElementsAre("取消", purse->_name()));
  pick(purse->_name());
  EXPECT_EQ(taken, purse);
  EXPECT_FALSE(shown());
}

}  // namespace
