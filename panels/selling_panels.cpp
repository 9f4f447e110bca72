/*
 * Runs two bag screens: one sells chosen pieces for money, the other feeds lingbao pieces into a
 * divine item as growth points. Opening a panel sorts the bag and builds a row for each eligible
 * stack; a row shares its stack with the bag, so taking pieces through the row changes the bag
 * itself. Hold buttons change a row's solt_num, clamp it and have the row ask its panel for new
 * totals. The sell and feed buttons read the choices, reduce the stacks, credit the result and
 * then clear the choices. Closing a panel destroys its rows, so no chosen count carries over to
 * the next opening.
 */
#include "panels/selling_panels.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/int_conversion.hpp"
#include "shell/game_controls.hpp"
#include "world/checked.hpp"
#include "world/god_item_value_class.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

int rank_of(const std::shared_ptr<item>& stack) { return static_cast<int>(checked(stack).rank); }

int to_int(std::int64_t value) { return engine::clamp_to_int(value); }

// The main player of the running life, or none once the game screen is gone (a panel hidden as
// the scene unloads).
player* hero() {
  if (!game_base_ui::instance) return nullptr;
  return game_base_ui::instance->p.get();
}

// One row of a list: the name, the count held, the badge with the chosen count, and the two hold
// buttons. The row script and the buttons' scripts are added by the caller.
template <class Block, class Add, class Remove>
engine::ref<Block> choice_row(engine::game_object& parent, const std::shared_ptr<item>& stack) {
  auto row = game_row(parent, "small_item_block");
  // The row script sits on the row object itself, above both buttons, because
  // hold_count_button::start climbs the parents until it meets one.
  auto block = row->add_component<Block>();
  block->this_item = stack;
  block->name_text = game_label(*row, "name_text", "");
  block->now_num_text = game_label(*row, "now_num_text", "");
  auto badge = row->add_child("solt_num_bg");
  block->solt_num_bg = badge;
  block->solt_num_text = game_label(*badge, "solt_num_text", "0");
  block->add_button = game_button(*row, "add_button", "增加");
  // The template keyword is required because the type of block depends on the Block parameter.
  block->add_button->object().template add_component<Add>();
  block->remove_button = game_button(*row, "remove_button", "减少");
  block->remove_button->object().template add_component<Remove>();
  return block;
}

template <class Block>
std::vector<engine::ref<Block>> rows_under(const engine::ref<engine::game_object>& parent) {
  // The rows are collected into a separate vector, so a caller may destroy them while walking the
  // result. Children without a Block script are skipped.
  std::vector<engine::ref<Block>> found;
  for (const auto& child : parent->children()) {
    if (auto block = child->get_component<Block>()) found.push_back(block);
  }
  return found;
}

void destroy_rows(const engine::ref<engine::game_object>& parent) {
  for (const auto& child : parent->children()) engine::destroy(child);
}

// Worn equipment whose last piece left the bag comes off.
void unequip_if_gone(player& seller, int id) {
  // Emptied stacks can still lie in the bag at this point, so being present is not enough: num
  // must be above 0. A second stack of the same id with pieces left keeps the equipment on.
  const bool left = std::any_of(seller.bag.begin(), seller.bag.end(), [&](const std::shared_ptr<item>& stack) {
    return checked(stack).item_Type == item_type::zhuangbei && stack->id == id && stack->num > 0;
  });
  if (!left && seller.zhuangbei == id) live_game().remove_zhuangbei(seller);
}

}  // namespace

// A selection sort that swaps the shared pointers, so the player's own bag order changes, not just
// the display. It does not keep equal ranks in order: ranks 1 (a), 1 (b), 2 become 2, 1 (b), 1
// (a), as the swap carries (a) to the end.
void sort_bag_by_rank(item::list& bag) {
  for (std::size_t place = 0; place < bag.size(); ++place) {
    std::size_t best = place;
    for (std::size_t i = place + 1; i < bag.size(); ++i) {
      // The strict comparison keeps the earliest of several equally ranked stacks, which also
      // avoids needless swaps.
      if (rank_of(bag.at(i)) > rank_of(bag.at(best))) best = i;
    }
    if (best != place) std::swap(bag.at(place), bag.at(best));
  }
}

