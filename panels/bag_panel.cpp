/*
 * Shows a character's bag as a list with tabs and filters, and lets the player use stacks from
 * their own bag. Opening, tabs, filters and a finished use all lead to display_item, which removes
 * empty stacks and builds the rows anew. Pressing a row calls display_item_info, which remembers
 * the stack and sets up the use button; use_now_select_bag_item then checks that stack again
 * before it calls the rules. build_on_canvas has to run before start, which attaches listeners to
 * the widgets made there.
 */
#include "panels/bag_panel.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/god_item_value_class.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The one kind each filter button shows, and the book mode it sets (-1 leaves it).
struct one_kind_filter {
  const char* caption;
  item_type kind;
  // 1 keeps only books with gongfa_type 0 and 2 only those with gongfa_type 1; a mode of 0, set by
  // the tab, keeps both.
  int gongfa_mode;
};
// The position in this list is the filter's number. The tabs refer to it, so {3, 4} means the
// fourth and fifth entries, and the buttons are created in the same order. An entry inserted in
// the middle shifts the numbers the tabs must use.
const std::vector<one_kind_filter> filters = {
    {"丹药", item_type::danyao, -1},     {"灵材", item_type::lingbao, -1},
    {"物品", item_type::wupin, -1},      {"武技", item_type::gongfa, 2},
    {"功法", item_type::gongfa, 1},      {"装备", item_type::zhuangbei, -1},
    {"神器", item_type::god_item, -1},   {"法宝", item_type::fabao, -1},
    {"战斗道具", item_type::fight_item, -1}, {"火种", item_type::fire, -1},
    {"食物", item_type::food, -1},       {"食材", item_type::food_mate, -1},
    {"毒虫", item_type::poisonous_insects, -1},
};

// The entry at a place of a list; a place outside it (negative ones too) throws.
template <class List>
const auto& checked_at(const List& list, int place) {
  return list.at(static_cast<std::size_t>(place));
}

// Each tab: its caption, the filter buttons it shows and the kinds it lists.
struct bag_tab {
  const char* caption;
  std::vector<int> filter_buttons;
  std::vector<item_type> kinds;
};
const bag_tab& tab_at(int k) {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const std::vector<bag_tab> tabs = {
      {"装备", {5, 6, 7, 8, 9},
       {item_type::fire, item_type::zhuangbei, item_type::god_item, item_type::fabao, item_type::fight_item}},
      {"功法", {3, 4}, {item_type::gongfa}},
      {"丹材", {0, 1}, {item_type::danyao, item_type::lingbao}},
      {"膳食", {10, 11}, {item_type::food, item_type::food_mate}},
      {"杂物", {2, 12}, {item_type::wupin, item_type::poisonous_insects}},
  };
  return checked_at(tabs, k);
}
// Must equal the number of tabs listed above: a larger value makes tab_at throw while the panel is
// built, a smaller one leaves the last tabs without a button.
constexpr int tab_count = 5;
// Has to stay below the filter list. Objects at this level are set up in the order they are
// defined, so further up it would read the size of a list that does not exist yet.
const int filter_count = static_cast<int>(filters.size());

// The icon of a row by the stack's kind; -1 keeps the row template's own picture.
int icon_index(const item& i) {
  // The numbers returned are places in item_small_type_sprite, and the two must be changed
  // together.
  switch (i.item_Type) {
    case item_type::gongfa:
      if (i.gongfa_type == 1) return 7;
      // For these books the small type is itself the icon number, so it is limited to the seven
      // pictures at places 0 to 6.
      if (i.gongfa_type == 0 && i.gongfa_small_type >= 0 && i.gongfa_small_type <= 6) return i.gongfa_small_type;
      return -1;
    case item_type::danyao: return 8;
    case item_type::lingbao: return 9;
    case item_type::wupin: return 10;
    case item_type::food: return 11;
    case item_type::food_mate: return 12;
    case item_type::fight_item: return 13;
    case item_type::zhuangbei:
      // Equipment has three pictures in a row from place 14: type 2 gives 16. Other types fall
      // back to the template's picture.
      if (i.gongfa_type >= 0 && i.gongfa_type <= 2) return 14 + i.gongfa_type;
      return -1;
    case item_type::poisonous_insects: return 17;
    default: return -1;
  }
}

