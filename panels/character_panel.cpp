#include "panels/character_panel.hpp"

#include "shell/game_controls.hpp"

namespace game {

void character_panel::build_in_view(engine::game_object& view) {
  auto panel = game_panel(view, "character_plane", false);
  character_plane = panel;
  character_button_all = game_button(*panel, "character_button_all", "全部");
  character_button_near_npc = game_button(*panel, "character_button_near_npc", "附近的人");
  character_button_player = game_button(*panel, "character_button_player", "同伴");
  character_area_slider = game_slider(*panel, "character_area_slider");
  character_area_rect = game_scroll_area(*panel, "character_area_rect", 240);
  character_transform = character_area_rect->content;
  auto sheet = game_panel(*panel, "base_character_info_plane", false);
  base_character_info_plane = sheet;
  for (const char* tab : {"技能", "战斗", "交互", "近况", "包裹", "任务"}) {
    base_character_info_buttons.push_back(game_button(*sheet, "base_character_info_button", tab));
  }
  fight_relaxe_buttons.push_back(game_button(*sheet, "relax_button", "休战"));
  fight_relaxe_buttons.push_back(game_button(*sheet, "fight_button", "参战"));
  character_more_info_button = game_button(*sheet, "character_more_info_button", "天赋");
  character_info_plane1 = game_panel(*sheet, "character_info_plane1", false);
  character_skill_plane = game_panel(*sheet, "character_skill_plane", false);
  character_skill_transform = holder(*character_skill_plane, "character_skill_transform");
  character_deskill_skill_transform = holder(*character_skill_plane, "character_deskill_skill_transform");
  buff_transform = holder(*sheet, "buff_transform");
  character_jiaohu_plane = game_panel(*sheet, "character_jiaohu_plane", false);
  character_jiaohu_transform = holder(*character_jiaohu_plane, "character_jiaohu_transform");
  character_all_close_button = game_button(*panel, "character_all_close_button", "关闭");
}

void character_panel::awake() {
  const auto panel = self<character_panel>();
  ui().on_character_panels_closed.add([panel] { panel->close_character_panels(); });
  ui().on_character_died.add([panel](const player& dead) { panel->forget_dead_character(dead); });
}

void character_panel::start() {
  const auto panel = self<character_panel>();
  bind_click(character_button, panel, &character_panel::character_button_click);
  bind_click(character_button_all, panel, &character_panel::character_button_all_click);
  bind_click(character_button_near_npc, panel, &character_panel::character_button_near_npc_click);
  bind_click(character_button_player, panel, &character_panel::character_button_player_click);
  const std::vector<void (character_panel::*)()> sheet_tabs = {
      &character_panel::display_character_skill,   &character_panel::display_character_fightinfo,
      &character_panel::display_character_jiaohu,  &character_panel::display_character_nearbehaviourinfo,
      &character_panel::display_character_bag,     &character_panel::display_now_task};
  for (std::size_t i = 0; i < sheet_tabs.size(); ++i) {
    const auto tab = sheet_tabs.at(i);
    base_character_info_buttons.at(i)->on_click.add_listener([panel, tab] { (panel.get().*tab)(); });
  }
  keep_in_step(character_area_slider, character_area_rect);
  bind_click(character_more_info_button, panel, &character_panel::character_more_info_button_click);
  for (int i = 0; i < 2; ++i) {
    fight_relaxe_buttons.at(static_cast<std::size_t>(i))->on_click.add_listener([panel, i] {
      panel->fight_relaxe_button_click(i);
    });
  }
  bind_click(character_all_close_button, panel, &character_panel::character_all_close_button_click);
}

// TODO(stub): the character panel, its list filters and the six tabs of a character's sheet.
void character_panel::character_button_click() {}
void character_panel::character_button_all_click() {}
void character_panel::character_button_near_npc_click() {}
void character_panel::character_button_player_click() {}
void character_panel::display_character_skill() {}
void character_panel::display_character_fightinfo() {}
void character_panel::display_character_jiaohu() {}
void character_panel::display_character_nearbehaviourinfo() {}
void character_panel::display_character_bag() {}
void character_panel::display_now_task() {}
void character_panel::character_more_info_button_click() {}
void character_panel::fight_relaxe_button_click(int) {}
void character_panel::character_all_close_button_click() {}

void character_panel::close_character_panels() {
  base_character_info_plane->set_active(false);
  character_plane->set_active(false);
}

void character_panel::forget_dead_character(const player& dead) {
  const auto& open = ui().now_select_character;
  if (!open || open->name != dead.name) return;
  base_character_info_plane->set_active(false);
  // A copy: destroying a row takes it out of the list at once.
  const auto rows = character_transform->children();
  for (const auto& row : rows) engine::destroy(row);
  // TODO(stub): the partner list and the list of the characters near the player are rebuilt here
  // (displayer_player_partner, displayer_near_npc) once the character panel lists them.
}

}  // namespace game