// ---- Rows.

void item_choice_block::start() {
  name_text->value = checked(this_item)._name();
  show_choice(false);
  now_num_text->value = std::to_string(stack_num());
}

void item_choice_block::update() { solt_num_text->value = std::to_string(solt_num); }

int item_choice_block::stack_num() const { return this_item ? this_item->num : 0; }

// The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when its
// bounds are reversed. With a stack of 3, a solt_num of 5 gives 3 and -1 gives 0; with a stack at
// -2 the answer is 0.
int item_choice_block::chosen() const { return std::clamp(solt_num, 0, std::max(stack_num(), 0)); }

void item_choice_block::clamp_choice() { solt_num = chosen(); }

void item_choice_block::show_choice(bool shown) {
  solt_num_bg->set_active(shown);
  remove_button->object().set_active(shown);
}

void item_choice_block::check_num() {
  now_num_text->value = std::to_string(stack_num());
  show_choice(false);
  // Callers zero solt_num before this, so a row on its way out adds nothing to a total computed
  // afterwards.
  if (stack_num() <= 0) engine::destroy(object());
}

void solt_item_block::refresh_after_change() {
  solt_item& selling = panel.get();
  const int unit = checked(this_item).price / 2;
  // The product is formed in 64 bits and narrowed only for display, because a large count times a
  // high price could overflow an int.
  selling.now_all_solt_money->value = std::to_string(to_int(static_cast<std::int64_t>(solt_num) * unit));
  selling.sum_all_money();
}

void god_item_block::refresh_after_change() { panel->sum_all_money(); }

// ---- Hold buttons.

void hold_count_button::start() {
  // The search starts at the parent and stops at the nearest row. If there is none, ss stays
  // empty, and pointer_down and fixed_update check for that before using it.
  for (auto up = object().parent(); up; up = up->parent()) {
    if (auto row = up->get_component<item_choice_block>()) {
      ss = row;
      break;
    }
  }
  const auto control = object().get_component<engine::button>();
  const auto me = self<hold_count_button>();
  control->on_press.add_listener([me] { me->pointer_down(); });
  control->on_release.add_listener([me] { me->pointer_up(); });
}

// The first change comes at once on the press, before any fixed step, so a short tap still counts
// as one piece.
void hold_count_button::pointer_down() {
  if (!ss) return;
  item_choice_block& row = ss.get();
  is_click = true;
  row.solt_num = engine::add_clamped(row.solt_num, direction_);
  // Only adding reveals the badge and the remove button; hiding them is left to after_change and
  // check_num.
  if (direction_ > 0) row.show_choice(true);
  after_change();
}

void hold_count_button::pointer_up() { is_click = false; }

void hold_count_button::fixed_update() {
  // Letting go resets both counters here, on the next fixed step, so a later hold starts slowly
  // again.
  if (!is_click || !ss) {
    timer = 0;
    extra_num = 0;
    return;
  }
  item_choice_block& row = ss.get();
  timer = engine::add_clamped(timer, 1);
  // With a stack that is large enough, the press adds 1, step 10 adds 2, step 20 adds 3 and step
  // 30 adds 4, making 10 in all. In a selling row extra_num stops at 10, so from step 100 on each
  // tenth step adds 11; in a divine-item row it stops at 5, giving 6 from step 50 on.
  if (timer % 10 == 0) {
    if (extra_num < row.extra_cap()) ++extra_num;
    row.solt_num = engine::add_clamped(row.solt_num, direction_ * (extra_num + 1));
  }
  after_change();
}

void hold_count_button::after_change() {
  item_choice_block& row = ss.get();
  // Clamping must come before the refresh, and before the test for 0 below: removing 4 from a
  // choice of 3 gives -1, which becomes 0 and only then hides the badge.
  row.clamp_choice();
  row.refresh_after_change();
  if (direction_ < 0 && row.solt_num == 0) {
    row.show_choice(false);
    // The remove button has just been hidden, so the hold is ended here rather than left waiting
    // for a release.
    is_click = false;
  }
}

// ---- Selling.

