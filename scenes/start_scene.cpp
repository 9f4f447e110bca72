#include "scenes/start_scene.hpp"

#include "engine/audio_source.hpp"
#include "engine/game_object.hpp"
#include "engine/settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "shell/scene_parts.hpp"
#include "engine/ui/slider.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/advert_service.hpp"
#include "shell/main_manager.hpp"
#include "shell/ordinary_button.hpp"
#include "shell/start_scene_loader.hpp"

namespace game {

namespace {

using anchor = engine::layout::anchor;

// The notice panel in the middle of the screen: its text and the end-of-life screen's two
// controls, which plain notices hide. Its cover is off for plain notices, which pass while the
// player plays on; the end-of-life screen turns it on, since the life under it is over.
void add_tips_plane(engine::game_object& root, main_manager& m) {
  auto plane = add_panel(root, "tips_plane", palette::veil, anchor::middle_center);
  plane->get_component<engine::layout>()->width = 320;
  m.tips_cover = plane->add_component<engine::input_blocker>();
  m.tips_cover->set_enabled(false);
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

// One card of the rebirth-level plane: its name, effect and level, the marks of level 0 and of
// the top level, and the selection marks (the second names the next level). Building a card hides
// the marks it does not need and shows the selection on the selected one.
engine::ref<engine::game_object> rebirth_level_card(engine::game_object& parent) {
  auto card = add_panel(parent, "rebirth_level_card", palette::button_face, anchor::fill);
  card->add_component<engine::image>();
  card->add_component<engine::button>();
  add_label(*card, "rebirth_level_name", "", 17)->colour = palette::ink;
  add_label(*card, "rebirth_level_info", "", 13)->colour = palette::ink;
  add_label(*card, "rebirth_level_level", "", 13)->colour = palette::seal;
  add_label(*card, "rebirth_level_unbought", "未修", 12)->colour = palette::ink;
  add_label(*card, "rebirth_level_full", "已臻圆满", 12)->colour = palette::seal;
  add_label(*card, "rebirth_level_selected", "▶ 已选", 12)->colour = palette::seal;
  auto next = card->add_child("rebirth_level_next");
  next->add_component<engine::layout>();
  add_label(*next, "rebirth_level_next_text", "", 12)->colour = palette::seal;
  card->child(5)->set_active(false);
  next->set_active(false);
  return card;
}

// The rebirth-level plane: the balance, the cards, the price of the selected level, the buy and
// advert controls and the control that folds it. It covers the title while it is open.
void add_rebirth_level_plane(engine::game_object& root, main_manager& m) {
  auto plane = add_panel(root, "rebirth_level_plane", palette::paper, anchor::fill);
  plane->add_component<engine::input_blocker>();
  add_label(*plane, "rebirth_level_title", "<b>转生境界</b>", 22)->colour = palette::ink;
  m.now_rebirth_level_soul_fragment_text = add_label(*plane, "now_rebirth_level_soul_fragment_text", "", 15);
  m.now_rebirth_level_soul_fragment_text->colour = palette::ink;
  auto cards = plane->add_child("rebirth_level_transform");
  cards->add_component<engine::layout>()->arrange = engine::layout::kind::scrolling;
  m.rebirth_level_transform = cards;
  m.rebirth_level_perfab = rebirth_level_card;
  m.rebirth_level_sprites = {"rebirth_level_card_plain", "rebirth_level_card_bought"};
  auto price_row = plane->add_child("rebirth_level_price");
  price_row->add_component<engine::layout>()->arrange = engine::layout::kind::row;
  add_label(*price_row, "rebirth_level_price_caption", "所需碎片:", 15)->colour = palette::ink;
  m.need_rebirth_level_soul_fragment_text = add_label(*price_row, "need_rebirth_level_soul_fragment_text", "0", 15);
  m.need_rebirth_level_soul_fragment_text->colour = palette::seal;
  m.rebirth_level_sure_button = add_button(*plane, "rebirth_level_sure_button", "修持此境");
  m.rebirth_level_ad_button = add_button(*plane, "rebirth_level_ad_button", "观看广告");
  auto close = add_button(*plane, "rebirth_level_close", "返回");
  auto folding = close->object().add_component<ordinary_button>();
  folding->use_close_open_object = true;
  folding->close_target_object = plane;
  m.rebirth_level_plane = plane;
  plane->set_active(false);
}

// The advert panel: the payout, the day's progress with its bar and chests, the watch control and
// the control that folds it.
void add_ad_plane(engine::game_object& root, main_manager& m) {
  auto plane = add_panel(root, "ad_plane", palette::paper, anchor::middle_center);
  plane->add_component<engine::input_blocker>();
  m.ad_plane_title = add_label(*plane, "ad_plane_title", "", 16);
  m.ad_plane_title->colour = palette::ink;
  auto bar = plane->add_child("ad_process_slider")->add_component<engine::slider>();
  bar->max_value = 20;
  bar->whole_numbers = true;
  // It shows the day's adverts watched; a person cannot move it.
  bar->interactable = false;
  m.ad_process_slider = bar;
  auto chests = plane->add_child("ad_chests");
  chests->add_component<engine::layout>()->arrange = engine::layout::kind::row;
  m.chest_sprites = {"chest_closed", "chest_open"};
  for (int i = 0; i < 3; ++i) {
    auto chest = chests->add_child("ad_chest_" + std::to_string(i))->add_component<engine::image>();
    chest->sprite = m.chest_sprites.at(0);
    m.ad_chest_image.push_back(chest);
  }
  m.ad_num_text = add_label(*plane, "ad_num_text", "", 12);
  m.ad_num_text->colour = palette::ink;
  m.watch_ad_button = add_button(*plane, "watch_ad_button", "观看广告");
  auto close = add_button(*plane, "ad_plane_close", "返回");
  auto folding = close->object().add_component<ordinary_button>();
  folding->use_close_open_object = true;
  folding->close_target_object = plane;
  m.ad_plane = plane;
  plane->set_active(false);
}

// The stand-in advertising service's own panel: the advert, its countdown and its close control.
// A device shows its advert over everything, the end-of-life screen included, so it comes after
// the notices.
void add_advert_service(engine::game_object& root) {
  auto service = root.add_component<advert_service>();
  // Opaque, unlike the notices' veil: the end-of-life notice it opens over must not read through.
  auto plane = add_panel(root, "advert_plane", engine::color{palette::veil.r, palette::veil.g, palette::veil.b, 1},
                         anchor::fill);
  plane->add_component<engine::input_blocker>();
  add_label(*plane, "advert_text", "【广告】云游商队途经此地,奇珍异宝,应有尽有。", 16)->colour = palette::paper;
  service->countdown_text = add_label(*plane, "advert_countdown", "", 14);
  service->countdown_text->colour = palette::paper;
  service->close_button = add_button(*plane, "advert_close", "关闭广告");
  service->advert_plane = plane;
  plane->set_active(false);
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
  m->is_test_build = engine::settings::get_flag("test_build", false);
  m->is_test_bug = true;
  m->is_cut_text = false;
  add_rebirth_level_plane(*root, *m);
  add_ad_plane(*root, *m);
  add_tips_plane(*root, *m);
  add_info_plane(*root, *m);
  add_advert_service(*root);
  add_bug_plane(*root, *m);

  auto start = engine::game_object::create("start_scene");
  add_label(*start, "opening", "卷轴徐徐展开……", 18);
  start->add_component<start_scene_loader>();
}

}  // namespace game
