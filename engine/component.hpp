#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {

class game_object;
class runtime;

// A script or a control attached to a game object. Scripts override the lifecycle calls they need:
// awake when the object is first shown, start once before the first update, update every frame,
// fixed_update every 0.02 s of game time, on_enable/on_disable when shown or hidden, on_destroy
// when the object goes (only for components whose awake ran, started or not).
class component : public std::enable_shared_from_this<component> {
public:
  component() = default;
  component(const component&) = delete;
  component& operator=(const component&) = delete;
  virtual ~component() = default;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // The object this component belongs to; it lives at least as long as the component.
  game_object& object() const;
  ref<game_object> object_ref() const;

  // The enabled flag of a script; a disabled component gets no per-frame calls.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, and its object shown in the hierarchy.
  bool is_active_and_enabled() const;

  // Starts a timed routine hosted on this component's object: its first step runs now, up to its
  // first wait. Hidden objects cannot host routines (logged as an error, returns an empty handle).
  routine_handle start_coroutine(routine work);
  void stop_coroutine(routine_handle handle);
  void stop_all_coroutines();

  // Where this component sits, for log lines: "path/of/object (type)".
  std::string describe() const;

  template <class T>
  ref<T> self() {
    return ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
  }

private:
  friend class game_object;
  friend class runtime;

  game_object* owner_ = nullptr;  // the owner holds this component, so it always outlives it
  bool enabled_ = true;
  bool awoken_ = false;
  bool waking_ = false;  // its awake is running
  bool started_ = false;
  bool live_ = false;  // on_enable ran and on_disable has not yet
};

}  // namespace engine
