/*
 * Builds a small scene with samples of the controls, most of them wired to a label that changes
 * when they are used, so an input's effect can be read back from the shown texts. The helpers
 * create child objects and return handles to them or their components; the listeners capture these
 * by value, because they run long after build has returned. The canvas is one root and the popup a
 * second one made after it, which lets the popup's blocker cover the canvas's controls.
 * register_test_scene only hands build to the runtime.
 */
#include "front/test_scene.hpp"

#include <string>

#include "engine/app.hpp"
#include "engine/audio_source.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace front {
namespace {

using engine::game_object;
using engine::ref;

ref<engine::text> add_label(game_object& parent, const std::string& name, const std::string& words) {
  auto node = parent.add_child(name);
  auto label = node->add_component<engine::text>();
  label->value = words;
  label->font_size = 16;
  return label;
}

// The caption sits on a child object, while the background image and the button share the parent.
// caption_of still finds it, as it searches the children too. The button is returned so that the
// caller can attach listeners or lock it.
ref<engine::button> add_button(game_object& parent, const std::string& name, const std::string& caption) {
  auto node = parent.add_child(name);
  node->add_component<engine::image>()->colour = {0.93f, 0.9f, 0.83f, 1};
  auto b = node->add_component<engine::button>();
  auto label = add_label(*node, "caption", caption);
  label->alignment = engine::text_alignment::middle_center;
  return b;
}

// A row holding a control and the label that shows what it did.
ref<game_object> add_row(game_object& parent, const std::string& name) {
  auto row = parent.add_child(name);
  auto hint = row->add_component<engine::layout>();
  hint->arrange = engine::layout::kind::row;
  hint->spacing = 8;
  return row;
}

void build() {
  auto canvas = game_object::create("canvas");
  auto hint = canvas->add_component<engine::layout>();
  hint->spacing = 6;
  add_label(*canvas, "title", "<b>控件试验</b>\n<size=75>每种控件一件</size>")->alignment =
      engine::text_alignment::upper_center;

  auto greet_row = add_row(*canvas, "greet_row");
  auto greet = add_button(*greet_row, "greet_button", "问候");
  auto greeting = add_label(*greet_row, "greeting", "尚未问候");
  // The count lives on the heap because the listener outlives this function, and copies of the
  // listener share it. The lambda is not mutable, yet it can change the number behind the pointer:
  // the second click shows "问候了 2 次".
  auto greetings = std::make_shared<int>(0);
  greet->on_click.add_listener([greeting, greetings] {
    *greetings += 1;
    greeting->value = "问候了 " + std::to_string(*greetings) + " 次";
  });

  auto volume_row = add_row(*canvas, "volume_row");
  auto volume = volume_row->add_child("volume_slider")->add_component<engine::slider>();
  volume->max_value = 10;
  volume->whole_numbers = true;
  auto volume_label = add_label(*volume_row, "volume_label", "音量 0");
  volume->on_value_changed.add_listener([volume_label](float v) {
    // Whole numbers are switched on above, so the cast is there for the format: 7 shows as "音量 7",
    // where std::to_string of the float would give "7.000000".
    volume_label->value = "音量 " + std::to_string(static_cast<int>(v));
  });

  auto name_row = add_row(*canvas, "name_row");
  auto name = name_row->add_child("name_input")->add_component<engine::input_field>();
  name->placeholder = "姓名";
  name->character_limit = 8;
  auto name_label = add_label(*name_row, "name_label", "姓名：");
  name->on_end_edit.add_listener([name_label](const std::string& v) { name_label->value = "姓名：" + v; });

  // The toggle's label is its child, as the game's toggles have theirs: a tap on it switches too.
  auto toggle_row = add_row(*canvas, "toggle_row");
  auto sound_object = toggle_row->add_child("sound_toggle");
  auto sound = sound_object->add_component<engine::toggle>();
  auto toggle_label = add_label(*sound_object, "toggle_label", "声音 关");
  sound->on_value_changed.add_listener([toggle_label](bool on) { toggle_label->value = on ? "声音 开" : "声音 关"; });

  auto realm_row = add_row(*canvas, "realm_row");
  auto realm = realm_row->add_child("realm_dropdown")->add_component<engine::dropdown>();
  realm->options = {"练气", "筑基", "金丹"};
  auto realm_label = add_label(*realm_row, "realm_label", "境界：练气");
  realm->on_value_changed.add_listener([realm, realm_label](int v) {
    // The value is an index into the options: 1 shows "境界：筑基". at() throws on an index out of
    // range, and a negative one turns into a huge size that it rejects as well.
    realm_label->value = "境界：" + realm->options.at(static_cast<std::size_t>(v));
  });

  auto hold_row = add_row(*canvas, "hold_row");
  auto hold = add_button(*hold_row, "hold_button", "按住");
  auto hold_label = add_label(*hold_row, "hold_label", "未按");
  // Press and release have a listener each, so the label shows a state of its own for as long as
  // the button is held.
  hold->on_press.add_listener([hold_label] { hold_label->value = "按住中"; });
  hold->on_release.add_listener([hold_label] { hold_label->value = "已松开"; });
  auto chime_node = hold_row->add_child("chime");
  auto chime = chime_node->add_component<engine::audio_source>();
  chime->clip = "chime";
  add_button(*hold_row, "chime_button", "鸣钟")->on_click.add_listener([chime] { chime->play(); });

  // Stays in the snapshot with interactable false, but shown_buttons leaves it out.
  add_button(*canvas, "locked_button", "锁定")->interactable = false;
  auto hidden = canvas->add_child("hidden_panel");
  add_button(*hidden, "secret_button", "秘密");
  // Only the panel is switched off; the button in it is still active itself. Snapshot and
  // shown_buttons both skip it because they do not go below a hidden object.
  hidden->set_active(false);

  auto log_node = canvas->add_child("log_view");
  auto log_hint = log_node->add_component<engine::layout>();
  log_hint->arrange = engine::layout::kind::scrolling;
  log_hint->height = 120;
  auto view = log_node->add_component<engine::scroll_view>();
  auto content = log_node->add_child("log_content");
  view->content = content;
  // All forty objects share the name "line", so a lookup by name gives the first; they differ by
  // text and id.
  for (int line = 1; line <= 40; ++line) add_label(*content, "line", "第 " + std::to_string(line) + " 行");
  view->set_vertical_normalized_position(0);

  auto bar = canvas->add_child("page_scrollbar")->add_component<engine::scrollbar>();
  bar->direction = engine::slider_direction::left_to_right;
  bar->size = 0.25f;

  auto seal = canvas->add_child("seal_image");
  auto seal_hint = seal->add_component<engine::layout>();
  seal_hint->width = 48;
  seal_hint->height = 48;
  auto picture = seal->add_component<engine::image>();
  picture->sprite = "seal";
  picture->colour = {0.62f, 0.23f, 0.18f, 1};

  // <script> is not a tag that parse_rich_text reads, so it must come out as plain text in the
  // first run. After it come a run "朱砂" in #a03020, a size with a space after '=', an italic run
  // and a bold one.
  add_label(*canvas, "unsafe_label",
            "<script>alert(1)</script> <color=#a03020>朱砂</color> <size= 150>大字</size> <i>斜体</i> <b>粗体</b>");

  add_button(*canvas, "quit_button", "退出")->on_click.add_listener([] { engine::app::quit(); });

  // A tip with its own 知道了, and a popup above everything that blocks input and has another.
  auto tip_row = add_row(*canvas, "tip_row");
  auto tip_label = add_label(*tip_row, "tip_label", "提示未读");
  // The popup's close button has the same caption, so the caption alone does not tell which one is
  // meant. While the popup is open, this one is covered and the other is not.
  add_button(*tip_row, "tip_button", "知道了")->on_click.add_listener([tip_label] { tip_label->value = "提示已读"; });
  auto popup_row = add_row(*canvas, "popup_row");
  auto popup_open = add_button(*popup_row, "popup_open_button", "弹窗");
  auto popup_label = add_label(*popup_row, "popup_label", "弹窗未开");

  // A root of its own, not a child of the canvas: what comes before the blocker in drawing order
  // is covered, and that is to be the whole canvas.
  auto popup = game_object::create("popup_layer");
  popup->add_component<engine::image>()->colour = {0.1f, 0.1f, 0.1f, 0.45f};
  popup->add_component<engine::input_blocker>();
  auto popup_hint = popup->add_component<engine::layout>();
  popup_hint->arrange = engine::layout::kind::overlay;
  auto box = popup->add_child("popup_box");
  box->add_component<engine::image>()->colour = {0.98f, 0.96f, 0.9f, 1};
  auto box_hint = box->add_component<engine::layout>();
  box_hint->place = engine::layout::anchor::middle_center;
  box_hint->width = 260;
  add_label(*box, "popup_text", "弹窗之下的按钮够不着");
  auto popup_close = add_button(*box, "popup_close_button", "知道了");
  // Hidden once it is built, so the scene starts with the canvas free. The listeners below hold
  // the handle, which lets them show it again although a walk over shown objects would not find
  // it.
  popup->set_active(false);
  // After this click the snapshot has the popup as a further root with "blocker" true, and the
  // canvas's buttons carry "covered"; the close button takes both away again.
  popup_open->on_click.add_listener([popup, popup_label] {
    popup->set_active(true);
    popup_label->value = "弹窗已开";
  });
  popup_close->on_click.add_listener([popup, popup_label] {
    popup->set_active(false);
    popup_label->value = "弹窗已关";
  });
}

}  // namespace

// Passes the function itself, so no object exists until the runtime calls it.
void register_test_scene(engine::runtime& rt) { rt.register_scene(0, "front_test", build); }

}  // namespace front
