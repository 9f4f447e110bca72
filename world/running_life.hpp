#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/small_tips_type.hpp"

namespace game {

struct npc;
struct player;
struct special_value;

// What the rules of the world need of the life that is being played: its main player, its world
// state and partners, and the few things only the game screen can do for them (the message log,
// the event queue, notices, tutorial popups, taking off equipment, the place label, the end of
// the life and the character panels). The game
// screen's controller registers itself as this when it wakes; world tests register a stand-in.
class running_life {
public:
  virtual ~running_life() = default;

  // The main player of the life.
  virtual player& main_player() = 0;
  // The world state of the life.
  virtual special_value& world_state() = 0;
  // The main player's partners, in the order they joined.
  virtual std::vector<std::shared_ptr<npc>>& partner_list() = 0;

  // Appends one line to the message log under the label of its category.
  virtual void update_small_tips(const std::string& s, small_tips_type type, bool is_enter) = 0;
  // Serves the head of the event queue.
  virtual void creat_next_event() = 0;
  // Shows a notice (mode 0 closes itself; mode 1 is the end-of-life screen).
  virtual void show_notice(const std::string& s, int button_mode) = 0;
  // Shows a tutorial popup unless this installation has seen it, and records it as seen.
  virtual void show_course(int id) = 0;
  // Takes a character's equipment off, undoing what it gave while worn.
  virtual void remove_zhuangbei(player& target) = 0;
  // Shows where the main player stands on the location label.
  virtual void show_place(const std::string& label) = 0;
  // Ends the life at once: the end-of-life screen with the life's reward.
  virtual void toreward() = 0;
  // Starts the death routine: the end-of-life screen follows five seconds later.
  virtual void dead_ie() = 0;
  // Closes the character sheet and the character panel, as after a partner left.
  virtual void close_character_panels() = 0;
};

// The life now registered; throws no_running_life_error when there is none.
running_life& live_game();
// Whether a life is registered and still there.
bool has_live_game();
// Registers the life that the rules reach from now on; the handle expires with its owner.
void register_live_game(std::weak_ptr<running_life> life);

// The main player of the registered life.
player& main_player();
// The world state of the registered life.
special_value& world_state();

}  // namespace game
