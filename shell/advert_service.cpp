/*
 * Carries a video through load, show and close, and reports each step to a listener. update()
 * counts down both the load and the running advert; a finished load sets ready_, show() clears it,
 * and close_advert() ends the show with the verdict. Load callbacks run straight from update(),
 * whereas show callbacks go through tell(), whose thread pushes them onto a main_thread_queue that
 * must be drained for them to run.
 */
#include "shell/advert_service.hpp"

#include <cmath>
#include <utility>

#include "engine/runtime.hpp"

namespace game {

void main_thread_queue::push(std::function<void()> work) {
  const std::lock_guard guard(lock_);
  pending_.push_back(std::move(work));
}

void main_thread_queue::drain() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard guard(lock_);
    // Swapping under the lock and running the work outside it lets a piece of work push more
    // without deadlocking on the mutex; what it pushes waits for the next drain.
    due.swap(pending_);
  }
  for (auto& work : due) work();
}

void advert_service::start() {
  const auto me = self<advert_service>();
  close_button->on_click.add_listener([me] { me->close_advert(); });
}

void advert_service::load(const std::string&, std::shared_ptr<advert_listener> listener) {
  loading_ = std::move(listener);
  load_left_ = load_seconds;
}

void advert_service::update() {
  const float step = static_cast<float>(engine::runtime::current().delta_time());
  if (loading_) {
    load_left_ -= step;
    if (load_left_ <= 0) {
      // The slot is emptied before the callbacks run, so a listener may ask for another load from
      // inside one and that request is kept.
      const auto listener = std::exchange(loading_, nullptr);
      if (fail_load) {
        listener->OnLoadError(-1, "stand-in: the load failed");
      } else {
        ready_ = true;
        listener->OnLoaded();
        listener->OnCached();
      }
    }
  }
  if (showing_) {
    show_left_ = std::max(0.0f, show_left_ - step);
    // Rounded up, so 2.1 seconds left reads 3, and the closable text appears only at exactly 0,
    // the same limit that close_advert tests.
    countdown_text->value = show_left_ > 0 ? std::to_string(static_cast<int>(std::ceil(show_left_))) + "秒" : "可关闭";
  }
}

void advert_service::tell(std::weak_ptr<main_thread_queue> hand_over, std::function<void()> work) {
  tellers_.emplace_back([hand_over = std::move(hand_over), work = std::move(work)] {
    // Only a weak pointer is held: if the queue's owner is gone by now, the work is dropped.
    if (const auto queue = hand_over.lock()) queue->push(work);
  });
}

void advert_service::show(std::weak_ptr<main_thread_queue> hand_over, std::shared_ptr<advert_listener> listener) {
  ready_ = false;
  if (fail_show) {
    tell(hand_over, [listener] { listener->OnShowFailed(-2, "stand-in: the show failed"); });
    return;
  }
  showing_ = true;
  show_left_ = static_cast<float>(countdown_seconds);
  show_queue_ = hand_over;
  showing_listener_ = listener;
  advert_plane->set_active(true);
  tell(hand_over, [listener] { listener->OnShown(); });
}

void advert_service::close_advert() {
  if (!showing_ || show_left_ > 0) return;
  showing_ = false;
  advert_plane->set_active(false);
  const bool verified = !fail_verdict;
  const auto listener = std::exchange(showing_listener_, nullptr);
  // The three calls travel as one piece of work, which fixes their order; separate tellers would
  // be separate threads with no order between them.
  tell(show_queue_, [listener, verified] {
    listener->OnVideoCompleted();
    listener->OnRewardChecked(verified);
    listener->OnClosed();
  });
}

void advert_service::on_destroy() {
  for (auto& teller : tellers_) teller.join();
  tellers_.clear();
}

}  // namespace game
