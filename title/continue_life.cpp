#include "title/continue_life.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/save_date.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/map_tool.hpp"
#include "world/season.hpp"

// Continuing a saved life. It runs on the kept manager, so that it outlives the title scene.
namespace game {

namespace {

// The realms' owners are not stored in a save: each realm is given its character again.
void give_realms_their_owner(const std::shared_ptr<player>& owner) {
  for (const auto& realm : checked(owner).jingjie_list) checked(realm).master = owner;
}

}  // namespace

engine::routine load_save(main_manager& m) {
  // Without the life's file there is nothing to continue: the title stays.
  if (!std::filesystem::exists(save_date::life_folder(1) / "savedate.bin")) {
    main_manager::global_tips("没有找到存档", 0);
    co_return;
  }
  m.is_saved = true;
  engine::runtime::current().load_scene(2);
  co_await engine::wait_seconds(0.5f);
  auto sp = std::make_shared<special_value>(save_date::load(1, true));
  game_base_ui& ui = game_base_ui::instance.get();
  ui.game_plane->set_active(true);
  ui.p = sp->p;
  ui.partners = sp->partners.value_or(std::vector<std::shared_ptr<npc>>{});
  ui.sp = sp;
  give_realms_their_owner(ui.p);
  for (const auto& partner : ui.partners) give_realms_their_owner(partner);
  for (const auto& character : sp->npcs) give_realms_their_owner(character);
  ui.season_text->value = season::get_season_name(sp->season);
  ui.dynasty_text->value = sp->now_dynasty.get_dynasty_name_time(sp->is_chengxian, checked(ui.p));
  ui.weather_text->value = sp->now_weather.get_weather_name();
  ui.saved_life_installed();
  if (!sp->is_chengxian) {
    ui.now_stay_name->value =
        "当前位置:" + sp->now_stay_zhouname + "—" + map_tool::get_map_name_dictionary().at(sp->now_place);
  }
  if (sp->is_select_event) sp->next_event.push_back(sp->event_id);
  if (!sp->next_event.empty()) ui.creat_next_event();
}

}  // namespace game
