#pragma once

#include "engine/component.hpp"

namespace game {

// The bridge to the device's rewarded-video service; it sits on the manager's object.
// TODO(stub): loading and showing videos, the service's callbacks and the verified payout come
// with the adverts; until then no video is ever ready.
class AdSdkManager : public engine::component {
public:
  // 0: the next verified reward is a panel advert; 1: it doubles the end-of-life reward.
  int mode = 0;
  // The end-of-life reward to double in mode 1.
  int now_sf = 0;
  // A show was asked for while no video was ready; the next finished load announces itself.
  bool is_wait_ad = false;

  // Shows the loaded video, or asks the player to wait while one loads.
  void ShowRewardAd();
};

}  // namespace game
