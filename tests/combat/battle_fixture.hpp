#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/fight_character.hpp"
#include "combat/fight_script.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "combat/fight_plane.hpp"
#include "tests/world/world_fixture.hpp"
#include "world/player.hpp"

namespace combat_test {

// The rules of a battle over the real content pack and a stand-in life, with the real battle
// panel shown on a bare scene: no game screen is needed for combatants, hits and the log.
struct battle_fixture : world_test::world_fixture {
  engine::runtime rt;
  engine::ref<engine::game_object> plane;

  void SetUp() override {
    world_fixture::SetUp();
    engine::log::set_echo(false);
    rt.register_scene(0, "battle", [] {});
    rt.start(0);
    auto canvas = engine::game_object::create("canvas");
    plane = game::make_fight_plane(*canvas);
    game::fight_script::instace = plane->get_component<game::fight_script>();
    // A fight of its own: the disaster monster's fight id stays apart from it.
    battle().fight_id = 1;
    plane->set_active(true);
    rt.frames(1);
  }

  void TearDown() override {
    engine::random::clear_script();
    engine::log::set_echo(true);
    world_fixture::TearDown();
  }

  game::fight_script& battle() const { return game::fight_script::instace.get(); }

  // A record of race man with that power (all of it in one element) and body art.
  static std::shared_ptr<game::player> record(int power, int body_art, game::element e = game::element::wood) {
    auto p = game::player::creat_player();
    p->id = -11;
    p->name = "试剑人";
    p->set_element_value(e, power);
    p->get_strength();
    p->body_art = body_art;
    return p;
  }

  // A combatant of a record, standing in the battle on that side.
  std::shared_ptr<game::fight_character> enlist(const std::shared_ptr<game::player>& p, int team) {
    auto f = std::make_shared<game::fight_character>(p, team, true);
    battle().fight_characters.push_back(f);
    return f;
  }

  // The log as its lines, each without its line break.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> lines;
    const std::string& log = battle().fight_info_text->value;
    std::size_t at = 0;
    while (at < log.size()) {
      const std::size_t end = log.find('\n', at);
      lines.push_back(log.substr(at, end - at));
      if (end == std::string::npos) break;
      at = end + 1;
    }
    return lines;
  }

  // Whether a pending line holds those words.
  bool pending_has(const std::string& words) const {
    for (const auto& line : battle().display_string) {
      if (line.find(words) != std::string::npos) return true;
    }
    return false;
  }
};

// A battle whose first fighter, `actor`, acts on its side 0. Defences are 0 and hp plenty, so a
// hit deals what it is given.
struct acting_fixture : battle_fixture {
  std::shared_ptr<game::fight_character> actor;

  void SetUp() override {
    battle_fixture::SetUp();
    actor = enlist(record(100, 100, game::element::gold), 0);
    battle().now_select_index = 0;
    plain(*actor);
  }

  static void plain(game::fight_character& f) {
    f.strong_defense = 0;
    f.body_art_defense = 0;
    f.hp = f.max_hp = 100000;
  }
};

}  // namespace combat_test