// The use count in its label; text that is no whole number counts as 0.
int count_in(const engine::text& label) {
  int value = 0;
  const std::string& s = label.value;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up by the number: "12" gives 12, while "12a", an empty label and a
  // number too large for an int give 0.
  if (error != std::errc() || end != s.data() + s.size()) return 0;
  return value;
}

engine::text& caption_of(const engine::ref<engine::button>& b) {
  return b->object().get_component_in_children<engine::text>(true).get();
}

// Shared by the row template and the detail view, so a stack without a picture of its own looks
// the same in both.
constexpr const char* template_icon = "item_icon_other";

}  // namespace

void bag_panel::build_on_canvas(engine::game_object& canvas) {
  auto bag = game_panel(canvas, "bag_plane", false);
  bag_plane = bag;
  auto tabs = game_row(*bag, "big_type_buttons");
  for (int k = 0; k < tab_count; ++k) big_type_button.push_back(game_button(*tabs, "big_type_button", tab_at(k).caption));
  auto kinds = game_row(*bag, "small_type_buttons");
  for (const one_kind_filter& f : filters) {
    auto b = game_button(*kinds, "small_type_button", f.caption);
    // Filter buttons start hidden; a tab brings up those that belong to it.
    b->object().set_active(false);
    small_type_button.push_back(b);
  }
  // Place 0 is the picture of a tab at rest, place 1 that of the chosen tab.
  big_type_sprite = {"bag_tab_normal", "bag_tab_selected"};
  // The order follows icon_index: 0 to 6 for the small book types, 7 for the other books, 8 to 13
  // for single kinds, 14 to 16 for equipment and 17 for insects.
  item_small_type_sprite = {"item_icon_gongfa_0", "item_icon_gongfa_1", "item_icon_gongfa_2",
                            "item_icon_gongfa_3", "item_icon_gongfa_4", "item_icon_gongfa_5",
                            "item_icon_gongfa_6", "item_icon_body_art", "item_icon_danyao",
                            "item_icon_lingbao", "item_icon_wupin",    "item_icon_food",
                            "item_icon_food_mate", "item_icon_fight_item", "item_icon_zhuangbei_0",
                            "item_icon_zhuangbei_1", "item_icon_zhuangbei_2", "item_icon_poisonous_insects"};
  const scroll_list bag_list = game_scroll_list(*bag, "bag_area", "bag_area_rect", "bag_area_slider", 300);
  bag_area_slider = bag_list.bar;
  bag_area_rect = bag_list.view;
  item_transform = bag_area_rect->content;
  // Makes one row. display_item reaches the children by number, so the order name, icon, count
  // must be kept.
  bag_item_button = [](engine::game_object& parent) {
    auto row = parent.add_child("bag_item_button");
    row->add_component<engine::image>()->colour = {0.16f, 0.15f, 0.14f, 1};
    row->add_component<engine::button>();
    row->add_component<engine::layout>()->arrange = engine::layout::kind::row;
    game_label(*row, "name", "")->colour = {1, 1, 1, 1};
    row->add_child("icon")->add_component<engine::image>()->sprite = template_icon;
    game_label(*row, "num", "")->colour = {1, 1, 1, 1};
    return row;
  };

  auto info = game_panel(*bag, "bag_item_info_plane", false);
  bag_item_info_plane = info;
  bag_item_info_sprite = info->add_child("bag_item_info_sprite");
  bag_item_info_sprite->add_component<engine::image>()->sprite = template_icon;
  bag_item_info_name_text = game_label(*info, "bag_item_info_name_text", "");
  bag_item_info_num_text = game_label(*info, "bag_item_info_num_text", "");
  bag_item_info_info_text = game_label(*info, "bag_item_info_info_text", "");
  auto counts = game_row(*info, "use_num_row");
  min_item_num_button = game_button(*counts, "min_item_num_button", "一");
  remove_item_num_button = game_button(*counts, "remove_item_num_button", "-1");
  bag_item_info_use_num_text = game_label(*counts, "bag_item_info_use_num_text", "0");
  add_item_num_button = game_button(*counts, "add_item_num_button", "+1");
  max_item_num_button = game_button(*counts, "max_item_num_button", "全部");
  auto actions = game_row(*info, "bag_item_info_actions");
  use_item_button = game_button(*actions, "use_item_button", "使用");
  // The detail's own way out folds it away; the bag's is the one that closes the bag.
  auto close_info = game_button(*actions, "close_bag_item_info_button", "收起");
  close_info->on_click.add_listener([target = info] { target->set_active(false); });
  game_close_button(*bag, "close_bag_button", "关闭");
  guizutujian_plane = game_panel(canvas, "guizutujian_plane", false);
}

