#pragma once

#include <array>

// Trait combinations (`combo`) that the rules test by number; they are found when a life starts and
// have no asset of the pack. A rule that needs another combination names it here first.
namespace game::ids {

namespace combo {
// 清白之身: the bounty stays 0.
inline constexpr int qingbai_zhishen = 1;
// 亦正亦邪: justice changes the other way.
inline constexpr int yizheng_yixie = 3;
// Justice never rises above 0.
inline constexpr int xiedao = 7;
// Justice never falls below 0.
inline constexpr int zhengdao = 8;
// 鸳鸯相契: 怜香惜玉 strikes the other sex harder instead.
inline constexpr int yuanyang_xiangqi = 12;
// Everyone starts ten points fonder of the player.
inline constexpr int renyuan = 14;
// 真·平平无奇普通人: 样貌普通 takes two off the bounty.
inline constexpr int zhen_pingping_wuqi = 5;
// Flight always succeeds.
inline constexpr int taopao_bicheng = 9;
// The summoning activity of 万鬼宗 comes back within the year.
inline constexpr int zhaogui_jisu = 15;
}  // namespace combo

// Every combination above; the title menu's handbook holds them, not the pack, so the content
// check has no asset to find them in.
inline constexpr std::array all_combos = {
    combo::qingbai_zhishen, combo::yizheng_yixie, combo::xiedao, combo::zhengdao, combo::yuanyang_xiangqi,
    combo::renyuan, combo::zhen_pingping_wuqi, combo::taopao_bicheng, combo::zhaogui_jisu};

}  // namespace game::ids
