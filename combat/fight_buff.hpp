#pragma once

#include <memory>
#include <string>

namespace game {

class fight_character;

// The kinds of battle status; a combatant holds at most one of each.
enum class fight_buff_type { poison = 0, yaohuo = 1, palsy = 2, burn = 3, vertigo = 4, taoyao = 5 };

// One status on one combatant for one battle: what it does at each of its holder's turn ends and
// how many of those it has left.
struct fight_buff {
  int id = 0;
  std::string name;
  // Damage per tick (poison), percent of the maximum hp per tick (demon fire), stacks (taoyao).
  float value1 = 0.0f;
  float value2 = 0.0f;
  int during = 0;
  // Whoever laid the status on; demon fire and burn feed it back. It may leave the battle first.
  std::weak_ptr<fight_character> origon;
  fight_buff_type type = fight_buff_type::poison;

  // A fresh status of kind b from o; only poison keeps the strength it is given.
  fight_buff(fight_buff_type b, const std::shared_ptr<fight_character>& o, float given_value1);

  // A second application on a holder that already carries this kind.
  void refresh(float given_value1);
  // One tick on its holder m; writes its line to the pending battle lines.
  void run(fight_character& m);
};

}  // namespace game
