/*
 * Runs reward adverts through the advert_service on the same object. A load that reaches OnCached
 * sets the shared ready flag, ShowRewardAd spends it, OnShown loads the next advert, and
 * OnRewardChecked pays. The listeners hold no manager and look it up through live() when they need
 * it.
 */
#include "shell/ad_sdk_manager.hpp"

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/int_conversion.hpp"
#include "world/text_format.hpp"

namespace game {

std::string AdSdkManager::placement_id() { return engine::settings::get_or("ad_placement_id", ""); }
std::string AdSdkManager::user_id() { return engine::settings::get_or("ad_user_id", ""); }

engine::ref<AdSdkManager> AdSdkManager::live() { return engine::find_object_of_type<AdSdkManager>(); }

// The start scene adds the service after the manager, so it is looked up at use; it cannot be
// found while the manager is being added.
advert_service& AdSdkManager::service() { return object().get_component<advert_service>().get(); }

void AdSdkManager::start() {
  rewardVideoAdLoadSuccess = false;
  // With ad_count at 19 an advert is still loaded ahead, at 20 it is not; ShowRewardAd can load
  // one regardless.
  if (engine::app::is_editor() || player_data::load().ad_count >= 20 || engine::app::is_debug_build()) return;
  LoadRewardAd(placement_id(), false);
}

void AdSdkManager::update() { hand_over_->drain(); }

void AdSdkManager::LoadRewardAd(const std::string& placement, bool) {
  service().load(placement, std::make_shared<RewardVideoAdListener>());
}

void AdSdkManager::LoadNormalRewardAdV() { LoadRewardAd(placement_id(), false); }

void AdSdkManager::ShowRewardAd() {
  if (!rewardVideoAdLoadSuccess || !service().is_ready()) {
    LoadRewardAd(placement_id(), false);
    main_manager::global_tips("正在加载广告,请稍后再试", 0);
    // Lets OnCached tell the player who asked; loads made ahead finish without a notice.
    is_wait_ad = true;
    return;
  }
  service().show(hand_over_, std::make_shared<RewardAdInteractionListener>());
  rewardVideoAdLoadSuccess = false;
}

void AdSdkManager::RewardVideoAdListener::OnLoadError(int, const std::string&) {
  main_manager::global_tips("广告加载出错", 0);
}

void AdSdkManager::RewardVideoAdListener::OnCached() {
  const auto ads = live();
  if (!ads) return;
  if (ads->is_wait_ad) {
    main_manager::global_tips("广告加载成功", 0);
    ads->is_wait_ad = false;
  }
  rewardVideoAdLoadSuccess = true;
}

void AdSdkManager::RewardAdInteractionListener::OnShown() {
  const auto ads = live();
  if (!ads) return;
  rewardVideoAdLoadSuccess = false;
  ads->LoadRewardAd(placement_id(), false);
}

void AdSdkManager::RewardAdInteractionListener::OnClosed() { rewardVideoAdLoadSuccess = false; }

void AdSdkManager::RewardAdInteractionListener::OnShowFailed(int code, const std::string& message) {
  engine::log::info("advert show failed: " + std::to_string(code) + " " + message, "AdSdkManager");
}

void AdSdkManager::RewardAdInteractionListener::OnRewardChecked(bool verified) {
  const auto ads = live();
  if (!ads) return;
  if (!verified) {
    main_manager::global_tips("获得奖励失败", 0);
    return;
  }
  main_manager& m = main_manager::find();
  if (ads->mode == 1) {
    // Cleared before paying, so a further verified reward takes the panel path unless mode is set
    // to 1 again.
    ads->mode = 0;
    // The product is formed in long long: 1500000000 doubles to 3000000000, beyond a 32-bit int,
    // before clamp_to_int narrows it.
    const int paid = clamp_to_int(2 * static_cast<long long>(ads->now_sf));
    player_data record = player_data::load();
    record.soul_fragment = add_clamped(record.soul_fragment, paid);
    player_data::save(record);
    m.mark_reward_paid();
    main_manager::global_tips(compose("获得{0}灵魂碎片", {std::to_string(paid)}), 0);
    m.start_coroutine(m.close_this());
    return;
  }
  m.pay_panel_advert();
}

}  // namespace game