void solt_item::start() {
  const auto panel = self<solt_item>();
  bind_click(solt_button, panel, &solt_item::solt_button_click);
  bind_click(clear_select_button, panel, &solt_item::clear_select);
}

void solt_item::on_enable() {
  player* seller = hero();
  if (seller == nullptr) return;
  // Sorting comes first because the rows are created in bag order.
  sort_bag_by_rank(seller->bag);
  const auto panel = self<solt_item>();
  for (const auto& stack : seller->bag) {
    // Gu insects are not for sale, and a used-up stack has nothing left to sell.
    if (checked(stack).item_Type == item_type::poisonous_insects || stack->num <= 0) continue;
    auto row = choice_row<solt_item_block, solt_item_add_button, solt_item_remove_button>(*all_item_transform, stack);
    row->panel = panel;
  }
  // The rows start with nothing chosen, so this brings the total back to 0.
  sum_all_money();
}

void solt_item::on_disable() {
  // The screen's objects go together when the scene unloads: then there is nothing to tidy.
  if (!all_item_transform || !all_solt_money || !now_all_solt_money) return;
  destroy_rows(all_item_transform);
  all_solt_money->value = "0";
  now_all_solt_money->value = "0";
  if (player* seller = hero()) item::clear_bag_negavite_item(seller->bag);
}

std::vector<engine::ref<solt_item_block>> solt_item::rows() const { return rows_under<solt_item_block>(all_item_transform); }

// Half the price is rounded down before the bonus is added: a price of 15 gives 7, or 8 with
// polan_wang. Ammunition (huochong_danyao) at that price stays at 7 unless jinqian_jiaozhu is held
// too.
int solt_item::unit_price(const player& seller, const item& i) {
  int unit = i.price / 2;
  const bool bonus = i.item_Type == item_type::huochong_danyao
                         ? seller.has_deskill(ids::deskill::polan_wang) && seller.has_deskill(ids::deskill::jinqian_jiaozhu)
                         : seller.has_deskill(ids::deskill::polan_wang);
  if (bonus) unit = engine::add_clamped(unit, 1);
  return unit;
}

int solt_item::total_price() const {
  const player* seller = hero();
  if (seller == nullptr) return 0;
  // The sum runs in 64 bits and is narrowed once at the end, so intermediate sums do not overflow.
  std::int64_t total = 0;
  for (const auto& row : rows()) {
    total += static_cast<std::int64_t>(row->chosen()) * unit_price(*seller, checked(row->this_item));
  }
  return to_int(total);
}

void solt_item::sum_all_money() { all_solt_money->value = std::to_string(total_price()); }

void solt_item::solt_button_click() {
  player* seller = hero();
  if (seller == nullptr) return;
  // The total must be taken before any stack shrinks, because chosen() is limited by what the
  // stack still holds. Selling 4 of 5 leaves 1, and a total computed after that would count only 1
  // piece.
  const int total = total_price();
  std::vector<int> equipment_sold;
  for (const auto& row : rows()) {
    const int sold = row->chosen();
    if (sold <= 0) continue;
    item& stack = checked(row->this_item);
    stack.num = engine::add_clamped(stack.num, -sold);
    if (stack.item_Type == item_type::zhuangbei) equipment_sold.push_back(stack.id);
  }
  seller->change_money(total);
  // Worn equipment is checked only after all stacks have been reduced, so the answer does not
  // depend on the order of the rows.
  for (const int id : equipment_sold) unequip_if_gone(*seller, id);
  clear_select();
}

void solt_item::clear_select() {
  // check_num puts the reduced counts on the labels and drops the rows whose stacks ran out, so
  // this serves both the clear button and the end of a sale.
  for (const auto& row : rows()) {
    row->solt_num = 0;
    row->check_num();
  }
  sum_all_money();
  now_all_solt_money->value = "0";
}

// ---- Divine items.

void god_item_add::start() {
  const auto panel = self<god_item_add>();
  bind_click(god_item_add_button, panel, &god_item_add::feed);
  bind_click(clear_select_button, panel, &god_item_add::clear_select);
}

