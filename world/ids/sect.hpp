#pragma once

#include <array>

#include "world/team_type.hpp"

// The sect panel's fixed actions and the sect each place offers to one without a sect.
namespace game::ids::sect {

// Joining costs this many action points, whether the sect accepts or not.
inline constexpr int join_cost = 15;

// The events the fixed sect actions open.
inline constexpr int ghost_festival_event = 193;
inline constexpr int sect_shop_event = 426;
inline constexpr int sect_breakthrough_event = 556;
inline constexpr int give_gu_event = 231;
inline constexpr int sect_library_event = 233;

inline constexpr int ghost_festival_cost = 60;
inline constexpr int sect_shop_cost = 20;
inline constexpr int sect_breakthrough_cost = 30;
inline constexpr int give_gu_cost = 10;
inline constexpr int sect_library_cost = 30;

// The ghost festival falls in this season.
inline constexpr int ghost_festival_season = 2;
// A sect's own realm may be broken through up to this rank.
inline constexpr int breakthrough_top_rank = 5;

// The sect bases from place 12 on, in place order; every other place offers the bureau.
inline constexpr int first_base_place = 12;
inline constexpr std::array base_offers = {team_type::jianyi, team_type::shanhai, team_type::fengu, team_type::hehuan,
                                           team_type::wangui};

}  // namespace game::ids::sect
