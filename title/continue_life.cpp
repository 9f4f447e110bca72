#include "title/continue_life.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/save_date.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/event_talk.hpp"
#include "world/map_tool.hpp"
#include "world/season.hpp"

// Continuing a saved life. It runs on the kept manager, so that it outlives the title scene.
namespace game {

namespace {

// The realms' owners are not stored in a save: each realm is given its character again.
void give_realms_their_owner(const std::shared_ptr<player>& owner) {
  for (const auto& realm : checked(owner).jingjie_list) checked(realm).master = owner;
}

// What the screen of a continued life shows at once, worked out from the saved world.
struct continued_labels {
  std::string season;
  std::string dynasty;
  std::string weather;
  // The place, except for an ascended life, which stands nowhere on the map.
  std::optional<std::string> place;
};

// Gives the realms their owners and works out the labels; throws what a damaged world raises.
continued_labels labels_of(special_value& sp) {
  give_realms_their_owner(sp.p);
  for (const auto& partner : sp.partners.value_or(std::vector<std::shared_ptr<npc>>{})) give_realms_their_owner(partner);
  for (const auto& character : sp.npcs) give_realms_their_owner(character);
  continued_labels labels;
  labels.season = season::get_season_name(sp.season);
  labels.dynasty = sp.now_dynasty.get_dynasty_name_time(sp.is_chengxian, checked(sp.p));
  labels.weather = sp.now_weather.get_weather_name();
  if (!sp.is_chengxian) {
    labels.place = "当前位置:" + sp.now_stay_zhouname + "—" + map_tool::get_map_name_dictionary().at(sp.now_place);
  }
  return labels;
}

// The events the continued screen opens at once (the queue's head and the event that was open)
// must be there to open.
void require_events_to_reopen(const special_value& sp) {
  std::vector<int> opened = sp.next_event;
  if (sp.is_select_event) opened.push_back(sp.event_id);
  for (const int id : opened) {
    if (id >= 0) checked(event_talk::get_event_data_by_id(id));
  }
}

}  // namespace

engine::routine load_save(main_manager& m) {
  // Without the life's file there is nothing to continue: the title stays.
  if (!std::filesystem::exists(save_date::life_folder(1) / "savedate.bin")) {
    main_manager::global_tips("没有找到存档", 0);
    co_return;
  }
  // The whole life is read, and all that its screen will show worked out, before the title goes
  // or anything is counted: a life that cannot be continued leaves the title as it was, with the
  // error panel over it, and its files as they were.
  std::shared_ptr<special_value> sp;
  continued_labels labels;
  try {
    sp = std::make_shared<special_value>(save_date::load(1, false));
    labels = labels_of(*sp);
    require_events_to_reopen(*sp);
    save_date::count_load(1);
  } catch (const std::exception& fault) {
    engine::log::error(std::string("the saved life cannot be continued: ") + fault.what(), "load_save");
    co_return;
  }
  m.is_saved = true;
  engine::runtime::current().load_scene(2);
  co_await engine::wait_seconds(0.5f);
  game_base_ui& ui = game_base_ui::instance.get();
  ui.p = sp->p;
  ui.partners = sp->partners.value_or(std::vector<std::shared_ptr<npc>>{});
  ui.sp = sp;
  ui.season_text->value = labels.season;
  ui.dynasty_text->value = labels.dynasty;
  ui.weather_text->value = labels.weather;
  if (labels.place) ui.now_stay_name->value = *labels.place;
  // Only now is there a life behind the screen's controls.
  ui.game_plane->set_active(true);
  ui.saved_life_installed();
  if (sp->is_select_event) sp->next_event.push_back(sp->event_id);
  if (!sp->next_event.empty()) ui.creat_next_event();
}

}  // namespace game
