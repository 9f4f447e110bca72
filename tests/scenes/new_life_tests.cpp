/*
 * Tests the start of a life and the screens that follow it: race choice, trait offer, re-rolls and
 * locks, special starts, spending of points, then the action, travel and smithing panels. Three
 * fixtures build on the game scene: new_life rewinds to the race panel, life_start goes on from
 * confirmed traits to the points panel, and action_panel, with travel on top, works in a running
 * life. Soul fragments live in the saved player data, so tests write and read them through load
 * and save, while life and action points are read from the running game. Order matters: a race
 * must be pressed before there is an offer, and the trait list is gone once the points are
 * confirmed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/ui/image.hpp"
#include "persistence/player_data.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/deskill.hpp"
#include "panels/action_panel.hpp"
#include "panels/add_point_system.hpp"
#include "panels/crafting_panels.hpp"
#include "panels/new_life_panels.hpp"
#include "panels/travel_panels.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/team.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The game screen as a new life meets it: the race panel on top and the main screen hidden.
struct new_life : game_scene_test::game_scene_fixture {
  // The base fixture is set up first because the panels changed here belong to its scene. Traits
  // are cleared so that a later exact check of this_deskills sees the confirmed picks alone.
  void SetUp() override {
    game_scene_fixture::SetUp();
    ui().game_plane->set_active(false);
    offer_panels().select_race_plane->set_active(true);
    p().this_deskills.clear();
    rt.frames(1);
  }
  void TearDown() override {
    // Scripted rolls a test did not use up would otherwise be drawn by the next test.
    engine::random::clear_script();
    game_scene_fixture::TearDown();
  }

  // Loads, changes and saves the stored data, so its other fields survive. The advert count is
  // written on each call: leaving it out sets it back to 0, which also puts special starts back to
  // full price.
  static void set_fragments(int n, int adverts = 0) {
    auto data = game::player_data::load();
    data.soul_fragment = n;
    data.ad_count = adverts;
    game::player_data::save(data);
  }
  static int fragments() { return game::player_data::load().soul_fragment; }
  game::new_life_panels& offer_panels() const { return panel<game::new_life_panels>(); }

  // Returns a copy of the handles, so a caller may press a row that makes the panel rebuild its
  // list without walking the live children meanwhile.
  std::vector<engine::ref<engine::game_object>> rows() const {
    std::vector<engine::ref<engine::game_object>> all;
    for (const auto& row : offer_panels().select_deskill_pantent->children()) all.push_back(row);
    return all;
  }
  static std::string caption(const engine::ref<engine::game_object>& row) {
    return row->child(0)->get_component<engine::text>()->value;
  }
  // The trait ids of the offered rows, in offer order (the "未解锁" rows left out).
  std::vector<int> offer() const {
    std::vector<int> found;
    for (const auto& row : rows()) {
      // Rows show a name and no id, so the id is found by comparing names; a locked row matches
      // none and adds nothing. The trait list must still be loaded while there are rows to look
      // up.
      for (const auto& t : *offer_panels().all_deskill) {
        if (t.name == caption(row)) found.push_back(t.id);
      }
    }
    return found;
  }
  // Relies on ids running from 1 without gaps in list order, so trait 25 sits at index 24. An id
  // outside the list throws from at().
  const game::deskill& trait(int id) const { return offer_panels().all_deskill->at(static_cast<std::size_t>(id - 1)); }
  void pick(int id) {
    for (const auto& row : rows()) {
      // Returns straight after the press, since the handler may replace the rows. A missing trait
      // fails the test, but the caller goes on.
      if (caption(row) == trait(id).name) return press(row->get_component<engine::button>());
    }
    FAIL() << "trait " << id << " is not offered";
  }
  static std::vector<int> ids_of(const game::asset_text& text) {
    std::vector<int> found;
    for (const auto& t : game::deskill::process_deskill_data(text)) found.push_back(t.id);
    return found;
  }
};

TEST_F(new_life, a_race_opens_an_offer_of_ten_with_its_identity_first_and_two_locked_rows) {
  EXPECT_FALSE(ui().game_plane->active_self());
  press(offer_panels().man_button);
  EXPECT_FALSE(offer_panels().select_race_plane->active_self());
  EXPECT_TRUE(offer_panels().select_deskill_plane->active_self());
  EXPECT_FALSE(ui().game_plane->active_self()) << "the main screen waits for the confirmed traits";
  EXPECT_EQ(p().this_race, game::race::man);
  EXPECT_EQ(p().life, 50);
  EXPECT_EQ(ui().max_point, 10);
  EXPECT_EQ(offer_panels().can_select_deskill_num, 3);
  EXPECT_EQ(offer_panels().point_text->value, "10");

  const auto all = rows();
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(caption(all.at(10)), "未解锁");
  EXPECT_EQ(caption(all.at(11)), "未解锁");
  EXPECT_EQ(all.at(11)->get_component<engine::image>()->colour.r, 0.0f);
  const auto offered = offer();
  ASSERT_EQ(offered.size(), 10u);
  // The first entry must come from the man's own trait list, which is parsed here from the same
  // text asset the manager holds.
  EXPECT_THAT(ids_of(ui().m->man_special_deskill_textasset), Contains(offered.at(0)));
  // Sorting a copy brings equal ids side by side for adjacent_find and leaves the offer order
  // intact for the checks around it.
  std::vector<int> sorted = offered;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no trait is drawn twice";
  // These ids must stay out of an ordinary draw. Trait 39 can still be offered by another route: a
  // special start below puts it first.
  for (int add_only : {37, 39, 41, 42, 43, 55}) EXPECT_THAT(offered, Not(Contains(add_only)));
}

TEST_F(new_life, each_race_sets_its_life_span_and_gets_a_full_offer) {
  for (auto [button, kind, life] : {std::tuple{offer_panels().sprite_button, game::race::sprite, 30},
                                    std::tuple{offer_panels().doll_button, game::race::doll, 35}}) {
    // The previous pass ended on the trait offer, so the race panel is brought back by hand before
    // the next race button can be pressed.
    offer_panels().select_race_plane->set_active(true);
    offer_panels().select_deskill_plane->set_active(false);
    rt.frames(1);
    press(button);
    EXPECT_EQ(p().this_race, kind);
    EXPECT_EQ(p().life, life);
    EXPECT_EQ(offer().size(), 10u);
  }
}

TEST_F(new_life, the_rare_roll_puts_trait_25_among_the_first_entries_and_keeps_the_size) {
  // 0 passes the 5 % test; the removal and insertion indices come next from the script.
  press(offer_panels().man_button);
  // Scripted after the race button, because that press makes an offer of its own and would use up
  // the values meant for creat_deskill().
  engine::random::script_floats({0.0f});
  engine::random::script_ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 7});
  offer_panels().creat_deskill();
  const auto offered = offer();
  ASSERT_EQ(offered.size(), 10u);
  // The last scripted index is 7, and that is where the trait must stand. With the size still ten,
  // a drawn entry has made way for it.
  EXPECT_EQ(offered.at(7), game::ids::deskill::tianming_zhiren);
}

TEST_F(new_life, picks_stay_within_budget_and_limit_and_a_fourth_drops_the_oldest) {
  press(offer_panels().man_button);
  // Three cheap traits picked in order, then a fourth: the first drops out.
  std::vector<int> cheap;
  // Costs of 0 to 2 keep even four picks at 8 points or less, inside the budget of 10, so that the
  // limit of three is what pushes a pick out.
  for (int id : offer()) {
    if (trait(id).point >= 0 && trait(id).point <= 2 && cheap.size() < 4) cheap.push_back(id);
  }
  ASSERT_EQ(cheap.size(), 4u) << "the offer has four cheap traits in most rolls";
  for (int id : cheap) pick(id);
  EXPECT_THAT(offer_panels().select_deskill_list, ElementsAre(cheap.at(1), cheap.at(2), cheap.at(3)));
  int left = 10;
  // Starts at 1 because the dropped pick gives its points back. With costs 1, 2, 0 and 2 the label
  // must read 10 - 4 = 6.
  for (int i = 1; i < 4; ++i) left -= trait(cheap.at(i)).point;
  EXPECT_EQ(offer_panels().point_text->value, std::to_string(left));
  // A pick that does not fit the budget is refused.
  ui().max_point = 0;
  offer_panels().select_deskill_list.clear();
  // Looks for a trait with a real cost, since one of cost 0 would still fit a budget of 0.
  for (int id : offer()) {
    if (trait(id).point > 0) {
      pick(id);
      EXPECT_TRUE(offer_panels().select_deskill_list.empty());
      EXPECT_TRUE(seen("天赋点不足"));
      break;
    }
  }
}

TEST_F(new_life, a_reroll_with_locks_charges_the_locks_and_five_and_keeps_them_picked) {
  set_fragments(90);
  press(offer_panels().man_button);
  const auto offered = offer();
  std::vector<int> plain;
  // Starts at 1 to skip the identity trait. That one is picked separately below, to show that a
  // lock does not keep it.
  for (std::size_t i = 1; i < offered.size() && plain.size() < 2; ++i) {
    if (!trait(offered.at(i)).is_special && trait(offered.at(i)).point <= 3 && trait(offered.at(i)).point >= 0) {
      plain.push_back(offered.at(i));
    }
  }
  ASSERT_EQ(plain.size(), 2u);
  pick(offered.at(0));
  for (int id : plain) pick(id);
  press(offer_panels().update_deskill_button);
  ASSERT_TRUE(offer_panels().lock_deskill_plane->active_self());
  // Two locks at 40 each. The re-roll's own 5 is not in this figure but is charged with it, 85 in
  // all.
  EXPECT_THAT(offer_panels().lock_deskill_text->value, HasSubstr("将消耗80灵魂碎片"));
  EXPECT_THAT(offer_panels().lock_deskill_text->value, Not(HasSubstr(" "))) << "spaces become no-break spaces";
  // The name is followed by a no-break space, so a plain space in the expected string would not
  // match.
  EXPECT_THAT(offer_panels().lock_deskill_text->value, HasSubstr(trait(plain.at(0)).name + "\u00A0"));

  // One short of 85: the confirmation must charge nothing and leave the lock panel open for
  // another try.
  set_fragments(84);
  press(offer_panels().sure_lock_button);
  EXPECT_EQ(fragments(), 84);
  EXPECT_TRUE(seen("你没有足够的灵魂碎片了,可以观看广告获得额外碎片哦！"));
  EXPECT_TRUE(offer_panels().lock_deskill_plane->active_self());

  set_fragments(90);
  press(offer_panels().sure_lock_button);
  // 90 - 85 = 5.
  EXPECT_EQ(fragments(), 5);
  EXPECT_FALSE(offer_panels().lock_deskill_plane->active_self());
  EXPECT_EQ(offer_panels().select_deskill_list, plain) << "the identity trait is dropped, the locked come back picked";
  const auto again = offer();
  EXPECT_EQ(again.size(), 10u);
  for (int id : plain) {
    const auto at = std::find(again.begin(), again.end(), id);
    if (id == 7 || id == 8 || id == 9) continue;  // a fusion may take a locked row
    ASSERT_NE(at, again.end());
    // Row 0 belongs to the identity trait of the new offer, so a locked trait must come back
    // somewhere behind it.
    EXPECT_GT(at - again.begin(), 0);
  }
  EXPECT_TRUE(offer_panels().lock_deskill.empty());
}

TEST_F(new_life, a_plain_reroll_costs_five_and_is_refused_below_five) {
  set_fragments(4);
  press(offer_panels().man_button);
  // Nothing is picked, so there is nothing to lock and the button re-rolls at once without opening
  // the lock panel.
  press(offer_panels().update_deskill_button);
  EXPECT_EQ(fragments(), 4);
  EXPECT_TRUE(seen("你没有足够的灵魂碎片了"));
  // 7 covers the 5 and leaves 2, which both the saved data and the label must show.
  set_fragments(7);
  press(offer_panels().update_deskill_button);
  EXPECT_EQ(fragments(), 2);
  EXPECT_EQ(offer_panels().now_soul_fragment_text->value, "2");
}

TEST_F(new_life, special_starts_cost_a_tenth_at_twenty_adverts_and_nothing_when_none_is_chosen) {
  set_fragments(500, 20);
  press(offer_panels().special_player_button);
  const auto starts = offer_panels().all_special_player_transform->children();
  ASSERT_EQ(starts.size(), 5u);
  std::vector<std::string> prices;
  for (const auto& row : starts) {
    // Pressing a start selects it and shows its price; fragments are not touched until the confirm
    // button.
    press(row->get_component<engine::button>());
    prices.push_back(offer_panels().special_player_remove_soul->value);
  }
  EXPECT_THAT(prices, ElementsAre("消耗25碎片", "消耗20碎片", "消耗30碎片", "消耗30碎片", "消耗20碎片"));

  // -1 stands for no start chosen. The loop above left the last one selected, so it is reset by
  // hand.
  offer_panels().spe_id = -1;
  press(offer_panels().sure_spe_p_button);
  EXPECT_EQ(fragments(), 500) << "no start chosen: nothing bought";
  EXPECT_TRUE(offer_panels().special_player_plane->active_self());

  // With the adverts back at 0 the second start costs ten times the 20 listed above, and 500 - 200
  // leaves 300.
  set_fragments(500, 0);
  press(starts.at(1)->get_component<engine::button>());
  // The toggle and the chosen start pull in different directions: the race comes out as sprite,
  // the life span as 50.
  offer_panels().spe_man_toggle->set_is_on(true);
  press(offer_panels().sure_spe_p_button);
  EXPECT_EQ(fragments(), 300);
  EXPECT_EQ(p().this_race, game::race::sprite);
  EXPECT_EQ(p().life, 50) << "the life span of the man's button";
  const auto offered = offer();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.at(0), 39);
  EXPECT_THAT(offered, Contains(38));
}

TEST_F(new_life, a_short_balance_buys_no_special_start) {
  // This also sets the adverts to 0, so the first start costs 250 rather than the reduced 25, more
  // than the 100 at hand.
  set_fragments(100);
  press(offer_panels().special_player_button);
  press(offer_panels().all_special_player_transform->child(0)->get_component<engine::button>());
  press(offer_panels().sure_spe_p_button);
  EXPECT_EQ(fragments(), 100);
  EXPECT_TRUE(seen("灵魂碎片不足,可以观看广告获得额外碎片哦！"));
  press(offer_panels().spe_back_button);
  // Going back must also forget the choice, or a later confirmation could still buy it.
  EXPECT_EQ(offer_panels().spe_id, -1);
  EXPECT_TRUE(offer_panels().select_race_plane->active_self());
}

TEST_F(new_life, confirming_the_picks_gives_the_traits_and_shows_the_main_screen_with_the_points) {
  press(offer_panels().man_button);
  const int first = offer().at(0);
  pick(first);
  press(offer_panels().sure_select_deskill_button);
  EXPECT_THAT(p().this_deskills, ElementsAre(first));
  EXPECT_FALSE(offer_panels().select_deskill_plane->active_self());
  EXPECT_TRUE(ui().game_plane->active_self());
  EXPECT_TRUE(offer_panels().add_point_plane->active_self());
}

TEST_F(new_life, each_step_closes_when_the_next_opens) {
  // Reads the four panels in the fixed order race, special start, offer, locks. Comparing the
  // whole vector catches an old panel left open as well as a new one that failed to open.
  const auto steps = [this] {
    const game::new_life_panels& n = offer_panels();
    return std::vector<bool>{n.select_race_plane->active_self(), n.special_player_plane->active_self(),
                             n.select_deskill_plane->active_self(), n.lock_deskill_plane->active_self()};
  };
  set_fragments(100);
  press(offer_panels().special_player_button);
  EXPECT_THAT(steps(), ElementsAre(false, true, false, false));
  press(offer_panels().spe_back_button);
  EXPECT_THAT(steps(), ElementsAre(true, false, false, false));
  press(offer_panels().man_button);
  EXPECT_THAT(steps(), ElementsAre(false, false, true, false));
  // A pick is needed here: without one the re-roll would happen at once and the lock panel would
  // not appear.
  pick(offer().at(0));
  press(offer_panels().update_deskill_button);
  EXPECT_THAT(steps(), ElementsAre(false, false, false, true));
  press(offer_panels().cancel_lock_button);
  EXPECT_THAT(steps(), ElementsAre(false, false, true, false));
  press(offer_panels().sure_select_deskill_button);
  EXPECT_THAT(steps(), ElementsAre(false, false, false, false));
  EXPECT_TRUE(offer_panels().add_point_plane->active_self());
}

TEST_F(new_life, the_locks_cancel_charges_nothing_and_keeps_the_picks_even_when_the_balance_is_short) {
  set_fragments(20);  // a re-roll, not a lock of one trait (45)
  press(offer_panels().man_button);
  const auto offered = offer();
  // Begins behind the identity trait, which a lock does not keep and which would therefore not
  // lead to the same refusal.
  const auto plain = std::find_if(offered.begin() + 1, offered.end(),
                                  [this](int id) { return !trait(id).is_special && trait(id).point >= 0; });
  ASSERT_NE(plain, offered.end());
  pick(*plain);
  press(offer_panels().update_deskill_button);
  press(offer_panels().sure_lock_button);
  EXPECT_TRUE(offer_panels().lock_deskill_plane->active_self()) << "too few fragments: the lock is refused";
  press(offer_panels().cancel_lock_button);
  EXPECT_FALSE(offer_panels().lock_deskill_plane->active_self());
  EXPECT_TRUE(offer_panels().select_deskill_plane->active_self());
  EXPECT_EQ(fragments(), 20);
  // Same ids in the same order: neither the refused lock nor the cancel may draw a new offer.
  EXPECT_EQ(offer(), offered);
  EXPECT_THAT(offer_panels().select_deskill_list, ElementsAre(*plain));
  EXPECT_TRUE(offer_panels().lock_deskill.empty());
}

TEST_F(new_life, the_point_label_shows_what_is_left_after_clearing_and_after_a_locked_reroll) {
  // The label has to hold a bare number; std::stoi throws on text that does not begin with one.
  const auto left = [this] { return std::stoi(offer_panels().point_text->value); };
  set_fragments(100);
  press(offer_panels().man_button);
  const auto offered = offer();
  const auto costly = std::find_if(offered.begin() + 1, offered.end(), [this](int id) {
    // A cost from 1 to 10 both fits the budget and moves the label. A trait of 3 takes it from 10
    // to 7, and clearing brings back 10.
    return !trait(id).is_special && trait(id).point > 0 && trait(id).point <= 10;
  });
  ASSERT_NE(costly, offered.end());
  pick(*costly);
  EXPECT_EQ(left(), 10 - trait(*costly).point);
  press(offer_panels().clear_deskill_select_button);
  EXPECT_TRUE(offer_panels().select_deskill_list.empty());
  EXPECT_EQ(left(), 10);

  pick(*costly);
  press(offer_panels().update_deskill_button);
  press(offer_panels().sure_lock_button);
  ASSERT_THAT(offer_panels().select_deskill_list, ElementsAre(*costly)) << "the locked trait comes back picked";
  // After the re-roll the label must count the restored lock again, not start from the full 10.
  EXPECT_EQ(left(), 10 - trait(*costly).point);
}

// A life whose picks are set and whose points wait: the points panel of the screen.
struct life_start : new_life {
  // Usable just between confirming the traits and confirming the points: the plane it reads from
  // is destroyed by the second step.
  game::add_point_system& points() const { return offer_panels().add_point_plane->get_component<game::add_point_system>().get(); }
  // Writes the picks straight into the panel's list, so a test can start with traits the random
  // offer did not hold and without regard to cost. This comes after the race button, which
  // prepares the offer, and before the confirmation, which reads the list.
  void confirm_traits(std::vector<int> traits) {
    press(offer_panels().man_button);
    offer_panels().select_deskill_list = std::move(traits);
    press(offer_panels().sure_select_deskill_button);
    rt.frames(1);
  }
};

TEST_F(life_start, traits_56_and_54_give_55_points_a_season_and_the_points_land_after_the_start) {
  confirm_traits({56, 54});
  const int intelligence = p().intelligence;
  // Child 1 of a row is its plus button. Two presses take the 20 starting points to 18 and are
  // meant for intelligence, which must not rise until the start has run.
  press(points().add_point_texts.at(0)->child(1)->get_component<engine::button>());
  press(points().add_point_texts.at(0)->child(1)->get_component<engine::button>());
  EXPECT_EQ(points().have_point->value, "剩余点数:18");
  press(points().sure_add_point_button);
  rt.frames(1);
  EXPECT_EQ(sp().max_ac_point, 55);
  // The handle turns false once its object is destroyed, so points() must not be called from here
  // on.
  EXPECT_FALSE(offer_panels().add_point_plane) << "the panel goes with its confirmation";
  EXPECT_EQ(p().intelligence, intelligence + 2);
  EXPECT_EQ(p().can_study_body_art_skill.size(), 3u);
  EXPECT_EQ(sp().now_place, 0);
  // The trait list is released with the start; trait() has nothing to read after this.
  EXPECT_FALSE(offer_panels().all_deskill.has_value());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(life_start, no_control_of_the_new_life_is_left_to_press_once_the_life_runs) {
  confirm_traits({});
  press(points().sure_add_point_button);
  rt.frames(1);
  EXPECT_TRUE(rows().empty()) << "the offer's rows go with the trait list they read";
  const game::new_life_panels& n = offer_panels();
  for (const auto& control : {n.man_button, n.sprite_button, n.doll_button, n.special_player_button,
                              n.sure_select_deskill_button, n.update_deskill_button, n.clear_deskill_select_button,
                              n.sure_lock_button, n.cancel_lock_button, n.sure_spe_p_button}) {
    SCOPED_TRACE(control->object().path());
    // check_input gives a value when a click would be refused and nothing when it would go
    // through. The objects still exist, as their paths and ids are read here; they just may not be
    // pressed.
    EXPECT_TRUE(rt.check_input({engine::input_event::kind::click, control->object().id()}).has_value());
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(life_start, the_name_qinghe_ke_starts_with_fabao_4_and_the_special_name_flag) {
  // The name is set before the life starts, because the start is where it is compared.
  p().name = "青禾客";
  confirm_traits({});
  press(points().sure_add_point_button);
  EXPECT_TRUE(sp().is_special_name);
  EXPECT_TRUE(game::item::check_have_item(p().bag, 4, game::item_type::fabao, 1));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(life_start, only_the_first_matching_combination_applies_and_joins_the_handbook) {
  struct case_ {
    std::vector<int> traits;
    std::vector<int> combo;
  };
  // Trait 22 alone gives combination 5, but 22 with 3 gives none, so an extra trait can undo a
  // match. An empty expected list means that nothing may be recorded.
  for (const case_& c : {case_{{24, 25, 4, 18, 15}, {1}}, case_{{22}, {5}}, case_{{22, 3}, {}}, case_{{4, 6}, {13}}}) {
    p().this_deskills = c.traits;
    // Emptied for each case so that the comparison sees this call's result and not the one before.
    p().combo.clear();
    offer_panels().process_combo();
    EXPECT_EQ(p().combo, c.combo);
  }
  // The handbook is in the saved player data, so the entry stays although the life's own combo
  // list is cleared between cases.
  EXPECT_THAT(game::player_data::load().combo_handbook_data, Contains(13));
}

TEST_F(life_start, the_alchemy_start_needs_five_points_and_the_random_spread_uses_all) {
  confirm_traits({});
  auto& panel = points();
  // 17 of the 20 points go to the first attribute, which leaves 3, too few for the 5 that the
  // alchemy start takes. The toggle must switch itself off again and the 3 must stay.
  for (int i = 0; i < 17; ++i) panel.plus(0);
  panel.is_study_liandan->set_is_on(true);
  EXPECT_TRUE(seen("点数不足"));
  EXPECT_FALSE(panel.is_study_liandan->is_on());
  EXPECT_EQ(panel.point, 3);
  panel.random_spread();
  int sum = 0;
  for (int n : panel.add_point_num) sum += n;
  // The toggle is read after the spread because both outcomes are allowed: on, 5 points are set
  // aside and 15 are spread; off, all 20 are. The 17 placed earlier do not change these totals.
  EXPECT_EQ(sum, panel.is_study_liandan->is_on() ? 15 : 20);
  EXPECT_EQ(panel.point, 0);
}

}  // namespace

namespace {

using ::testing::Contains;
using ::testing::Not;

namespace ids_for_test {
constexpr int any_event = game::ids::event::ordinary;
}

// Has the same name as the panel class, so the class needs its game:: prefix wherever this fixture
// is in scope.
struct action_panel : game_scene_test::game_scene_fixture {
  game::action_panel& actions() const { return panel<game::action_panel>(); }
  game::travel_panels& map_panels() const { return panel<game::travel_panels>(); }
  // The text of child 0 is the activity's name and its cost joined by a bar, such as 随处转转|30; rows
  // are compared with both parts.
  std::vector<std::string> captions(const engine::ref<engine::game_object>& parent) const {
    std::vector<std::string> all;
    for (const auto& row : parent->children()) all.push_back(row->child(0)->get_component<engine::text>()->value);
    return all;
  }
  engine::ref<engine::button> row_of(const engine::ref<engine::game_object>& parent, const std::string& caption) const {
    for (const auto& row : parent->children()) {
      if (row->child(0)->get_component<engine::text>()->value == caption) return row->get_component<engine::button>();
    }
    // Throws because FAIL() can be used only in functions that return void, and this one returns a
    // button.
    throw std::logic_error("no row " + caption);
  }
};

TEST_F(action_panel, shows_its_fixed_entries_and_a_paid_activity_opens_its_event) {
  actions().display_ac_plane();
  ASSERT_TRUE(actions().ac_plane->active_self());
  const auto fixed = captions(actions().default_ac_transform);
  EXPECT_EQ(fixed.at(0), "修炼灵力|240");
  EXPECT_EQ(fixed.at(1), "锻炼身体|240");
  EXPECT_THAT(fixed, Contains("随处转转|30"));
  EXPECT_THAT(fixed, Contains("武行修炼|60"));
  EXPECT_THAT(fixed, Not(Contains("结束转生")));
  press(row_of(actions().default_ac_transform, "随处转转|30"));
  // 240 - 30 = 210. That is also what makes the 240-point training at the end of the test too
  // dear.
  EXPECT_EQ(sp().ac_point, 210);
  EXPECT_THAT(open_ids(), Contains(388));
  EXPECT_TRUE(actions().ac_plane->active_self()) << "the panel is built again";
  // A year's training needs the whole pool; the event opened above is closed first, since it
  // covers the panel.
  engine::destroy(panels().front()->object().self());
  rt.frames(1);
  // The rebuilt panel is still showing, so it is put away first and the next call has a hidden one
  // to open.
  actions().ac_plane->set_active(false);
  rt.frames(1);
  actions().display_ac_plane();
  press(row_of(actions().default_ac_transform, "修炼灵力|240"));
  EXPECT_TRUE(seen("行动力不足"));
}

// The martial hall teaches a weapon class a season: each class not yet open is an answer named
// by its weapon, and the one picked is learnt.
TEST_F(action_panel, the_martial_hall_offers_the_classes_not_yet_open_and_teaches_the_one_picked) {
  p().this_race = game::race::man;
  p().can_study_body_art_skill = {0, 3};
  actions().display_ac_plane();
  press(row_of(actions().default_ac_transform, "武行修炼|60"));
  rt.frames(1);
  EXPECT_EQ(sp().ac_point, 180);
  rt.advance(2.0);  // the season it took passes under its overlay
  ASSERT_THAT(open_ids(), ElementsAre(game::ids::event::wuxing));
  const auto& hall = only_panel();
  EXPECT_THAT(answers(hall), ElementsAre("拳", "指", "棍", "刀", "鞭", "锤"));
  EXPECT_FALSE(hall.close_button->object().active_self()) << "answered, not closed";
  // An answer's index is not its class id. With 0 and 3 already open, the answers begin with
  // classes 1, 2 and 4, so index 2 teaches 4.
  press(hall.select_items.at(2));
  rt.frames(1);
  EXPECT_THAT(p().can_study_body_art_skill, ElementsAre(0, 3, 4));
  ASSERT_THAT(open_ids(), ElementsAre(game::ids::event::wuxing_xuecheng));
  EXPECT_TRUE(seen("你在武行练了一季度的棍,成功掌握了棍类体术的奥秘。"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(action_panel, queued_runs_hide_the_extra_activities_but_not_the_place_ones) {
  // A queued event is what holds the extra activities back; the place's own list is filled
  // regardless.
  sp().next_event = {322};
  actions().display_ac_plane();
  EXPECT_EQ(captions(actions().default_ac_transform).size(), 5u) << "the fixed entries of a man of 16 only";
  EXPECT_FALSE(captions(actions().place_ac_transform).empty());
}

TEST_F(action_panel, an_ascended_elder_may_end_the_life_and_sees_no_place_activities) {
  // The three settings are made together, and the test does not tell which of them brings or
  // removes which row.
  sp().is_chengxian = true;
  p().age = 1001;
  p().this_race = game::race::sprite;
  actions().display_ac_plane();
  const auto fixed = captions(actions().default_ac_transform);
  EXPECT_THAT(fixed, Contains("结束转生"));
  EXPECT_THAT(fixed, Contains("内丹修炼地点|0"));
  EXPECT_THAT(fixed, Not(Contains("随处转转|30")));
  EXPECT_TRUE(captions(actions().place_ac_transform).empty());
}

TEST_F(action_panel, a_closed_event_panel_rebuilds_a_shown_action_panel) {
  actions().display_ac_plane();
  // Changed while the panel is showing, so its captions are out of date until it is rebuilt. The
  // training costs four times this value: 120 in the new caption, where 240 would mean the old
  // rows are still there.
  sp().max_ac_point = 30;
  serve({ids_for_test::any_event});
  ASSERT_EQ(panels().size(), 1u);
  engine::destroy(panels().front()->object().self());
  rt.frames(1);
  EXPECT_TRUE(actions().ac_plane->active_self());
  EXPECT_EQ(captions(actions().default_ac_transform).at(0), "修炼灵力|120");
}

struct travel : action_panel {
  void choose_region(std::size_t i) { press(map_panels().big_map_buttons.at(i)); }
  // The place rows hang under the first child of the map panel, in the order of the region's place
  // list; the back entry comes last.
  engine::ref<engine::game_object> places() const { return map_panels().small_map_plane->child(0); }
};

TEST_F(travel, costs_five_within_the_region_fifteen_outside_and_nothing_to_stay) {
  // A fixed starting place, so that which journeys count as inside the region does not depend on
  // where the new life began.
  game::map_tool::move("中州", 0);
  choose_region(0);
  ASSERT_GE(places()->child_count(), 3);
  EXPECT_EQ(captions(places()).back(), "返回");
  press(places()->child(1)->get_component<engine::button>());
  EXPECT_THAT(map_panels().move_place_ask_text->value, HasSubstr("消耗5行动力去中州-"));
  // Another region pressed before the confirmation cannot move the place there.
  choose_region(1);
  press(map_panels().sure_move_button);
  EXPECT_EQ(sp().ac_point, 235);
  // Row 1 of the list is entry 1 of the region's map. The region pressed in between must change
  // neither the target nor the price of 5.
  EXPECT_EQ(sp().now_place, sp().zhongzhou_map.at(1));
  EXPECT_EQ(sp().now_stay_zhouname, "中州");

  choose_region(1);
  press(places()->child(0)->get_component<engine::button>());
  EXPECT_THAT(map_panels().move_place_ask_text->value, HasSubstr("消耗15行动力去岚州-"));
  press(map_panels().sure_move_button);
  EXPECT_EQ(sp().ac_point, 220);
  EXPECT_EQ(sp().now_stay_zhouname, "岚州");

  // The same region and row as the journey before, so the target is the present place: a message,
  // no charge, and the question closes.
  choose_region(1);
  press(places()->child(0)->get_component<engine::button>());
  press(map_panels().sure_move_button);
  EXPECT_TRUE(seen("你已经在这个地方了"));
  EXPECT_EQ(sp().ac_point, 220);
  EXPECT_FALSE(map_panels().move_place_ask_plane->active_self());
}

TEST_F(travel, a_journey_closes_the_place_list_and_shows_or_hides_the_action_panel_for_the_new_place) {
  game::map_tool::move("中州", 0);
  const auto journey = [this](std::size_t region, int row) {
    choose_region(region);
    press(places()->child(row)->get_component<engine::button>());
    press(map_panels().sure_move_button);
  };
  // The starting state matters, since a journey turns the action panel over: the first must open
  // it and the second must hide it.
  ASSERT_FALSE(actions().ac_plane->active_self());
  journey(0, 1);
  EXPECT_EQ(sp().now_place, sp().zhongzhou_map.at(1));
  EXPECT_FALSE(map_panels().move_place_ask_plane->active_self());
  EXPECT_FALSE(map_panels().small_map_plane->active_self());
  EXPECT_TRUE(map_panels().big_map_plane->active_self());
  EXPECT_TRUE(actions().ac_plane->active_self()) << "a hidden action panel opens for the new place";

  journey(1, 0);
  EXPECT_EQ(sp().now_stay_zhouname, "岚州");
  EXPECT_FALSE(actions().ac_plane->active_self()) << "a shown one is put away";
  EXPECT_FALSE(map_panels().small_map_plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(travel, special_smithing_gives_19_at_the_25th_try_and_never_before_by_the_pity) {
  auto& smithing = panel<game::crafting_panels>();
  smithing.open_special_creat_item_plane();
  smithing.sure_special_creat_item_button_click();
  EXPECT_TRUE(p().bag.empty()) << "nothing selected";
  press(smithing.special_creat_item_transform->child(0)->get_component<engine::button>());
  EXPECT_THAT(smithing.special_creat_item_text->value, HasSubstr("投入十五个玄铁"));
  smithing.sure_special_creat_item_button_click();
  EXPECT_TRUE(seen("材料不足"));
  for (int i = 1; i <= 26; ++i) {
    // Supplies the fifteen that one try consumes, so no try in the loop is refused for lack of
    // material.
    game::item::add_item_to_bag(p(), 20, game::item_type::lingbao, 15);
    // One scripted roll of 0.5 per try, a value that does not win by itself, which leaves the
    // count of tries to bring the prize.
    engine::random::script_floats({0.5f});
    smithing.sure_special_creat_item_button_click();
    const bool prize = game::item::check_have_item(p().bag, 19, game::item_type::zhuangbei, 1);
    // False for tries 1 to 24 and true at 25. Try 26 expects true as well because the prize is
    // still in the bag.
    EXPECT_EQ(prize, i >= 25) << "try " << i;
  }
  EXPECT_TRUE(sp().is_xuantiechi);
  // The count is not reset by the prize: 26 paid tries give 26, and the two refused presses before
  // the loop are not in it.
  EXPECT_EQ(sp().xuantiechi_num, 26);
  // This fixture does not inherit new_life's TearDown, so the test clears the script itself.
  engine::random::clear_script();
}

}  // namespace

namespace {

TEST_F(life_start, a_chuanyuezhe_comes_to_shiyue_with_two_young_gu_and_every_poison_at_rank_3) {
  confirm_traits({game::ids::deskill::chuanyuezhe});
  press(points().sure_add_point_button);
  rt.frames(1);
  EXPECT_EQ(p().team.teamtype, game::team_type::shiyue);
  int young = 0;
  for (const auto& s : p().bag) {
    // Adds up the counts and not the stacks, so two insects pass whether they share a stack or
    // not.
    if (s->item_Type == game::item_type::poisonous_insects && s->rank == game::item_rank::white) young += s->num;
  }
  EXPECT_EQ(young, 2);
  for (int poison : game::team::duchong) {
    SCOPED_TRACE(poison);
    // The first season's feeding may already have eaten some of them: the stacks stand all the same.
    EXPECT_TRUE(game::item::find_item(p().bag, poison, game::item_type::lingbao, game::item_rank::blue));
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