void god_item_add::on_enable() {
  player* owner = hero();
  if (owner == nullptr) return;
  sort_bag_by_rank(owner->bag);
  const auto panel = self<god_item_add>();
  for (const auto& stack : owner->bag) {
    const item& held = checked(stack);
    if (held.item_Type == item_type::lingbao && held.num > 0) {
      // The game:: prefix is needed: inside this class the plain name god_item_add_button means
      // the member button, not the script type.
      auto row = choice_row<god_item_block, game::god_item_add_button, god_item_remove_button>(*all_item_transform, stack);
      row->panel = panel;
    } else if (held.item_Type == item_type::god_item) {
      god_item_library.push_back(held.id);
    }
  }
  engine::dropdown& list = select_god_item_dropdown.get();
  list.options.clear();
  std::vector<std::string> names;
  const auto catalogue = item::get_item_list(item_type::god_item).value();
  // An item's id is used directly as its position in the catalogue; at() throws if the id lies
  // outside it.
  for (const int id : god_item_library) names.push_back(checked(catalogue.at(static_cast<std::size_t>(id)))._name());
  // With no divine item held, chosen_god_item() is -1, which show_level could not use as a
  // position, so the level line and the slider are emptied instead.
  if (god_item_library.empty()) {
    now_god_item_level->value.clear();
    update_slider->max_value = 0;
    update_slider->set_value(0);
  } else {
    list.options = names;
    // The choice of an earlier showing stays, within the list as it is now.
    list.set_value_without_notify(list.value());
    show_level(chosen_god_item());
  }
  sum_all_money();
}

void god_item_add::on_disable() {
  // on_enable appends to the library without clearing it, so this has to happen even when the
  // early return below is taken; otherwise the items would be listed twice.
  god_item_library.clear();
  if (!all_item_transform || !now_all_solt_money) return;
  destroy_rows(all_item_transform);
  now_all_solt_money->value = "0";
}

std::vector<engine::ref<god_item_block>> god_item_add::rows() const { return rows_under<god_item_block>(all_item_transform); }

int god_item_add::chosen_god_item() const {
  if (god_item_library.empty()) return -1;
  // The empty case has already returned, so the upper bound is at least 0 and the clamp is valid.
  const int at = std::clamp(select_god_item_dropdown->value(), 0, static_cast<int>(god_item_library.size()) - 1);
  return god_item_library.at(static_cast<std::size_t>(at));
}

// Each code adds its last digit, and for zhuque_lihuo_deng a code from 30 to 39 adds one more.
// Codes 31 and 12 give 1 + 2 = 3 points, or 4 for that item.
int god_item_add::item_point(const item& i, int d) {
  int points = 0;
  for (const int code : i.element_value) {
    points = engine::add_clamped(points, code % 10);
    if (d == ids::item::god_item::zhuque_lihuo_deng.id && code >= 30 && code <= 39) points = engine::add_clamped(points, 1);
  }
  return points;
}

int god_item_add::get_item_all_point(const item& i, int num) const {
  return to_int(static_cast<std::int64_t>(num) * item_point(i, chosen_god_item()));
}

void god_item_add::sum_all_money() {
  std::int64_t total = 0;
  for (const auto& row : rows()) total += get_item_all_point(checked(row->this_item), row->chosen());
  now_all_solt_money->value = std::to_string(to_int(total));
}

void god_item_add::show_level(int d) {
  const player* owner = hero();
  if (owner == nullptr) return;
  const int level = god_item_value_class::get_level(*owner, d);
  const auto catalogue = item::get_item_list(item_type::god_item).value();
  const std::string name = checked(catalogue.at(static_cast<std::size_t>(d)))._name();
  now_god_item_level->value =
      compose("{0}当前等级为+{1}{2}\n", {name, std::to_string(level), level == max_level ? "(已强化到最大等级)" : ""});
  // This appends to the label, so it must follow the assignment above, whose text ends with a line
  // break.
  xiangxing_display(d);
  // The slider runs from the points held now to the cost of the next level: at level 2 its maximum
  // is 20 * 2 + 20 = 60.
  update_slider->max_value = static_cast<float>(level_cost(level));
  update_slider->set_value(static_cast<float>(god_item_value_class::get_point(d)));
}

