#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

struct player;

// A craft of everyday life (alchemy, theft ...), raised by use; one text per level.
// TODO(stub): experience, theft and the rest of the life-skill rules come with the life skills.
struct life_skill {
  int id = 0;
  std::string name;
  std::vector<std::string> info;
  int exp = 0;
  int level = 1;
  int use_exp = 0;
  int point = 0;
  std::vector<int> level_up_exp;

  // A fresh list of all life skills of the catalogue; the id is the list index.
  static std::vector<std::shared_ptr<life_skill>> get_life_skill_list();
  // Whether l holds a life skill with that id.
  static bool Contains(const std::vector<std::shared_ptr<life_skill>>& l, int id);
  // Learns life skill id at that level, or raises every known entry of it that stands lower.
  static void add_skill(player& c, int id, int level);
};
LIFESIM_RECORD(life_skill, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(info), LIFESIM_FIELD(exp),
               LIFESIM_FIELD(level), LIFESIM_FIELD(use_exp), LIFESIM_FIELD(point), LIFESIM_FIELD(level_up_exp))

}  // namespace game
