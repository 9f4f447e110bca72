#include "engine/ui/input_blocker.hpp"

#include "engine/game_object.hpp"
#include "engine/runtime.hpp"

namespace engine {
namespace {

bool blocks(const game_object& node) {
  for (auto& c : node.components()) {
    if (auto blocker = ref_cast<input_blocker>(c); blocker && blocker->enabled()) return true;
  }
  return false;
}

}  // namespace

const game_object* top_input_blocker(const runtime& rt) {
  const game_object* top = nullptr;
  rt.walk_all([&](const game_object& node) {
    if (!node.active_in_hierarchy()) return game_object::walk_step::skip_children;
    if (blocks(node)) top = &node;
    return game_object::walk_step::go_on;
  });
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
