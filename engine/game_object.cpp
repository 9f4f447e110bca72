#include "engine/game_object.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/log.hpp"
#include "engine/runtime.hpp"

namespace engine {
namespace {
std::atomic<std::uint64_t> next_object_id{1};
}

game_object::game_object(std::string object_name) : name(std::move(object_name)), id_(next_object_id++) {}

game_object::~game_object() {
  for (auto& c : children_) c->parent_fast_ = nullptr;
  // A component that someone still holds outlives its object: it must not point at it.
  for (auto& c : components_) c->owner_ = nullptr;
}

ref<game_object> game_object::create(std::string object_name) {
  return runtime::current().scene_holder().add_child(std::move(object_name));
}

ref<game_object> game_object::add_child(std::string child_name) {
  auto made = std::make_shared<game_object>(std::move(child_name));
  auto& rt = runtime::current();
  made->constructing_ = rt.constructing();
  insert_child(made, child_count());
  rt.register_object(made);
  return ref<game_object>(made);
}

void game_object::attach(std::shared_ptr<component> made) {
  made->owner_ = this;
  components_.push_back(made);
  auto& rt = runtime::current();
  if (constructing_ || destroyed_ || !active_in_hierarchy()) return;
  rt.wake_components(*this);  // only the new one has not woken yet
}

std::vector<ref<component>> game_object::components() const {
  std::vector<ref<component>> list;
  list.reserve(components_.size());
  for (auto& c : components_) list.emplace_back(c);
  return list;
}

game_object* game_object::parent_object() const {
  auto up = parent_.lock();
  if (!up || up->holder_) return nullptr;
  return up.get();
}

bool game_object::active_in_hierarchy() const {
  for (const game_object* node = this; node != nullptr;) {
    if (!node->active_) return false;
    const game_object* up = node->parent_fast_;
    if (up == nullptr) return node->holder_;  // an object out of every scene is shown nowhere
    if (up->holder_) return true;
    node = up;
  }
  return false;
}

void game_object::set_active(bool on) {
  if (active_ == on) return;
  bool was_shown = active_in_hierarchy();
  active_ = on;
  if (constructing_ || destroyed_) return;
  bool shown = active_in_hierarchy();
  auto& rt = runtime::current();
  if (shown && !was_shown) rt.wake(*this);
  if (!shown && was_shown) rt.sleep(*this);
}

ref<game_object> game_object::parent() const {
  auto up = parent_.lock();
  if (!up || up->holder_) return {};
  return ref<game_object>(up);
}

void game_object::set_parent(game_object* new_parent) {
  auto& rt = runtime::current();
  if (destroyed_) return;
  for (const game_object* node = new_parent; node != nullptr; node = node->parent_object()) {
    if (node == this) throw std::invalid_argument("set_parent: an object cannot hang below itself");
  }
  bool was_shown = active_in_hierarchy();
  game_object& target = new_parent != nullptr ? *new_parent : (is_kept() ? rt.kept_holder() : rt.scene_holder());
  auto self_ptr = detach_from_parent();
  target.insert_child(self_ptr, target.child_count());
  if (constructing_) return;
  bool shown = active_in_hierarchy();
  if (shown && !was_shown) rt.wake(*this);
  if (!shown && was_shown) rt.sleep(*this);
}

ref<game_object> game_object::child(int index) const {
  if (index < 0 || index >= child_count()) {
    throw std::out_of_range("child " + std::to_string(index) + " of '" + name + "' which has " +
                            std::to_string(child_count()));
  }
  return ref<game_object>(children_[static_cast<std::size_t>(index)]);
}

std::vector<ref<game_object>> game_object::children() const {
  std::vector<ref<game_object>> list;
  list.reserve(children_.size());
  for (auto& c : children_) list.emplace_back(c);
  return list;
}

ref<game_object> game_object::find(std::string_view path) const {
  const game_object* node = this;
  std::shared_ptr<game_object> hit;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    hit.reset();
    for (auto& c : node->children_) {
      if (c->name == part) {
        hit = c;
        break;
      }
    }
    if (!hit) return {};
    node = hit.get();
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return ref<game_object>(hit);
}

int game_object::sibling_index() const {
  auto up = parent_.lock();
  if (!up) return 0;
  auto& list = up->children_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void game_object::set_sibling_index(int index) {
  auto up = parent_.lock();
  if (!up) return;
  auto self_ptr = detach_from_parent();
  up->insert_child(self_ptr, std::clamp(index, 0, up->child_count()));
}

void game_object::set_as_last_sibling() { set_sibling_index(1 << 30); }
void game_object::set_as_first_sibling() { set_sibling_index(0); }

void game_object::dont_destroy_on_load() {
  auto& rt = runtime::current();
  auto up = parent_.lock();
  if (!up || up.get() != &rt.scene_holder()) {
    if (!is_kept()) log::warning("only a root object can be kept across scenes", path());
    return;
  }
  auto self_ptr = detach_from_parent();
  rt.kept_holder().insert_child(self_ptr, rt.kept_holder().child_count());
}

bool game_object::is_kept() const {
  if (!runtime::exists()) return false;
  const game_object* node = this;
  while (auto up = node->parent_.lock()) {
    if (up->holder_) return up.get() == &runtime::current().kept_holder();
    node = up.get();
  }
  return false;
}

std::string game_object::path() const {
  std::string text = name;
  const game_object* top = this;
  for (const game_object* node = parent_object(); node != nullptr; node = node->parent_object()) {
    text = node->name + "/" + text;
    top = node;
  }
  if (!top->former_parent_path_.empty()) text = top->former_parent_path_ + "/" + text;
  return text;
}

bool game_object::walk(const std::function<walk_step(const game_object&)>& visit) const {
  walk_step step = visit(*this);
  if (step == walk_step::stop) return false;
  if (step == walk_step::skip_children) return true;
  auto list = children_;  // a visit may reorder or destroy children
  for (auto& c : list) {
    if (c->destroyed_) continue;
    if (!c->walk(visit)) return false;
  }
  return true;
}

void game_object::insert_child(std::shared_ptr<game_object> child, int index) {
  child->parent_ = weak_from_this();
  child->parent_fast_ = this;
  auto at = children_.begin() + std::clamp(index, 0, child_count());
  children_.insert(at, std::move(child));
}

std::shared_ptr<game_object> game_object::detach_from_parent() {
  auto self_ptr = shared_from_this();
  if (auto up = parent_.lock()) {
    std::erase_if(up->children_, [this](const auto& c) { return c.get() == this; });
  }
  parent_.reset();
  parent_fast_ = nullptr;
  return self_ptr;
}

ref<game_object> instantiate(const object_template& make, game_object& parent) {
  auto& rt = runtime::current();
  rt.begin_construction();
  ref<game_object> made;
  try {
    made = make(parent);
  } catch (...) {
    rt.end_construction();
    throw;
  }
  rt.end_construction();
  return made;
}

void destroy(const ref<game_object>& target) {
  if (auto alive = target.lock()) destroy(*alive);
}

void destroy(game_object& target) {
  if (target.destroyed_ || target.holder_) return;
  runtime::current().schedule_destroy(target.shared_from_this());
}

}  // namespace engine
