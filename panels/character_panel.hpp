#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"

namespace game {

// What a character of the running life is to the player. Ids repeat across kinds (a tamed ghost
// carries its ghost kind 1 to 3 as its id, as partners 1 to 3 do), so every lookup names the kind.
enum class character_kind { main_player, partner, world_character, tamed_ghost };

// A character a control acts on: its kind, its id and the record itself, held weakly so that a
// character who died or left is not kept alive by a row.
struct character_handle {
  character_kind kind = character_kind::main_player;
  int id = 0;
  std::weak_ptr<player> record;

  static character_handle of(character_kind kind, const std::shared_ptr<player>& who);
};

// The first character of that kind with that id, or null: the main player for id 0, a partner, a
// character of the world, or a ghost of the player's 万鬼宗 realm. Never one of another kind.
std::shared_ptr<player> find_character(const game_base_ui& ui, character_kind kind, int id);
// The handle's own record while it is still a character of the handle's kind with the handle's
// id; null once it died, left that list or changed kind (a world character who became a partner).
std::shared_ptr<player> resolve(const game_base_ui& ui, const character_handle& handle);

// The character panel: the list of characters with its filters, and a character's sheet with its
// six tabs, the battle-party controls, the trait view and the interactions. The character whose
// sheet is open is the controller's `now_select_character`, since the fights of events are set up
// against it.
class character_panel : public screen_panel {
public:
  // The two label colours of the fight and rest buttons: the active one, and the other.
  static constexpr engine::color active_colour{173.0f / 255.0f, 154.0f / 255.0f, 132.0f / 255.0f, 1};
  static constexpr engine::color other_colour{156.0f / 255.0f, 145.0f / 255.0f, 149.0f / 255.0f, 1};
  // The count of the sheet's labels.
  static constexpr std::size_t info_label_count = 22;

  engine::ref<engine::game_object> character_plane;
  // Built with the main screen's commands.
  engine::ref<engine::button> character_button;
  engine::ref<engine::game_object> base_character_info_plane;
  std::vector<engine::ref<engine::button>> base_character_info_buttons;
  engine::ref<engine::game_object> character_info_plane1;
  // The one text of character_info_plane1.
  engine::ref<engine::text> character_info_text;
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

  void build_in_view(engine::game_object& view) override;
  void awake() override;
  void start() override;

  void character_button_click();
  void character_button_all_click();
  void character_button_near_npc_click();
  void character_button_player_click();
  // The list anew: the player and partners, then the characters at the player's place.
  void rebuild_lists();
  // Appends the player's row and one row per partner.
  void displayer_player_partner();
  // Appends one row per character of the world who stands at the player's place.
  void displayer_near_npc();
  // Fills and shows the sheet of the selected character.
  void display_character_base_info();
  void display_character_skill();
  void display_character_fightinfo();
  // Builds and shows the interactions open towards the selected character.
  void display_character_jiaohu();
  void display_character_nearbehaviourinfo();
  void display_character_bag();
  void display_now_task();
  void character_more_info_button_click();
  void fight_relaxe_button_click(int index);
  void character_all_close_button_click();
  // What the rules ask when they close the character panels.
  void close_character_panels();
  // A character died: its open sheet closes and the lists are rebuilt without it.
  void forget_dead_character(const player& dead);

  // The interactions, each towards the selected character.
  void give_gift();
  void invite_partner();
  void marry();
  void attack();
  void heal(bool grave);

private:
  // The sheet and its views, over the screen in the game plane.
  void build_sheet(engine::game_object& plane);
  // Hides the sheet with whichever of its views is open.
  void close_sheet();
  // Destroys every row of the character list.
  void clear_rows();
  // The selected character as a partner or a character of the world, still one of them; null,
  // with a notice, when it is neither any more.
  std::shared_ptr<npc> selected_npc();
  // The gift chosen in the item picker, handed to the character it was meant for.
  void hand_over_gift(const character_handle& to, const std::shared_ptr<item>& gift);
  // Gives the pair of fight and rest buttons the state `fighting`.
  void show_fight_state(bool fighting);
};

}  // namespace game
