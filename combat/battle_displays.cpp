/*
 * Writes the state of the battle into the panel's widgets. Both info panels go through show_info,
 * which fills or empties one, and character_info_display makes sure that just one of them
 * describes the acting fighter. The routines run over time: they wait for a frame's end or a short
 * delay and then set the scrollbar or hide a flash.
 */
#include "combat/fight_actionline.hpp"
#include "combat/fight_script.hpp"
#include "engine/ui/image.hpp"
#include "life/game_base_ui.hpp"
#include "world/text_format.hpp"

// The battle panel's displays: the log's scrolling, the two info panels, the hp-bar flashes and
// the grounds of the turn-order strip.
namespace game {

namespace {

constexpr double flash_seconds = 0.3333333;

// Fills one info panel with a combatant, or empties it.
void show_info(const std::array<engine::ref<engine::text>, 6>& labels, engine::slider& hp_bar,
               const fight_character* c) {
  // A null fighter blanks the labels and the bar, and returning here keeps the lines below from
  // reading it.
  if (c == nullptr) {
    for (const auto& label : labels) label->value.clear();
    hp_bar.set_value(0.0f);
    return;
  }
  // The label order is fixed: name, hp, the two attacks, then the two defenses. The panel's text
  // array has to be wired in the same order.
  labels.at(0)->value = c->name();
  labels.at(1)->value = fixed_text(c->hp, 1) + "/" + fixed_text(c->max_hp, 1);
  labels.at(2)->value = "元炁攻击: " + fixed_text(c->strong_attack, 1);
  labels.at(3)->value = "体术攻击: " + fixed_text(c->body_art_attack, 1);
  labels.at(4)->value = "元炁防御: " + fixed_text(c->strong_defense, 1);
  labels.at(5)->value = "体术防御: " + fixed_text(c->body_art_defense, 1);
  // The bar takes a fraction: 75 of 150 hp sets 0.5.
  hp_bar.set_value(c->hp / c->max_hp);
}

}  // namespace

// Returns a reference to the widget's own string, so a caller that changes it changes the shown
// log.
std::string& fight_script::log_text() const { return fight_info_text->value; }

// Sets the position at the end of two frames in a row, so a change made to it in between is
// overwritten.
engine::routine fight_script::scroll_view_last() {
  co_await engine::wait_end_of_frame();
  fight_info_scrollbar->set_value(0.0f);
  co_await engine::wait_end_of_frame();
  fight_info_scrollbar->set_value(0.0f);
}

void fight_script::character_info_display() {
  const fight_character& actor = acting_fighter();
  if (actor.team != 0) {
    display_enemy_info(&actor);
    display_player_info(nullptr);
  } else {
    display_enemy_info(nullptr);
    display_player_info(&actor);
  }
}

void fight_script::display_enemy_info(const fight_character* c) {
  show_info(enemy_texts, enemy_info_hp_slider.get(), c);
  // This text comes from game_base_ui and not from c, so it is the same for whichever fighter is
  // shown.
  enemy_qianzhui_text->value = c == nullptr ? std::string() : game_base_ui::instance->enemy_qianzhui;
}

void fight_script::display_player_info(const fight_character* c) {
  show_info(player_texts, player_info_hp_slider.get(), c);
}

// Only hides the flash; the caller must switch it on first, as choose_target does.
engine::routine fight_script::hide_enemy_hp_slider_effect() {
  co_await engine::wait_seconds(flash_seconds);
  enemy_hp_slider_effect->set_active(false);
}

engine::routine fight_script::hide_player_hp_slider_effect() {
  co_await engine::wait_seconds(flash_seconds);
  player_hp_slider_effect->set_active(false);
}

void fight_script::set_action_line_background() {
  const auto entries = action_line_partent->children();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto line = entries.at(i)->get_component<fight_actionline>();
    // An entry without a fighter gets the enemy ground, and index 0 gets the special ground of its
    // side.
    const bool own_side = line->this_f && line->this_f->team == 0;
    const std::string& ground =
        i == 0 ? (own_side ? action_line_player_first_background : action_line_enemy_first_background)
               : (own_side ? action_line_player_background : action_line_enemy_background);
    line->background->sprite = ground;
  }
}

}  // namespace game
