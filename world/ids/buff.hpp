#pragma once

#include <array>

// Buffs that the rules give or test by number. A rule that needs another buff names it here first.
namespace game::ids {

namespace buff {
// 精力十足: every larger action costs five points less.
inline constexpr int thrifty = 12;
inline constexpr int tishu_sun_1 = 1;
inline constexpr int tishu_sun_2 = 2;
inline constexpr int lingli_sun_1 = 3;
// The injuries a battle leaves: a light one, and the heavy one that a second light one becomes.
inline constexpr int qingshang = 6;
inline constexpr int zhongshang = 7;
inline constexpr int zainan_hufu = 9;
inline constexpr int gu_zhou = 10;
// 玄青之毒: a fifth of the hp gone when a battle starts.
inline constexpr int xuanqing_zhidu = 5;
// 战意: the killers of 蚀月 grow with its level.
inline constexpr int zhanyi = 11;
// 魅心, which the charm pill gives once for each rank.
inline constexpr int meixin = 8;
}  // namespace buff

// Every buff above, which the content check finds in the buff asset.
inline constexpr std::array all_buffs = {
    buff::thrifty, buff::tishu_sun_1, buff::tishu_sun_2, buff::lingli_sun_1, buff::qingshang, buff::zhongshang,
    buff::zainan_hufu, buff::gu_zhou, buff::xuanqing_zhidu, buff::zhanyi, buff::meixin};

}  // namespace game::ids
