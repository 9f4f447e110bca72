#include "scenes/start_scene.hpp"

#include "engine/audio_source.hpp"
#include "engine/game_object.hpp"
#include "panels/scene_parts.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/main_manager.hpp"
#include "shell/ordinary_button.hpp"
#include "shell/start_scene_loader.hpp"

namespace game {

namespace {

using anchor = engine::layout::anchor;

// The notice panel in the middle of the screen: its text and the end-of-life screen's two
// controls, which plain notices hide.
void add_tips_plane(engine::game_object& root, main_manager& m) {
  auto plane = add_panel(root, "tips_plane", palette::veil, anchor::middle_center);
  plane->get_component<engine::layout>()->width = 320;
  m.tips_text = add_label(*plane, "tips_text", "", 17);
  m.tips_text->colour = palette::paper;
  auto row = plane->add_child("tips_buttons");
  row->add_component<engine::layout>()->arrange = engine::layout::kind::row;
  m.tips_button1 = add_button(*row, "tips_button1", "返回菜单");
  m.tips_button2 = add_button(*row, "tips_button2", "双倍碎片");
  m.tips_button1->object().set_active(false);
  m.tips_button2->object().set_active(false);
  m.tips_plane = plane;
  plane->set_active(false);
}

// The info box with its text and the control that folds it away again.
void add_info_plane(engine::game_object& root, main_manager& m) {
  auto plane = add_panel(root, "global_info_plane", palette::paper, anchor::middle_center);
  auto hint = plane->get_component<engine::layout>();
  hint->width = 340;
  hint->height = 260;
  add_label(*plane, "global_info_text", "", 15, engine::text_alignment::upper_left)->colour = palette::ink;
  auto close = add_button(*plane, "global_info_close", "知道了");
  auto folding = close->object().add_component<ordinary_button>();
  folding->use_close_open_object = true;
  folding->close_target_object = plane;
  m.global_info_plane = plane;
  plane->set_active(false);
}

// The error panel at the foot of the screen: empty until something goes wrong.
void add_bug_plane(engine::game_object& root, main_manager& m) {
  auto plane = root.add_child("bug_plane");
  auto hint = plane->add_component<engine::layout>();
  hint->place = anchor::lower_center;
  hint->width = 380;
  m.bug_text = add_label(*plane, "bug_text", "", 12, engine::text_alignment::lower_left);
  m.bug_text->colour = palette::seal;
  m.bug_button = add_button(*plane, "bug_button", "清除");
  const auto me = m.self<main_manager>();
  m.bug_button->on_click.add_listener([me] { me->bug_button_click(); });
  m.bug_button->object().set_active(false);
}

}  // namespace

void build_start_scene() {
  auto root = engine::game_object::create("main_manager");
  root->add_component<engine::layout>()->arrange = engine::layout::kind::overlay;
  auto m = root->add_component<main_manager>();
  root->add_component<AdSdkManager>();
  root->add_component<engine::audio_source>()->clip = "tap";
  auto music = root->add_child("music")->add_component<engine::audio_source>();
  music->clip = "music";
  music->loop = true;
  m->is_test_bug = true;
  m->is_cut_text = false;
  add_tips_plane(*root, *m);
  add_info_plane(*root, *m);
  add_bug_plane(*root, *m);

  auto start = engine::game_object::create("start_scene");
  add_label(*start, "opening", "卷轴徐徐展开……", 18);
  start->add_component<start_scene_loader>();
}

}  // namespace game
