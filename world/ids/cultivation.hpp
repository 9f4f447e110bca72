#pragma once

#include <array>

// The events of cultivation and learning: gifts of elements and skills, the inner core, training,
// gathering herbs, poisons and gu materials, and an immortal's gift.
namespace game::ids::cultivation {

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
// Choices of the inner core's element, gold to ground.
inline constexpr int neidan_jin = 482;
inline constexpr int neidan_tu = 486;
inline constexpr int neidan_xiulian = 487;
inline constexpr int neidan_faxian = 488;
inline constexpr int buzhuo = 537;
inline constexpr int shiyue_gushi = 541;
inline constexpr int du_chuancheng = 584;
inline constexpr int feng_chuancheng = 585;
inline constexpr int xianren_zengli = 600;

// Skills these events teach or take off the pool.
inline constexpr int skill_of_465 = 39;
inline constexpr int event_taken_by_465 = 377;
inline constexpr int poison_skill = 73;
inline constexpr int wind_skill = 75;
// The skills that the technique library never offers.
inline constexpr std::array library_withheld = {0,  1,  2,  7,  12, 14, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27,
                                                29, 30, 31, 32, 33, 39, 40, 41, 43, 44, 45, 47, 49, 50, 51, 52,
                                                53, 54, 55, 56, 59, 60, 62, 68, 69, 70, 71, 72, 74, 76, 77, 78,
                                                79, 80, 81, 82, 83, 84, 85, 87, 88, 89, 90, 91, 92, 93, 94};
// The pills and books an immortal may give.
inline constexpr std::array immortal_pills = {0, 1, 3, 4, 5, 7, 9};
inline constexpr std::array immortal_books = {20, 28};
// The technique library renews after this many years.
inline constexpr int library_renewal_years = 4;

}  // namespace game::ids::cultivation