void bag_panel::start() { bag_ui_start(); }

void bag_panel::bag_ui_start() {
  const auto panel = self<bag_panel>();
  // After the main player used an item the bag shows that bag with all kinds and the detail closes.
  ui().on_item_used.add([panel](player& user) {
    // No kinds are passed, so the full list returns, and false marks the bag as the player's own.
    // The rebuild also drops a stack that the use has emptied.
    panel->display_item(user.bag, {}, false);
    panel->bag_item_info_plane->set_active(false);
  });
  keep_in_step(bag_area_slider, bag_area_rect);
  for (int k = 0; k < tab_count; ++k) {
    checked_at(big_type_button, k)->on_click.add_listener([panel, k] { panel->big_type_button_click(k); });
  }
  for (int k = 0; k < filter_count; ++k) {
    checked_at(small_type_button, k)->on_click.add_listener([panel, k] { panel->small_type_button_click(k); });
  }
  // The chosen amount lives only in the label's text: these four buttons write it, and count_in
  // reads it back. Without a selected stack there is no upper limit to go by, so a press does
  // nothing.
  max_item_num_button->on_click.add_listener([panel] {
    if (!panel->now_select_bag_item) return;
    panel->bag_item_info_use_num_text->value = std::to_string(panel->now_select_bag_item->num);
  });
  min_item_num_button->on_click.add_listener([panel] {
    if (!panel->now_select_bag_item) return;
    panel->bag_item_info_use_num_text->value = "1";
  });
  add_item_num_button->on_click.add_listener([panel] {
    if (!panel->now_select_bag_item) return;
    const int n = count_in(panel->bag_item_info_use_num_text.get());
    // The amount stops at the size of the stack: with 3 items, a label showing 3 stays at 3.
    if (n >= panel->now_select_bag_item->num) return;
    panel->bag_item_info_use_num_text->value = std::to_string(n + 1);
  });
  remove_item_num_button->on_click.add_listener([panel] {
    if (!panel->now_select_bag_item) return;
    const int n = count_in(panel->bag_item_info_use_num_text.get());
    // Goes down to 0 and no further; an amount of 0 makes the use button do nothing.
    if (n <= 0) return;
    panel->bag_item_info_use_num_text->value = std::to_string(n - 1);
  });
}

namespace {

// The character whose bag the panel shows: the one the character panels selected, else the player.
player& shown_owner(const game_base_ui& ui) {
  // Tabs and filters go through this choice, so they keep listing the same character's bag for as
  // long as that selection stands.
  if (ui.now_select_character) return *ui.now_select_character;
  return checked(ui.p);
}

}  // namespace

