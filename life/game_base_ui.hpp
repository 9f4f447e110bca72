#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/text.hpp"
#include "world/element.hpp"
#include "world/gender_type.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/race.hpp"
#include "world/small_tips_type.hpp"
#include "world/special_value.hpp"
#include "world/team_type.hpp"

namespace game {

class main_manager;

// The game screen's controller: it owns the life's world state, the player, the partners and the
// pending enemy party, and every rule reaches them through `instance`.
// TODO(stub): the turn engine, event queue, panels, saving and endings come with the game screen.
class game_base_ui : public engine::component {
public:
  // The live game screen; set at creation.
  static engine::ref<game_base_ui> instance;

  // One line written to the message log.
  struct small_tip {
    std::string text;
    small_tips_type type = small_tips_type::none;
    bool is_enter = true;
  };

  // The persistent manager, found at creation.
  engine::ref<main_manager> m;
  // The world state of this life, made with the controller.
  std::shared_ptr<special_value> sp = std::make_shared<special_value>();
  // The main player, taken from the manager's template character.
  std::shared_ptr<player> p;
  std::vector<std::shared_ptr<npc>> partners;
  // The enemy party being prepared for the next battle.
  std::vector<std::shared_ptr<player>> enemys;
  // The template of the tutorial popup (scene data).
  engine::object_template course_gameobject;
  // The location label of the main screen (scene data).
  engine::ref<engine::text> now_stay_name;

  // TODO(stub): the real message log (labels, colouring of parenthesised parts, noun replacement,
  // scrolling); for now the lines are only recorded here, oldest first.
  std::vector<small_tip> small_tips;
  // TODO(stub): the event panels; for now the ids that creat_next_event took off the queue.
  std::vector<int> opened_events;

  void awake() override;
  void on_destroy() override;

  // Adds a line to the message log under a category.
  void update_small_tips(const std::string& s, small_tips_type type, bool is_enter = true);
  // Serves the head of the event queue.
  void creat_next_event();
  // Takes p's equipment off.
  void remove_zhuangbei(player& p);
  // Makes a made-up character for the pending enemy party and returns it.
  std::shared_ptr<player> creat_a_enemy(const std::string& name, bool is_random_skill, int strength, int body_art,
                                        race r, gender_type gt, element e, team_type team);
};

}  // namespace game
