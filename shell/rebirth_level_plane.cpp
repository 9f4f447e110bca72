/*
 * Each step rebuilds all the cards from the saved record, so what is shown follows what is stored.
 * A press on a card goes to select_rebirth_level, which rebuilds with that card marked and binds
 * the buy control to its id and level. buy_rebirth_level then checks level and balance, stores the
 * purchase and rebuilds with nothing selected. A card's id is its index in
 * rebirth_level::get_list(), and the saved levels use the same id.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/rebirth_level.hpp"
#include "world/text_format.hpp"

// The rebirth-level plane on the manager: soul fragments buy lasting levels, one card per level.
namespace game {

namespace {

// A card's children by place: its name, its effect, its level, the marks of level 0 and of the
// top level, and the two selection marks (the second with the next level's number).
enum card_child : int { name_label, effect_label, level_label, level_zero_mark, top_level_mark, selected_mark, next_level_mark };

// What the price label shows while no level is chosen.
const std::string no_price = "0";

// Children are found by position, so the card template must keep them in the order of card_child.
engine::text& label_of(engine::game_object& card, card_child at) {
  return card.child(at)->get_component_in_children<engine::text>(true).get();
}

// The entry at a place of a list; a place outside it (negative ones too) throws.
template <class List>
const auto& checked_at(const List& list, int place) {
  // The cast turns -1 into the largest size_t, which at() rejects like any other place past the
  // end.
  return list.at(static_cast<std::size_t>(place));
}

}  // namespace

void main_manager::open_rebirth_level_plane(bool is_restart) {
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = rebirth_level_transform->child_count() - 1; i >= 0; --i) engine::destroy(rebirth_level_transform->child(i));
  if (is_restart) now_select_rebirth_level = no_rebirth_level_selected;
  const player_data record = player_data::load();
  const std::vector<rebirth_level> levels = rebirth_level::get_list();
  now_rebirth_level_soul_fragment_text->value = compose("{0}碎片", {std::to_string(record.soul_fragment)});
  for (int id = 0; id < static_cast<int>(levels.size()); ++id) {
    const rebirth_level& kind = levels.at(id);
    const int count = static_cast<int>(kind.info.size());
    const int n = record.rebirth_level_of(id);
    auto card = engine::instantiate(rebirth_level_perfab, *rebirth_level_transform);
    card->get_component<engine::image>()->sprite = checked_at(rebirth_level_sprites, n == 0 ? 0 : 1);
    label_of(*card, name_label).value = kind.name;
    // info[n - 1] describes level n, so level 3 shows info[2]; level 0 has no entry of its own and
    // shows info[0].
    label_of(*card, effect_label).value = checked_at(kind.info, n == 0 ? 0 : n - 1);
    label_of(*card, level_label).value = std::to_string(n);
    if (n != 0) card->child(level_zero_mark)->set_active(false);
    if (n < count) card->child(top_level_mark)->set_active(false);
    const auto me = self<main_manager>();
    // The listener keeps the level the card was built with, so a changed level needs a rebuild
    // before the next press.
    card->get_component<engine::button>()->on_click.add_listener([me, id, n] { me->select_rebirth_level(id, n); });
    if (id == now_select_rebirth_level) {
      // A selected card previews the next level: at n = 2 of 5 it shows info[2], the number 3 and
      // the price money[2]. Selection is refused at the top level, which keeps n inside the list.
      label_of(*card, effect_label).value = checked_at(kind.info, n);
      card->child(selected_mark)->set_active(true);
      card->child(next_level_mark)->set_active(true);
      label_of(*card, next_level_mark).value = std::to_string(n + 1);
      need_rebirth_level_soul_fragment_text->value = n < count ? std::to_string(checked_at(kind.money, n)) : no_price;
    }
  }
  rebirth_level_plane->set_active(true);
}

void main_manager::select_rebirth_level(int id, int level) {
  const int count = static_cast<int>(checked_at(rebirth_level::get_list(), id).info.size());
  if (level < count) {
    now_select_rebirth_level = id;
  } else {
    // A card at its top level can't be selected. The price is reset here because the rebuild
    // writes it only for a selected card.
    now_select_rebirth_level = no_rebirth_level_selected;
    need_rebirth_level_soul_fragment_text->value = no_price;
  }
  open_rebirth_level_plane(false);
  // Without this, listeners would pile up and one press would also try to buy the cards selected
  // earlier.
  rebirth_level_sure_button->on_click.remove_all_listeners();
  const auto me = self<main_manager>();
  rebirth_level_sure_button->on_click.add_listener([me, id, level] { me->buy_rebirth_level(id, level); });
}

void main_manager::buy_rebirth_level(int id, int level) {
  const rebirth_level kind = checked_at(rebirth_level::get_list(), id);
  // The size test comes first, so at the top level money is not read at a place it may not have. A
  // price of -10 also counts as the top level.
  if (level >= static_cast<int>(kind.info.size()) || checked_at(kind.money, level) == -10) {
    global_tips("已经满级了", 0);
    return;
  }
  const int price = checked_at(kind.money, level);
  player_data record = player_data::load();
  // A balance equal to the price is enough: 300 fragments buy a level costing 300 and leave 0.
  if (record.soul_fragment < price) {
    global_tips("灵魂碎片不足,可以观看广告获得额外碎片哦！", 0);
    open_rebirth_level_plane(true);
    return;
  }
  record.soul_fragment -= price;
  player_data::save(record);
  player_data::save_rebirth_level(id, level + 1);
  global_tips("解锁成功", 0);
  need_rebirth_level_soul_fragment_text->value = no_price;
  now_select_rebirth_level = no_rebirth_level_selected;
  // The listener still holds the old level, so a second press would charge for the level just
  // bought.
  rebirth_level_sure_button->on_click.remove_all_listeners();
  open_rebirth_level_plane(true);
}

}  // namespace game
