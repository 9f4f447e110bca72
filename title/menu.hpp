#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/combo_handbook_class.hpp"

namespace game {

// The title screen: thanks and notes, the first-run gender question and the gender switch, the
// two handbooks, the music switch, the player's name, the rebirth-level plane and the summary of
// the saved life with its continue control. It binds its controls at its first frame.
class menu : public engine::component {
public:
  engine::ref<engine::text> thanks_text;
  engine::ref<engine::game_object> player_type_plane;
  // The question's two answers: female and male.
  engine::ref<engine::button> is_zobrantel_player_button;
  engine::ref<engine::button> no_zobrantel_player_button;
  // On is female, off is male; its label shows the choice.
  engine::ref<engine::toggle> is_zobrantel_player_toggle;
  engine::ref<engine::toggle> music_toggle;
  // The handbook: the parent of its rows, the row template and the two tab pictures.
  engine::ref<engine::game_object> all_achievement_combo_parent;
  engine::object_template all_achievement_combo_small_perfab;
  std::vector<std::string> combo_achievement_button_bg;
  engine::ref<engine::button> achievement_button;
  asset_text combo_handbook_class_textasset;
  engine::ref<engine::button> combo_small_button;
  asset_text achievement_handbook_class_textasset;
  engine::ref<engine::button> achievement_small_button;
  engine::ref<engine::button> load_save_button;
  engine::ref<engine::game_object> load_save_plane;
  engine::ref<engine::text> load_save_info;
  engine::ref<engine::button> load_button;
  engine::ref<engine::button> canzhang_button;
  engine::ref<engine::button> weikaifang_button;
  engine::ref<engine::text> player_name;
  engine::ref<engine::input_field> enter_player_name_input;
  engine::ref<engine::button> sure_name_button;
  engine::ref<engine::game_object> change_name_plane;
  engine::ref<engine::text> version_text;
  engine::ref<engine::text> gonggao_text;

  void start() override;

  // The combination tab and the achievement tab of the handbook.
  void show_combo_handbook();
  void show_achievement_handbook();
  // The summary of the saved life, or "没有找到存档".
  void load_save();

private:
  void first_player_type_ask();
  void player_type_set_toggle(bool female);
  void change_music_toggle(bool on);
  void sure_name();
  // Marks one tab active and the other idle.
  void mark_tabs(bool achievements_active);
  // Destroys the rows and adds one with the text.
  void clear_rows();
  void add_row(const std::string& words);

  std::vector<combo_handbook_class> combo_handbook_class_data_list;
  std::vector<achievement_handbook_class> achievement_handbook_class_data_list;
};

}  // namespace game
