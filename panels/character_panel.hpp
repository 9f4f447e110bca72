#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/player.hpp"

namespace game {

// The character panel: the list of characters with its filters, and a character's sheet with its
// six tabs, the battle-party controls and the trait view. The character whose sheet is open is
// the controller's `now_select_character`, since the fights of events are set up against it.
class character_panel : public screen_panel {
public:
  engine::ref<engine::game_object> character_plane;
  // Built with the main screen's commands.
  engine::ref<engine::button> character_button;
  engine::ref<engine::game_object> base_character_info_plane;
  std::vector<engine::ref<engine::button>> base_character_info_buttons;
  engine::ref<engine::game_object> character_info_plane1;
  std::vector<engine::ref<engine::button>> fight_relaxe_buttons;
  engine::ref<engine::button> character_all_close_button;
  std::vector<engine::ref<engine::text>> base_character_info_text;
  engine::ref<engine::game_object> buff_transform;
  engine::object_template buff_state_perfab;
  engine::ref<engine::button> character_more_info_button;
  engine::ref<engine::game_object> character_skill_plane;
  engine::ref<engine::game_object> character_skill_transform;
  engine::ref<engine::game_object> character_deskill_skill_transform;
  engine::ref<engine::game_object> character_transform;
  engine::ref<engine::button> character_button_all;
  engine::ref<engine::button> character_button_near_npc;
  engine::ref<engine::button> character_button_player;
  engine::object_template character_ui_button;
  engine::ref<engine::slider> character_area_slider;
  engine::ref<engine::scroll_view> character_area_rect;
  engine::ref<engine::game_object> character_jiaohu_plane;
  engine::object_template character_jiaohu_button;
  engine::ref<engine::game_object> character_jiaohu_transform;

  // The gift just handed to the character whose sheet is open.
  std::shared_ptr<item> now_character_gift;
  // The pending callback of the character picker.
  std::function<void(std::shared_ptr<player>)> close_select_npc_plane_ac;

  void build_in_view(engine::game_object& view) override;
  void awake() override;
  void start() override;

  void character_button_click();
  void character_button_all_click();
  void character_button_near_npc_click();
  void character_button_player_click();
  void display_character_skill();
  void display_character_fightinfo();
  void display_character_jiaohu();
  void display_character_nearbehaviourinfo();
  void display_character_bag();
  void display_now_task();
  void character_more_info_button_click();
  void fight_relaxe_button_click(int index);
  void character_all_close_button_click();
  // What the rules ask when they close the character panels.
  void close_character_panels();
  // A character died: its open sheet closes and the list is emptied.
  void forget_dead_character(const player& dead);
};

}  // namespace game
