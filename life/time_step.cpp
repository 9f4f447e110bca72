#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/routine.hpp"
#include "engine/runtime.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/int_conversion.hpp"
#include "world/season.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// Remaining points from which the year press asks first.
constexpr int ask_from_points = 5;

bool has_buff(const player& who, int id) {
  return std::any_of(who.buff_list.begin(), who.buff_list.end(), [id](const auto& b) { return b && b->id == id; });
}

// Everyone of the life grows older: the player, the partners and the world's characters.
void age_everyone(game_base_ui& ui, int years) {
  player& hero = checked(ui.p);
  hero.age = add_clamped(hero.age, years);
  for (const auto& partner : ui.partners) checked(partner).age = add_clamped(partner->age, years);
  for (const auto& other : ui.sp->npcs) checked(other).age = add_clamped(other->age, years);
}

}  // namespace

bool game_base_ui::check_remove_ac_point(int value) {
  game_base_ui& ui = instance.get();
  special_value& world = *ui.sp;
  const int cost = value >= 6 && has_buff(checked(ui.p), ids::buff::thrifty) ? value - 5 : value;
  if (world.ac_point < cost) {
    main_manager::global_tips("行动力不足", 0);
    return false;
  }
  const int start_season = world.season;
  const int old_points = world.ac_point;
  const int new_points = clamp_to_int(static_cast<std::int64_t>(old_points) - cost);
  world.ac_point = new_points;
  const int m = world.max_ac_point;
  // Before a life starts there are no bands to cross.
  if (m <= 0) return true;
  if (old_points < m || static_cast<std::int64_t>(new_points) > 3 * static_cast<std::int64_t>(m)) return true;
  const int steps = (old_points - 1) / m - (new_points - 1) / m;
  for (int step = 0; step < steps; ++step) ui.next_time(true, false, start_season);
  return true;
}

void game_base_ui::next_time(bool is_season, bool is_ask, int start_season) {
  special_value& world = *sp;
  // The clock of a life starts with the life; the screen before it has no year to end.
  if (world.max_ac_point <= 0) return;
  if (is_ask && !is_season && world.ac_point >= ask_from_points) {
    next_time_ask_plane->set_active(true);
    return;
  }
  // Only the overlay of an earlier step goes: a pending save or death must still run its course.
  if (season_run_routine) stop_coroutine(season_run_routine);
  std::string overlay = "正在流逝到下一年";
  if (is_season) {
    const int from = start_season == -1 ? world.season : start_season;
    overlay = season::get_season_name(from) + "->" + season::get_season_name(world.season == 3 ? 0 : add_clamped(world.season, 1));
  }
  season_run_routine = start_coroutine(season_run(overlay + "\n其他人物行动中..."));
  on_time_step.run();
  if (!is_season) {
    check_remove_ac_point(world.ac_point);
    world.ac_point = clamp_to_int(4 * static_cast<std::int64_t>(world.max_ac_point));
    small_tips_text->value.clear();
    big_small_tips_text->value.clear();
  }
  if (world.is_chengxian) {
    world.season = 0;
    age_everyone(*this, 10);
    process_season();
    process_year();
    life_process();
  } else if (is_season) {
    world.season = add_clamped(world.season, 1);
    process_season();
  } else {
    world.season = 0;
    age_everyone(*this, 1);
    process_season();
    process_year();
    life_process();
  }
  if (!world.next_event.empty()) creat_next_event();
}

engine::routine game_base_ui::season_run(std::string s) {
  season_run_plane->set_active(true);
  season_run_shown_frame_ = engine::runtime::current().frame_count();
  season_run_text->value = "时间流动:\n";
  for (const std::string& character : code_points(s)) {
    season_run_text->value += character;
    co_await engine::wait_seconds(0.1);
  }
  co_await engine::wait_seconds(0.4);
  season_run_plane->set_active(false);
}

}  // namespace game
