/*
 * Declares small record types for the JSON tests, each followed by a LIFESIM_RECORD registration
 * that names the members to be read or written and their order. Between them they cover enums,
 * nested records, containers, shared and weak pointers, a computed property, a constructor with
 * parameters and a base type. The tests compare exact text, so reordering a registration changes
 * the expected output.
 */
#pragma once

// Small records shaped like the game's own, declared the way game code declares them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "world/json/json.hpp"
#include "world/json/key_value.hpp"
#include "world/json/vector2_int.hpp"

namespace json_test {

enum class quality { none = 0, white = 1, green = 2, blue = 3 };

struct ingredient {
  int id = 0;
  int num = 0;

  bool operator==(const ingredient&) const = default;
};
LIFESIM_RECORD(ingredient, LIFESIM_FIELD(id), LIFESIM_FIELD(num))

struct item {
  int id = 0;
  std::string name;
  quality rank = quality::none;
  bool can_use = true;
  float weight = 0.0f;
  double price = 0.0;
  std::int64_t serial = 0;
  std::vector<int> gift_type;
  std::vector<ingredient> add_way;
  float temp_value1 = 0.0f;

  std::string _name() const { return "<color=#0098b2>" + name + "</color>"; }
};
// temp_value1 is marked ignored and stays out of the text, while _name has no storage and is
// computed from name on writing.
LIFESIM_RECORD(item, LIFESIM_FIELD(id), LIFESIM_FIELD(name), LIFESIM_FIELD(rank), LIFESIM_FIELD(can_use),
               LIFESIM_FIELD(weight), LIFESIM_FIELD(price), LIFESIM_FIELD(serial), LIFESIM_FIELD(gift_type),
               LIFESIM_FIELD(add_way), LIFESIM_IGNORED(temp_value1), LIFESIM_PROPERTY(_name))

struct character;

// master points back to a character, which may own this realm through its realms list. The weak
// pointer keeps that loop from holding both alive, and the writer leaves the member out even when
// it is set.
struct realm {
  int rank = 1;
  std::weak_ptr<character> master;
};
LIFESIM_RECORD(realm, LIFESIM_FIELD(rank), LIFESIM_FIELD(master))

struct membership {
  int level = 1;
  std::map<int, int> reward;
};
LIFESIM_RECORD(membership, LIFESIM_FIELD(level), LIFESIM_FIELD(reward))

struct character {
  int id = 0;
  std::vector<std::shared_ptr<realm>> realms;
  std::shared_ptr<item> held;
  membership team;
  std::map<int, std::string> places;
  std::vector<game::key_value<int, int>> counters;
  std::vector<game::vector2_int> path;
  engine::date_time born;
};
LIFESIM_RECORD(character, LIFESIM_FIELD(id), LIFESIM_FIELD(realms), LIFESIM_FIELD(held), LIFESIM_FIELD(team),
               LIFESIM_FIELD(places), LIFESIM_FIELD(counters), LIFESIM_FIELD(path), LIFESIM_FIELD(born))

// Has no parameterless constructor; `levels` shows that the constructor really ran.
struct rebirth_level {
  // The count reads this->money because the parameter has been moved from by then. Members
  // initialise in declaration order, so levels must stay declared after money.
  rebirth_level(std::string name, std::vector<int> money)
      : name(std::move(name)), money(std::move(money)), levels(static_cast<int>(this->money.size())) {}

  std::string name;
  std::vector<int> money;
  std::vector<std::string> info;
  int levels;
};
// The quoted names tie JSON members to the constructor's parameters in order. levels is not
// registered.
LIFESIM_RECORD(rebirth_level, game::json::constructor<std::string, std::vector<int>>("name", "money"),
               LIFESIM_FIELD(name), LIFESIM_FIELD(money), LIFESIM_FIELD(info))

struct person {
  int id = 0;
  std::string name;
};
LIFESIM_RECORD(person, LIFESIM_FIELD(id), LIFESIM_FIELD(name))

struct wanderer : person {
  int nature = 0;
};
LIFESIM_RECORD(wanderer, game::json::base<person>(), LIFESIM_FIELD(nature))

}  // namespace json_test
