#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "world/player.hpp"

namespace game {

// The one persistent object of the start scene: it holds the content assets for the whole run and
// the template character of the next life. Every lookup of the content finds it by type.
// TODO(stub): notices, info box, error panel, end-of-life reward, rebirth levels, adverts and the
// continue routine come with the shell.
class main_manager : public engine::component {
public:
  // The content-reduced mode: softer texts and fewer activities.
  bool is_cut_text = false;
  // A saved life is being continued.
  bool is_saved = false;
  // The template character of the next life, made at the first frame.
  std::shared_ptr<player> this_player;

  // The content assets as JSON text, one per record kind; events and skills fifty to an asset.
  std::string doll_deskill_textasset;
  std::string doll_special_deskill_textasset;
  std::string man_deskill_textasset;
  std::string man_special_deskill_textasset;
  std::string ordinary_deskill_textasset;
  std::string sprite_deskill_textasset;
  std::string sprite_special_deskill_textasset;
  std::string special_player_deskill_textasset;
  std::vector<std::string> all_event_talk_textasset;
  std::vector<std::string> all_skill_textasset;
  std::string gongfa_textasset;
  std::string danyao_textasset;
  std::string lingbao_textasset;
  std::string god_item_textasset;
  std::string fabao_textasset;
  std::string wupin_textasset;
  std::string zhuangbei_textasset;
  std::string huochong_danyao_textasset;
  std::string fight_item_textasset;
  std::string fire_textasset;
  std::string food_textasset;
  std::string food_mate_textasset;
  std::string body_art_gongfa_textasset;
  std::string poisonous_insects_textasset;
  std::string map_name_textasset;
  std::string all_extra_activaty_textasset;
  std::string ordinary_task_textasset;
  std::string hehuan_task_textasset;
  std::string shanhai_task_textasset;
  std::string wangui_task_textasset;
  std::string fengu_task_textasset;
  std::string course_textasset;
  std::string npc_nature_name_textasset;
  std::string life_skill_textasset;
  std::string buff_textasset;
  std::string rebirth_level_textasset;
  // Plain text, not JSON.
  std::string thanks_text;

  // The folder of the text assets inside the content pack.
  static std::filesystem::path text_folder();
  // Reads every asset from its file in `folder`; a missing file is an error.
  void load_assets(const std::filesystem::path& folder);

  // Shows a notice: mode 0 closes itself after 75 fixed steps; mode 1 is the end-of-life screen.
  static void global_tips(const std::string& s, int button_mode);
  // Shows the info box with a text; x -1/0/other is left/centre/right, y 1/0/-1 upper/middle/lower.
  static void global_info(const std::string& s, int poistion_x, int poistion_y);
  // Ends the life: computes the reward and shows the end-of-life screen.
  static void toreward();

  void awake() override;
  void start() override;
};

}  // namespace game
