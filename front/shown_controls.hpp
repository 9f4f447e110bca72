#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"

namespace front {

// A shown, enabled and interactable button; a person can press it unless a blocking panel
// covers it.
struct shown_button {
  std::uint64_t id = 0;
  std::string name;
  std::string caption;
  bool covered = false;
};

// What a button says: the plain text of the first shown label in its object or below it.
std::string caption_of(const engine::game_object& node);

// The plain texts of every shown label, in drawing order.
std::vector<std::string> shown_texts(const engine::runtime& rt);

// The shown, enabled and interactable buttons, covered or not, in drawing order.
std::vector<shown_button> shown_buttons(const engine::runtime& rt);

// The first shown object of that name that has a component of class T, in drawing order.
template <class T>
engine::ref<engine::game_object> first_shown_with(const engine::runtime& rt, const std::string& name) {
  engine::ref<engine::game_object> found;
  rt.walk_all([&](const engine::game_object& node) {
    if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
    if (node.name == name && node.get_component<T>()) {
      found = rt.find_by_id(node.id());
      return engine::game_object::walk_step::stop;
    }
    return engine::game_object::walk_step::go_on;
  });
  return found;
}

}  // namespace front
