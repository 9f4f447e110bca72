#include "combat/fight_plane.hpp"

#include "combat/fight_actionline.hpp"
#include "combat/fight_script.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scrollbar.hpp"
#include "shell/game_controls.hpp"

// The battle panel, which carries the fight script, and the ground drawn behind it: the title,
// the two info panels with their hp bars and flashes, the turn-order strip, the battle log, the
// command area, the four switches and the question before an automatic battle.
namespace game {

namespace {

using engine::layout;

// One side's info panel: the name, the hp and the four combat values, the hp bar and its flash.
void build_info(engine::game_object& parent, const std::string& name, std::array<engine::ref<engine::text>, 6>& labels,
                engine::ref<engine::slider>& hp_bar, engine::ref<engine::game_object>& flash) {
  auto info = parent.add_child(name);
  const char* parts[] = {"name", "hp", "strong_attack", "body_art_attack", "strong_defense", "body_art_defense"};
  for (std::size_t i = 0; i < labels.size(); ++i) labels.at(i) = game_label(*info, parts[i], "", 13);
  auto bar = info->add_child("hp_bar");
  // The bar's slider and its flash are laid over each other; the bar keeps a height of its own
  // so that they stay inside it rather than over the turn order below.
  auto bar_layout = bar->add_component<layout>();
  bar_layout->arrange = layout::kind::overlay;
  bar_layout->height = 12;
  hp_bar = game_slider(*bar, "hp_slider");
  hp_bar->interactable = false;
  flash = bar->add_child("hp_slider_effect");
  flash->add_component<engine::image>()->colour = {1, 1, 1, 0.6f};
  place_in_overlay(*flash, layout::anchor::fill);
  flash->set_active(false);
}

// One entry of the turn-order strip.
engine::ref<engine::game_object> action_line_entry(engine::game_object& parent) {
  auto entry = parent.add_child("fight_actionline");
  auto line = entry->add_component<fight_actionline>();
  line->background = entry->add_component<engine::image>();
  line->nametext = game_label(*entry, "nametext", "", 11);
  line->hp_slider = game_slider(*entry, "hp_slider");
  line->hp_slider->interactable = false;
  line->hp_text = game_label(*entry, "hp_text", "", 11);
  return entry;
}

}  // namespace

engine::ref<engine::game_object> make_fight_plane(engine::game_object& parent) {
  auto battle = game_panel(parent, "fight_plane", false);
  auto fight = battle->add_component<fight_script>();
  fight_script::instace = fight;
  fight->title_text = game_label(*battle, "title_text", "战斗信息,第1回合", 16);
  fight->enemy_qianzhui_text = game_label(*battle, "enemy_qianzhui_text", "", 13);
  auto infos = game_row(*battle, "infos");
  build_info(*infos, "enemy_info", fight->enemy_texts, fight->enemy_info_hp_slider, fight->enemy_hp_slider_effect);
  build_info(*infos, "player_info", fight->player_texts, fight->player_info_hp_slider, fight->player_hp_slider_effect);

  // The turn order wraps five to a line: a battle of fifteen fighters would squeeze one row's
  // names to a character a line.
  auto strip = game_grid(*battle, "action_line", 5);
  fight->action_line_partent = strip;
  fight->action_line_perfab = &action_line_entry;
  fight->action_line_player_background = "action_line_player";
  fight->action_line_player_first_background = "action_line_player_first";
  fight->action_line_enemy_background = "action_line_enemy";
  fight->action_line_enemy_first_background = "action_line_enemy_first";

  auto log_row = game_row(*battle, "fight_info");
  auto log = game_scroll_area(*log_row, "fight_info_area", 300);
  fight->fight_info_text = game_label(log->content.get(), "fight_info_text", "", 13);
  // The bar keeps a narrow width of its own; the log takes the rest of the row.
  auto bar_node = log_row->add_child("fight_info_scrollbar");
  bar_node->add_component<layout>()->width = list_bar_width;
  fight->fight_info_scrollbar = bar_node->add_component<engine::scrollbar>();
  // The bar and the view move together, 0 being the end of the log for both.
  const auto view = log;
  fight->fight_info_scrollbar->on_value_changed.add_listener(
      [view](float v) { view->set_vertical_normalized_position(v); });

  auto commands = game_grid(*battle, "skill_parent", 3);
  fight->skill_parent = commands;
  fight->skill_button_perfab = &ordinary_black_small_button;

  // Two switches to a line, so that each caption reads on one line of a phone's width.
  auto switches = game_grid(*battle, "switches", 2);
  fight->skip_fight_pain_toggle = game_toggle(*switches, "skip_fight_pain_toggle", "快速");
  fight->auto_fight_toggle = game_toggle(*switches, "auto_fight_toggle", "自动战斗");
  fight->ask_auto_fight_toggle = game_toggle(*switches, "ask_auto_fight_toggle", "自动前询问");
  fight->ghost_destory_toggle = game_toggle(*switches, "ghost_destory_toggle", "小鬼只用普攻");

  auto ask = game_panel(*battle, "auto_ask_plane", false);
  place_in_overlay(*ask, layout::anchor::middle_center, 260);
  game_label(*ask, "auto_ask_text", "自动战斗已开启,是否交由其自行厮杀?", 15);
  auto answers = game_row(*ask, "answers");
  fight->sure_auto_fight_button = game_button(*answers, "sure_auto_fight_button", "自动战斗");
  fight->cancel_auto_fight_button = game_button(*answers, "cancel_auto_fight_button", "亲自出手");
  fight->auto_ask_plane = ask;
  return battle;
}

}  // namespace game