void bag_panel::big_type_button_click(int k) {
  const bag_tab& tab = tab_at(k);
  for (int t = 0; t < tab_count; ++t) {
    // Each tab is set on every press, so the one chosen before returns to its normal picture.
    checked_at(big_type_button, t)->object().get_component<engine::image>()->sprite =
        checked_at(big_type_sprite, t == k ? 1 : 0);
  }
  // All filters are hidden before the tab's own are shown, or those of the previous tab would
  // remain.
  for (const auto& b : small_type_button) b->object().set_active(false);
  for (int f : tab.filter_buttons) checked_at(small_type_button, f)->object().set_active(true);
  // Forgets a book filter pressed earlier, so the tab lists both sorts of books again. Other tabs
  // list no books and need no reset.
  if (k == 1) bag_gongfamode = 0;
  player& owner = shown_owner(ui());
  // Owners are compared by address, not by content: any character other than the player's own
  // object has a bag that can be looked at but not used.
  display_item(owner.bag, tab.kinds, &owner != ui().p.get());
}

void bag_panel::small_type_button_click(int k) {
  const one_kind_filter& f = checked_at(filters, k);
  // Set before the list is built, because display_item reads the mode. Filters for other kinds
  // leave it unchanged.
  if (f.gongfa_mode >= 0) bag_gongfamode = f.gongfa_mode;
  player& owner = shown_owner(ui());
  display_item(owner.bag, {f.kind}, &owner != ui().p.get());
}

void bag_panel::open_bag(std::vector<std::shared_ptr<item>>& bag, bool is_partant) {
  // What was selected in an earlier opening, maybe in another character's bag, is forgotten.
  now_select_bag_item = nullptr;
  // The old listener would otherwise still act on a press before a new row is chosen.
  use_item_button->on_click.remove_all_listeners();
  caption_of(use_item_button).value = "使用";
  bag_item_info_name_text->value.clear();
  bag_item_info_num_text->value.clear();
  bag_item_info_info_text->value.clear();
  bag_item_info_use_num_text->value = "0";
  bag_item_info_sprite->get_component<engine::image>()->sprite = template_icon;
  bag_item_info_plane->set_active(false);
  display_item(bag, {}, is_partant);
  bag_plane->set_active(true);
}

// Rebuilds the list for the given kinds; an empty list of kinds means everything. It also changes
// the bag it is given, by removing null and used-up stacks.
void bag_panel::display_item(std::vector<std::shared_ptr<item>>& bag, const std::vector<item_type>& types,
                             bool is_partant) {
  for (const auto& row : item_transform->children()) engine::destroy(row);
  // Emptied stacks leave the bag itself, not only the list.
  for (std::size_t n = bag.size(); n > 0; --n) {
    const auto& stack = bag.at(n - 1);
    // The walk goes from the end to the start, so an erase moves only entries already looked at.
    // With counts 2, 0, 0 the third and then the second entry go and the first stays.
    if (!stack || stack->num < 1) bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(n - 1));
  }
  if (types.empty()) {
    // A list of everything belongs to no tab, so the filters disappear and all tabs return to
    // their normal picture.
    for (const auto& b : small_type_button) b->object().set_active(false);
    for (const auto& b : big_type_button) b->object().get_component<engine::image>()->sprite = big_type_sprite.at(0);
  }
  const auto panel = self<bag_panel>();
  // Null entries were removed above, so the stacks are read here without a further test.
  for (const auto& stack : bag) {
    if (!types.empty()) {
      if (std::find(types.begin(), types.end(), stack->item_Type) == types.end()) continue;
      if (stack->item_Type == item_type::gongfa) {
        // The mode counts only when kinds were asked for; the full list shows all books whatever
        // filter was pressed last.
        if (bag_gongfamode == 1 && stack->gongfa_type != 0) continue;
        if (bag_gongfamode == 2 && stack->gongfa_type != 1) continue;
      }
    }
    const auto row = engine::instantiate(bag_item_button, item_transform.get());
    row->child(0)->get_component<engine::text>()->value = stack->_name();
    auto icon = row->child(1)->get_component<engine::image>();
    const int index = icon_index(*stack);
    // An index of -1 skips this, so the picture set by the row template remains.
    if (index >= 0) icon->sprite = checked_at(item_small_type_sprite, index);
    row->child(2)->get_component<engine::text>()->value = std::to_string(stack->num);
    // The row holds the stack itself, never its place in the list.
    const std::string image = icon->sprite;
    // The listener holds its own share of the stack, so the item stays alive even after it has
    // left the bag. That is why the use step looks it up in the bag again. The picture's name is
    // copied too, since the row may be gone by the time it is needed.
    row->get_component<engine::button>()->on_click.add_listener(
        [panel, stack, image, is_partant] { panel->display_item_info(stack, image, is_partant); });
  }
}

