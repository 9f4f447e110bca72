#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <future>
#include <memory>
#include <string>

#include "engine/app.hpp"
#include "game_scene_fixture.hpp"
#include "persistence/base_save.hpp"
#include "persistence/replace_file.hpp"
#include "persistence/save_date.hpp"
#include "world/buff.hpp"
#include "world/json/json.hpp"
#include "world/npc.hpp"

namespace {

using ::testing::HasSubstr;

using game::game_base_ui;
using game::save_date;

// Saving and the endings on the real game screen, through its controls where it has them.
struct saving : game_scene_test::game_scene_fixture {
  void TearDown() override {
    engine::app::reset_quit();
    game_scene_test::game_scene_fixture::TearDown();
  }

  std::string notice() const { return m().tips_text->value; }

  int saves_counted() const { return game::base_save::load_data<save_date>(save_date::counters_file(1)).save_time; }
  bool saved() const { return std::filesystem::exists(save_date::life_folder(1) / "savedate.bin"); }

  // A file where the life folder should be: no save can be written until it goes.
  void block_the_life_folder() {
    std::filesystem::create_directories(game::base_save::save_folder());
    std::ofstream(save_date::life_folder(1)) << "not a folder";
  }
  void unblock_the_life_folder() { std::filesystem::remove(save_date::life_folder(1)); }

