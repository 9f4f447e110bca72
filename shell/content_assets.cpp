/*
 * Fills the manager's asset fields with the unparsed text of the pack's files. load_assets reads
 * each named file whole through read_asset and gathers two numbered series through
 * read_numbered_assets. A file that cannot be opened throws, which ends the load with the earlier
 * fields already filled; read_content catches that, logs it and gives up on the pack.
 */
#include "shell/main_manager.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/app.hpp"

// The manager's content assets, read from the content pack's text folder.
namespace game {

namespace {

std::string read_asset(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk, without newline translation on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("content asset missing: " + file.string());
  std::ostringstream text;
  // For an empty file this insertion sets the fail bit on `text`, which does no harm: str() still
  // returns an empty string.
  text << in.rdbuf();
  return text.str();
}

// The assets that are split into numbered files ("event_talk_0.json", ...), in number order.
std::vector<std::string> read_numbered_assets(const std::filesystem::path& folder, const std::string& stem) {
  std::vector<std::string> assets;
  // Counting up gives number order, with 10 after 9, where sorted file names would put it after 1.
  // The first missing number ends the series, so numbers must have no gaps: with 0, 1 and 3
  // present, only 0 and 1 are read.
  for (int number = 0;; ++number) {
    const auto file = folder / (stem + "_" + std::to_string(number) + ".json");
    if (!std::filesystem::exists(file)) break;
    assets.push_back(read_asset(file));
  }
  // A series needs at least its file 0; an empty result would otherwise pass unnoticed, so it
  // fails like any other missing asset.
  if (assets.empty()) throw std::runtime_error("content asset missing: " + (folder / (stem + "_0.json")).string());
  return assets;
}

}  // namespace

std::filesystem::path main_manager::text_folder() { return engine::app::content_path() / "text"; }

void main_manager::load_assets(const std::filesystem::path& folder) {
  // Returns the file's text, not a parsed value. It captures `folder` by reference, which holds
  // because it is used only within this call.
  const auto json = [&](const char* stem) { return read_asset(folder / (std::string(stem) + ".json")); };
  doll_deskill_textasset = json("doll_deskill");
  doll_special_deskill_textasset = json("doll_special_deskill");
  man_deskill_textasset = json("man_deskill");
  man_special_deskill_textasset = json("man_special_deskill");
  ordinary_deskill_textasset = json("ordinary_deskill");
  sprite_deskill_textasset = json("sprite_deskill");
  sprite_special_deskill_textasset = json("sprite_special_deskill");
  special_player_deskill_textasset = json("special_player_deskill");
  // In both series an asset's index in the vector equals the number in its file name.
  all_event_talk_textasset = read_numbered_assets(folder, "event_talk");
  all_skill_textasset = read_numbered_assets(folder, "skill");
  gongfa_textasset = json("gongfa");
  danyao_textasset = json("danyao");
  lingbao_textasset = json("lingbao");
  god_item_textasset = json("god_item");
  fabao_textasset = json("fabao");
  wupin_textasset = json("wupin");
  zhuangbei_textasset = json("zhuangbei");
  huochong_danyao_textasset = json("huochong_danyao");
  fight_item_textasset = json("fight_item");
  fire_textasset = json("fire");
  food_textasset = json("food");
  food_mate_textasset = json("food_mate");
  body_art_gongfa_textasset = json("body_art_gongfa");
  poisonous_insects_textasset = json("poisonous_insects");
  map_name_textasset = json("map_name");
  all_extra_activaty_textasset = json("extra_activaty");
  ordinary_task_textasset = json("ordinary_task");
  hehuan_task_textasset = json("hehuan_task");
  shanhai_task_textasset = json("shanhai_task");
  wangui_task_textasset = json("wangui_task");
  fengu_task_textasset = json("fengu_task");
  course_textasset = json("course");
  npc_nature_name_textasset = json("npc_nature_name");
  life_skill_textasset = json("life_skill");
  buff_textasset = json("buff");
  rebirth_level_textasset = json("rebirth_level");
  thanks_text = read_asset(folder / "thanks.txt");
}

}  // namespace game
