#include "shell/ad_sdk_manager.hpp"

#include "shell/main_manager.hpp"

namespace game {

// TODO(stub): the reload through the advertising service; there is none yet, so the player is only
// asked to wait.
void AdSdkManager::ShowRewardAd() {
  main_manager::global_tips("正在加载广告,请稍后再试", 0);
  is_wait_ad = true;
}

}  // namespace game
