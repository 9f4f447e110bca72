/*
 * Builds the panels of the game screen and stores a reference to each part in the matching field
 * of game_base_ui, which is how the rest of the game reaches them. Two entry points split the
 * work: build_main_panels hangs four panels under the view and lists them in main_planes, while
 * build_pending_panels hangs the others under the canvas. Every panel starts hidden, and texts
 * that depend on the life start empty. Both entry points are meant for one run per ui, since some
 * button lists are appended to.
 */
#include "scenes/game_pending_panels.hpp"

#include <string>

#include "combat/fight_script.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "life/add_point_system.hpp"
#include "life/game_base_ui.hpp"
#include "scenes/game_controls.hpp"

namespace game {

namespace {

using engine::game_object;
using engine::ref;

// The caption is a child label of the toggle's own node. The on or off state is left at the
// engine's default.
ref<engine::toggle> game_toggle(game_object& parent, const std::string& name, const std::string& caption) {
  auto node = parent.add_child(name);
  game_label(*node, "caption", caption);
  return node->add_component<engine::toggle>();
}

// Range and value stay at the engine's defaults, and the slider is not tied here to the scroll
// area built next to it.
ref<engine::slider> game_slider(game_object& parent, const std::string& name) {
  return parent.add_child(name)->add_component<engine::slider>();
}

// A bare node without image or layout, used as the parent for entries that are added later.
ref<game_object> holder(game_object& parent, const std::string& name) { return parent.add_child(name); }

// The sheet with one character's details is a panel inside the character panel and has its own
// hidden state, as do the panels inside the sheet. Showing character_plane therefore brings up the
// filter buttons and the list, but no details until the sheet is activated too.
void build_character_panel(game_base_ui& ui, game_object& view) {
  auto panel = game_panel(view, "character_plane", false);
  ui.character_plane = panel;
  ui.character_button_all = game_button(*panel, "character_button_all", "全部");
  ui.character_button_near_npc = game_button(*panel, "character_button_near_npc", "附近的人");
  ui.character_button_player = game_button(*panel, "character_button_player", "同伴");
  ui.character_area_slider = game_slider(*panel, "character_area_slider");
  ui.character_area_rect = game_scroll_area(*panel, "character_area_rect", 240);
  // Must follow the line above, which creates the content node. List entries go under this node so
  // that they scroll.
  ui.character_transform = ui.character_area_rect->content;
  auto sheet = game_panel(*panel, "base_character_info_plane", false);
  ui.base_character_info_plane = sheet;
  // The order here fixes the indices: 技能 is 0, 战斗 is 1 and 任务 is 5. All six nodes share one name,
  // so code that looks for a tab has to go by position in the list. Inserting a tab in the middle
  // shifts those after it.
  for (const char* tab : {"技能", "战斗", "交互", "近况", "包裹", "任务"}) {
    ui.base_character_info_buttons.push_back(game_button(*sheet, "base_character_info_button", tab));
  }
  // Index 0 is the button for leaving the fight (休战), index 1 the one for joining it (参战).
  ui.fight_relaxe_buttons.push_back(game_button(*sheet, "relax_button", "休战"));
  ui.fight_relaxe_buttons.push_back(game_button(*sheet, "fight_button", "参战"));
  ui.character_more_info_button = game_button(*sheet, "character_more_info_button", "天赋");
  ui.character_info_plane1 = game_panel(*sheet, "character_info_plane1", false);
  ui.character_skill_plane = game_panel(*sheet, "character_skill_plane", false);
  // The two skill holders are children of character_skill_plane, so that panel has to exist first
  // and hides both together.
  ui.character_skill_transform = holder(*ui.character_skill_plane, "character_skill_transform");
  ui.character_deskill_skill_transform = holder(*ui.character_skill_plane, "character_deskill_skill_transform");
  ui.buff_transform = holder(*sheet, "buff_transform");
  ui.character_jiaohu_plane = game_panel(*sheet, "character_jiaohu_plane", false);
  ui.character_jiaohu_transform = holder(*ui.character_jiaohu_plane, "character_jiaohu_transform");
  ui.character_all_close_button = game_button(*panel, "character_all_close_button", "关闭");
}

// Two inner panels, one for joining and one for members, both start hidden. Showing team_plane
// alone displays neither, so one of them has to be activated as well.
void build_team_panel(game_base_ui& ui, game_object& view) {
  auto panel = game_panel(view, "team_plane", false);
  ui.team_plane = panel;
  auto join = game_panel(*panel, "add_team_plane", false);
  ui.add_team_plane = join;
  ui.add_team_tips = game_label(*join, "add_team_tips", "");
  ui.add_team_button = game_button(*join, "add_team_button", "加入");
  auto member = game_panel(*panel, "team_main_plane", false);
  ui.team_main_plane = member;
  ui.team_info = game_label(*member, "team_info", "");
  ui.team_base_ac_transform = holder(*member, "team_base_ac_transform");
  ui.team_ac_transform = holder(*member, "team_ac_transform");
}

// Unlike the team panel, both holders sit directly in the panel, so activating ac_plane is enough
// to show what they contain.
void build_action_panel(game_base_ui& ui, game_object& view) {
  auto panel = game_panel(view, "ac_plane", false);
  ui.ac_plane = panel;
  ui.default_ac_transform = holder(*panel, "default_ac_transform");
  ui.place_ac_transform = holder(*panel, "place_ac_transform");
}

void build_life_panel(game_base_ui& ui, game_object& view) {
  auto panel = game_panel(view, "life_plane", false);
  ui.life_plane = panel;
  ui.life_skill_transform = holder(*panel, "life_skill_transform");
  // The detail part is hidden separately, so the skill list can be shown before a skill is chosen.
  auto detail = game_panel(*panel, "life_skill_plane", false);
  ui.life_skill_plane = detail;
  ui.life_skill_plane_text = game_label(*detail, "life_skill_plane_text", "");
  ui.life_skill_plane_button = game_button(*detail, "life_skill_plane_button", "使用");
}

// These four panels are siblings under the canvas, not nested, so each is shown and hidden without
// affecting the others.
void build_start_panels(game_base_ui& ui, game_object& canvas) {
  auto special = game_panel(canvas, "special_player_plane", false);
  ui.special_player_plane = special;
  ui.all_special_player_transform = holder(*special, "all_special_player_transform");
  ui.special_player_info = game_label(*special, "special_player_info", "");
  ui.special_player_remove_soul = game_label(*special, "special_player_remove_soul", "");
  ui.now_soul_fragment_num_text = game_label(*special, "now_soul_fragment_num_text", "");
  ui.spe_man_toggle = game_toggle(*special, "spe_man_toggle", "人族");
  ui.spe_sprite_toggle = game_toggle(*special, "spe_sprite_toggle", "妖族");
  ui.spe_doll_toggle = game_toggle(*special, "spe_doll_toggle", "人偶");
  ui.spe_ad_button = game_button(*special, "spe_ad_button", "获取碎片");
  ui.spe_back_button = game_button(*special, "spe_back_button", "返回");
  ui.sure_spe_p_button = game_button(*special, "sure_spe_p_button", "确定");

  auto offer = game_panel(canvas, "select_deskill_plane", false);
  ui.select_deskill_plane = offer;
  ui.now_soul_fragment_text = game_label(*offer, "now_soul_fragment_text", "");
  ui.point_text = game_label(*offer, "point_text", "");
  ui.remove_point_text = game_label(*offer, "remove_point_text", "");
  ui.deskill_area_slider = game_slider(*offer, "deskill_area_slider");
  ui.deskill_area_rect = game_scroll_area(*offer, "deskill_area_rect", 300);
  // Offered entries go under the scroll area's content, the same arrangement as
  // character_transform; the area must be built first.
  ui.select_deskill_pantent = ui.deskill_area_rect->content;
  ui.deskill_name = game_label(*offer, "deskill_name", "");
  ui.deskill_info_text = game_label(*offer, "deskill_info_text", "");
  ui.select_deskill_ad_button = game_button(*offer, "select_deskill_ad_button", "获取碎片");
  ui.update_deskill_button = game_button(*offer, "update_deskill_button", "重新随机");
  ui.clear_deskill_select_button = game_button(*offer, "clear_deskill_select_button", "清空选择");
  ui.sure_select_deskill_button = game_button(*offer, "sure_select_deskill_button", "确定");
  auto lock = game_panel(canvas, "lock_deskill_plane", false);
  ui.lock_deskill_plane = lock;
  ui.lock_deskill_text = game_label(*lock, "lock_deskill_text", "");
  ui.sure_lock_button = game_button(*lock, "sure_lock_button", "确定");

  auto points = game_panel(canvas, "add_point_plane", false);
  // The component is attached here, but none of its fields are filled by this builder, unlike the
  // widgets stored straight in ui.
  points->add_component<add_point_system>();
  ui.add_point_plane = points;
}

// Panels for the bag and for making things, again siblings under the canvas. Several are created
// as empty hidden panels with only their reference stored, so they have no children after this
// call.
void build_item_panels(game_base_ui& ui, game_object& canvas) {
  auto bag = game_panel(canvas, "bag_plane", false);
  ui.bag_plane = bag;
  ui.bag_area_slider = game_slider(*bag, "bag_area_slider");
  ui.bag_area_rect = game_scroll_area(*bag, "bag_area_rect", 300);
  ui.item_transform = ui.bag_area_rect->content;
  ui.bag_item_info_plane = game_panel(*bag, "bag_item_info_plane", false);
  ui.guizutujian_plane = game_panel(canvas, "guizutujian_plane", false);

  auto alchemy = game_panel(canvas, "liandan_plane", false);
  ui.liandan_plane = alchemy;
  // Makes five buttons, slots 0 to 4, each captioned 无. They share the name "material", so the
  // index in liandan_material_buttons is what identifies a slot. The buttons are appended, so a
  // second build on the same ui would leave ten entries, the first five from the earlier build.
  for (int slot = 0; slot < 5; ++slot) ui.liandan_material_buttons.push_back(game_button(*alchemy, "material", "无"));
  ui.sure_liandan_button = game_button(*alchemy, "sure_liandan_button", "炼制");
  ui.close_liandan_button = game_button(*alchemy, "close_liandan_button", "关闭");
  ui.danshucanjuan_plane = game_panel(canvas, "danshucanjuan_plane", false);

  auto picker = game_panel(canvas, "ordinary_select_item_plane", false);
  ui.ordinary_select_item_plane = picker;
  // This holder is a plain node, not a scroll area, so entries put in it do not scroll by
  // themselves.
  ui.ordinary_select_items_transform = holder(*picker, "ordinary_select_items_transform");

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

  ui.creat_item_plane = game_panel(canvas, "creat_item_plane", false);
  auto forge = game_panel(canvas, "all_creat_item_plane", false);
  // Only the two choices live in this panel; the panels for ordinary and special making are
  // separate siblings, so opening one does not require this one to stay shown.
  ui.all_creat_item_plane = forge;
  ui.ordinary_creat_item_button = game_button(*forge, "ordinary_creat_item_button", "普通打造");
  ui.special_creat_item_button = game_button(*forge, "special_creat_item_button", "特殊打造");
  auto special = game_panel(canvas, "special_creat_item_plane", false);
  ui.special_creat_item_plane = special;
  ui.special_creat_item_transform = holder(*special, "special_creat_item_transform");
  ui.special_creat_item_text = game_label(*special, "special_creat_item_text", "");
  ui.sure_special_creat_item_button = game_button(*special, "sure_special_creat_item_button", "打造");
  ui.solt_item_plane = game_panel(canvas, "solt_item_plane", false);
  ui.god_item_add_plane = game_panel(canvas, "god_item_add_plane", false);
}

// The fight background is a sibling of the fight panel, not its parent, so the two have to be
// shown and hidden separately.
void build_world_panels(game_base_ui& ui, game_object& canvas) {
  ui.fight_background_plane = game_panel(canvas, "fight_background_plane", false);
  auto battle = game_panel(canvas, "fight_plane", false);
  // The fight's script lives on the panel's own node and is reached through fight_plane; no
  // separate field of ui is set for it here.
  battle->add_component<fight_script>();
  ui.fight_plane = battle;

  auto ghosts = game_panel(canvas, "yuguiplane", false);
  ui.yuguiplane = ghosts;
  ui.yugui_transform = holder(*ghosts, "yugui_transform");
  auto rename = game_panel(canvas, "change_name_plane", false);
  ui.change_name_plane = rename;
  // The field that is stored is the input component, not its node, so the typed name can be read
  // from it directly.
  ui.change_name_input = rename->add_child("change_name_input")->add_component<engine::input_field>();
  ui.sure_change_name = game_button(*rename, "sure_change_name", "确定");

  ui.small_map_plane = game_panel(canvas, "small_map_plane", false);
  auto move = game_panel(canvas, "move_place_ask_plane", false);
  ui.move_place_ask_plane = move;
  ui.move_place_ask_text = game_label(*move, "move_place_ask_text", "");
  ui.sure_move_button = game_button(*move, "sure_move_button", "前往");
}

}  // namespace

// The four builders are independent of each other, but all must run before main_planes is filled.
void build_main_panels(game_base_ui& ui, game_object& view) {
  build_character_panel(ui, view);
  build_team_panel(ui, view);
  build_action_panel(ui, view);
  build_life_panel(ui, view);
  // Copies the references the builders have just stored; earlier, the fields would not yet refer
  // to these panels. The order gives the indices: character 0, team 1, ac 2, life 3. Plain
  // assignment replaces the list, unlike the button lists that grow with push_back.
  ui.main_planes = {ui.character_plane, ui.team_plane, ui.ac_plane, ui.life_plane};
}

// No group reads a field set by another, so their order does not matter for the references; it
// only decides the order in which children are added to the canvas.
void build_pending_panels(game_base_ui& ui, game_object& canvas) {
  build_start_panels(ui, canvas);
  build_item_panels(ui, canvas);
  build_world_panels(ui, canvas);
}

}  // namespace game
