/*
 * Answers what the world rules ask of the game screen, mostly by handing the request to the shell,
 * the save layer or the screen's hooks. The hero and the world state pass through a check before a
 * reference goes out. Tutorials and captives are the two requests with steps of their own.
 */
#include <algorithm>

#include "engine/game_object.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/course_plane.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/item.hpp"

// What the rules of the world ask of the game screen.
namespace game {

player& game_base_ui::main_player() { return checked(p); }

special_value& game_base_ui::world_state() { return checked(sp); }

std::vector<std::shared_ptr<npc>>& game_base_ui::partner_list() { return partners; }

void game_base_ui::show_notice(const std::string& s, int button_mode) { main_manager::global_tips(s, button_mode); }

void game_base_ui::show_course(int id) {
  // The record as its file holds it now: other screens may have saved it meanwhile.
  if (player_data::course_shown(id)) return;
  player_data record = player_data::load();
  // The id is the position in the course list. One outside it throws here, before a popup exists
  // or the course is recorded as shown.
  const course tutorial = course::get_course_list().at(static_cast<std::size_t>(id));
  const auto popup = engine::instantiate(course_gameobject, object());
  const auto plane = popup->get_component<course_plane>();
  plane->title->value = "教程:" + tutorial.name;
  plane->info->value = tutorial.info;
  record.course_data.push_back(id);
  player_data::save(record);
}

void game_base_ui::show_place(const std::string& label) { now_stay_name->value = label; }

void game_base_ui::toreward() { main_manager::toreward(); }

void game_base_ui::close_character_panels() { on_character_panels_closed.run(); }

void game_base_ui::forget_dead_character(const player& dead) { on_character_died.run(dead); }

// Builds the captive with creat_a_enemy, without random skills. That call also appends its result
// to enemys, so the entry is found again by pointer and taken out; otherwise the captive would
// stand among the enemies of the fight.
std::shared_ptr<player> game_base_ui::creat_a_captive(const std::string& name, int strength, int body_art, race r,
                                                      gender_type gt, element e, team_type team) {
  const auto made = creat_a_enemy(name, false, strength, body_art, r, gt, e, team);
  const auto appended = std::find(enemys.begin(), enemys.end(), made);
  if (appended != enemys.end()) enemys.erase(appended);
  return made;
}

std::vector<std::string> game_base_ui::random_name_load() { return save_date::random_name_load(1); }

void game_base_ui::random_name_save(const std::vector<std::string>& names) { save_date::random_name_save(names, 1); }

}  // namespace game
