#include "engine/component.hpp"

#include "engine/errors.hpp"
#include "engine/game_object.hpp"
#include "engine/runtime.hpp"

namespace engine {

game_object& component::object() const {
  if (owner_ == nullptr) throw null_reference_error("component without an object");
  return *owner_;
}

ref<game_object> component::object_ref() const { return object().self(); }

void component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_ == nullptr || !awoken_ || !owner_->active_in_hierarchy() || owner_->is_destroyed()) return;
  auto& rt = runtime::current();
  if (on && !live_) {
    live_ = true;
    rt.call(*this, "on_enable", &component::on_enable);
  } else if (!on && live_) {
    live_ = false;
    rt.call(*this, "on_disable", &component::on_disable);
  }
}

bool component::is_active_and_enabled() const {
  return enabled_ && owner_ != nullptr && !owner_->is_destroyed() && owner_->active_in_hierarchy();
}

routine_handle component::start_coroutine(routine work) { return runtime::current().start_routine(*this, std::move(work)); }

void component::stop_coroutine(routine_handle handle) { runtime::current().stop_routine(handle); }

void component::stop_all_coroutines() { runtime::current().stop_routines_of(*this); }

std::string component::describe() const {
  std::string where = owner_ != nullptr ? owner_->path() : std::string("(no object)");
  return where + " (" + type_name(typeid(*this)) + ")";
}

}  // namespace engine