  // Reads the tutorial popups away, as a person would before pressing what they cover.
  void close_tutorials() {
    for (const auto& child : ui().object().children()) {
      if (child->get_component<game::course_plane>()) engine::destroy(child);
    }
    rt.frames(1);
  }
};

TEST_F(saving, a_second_press_while_saving_does_nothing_and_the_control_works_again_after) {
  press(ui().save_data_button);
  EXPECT_EQ(notice(), "正在保存,请勿关闭");
  rt.advance(0.2);
  press(ui().save_data_button);
  rt.advance(0.4);
  EXPECT_EQ(notice(), "存档成功");
  EXPECT_EQ(saves_counted(), 1);

  press(ui().save_data_button);
  rt.advance(0.6);
  EXPECT_EQ(saves_counted(), 2);
}

// The writing of the life's file, held up on the writer's thread until the test lets it go (as a
// slow disk would hold it), and let go at the latest when the test ends.
class held_write {
public:
  held_write() {
    game::replace_file::set_before_rename_hook([going = going_.get_future().share()](const std::filesystem::path& temporary) {
      if (temporary.filename() == "savedate.bin.saving") going.wait();
    });
  }
  held_write(const held_write&) = delete;
  held_write& operator=(const held_write&) = delete;
  ~held_write() {
    let_go();
    engine::runtime::current().background().wait_idle();
    game::replace_file::set_before_rename_hook({});
  }
  void let_go() {
    if (!let_go_) going_.set_value();
    let_go_ = true;
  }

private:
  std::promise<void> going_;
  bool let_go_ = false;
};

// With real-time frames, which never wait for the disk: the frames run on while the write is held,
// the notice stays on its promise, and save-and-quit quits only after the write, 0.5 s after
// saying so. An autosave asked for meanwhile is written after it.
TEST_F(saving, the_frames_go_on_while_the_life_is_written_and_the_quit_waits_for_it) {
  rt.set_frames_wait_for_background(false);
  held_write disk;
  press(ui().save_quit_data_button);
  EXPECT_EQ(notice(), "正在保存,请勿关闭");
  const auto frame_before = rt.frame_count();
  rt.advance(1.5);
  EXPECT_GE(rt.frame_count(), frame_before + 80) << "no frame waited for the disk";
  EXPECT_EQ(notice(), "正在保存,请勿关闭");
  EXPECT_FALSE(engine::app::quit_requested());

  ui().is_random_save = false;
  ui().random_save_timer = 1;
  ui().process_year();
  rt.advance(0.15);
  EXPECT_TRUE(ui().is_random_save) << "the autosave waits behind the first save";

  disk.let_go();
  rt.background().wait_idle();
  rt.frames(1);
  EXPECT_EQ(notice(), "存档成功");
  EXPECT_FALSE(ui().is_random_save);
  EXPECT_EQ(saves_counted(), 2);
  rt.advance(0.45);
  EXPECT_FALSE(engine::app::quit_requested());
  rt.advance(0.1);
  EXPECT_TRUE(engine::app::quit_requested());
}

// The save takes the world as it is when its wait is over: what changes while it is written is
// not in it, and the frame thread's own save of that world writes the same bytes.
TEST_F(saving, a_save_holds_the_world_of_the_moment_it_began) {
  rt.set_frames_wait_for_background(false);
  p().money = 77;
  sp().next_event = {5};
  std::string taken;
  {
    held_write disk;
    press(ui().save_data_button);
    rt.advance(0.55);
    taken = game::json::to_text(sp());
    p().money = 78;
    sp().next_event.push_back(7);
    disk.let_go();
  }
  rt.frames(1);
  EXPECT_EQ(notice(), "存档成功");
  const game::special_value loaded = save_date::load(1, false);
  EXPECT_EQ(loaded.p->money, 77);
  EXPECT_EQ(loaded.next_event, std::vector<int>{5});

  const std::filesystem::path file = save_date::life_folder(1) / "savedate.bin";
  const auto bytes_of = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  const std::string written = bytes_of();
  std::filesystem::remove_all(save_date::life_folder(1));
  game::save_date::save(game::json::from_text<game::special_value>(taken), 1);
  EXPECT_EQ(bytes_of(), written);
}

TEST_F(saving, the_open_event_is_recorded_and_no_event_keeps_the_last_id) {
  serve({56});
  ui().save_data();
  game::special_value loaded = save_date::load(1, false);
  EXPECT_TRUE(loaded.is_select_event);
  EXPECT_EQ(loaded.event_id, 56);

  engine::destroy(only_panel().object_ref());
  rt.frames(1);
  ui().save_data();
  loaded = save_date::load(1, false);
  EXPECT_FALSE(loaded.is_select_event);
  EXPECT_EQ(loaded.event_id, 56);
}

TEST_F(saving, closing_the_upper_of_two_panels_leaves_the_lower_one_recorded) {
  serve({56});
  ui().creat_event(60);
  rt.frames(1);
  ASSERT_EQ(open_ids(), (std::vector<int>{56, 60}));
  engine::destroy(panels().back()->object_ref());
  rt.frames(1);
  ASSERT_EQ(open_ids(), std::vector<int>{56});
  ui().save_data();
  const game::special_value loaded = save_date::load(1, false);
  EXPECT_TRUE(loaded.is_select_event);
  EXPECT_EQ(loaded.event_id, 56);
}

TEST_F(saving, a_failed_save_says_so_and_both_controls_still_work) {
  block_the_life_folder();
  press(ui().save_data_button);
  rt.advance(0.6);
  EXPECT_EQ(notice(), "存档失败");

  press(ui().save_quit_data_button);
  rt.advance(1.2);
  EXPECT_EQ(notice(), "存档失败");
  EXPECT_FALSE(engine::app::quit_requested()) << "a life not on disk is not quit";

  ui().is_random_save = false;
  ui().random_save_timer = 1;
  ui().process_year();
  rt.advance(0.15);
  EXPECT_FALSE(ui().is_random_save) << "a failed autosave lets the next one start";
  EXPECT_EQ(notice(), "存档失败");

  close_tutorials();
  unblock_the_life_folder();
  press(ui().save_data_button);
  rt.advance(0.6);
  EXPECT_EQ(notice(), "存档成功");
  EXPECT_TRUE(saved());
}

TEST_F(saving, save_and_quit_writes_an_equal_world_and_quits_about_a_second_later) {
  auto partner = std::make_shared<game::npc>();
  partner->name = "同伴";
  partner->age = 40;
  ui().partners.push_back(partner);
  sp().next_event = {5, 7};
  p().money = 321;

  press(ui().save_quit_data_button);
  rt.advance(0.6);
  EXPECT_EQ(notice(), "存档成功");
  EXPECT_FALSE(engine::app::quit_requested());
  rt.advance(0.5);
  EXPECT_TRUE(engine::app::quit_requested());
  EXPECT_EQ(saves_counted(), 1);

  // The title menu's continue reads the slot back; at the record level it is the same world.
  const game::special_value loaded = save_date::load(1, true);
  EXPECT_EQ(game::json::to_text(loaded), game::json::to_text(sp()));
  ASSERT_TRUE(loaded.partners);
  EXPECT_EQ(loaded.partners->size(), 1u);
  EXPECT_EQ(loaded.p->money, 321);
}

TEST_F(saving, death_shows_the_end_screen_five_seconds_later_while_play_goes_on) {
  auto curse = std::make_shared<game::buff>();
  curse->id = 8;
  curse->name = "龙脉诅咒";
  curse->year = 1;
  p().buff_list.push_back(curse);
  ui().process_season();
  EXPECT_THAT(ui().small_tips_text->value, HasSubstr("你死亡了"));
  rt.advance(2.0);
  ui().next_time(false, false, -1);
  rt.advance(2.9);
  EXPECT_FALSE(m().tips_button1->object().active_self());
  rt.advance(0.2);
  EXPECT_TRUE(m().tips_button1->object().active_self()) << "the end-of-life screen";
  EXPECT_THAT(notice(), HasSubstr("本次转生获得"));
}

TEST_F(saving, the_endings_run_only_as_long_as_their_event_panel_stays_open) {
  serve({60});
  game::event_system& endless = only_panel();
  const int age = p().age;
  endless.start_coroutine(game_base_ui::end_timer_ie());
  rt.advance(10.01);
  EXPECT_EQ(p().age, age + 10);
  engine::destroy(endless.object_ref());
  rt.advance(3);
  EXPECT_EQ(p().age, age + 10);

  ui().save_data();
  serve({60});
  only_panel().start_coroutine(game_base_ui::end1_ie());
  EXPECT_THAT(ui().small_tips_text->value, HasSubstr("稍后把你送出这个世界"));
  rt.advance(19.9);
  EXPECT_TRUE(saved());
  EXPECT_FALSE(engine::app::quit_requested());
  rt.advance(0.2);
  EXPECT_FALSE(std::filesystem::exists(save_date::life_folder(1)));
  EXPECT_TRUE(engine::app::quit_requested());
}

TEST_F(saving, an_ending_whose_panel_closes_first_deletes_nothing) {
  ui().save_data();
  serve({60});
  only_panel().start_coroutine(game_base_ui::end1_ie());
  rt.advance(5);
  engine::destroy(only_panel().object_ref());
  rt.advance(20);
  EXPECT_TRUE(saved());
  EXPECT_FALSE(engine::app::quit_requested());
}

}  // namespace
