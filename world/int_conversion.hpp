#pragma once

#include "engine/int_conversion.hpp"

namespace game {

// The rules use the engine's one saturating conversion and clamped sums.
using engine::add_clamped;
using engine::clamp_to_int;
using engine::truncate_to_int;

}  // namespace game
