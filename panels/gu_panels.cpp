#include "panels/gu_panels.hpp"

#include "shell/game_controls.hpp"

namespace game {

void gu_panels::build_on_canvas(engine::game_object& canvas) {
  auto refine = game_panel(canvas, "liangu_plane", false);
  liangu_plane = refine;
  liangu_mea_transform = holder(*refine, "liangu_mea_transform");
  select_guyin_button = game_button(*refine, "select_guyin_button", "选择蛊引");
  clear_guyin_button = game_button(*refine, "clear_guyin_button", "清空");
  liangu_button = game_button(*refine, "liangu_button", "炼蛊");
  close_liangu_button = game_button(*refine, "close_liangu_button", "关闭");
  auto plant = game_panel(canvas, "xiagu_plane", false);
  xiagu_plane = plant;
  xiagu_button = game_button(*plant, "xiagu_button", "下蛊");
  xiagu_link_transform = holder(*plant, "xiagu_link_transform");
}

void gu_panels::start() {
  const auto panel = self<gu_panels>();
  bind_click(select_guyin_button, panel, &gu_panels::select_guyin_button_click);
  bind_click(clear_guyin_button, panel, &gu_panels::clear_guyin_button_click);
  bind_click(liangu_button, panel, &gu_panels::liangu_button_click);
  bind_click(close_liangu_button, panel, &gu_panels::close_liangu_button_click);
  bind_click(xiagu_button, panel, &gu_panels::xiagu_button_click);
}

// TODO(stub): the gu-refining panel.
void gu_panels::select_guyin_button_click() {}
void gu_panels::clear_guyin_button_click() {}
void gu_panels::liangu_button_click() {}
void gu_panels::close_liangu_button_click() {}

// TODO(stub): the insect picker that follows the payment, and the planting itself.
void gu_panels::xiagu_button_click() { game_base_ui::check_remove_ac_point(30); }

}  // namespace game
