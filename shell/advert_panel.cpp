/*
 * Takes the player from the advert button to the payout. A click passes three gates in turn (build
 * kind, cooldown, daily count), starts the cooldown and asks AdSdkManager for a show;
 * pay_panel_advert credits the reward and redraws the panel. The count and the balance live in
 * player_data, loaded and saved around each change, while ad_cd and ad_get_soul are manager fields
 * that these methods share.
 */
#include <cmath>
#include <string>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/main_manager.hpp"
#include "world/int_conversion.hpp"
#include "world/text_format.hpp"

// The advert panel on the manager: a fixed payout with bonuses, twenty adverts a day at most.
namespace game {

namespace {

constexpr int daily_limit = 20;

}  // namespace

void main_manager::begin_ad_cooldown() {
  // The length is saved together with the moment it began, so that restore_adverts can work out
  // after a restart how much is left.
  ad_cd = static_cast<float>(engine::random::range(20, 30));
  player_data record = player_data::load();
  record.ad_cd = static_cast<int>(ad_cd);
  record.ad_now_cd_time = engine::clock::now();
  player_data::save(record);
}

void main_manager::ad_info_update() {
  // Set afresh on each call, so bonuses never pile up. The count is of adverts already paid today:
  // at 2 the third advert is on offer, for 200 + 300 = 500.
  ad_get_soul = 200;
  const int c = player_data::load().ad_count;
  if (c == 9) ad_get_soul += 700;
  if (c == 6) ad_get_soul += 500;
  if (c == 2) ad_get_soul += 300;
  const int opens_from[] = {3, 7, 15};
  for (int i = 0; i < 3; ++i) {
    if (c >= opens_from[i]) ad_chest_image.at(static_cast<std::size_t>(i))->sprite = chest_sprites.at(1);
  }
  ad_process_slider->set_value(static_cast<float>(c));
  ad_plane_title->value =
      compose("<size=110>观看广告获取</size><color=#94DCFD>\n{0}  </color>灵魂碎片", {std::to_string(ad_get_soul)});
  ad_num_text->value = compose("今日广告进度:{0}/20,看满第20次时当天特殊转生灵魂碎片减免90%", {std::to_string(c)});
}

void main_manager::open_ad_plane() {
  ad_info_update();
  ad_plane->set_active(true);
}

void main_manager::watch_ad_button_click() {
  if (engine::app::is_debug_build()) {
    global_tips("检测到你的版本不兼容广告系统,请下载高性能版本看广告", 0);
    return;
  }
  if (ad_cd > 0) {
    global_tips("正在转生的时光洪流中寻找广告,预计还要<color=#94DCFD>" + std::to_string(static_cast<int>(std::lround(ad_cd))) +
                    "</color>秒后才能找到,现在不妨再转生一次放松下吧",
                0);
    return;
  }
  if (player_data::load().ad_count >= daily_limit) {
    global_tips("今日广告已到上限,明天再来吧。", 0);
    return;
  }
  // The cooldown starts before the outcome of the show is known, so it also runs when no video was
  // ready.
  begin_ad_cooldown();
  object().get_component<AdSdkManager>()->ShowRewardAd();
}

void main_manager::pay_panel_advert() {
  // This is the price that ad_info_update set before the count rises; the call to it below prices
  // the next advert. With two paid today this one gives 500, the count becomes 3 and the first
  // chest opens.
  const int p = ad_get_soul;
  global_tips(compose("获得{0}灵魂碎片", {std::to_string(p)}), 0);
  player_data record = player_data::load();
  record.soul_fragment = add_clamped(record.soul_fragment, p);
  record.ad_count = add_clamped(record.ad_count, 1);
  player_data::save(record);
  ad_info_update();
  const std::string balance = std::to_string(player_data::load().soul_fragment);
  now_rebirth_level_soul_fragment_text->value = balance;
  // The trait offer and the special starts show the balance too, while a game screen is there.
  if (game_base_ui::instance) game_base_ui::instance->soul_fragments_changed(balance);
}

}  // namespace game
