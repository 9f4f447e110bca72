/*
 * Keeps the era calendar and the amnesty that recurs every few years. The yearly step advances
 * year and era, counts down to the amnesty and, when it falls due, posts tips and lowers the
 * player's bounty. Naming turns the same era and year into date text. While is_chengxian is set,
 * the yearly step changes nothing.
 */
#include "world/dynasty.hpp"

#include <array>
#include <charconv>

#include "engine/random.hpp"
#include "world/int_conversion.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

const std::array<const char*, 7> dynasty_name = {"初元", "元嘉", "永始", "建武", "安凤", "成德", "兴安"};
// The years each era lasts; the last one outlasts any life.
const std::array<int, 7> dynasty_length = {30, 30, 40, 25, 35, 30, 1000};
constexpr int last_era = 6;
constexpr int other_era_length = 30;

int length_of_era(int index) {
  if (index < 0 || index > last_era) return other_era_length;
  return dynasty_length.at(static_cast<std::size_t>(index));
}

// Years until the next amnesty: two to five.
int draw_dashe_years() { return engine::random::range(2, 6); }

}  // namespace

const std::vector<std::string> dynasty::dashe_pool = {"圣上新得公主", "圣上新得皇子", "圣上大梦有感", "圣上有感天象",
                                                      "圣上新立贵妃十分宠爱"};

std::string dynasty::get_dynasty_name_time(bool is_chengxian, const player& p) {
  std::string text;
  append_dynasty_name_time(text, is_chengxian, p);
  return text;
}

void dynasty::append_dynasty_name_time(std::string& out, bool is_chengxian, const player& p) {
  // A year's digits, written without a string of their own.
  const auto append_number = [&out](int number) {
    // Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out of
    // room.
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.append(digits.data(), written.ptr);
  };
  if (is_chengxian) {
    out += "第";
    append_number(p.age);
    out += "年";
    return;
  }
  // Writes the clamp back to the member: an index of 7 becomes 6, where the name lookup would
  // otherwise throw.
  if (index > last_era) index = last_era;
  // The first era began three years before the life's first year.
  const int shown = index == 0 ? add_clamped(year, 3) : year;
  out += dynasty_name.at(static_cast<std::size_t>(index));
  if (shown == 0) {
    out += "元";
  } else {
    append_number(shown);
  }
  out += "年";
}

void dynasty::dynasty_year_process() {
  special_value& sp = world_state();
  if (sp.is_chengxian) return;
  year = add_clamped(year, 1);
  // In era 0, year 29 steps to 30, which becomes year 0 of era 1.
  if (year == length_of_era(index)) {
    index = add_clamped(index, 1);
    year = 0;
  }
  // Zero means no countdown is running. A drawn 3 falls due on the third yearly call, counting
  // this one.
  if (next_dashe_year == 0) next_dashe_year = draw_dashe_years();
  const int before = next_dashe_year;
  next_dashe_year = add_clamped(next_dashe_year, -1);
  if (before != 1) return;

  running_life& life = live_game();
  life.update_small_tips("今年因" + get_dashe_name() + "决定大赦天下,大部分在榜悬赏犯悬赏有所降低", small_tips_type::character,
                         false);
  if (sp.is_cisha_huangdi) {
    life.update_small_tips("(你因为有刺杀过皇帝嫌疑无法被赦免)", small_tips_type::none, true);
  } else {
    player& p = main_player();
    int lowered = truncate_to_int(static_cast<float>(p.reward_money) * 0.1f);
    // A bounty of 57 drops by 5; one of 5 truncates to 0 and still drops by 1.
    if (lowered == 0 && p.reward_money > 0) lowered = 1;
    life.update_small_tips(compose("(悬赏-{0})", {std::to_string(lowered)}), small_tips_type::none, true);
    p.change_reward_money(-lowered);
  }
  // Redrawn for a suspect too, so the countdown goes on after an amnesty without relief.
  next_dashe_year = draw_dashe_years();
}

std::string dynasty::get_dashe_name() const {
  return dashe_pool.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(dashe_pool.size()))));
}

}  // namespace game
