#include "scenes/title_scene.hpp"

#include "engine/game_object.hpp"
#include "panels/scene_parts.hpp"
#include "shell/main_menu.hpp"
#include "shell/ordinary_button.hpp"

namespace game {

namespace {

// The game scene's number and name, as the title's controls name it.
constexpr int game_scene_number = 2;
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
  onward->use_close_open_object = true;
  onward->close_target_object = notes;
  onward->use_goto_scene = true;
  onward->use_room_name = true;
  onward->room_name = game_scene_name;
  notes->set_active(false);
  return notes;
}

}  // namespace

void build_title_scene() {
  auto canvas = engine::game_object::create("title_canvas");
  canvas->add_component<engine::layout>()->spacing = 14;
  add_label(*canvas, "title_text", "<b>百世问道</b>", 34);
  add_label(*canvas, "subtitle_text", "一生一卷,卷卷不同", 15);
  auto menu = canvas->add_component<main_menu>();
  menu->start_button = add_button(*canvas, "start_button", "开始转生");
  menu->start_button_room_id = game_scene_number;
  auto notes_button = add_button(*canvas, "notes_button", "入世须知");
  auto notes = add_notes_plane(*canvas);
  auto toggle = notes_button->object().add_component<ordinary_button>();
  toggle->use_close_open_object = true;
  toggle->close_target_object = notes;
  menu->end_button = add_button(*canvas, "end_button", "退出游戏");
}

}  // namespace game
