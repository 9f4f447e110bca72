#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/background_work.hpp"
#include "engine/input_event.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/routine_table.hpp"

namespace engine {

class game_object;
class component;

// What became of a posted input, told on the loop's thread once the frame applied it: nothing
// when it reached the control, else why not (the same words check_input gives).
using input_reply = std::function<void(const std::optional<std::string>& problem)>;

// The engine: the registered scenes, the loaded one and the kept objects, the frame loop with its
// fixed step, the timed routines, the input queue and deferred destruction. One lives at a time
// (main() makes it, each test its own); game code reaches it through current().
class runtime {
public:
  static constexpr std::int64_t fixed_step_ns = 20'000'000;  // 0.02 s
  static constexpr std::int64_t frame_ns = 16'666'667;       // one frame of a 60 Hz manual clock

  runtime();
  ~runtime();
  runtime(const runtime&) = delete;
  runtime& operator=(const runtime&) = delete;

  static runtime& current();
  static bool exists();

  // A scene: a number, a name, and the code that builds its root objects.
  void register_scene(int number, std::string name, std::function<void()> build);
  // Builds a scene at once, before the first frame (the engine's own first load).
  void start(int number);
  // Loads a scene at the end of this frame; the last request of a frame wins.
  void load_scene(int number);
  void load_scene(const std::string& name);
  int scene_number() const { return scene_number_; }
  std::string scene_name() const;

  // One frame of the given length of game time.
  void frame(double seconds);
  // Frames of 1/60 s until `seconds` of game time have passed (the last one shorter).
  void advance(double seconds);
  void frames(int count);

  double time() const { return static_cast<double>(time_ns_) / 1e9; }
  double delta_time() const { return static_cast<double>(delta_ns_) / 1e9; }
  static constexpr double fixed_delta_time() { return 0.02; }
  std::int64_t frame_count() const { return frame_count_; }
  std::int64_t fixed_step_count() const { return fixed_steps_; }

  // Posts input from any thread; the loop applies it in the next frame, right after the start
  // pass, and then tells `reply` (when given) what became of it.
  void post_input(input_event event, input_reply reply = {});
  // Sleeps until `until` or until some input is posted, whichever comes first; true when input
  // is waiting. The real-time loop waits here between frames, so an input runs its frame at once.
  bool wait_for_input(std::chrono::steady_clock::time_point until);
  // Why an input cannot be applied now (no such object, hidden, disabled, not interactable,
  // covered by a blocking panel, not that kind of control), or nothing. Both front-ends check
  // with this one function, so they refuse in the same words.
  std::optional<std::string> check_input(const input_event& event) const;
  // Primary pointer button pressed during this frame (a click or press arrived).
  bool pointer_pressed_this_frame() const { return pointer_pressed_; }

  ref<game_object> find_by_id(std::uint64_t id) const;
  // The loaded scene's roots, then the kept ones, which draw above them.
  std::vector<ref<game_object>> roots() const;
  // Walks every object of the loaded scene and then the kept ones, in drawing order.
  template <class F>
  void walk_all(F&& visit) const;
  // Walks the kept objects first and then the loaded scene's, for visits that change nothing
  // (no copy of any child list); returns false when a visit stopped it.
  template <class F>
  bool look_through(F&& visit) const;

  // Called after every frame, on the loop thread (the front-ends take their snapshot here).
  void add_frame_end_listener(std::function<void()> listener);

  // The number of routines still running (for tests and the benchmark).
  std::size_t routine_count() const { return routines_.size(); }

  // Work beside the frames (the writing of a save). On a manual clock (tests, the headless
  // driver) each frame first waits for the work posted before it, so that what a routine waits
  // for has come by its next frame however fast the frames run; the real-time loop turns that off
  // and never waits.
  background_work& background() { return background_; }
  void set_frames_wait_for_background(bool on) { frames_wait_for_background_ = on; }

private:
  friend class game_object;
  friend class component;
  friend ref<game_object> instantiate(const std::function<ref<game_object>(game_object&)>& make, game_object& parent);
  friend void destroy(game_object& target);

  struct scene_entry {
    std::string name;
    std::function<void()> build;
  };

  game_object& scene_holder() { return *scene_holder_; }
  game_object& kept_holder() { return *kept_holder_; }

  void register_object(const std::shared_ptr<game_object>& made);
  void begin_construction();
  void end_construction();
  bool constructing() const { return construction_depth_ > 0; }

  void wake(game_object& root);
  // Runs awake (once) and on_enable (when not live) for the components of one shown object.
  void wake_components(game_object& node);
  void sleep(game_object& root);
  void call(component& target, const char* what, void (component::*call)());
  void schedule_destroy(std::shared_ptr<game_object> target);
  void run_destroys();
  void run_scene_load();
  void build_scene(int number);
  void frame_ns_step(std::int64_t delta);
  // A length of game time in whole nanoseconds, carrying the rounding over to the next one, so
  // that frames adding up to a second make exactly a second.
  std::int64_t take_ns(double seconds);

  routine_handle start_routine(component& host, routine work);
  void stop_routine(routine_handle handle);
  void stop_routines_of(const component& host);
  void stop_routines_on(const game_object& object);
  void step_routine(std::uint64_t id);
  void run_routines(bool end_of_frame);
  void finish_routine(std::uint64_t id);

  struct posted_input {
    input_event event;
    input_reply reply;
  };
  void apply_inputs();
  std::optional<std::string> apply_input(const input_event& event);

  std::map<int, scene_entry> scenes_;
  int scene_number_ = -1;
  std::optional<int> pending_scene_;

  std::shared_ptr<game_object> scene_holder_;
  std::shared_ptr<game_object> kept_holder_;
  std::unordered_map<std::uint64_t, std::weak_ptr<game_object>> objects_;
  std::vector<std::shared_ptr<game_object>> pending_destroy_;
  std::vector<std::weak_ptr<game_object>> constructed_;
  int construction_depth_ = 0;

  routine_table routines_;

  mutable std::mutex input_lock_;
  std::condition_variable input_posted_;
  std::vector<posted_input> inputs_;
  bool pointer_pressed_ = false;

  std::vector<std::function<void()>> frame_end_listeners_;

  std::int64_t time_ns_ = 0;
  double carried_ns_ = 0;  // what rounding the frame lengths to whole nanoseconds left over
  std::int64_t delta_ns_ = 0;
  std::int64_t fixed_steps_ = 0;
  std::int64_t frame_count_ = 0;

  bool frames_wait_for_background_ = true;
  // Last, so that it goes first: the work still posted ends before the scene is taken down.
  background_work background_;
};

}  // namespace engine

#include "engine/game_object.hpp"

namespace engine {
template <class F>
void runtime::walk_all(F&& visit) const {
  if (!scene_holder_->walk(visit)) return;
  kept_holder_->walk(visit);
}
template <class F>
bool runtime::look_through(F&& visit) const {
  return kept_holder_->walk_unchanged(visit) && scene_holder_->walk_unchanged(visit);
}
}  // namespace engine
