#pragma once

#include <memory>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "shell/advert_service.hpp"

namespace game {

// The bridge to the device's rewarded-video service; it sits on the manager's object. The
// service tells the show and the verdict from its own thread: each call is handed to the main
// thread and runs at the next frame.
class AdSdkManager : public engine::component {
public:
  // 0: the next verified reward is a panel advert; 1: it doubles the end-of-life reward.
  int mode = 0;
  // The end-of-life reward to double in mode 1.
  int now_sf = 0;
  // A show was asked for while no video was ready; the next finished load announces itself.
  bool is_wait_ad = false;

  // The load callbacks.
  class RewardVideoAdListener : public advert_listener {
  public:
    void OnLoadError(int code, const std::string& message) override;
    void OnLoaded() override {}
    void OnCached() override;
    void OnShown() override {}
    void OnRewardChecked(bool) override {}
    void OnClosed() override {}
    void OnVideoCompleted() override {}
    void OnShowFailed(int, const std::string&) override {}
  };
  // The show callbacks.
  class RewardAdInteractionListener : public advert_listener {
  public:
    void OnLoadError(int, const std::string&) override {}
    void OnLoaded() override {}
    void OnCached() override {}
    void OnShown() override;
    void OnRewardChecked(bool verified) override;
    void OnClosed() override;
    void OnVideoCompleted() override {}
    void OnShowFailed(int code, const std::string& message) override;
  };

  // The placement of the game's rewarded videos and the user the service knows (settings).
  static std::string placement_id();
  static std::string user_id();

  // Asks the service to load a video for the placement.
  void LoadRewardAd(const std::string& placement, bool getExpress);
  void LoadNormalRewardAdV();
  // Shows the loaded video, or reloads and asks the player to wait.
  void ShowRewardAd();

  void start() override;
  void update() override;

private:
  // The advert manager of the kept object, or none once it is gone.
  static engine::ref<AdSdkManager> live();
  advert_service& service();

  static inline bool rewardVideoAdLoadSuccess = false;
  std::shared_ptr<main_thread_queue> hand_over_ = std::make_shared<main_thread_queue>();
};

}  // namespace game
