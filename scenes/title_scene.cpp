/*
 * Builds the title screen on one canvas and hands its controls to two components there: main_menu
 * takes the start and end buttons, menu the switches and the save, handbook and name controls.
 * Folding a panel, or entering the game from the notes, is set as flags on ordinary_button
 * components. Panels start hidden, and each must exist before a button can take it as its target.
 * The handbook texts are read from disk while the scene is built.
 */
#include "scenes/title_scene.hpp"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "shell/scene_parts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "world/content_pack.hpp"
#include "shell/main_menu.hpp"
#include "title/menu.hpp"
#include "shell/ordinary_button.hpp"

namespace game {

namespace {

// The game scene's number and name, as the title's controls name it.
constexpr int game_scene_number = 2;
// Both constants must match the entry in register_game_scenes, number 2 and name "game": the start
// button goes by the number, the notes panel's button by the name.
constexpr const char* game_scene_name = "game";

// The notes panel: hidden until asked for; its own control folds it and enters the world at once.
engine::ref<engine::game_object> add_notes_plane(engine::game_object& canvas) {
  auto notes = add_panel(canvas, "notes_plane", palette::paper, engine::layout::anchor::fill);
  add_label(*notes, "notes_text",
            "此世有凡人、精怪、傀儡诸族,有宗门、鬼众与天庭。\n"
            "一生随四季流转,所遇所择,皆成因果。\n"
            "寿尽身死并非终点:每一世所得的灵魂碎片,都会带入下一次转生。",
            15, engine::text_alignment::upper_left);
  auto enter = add_button(*notes, "notes_enter_button", "就此入世");
  auto onward = enter->object().add_component<ordinary_button>();
  // One component carries both effects of a press: the notes fold, and the game scene is entered,
  // here by room_name.
  onward->use_close_open_object = true;
  onward->close_target_object = notes;
  onward->use_goto_scene = true;
  onward->use_room_name = true;
  onward->room_name = game_scene_name;
  notes->set_active(false);
  return notes;
}

using anchor = engine::layout::anchor;

// A control that folds the panel it sits on.
void add_close(engine::game_object& plane, const std::string& name, const std::string& caption) {
  auto close = add_button(plane, name, caption);
  auto folding = close->object().add_component<ordinary_button>();
  folding->use_close_open_object = true;
  // The panel arrives as a plain reference while the target is a handle, so the panel supplies its
  // own.
  folding->close_target_object = plane.self();
}

// A switch with its label.
engine::ref<engine::toggle> add_toggle(engine::game_object& parent, const std::string& name, const std::string& caption) {
  auto holder = parent.add_child(name);
  holder->add_component<engine::layout>()->arrange = engine::layout::kind::row;
  // The switch sits on the row itself and the label is the row's child; an empty caption, as the
  // first switch in add_title_menu has, still makes a label.
  auto toggle = holder->add_component<engine::toggle>();
  add_label(*holder, name + "_label", caption, 15);
  return toggle;
}

// A panel, hidden until asked for; a covering one takes every pointer while it is open. The
// first-run question and the name panel leave the title's controls free, so that a player may
// begin a life at once.
engine::ref<engine::game_object> add_cover(engine::game_object& canvas, const std::string& name, bool covering = true) {
  // The flag decides two things together: true fills the canvas and adds the blocker on the next
  // line; false, as for the name panel, places it at the upper centre with no blocker.
  auto plane = add_panel(canvas, name, palette::paper, covering ? anchor::fill : anchor::upper_center);
  if (covering) plane->add_component<engine::input_blocker>();
  plane->set_active(false);
  return plane;
}

// The text of one of the menu's own assets; a missing file reads as an empty list, which the
// handbook shows as no rows.
std::string handbook_asset(const std::string& file) {
  // Binary mode keeps the bytes as stored, with no newline translation. A file that opens but is
  // empty gives an empty string, not the "[]" of a failed open.
  std::ifstream in(content_pack::text_folder() / file, std::ios::binary);
  if (!in) {
    engine::log::error("the handbook cannot be read: " + file, "title scene");
    return "[]";
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One row of the handbook.
engine::ref<engine::game_object> handbook_row(engine::game_object& parent) {
  // Given to the menu as a row factory in add_title_menu; each call adds one new row, its text
  // still empty, under the parent passed in.
  auto row = parent.add_child("handbook_row");
  row->add_component<engine::layout>();
  add_label(*row, "handbook_row_text", "", 13, engine::text_alignment::upper_left)->colour = palette::ink;
  return row;
}

// The title menu and its panels.
void add_title_menu(engine::game_object& canvas) {
  auto m = canvas.add_component<menu>();
  m->combo_handbook_class_textasset = handbook_asset("combo_handbook_class.json");
  m->achievement_handbook_class_textasset = handbook_asset("achievement_handbook_class.json");
  m->player_name = add_label(canvas, "player_name", "", 15);
  m->is_zobrantel_player_toggle = add_toggle(canvas, "is_zobrantel_player_toggle", "");
  m->music_toggle = add_toggle(canvas, "music_toggle", "音乐");
  m->load_save_button = add_button(canvas, "load_save_button", "继续游戏");
  m->achievement_button = add_button(canvas, "achievement_button", "图鉴");
  m->weikaifang_button = add_button(canvas, "weikaifang_button", "转生境界");
  m->canzhang_button = add_button(canvas, "canzhang_button", "残章");
  m->thanks_text = add_label(canvas, "thanks_text", "", 12);
  m->gonggao_text = add_label(canvas, "gonggao_text", "", 12, engine::text_alignment::upper_left);
  m->version_text = add_label(canvas, "version_text", "", 11);

  auto handbook = add_cover(canvas, "handbook_plane");
  auto tabs = handbook->add_child("handbook_tabs");
  tabs->add_component<engine::layout>()->arrange = engine::layout::kind::row;
  m->combo_small_button = add_button(*tabs, "combo_small_button", "天赋组合");
  m->achievement_small_button = add_button(*tabs, "achievement_small_button", "成就");
  m->combo_achievement_button_bg = {"handbook_tab_idle", "handbook_tab_active"};
  auto rows = handbook->add_child("all_achievement_combo_parent");
  rows->add_component<engine::layout>()->arrange = engine::layout::kind::scrolling;
  m->all_achievement_combo_parent = rows;
  m->all_achievement_combo_small_perfab = handbook_row;
  add_close(*handbook, "handbook_close", "合上图鉴");
  // The handbook panel is not stored in the menu: this component on the handbook button opens it.
  // The saved-life, name and question panels below are stored there.
  auto opener = m->achievement_button->object().add_component<ordinary_button>();
  opener->use_close_open_object = true;
  opener->close_target_object = handbook;

  auto summary = add_cover(canvas, "load_save_plane");
  m->load_save_info = add_label(*summary, "load_save_info", "", 14, engine::text_alignment::upper_left);
  m->load_save_info->colour = palette::ink;
  m->load_button = add_button(*summary, "load_button", "续此一生");
  add_close(*summary, "load_save_close", "返回");
  m->load_save_plane = summary;

  auto name_plane = add_cover(canvas, "change_name_plane", false);
  add_label(*name_plane, "change_name_title", "入世之前,留下你的名字", 16)->colour = palette::ink;
  m->enter_player_name_input = name_plane->add_child("enter_player_name_input")->add_component<engine::input_field>();
  m->enter_player_name_input->placeholder = "姓名";
  m->sure_name_button = add_button(*name_plane, "sure_name_button", "定名");
  // The name button plays two parts: the menu holds it as sure_name_button, and this component
  // folds the name panel.
  auto naming = m->sure_name_button->object().add_component<ordinary_button>();
  naming->use_close_open_object = true;
  naming->close_target_object = name_plane;
  m->change_name_plane = name_plane;

  auto question = add_cover(canvas, "player_type_plane", false);
  add_label(*question, "player_type_question", "此番入世,你愿以何种身份行走?", 16)->colour = palette::ink;
  m->is_zobrantel_player_button = add_button(*question, "is_zobrantel_player_button", "女子");
  m->no_zobrantel_player_button = add_button(*question, "no_zobrantel_player_button", "男子");
  m->player_type_plane = question;
}

}  // namespace

void build_title_scene() {
  auto canvas = engine::game_object::create("title_canvas");
  canvas->add_component<engine::layout>()->spacing = 14;
  add_label(*canvas, "title_text", "<b>百世问道</b>", 34);
  add_label(*canvas, "subtitle_text", "一生一卷,卷卷不同", 15);
  // From here to the end of the function the name menu means this main_menu component and hides
  // the class menu, so code that needs the class belongs in a function such as add_title_menu.
  auto menu = canvas->add_component<main_menu>();
  menu->start_button = add_button(*canvas, "start_button", "开始转生");
  menu->start_button_room_id = game_scene_number;
  auto notes_button = add_button(*canvas, "notes_button", "入世须知");
  auto notes = add_notes_plane(*canvas);
  // Attached only now because it needs the notes panel, which is built after the button.
  auto toggle = notes_button->object().add_component<ordinary_button>();
  toggle->use_close_open_object = true;
  toggle->close_target_object = notes;
  menu->end_button = add_button(*canvas, "end_button", "退出游戏");
  // Comes last, so the menu's controls and panels are later children of the canvas than the title,
  // start, notes and exit controls; moving the call changes that order.
  add_title_menu(*canvas);
}

}  // namespace game
