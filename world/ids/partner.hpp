#pragma once

#include <array>

// Partners that the rules tell apart by number. A rule that needs another partner names it here
// first.
namespace game::ids {

namespace partner {
inline constexpr int jingyao = 2;
// She never joins a battle.
inline constexpr int qiuji = 4;
inline constexpr int yu_zhiqing = 1;
// The spider girl, named by a story event; the player's spouse from the start.
inline constexpr int zhizhu_jing = 3;
inline constexpr int huangzai_huashen = 7;
}  // namespace partner

// Every partner above; partners are made by the rules, not read from the pack, so the content
// check has no asset to find them in.
inline constexpr std::array all_partners = {
    partner::jingyao, partner::qiuji, partner::yu_zhiqing, partner::zhizhu_jing, partner::huangzai_huashen};

}  // namespace game::ids
