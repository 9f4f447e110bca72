#pragma once

#include <optional>
#include <string>

#include "world/team_type.hpp"

namespace game {

// The world's characters as a whole.
// TODO(stub): the named characters, the sect characters of a new life, random names, lookups by
// id and heart changes come with the characters.
struct npc_tool {
  // The first id of the sect characters; every one of them is replaced under its id when it dies.
  static constexpr int first_team_npc_id = 1000;

  // Makes a character of sect t with that id and appends it to the world's characters.
  static void add_team_npc(const std::optional<std::string>& name, team_type t, int id);
};

}  // namespace game
