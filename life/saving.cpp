#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/routine.hpp"
#include "engine/stop_hold.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/save_beside.hpp"
#include "persistence/save_date.hpp"
#include "persistence/save_error.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/int_conversion.hpp"
#include "world/json/copy_value.hpp"

namespace game {

namespace {

// The one life slot.
constexpr int life_slot = 1;
// The wait before a save from the controls, and before quitting after one.
constexpr double save_wait_seconds = 0.5;
// The wait of the autosave is the year step's; these are the endings'.
constexpr double death_wait_seconds = 5;
constexpr double leave_world_wait_seconds = 20;

// The event of the topmost event panel still open: what it shows once it has had its first frame,
// else the id it was opened for. Panels close in any order, so the last one opened need not be
// the one on top of what is left.
std::optional<int> topmost_open_event(const engine::game_object& game_plane) {
  const auto& children = game_plane.children();
  for (auto at = children.rbegin(); at != children.rend(); ++at) {
    const auto panel = (*at)->get_component<event_system>();
    if (!panel) continue;
    const auto& shown = panel->shown_event();
    return shown ? shown->id : panel->event_id;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const save_ticket> game_base_ui::begin_save() {
  special_value& world = checked(sp);
  if (const auto open = topmost_open_event(game_plane.get())) {
    world.is_select_event = true;
    world.event_id = *open;
  } else {
    world.is_select_event = false;
  }
  world.p = p;
  world.partners = partners;
  // The writer gets a copy that shares nothing with the world, which may change in the very next
  // frame; writing its text, the cipher and the disk all run beside the frames.
  std::optional<special_value> copy;
  try {
    copy.emplace(json::copy_value(world));
  } catch (const std::exception& failure) {
    return save_ticket::failed(std::string("cannot save the life: its world cannot be copied: ") + failure.what());
  }
  return save_beside(std::move(*copy), life_slot);
}

void game_base_ui::save_data() {
  const auto ticket = begin_save();
  ticket->wait();
  if (const auto& failure = ticket->failure()) throw save_error(*failure);
}

bool game_base_ui::saved_well(const save_ticket& ticket) {
  const auto& failure = ticket.failure();
  if (failure) engine::log::warning("the life could not be saved: " + *failure, "game_base_ui::save_data");
  return !failure;
}

// A save that the notice has promised holds the program's stop until it is written.
engine::routine game_base_ui::save() {
  const engine::stop_hold promised;
  save_data_button->on_click.remove_all_listeners();
  main_manager::global_tips("正在保存,请勿关闭", 0);
  co_await engine::wait_seconds(save_wait_seconds);
  const auto ticket = begin_save();
  while (!ticket->finished()) co_await engine::next_frame();
  main_manager::global_tips(saved_well(*ticket) ? "存档成功" : "存档失败", 0);
  bind_save_button();
}

engine::routine game_base_ui::save_quit() {
  std::optional<engine::stop_hold> promised(std::in_place);
  save_quit_data_button->on_click.remove_all_listeners();
  main_manager::global_tips("正在保存,请勿关闭", 0);
  co_await engine::wait_seconds(save_wait_seconds);
  const auto ticket = begin_save();
  while (!ticket->finished()) co_await engine::next_frame();
  if (!saved_well(*ticket)) {
    // The life is not on disk: quitting now would lose it, so the screen stays.
    main_manager::global_tips("存档失败", 0);
    bind_save_quit_button();
    co_return;
  }
  main_manager::global_tips("存档成功", 0);
  // The life is on disk: a stop from here on loses nothing.
  promised.reset();
  co_await engine::wait_seconds(save_wait_seconds);
  engine::app::quit();
}

void game_base_ui::bind_save_button() {
  const auto screen = self<game_base_ui>();
  save_data_button->on_click.add_listener([screen] { screen->start_coroutine(screen->save()); });
}

void game_base_ui::bind_save_quit_button() {
  const auto screen = self<game_base_ui>();
  save_quit_data_button->on_click.add_listener([screen] { screen->start_coroutine(screen->save_quit()); });
}

void game_base_ui::dead_ie() { start_coroutine(dead_routine()); }

engine::routine game_base_ui::dead_routine() {
  update_small_tips("你死亡了", small_tips_type::character, true);
  co_await engine::wait_seconds(death_wait_seconds);
  main_manager::toreward();
}

// The two endings run on their event panel and reach the screen anew at each step.
engine::routine game_base_ui::end1_ie() {
  instance->update_small_tips("稍后把你送出这个世界", small_tips_type::character, true);
  co_await engine::wait_seconds(leave_world_wait_seconds);
  save_date::remove_life_folder(life_slot);
  engine::app::quit();
}

engine::routine game_base_ui::end_timer_ie() {
  for (;;) {
    co_await engine::wait_seconds(1);
    player& hero = checked(instance->p);
    hero.age = add_clamped(hero.age, 1);
  }
}

}  // namespace game
