/*
 * Answers what a person could read or press right now, straight from the live object tree. Each
 * walk goes in drawing order and leaves out a hidden object together with everything below it.
 * Label values pass through plain_text, so a rich label loses its tags while a plain one keeps a
 * '<' as written.
 */
#include "front/shown_controls.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/text.hpp"
#include "front/rich_text.hpp"

namespace front {
namespace {

std::string plain_text(const engine::text& label) {
  return label.rich_text ? strip_rich_text(label.value) : label.value;
}

}  // namespace

std::string caption_of(const engine::game_object& node) {
  // A disabled label is passed over in favour of the next one; with no enabled label at all the
  // caption is empty.
  for (auto& label : node.get_components_in_children<engine::text>()) {
    if (label->enabled()) return plain_text(*label);
  }
  return {};
}

std::vector<std::string> shown_texts(const engine::runtime& rt) {
  std::vector<std::string> texts;
  rt.walk_all([&](const engine::game_object& node) {
    if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
    for (auto& c : node.components()) {
      if (auto label = engine::ref_cast<engine::text>(c); label && label->enabled()) {
        texts.push_back(plain_text(*label));
        break;  // the page draws one label per object, the first
      }
    }
    return engine::game_object::walk_step::go_on;
  });
  return texts;
}

std::vector<shown_button> shown_buttons(const engine::runtime& rt) {
  std::vector<shown_button> buttons;
  // In drawing order, what comes before the top blocking panel lies under it.
  const engine::game_object* top_blocker = engine::top_input_blocker(rt);
  bool covering = top_blocker != nullptr;
  rt.walk_all([&](const engine::game_object& node) {
    if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
    // Cleared before this node's own button is read, so a button on the blocking panel itself,
    // below it or later in the walk counts as uncovered.
    if (&node == top_blocker) covering = false;
    auto b = node.get_component<engine::button>();
    if (b && b->enabled() && b->interactable) buttons.push_back({node.id(), node.name, caption_of(node), covering});
    return engine::game_object::walk_step::go_on;
  });
  return buttons;
}

}  // namespace front
