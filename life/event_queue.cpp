#include <algorithm>
#include <memory>
#include <vector>

#include "life/event_system.hpp"
#include "life/battle_runner.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/event_queue_codes.hpp"

namespace game {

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

void game_base_ui::remove_event(int id) { checked(sp).remove_event(id); }

void game_base_ui::start_fight() {
  // A fight whose party could not be made is no fight: the queue goes on as after -4, and the last
  // battle's outcome is never played again.
  if (enemys.empty()) {
    creat_next_event();
    return;
  }
  fight_plane->set_active(true);
  fight_background_plane->set_active(true);
  const bool can_run = std::find(can_run_list.begin(), can_run_list.end(), fight_id) != can_run_list.end();
  fight_plane->get_component<battle_runner>()->start_fight(p, partners, enemys, can_run, fight_id);
}

}  // namespace game
