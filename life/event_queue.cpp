#include <algorithm>
#include <memory>
#include <vector>

#include "combat/fight_script.hpp"
#include "events/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/event_queue_codes.hpp"

namespace game {

namespace {

// Removes the first entry of a list that matches, if there is one.
template <class List, class Match>
void remove_first(List& list, Match match) {
  const auto found = std::find_if(list.begin(), list.end(), match);
  if (found != list.end()) list.erase(found);
}

}  // namespace

void game_base_ui::creat_next_event() {
  std::vector<int>& queue = sp->next_event;
  if (queue.empty()) return;
  const int head = queue.front();
  queue.erase(queue.begin());
  creat_event(head);
}

void game_base_ui::creat_event(int event_id) {
  switch (event_id) {
    case skip_goto:
      instance->creat_next_event();
      return;
    case start_fight_goto:
      start_fight();
      return;
    case end_life_goto:
      main_manager::toreward();
      return;
    default: break;
  }
  const auto panel = engine::instantiate(event_system_perfab, game_plane.get());
  // Second-to-last: above every panel opened before, and still behind the game panel's front layer.
  panel->set_sibling_index(game_plane->child_count() - 2);
  const auto shown = panel->get_component<event_system>();
  shown->event_id = event_id;
  shown->sp = sp;
  shown->p = p;
}

void game_base_ui::remove_event(int id) {
  special_value& world = *sp;
  remove_first(world.timing_list, [id](const std::shared_ptr<timing_event>& t) { return t && t->add_event == id; });
  remove_first(world.season_timing_list,
               [id](const std::shared_ptr<season_timing_event>& t) { return t && t->add_event == id; });
  remove_first(world.next_event, [id](int entry) { return entry == id; });
  remove_first(world.ordinary_event_pool, [id](int entry) { return entry == id; });
}

void game_base_ui::start_fight() {
  fight_plane->set_active(true);
  fight_background_plane->set_active(true);
  const bool can_run = std::find(can_run_list.begin(), can_run_list.end(), fight_id) != can_run_list.end();
  fight_script::instace->start_fight(p, partners, enemys, can_run, fight_id);
}

}  // namespace game
