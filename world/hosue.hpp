#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "world/json/record_layout.hpp"

namespace game {

// A field of a home: its size, its soil and whether it is watered.
struct field {
  enum class soil_gegree { bad = 0, little_bad = 1, mid = 2, little_good = 3, good = 4 };
  enum class filed_type { none = 0, water = 1 };

  float size = 0.0f;
  soil_gegree soil_gegrees = soil_gegree::mid;
  filed_type filed_types = filed_type::none;

  field() = default;
  field(float size, soil_gegree soil, filed_type type) : size(size), soil_gegrees(soil), filed_types(type) {}
};
LIFESIM_RECORD(field, LIFESIM_FIELD(size), LIFESIM_FIELD(soil_gegrees), LIFESIM_FIELD(filed_types))

// A home of the player with its fields. Declared for homes to come: nothing makes or reads one
// yet, and the world state holds none.
struct hosue {
  enum class house_position { jiuluo = 0, jingmi_sea = 1 };

  float size = 0.0f;
  std::vector<field> fields;
  house_position position = house_position::jingmi_sea;

  hosue() = default;
  hosue(float size, std::vector<field> fields, house_position position)
      : size(size), fields(std::move(fields)), position(position) {}
};
LIFESIM_RECORD(hosue, LIFESIM_FIELD(size), LIFESIM_FIELD(fields), LIFESIM_FIELD(position))

}  // namespace game
