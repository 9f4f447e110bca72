#pragma once

#include <array>

// The events of cultivation and learning: gifts of elements and skills, the inner core, training,
// gathering herbs, poisons and gu materials, and an immortal's gift.
namespace game::ids {

namespace cultivation {
// The exiled prince's technique library opens.
inline constexpr int gongfa_ku = 5;
// A thief teaches his light fingers.
inline constexpr int xue_xingqie = 78;
// The lingering qi of an old battle.
inline constexpr int zhanchang_yuqi = 105;
// Gifts of one element, gold to ground; a sprite's or a moon-eater's core takes that element.
inline constexpr int yuanqi_jin = 236;
inline constexpr int yuanqi_tu = 240;
// Every body-art class opened at once.
inline constexpr int wuxing_quankai = 260;
inline constexpr int caiyao = 266;
inline constexpr int liandan_xuezhe = 267;
inline constexpr int duanlian_shenti = 390;
inline constexpr int xiulian_lingli = 391;
inline constexpr int kuxiu = 395;
inline constexpr int chuanshou_jineng = 465;
// The story event that 465 takes off the ordinary pool.
inline constexpr int chuanshou_yuyin = 377;
// Choices of the inner core's element, gold to ground.
inline constexpr int neidan_jin = 482;
inline constexpr int neidan_tu = 486;
inline constexpr int neidan_faxian = 488;
inline constexpr int buzhuo = 537;
inline constexpr int shiyue_gushi = 541;
inline constexpr int du_chuancheng = 584;
inline constexpr int feng_chuancheng = 585;
inline constexpr int xianren_zengli = 600;
}  // namespace cultivation

// Every event above, which the content check finds among the events.
inline constexpr std::array all_cultivation_events = {
    cultivation::gongfa_ku,      cultivation::xue_xingqie,   cultivation::zhanchang_yuqi, cultivation::yuanqi_jin,
    cultivation::yuanqi_tu,      cultivation::wuxing_quankai, cultivation::caiyao,        cultivation::liandan_xuezhe,
    cultivation::duanlian_shenti, cultivation::xiulian_lingli, cultivation::kuxiu,        cultivation::chuanshou_jineng,
    cultivation::chuanshou_yuyin, cultivation::neidan_jin,    cultivation::neidan_tu,     cultivation::neidan_faxian,
    cultivation::buzhuo,         cultivation::shiyue_gushi,  cultivation::du_chuancheng, cultivation::feng_chuancheng,
    cultivation::xianren_zengli};

}  // namespace game::ids
