/*
 * Drives game time, component life cycles, input, routines and scene changes from one loop. A
 * frame runs the start calls, posted inputs, fixed steps that fell due, updates, routines,
 * deferred destruction, a requested scene load and the frame-end listeners, in that order. Objects
 * hang under two holders, of which a scene load empties only one. Calls into components go through
 * call, which logs an exception so that the frame goes on. Posted input crosses threads through a
 * locked queue; the object, routine and scene state has no lock.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio_source.hpp"
#include "engine/errors.hpp"
#include "engine/game_object.hpp"
#include "engine/int_conversion.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

runtime* current_runtime = nullptr;

// Every object of a subtree, parents before children, as strong pointers so that the calls made
// while walking the list cannot free what is still to be visited.
void collect(const std::shared_ptr<game_object>& root, std::vector<std::shared_ptr<game_object>>& out,
             bool shown_only) {
  // With shown_only, a hidden object cuts off its whole subtree.
  if (shown_only && !root->active_in_hierarchy()) return;
  out.push_back(root);
  for (auto& c : root->children()) {
    if (auto alive = c.lock()) collect(alive, out, shown_only);
  }
}

// A little under the int64 limit of about 9.22e18, so a length capped here can be cast; it is some
// 285 years in nanoseconds.
constexpr double longest_ns = 9.0e18;

// Rounds each length by itself, without the carry that take_ns keeps. Zero, negative, infinite and
// NaN waits all become 0, which lets the routine go on in the next frame.
std::int64_t seconds_to_ns(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  double ns = std::round(seconds * 1e9);
  return ns >= longest_ns ? static_cast<std::int64_t>(longest_ns) : static_cast<std::int64_t>(ns);
}

// A posted number as a control's float. Past the float range it stops at the largest float, which
// the control then clamps to its own range; NaN stays NaN for the control to drop.
float input_float(double number) {
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::isnan(number) ? number : std::clamp(number, -largest, largest));
}

}  // namespace

runtime::runtime() {
  // Thrown before anything is assigned, and a failed constructor runs no destructor, so the
  // runtime already living stays the current one.
  if (current_runtime != nullptr) throw std::logic_error("only one engine runtime may live at a time");
  current_runtime = this;
  scene_holder_ = std::make_shared<game_object>("(scene)");
  scene_holder_->holder_ = true;
  kept_holder_ = std::make_shared<game_object>("(kept)");
  kept_holder_->holder_ = true;
}

// The order matters: background work ends first, then the roots of both holders go and get their
// last calls, then leftover routines are freed. current_runtime is cleared last because those
// calls may still use current().
runtime::~runtime() {
  background_.wait_idle();
  for (auto* holder : {scene_holder_.get(), kept_holder_.get()}) {
    for (auto& root : holder->children()) destroy(root);
  }
  run_destroys();
  // select returns its own list of ids, so finish_routine may erase from the table inside this
  // loop.
  for (auto id : routines_.select([](const routine_table::entry&) { return true; })) finish_routine(id);
  current_runtime = nullptr;
}

runtime& runtime::current() {
  if (current_runtime == nullptr) throw std::logic_error("no engine runtime is running");
  return *current_runtime;
}

bool runtime::exists() { return current_runtime != nullptr; }

void runtime::register_scene(int number, std::string name, std::function<void()> build) {
  // Registering a number again replaces the earlier scene.
  scenes_[number] = scene_entry{std::move(name), std::move(build)};
}

void runtime::start(int number) { build_scene(number); }

void runtime::load_scene(int number) {
  // An unknown number throws here, in the caller's hands, and leaves an earlier request of the
  // frame standing.
  if (!scenes_.contains(number)) throw std::out_of_range("no scene number " + std::to_string(number));
  pending_scene_ = number;
}

void runtime::load_scene(const std::string& name) {
  // The map is ordered by number, so of several scenes with the same name the lowest number is
  // loaded.
  for (auto& [number, entry] : scenes_) {
    if (entry.name == name) {
      pending_scene_ = number;
      return;
    }
  }
  throw std::out_of_range("no scene named '" + name + "'");
}

// Empty when no scene is registered under scene_number_, which starts at -1.
std::string runtime::scene_name() const {
  auto found = scenes_.find(scene_number_);
  return found == scenes_.end() ? std::string() : found->second.name;
}

void runtime::build_scene(int number) {
  auto found = scenes_.find(number);
  if (found == scenes_.end()) {
    log::error("no scene number " + std::to_string(number), "scene load");
    return;
  }
  // Set before the build runs, so that build code asking for the scene's number or name gets the
  // new one.
  scene_number_ = number;
  // Holds awake and on_enable back until the whole scene stands, so an awake can find objects that
  // were built after its own.
  begin_construction();
  guarded("building scene '" + found->second.name + "'", found->second.build);
  end_construction();
}

// Three frames of 1/60 s show the carry: 16,666,666.67 becomes 16,666,667 and carries -0.33, the
// next becomes 16,666,666 and carries +0.33, the third 16,666,667, which makes exactly 50,000,000.
// Negative and non-finite lengths count as 0 and leave the carry as it was.
std::int64_t runtime::take_ns(double seconds) {
  double wanted = std::isfinite(seconds) && seconds > 0 ? seconds * 1e9 : 0;
  if (wanted >= longest_ns) {
    carried_ns_ = 0;
    return static_cast<std::int64_t>(longest_ns);
  }
  double exact = wanted + carried_ns_;
  double whole = std::floor(exact + 0.5);
  carried_ns_ = exact - whole;
  return whole > 0 ? static_cast<std::int64_t>(whole) : 0;
}

// A length of 0 still runs a whole frame, whereas advance(0) runs none.
void runtime::frame(double seconds) { frame_ns_step(take_ns(seconds)); }

// With no carry, advance(1.0) runs 59 frames of 16,666,667 ns and a last one of 16,666,647.
void runtime::advance(double seconds) {
  std::int64_t left = take_ns(seconds);
  while (left > 0) {
    std::int64_t step = left < frame_ns ? left : frame_ns;
    frame_ns_step(step);
    left -= step;
  }
}

void runtime::frames(int count) {
  for (int i = 0; i < count; ++i) frame_ns_step(frame_ns);
}

void runtime::frame_ns_step(std::int64_t delta) {
  if (frames_wait_for_background_) background_.wait_idle();
  ++frame_count_;
  delta_ns_ = delta;
  time_ns_ += delta;
  pointer_pressed_ = false;

  // Gathers the components before any of them is called, because a call may add, hide or destroy
  // objects and so change the tree under the walk. The strong pointers keep the listed components
  // alive, but not active: each loop below asks again before it calls.
  auto pass = [this](auto wanted) {
    // Only shown objects are visited, so each one's own flag is enough below the holders.
    std::vector<std::shared_ptr<component>> list;
    auto visit = [&](const game_object& node) {
      if (!node.active_) return game_object::walk_step::skip_children;
      for (auto& c : node.components_) {
        if (wanted(*c)) list.push_back(c);
      }
      return game_object::walk_step::go_on;
    };
    if (scene_holder_->walk_unchanged(visit)) kept_holder_->walk_unchanged(visit);
    return list;
  };

  for (auto& c : pass([](const component& c) { return c.awoken_ && !c.started_ && c.enabled_; })) {
    if (c->started_ || !c->is_active_and_enabled()) continue;
    // Set before the call, so that a start that throws is not run again in the next frame.
    c->started_ = true;
    call(*c, "start", &component::start);
  }

  // After the start pass, so that a control the last snapshot showed has the listeners its
  // start gave it when a click reaches it.
  apply_inputs();

  // Steps are counted from the total time, not from this frame's delta, so they do not drift. With
  // frames of 16,666,667 ns the first runs no step, the second (33,333,334) runs step 1 and the
  // third (50,000,001) step 2. A first frame of 0.1 s runs five in a row.
  std::int64_t due = time_ns_ / fixed_step_ns;
  while (fixed_steps_ < due) {
    ++fixed_steps_;
    // The list is made anew for each step, so a step sees what the one before it added or hid.
    for (auto& c : pass([](const component& c) { return c.started_ && c.enabled_; })) {
      if (c->is_active_and_enabled()) call(*c, "fixed_update", &component::fixed_update);
    }
  }

  for (auto& c : pass([](const component& c) { return c.started_ && c.enabled_; })) {
    if (c->is_active_and_enabled()) call(*c, "update", &component::update);
  }

  // Timed and next-frame waits go first. A routine that turns to an end-of-frame wait in this pass
  // is resumed by the second one, still in this frame.
  run_routines(false);
  run_routines(true);
  run_destroys();
  run_scene_load();

  // Copied so that a listener may add another while the loop runs; the new one is first called in
  // the next frame.
  auto listeners = frame_end_listeners_;
  for (auto& listener : listeners) guarded("frame end", listener);
}

void runtime::call(component& target, const char* what, void (component::*method)()) {
  try {
    (target.*method)();
  } catch (...) {
    // The place is worked out only when something went wrong: it costs a walk up the tree.
    log_current_exception(target.describe() + ": " + what);
  }
}

// The map holds weak pointers: it finds objects by id but does not keep them alive. An object made
// during a construction is also noted for end_construction to wake.
void runtime::register_object(const std::shared_ptr<game_object>& made) {
  objects_[made->id()] = made;
  if (constructing()) constructed_.push_back(made);
}

void runtime::begin_construction() { ++construction_depth_; }

void runtime::end_construction() {
  // Constructions nest, and only the outermost end wakes what was built.
  if (--construction_depth_ > 0) return;
  // Moved out first, because an awake below may begin a construction of its own and fill
  // constructed_ again.
  auto built = std::move(constructed_);
  constructed_.clear();
  // Every mark is cleared before the first awake runs. Otherwise an awake that shows another
  // object of the same build would have it passed over by wake, which skips marked objects.
  for (auto& weak : built) {
    if (auto alive = weak.lock()) alive->constructing_ = false;
  }
  for (auto& weak : built) {
    if (auto alive = weak.lock()) wake_components(*alive);
  }
}

void runtime::wake_components(game_object& node) {
  auto list = node.components_;  // a call may add components
  for (auto& c : list) {
    // Asked again for each component, since the call before may have hidden or destroyed the
    // object.
    if (node.destroyed_ || !node.active_in_hierarchy()) return;
    // awoken_ and live_ are both set before their calls, so a nested wake of the same object
    // repeats neither awake nor on_enable.
    if (!c->awoken_) {
      c->awoken_ = true;
      c->waking_ = true;
      call(*c, "awake", &component::awake);
      c->waking_ = false;
    }
    // A component that its own awake is still running for is enabled once that awake returns,
    // by the call that runs it, even when the awake added a component and woke this list again.
    if (c->enabled_ && !c->live_ && !c->waking_ && node.active_in_hierarchy() && !node.destroyed_) {
      c->live_ = true;
      call(*c, "on_enable", &component::on_enable);
    }
  }
}

void runtime::wake(game_object& root) {
  std::vector<std::shared_ptr<game_object>> nodes;
  collect(root.shared_from_this(), nodes, true);
  for (auto& node : nodes) {
    // Objects still under construction are left for end_construction to wake.
    if (!node->constructing_) wake_components(*node);
  }
}

void runtime::sleep(game_object& root) {
  std::vector<std::shared_ptr<game_object>> nodes;
  // Hidden objects must be included: the subtree is expected to be hidden already, and shown_only
  // would return an empty list.
  collect(root.shared_from_this(), nodes, false);
  for (auto& node : nodes) {
    // This ends the routines rather than pausing them; showing the object again does not bring
    // them back.
    stop_routines_on(*node);
    auto list = node->components_;
    for (auto& c : list) {
      if (c->live_ && !node->active_in_hierarchy()) {
        c->live_ = false;
        call(*c, "on_disable", &component::on_disable);
      }
    }
  }
}

void runtime::schedule_destroy(std::shared_ptr<game_object> target) {
  std::vector<std::shared_ptr<game_object>> nodes;
  collect(target, nodes, false);
  // Taken before the detach, after which there is no parent left to ask for its path.
  if (auto* up = target->parent_object()) target->former_parent_path_ = up->path();
  target->detach_from_parent();
  for (auto& node : nodes) {
    // From here on find_by_id no longer returns the object and start_routine refuses it, though
    // on_disable and on_destroy come only with run_destroys.
    node->destroyed_ = true;
    stop_routines_on(*node);
  }
  pending_destroy_.push_back(std::move(target));
}

// Repeats until nothing is pending, because on_disable or on_destroy may destroy further objects.
// Within a batch every on_disable comes before the first on_destroy, and nodes keeps all the
// objects alive until both passes are over.
void runtime::run_destroys() {
  while (!pending_destroy_.empty()) {
    auto batch = std::move(pending_destroy_);
    pending_destroy_.clear();
    std::vector<std::shared_ptr<game_object>> nodes;
    for (auto& root : batch) collect(root, nodes, false);
    for (auto& node : nodes) {
      for (auto& c : std::vector(node->components_)) {
        if (c->live_) {
          c->live_ = false;
          call(*c, "on_disable", &component::on_disable);
        }
      }
    }
    for (auto& node : nodes) {
      for (auto& c : std::vector(node->components_)) {
        // A component that was never awoken, such as one on an object never shown, gets no
        // on_destroy.
        if (c->awoken_) call(*c, "on_destroy", &component::on_destroy);
      }
    }
    for (auto& node : nodes) {
      stop_routines_on(*node);  // a routine started from on_destroy ends here too
      objects_.erase(node->id());
    }
  }
}

void runtime::run_scene_load() {
  if (!pending_scene_) return;
  int number = *pending_scene_;
  // Cleared before the work below, so that a load requested by an on_destroy or by an awake of the
  // new scene is kept for the next frame.
  pending_scene_.reset();
  for (auto& root : scene_holder_->children()) destroy(root);
  // Run at once, so that the old scene's last calls come before the first awake of the new one.
  run_destroys();
  build_scene(number);
}

// Takes over the coroutine frame, so each path must either destroy it or put it in the table. The
// routine runs to its first wait inside this call; if it ends there, the returned handle names
// nothing and stop_routine ignores it.
routine_handle runtime::start_routine(component& host, routine work) {
  auto handle = work.release();
  if (!handle) return {};
  if (host.owner_ == nullptr || host.owner_->destroyed_ || !host.owner_->active_in_hierarchy()) {
    handle.destroy();
    log::error("a routine cannot start on a hidden or destroyed object", host.describe());
    return {};
  }
  const std::uint64_t id = routines_.add(host.weak_from_this(), host.owner_->id(), handle);
  step_routine(id);
  return routine_handle{id};
}

void runtime::step_routine(std::uint64_t id) {
  // The entry stays put while the step runs: routines it starts or stops do not move it, and a
  // stop of this one only marks it.
  auto* entry = routines_.find(id);
  // The running test keeps a routine from being resumed from within its own step.
  if (entry == nullptr || entry->stopped || entry->running) return;
  auto handle = entry->handle;
  auto host = entry->host;
  entry->running = true;
  handle.resume();
  entry->running = false;
  auto& promise = handle.promise();
  if (promise.failure) {
    auto failure = std::exchange(promise.failure, nullptr);
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      auto alive = host.lock();
      log_current_exception((alive ? alive->describe() : std::string("(gone)")) + ": routine");
    }
    finish_routine(id);
    return;
  }
  // A stop during the step only set the mark, as a frame must not be destroyed while it runs. It
  // is honoured here, even if the routine has gone on to another wait.
  if (handle.done() || entry->stopped) {
    finish_routine(id);
    return;
  }
  entry->suspended_frame = frame_count_;
  // A wait longer than the clock can count wakes at the clock's end instead of wrapping round.
  std::int64_t wait_ns = seconds_to_ns(promise.wait == wait_kind::seconds ? promise.wait_seconds : 0);
  // A wait of 0.05 s begun at 1,000,000,000 ns gives 1,050,000,000; the routine resumes in the
  // first frame whose time reaches that.
  entry->wake_ns = time_ns_ + std::min(wait_ns, std::numeric_limits<std::int64_t>::max() - time_ns_);
}

void runtime::finish_routine(std::uint64_t id) {
  // The entry leaves the table before the frame is destroyed, so destructors of the coroutine's
  // locals no longer find this routine there. An unknown id does nothing.
  if (auto handle = routines_.erase(id)) handle.destroy();
}

void runtime::stop_routine(routine_handle handle) {
  auto* entry = routines_.find(handle.id);
  if (entry == nullptr) return;
  if (entry->running) {
    entry->stopped = true;
  } else {
    finish_routine(handle.id);
  }
}

void runtime::stop_routines_of(const component& host) {
  if (host.owner_ == nullptr) return;
  for (auto id : routines_.on_object(host.owner_->id())) {
    auto* entry = routines_.find(id);
    // The ids cover the whole object, so the host is compared to spare its other components. Each
    // id is looked up again because an earlier stop may have removed it.
    if (entry != nullptr && entry->host.lock().get() == &host) stop_routine(routine_handle{id});
  }
}

void runtime::stop_routines_on(const game_object& object) {
  for (auto id : routines_.on_object(object.id())) stop_routine(routine_handle{id});
}

// The due ids are fixed before the first step, so a routine that waits for the end of the frame
// again during that pass resumes in the next frame. The suspended_frame test does the same for the
// other waits: without it a wait of 0 would be over in the frame that began it.
void runtime::run_routines(bool end_of_frame) {
  const auto due = routines_.select([&](const routine_table::entry& entry) {
    if (entry.stopped || entry.running) return false;
    wait_kind wait = entry.handle.promise().wait;
    return end_of_frame ? wait == wait_kind::end_of_frame
                        : wait != wait_kind::end_of_frame && entry.suspended_frame < frame_count_ &&
                              time_ns_ >= entry.wake_ns;
  });
  for (auto id : due) step_routine(id);
}

void runtime::post_input(input_event event, input_reply reply) {
  {
    std::lock_guard guard(input_lock_);
    inputs_.push_back({std::move(event), std::move(reply)});
  }
  // Notified after the lock is released, so that the woken thread need not wait for it.
  input_posted_.notify_all();
}

bool runtime::wait_for_input(std::chrono::steady_clock::time_point until) {
  std::unique_lock guard(input_lock_);
  // The condition lets input posted before this call count, and sends a spurious wake-up back to
  // sleep. The input itself stays queued for apply_inputs.
  return input_posted_.wait_until(guard, until, [this] { return !inputs_.empty(); });
}

void runtime::apply_inputs() {
  std::vector<posted_input> batch;
  {
    std::lock_guard guard(input_lock_);
    // Swapped out under the lock and applied without it, so that listeners and replies may post
    // input themselves; that input waits for the next frame.
    batch.swap(inputs_);
  }
  for (auto& posted : batch) {
    std::optional<std::string> problem;
    take_listener_failure();  // one left by code that ran outside this input is not its own
    if (!guarded("input", [&] { problem = apply_input(posted.event); })) problem = "the input failed";
    // A refused input is logged with its reason. One that reached its control but whose listener
    // failed is not logged here, only told to the reply.
    if (problem) {
      log::info("input ignored: " + *problem, "input");
    } else if (auto failure = take_listener_failure()) {
      problem = "a listener failed: " + *failure;
    }
    if (posted.reply) guarded("input reply", [&] { posted.reply(problem); });
  }
}

// The first test that fails gives the words, and the later ones rely on the earlier: the control
// is looked up only on an existing, shown object.
std::optional<std::string> runtime::check_input(const input_event& event) const {
  using kind = input_event::kind;
  if (event.what == kind::pointer) return std::nullopt;
  auto target = find_by_id(event.target);
  if (!target) return "no such control: " + std::to_string(event.target);
  if (!target->active_in_hierarchy()) return "control hidden: " + target->path();
  auto interactable = [&](auto control) -> std::optional<std::string> {
    if (!control) return "not that kind of control: " + target->path();
    if (!control->enabled()) return "control disabled: " + target->path();
    if (!control->interactable) return "control not interactable: " + target->path();
    if (is_covered(*this, *target)) return "control covered by a panel: " + target->path();
    return std::nullopt;
  };
  switch (event.what) {
    case kind::click:
    case kind::press:
    case kind::release: return interactable(target->get_component<button>());
    case kind::toggle: return interactable(target->get_component<toggle>());
    case kind::slide:
      // A slide fits a slider or a scrollbar. The slider is taken first, as in apply_input, so
      // both functions speak of the same control.
      if (auto s = target->get_component<slider>()) return interactable(s);
      return interactable(target->get_component<scrollbar>());
    case kind::text: return interactable(target->get_component<input_field>());
    case kind::choice: return interactable(target->get_component<dropdown>());
    case kind::scroll:
      if (!target->get_component<scroll_view>()) return "not a scroll view: " + target->path();
      if (is_covered(*this, *target)) return "control covered by a panel: " + target->path();
      return std::nullopt;
    case kind::audio_ended:
      if (!target->get_component<audio_source>()) return "not an audio source: " + target->path();
      return std::nullopt;
    case kind::pointer: return std::nullopt;
  }
  return "unknown input";
}

std::optional<std::string> runtime::apply_input(const input_event& event) {
  using kind = input_event::kind;
  // Set before the check, so that a press on a hidden or covered control still counts as a pointer
  // press in this frame.
  if (event.what == kind::click || event.what == kind::press || event.what == kind::pointer) pointer_pressed_ = true;
  // Checked again at this point because the control may have changed since the input was posted;
  // the lookups below rely on the component being there.
  if (auto problem = check_input(event)) return problem;
  if (event.what == kind::pointer) return std::nullopt;
  auto target = find_by_id(event.target);
  switch (event.what) {
    case kind::click:
      // A click that nobody heard did nothing: the front-ends must not call it done.
      if (!target->get_component<button>()->click()) return "the click reached no listener: " + target->path();
      break;
    case kind::press: target->get_component<button>()->press(); break;
    case kind::release: target->get_component<button>()->release(); break;
    case kind::toggle: target->get_component<toggle>()->set_is_on(event.number != 0); break;
    case kind::slide:
      if (auto s = target->get_component<slider>()) {
        s->set_value(input_float(event.number));
      } else {
        target->get_component<scrollbar>()->set_value(input_float(event.number));
      }
      break;
    case kind::text: {
      auto field = target->get_component<input_field>();
      field->set_text(event.words);
      // Ends the edit after the text is set, so that what listens for the end finds the new words.
      field->end_edit();
      break;
    }
    case kind::choice: target->get_component<dropdown>()->set_value(truncate_to_int(event.number)); break;
    case kind::scroll:
      target->get_component<scroll_view>()->set_vertical_normalized_position(input_float(event.number));
      break;
    case kind::audio_ended: target->get_component<audio_source>()->finished(); break;
    case kind::pointer: break;
  }
  return std::nullopt;
}

ref<game_object> runtime::find_by_id(std::uint64_t id) const {
  auto found = objects_.find(id);
  if (found == objects_.end()) return {};
  auto alive = found->second.lock();
  // A destroyed object can stay alive until run_destroys is done with it, so a live pointer alone
  // is not enough.
  if (!alive || alive->destroyed_) return {};
  return ref<game_object>(alive);
}

std::vector<ref<game_object>> runtime::roots() const {
  auto list = scene_holder_->children();
  for (auto& kept : kept_holder_->children()) list.push_back(kept);
  return list;
}

// The class offers no way to remove a listener, so whatever it captures must last as long as
// frames are run.
void runtime::add_frame_end_listener(std::function<void()> listener) {
  frame_end_listeners_.push_back(std::move(listener));
}

}  // namespace engine
