#include "shell/ad_cooldown.hpp"

#include <algorithm>
#include <cmath>

namespace game {

float restored_ad_cd(int stored_cd, const engine::date_time& started, const engine::date_time& now) {
  if (stored_cd <= 0) return 0;
  const double elapsed = now.seconds_since(started);
  if (elapsed > stored_cd) return 0;
  // Only the minutes and seconds of the span count: an hour more or less is not seen.
  const double counted = std::fmod(std::trunc(elapsed), 3600.0);
  const double left = std::clamp(static_cast<double>(stored_cd) - counted, 0.0, static_cast<double>(stored_cd));
  return static_cast<float>(left);
}

bool is_new_ad_day(const engine::date_time& ad_time, const engine::date_time& today) {
  return ad_time.date().ticks != today.date().ticks;
}

}  // namespace game
