#pragma once

#include "engine/runtime.hpp"

namespace front {

// A scene with one of each control, for the front-ends' own tests (lifesim --test-scene): it
// registers itself as scene 0, so the program starts in it. It knows nothing of the game.
//
//   greet_button "问候"       -> greeting "问候了 N 次"
//   volume_slider 0..10       -> volume_label "音量 N"
//   name_input                -> name_label "姓名：X"
//   sound_toggle              -> toggle_label "声音 开/关"
//   realm_dropdown            -> realm_label "境界：X"
//   hold_button "按住" (press/release) -> hold_label "按住中" / "已松开"
//   chime_button "鸣钟"        -> plays the chime audio source
//   locked_button "锁定" (not interactable), hidden_panel (hidden, holds secret_button "秘密")
//   log_view: a scroll view over 40 lines, shown at its bottom; page_scrollbar; seal_image
//   unsafe_label: markup that must show as text, and rich-text tags that must style it
void register_test_scene(engine::runtime& rt);

}  // namespace front
