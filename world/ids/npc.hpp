#pragma once

#include <array>

// The world's named characters; the sect characters hold the ids from npc_tool::first_team_npc_id.
// A rule that needs another named character names it here first.
namespace game::ids {

namespace npc {
// 亦心, the thief of 九罗城: cultivates faster and may rob a player gone astray.
inline constexpr int yixin = 5;
inline constexpr int rongyuan_xianzi = 6;
inline constexpr int luo_xuehe = 8;
}  // namespace npc

namespace fighter {
// The record id of a fighter made for one battle (a helper, a follower, a placeholder): never the
// main player's 0, so his own rules do not fire for it.
inline constexpr int made = -11;
}  // namespace fighter

// Every named character above; they are made by the rules, not read from the pack, so the content
// check has no asset to find them in.
inline constexpr std::array all_npcs = {npc::yixin, npc::rongyuan_xianzi, npc::luo_xuehe};

}  // namespace game::ids
