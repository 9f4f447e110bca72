#pragma once

#include "engine/clock.hpp"

namespace game {

// The advert cool-down left at `now` of one that began at `started` and lasted `stored_cd`
// seconds, as the manager restores it when the game starts again: 0 once it has ended, else the
// stored length less the whole seconds elapsed (counted by the minutes and seconds of the span).
// The result never leaves [0, stored_cd], so a clock that went back gives no longer wait than was
// stored.
float restored_ad_cd(int stored_cd, const engine::date_time& started, const engine::date_time& now);

// The stored advert day is over: the count belongs to another day than `today`.
bool is_new_ad_day(const engine::date_time& ad_time, const engine::date_time& today);

}  // namespace game
