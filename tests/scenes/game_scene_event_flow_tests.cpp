/*
 * Serves story events whose effect comes with the opening of the panel, before an answer is
 * pressed, and checks the life, the bag and the year timers against it. Most tests run a table of
 * cases through one event: set the fields the event touches, serve it, compare, then close the
 * panel and run a frame so that the next case finds the screen free. Changes add up within a test,
 * so each round either resets a field or reads it anew just before serving.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "persistence/player_data.hpp"
#include "world/item.hpp"
#include "world/timing_event.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using flow_events = game_scene_test::game_scene_fixture;

// The year timers of the world, as (event, years) pairs.
std::vector<std::pair<int, int>> timers(const game::special_value& sp) {
  // Keeps the order of the list, so a comparison with ElementsAre also fails on an extra timer.
  std::vector<std::pair<int, int>> all;
  for (const auto& t : sp.timing_list) all.emplace_back(t->add_event, t->timing);
  return all;
}

TEST_F(flow_events, unspent_trait_points_come_back_as_an_immortal_pill) {
  // Traits 3, 4, 5, 1 cost 1, 2, 3, 4 points.
  struct talent {
    std::vector<int> traits;
    int pill;
  };
  // Counted in points spent: none gives pill 13, 1 to 3 give pill 7, 4 to 6 give pill 9, and 7
  // gives pill 0. For example {1, 4} costs 4 + 2 = 6 and still gets pill 9.
  const talent cases[] = {{{}, 13}, {{3}, 7}, {{5}, 7}, {{1}, 9}, {{1, 4}, 9}, {{1, 5}, 0}};
  for (const talent& c : cases) {
    p().this_deskills = c.traits;
    p().bag.clear();
    serve({601});
    EXPECT_NE(game::item::find_item(p().bag, c.pill, game::item_type::danyao, game::item_rank::red), nullptr) << c.pill;
    // Together with the search above, this shows that the event gives this one pill and nothing
    // else.
    EXPECT_EQ(p().bag.size(), 1u);
    EXPECT_THAT(only_panel().event_info->value, HasSubstr("决定送你一颗<color=#e48572>")) << c.pill;
    only_panel().select_items.at(0)->click();
    rt.frames(1);
  }
}

// The number of years lives in the player data, not in the life. Each omen sets its timer and
// stores the other number: 5 years now and 25 stored, then 25 now and 5 stored.
TEST_F(flow_events, the_flower_omen_alternates_across_lives_of_one_installation) {
  serve({150});
  EXPECT_THAT(timers(sp()), ElementsAre(std::pair{152, 5}));
  EXPECT_EQ(game::player_data::load().wanhua_event_year, 25);
  only_panel().close_button->click();
  rt.frames(1);

  // Stands for the start of a new life: the timers are gone, the stored number stays.
  sp().timing_list.clear();
  serve({150});
  EXPECT_THAT(timers(sp()), ElementsAre(std::pair{151, 25}));
  EXPECT_EQ(game::player_data::load().wanhua_event_year, 5);
  EXPECT_EQ(std::count(sp().ordinary_event_pool.begin(), sp().ordinary_event_pool.end(), 138), 2);
}

TEST_F(flow_events, a_sprite_opens_its_life_with_drawn_power_and_body_art) {
  p().this_race = game::race::sprite;
  p().body_art = 50;
  const int power = p().strength;
  // The first draw is the new body art, the second is the power added on top.
  engine::random::script_ints({3, 7});
  serve({0});
  EXPECT_EQ(p().body_art, 3) << "the drawn body art replaces the old";
  EXPECT_EQ(p().strength, power + 7);
  EXPECT_THAT(ui().small_tips_text->value, HasSubstr("因为妖族天生资质获得" + std::to_string(power + 7) + "妖力和3体术"));
  only_panel().select_items.at(0)->click();
  rt.frames(1);

  // Being a sprite is not enough: trait 2 shuts the gift out, and so does being a man. In both
  // cases the body art set beforehand must survive.
  for (const auto& [r, traits] : {std::pair{game::race::sprite, std::vector<int>{2}}, std::pair{game::race::man, std::vector<int>{}}}) {
    p().this_race = r;
    p().this_deskills = traits;
    p().body_art = 50;
    serve({0});
    EXPECT_EQ(p().body_art, 50);
    only_panel().select_items.at(0)->click();
    rt.frames(1);
  }
}

TEST_F(flow_events, the_qi_of_the_battlefield_answers_only_a_body_of_pure_qi) {
  // The answers are compared with the event's own data, so a rewording of the event does not break
  // the test.
  const auto all = game::event_talk::get_event_data_by_id(306)->select_item;
  ASSERT_GE(all.size(), 3u);
  serve({306});
  // The second written answer is left out, so the shown answer 1 is the written answer 2. The
  // shown index and the written index differ here.
  EXPECT_THAT(answers(only_panel()), ElementsAre(all.at(0), all.at(2)));
  only_panel().select_items.at(0)->click();
  rt.frames(1);

  p().this_deskills = {13};
  serve({306});
  EXPECT_EQ(answers(only_panel()), all);
}

TEST_F(flow_events, a_lost_child_finds_the_road_falls_or_goes_on_as_written) {
  const auto own = game::event_talk::get_event_data_by_id(301);
  struct outcome {
    float draw;
    std::string words;
    int intelligence;
    int body_art;
    bool keeps_answers;
  };
  // 0.49 and 0.5 stand on the two sides of the border between finding the road and falling. At 0.9
  // the event keeps its own text and answers.
  const outcome cases[] = {{0.49f, "找到了熟悉的路(智力+1)", 1, 0, false},
                           {0.5f, "跌伤了腿", 0, -2, false},
                           {0.9f, own->info, 0, 0, true}};
  for (const outcome& c : cases) {
    const int intelligence = p().intelligence;
    // Starting from 10 leaves room for the loss of 2. Intelligence is read anew instead, because
    // the point won in the first round stays.
    const int body_art = p().body_art = 10;
    engine::random::script_floats({c.draw});
    serve({301});
    auto& panel = only_panel();
    EXPECT_THAT(panel.event_info->value, HasSubstr(c.words)) << c.draw;
    EXPECT_EQ(p().intelligence, intelligence + c.intelligence) << c.draw;
    EXPECT_EQ(p().body_art, body_art + c.body_art) << c.draw;
    // An outcome with its own text drops the answers and shows the close control in their place.
    // The two must change together, or the player would have no way to leave the panel or two ways
    // at once.
    EXPECT_EQ(panel.select_items.size(), c.keeps_answers ? own->select_goto.size() : 0u) << c.draw;
    EXPECT_EQ(panel.close_button->object().active_self(), !c.keeps_answers) << c.draw;
    if (c.keeps_answers) {
      panel.select_items.at(0)->click();
    } else {
      panel.close_button->click();
    }
    rt.frames(1);
    engine::random::clear_script();
  }
}

TEST_F(flow_events, pawning_everything_clears_the_purse_but_never_a_debt) {
  // 30 falls to 0 while -5 stays -5: a debt is not wiped out by pawning. The reward money goes in
  // both cases.
  for (const int money : {30, -5}) {
    p().money = money;
    p().reward_money = 12;
    serve({380});
    EXPECT_EQ(p().money, money > 0 ? 0 : money);
    EXPECT_EQ(p().reward_money, 0);
    only_panel().select_items.at(0)->click();
    rt.frames(1);
  }
}

TEST_F(flow_events, the_stipend_renews_itself_but_never_starts_a_second_chain) {
  const int money = p().money;
  serve({291});
  EXPECT_EQ(p().money, money + 3);
  // The timer names the event itself, so the stipend returns after three years and sets the next
  // timer then.
  EXPECT_THAT(timers(sp()), ElementsAre(std::pair{291, 3}));
  only_panel().select_items.at(0)->click();
  rt.frames(1);

  // A continued life reopens the stipend while its renewal still waits.
  serve({291});
  EXPECT_THAT(timers(sp()), ElementsAre(std::pair{291, 3}));
}

TEST_F(flow_events, plain_story_events_change_what_their_texts_say) {
  struct delta {
    int id;
    int money, justice, body_art, intelligence, bounty;
  };
  // The numbers are differences from the values set at the top of each round. Event 187 is the
  // exception for the bounty: it clears the reward money, so its last column is not used.
  const delta cases[] = {{86, -20, -10, 9, 0, 3}, {187, -20, 5, 0, 0, 0}, {133, -5, 0, 0, 2, 0}, {32, 0, 10, 0, 0, 0}};
  for (const delta& d : cases) {
    // Money starts at 100 so that a loss of 20 shows in full.
    p().money = 100;
    p().justice = 0;
    p().body_art = 10;
    p().intelligence = 0;
    p().reward_money = 5;
    serve({d.id});
    EXPECT_EQ(p().money, 100 + d.money) << d.id;
    EXPECT_EQ(p().justice, d.justice) << d.id;
    EXPECT_EQ(p().body_art, 10 + d.body_art) << d.id;
    EXPECT_EQ(p().intelligence, d.intelligence) << d.id;
    EXPECT_EQ(p().reward_money, d.id == 187 ? 0 : 5 + d.bounty) << d.id;
    only_panel().select_items.at(0)->click();
    rt.frames(1);
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
