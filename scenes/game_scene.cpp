#include "scenes/game_scene.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "events/event_effect_families.hpp"
#include "life/game_base_ui.hpp"
#include "panels/action_panel.hpp"
#include "panels/character_panel.hpp"
#include "shell/game_controls.hpp"
#include "panels/life_skill_panel.hpp"
#include "panels/panel_list.hpp"
#include "panels/team_panel.hpp"
#include "scenes/course_popup.hpp"
#include "scenes/game_event_panel.hpp"

namespace game {

namespace {

using engine::layout;

// The status area: the player's values, the calendar, the place and the action points.
void build_status(game_base_ui& ui, engine::game_object& view) {
  auto values = game_row(view, "main_menu");
  ui.main_menu_text.at(0) = game_label(*values, "name", "", 16);
  ui.main_menu_text.at(1) = game_label(*values, "powers", "", 13);
  ui.main_menu_text.at(2) = game_label(*values, "standing", "", 13);
  auto calendar = game_row(view, "calendar");
  ui.dynasty_text = game_label(*calendar, "dynasty_text", "");
  ui.season_text = game_label(*calendar, "season_text", "春");
  ui.weather_text = game_label(*calendar, "weather_text", "");
  ui.now_stay_name = game_label(view, "now_stay_name", "");
  auto points = game_row(view, "ac_point");
  game_label(*points, "caption", "行动力:");
  ui.ac_point_text = game_label(*points, "ac_point_text", "0");
}

// The message log, and its enlarged copy drawn above the whole screen.
void build_message_log(game_base_ui& ui, engine::game_object& view, engine::game_object& canvas) {
  auto log = game_scroll_area(view, "small_tips", 260);
  ui.small_tips_text = game_label(log->content.get(), "small_tips_text", "", 13);
  auto big = game_panel(canvas, "big_small_tips_plane", false);
  ui.big_small_tips_plane = big;
  auto big_log = game_scroll_area(*big, "big_small_tips", 560);
  ui.big_small_tips_text = game_label(big_log->content.get(), "big_small_tips_text", "", 13);
  // Closing the enlarged view from inside it is the scene's own control.
  game_close_button(*big, "close", "收起");
}

// The commands of the main screen; the first four open the main panels, which bind them.
void build_commands(game_base_ui& ui, engine::game_object& view) {
  auto commands = game_grid(view, "commands", 3);
  panel_of<action_panel>(ui).ac_display_button = game_button(*commands, "ac_display_button", "行动");
  panel_of<character_panel>(ui).character_button = game_button(*commands, "character_button", "人物");
  panel_of<team_panel>(ui).team_button = game_button(*commands, "team_button", "门派");
  panel_of<life_skill_panel>(ui).life_button = game_button(*commands, "life_button", "生活");
  ui.display_big_small_tips_button = game_button(*commands, "display_big_small_tips_button", "日志");
  ui.course_button = game_button(*commands, "course_button", "教程");
  ui.save_data_button = game_button(*commands, "save_data_button", "存档");
  ui.save_quit_data_button = game_button(*commands, "save_quit_data_button", "存档并退出");
  ui.next_time_button = game_button(*commands, "next_time_button", "下一年");
}

// What stays in front of every event panel: the time overlay and the year's confirmation.
void build_front_layer(game_base_ui& ui, engine::game_object& game_plane) {
  auto front = game_plane.add_child("front_layer");
  // Its two panels stack over the screen and each covers it while shown; the year's question is
  // built over the time overlay.
  front->add_component<layout>()->arrange = layout::kind::overlay;
  place_in_overlay(*front, layout::anchor::middle_center, 300);
  auto overlay = game_panel(*front, "season_run_plane", false);
  ui.season_run_plane = overlay;
  ui.season_run_text = game_label(*overlay, "season_run_text", "", 18);
  ui.season_run_text->alignment = engine::text_alignment::middle_center;
  // While time passes the overlay covers the screen; a tap anywhere skips it, and so does its own
  // control, which a person can see and a front-end can list.
  game_close_button(*overlay, "skip_season_run_button", "跳过");

  auto ask = game_panel(*front, "next_time_ask_plane", false);
  ui.next_time_ask_plane = ask;
  game_label(*ask, "question", "你还有不少行动力没有用完,确定要度过这一年吗？");
  auto answers = game_row(*ask, "answers");
  ui.sure_next_time = game_button(*answers, "sure_next_time", "确定");
  game_button(*answers, "cancel", "再想想")->on_click.add_listener([ask] { ask->set_active(false); });
}

// The tutorial list: a scrolling list of rows under the panel's first child's first child.
void build_tutorial_list(game_base_ui& ui, engine::game_object& canvas) {
  auto panel = game_panel(canvas, "course_lister_plane", false);
  ui.course_lister_plane = panel;
  auto list = panel->add_child("list");
  auto view = game_scroll_area(*list, "viewport", 480);
  view->content->add_component<layout>()->spacing = 4;
  game_close_button(*panel, "close", "关闭");
}

}  // namespace

void build_game_scene() {
  install_event_effects();
  auto canvas = engine::game_object::create("game_canvas");
  canvas->add_component<layout>()->arrange = layout::kind::overlay;
  auto ui = canvas->add_component<game_base_ui>();
  ui->course_gameobject = course_popup;
  ui->event_system_perfab = event_system_perfab;
  ui->ordinary_black_small_button = ordinary_black_small_button;

  const auto panels = add_screen_panels(canvas.get());

  auto game_plane = canvas->add_child("game_plane");
  game_plane->add_component<layout>()->arrange = layout::kind::overlay;
  ui->game_plane = game_plane;
  auto view = game_panel(*game_plane, "main_view", true);
  build_status(ui.get(), *view);
  build_message_log(ui.get(), *view, canvas.get());
  build_commands(ui.get(), *view);
  for (const auto& panel : panels) panel->build_in_view(*view);
  ui->main_planes = {panel_of<character_panel>(ui.get()).character_plane, panel_of<team_panel>(ui.get()).team_plane,
                     panel_of<action_panel>(ui.get()).ac_plane, panel_of<life_skill_panel>(ui.get()).life_plane};
  build_front_layer(ui.get(), *game_plane);

  for (const auto& panel : panels) panel->build_on_canvas(*canvas);
  build_tutorial_list(ui.get(), *canvas);
}

}  // namespace game
