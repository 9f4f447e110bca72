#include "life/game_base_ui.hpp"
#include "world/element_tool.hpp"
#include "world/ids/npc.hpp"
#include "world/skill.hpp"

// The made-up characters of the game screen: the enemies of a prepared fight and the captives
// that the world rules make.
namespace game {

std::shared_ptr<player> game_base_ui::creat_a_enemy(const std::string& name, bool is_random_skill, int strength,
                                                     int body_art, race r, gender_type gt, element e,
                                                     team_type team) {
  auto enemy = player::creat_player();
  enemy->id = ids::fighter::made;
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
