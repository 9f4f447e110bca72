#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "game_fixture.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/ad_sdk_manager.hpp"
#include "shell/advert_service.hpp"
#include "shell/main_manager.hpp"

namespace {

using game::player_data;

// The title scene with 100 fragments and the stand-in service's first video still loading.
struct adverts : scenes_test::game_fixture {
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
    set_count(0);
  }
  static void set_count(int count) {
    player_data record = player_data::load();
    record.ad_count = count;
    player_data::save(record);
  }
  game::advert_service& service() { return manager().object().get_component<game::advert_service>().get(); }
  std::string tips() { return manager().tips_text->value; }
  // Runs frames until the condition holds: the service answers from its own thread.
  void until(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      rt.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  // A life that ended with 37 fragments, whose doubling advert is showing; the manager of that
  // life.
  engine::ref<game::main_manager> show_the_doubling_advert() {
    click("start_button");
    rt.frames(1);
    auto& ui = game::game_base_ui::instance.get();
    ui.p = game::player::creat_player();
    game::save_date::save(*ui.sp, 1);
    game::main_manager::toreward();
    manager().reward = 37;
    rt.advance(game::advert_service::load_seconds + 0.1);
    const auto old = managers().front();
    click("tips_button2");
    return old;
  }
  // Watches the advert that the service shows to its end and closes it.
  void watch_to_the_end() {
    ASSERT_TRUE(service().advert_plane->active_self());
    // It hides what it opens over, the end-of-life notice included, and only it acts.
    EXPECT_EQ(service().advert_plane->get_component<engine::image>()->colour.a, 1.0f);
    EXPECT_EQ(engine::top_input_blocker(rt), &service().advert_plane.get());
    rt.advance(game::advert_service::countdown_seconds + 0.1);
    click("advert_close");
  }
};

TEST_F(adverts, the_panel_offers_its_payout_by_the_day_count_and_opens_chests) {
  struct day {
    int count;
    int payout;
    int open_chests;
  };
  for (const day d : {day{0, 200, 0}, day{2, 500, 0}, day{3, 200, 1}, day{6, 700, 1}, day{9, 900, 2}, day{15, 200, 3}}) {
    set_count(d.count);
    manager().open_ad_plane();
    EXPECT_EQ(manager().ad_get_soul, d.payout) << d.count;
    EXPECT_EQ(manager().ad_plane_title->value,
              "<size=110>观看广告获取</size><color=#94DCFD>\n" + std::to_string(d.payout) + "  </color>灵魂碎片");
    EXPECT_EQ(manager().ad_num_text->value,
              "今日广告进度:" + std::to_string(d.count) + "/20,看满第20次时当天特殊转生灵魂碎片减免90%");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(manager().ad_chest_image.at(i)->sprite, manager().chest_sprites.at(i < d.open_chests ? 1 : 0)) << d.count;
    }
  }
}

TEST_F(adverts, a_watched_advert_pays_from_the_service_thread_and_counts_the_day) {
  set_count(2);
  manager().open_rebirth_level_plane(true);
  click("rebirth_level_ad_button");
  rt.advance(game::advert_service::load_seconds + 0.1);
  click("watch_ad_button");
  watch_to_the_end();
  until([] { return player_data::load().ad_count == 3; });
  EXPECT_EQ(player_data::load().soul_fragment, 600);
  EXPECT_EQ(tips(), "获得500灵魂碎片");
  EXPECT_EQ(manager().ad_get_soul, 200);
  EXPECT_EQ(manager().now_rebirth_level_soul_fragment_text->value, "600");
  // The cool-down now runs: a second press tells how long is left.
  click("watch_ad_button");
  EXPECT_NE(tips().find("正在转生的时光洪流中寻找广告,预计还要<color=#94DCFD>"), std::string::npos);
  EXPECT_NE(tips().find("</color>秒后才能找到,现在不妨再转生一次放松下吧"), std::string::npos);
}

TEST_F(adverts, an_advert_watched_from_a_new_life_shows_the_balance_on_its_trait_offer_and_special_starts) {
  click("start_button");
  rt.frames(1);
  auto& ui = game::game_base_ui::instance.get();
  rt.advance(game::advert_service::load_seconds + 0.1);
  manager().open_ad_plane();
  click("watch_ad_button");
  watch_to_the_end();
  until([] { return player_data::load().soul_fragment == 300; });
  EXPECT_EQ(game::panel_of<game::new_life_panels>(ui).now_soul_fragment_text->value, "300");
  EXPECT_EQ(game::panel_of<game::new_life_panels>(ui).now_soul_fragment_num_text->value, "300");
}

TEST_F(adverts, without_a_ready_video_the_player_waits_and_hears_when_it_is_loaded) {
  manager().open_ad_plane();
  click("watch_ad_button");
  EXPECT_EQ(tips(), "正在加载广告,请稍后再试");
  EXPECT_FALSE(service().advert_plane->active_self());
  rt.advance(game::advert_service::load_seconds + 0.1);
  EXPECT_EQ(tips(), "广告加载成功");
}

TEST_F(adverts, the_daily_limit_and_a_refused_verdict_pay_nothing) {
  set_count(20);
  manager().open_ad_plane();
  click("watch_ad_button");
  EXPECT_EQ(tips(), "今日广告已到上限,明天再来吧。");
  set_count(9);
  service().fail_verdict = true;
  rt.advance(game::advert_service::load_seconds + 0.1);
  click("watch_ad_button");
  watch_to_the_end();
  until([this] { return tips() == "获得奖励失败"; });
  EXPECT_EQ(player_data::load().soul_fragment, 100);
  EXPECT_EQ(player_data::load().ad_count, 9);
}

TEST_F(adverts, the_doubled_reward_pays_twice_and_returns_to_the_start_a_second_later) {
  const auto old = show_the_doubling_advert();
  watch_to_the_end();
  until([] { return player_data::load().soul_fragment == 174; });
  EXPECT_EQ(tips(), "获得74灵魂碎片");
  EXPECT_FALSE(manager().tips_button1->object().active_self());
  EXPECT_EQ(player_data::load().ad_count, 0);
  EXPECT_EQ(rt.scene_name(), "game");
  rt.advance(1.05);
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_NE(managers().front(), old);
  EXPECT_FALSE(std::filesystem::exists(game::save_date::life_folder(1)));
}

// The verdict of a doubled reward is still on its way from the service's thread when the life is
// left (as 返回菜单 leaves it: the plain reward is paid, the manager goes and the start scene
// brings a fresh one): the verdict was handed to the old manager, and goes with it. The new
// manager hears nothing, pays nothing more and does not leave the title a second time.
TEST_F(adverts, a_verdict_still_queued_for_a_manager_that_is_gone_is_dropped) {
  const auto old = show_the_doubling_advert();
  // The old manager drains nothing more, so the verdict stays queued for it, whenever the
  // service's thread hands it over.
  old->object().get_component<game::AdSdkManager>()->set_enabled(false);
  watch_to_the_end();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  old->back_to_menu();
  rt.advance(2.0);
  ASSERT_EQ(managers().size(), 1u);
  EXPECT_NE(managers().front(), old);
  EXPECT_EQ(player_data::load().soul_fragment, 137) << "the plain reward only";
  EXPECT_EQ(player_data::load().ad_count, 0);
  EXPECT_NE(tips(), "获得74灵魂碎片");
}

}  // namespace
