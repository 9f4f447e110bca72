#include <exception>
#include <string>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/life_reward.hpp"
#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"
#include "world/ids/rebirth_level.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// The end of a life on the manager: the reward, and the two controls of the end-of-life screen.
namespace game {

void main_manager::toreward() {
  main_manager& m = main_manager::find();
  const player_data record = player_data::load();
  const int bonus_level = record.rebirth_level_of(ids::rebirth_level::soul_fragment_bonus);
  m.reward = life_reward(main_player(), world_state().is_special_name, bonus_level);
  global_tips(compose("本次转生获得{0}灵魂碎片", {std::to_string(m.reward)}), 1);
}

// The life is over for good here: its save goes, and so does this manager, since the start scene
// that loads now brings a fresh one for the next life.
void main_manager::back_to_menu() {
  player_data record = player_data::load();
  record.soul_fragment = add_clamped(record.soul_fragment, reward);
  player_data::save(record);
  mark_reward_paid();
  engine::runtime::current().load_scene(0);
  tips_plane->set_active(false);
  leave_life();
}

void main_manager::leave_life() {
  try {
    save_date::remove_life_folder(1);
  } catch (const std::exception& fault) {
    engine::log::error(std::string("the ended life's folder stays: ") + fault.what(), "main_manager.leave_life");
  }
  engine::destroy(object());
}

engine::routine main_manager::close_this() {
  co_await engine::wait_seconds(1);
  engine::runtime::current().load_scene(0);
  leave_life();
}

void main_manager::double_reward() {
  if (engine::app::is_debug_build()) {
    global_tips("检测到你的版本不兼容广告系统,请下载高性能版本看广告", 0);
    return;
  }
  begin_ad_cooldown();
  auto ads = object().get_component<AdSdkManager>();
  ads->mode = 1;
  ads->now_sf = reward;
  ads->ShowRewardAd();
}

}  // namespace game
