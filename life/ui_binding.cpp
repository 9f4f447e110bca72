#include "life/game_base_ui.hpp"

namespace game {

// The screen's own controls: time, saving, tutorials, the log. Each panel binds its own.
void game_base_ui::start_ui_bind() {
  const auto screen = self<game_base_ui>();
  next_time_button->on_click.add_listener([screen] { screen->next_time(false, true, -1); });
  sure_next_time->on_click.add_listener([screen] {
    screen->next_time(false, false, -1);
    screen->next_time_ask_plane->set_active(false);
  });
  bind_save_button();
  bind_save_quit_button();
  course_button->on_click.add_listener([screen] { screen->course_button_click(); });
  display_big_small_tips_button->on_click.add_listener([screen] { screen->display_big_small_tips_button_click(); });
}

}  // namespace game
