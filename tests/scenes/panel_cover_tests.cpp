/*
 * Checks that panels opened over the main screen take the input of what lies beneath them, and
 * that leaving them changes nothing in the life. A table of cases gives each panel as functions on
 * the fixture: how to open it, which plane appears, which control it hides and which button leads
 * out. One test walks the whole table on a single running game, so each round has to close what it
 * opened before the next begins. The remaining tests cover the year-end overlay, the way back to
 * the region map, and a panel that covers nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_blocker.hpp"
#include "panels/alchemy_panel.hpp"
#include "panels/character_panel.hpp"
#include "panels/crafting_panels.hpp"
#include "panels/selling_panels.hpp"
#include "panels/travel_panels.hpp"
#include "tests/scenes/game_scene_fixture.hpp"

namespace {

// The panels a person opens over the main screen: each covers what lies under it, and each has a
// way out that leaves the life as it was.
struct panel_cover : game_scene_test::game_scene_fixture {
  game::travel_panels& travel() const { return panel<game::travel_panels>(); }
  game::crafting_panels& forge() const { return panel<game::crafting_panels>(); }
  game::character_panel& people() const { return panel<game::character_panel>(); }
  // The player's own sheet, from the first row of the character list.
  void open_own_sheet() {
    // The list has to be open before its first row can be pressed, and it stays open under the
    // sheet, so whoever calls this has two layers to close afterwards.
    press(people().character_button);
    press(people().character_transform->child(0)->get_component<engine::button>());
  }

  // Whether a click on the control would be taken, as the page and the driver ask it.
  bool pressable(const engine::ref<engine::button>& control) const {
    // check_input gives back a value when the click would be refused, so an empty result means the
    // control can be pressed. The question posts no click, which lets a test ask it about covered
    // controls without changing the game.
    return !rt.check_input({engine::input_event::kind::click, control->object().id()}).has_value();
  }
  // The name may also be a path through children, as in "answers/cancel".
  static engine::ref<engine::button> button_on(const engine::ref<engine::game_object>& plane, const std::string& name) {
    return plane->find(name)->get_component<engine::button>();
  }
  // The rows of the place list are the children of the plane's first child, not of the plane
  // itself.
  engine::ref<engine::game_object> places() const { return travel().small_map_plane->child(0); }
  engine::ref<engine::button> place_row(int index) const { return places()->child(index)->get_component<engine::button>(); }
  // The way back is the last row whatever the number of places, so the index is counted from the
  // end each time it is asked for.
  engine::ref<engine::button> back_row() const { return place_row(places()->child_count() - 1); }
};

// One row of the table. The functions look their objects up when called, not when the table is
// built, so rows that exist only once a list has been opened can be named here too.
struct cover_case {
  const char* what;
  // Opens the panel as a person would reach it.
  std::function<void(panel_cover&)> open;
  // The plane that must be active after open has run and inactive after the way out is pressed.
  std::function<engine::ref<engine::game_object>(panel_cover&)> plane;
  // The control under the panel that a press must not reach while it is open.
  std::function<engine::ref<engine::button>(panel_cover&)> beneath;
  // The button that closes only this panel; a layer below it may stay open and is closed by the
  // test.
  std::function<engine::ref<engine::button>(panel_cover&)> way_out;
};

// Stands as the covered control for panels lying directly on the main screen.
engine::ref<engine::button> next_year(panel_cover& t) { return t.ui().next_time_button; }
// Activates the plane directly, without going through the control that leads to it in play. Cases
// opened this way check the covering and the way out, but not the route in.
void show(const engine::ref<engine::game_object>& plane) { plane->set_active(true); }

// The table is built once and shared. Its functions capture nothing and receive the fixture as an
// argument, so no entry holds on to the fixture of a finished test.
const std::vector<cover_case>& cover_cases() {
  static const std::vector<cover_case> cases = {
      {"the place list",
       [](panel_cover& t) { t.press(t.travel().big_map_buttons.at(0)); },
       [](panel_cover& t) { return t.travel().small_map_plane; }, next_year,
       [](panel_cover& t) { return t.back_row(); }},
      {"the journey's confirmation",
       [](panel_cover& t) {
         // Two layers: the list opens first, then its row 1 raises the confirmation. The list
         // stays open below, which is why that same row serves as the covered control.
         t.press(t.travel().big_map_buttons.at(0));
         t.press(t.place_row(1));
       },
       [](panel_cover& t) { return t.travel().move_place_ask_plane; },
       [](panel_cover& t) { return t.place_row(1); },
       [](panel_cover& t) { return panel_cover::button_on(t.travel().move_place_ask_plane, "cancel_move_button"); }},
      {"the forging chooser", [](panel_cover& t) { show(t.forge().all_creat_item_plane); },
       [](panel_cover& t) { return t.forge().all_creat_item_plane; }, next_year,
       [](panel_cover& t) { return panel_cover::button_on(t.forge().all_creat_item_plane, "close_all_creat_item_button"); }},
      {"plain forging",
       [](panel_cover& t) {
         // The chooser must be showing before its button can be pressed, and it remains under the
         // forging panel. The button that opened the panel is then the one that must be out of
         // reach.
         show(t.forge().all_creat_item_plane);
         t.press(t.forge().ordinary_creat_item_button);
       },
       [](panel_cover& t) { return t.forge().creat_item_plane; },
       [](panel_cover& t) { return t.forge().ordinary_creat_item_button; },
       [](panel_cover& t) { return panel_cover::button_on(t.forge().creat_item_plane, "close_creat_item_button"); }},
      {"special forging",
       [](panel_cover& t) {
         show(t.forge().all_creat_item_plane);
         t.press(t.forge().special_creat_item_button);
       },
       [](panel_cover& t) { return t.forge().special_creat_item_plane; },
       [](panel_cover& t) { return t.forge().special_creat_item_button; },
       [](panel_cover& t) {
         return panel_cover::button_on(t.forge().special_creat_item_plane, "close_special_creat_item_button");
       }},
      {"the selling panel", [](panel_cover& t) { show(t.panel<game::selling_panels>().solt_item_plane); },
       [](panel_cover& t) { return t.panel<game::selling_panels>().solt_item_plane; }, next_year,
       [](panel_cover& t) {
         return panel_cover::button_on(t.panel<game::selling_panels>().solt_item_plane, "close_solt_item_button");
       }},
      {"the divine items", [](panel_cover& t) { show(t.panel<game::selling_panels>().god_item_add_plane); },
       [](panel_cover& t) { return t.panel<game::selling_panels>().god_item_add_plane; }, next_year,
       [](panel_cover& t) {
         return panel_cover::button_on(t.panel<game::selling_panels>().god_item_add_plane, "close_god_item_add_button");
       }},
      {"the pill book", [](panel_cover& t) { show(t.forge().danfangcanjuan_plane); },
       [](panel_cover& t) { return t.forge().danfangcanjuan_plane; }, next_year,
       [](panel_cover& t) { return panel_cover::button_on(t.forge().danfangcanjuan_plane, "close_danfangcanjuan_button"); }},
      {"the year's question", [](panel_cover& t) { t.press(t.ui().next_time_button); },
       [](panel_cover& t) { return t.ui().next_time_ask_plane; }, next_year,
       [](panel_cover& t) { return panel_cover::button_on(t.ui().next_time_ask_plane, "answers/cancel"); }},
      {"a character's sheet", [](panel_cover& t) { t.open_own_sheet(); },
       [](panel_cover& t) { return t.people().base_character_info_plane; },
       [](panel_cover& t) { return t.people().character_all_close_button; },
       [](panel_cover& t) { return panel_cover::button_on(t.people().base_character_info_plane, "close_base_character_info"); }},
      {"the sheet's skills",
       [](panel_cover& t) {
         // Three layers are open here: the character list, the sheet and the skills. Button 0 of
         // the sheet opened the skills, so button 1 is the one tested beneath; the next case swaps
         // the two.
         t.open_own_sheet();
         t.press(t.people().base_character_info_buttons.at(0));
       },
       [](panel_cover& t) { return t.people().character_skill_plane; },
       [](panel_cover& t) { return t.people().base_character_info_buttons.at(1); },
       [](panel_cover& t) { return panel_cover::button_on(t.people().character_skill_plane, "close_character_skill"); }},
      {"the sheet's fight figures",
       [](panel_cover& t) {
         t.open_own_sheet();
         t.press(t.people().base_character_info_buttons.at(1));
       },
       [](panel_cover& t) { return t.people().character_info_plane1; },
       [](panel_cover& t) { return t.people().base_character_info_buttons.at(0); },
       [](panel_cover& t) { return panel_cover::button_on(t.people().character_info_plane1, "close_character_info"); }},
      {"the furnace", [](panel_cover& t) { show(t.panel<game::alchemy_panel>().liandan_plane); },
       [](panel_cover& t) { return t.panel<game::alchemy_panel>().liandan_plane; }, next_year,
       [](panel_cover& t) { return t.panel<game::alchemy_panel>().close_liandan_button; }},
  };
  return cases;
}

TEST_F(panel_cover, each_panel_over_the_screen_covers_what_lies_under_it_and_its_way_out_changes_nothing) {
  for (const cover_case& c : cover_cases()) {
    SCOPED_TRACE(c.what);
    // Read before the panel is opened, so a cost taken on the way in would show up as well as one
    // taken on the way out.
    const int points = sp().ac_point;
    const int place = sp().now_place;
    const std::string region = sp().now_stay_zhouname;
    c.open(*this);
    // Looked up only after opening and then kept, so the same plane is checked before and after
    // the way out.
    const auto plane = c.plane(*this);
    ASSERT_TRUE(plane->active_self());
    EXPECT_FALSE(pressable(c.beneath(*this)));
    // No case names the save button as its covered control, so this also shows that the panel
    // blocks more than the one control chosen for it.
    EXPECT_FALSE(pressable(ui().save_data_button));
    EXPECT_TRUE(pressable(c.way_out(*this)));

    press(c.way_out(*this));
    EXPECT_FALSE(plane->active_self());
    // The control beneath answers again even when it sits on a lower panel that is still open,
    // such as the forging chooser.
    EXPECT_TRUE(pressable(c.beneath(*this)));
    EXPECT_EQ(sp().ac_point, points);
    EXPECT_EQ(sp().now_place, place);
    EXPECT_EQ(sp().now_stay_zhouname, region);
    // What the case opened on the way is closed again, leaving the main screen free.
    for (const auto& under : {travel().small_map_plane, forge().all_creat_item_plane, people().base_character_info_plane}) {
      // Leaves out the case's own plane: if its way out failed, that has been reported above and
      // must not be hidden by a second press.
      if (under->active_self() && under != plane) {
        const auto out = under == travel().small_map_plane ? back_row()
                         : under == forge().all_creat_item_plane ? button_on(under, "close_all_creat_item_button")
                                                                 : button_on(under, "close_base_character_info");
        press(out);
      }
    }
    // The list goes last because an open sheet covers its close button. After "the sheet's
    // skills", for example, the loop closes the sheet and this line closes the list.
    if (people().character_plane->active_self()) press(people().character_all_close_button);
    EXPECT_TRUE(pressable(ui().next_time_button));
    EXPECT_FALSE(errors_logged()) << first_error();
  }
}

// While time passes at a year's end the overlay covers the screen, the event panels the year
// opened included; its own skip, and a tap anywhere, hide it early.
TEST_F(panel_cover, the_time_overlay_covers_the_screen_and_its_skip_or_a_tap_hides_it) {
  const auto overlay = ui().season_run_plane;
  const auto skip = button_on(overlay, "skip_season_run_button");
  for (const bool by_skip : {true, false}) {
    SCOPED_TRACE(by_skip ? "its skip" : "a tap elsewhere");
    // Set again in each round, so both start with the same number of points whatever the year
    // before left behind.
    sp().ac_point = 3;  // too few to be asked first: the year ends at once
    press(ui().next_time_button);
    ASSERT_TRUE(overlay->active_self());
    // Compares addresses: the topmost blocker must be the overlay object itself, above any event
    // panel the year has opened.
    EXPECT_EQ(engine::top_input_blocker(rt), &overlay.get());
    EXPECT_FALSE(pressable(ui().next_time_button));
    EXPECT_FALSE(pressable(ui().save_data_button));
    EXPECT_EQ(skip->object().get_component_in_children<engine::text>()->value, "跳过");
    EXPECT_TRUE(pressable(skip));
    if (by_skip) {
      press(skip);
    } else {
      // A pointer event aimed at no control, with 0 in place of an object id. It is only queued
      // here, and the frame that follows delivers it.
      rt.post_input({engine::input_event::kind::pointer, 0});
      rt.frames(1);
    }
    EXPECT_FALSE(overlay->active_self());
    EXPECT_NE(engine::top_input_blocker(rt), &overlay.get());
    // Whatever the year opened is answered, and the screen is free again.
    while (!panels().empty()) engine::destroy(panels().back()->object());
    // The loop above runs no frames, so it ends only because destroying a panel's object takes it
    // out of panels() at once. This frame lets the screen settle before the button is asked about.
    rt.frames(1);
    EXPECT_TRUE(pressable(ui().next_time_button));
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(panel_cover, the_place_lists_way_back_shows_the_region_map_again) {
  press(travel().big_map_buttons.at(2));
  ASSERT_TRUE(travel().small_map_plane->active_self());
  press(back_row());
  EXPECT_FALSE(travel().small_map_plane->active_self());
  // Both halves matter: closing the list alone is not enough, the region map must be showing and
  // its buttons must answer.
  EXPECT_TRUE(travel().big_map_plane->active_self());
  EXPECT_TRUE(pressable(travel().big_map_buttons.at(0)));
}

// Panels built inside the main view's column are part of the screen, not drawn over it.
TEST_F(panel_cover, a_panel_in_the_main_view_covers_nothing) {
  // Activated in the same direct way as several covering panels above, so the different outcome
  // comes from where the panel sits and not from how it was opened.
  ui().main_planes.at(2)->set_active(true);
  rt.frames(1);
  EXPECT_TRUE(pressable(ui().next_time_button));
  EXPECT_TRUE(pressable(travel().big_map_buttons.at(0)));
}

}  // namespace
