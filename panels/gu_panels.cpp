#include "world/int_conversion.hpp"
#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The gu insects: refining a gu from lures on a grid, and planting one in a character.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& canvas) {
  auto refine = game_panel(canvas, "liangu_plane", false);
  ui.liangu_plane = refine;
  ui.liangu_mea_transform = holder(*refine, "liangu_mea_transform");
  ui.select_guyin_button = game_button(*refine, "select_guyin_button", "选择蛊引");
  ui.clear_guyin_button = game_button(*refine, "clear_guyin_button", "清空");
  ui.liangu_button = game_button(*refine, "liangu_button", "炼蛊");
  ui.close_liangu_button = game_button(*refine, "close_liangu_button", "关闭");
  auto plant = game_panel(canvas, "xiagu_plane", false);
  ui.xiagu_plane = plant;
  ui.xiagu_button = game_button(*plant, "xiagu_button", "下蛊");
  ui.xiagu_link_transform = holder(*plant, "xiagu_link_transform");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.select_guyin_button, screen, &game_base_ui::select_guyin_button_click);
  bind_click(ui.clear_guyin_button, screen, &game_base_ui::clear_guyin_button_click);
  bind_click(ui.liangu_button, screen, &game_base_ui::liangu_button_click);
  bind_click(ui.close_liangu_button, screen, &game_base_ui::close_liangu_button_click);
  bind_click(ui.xiagu_button, screen, &game_base_ui::xiagu_button_click);
}

}  // namespace

const panel_group gu_panels{nullptr, &build, &bind};

// TODO(stub): the gu-refining panel.
void game_base_ui::select_guyin_button_click() {}
void game_base_ui::clear_guyin_button_click() {}
void game_base_ui::liangu_button_click() {}
void game_base_ui::close_liangu_button_click() {}

// TODO(stub): the insect picker that follows the payment, and the planting itself.
void game_base_ui::xiagu_button_click() { check_remove_ac_point(30); }

}  // namespace game
