#include "shell/course_plane.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The short marks that tutorial texts are written with, and the colours they stand for: yellow
// for what to look at, green for what it gives.
constexpr std::pair<std::string_view, std::string_view> course_marks[] = {
    {"<y>", "<color=#D4B307>"},
    {"</y>", "</color>"},
    {"<g>", "<color=#87B549>"},
    {"</g>", "</color>"},
};

}  // namespace

void course_plane::start() {
  std::string text = info->value;
  for (const auto& [mark, tag] : course_marks) {
    while (text.find(mark) != std::string::npos) text = replace_all(std::move(text), mark, tag);
  }
  info->value = std::move(text);
  const auto me = self<course_plane>();
  close_button->on_click.add_listener([me] { engine::destroy(me->object()); });
}

}  // namespace game