// Fills the detail view for one stack and makes it the selected one. What the use button does is
// decided here, anew for each stack.
void bag_panel::display_item_info(const std::shared_ptr<item>& i, const std::string& image, bool is_npc) {
  if (!i) {
    main_manager::global_tips("没有选中的物品", 0);
    return;
  }
  bag_item_info_sprite->get_component<engine::image>()->sprite = image;
  std::string name = i->_name();
  if (i->item_Type == item_type::god_item) {
    // The level is read from the character whose bag is shown, not always from the player.
    name += compose("+{0}", {std::to_string(god_item_value_class::get_level(shown_owner(ui()), i->id))});
  }
  bag_item_info_name_text->value = name;
  bag_item_info_num_text->value = compose("剩余数量{0}", {std::to_string(i->num)});
  std::string use_text;
  if (i->item_Type == item_type::danyao) {
    use_text = i->replace_danyao_info();
  } else if (i->item_Type == item_type::poisonous_insects) {
    use_text = i->replace_poisonous_insects_info();
  } else {
    use_text = i->use_info.value_or("");
  }
  bag_item_info_info_text->value = "礼物类型:" + i->get_gift_type_name() + "\n" + i->info.value_or("") + "\n" + use_text;
  // The amount returns to 0 with each new selection, so a number chosen for the last stack cannot
  // carry over to this one.
  bag_item_info_use_num_text->value = "0";
  now_select_bag_item = i;
  // Listeners add up. Without this, looking at three usable stacks would leave three listeners and
  // one press would run the use three times.
  use_item_button->on_click.remove_all_listeners();
  if (is_npc) {
    use_item_button->on_click.add_listener([] { main_manager::global_tips("你无法使用不属于你自己的物品", 0); });
  } else if (item::check_can_use(checked(ui().p), *i)) {
    caption_of(use_item_button).value = "使用";
    const auto panel = self<bag_panel>();
    use_item_button->on_click.add_listener([panel] { panel->use_now_select_bag_item(); });
  } else {
    // No listener is added in this case, so the button shows that the item cannot be used and a
    // press has no effect.
    caption_of(use_item_button).value = "无法使用";
  }
  bag_item_info_plane->set_active(true);
}

void bag_panel::use_now_select_bag_item() {
  // An amount of 0, or a text that is no number, ends the use silently.
  const int n = count_in(bag_item_info_use_num_text.get());
  if (n <= 0) return;
  game_base_ui& screen = ui();
  player& hero = checked(screen.p);
  // A copy of the pointer, not a reference to the field: during the use the bag is rebuilt and may
  // drop the stack, and this copy keeps the item alive until the call returns.
  const auto stack = now_select_bag_item;
  // Only a stack that is still in the player's own bag is used.
  if (!stack || std::find(hero.bag.begin(), hero.bag.end(), stack) == hero.bag.end()) {
    main_manager::global_tips("这件物品已不在你的包裹中", 0);
    return;
  }
  // The amount is checked once more because the stack may have shrunk since the label was set.
  if (n > stack->num) {
    main_manager::global_tips("物品数量不足", 0);
    return;
  }
  // The rules announce the use (on_item_used), and the bag shows itself again from that.
  screen.use_item(hero, *stack, n);
}

}  // namespace game
