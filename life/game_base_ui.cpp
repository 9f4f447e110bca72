#include "life/game_base_ui.hpp"

#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/ids/course.hpp"
#include "world/text_format.hpp"

namespace game {

engine::ref<game_base_ui> game_base_ui::instance;

void game_base_ui::awake() {
  instance = self<game_base_ui>();
  m = engine::find_object_of_type<main_manager>();
  p = m->this_player;
  // Until the traits are confirmed (or a saved life is continued) the race panel, which shows
  // itself when it wakes, and what it opens are all there is to act on.
  game_plane->set_active(false);
  register_live_game(std::static_pointer_cast<running_life>(std::static_pointer_cast<game_base_ui>(shared_from_this())));
  course::display_course(ids::course::xingdongli);
  course::display_course(ids::course::shijian_xuanze);
}

void game_base_ui::start() {
  checked(p).name = player_data::load().player_name;
  start_ui_bind();
  if (m->is_saved) {
    // The continue routine installs the saved world next and only then shows the game panel, so
    // that nothing of the fresh world below it can be pressed or saved; the panels of a new life go.
    on_life_continued.run();
    m->is_saved = false;
    return;
  }
  seed_new_world();
}

void game_base_ui::update() {
  const special_value& world = *sp;
  const player& hero = checked(p);
  ac_point_text->value = compose("{0}", {std::to_string(world.ac_point)});
  main_menu_text.at(0)->value = or_empty(hero.name);
  main_menu_text.at(1)->value =
      compose("体术:{0}\n灵力:{1}\n智慧:{2}\n最高境界:{3}\n",
              {std::to_string(hero.body_art), std::to_string(hero.strength), std::to_string(hero.intelligence),
               checked(hero.find_max_rank_jingjie()).get_jingjie_name()});
  main_menu_text.at(2)->value =
      compose("财富:{0}\n道义:{1}\n悬赏:{2}\n",
              {std::to_string(hero.money), std::to_string(hero.justice), std::to_string(hero.reward_money)});
  // A tap anywhere skips the rest of the time overlay; the press that started it, taken in the
  // same frame, does not.
  if (engine::input::get_mouse_button_down(0) && season_run_plane->active_self() &&
      engine::runtime::current().frame_count() > season_run_shown_frame_) {
    season_run_plane->set_active(false);
  }
}

void game_base_ui::on_destroy() {
  if (instance.lock().get() == this) instance.reset();
  if (has_live_game() && &live_game() == this) register_live_game({});
}

void game_base_ui::event_panel_closed() { on_event_panel_closed.run(); }

void game_base_ui::player_moved() { on_player_moved.run(); }

void game_base_ui::saved_life_installed() { on_saved_life_installed.run(); }


void game_base_ui::close_main_planes(int index) {
  for (std::size_t i = 0; i < main_planes.size(); ++i) {
    if (static_cast<int>(i) != index) main_planes.at(i)->set_active(false);
  }
}

}  // namespace game
