#include "life/game_base_ui.hpp"

#include "shell/main_manager.hpp"
#include "world/element_tool.hpp"
#include "world/map_tool.hpp"
#include "world/skill.hpp"

namespace game {

engine::ref<game_base_ui> game_base_ui::instance;

// TODO(stub): the rest of the controller's creation (battle panel, first-frame binding, seeding a
// new world or installing a saved one) comes with the game screen.
void game_base_ui::awake() {
  instance = self<game_base_ui>();
  map_tool::g = instance;
  m = engine::find_object_of_type<main_manager>();
  if (m) p = m->this_player;
}

void game_base_ui::on_destroy() {
  if (instance.lock().get() == this) instance.reset();
}

void game_base_ui::update_small_tips(const std::string& s, small_tips_type type, bool is_enter) {
  small_tips.push_back({s, type, is_enter});
}

// TODO(stub): opening the event panel (or a battle, or the end of the life) comes with the event
// queue; for now the head is only taken off the queue and recorded.
void game_base_ui::creat_next_event() {
  if (sp->next_event.empty()) return;
  opened_events.push_back(sp->next_event.front());
  sp->next_event.erase(sp->next_event.begin());
}

// TODO(stub): undoing what equipment 3 to 16 gave while worn (taught skills, resistances) comes
// with the equipment panel; for now the slot is only emptied.
void game_base_ui::remove_zhuangbei(player& target) { target.zhuangbei = -1; }

std::shared_ptr<player> game_base_ui::creat_a_enemy(const std::string& name, bool is_random_skill, int strength,
                                                     int body_art, race r, gender_type gt, element e,
                                                     team_type team) {
  auto enemy = player::creat_player();
  enemy->id = -11;
  enemy->name = name;
  enemy->gender = gt;
  enemy->this_race = r;
  int rank = 2;
  if (strength > 4000 || body_art > 4000) {
    rank = 6;
  } else if (strength > 2000 || body_art > 2000) {
    rank = 5;
  } else if (strength > 1000 || body_art > 1000) {
    rank = 4;
  } else if (strength > 500 || body_art > 500) {
    rank = 3;
  } else if (strength <= 100 && body_art <= 100) {
    rank = 1;
  }
  enemy->change_jingjie(team, rank);
  if (e == element::physical) e = element_tool::random_element();
  enemy->body_art = body_art;
  const int main_share = strength / 2;
  enemy->set_element_value(e, main_share);
  enemy->random_other_element_value(e, strength - main_share);
  enemy->get_strength();
  // The realm and the elements are in place first: the skills drawn depend on them.
  if (is_random_skill) skill::set_random_skill(*enemy);
  enemys.push_back(enemy);
  return enemy;
}

}  // namespace game
