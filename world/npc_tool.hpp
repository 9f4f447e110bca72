#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/team_type.hpp"

namespace game {

struct npc;
struct npc_ac;
struct player;

// The world's characters as a whole: the characters of a new life, the named ones made on
// demand, names that never repeat within a life, lookups, the season's actions and heart changes.
struct npc_tool {
  // The first id of the sect characters; every one of them is replaced under its id when it dies.
  static constexpr int first_team_npc_id = 1000;
  // A wangui member keeps at most this many captured ghosts; summoning stops there.
  static constexpr std::size_t max_nagui = 20;

  // The characters of a new life: 亦心 (5), then the thirty sect characters 1000 to 1029.
  static void npc_start();
  // Makes named character 5, 6 or 8 (any other id: a plain character) and appends it to the
  // world's characters. It does not look for one already there.
  static void add_npc(int id);
  // Makes a character of sect t with that name and id and appends it to the world's characters.
  static void add_team_npc(const std::string& name, team_type t, int id);
  // A new purse of 1 to 19 and 3 to 11 bag gains: maybe a pill, then books and treasures.
  static void npc_bag_start(player& p);
  // count names never given before in this life, recorded in the life's used-name file.
  static std::vector<std::string> get_random_name(int count);
  // The main player for 0; else the first partner, else the first world character with the id.
  static std::shared_ptr<player> find_character_by_id(int id);

  // A captured ghost for a wangui member's realm (kind 1 to 3 as its id, level as its bounty).
  static std::shared_ptr<player> creat_nagui();

  // The season's actions (npc_season.cpp).
  // Runs action a for n: its effect, its cooldown, its line in n's activity log.
  static void npc_behiviour(npc& n, npc_ac& a);
  // The rough strength of a character that fights are weighed by.
  static int sum_npc_count(const player& p);
  // Whether attacker's estimate is strictly above target's.
  static bool npc_fight_check(const player& attacker, const player& target);

  // Hearts (heart_rules.cpp).
  // The one way a heart changes: natures, caps, jealousy of the other partners, heart events.
  static void change_npc_heart_value(npc& n, int value);

private:
  static void team_npc_start();
};

}  // namespace game
