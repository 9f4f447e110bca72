#pragma once

// A life as a person starts it: the game's own scenes over the shipped content pack, in a private
// data folder, driven with the headless driver's commands from the title through the race, the
// traits and the points into the first year. Its world holds what the game's start makes: the
// player, the companion and the sect characters with their actions, bags and places. A larger
// world adds sect characters the way the start makes them.

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/settings.hpp"
#include "front/headless_driver.hpp"
#include "life/game_base_ui.hpp"
#include "scenes/game_scenes.hpp"
#include "world/content_pack.hpp"
#include "world/npc_tool.hpp"
#include "world/special_value.hpp"
#include "world/team_type.hpp"

namespace bench_life {

// A folder in memory where the machine has one: a save flushes its files, and on a shared disk
// that wait would drown the work being measured.
inline std::filesystem::path scratch_folder() {
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  if (std::filesystem::is_directory(memory, error)) return memory;
  return std::filesystem::temp_directory_path();
}

struct real_life {
  std::filesystem::path folder;
  engine::runtime rt;
  front::headless_driver driver{rt};

  // A new life in a data folder named after `tag`, with `characters` characters in its world
  // (the start's own number when it asks for fewer).
  explicit real_life(const std::string& tag, int characters = 0) : folder(scratch_folder() / ("lifesim-bench-" + tag)) {
    std::filesystem::remove_all(folder);
    engine::app::set_persistent_data_path(folder);
    engine::app::reset_quit();
    engine::settings::set("KEY_64", "bench-k1");
    engine::settings::set("IV_64", "bench-k1");
    engine::log::set_echo(false);
    game::register_game_scenes(rt);
    rt.start(0);
    for (const char* command : {
             R"({"cmd":"frames","n":3})", R"({"cmd":"click","text":"开始转生"})", R"({"cmd":"frames","n":3})",
             R"({"cmd":"click","text":"知道了"})", R"({"cmd":"click","text":"知道了"})",
             R"({"cmd":"click","text":"人族"})", R"({"cmd":"frames","n":2})",
             R"({"cmd":"click","name":"deskill_button"})", R"({"cmd":"click","name":"sure_select_deskill_button"})",
             R"({"cmd":"frames","n":2})", R"({"cmd":"click","text":"随机分配"})",
             R"({"cmd":"click","name":"sure_add_point_button"})", R"({"cmd":"frames","n":30})"}) {
      ask(command);
    }
    if (world().npcs.empty()) throw std::runtime_error("the new life has no world");
    grow_to(characters);
  }
  ~real_life() {
    engine::log::set_echo(true);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  real_life(const real_life&) = delete;
  real_life& operator=(const real_life&) = delete;

  // The driver's answer to one command; a refused command ends the benchmark.
  nlohmann::json ask(const std::string& command) {
    nlohmann::json answer = driver.answer(command);
    if (!answer.value("ok", false)) throw std::runtime_error("the life refused " + command + ": " + answer.dump());
    return answer;
  }

  game::game_base_ui& ui() const { return game::game_base_ui::instance.get(); }
  game::special_value& world() const { return *ui().sp; }

  // More sect characters, made as the start makes its thirty, until the world holds `characters`.
  void grow_to(int characters) {
    constexpr std::array<game::team_type, 5> sects = {game::team_type::shanhai, game::team_type::hehuan,
                                                      game::team_type::fengu, game::team_type::wangui,
                                                      game::team_type::jianyi};
    const int have = static_cast<int>(world().npcs.size());
    if (characters <= have) return;
    const auto names = game::npc_tool::get_random_name(characters - have);
    int id = game::npc_tool::first_team_npc_id + have;
    for (std::size_t at = 0; at < names.size(); ++at, ++id) {
      game::npc_tool::add_team_npc(names.at(at), sects.at(at % sects.size()), id);
    }
  }
};

// The world state of a new life of `characters` characters, kept once the life's screen is gone.
inline game::special_value new_life_world(int characters = 0) {
  real_life life("world", characters);
  return life.world();
}

// The shipped content pack, read and installed as the manager reads and installs it, for a
// benchmark that runs without the game's scenes.
struct live_pack {
  std::shared_ptr<game::content_pack> pack = std::make_shared<game::content_pack>();

  live_pack() {
    pack->load_assets(game::content_pack::text_folder());
    game::content::install(pack);
  }
  ~live_pack() { game::content::install({}); }
  live_pack(const live_pack&) = delete;
  live_pack& operator=(const live_pack&) = delete;
};

}  // namespace bench_life
