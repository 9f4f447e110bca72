/*
 * Builds labels, buttons and panels as named children of a given parent and returns the part that
 * the caller goes on to set up. Text and button faces take their colours from the shared palette,
 * while a panel's colour comes from the caller.
 */
#include "shell/scene_parts.hpp"

#include "engine/ui/image.hpp"

namespace game {

engine::ref<engine::text> add_label(engine::game_object& parent, const std::string& name, const std::string& words,
                                    int font_size, engine::text_alignment alignment) {
  auto label = parent.add_child(name)->add_component<engine::text>();
  label->value = words;
  label->font_size = font_size;
  label->alignment = alignment;
  label->colour = palette::ink;
  return label;
}

engine::ref<engine::button> add_button(engine::game_object& parent, const std::string& name,
                                       const std::string& caption) {
  auto node = parent.add_child(name);
  node->add_component<engine::image>()->colour = palette::button_face;
  auto b = node->add_component<engine::button>();
  // The caption hangs below the button's node, with add_label's default size of 16 and centred
  // alignment.
  add_label(*node, "caption", caption);
  return b;
}

engine::ref<engine::game_object> add_panel(engine::game_object& parent, const std::string& name,
                                           engine::color colour, engine::layout::anchor place) {
  auto panel = parent.add_child(name);
  panel->add_component<engine::image>()->colour = colour;
  auto hint = panel->add_component<engine::layout>();
  hint->spacing = 8;
  hint->place = place;
  return panel;
}

}  // namespace game
