#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/race.hpp"
#include "world/small_tips_type.hpp"
#include "world/team_type.hpp"

namespace game {

struct item;
struct npc;
struct player;
struct special_value;

// What the rules of the world need of the life that is being played: its main player, its world
// state and partners, and the few things only the game screen can do for them (the message log,
// the event queue, notices, tutorial popups, taking off equipment, the place label, the end of
// the life, the character panels, using an item, making a captive and the life's used names). The game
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
  // A character died: when its sheet is the one open, the sheet closes and the lists are rebuilt.
  virtual void forget_dead_character(const player& dead) = 0;

  // Uses num pieces of the stack i on user, as the bag panel does (nothing below 1 piece).
  virtual void use_item(player& user, item& i, int num) = 0;
  // Makes a character as the battle set-up makes a made-up enemy, but keeps it out of the pending
  // enemy party: a captured ghost of the world must never walk into the player's next battle.
  virtual std::shared_ptr<player> creat_a_captive(const std::string& name, int strength, int body_art, race r,
                                                  gender_type gt, element e, team_type team) = 0;

  // The names already given to characters in this life (its used-name file).
  virtual std::vector<std::string> random_name_load() = 0;
  // Writes the names already given back to the life's used-name file.
  virtual void random_name_save(const std::vector<std::string>& names) = 0;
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
