#include "life/game_base_ui.hpp"
#include "panels/game_controls.hpp"
#include "panels/panel_group.hpp"

// The character panel: the list of characters with its filters, and a character's sheet with its
// six tabs, the battle-party controls and the trait view.
namespace game {

namespace {

void build(game_base_ui& ui, engine::game_object& view) {
  auto panel = game_panel(view, "character_plane", false);
  ui.character_plane = panel;
  ui.character_button_all = game_button(*panel, "character_button_all", "全部");
  ui.character_button_near_npc = game_button(*panel, "character_button_near_npc", "附近的人");
  ui.character_button_player = game_button(*panel, "character_button_player", "同伴");
  ui.character_area_slider = game_slider(*panel, "character_area_slider");
  ui.character_area_rect = game_scroll_area(*panel, "character_area_rect", 240);
  ui.character_transform = ui.character_area_rect->content;
  auto sheet = game_panel(*panel, "base_character_info_plane", false);
  ui.base_character_info_plane = sheet;
  for (const char* tab : {"技能", "战斗", "交互", "近况", "包裹", "任务"}) {
    ui.base_character_info_buttons.push_back(game_button(*sheet, "base_character_info_button", tab));
  }
  ui.fight_relaxe_buttons.push_back(game_button(*sheet, "relax_button", "休战"));
  ui.fight_relaxe_buttons.push_back(game_button(*sheet, "fight_button", "参战"));
  ui.character_more_info_button = game_button(*sheet, "character_more_info_button", "天赋");
  ui.character_info_plane1 = game_panel(*sheet, "character_info_plane1", false);
  ui.character_skill_plane = game_panel(*sheet, "character_skill_plane", false);
  ui.character_skill_transform = holder(*ui.character_skill_plane, "character_skill_transform");
  ui.character_deskill_skill_transform = holder(*ui.character_skill_plane, "character_deskill_skill_transform");
  ui.buff_transform = holder(*sheet, "buff_transform");
  ui.character_jiaohu_plane = game_panel(*sheet, "character_jiaohu_plane", false);
  ui.character_jiaohu_transform = holder(*ui.character_jiaohu_plane, "character_jiaohu_transform");
  ui.character_all_close_button = game_button(*panel, "character_all_close_button", "关闭");
}

void bind(game_base_ui& ui) {
  const auto screen = ui.self<game_base_ui>();
  bind_click(ui.character_button, screen, &game_base_ui::character_button_click);
  bind_click(ui.character_button_all, screen, &game_base_ui::character_button_all_click);
  bind_click(ui.character_button_near_npc, screen, &game_base_ui::character_button_near_npc_click);
  bind_click(ui.character_button_player, screen, &game_base_ui::character_button_player_click);
  const std::vector<void (game_base_ui::*)()> sheet_tabs = {
      &game_base_ui::display_character_skill,   &game_base_ui::display_character_fightinfo,
      &game_base_ui::display_character_jiaohu,  &game_base_ui::display_character_nearbehaviourinfo,
      &game_base_ui::display_character_bag,     &game_base_ui::display_now_task};
  for (std::size_t i = 0; i < sheet_tabs.size(); ++i) {
    const auto tab = sheet_tabs.at(i);
    ui.base_character_info_buttons.at(i)->on_click.add_listener([screen, tab] { (screen.get().*tab)(); });
  }
  keep_in_step(ui.character_area_slider, ui.character_area_rect);
  bind_click(ui.character_more_info_button, screen, &game_base_ui::character_more_info_button_click);
  for (int i = 0; i < 2; ++i) {
    ui.fight_relaxe_buttons.at(static_cast<std::size_t>(i))->on_click.add_listener([screen, i] {
      screen->fight_relaxe_button_click(i);
    });
  }
  bind_click(ui.character_all_close_button, screen, &game_base_ui::character_all_close_button_click);
}

}  // namespace

const panel_group character_panel{&build, nullptr, &bind};

// TODO(stub): the character panel, its list filters and the six tabs of a character's sheet.
void game_base_ui::character_button_click() {}
void game_base_ui::character_button_all_click() {}
void game_base_ui::character_button_near_npc_click() {}
void game_base_ui::character_button_player_click() {}
void game_base_ui::display_character_skill() {}
void game_base_ui::display_character_fightinfo() {}
void game_base_ui::display_character_jiaohu() {}
void game_base_ui::display_character_nearbehaviourinfo() {}
void game_base_ui::display_character_bag() {}
void game_base_ui::display_now_task() {}
void game_base_ui::character_more_info_button_click() {}
void game_base_ui::fight_relaxe_button_click(int) {}
void game_base_ui::character_all_close_button_click() {}

}  // namespace game
