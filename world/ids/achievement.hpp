#pragma once

#include <array>

#include "world/ids/joined.hpp"

// Achievements of the title menu's handbook that the rules unlock by number. A rule that needs
// another names it here first.
namespace game::ids {

namespace achievement {
// A body-art master ascends.
inline constexpr int body_art_ascension = 3;
// The inn that drugs its guests, exposed by a healer of the bureau.
inline constexpr int heidian = 19;
// More than three immortal pills taken.
inline constexpr int xianpin_danyao = 11;
// The items that change a body for good: the phoenix bone mastered, the mermaid scale, the
// inner pill of 离阳 and the demon-sealing stone swallowed.
inline constexpr int fenghuang_gu = 4;
inline constexpr int jiaoren_linpian = 7;
inline constexpr int liyang_neidan = 10;
inline constexpr int fengyao_shi = 15;
// Ascending as a war god, and ascending with 筋骨迟钝, 经脉尽断 and 武神 together.
inline constexpr int wushen_feisheng = 14;
inline constexpr int canqu_chengshen = 18;
// The ending that leaves the world (an ending's entry, past shell::first_ending_id).
inline constexpr int likai_shijie = 1000;
// The goddess of 焚谷 slain.
inline constexpr int shenhua_gushu = 13;
// Married to the childhood friend; cultivating with a spouse; 秋霁 reported; the fairy met.
inline constexpr int qingmei_zhuma = 5;
inline constexpr int shuangxiu = 6;
inline constexpr int gaofa_qiuji = 12;
inline constexpr int xianzi_xiangjian = 17;
// A partner joins the party; the four lords' thunder outlived.
inline constexpr int jieban_tongxing = 9;
inline constexpr int shenlei_jiashen = 16;
// The achievements that story events record through their plain changes (the table of
// events/plain_deltas.hpp): the first demon slain alone (event 149), the flower valley entered
// after twenty-five years (151) and the first walk through a cultivators' market (303).
inline constexpr std::array<int, 3> by_events = {1, 2, 8};
}  // namespace achievement

namespace shell {
// Achievement handbook entries from this id on are endings, known by the ending's own id.
inline constexpr int first_ending_id = 1000;
}  // namespace shell

// Every achievement and ending above: the content check holds the title menu's handbook against
// them. first_ending_id bounds the handbook's entries, it names no achievement.
inline constexpr auto all_achievements = detail::joined(achievement::by_events, std::array{
    achievement::body_art_ascension, achievement::heidian, achievement::xianpin_danyao, achievement::fenghuang_gu,
    achievement::jiaoren_linpian, achievement::liyang_neidan, achievement::fengyao_shi,
    achievement::wushen_feisheng, achievement::canqu_chengshen, achievement::likai_shijie,
    achievement::shenhua_gushu, achievement::qingmei_zhuma, achievement::shuangxiu, achievement::gaofa_qiuji,
    achievement::xianzi_xiangjian, achievement::jieban_tongxing, achievement::shenlei_jiashen});

}  // namespace game::ids
