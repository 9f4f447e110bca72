#pragma once

#include <array>

// The events of a sect's daily life that the rules name and the other headers do not: the shop's
// steps, the bureau's suspicion of regicide, the fengu god's offering, the hehuan practice's
// intensities, the jianyi lectures and the sword-heart trait's start. The activities that open
// them are in event.hpp.
namespace game::ids {

namespace sect_life {
// The list of the bureau's store: a good looked at, and the list left.
inline constexpr int junxuku_kan = 208;
inline constexpr int junxuku_likai = 168;
// A sect shop's purchase of the chosen good, and the shop left.
inline constexpr int duihuan = 428;
inline constexpr int shangdian_likai = 429;
// Suspected of the emperor's murder; a thief's trade learnt in hiding.
inline constexpr int cisha_xianyi = 197;
inline constexpr int miaoshou_rumen = 198;
// A fengu member may offer to the god; the offering made, and withheld.
inline constexpr int xianji_zige = 222;
inline constexpr int xian_fengushen = 223;
inline constexpr int bu_xian_fengushen = 224;
// The hehuan practice: the target picked, and the three intensities, gentlest first.
inline constexpr int caibu_lidu = 437;
inline constexpr int caibu_qingwei = 438;
inline constexpr int caibu_zhonggui = 439;
inline constexpr int caibu_daijin = 440;
// The practice on an enemy beaten in battle.
inline constexpr int caibu_baijiang = 448;
// The jianyi lectures, to fellow disciples, in the scripture hall and from the lecture seat.
inline constexpr int jiangjian_tongdao = 442;
inline constexpr int jiangjian_gujing = 443;
inline constexpr int jiangjian_jiangtai = 444;
// The start of a life with the sword-heart trait.
inline constexpr int woxin_yijian = 445;
}  // namespace sect_life

// Every event above, which the content check finds among the event files.
inline constexpr std::array all_sect_life_events = {
    sect_life::junxuku_kan,     sect_life::junxuku_likai,     sect_life::duihuan,           sect_life::shangdian_likai,
    sect_life::cisha_xianyi,    sect_life::miaoshou_rumen,    sect_life::xianji_zige,       sect_life::xian_fengushen,
    sect_life::bu_xian_fengushen, sect_life::caibu_lidu,      sect_life::caibu_qingwei,     sect_life::caibu_zhonggui,
    sect_life::caibu_daijin,    sect_life::caibu_baijiang,    sect_life::jiangjian_tongdao, sect_life::jiangjian_gujing,
    sect_life::jiangjian_jiangtai, sect_life::woxin_yijian};

}  // namespace game::ids
