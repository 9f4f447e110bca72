#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {

// A node of a scene: a name, its own shown flag, a parent, ordered children (later ones draw on
// top) and components. Objects are owned by their parent; scene roots by the scene. Game code
// holds them through ref<game_object>.
class game_object : public std::enable_shared_from_this<game_object> {
public:
  std::string name;

  explicit game_object(std::string object_name);
  game_object(const game_object&) = delete;
  game_object& operator=(const game_object&) = delete;
  ~game_object();

  // A new root object of the scene now loaded.
  static ref<game_object> create(std::string object_name);
  // A new object appended as the last child of this one.
  ref<game_object> add_child(std::string child_name);

  // The stable id the front-ends use; never reused within a run.
  std::uint64_t id() const { return id_; }
  ref<game_object> self() { return ref<game_object>(shared_from_this()); }

  template <class T, class... Args>
  ref<T> add_component(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    attach(made);
    return ref<T>(made);
  }

  template <class T>
  ref<T> get_component() const {
    for (auto& c : components_) {
      if (auto typed = std::dynamic_pointer_cast<T>(c)) return ref<T>(typed);
    }
    return {};
  }

  // This object first, then its children depth first; hidden objects only when asked for.
  template <class T>
  ref<T> get_component_in_children(bool include_hidden = false) const {
    ref<T> found;
    walk([&](const game_object& node) {
      if (!include_hidden && !node.active_in_hierarchy()) return walk_step::skip_children;
      if (auto c = node.get_component<T>()) {
        found = c;
        return walk_step::stop;
      }
      return walk_step::go_on;
    });
    return found;
  }

  template <class T>
  std::vector<ref<T>> get_components_in_children(bool include_hidden = false) const {
    std::vector<ref<T>> found;
    walk([&](const game_object& node) {
      if (!include_hidden && !node.active_in_hierarchy()) return walk_step::skip_children;
      for (auto& c : node.components_) {
        if (auto typed = std::dynamic_pointer_cast<T>(c)) found.emplace_back(typed);
      }
      return walk_step::go_on;
    });
    return found;
  }

  // This object first, then each parent up to the root.
  template <class T>
  ref<T> get_component_in_parent() const {
    for (const game_object* node = this; node != nullptr; node = node->parent_object()) {
      if (auto c = node->get_component<T>()) return c;
    }
    return {};
  }

  // Every component, in the order they were added.
  std::vector<ref<component>> components() const;
  // The same without a copy of the list, for a visit that changes no object's components or
  // children (a destroy takes an object out of its parent at once): what draws the tree.
  template <class F>
  void for_each_component(F&& visit) const {
    for (const std::shared_ptr<component>& c : components_) visit(c);
  }

  // Shown flags: this object's own, and shown with all its parents.
  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool on);

  // Null for a scene root.
  ref<game_object> parent() const;
  // Moves this object to the end of another's children (nullptr: to the scene's roots).
  void set_parent(game_object* new_parent);

  int child_count() const { return static_cast<int>(children_.size()); }
  // The child at a position; throws std::out_of_range outside [0, child_count).
  ref<game_object> child(int index) const;
  std::vector<ref<game_object>> children() const;
  // The children in order without a copy of the list, on the terms of for_each_component.
  template <class F>
  void for_each_child(F&& visit) const {
    for (const std::shared_ptr<game_object>& c : children_) visit(static_cast<const game_object&>(*c));
  }
  // The first child of that name, or a path of names separated by '/'.
  ref<game_object> find(std::string_view path) const;

  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling();
  void set_as_first_sibling();

  // Keeps this root object and what hangs below it when another scene loads.
  void dont_destroy_on_load();
  bool is_kept() const;

  // True from destroy() on, while the object waits for the end of the frame.
  bool is_destroyed() const { return destroyed_; }

  // Names from the root down: "canvas/panel/button". A destroyed object keeps the place it had,
  // so that its last calls are logged where it was.
  std::string path() const;

  enum class walk_step { go_on, skip_children, stop };
  // Visits this object and its descendants depth first in child order; returns false if stopped.
  bool walk(const std::function<walk_step(const game_object&)>& visit) const;

private:
  friend class runtime;
  friend class component;
  friend void destroy(game_object& target);

  game_object* parent_object() const;
  // Like walk, for visits that change nothing: no copy of each child list.
  template <class F>
  bool walk_unchanged(F& visit) const {
    walk_step step = visit(*this);
    if (step == walk_step::stop) return false;
    if (step == walk_step::skip_children) return true;
    for (auto& c : children_) {
      if (!c->walk_unchanged(visit)) return false;
    }
    return true;
  }
  bool is_holder() const { return holder_; }
  void attach(std::shared_ptr<component> made);
  void insert_child(std::shared_ptr<game_object> child, int index);
  std::shared_ptr<game_object> detach_from_parent();
  std::vector<std::shared_ptr<component>>& component_list() { return components_; }
  const std::vector<std::shared_ptr<game_object>>& child_list() const { return children_; }

  std::uint64_t id_;
  bool active_ = true;
  bool holder_ = false;      // the invisible root that holds a scene's (or the kept) objects
  bool destroyed_ = false;
  bool constructing_ = false;  // built inside a template or scene build; woken when it ends
  std::string former_parent_path_;  // where a destroyed root hung before it was taken out
  std::weak_ptr<game_object> parent_;
  // The same parent for the hot walks up the tree; cleared whenever the link goes, including
  // when the parent itself is freed, so it never points at a freed object.
  game_object* parent_fast_ = nullptr;
  std::vector<std::shared_ptr<game_object>> children_;
  std::vector<std::shared_ptr<component>> components_;
};

void destroy(game_object& target);

// A template: builds a fresh object tree as the last child of the given parent and returns it.
using object_template = std::function<ref<game_object>(game_object& parent)>;

// Clones a template under a parent. Creation calls of the clone run before this returns; its
// first-frame calls run at the next start pass, so fields set now are seen by start.
ref<game_object> instantiate(const object_template& make, game_object& parent);

// Takes the object out of its parent at once; its and its children's on_disable/on_destroy run at
// the end of the frame, and its routines stop now. Destroying twice does nothing.
void destroy(const ref<game_object>& target);
void destroy(game_object& target);

// The one live, shown component of a class among the kept objects and the loaded scene.
template <class T>
ref<T> find_object_of_type();

}  // namespace engine

#include "engine/runtime.hpp"

namespace engine {
template <class T>
ref<T> find_object_of_type() {
  // The kept objects come first: the singletons that code finds by type live there.
  ref<T> found;
  runtime::current().look_through([&](const game_object& node) {
    if (!node.active_self()) return game_object::walk_step::skip_children;
    if (auto c = node.get_component<T>(); c && c->enabled()) {
      found = c;
      return game_object::walk_step::stop;
    }
    return game_object::walk_step::go_on;
  });
  return found;
}
}  // namespace engine
