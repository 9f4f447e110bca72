#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The ink and paper of the screens, so that every scene is drawn in the same hand.
namespace palette {
inline constexpr engine::color ink{0.17f, 0.16f, 0.15f, 1};
inline constexpr engine::color paper{0.96f, 0.94f, 0.89f, 1};
inline constexpr engine::color button_face{0.93f, 0.9f, 0.83f, 1};
inline constexpr engine::color veil{0.12f, 0.11f, 0.1f, 0.88f};
inline constexpr engine::color seal{0.62f, 0.23f, 0.18f, 1};
}  // namespace palette

// A label child with its words, size and alignment.
engine::ref<engine::text> add_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                    int font_size = 16,
                                    engine::text_alignment alignment = engine::text_alignment::middle_center);

// A button child with a face and a caption label below it.
engine::ref<engine::button> add_button(engine::game_object& parent, const std::string& name,
                                       const std::string& caption);

// A panel child drawn as a box of one colour, laid out in a column, placed at an anchor of a
// parent that overlays its children.
engine::ref<engine::game_object> add_panel(engine::game_object& parent, const std::string& name,
                                           engine::color colour, engine::layout::anchor place);

}  // namespace game
