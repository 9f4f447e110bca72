#pragma once

#include <array>

// Extra activities (`extra_activaty`) that the rules open by number. A rule that needs another
// names it here first.
namespace game::ids {

namespace extra_activaty {
// Brewing pills, which a god keeps with selling, and which the alchemist scholar's notes open.
inline constexpr int liandan = 0;
// Selling, open everywhere from the start of a life.
inline constexpr int chushou_wupin = 1;
// The divine-item panel (event shenqi_yangcheng).
inline constexpr int shenqi_yangcheng = 7;
// Forging at a smithy, and the technique library of the exiled prince.
inline constexpr int dazao_wupin = 4;
inline constexpr int liuluo_gongfa = 5;
// The auction house and the gambling house, open everywhere once visited.
inline constexpr int paimaichang = 2;
inline constexpr int jubaofang = 3;
}  // namespace extra_activaty

// Every extra activity above, which the content check finds in its asset.
inline constexpr std::array all_extra_activities = {
    extra_activaty::liandan, extra_activaty::chushou_wupin, extra_activaty::shenqi_yangcheng, extra_activaty::dazao_wupin,
    extra_activaty::liuluo_gongfa, extra_activaty::paimaichang, extra_activaty::jubaofang};

}  // namespace game::ids
