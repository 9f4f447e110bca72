#include "world/dynasty.hpp"

#include <array>

#include "world/int_conversion.hpp"
#include "world/player.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {
const std::array<const char*, 7> dynasty_name = {"初元", "元嘉", "永始", "建武", "安凤", "成德", "兴安"};
constexpr int last_era = 6;
}  // namespace

std::string dynasty::get_dynasty_name_time(bool is_chengxian, const player& p) {
  if (is_chengxian) return compose("第{0}年", {std::to_string(p.age)});
  if (index > last_era) index = last_era;
  // The first era began three years before the life's first year.
  const int shown = index == 0 ? add_clamped(year, 3) : year;
  const std::string year_text = shown == 0 ? "元" : std::to_string(shown);
  return std::string(dynasty_name.at(static_cast<std::size_t>(index))) + year_text + "年";
}

}  // namespace game
