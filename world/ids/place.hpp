#pragma once

#include <array>

// Places that the rules name by number. A rule that needs another place names it here first.
namespace game::ids {

namespace place {
// The capital, where the bureau posts its notices.
inline constexpr int jiuluo = 0;
// The place that holds the trace of partner 2 while she is with the player.
inline constexpr int partner_two_trace = 5;
// The places that explorations, gatherings, the luck roll and the story arcs tell apart.
inline constexpr int yunjie = 1;
inline constexpr int mishi_senlin = 2;
// The depths of the lost forest, where the rare herb grows.
inline constexpr int mishi_shenchu = 3;
// The east sea's places: the calm sea, the nameless isle (partner 2's trace), the thunder sea with
// the fairy's mountain, the camp of the 灵湘 army; and the peak of 岚州.
inline constexpr int jingmi_hai = 4;
inline constexpr int wuming_dao = 5;
inline constexpr int leiting_hai = 6;
inline constexpr int qianren_feng = 7;
inline constexpr int lingxiang_yingdi = 8;
inline constexpr int luoxia_gu = 9;
inline constexpr int qingming_shan = 10;
inline constexpr int taohuayuan = 17;
}  // namespace place

// Every place above, which the content check finds among the place names.
inline constexpr std::array all_places = {place::jiuluo,       place::partner_two_trace, place::yunjie,
                                          place::mishi_senlin, place::mishi_shenchu,     place::jingmi_hai,
                                          place::wuming_dao,   place::leiting_hai,       place::qianren_feng,
                                          place::lingxiang_yingdi, place::luoxia_gu,     place::qingming_shan,
                                          place::taohuayuan};

}  // namespace game::ids
