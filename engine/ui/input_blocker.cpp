#include "engine/ui/input_blocker.hpp"

#include "engine/class_table.hpp"
#include "engine/game_object.hpp"
#include "engine/runtime.hpp"

namespace engine {
namespace {

bool is_blocker_class(const component& c) { return dynamic_cast<const input_blocker*>(&c) != nullptr; }

// Whether an object has an enabled blocking component. The walks over the shown tree that ask
// this run before every snapshot, so it reads the list in place and knows each class once.
bool blocks(const game_object& node) {
  thread_local class_table<bool> blocker_classes;
  bool found = false;
  node.for_each_component([&](const std::shared_ptr<component>& c) {
    found = found || (c->enabled() && blocker_classes.of(*c, is_blocker_class));
  });
  return found;
}

// The last blocking panel in drawing order at or below a shown object, or `top` as it was.
void find_top_blocker(const game_object& node, const game_object*& top) {
  if (blocks(node)) top = &node;
  node.for_each_child([&](const game_object& child) {
    if (child.active_self()) find_top_blocker(child, top);
  });
}

}  // namespace

const game_object* top_input_blocker(const runtime& rt) {
  const game_object* top = nullptr;
  for (const ref<game_object>& root : rt.roots()) {
    if (auto alive = root.lock(); alive && alive->active_in_hierarchy()) find_top_blocker(*alive, top);
  }
  return top;
}

bool is_covered(const runtime& rt, const game_object& node) {
  // Covered when the node comes first in drawing order and a blocking panel follows it.
  bool node_seen = false;
  bool covered = false;
  rt.walk_all([&](const game_object& visited) {
    if (!visited.active_in_hierarchy()) return game_object::walk_step::skip_children;
    if (&visited == &node) node_seen = true;
    if (node_seen && blocks(visited)) covered = &visited != &node;
    return game_object::walk_step::go_on;
  });
  return covered;
}

}  // namespace engine
