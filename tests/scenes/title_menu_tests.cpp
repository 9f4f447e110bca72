/*
 * Works the title screen by its buttons and compares three things: what is shown, what is stored
 * on disk and what the manager holds. Many tests reload the title with `load_scene(1)` after a
 * change, since only a fresh screen proves that a setting was read back. The tests on continuing
 * first create and save a life in slot 1, return to the title and then load it, either by the
 * button or by starting the load routine directly. That routine needs time to run, so the clock is
 * advanced before the result is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio_source.hpp"
#include "engine/log.hpp"
#include "life/event_system.hpp"
#include "game_fixture.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/main_manager.hpp"
#include "title/continue_life.hpp"
#include "title/menu.hpp"
#include "world/ids/event.hpp"

namespace {

using game::player_data;

// The title screen of a fresh installation after its first frame.
struct title_menu : scenes_test::game_fixture {
  // The game is started after the base set-up, and one frame is run so that the title is ready for
  // the first check.
  void SetUp() override {
    game_fixture::SetUp();
    start_game();
    rt.frames(1);
  }
  // Looks the menu up at each call. Tests reload the title, and a reference kept from before would
  // belong to the earlier screen.
  game::menu& menu() { return engine::find_object_of_type<game::menu>().get(); }
  // Lists the text of each row in the handbook. Both tabs fill the same parent, so the result
  // belongs to the tab opened last and has to be read again after another is opened.
  std::vector<std::string> rows() {
    std::vector<std::string> all;
    auto& parent = menu().all_achievement_combo_parent.get();
    for (int i = 0; i < parent.child_count(); ++i) {
      all.push_back(parent.child(i)->get_component_in_children<engine::text>(true)->value);
    }
    return all;
  }
  std::string tips() { return manager().tips_text->value; }
  // The errors (and caught exceptions) that the log stream carried while `act` ran.
  template <class Act>
  static std::vector<std::string> errors_while(Act act) {
    // Keeps the messages in the order they came, so `back()` is the last error. The listener
    // writes into this local vector and is therefore unsubscribed before the function returns.
    std::vector<std::string> errors;
    const auto listening = engine::log::subscribe([&errors](const engine::log_entry& e) {
      if (e.kind == engine::log_kind::error || e.kind == engine::log_kind::exception) errors.push_back(e.text);
    });
    act();
    engine::log::unsubscribe(listening);
    return errors;
  }
  // Each file of a folder with its bytes; a folder inside it is named with no bytes.
  static std::map<std::string, std::string> files_in(const std::filesystem::path& folder) {
    // Keyed by file name, so two snapshots can be compared whatever order the folder is listed in.
    // Comparing the maps notices changed bytes as well as added or missing files. Binary mode
    // keeps the bytes from being translated on reading.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::string bytes;
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  }
  // Starts a life, saves it with what the test sets up, and goes back to the title.
  template <class Change>
  void save_a_life(Change change) {
    click("start_button");
    rt.frames(1);
    // The frame after the click must have run, because the instance belongs to the game scene that
    // the button starts.
    auto& ui = game::game_base_ui::instance.get();
    ui.p = game::player::creat_player();
    ui.p->name = "沈青禾";
    ui.p->age = 37;
    // Only `sp` is passed to `save`, so the new player has to be hung on it too; setting `ui.p`
    // alone would leave the earlier player in the save. `change` comes last so that a test can
    // override anything set here.
    ui.sp->p = ui.p;
    change(*ui.sp);
    game::save_date::save(*ui.sp, 1);
    rt.load_scene(1);
    rt.frames(2);
  }
};

TEST_F(title_menu, the_first_start_asks_once_and_female_is_stored_and_shown) {
  EXPECT_TRUE(shown("player_type_plane"));
  EXPECT_EQ(menu().version_text->value, "内测版:" + engine::app::version() + "\n架空世界,请勿与现实结合");
  EXPECT_EQ(menu().thanks_text->value, manager().thanks_text);
  click("is_zobrantel_player_button");
  EXPECT_FALSE(shown("player_type_plane"));
  // The toggle is on for female, the stored gender and the caption must agree with it, and the
  // reload below must bring it back without asking again.
  EXPECT_TRUE(menu().is_zobrantel_player_toggle->is_on());
  EXPECT_EQ(player_data::load().player_gender, game::gender_type::female);
  EXPECT_EQ(manager().this_player->gender, game::gender_type::female);
  EXPECT_EQ(menu().is_zobrantel_player_toggle->object().get_component_in_children<engine::text>(true)->value,
            "选择你的性别:女");
  rt.load_scene(1);
  rt.frames(2);
  EXPECT_FALSE(shown("player_type_plane"));
  EXPECT_TRUE(menu().is_zobrantel_player_toggle->is_on());
}

TEST_F(title_menu, an_empty_name_is_stored_and_the_name_panel_comes_back) {
  EXPECT_TRUE(shown("change_name_plane"));
  // Nothing is typed, so an empty string is stored. It counts as having no name: the panel is back
  // after the reload.
  click("sure_name_button");
  EXPECT_EQ(player_data::load().player_name, "");
  rt.load_scene(1);
  rt.frames(2);
  EXPECT_TRUE(shown("change_name_plane"));
  menu().enter_player_name_input->set_text("沈青禾");
  click("sure_name_button");
  EXPECT_EQ(player_data::load().player_name, "沈青禾");
  EXPECT_EQ(menu().player_name->value, "名字:沈青禾");
}

TEST_F(title_menu, the_combination_tab_skips_two_entries_and_numbers_the_rest) {
  // Loads the record, changes one field and saves it, so the other stored settings stay as they
  // were.
  player_data record = player_data::load();
  record.combo_handbook_data = {9};
  player_data::save(record);
  menu().show_combo_handbook();
  const auto shown_rows = rows();
  // Entry 9 is the unlocked one. With the 7th and 8th left out it moves up two places, so it is
  // shown as number 7 and found at index 6.
  ASSERT_EQ(shown_rows.size(), 13u);  // 15 entries, the 7th and 8th kept secret
  EXPECT_EQ(shown_rows.at(0), "<size=100>1.?\?\?</size>\n效果:?\?\?\n组合:知天命+天命之人+天眼");
  EXPECT_EQ(shown_rows.at(6),
            "<size=100>7.儒将</size>\n效果:将门的胆气与书香的机变,让你在败局中总能全身而退。\n组合:将门之后+书香门第");
}

TEST_F(title_menu, the_achievement_tab_knows_achievements_by_place_and_endings_by_id) {
  player_data record = player_data::load();
  // 20 is the place of the ending in the list, which knows it by its id only.
  record.achievement_handbook_data = {3, 20};
  player_data::save(record);
  click("achievement_button");
  auto shown_rows = rows();
  ASSERT_EQ(shown_rows.size(), 20u);
  // Index 0 is locked, index 2 is unlocked by the stored 3, and index 19 stays locked although 20
  // is stored. Locked and unlocked rows differ in their blanks as well, and the comparison is
  // exact.
  EXPECT_EQ(shown_rows.at(0),
            "<color=#c8ff99><size=170>1</size></color>    <size=100>?\?\?</size>\n\n\n解锁条件:第一次独自斩杀一只妖物。");
  EXPECT_EQ(shown_rows.at(2), "<color=#c8ff99><size=170>3</size></color>    <size= 100>肉身不朽 </size>\n\n\n解锁条件:"
                              "未入山海司,体术却过了四千五百,寿数再也困不住这副肉身。");
  EXPECT_EQ(shown_rows.at(19),
            "<color=#c8ff99><size=170>20</size></color>    <size=100>?\?\?</size>\n<size=70>(结局成就)</size>\n\n\n解锁条件:"
            "推开天地尽头的那扇门,从此离开这方世界。");
  // 1000 in the endings list is what unlocks the twentieth row. The tab is opened again
  // afterwards, since the rows already read do not follow the stored data.
  record.end_data = {1000};
  player_data::save(record);
  click("achievement_small_button");
  shown_rows = rows();
  ASSERT_EQ(shown_rows.size(), 20u);
  EXPECT_EQ(shown_rows.at(19),
            "<color=#c8ff99><size=170>20</size></color>    <size= 100>推门离世 </size>\n<size=70>(结局成就)</size>\n\n\n"
            "解锁条件:推开天地尽头的那扇门,从此离开这方世界。");
}

TEST_F(title_menu, without_a_saved_life_the_summary_and_continue_say_so_and_stay) {
  click("load_save_button");
  EXPECT_EQ(tips(), "没有找到存档");
  EXPECT_FALSE(menu().load_save_plane->active_self());
  // The summary stays closed without a save, so its button cannot be used; the routine is started
  // directly to show that it too leaves the title in place.
  manager().start_coroutine(game::load_save(manager()));
  rt.advance(1);
  EXPECT_EQ(rt.scene_name(), "title");
  EXPECT_FALSE(manager().is_saved);
}

TEST_F(title_menu, the_summary_shows_the_saved_life_and_continuing_restores_its_queue_and_open_event) {
  save_a_life([](game::special_value& sp) {
    // One event is waiting in the queue and another is open when the life is saved. On continuing,
    // 11 goes behind 10, giving {10, 11}; then the head is opened, which leaves {11} in the queue
    // and 10 on screen.
    sp.next_event = {10};
    sp.is_select_event = true;
    sp.event_id = 11;
  });
  click("load_save_button");
  ASSERT_TRUE(menu().load_save_plane->active_self());
  const std::string summary = menu().load_save_info->value;
  // `rfind` with position 0 can match only at the very start, so this checks that the summary
  // begins with these words.
  EXPECT_EQ(summary.rfind("存档信息:\n时间:", 0), 0u);
  EXPECT_NE(summary.find("37岁"), std::string::npos);
  EXPECT_NE(summary.find("人物名称:沈青禾\n性别:男\n"), std::string::npos);
  click("load_button");
  EXPECT_EQ(rt.scene_name(), "game");
  rt.advance(0.6);
  auto& ui = game::game_base_ui::instance.get();
  EXPECT_EQ(ui.p->name, "沈青禾");
  // Both must point to one and the same player; with two copies, changes made through one would
  // not be seen through the other.
  EXPECT_EQ(ui.sp->p, ui.p);
  EXPECT_EQ(ui.sp->next_event, (std::vector<int>{11}));  // the open event behind the queue's head
  EXPECT_EQ(engine::find_object_of_type<game::event_system>()->event_id, 10);
  // The race choice belongs to a new life, so it must stay hidden when an old one is continued.
  EXPECT_FALSE(game::panel_of<game::new_life_panels>(ui).select_race_plane->active_self());
  EXPECT_TRUE(ui.game_plane->active_self());
  EXPECT_EQ(game::save_date::load(1, false).p->age, 37);
}

// A continue that fails at any step leaves the title as it was, with the error panel over it, and
// the life's files byte for byte: a damaged counters file (or a folder in its place), a world
// that does not read, or an open event that is not there to reopen.
TEST_F(title_menu, a_life_that_cannot_be_continued_leaves_the_title_and_its_files_as_they_were) {
  const std::filesystem::path folder = game::save_date::life_folder(1);
  const std::vector<std::pair<const char*, std::function<void()>>> damages = {
      {"counters of random bytes",
       [&] {
         // The seed is fixed, so the noise is the same in every run and a failure can be repeated.
         std::mt19937 bytes(7);
         std::string noise(300, '\0');
         for (char& c : noise) c = static_cast<char>(bytes() & 0xff);
         std::ofstream(folder / "otherdate.bin", std::ios::binary) << noise;
       }},
      {"a folder for the counters",
       [&] {
         std::filesystem::remove(folder / "otherdate.bin");
         std::filesystem::create_directory(folder / "otherdate.bin");
       }},
      {"a world that does not read", [&] { std::ofstream(folder / "savedate.bin", std::ios::binary) << "not a save"; }},
      {"an open event that is not there", [] {}},
  };
  for (const auto& [damage, apply] : damages) {
    // Clears what the previous case left behind. The second one puts a folder where a file is
    // expected, and a new save must not meet it.
    std::filesystem::remove_all(folder);
    // `damage` is copied into a string for two reasons: a structured binding cannot be captured
    // directly before C++20, and `==` on the plain `const char*` would compare addresses and not
    // words. Only the last case marks an event as open; its id is one that is not there.
    save_a_life([&, damage = std::string(damage)](game::special_value& sp) {
      sp.is_select_event = damage == "an open event that is not there";
      sp.event_id = 987654;
    });
    apply();
    // Taken after the damage and before the attempt, so the comparison shows whether continuing
    // itself touched the files.
    const auto before = files_in(folder);
    const auto errors = errors_while([&] {
      // A world that does not read shows no summary to continue from; the routine itself is tried.
      click("load_save_button");
      if (shown("load_button")) {
        click("load_button");
      } else {
        manager().start_coroutine(game::load_save(manager()));
      }
      rt.advance(1);
    });
    EXPECT_EQ(rt.scene_name(), "title") << damage;
    EXPECT_FALSE(manager().is_saved) << damage;
    EXPECT_TRUE(manager().bug_button->object().active_self()) << damage;
    // An assertion and not an expectation, because the next line calls `back()`, which is
    // undefined on an empty vector.
    ASSERT_FALSE(errors.empty()) << damage;
    EXPECT_NE(errors.back().find("cannot be continued"), std::string::npos) << damage << ": " << errors.back();
    EXPECT_EQ(files_in(folder), before) << damage;
    // Brings up a new title screen, so the next case can start a life from it without the error
    // panel of this one.
    rt.load_scene(1);
    rt.frames(2);
  }
}

TEST_F(title_menu, a_life_saved_with_the_forget_skill_event_open_reopens_it) {
  // No event is added to the queue here, so the one that was open is the one that must come back.
  save_a_life([](game::special_value& sp) {
    sp.is_select_event = true;
    sp.event_id = game::ids::event::yiwang_jineng;
  });
  const auto errors = errors_while([&] {
    manager().start_coroutine(game::load_save(manager()));
    rt.advance(1);
  });
  // The streamed message is evaluated only when the check fails, so `front()` is never called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  const auto open = engine::find_object_of_type<game::event_system>();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->event_id, game::ids::event::yiwang_jineng);
}

TEST_F(title_menu, the_music_switch_is_stored_and_drives_both_sounds) {
  // The source sits on the manager's first child. The reference is used again after the title is
  // reloaded, so it depends on the manager outliving that reload.
  auto& music = manager().object().child(0)->get_component<engine::audio_source>().get();
  EXPECT_TRUE(menu().music_toggle->is_on());
  // One change of the toggle must reach three places: the stored setting, the manager's flag and
  // the sound that is playing. Turning it on again at the end checks the same three the other way.
  menu().music_toggle->set_is_on(false);
  EXPECT_FALSE(player_data::load().music);
  EXPECT_FALSE(manager().music);
  EXPECT_FALSE(music.is_playing());
  rt.load_scene(1);
  rt.frames(2);
  EXPECT_FALSE(menu().music_toggle->is_on());  // read back, and nothing stored on the way
  EXPECT_FALSE(manager().music);
  menu().music_toggle->set_is_on(true);
  EXPECT_TRUE(player_data::load().music);
  EXPECT_TRUE(manager().music);
  EXPECT_TRUE(music.is_playing());
}

}  // namespace