void god_item_add::xiangxing_display(int d) {
  now_god_item_level->value += "神器相性:";
  if (d == ids::item::god_item::zhuque_lihuo_deng.id) now_god_item_level->value += "灵宝火属性额外加一点";
}

void god_item_add::feed() {
  const int d = chosen_god_item();
  // Without a divine item nothing is fed, and nothing is spent.
  if (d < 0) return;
  const player* owner = hero();
  if (owner == nullptr) return;
  std::int64_t total = 0;
  for (const auto& row : rows()) {
    const int fed = row->chosen();
    if (fed <= 0) continue;
    item& stack = checked(row->this_item);
    // The points are worked out from the count saved in fed, so reducing the stack afterwards does
    // not alter them.
    total += get_item_all_point(stack, fed);
    stack.num = engine::add_clamped(stack.num, -fed);
  }
  god_item_value_class::add_point(d, to_int(total));
  clear_select();
  // One feeding can raise several levels, so level and points are read again after each rise. From
  // level 0 with 70 points, 20 are spent, then 40, and the remaining 10 stay short of the 60 for
  // level 3. At max_level the loop stops and leftover points stay with the item.
  for (int level = god_item_value_class::get_level(*owner, d);
       level < max_level && god_item_value_class::get_point(d) >= level_cost(level);
       level = god_item_value_class::get_level(*owner, d)) {
    god_item_value_class::add_point(d, -level_cost(level));
    god_item_value_class::add_level(d);
  }
  show_level(d);
}

void god_item_add::clear_select() {
  for (const auto& row : rows()) {
    row->solt_num = 0;
    row->check_num();
  }
  sum_all_money();
  now_all_solt_money->value = "0";
}

// ---- The panels on the game screen.

void selling_panels::build_on_canvas(engine::game_object& canvas) {
  auto sell = game_panel(canvas, "solt_item_plane", false);
  solt_item_plane = sell;
  auto shop = sell->add_component<solt_item>();
  selling = shop;
  game_label(*sell, "solt_item_title", "出售物品", 18);
  auto listing = game_scroll_area(*sell, "solt_item_area", 300);
  shop->all_item_transform = listing->content;
  auto totals = game_row(*sell, "solt_money_row");
  game_label(*totals, "now_solt_money_label", "此项:");
  shop->now_all_solt_money = game_label(*totals, "now_all_solt_money", "0");
  game_label(*totals, "all_solt_money_label", "合计:");
  shop->all_solt_money = game_label(*totals, "all_solt_money", "0");
  auto commands = game_row(*sell, "solt_command_row");
  shop->solt_button = game_button(*commands, "solt_button", "出售");
  shop->clear_select_button = game_button(*commands, "clear_select_button", "清空");
  game_close_button(*sell, "close_solt_item_button", "关闭");

  auto raise = game_panel(canvas, "god_item_add_plane", false);
  god_item_add_plane = raise;
  auto forge = raise->add_component<god_item_add>();
  upgrading = forge;
  game_label(*raise, "god_item_add_title", "神器养成", 18);
  forge->select_god_item_dropdown = raise->add_child("select_god_item_dropdown")->add_component<engine::dropdown>();
  forge->now_god_item_level = game_label(*raise, "now_god_item_level", "");
  forge->update_slider = game_slider(*raise, "update_slider");
  // The slider only shows progress; its value is set by on_enable and show_level, so the player
  // must not drag it.
  forge->update_slider->interactable = false;
  forge->update_slider->whole_numbers = true;
  auto materials = game_scroll_area(*raise, "god_item_area", 300);
  forge->all_item_transform = materials->content;
  auto points = game_row(*raise, "god_item_point_row");
  game_label(*points, "now_all_solt_money_label", "灵性:");
  forge->now_all_solt_money = game_label(*points, "now_all_solt_money", "0");
  auto commands_2 = game_row(*raise, "god_item_command_row");
  forge->god_item_add_button = game_button(*commands_2, "god_item_add_button", "喂养");
  forge->clear_select_button = game_button(*commands_2, "clear_select_button", "清空");
  game_close_button(*raise, "close_god_item_add_button", "关闭");
}

}  // namespace game
