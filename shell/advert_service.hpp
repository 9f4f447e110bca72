#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Work that another thread hands to the main thread: pushed under a lock, drained by the loop.
class main_thread_queue {
public:
  void push(std::function<void()> work);
  // Runs, on the calling (main) thread, everything pushed so far.
  void drain();

private:
  std::mutex lock_;
  std::vector<std::function<void()>> pending_;
};

// What the advert manager hears from the service.
struct advert_listener {
  virtual ~advert_listener() = default;
  virtual void OnLoadError(int code, const std::string& message) = 0;
  virtual void OnLoaded() = 0;
  virtual void OnCached() = 0;
  virtual void OnShown() = 0;
  virtual void OnRewardChecked(bool verified) = 0;
  virtual void OnClosed() = 0;
  virtual void OnVideoCompleted() = 0;
  virtual void OnShowFailed(int code, const std::string& message) = 0;
};

// The device's rewarded-video service as this machine has it: a stand-in that loads a video a
// moment after it is asked, shows it as a panel with a countdown and a close control, and tells
// the show and the reward verdict from a thread of its own, as the device's service does.
class advert_service : public engine::component {
public:
  // How long a load takes, and how long the advert runs before it may be closed.
  static constexpr float load_seconds = 0.5f;
  static constexpr int countdown_seconds = 3;

  // The panel the advert is shown on, its countdown and its close control (scene data).
  engine::ref<engine::game_object> advert_plane;
  engine::ref<engine::text> countdown_text;
  engine::ref<engine::button> close_button;

  // For tests: the next loads, shows or verdicts fail.
  bool fail_load = false;
  bool fail_show = false;
  bool fail_verdict = false;

  // Loads a video for the placement; the listener hears about it on the main thread.
  void load(const std::string& placement_id, std::shared_ptr<advert_listener> listener);
  // A loaded video is ready to be shown.
  bool is_ready() const { return ready_; }
  // Shows the loaded video; the listener hears from the service's own thread.
  void show(std::weak_ptr<main_thread_queue> hand_over, std::shared_ptr<advert_listener> listener);

  void start() override;
  void update() override;
  void on_destroy() override;

private:
  // Tells the listener on the service's thread, handing each call to the main thread.
  void tell(std::weak_ptr<main_thread_queue> hand_over, std::function<void()> work);
  void close_advert();

  std::shared_ptr<advert_listener> loading_;
  float load_left_ = 0;
  bool ready_ = false;
  float show_left_ = 0;
  bool showing_ = false;
  std::weak_ptr<main_thread_queue> show_queue_;
  std::shared_ptr<advert_listener> showing_listener_;
  std::vector<std::jthread> tellers_;
};

}  // namespace game
