#pragma once

#include <array>

// Tutorials (`course`) that the rules show by number. A rule that needs another tutorial names it
// here first.
namespace game::ids {

namespace course {
// Shown when the game screen opens.
inline constexpr int xingdongli = 1;
inline constexpr int shijian_xuanze = 2;
// Shown at the first change of the bounty.
inline constexpr int xuanshang = 7;
inline constexpr int skill_exp = 6;
inline constexpr int jianyi = 8;
// The sword intent's extra hit.
inline constexpr int jianyi_effect = 12;
// The fortune teller's stall.
inline constexpr int suanming = 13;
// The unaffiliated realm at 16.
inline constexpr int chengnian = 0;
// The first autosave.
inline constexpr int auto_save = 5;
// The world disaster's notice: a hard fight that the text of an event warns of.
inline constexpr int qiyu = 11;
// The four guardians.
inline constexpr int sixiang = 9;
// The first pill taken, and the first item used from the bag.
inline constexpr int danyao = 3;
inline constexpr int wupin = 4;
}  // namespace course

// Every tutorial above, which the content check finds in the tutorial asset.
inline constexpr std::array all_courses = {
    course::xingdongli, course::shijian_xuanze, course::xuanshang, course::skill_exp, course::jianyi,
    course::jianyi_effect, course::suanming, course::qiyu, course::chengnian, course::auto_save, course::sixiang,
    course::danyao, course::wupin};

}  // namespace game::ids
