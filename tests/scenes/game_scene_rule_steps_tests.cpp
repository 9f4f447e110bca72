/*
 * Runs the season step, the year step and the yearly character rules against the real game screen,
 * one test per rule or group of related rules. A test sets up the player, partners or special
 * values, calls the step through `ui()`, and then reads back state, queued event ids, popups or
 * the tips label. State carries over between calls within a test, so many checks depend on how
 * often a step has already run. Table-style tests therefore reset what the previous row left
 * behind. Where the outcome hangs on chance, the draws are scripted before the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/course_plane.hpp"
#include "world/buff.hpp"
#include "world/element_tool.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/npc.hpp"
#include "world/team.hpp"
#include "world/timing_event.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using game::team_type;
using game::vector2_int;

// The season and year steps on the real game screen, each rule called as the step calls it.
struct rule_steps : game_scene_test::game_scene_fixture {
  // Drops scripted draws that a test left unconsumed. The base version has to be called by hand
  // because this override replaces it, and it ends the log subscription whose callback holds
  // `this`.
  void TearDown() override {
    engine::random::clear_script();
    game_scene_test::game_scene_fixture::TearDown();
  }

  // This is the text on the screen's tips label, not the engine log stream that the fixture
  // gathers in `logged`.
  std::string log() const { return ui().small_tips_text->value; }

  // A power of `each` in all five elements, with the strength that goes with it.
  void set_elements(int each) {
    // Strength is refreshed after the elements change, since the checks compare it with their
    // total: 20 in each gives 100, and 100 in each gives 500.
    for (int* value : {&p().gold, &p().wood, &p().water, &p().fire, &p().ground}) *value = each;
    p().get_strength();
  }

  void add_realm(team_type sect, int rank) {
    p().jingjie_list.push_back(std::make_shared<game::jingjie>(sect, rank, ui().p));
  }

  // Builds a stack of one. In each entry of `points` the tens digit names the element and the ones
  // digit the amount, so 23 is 3 of element 2 (water) and 41 is 1 of element 4 (ground).
  std::shared_ptr<game::item> spirit_material(int id, game::item_rank rank, std::vector<int> points) {
    auto stack = std::make_shared<game::item>();
    stack->id = id;
    stack->name = "灵材" + std::to_string(id);
    stack->item_Type = game::item_type::lingbao;
    stack->rank = rank;
    stack->num = 1;
    stack->element_value = std::move(points);
    return stack;
  }

  // Keeps the order of `timing_list`, so comparing the result also checks the order in which
  // timers were added.
  std::vector<int> timer_events() const {
    std::vector<int> events;
    for (const auto& timer : sp().timing_list) events.push_back(timer->add_event);
    return events;
  }

  // The titles of the tutorial popups open on the screen.
  std::vector<std::string> tutorial_popups() const {
    // The fixture has already destroyed the popups the screen opened with, so what is found here
    // was opened by the steps of the test itself.
    std::vector<std::string> titles;
    for (const auto& child : ui().object().children()) {
      if (const auto popup = child->get_component<game::course_plane>()) titles.push_back(popup->title->value);
    }
    return titles;
  }
};

TEST_F(rule_steps, the_power_drawn_by_a_hehuan_member_ebbs_over_its_seasons_and_stays_with_one_who_left) {
  p().team.teamtype = team_type::hehuan;
  set_elements(20);
  // Each pair holds the strength lost per season and the seasons left. The first season takes 5 +
  // 3 = 8 (100 to 92), drops the pair that ran out and turns {3, 2} into {3, 1}. The second takes
  // the last 3 (92 to 89).
  sp().hehuan_remove_list = {vector2_int{5, 1}, vector2_int{3, 2}};

  ui().process_season();
  EXPECT_EQ(p().strength, 92);
  EXPECT_EQ(sp().hehuan_remove_list, (std::vector{vector2_int{3, 1}}));
  EXPECT_THAT(log(), HasSubstr("因为采阴补阳获得的力量流失了"));
  EXPECT_THAT(log(), HasSubstr("灵力-8"));

  ui().process_season();
  EXPECT_EQ(p().strength, 89);
  EXPECT_THAT(sp().hehuan_remove_list, IsEmpty());

  // Outside the sect the pair is left alone as well as the strength: its season count stays at 1
  // rather than running down.
  p().team.teamtype = team_type::none;
  sp().hehuan_remove_list = {vector2_int{5, 1}};
  ui().process_season();
  EXPECT_EQ(p().strength, 89);
  EXPECT_EQ(sp().hehuan_remove_list, (std::vector{vector2_int{5, 1}}));
}

TEST_F(rule_steps, wanxiang_zhiqu_eats_the_lowest_ranked_spirit_material_and_takes_its_points) {
  p().this_deskills = {game::ids::deskill::wanxiang_zhiqu};
  // The white stack stands last and the front stack holds two, so taking the first stack instead
  // of the lowest rank would show up in both the bag size and the front count.
  p().bag = {spirit_material(0, game::item_rank::green, {11}), spirit_material(4, game::item_rank::green, {41}),
             spirit_material(2, game::item_rank::white, {23, 41, 71})};
  p().bag.front()->num = 2;

  ui().process_season();
  ASSERT_EQ(p().bag.size(), 2u) << "the eaten stack of one is gone";
  EXPECT_EQ(p().bag.front()->num, 2);
  // The eaten material has 3 water and 1 ground, and the player receives twice that: 6 and 2.
  EXPECT_EQ(p().water, 6);
  EXPECT_EQ(p().ground, 2) << "wind (7) gives nothing";
  EXPECT_THAT(log(), HasSubstr("触发万象之躯效果:吞噬"));
  EXPECT_THAT(log(), HasSubstr("获得水炁+6土炁+2"));

  p().bag.clear();
  ui().process_season();
  EXPECT_EQ(p().water, 6) << "an empty bag feeds nothing";
}

// The loss is 5% of the current value each season, not of the starting one. Gold goes from 100 to
// 95, which makes strength 5 x 95 = 475. Body art goes from 100 to 95, then to 90.25, held as 90.
TEST_F(rule_steps, realms_of_overcoming_elements_wear_power_and_body_art_down_every_season) {
  add_realm(team_type::fengu, 2);
  add_realm(team_type::jianyi, 2);
  set_elements(100);
  p().body_art = 100;

  ui().process_season();
  EXPECT_EQ(p().gold, 95);
  EXPECT_EQ(p().strength, 475);
  EXPECT_EQ(p().body_art, 95);
  // The log shows the parenthesised elements in red.
  EXPECT_THAT(log(), HasSubstr("你因为:" + game::team::get_team_name(team_type::fengu) + "<color=#cc2828>(" +
                               game::element_tool::element_name(game::element::fire) + ")</color>与" +
                               game::team::get_team_name(team_type::jianyi)));
  EXPECT_THAT(log(), HasSubstr("修为相冲导致走火入魔,灵力体术下降5%"));

  ui().process_season();
  EXPECT_EQ(p().body_art, 90) << "again while both realms are held";

  // The realms are still held here; the trait alone stops the loss, so body art stays at 90.
  p().this_deskills = {game::ids::deskill::tianming_zhiren};
  ui().process_season();
  EXPECT_EQ(p().body_art, 90) << "天命之人 holds them together";
}

TEST_F(rule_steps, weakness_queues_its_death_once_for_the_player_and_once_for_each_weak_partner) {
  // -10 is the highest body art that counts as death by weakness; the second half of the test
  // checks that -9 does not.
  p().body_art = -10;
  for (int i = 0; i < 2; ++i) {
    auto partner = std::make_shared<game::npc>();
    partner->body_art = -10;
    ui().partners.push_back(partner);
  }
  ui().process_season();
  // The player and both partners queue the same id, so the three entries differ only in whom they
  // stand for.
  EXPECT_EQ(sp().next_event, (std::vector<int>{298, 298, 298}));

  ui().partners.clear();
  sp().next_event.clear();
  p().body_art = -9;
  ui().process_season();
  EXPECT_THAT(sp().next_event, IsEmpty()) << "-9 still lives";
}

TEST_F(rule_steps, death_by_weakness_offers_only_the_end_of_the_life) {
  p().body_art = -10;
  ui().process_season();
  ASSERT_EQ(sp().next_event, std::vector<int>{298});
  // `serve` takes its argument by value, so the live queue is copied before it is written back and
  // served.
  serve(sp().next_event);
  game::event_system& panel = only_panel();
  ASSERT_EQ(panel.select_items.size(), 1u);
  press(panel.select_items.front());
  EXPECT_TRUE(m().tips_button1->object().active_self()) << "the end-of-life screen";
  EXPECT_THAT(m().tips_text->value, HasSubstr("本次转生获得"));
}

TEST_F(rule_steps, a_plain_face_lets_the_bounty_fade_every_second_season) {
  p().this_deskills = {game::ids::deskill::yangmao_putong};
  p().reward_money = 5;
  // The fade needs two calls: the first leaves the bounty at 5 and the second takes it to 4. Both
  // halves of the test make an even number of calls, so the second half starts on a fresh pair.
  ui().special_run_season();
  EXPECT_EQ(p().reward_money, 5);
  ui().special_run_season();
  EXPECT_EQ(p().reward_money, 4);
  EXPECT_THAT(log(), HasSubstr("#触发样貌普通被动#:悬赏-1"));

  p().combo = {game::ids::combo::zhen_pingping_wuqi};
  // With the combo the fade is 2, but a bounty of 1 stops at 0 instead of going negative, while
  // the log still names the full 2.
  p().reward_money = 1;
  ui().special_run_season();
  ui().special_run_season();
  EXPECT_EQ(p().reward_money, 0);
  EXPECT_THAT(log(), HasSubstr("悬赏-2"));
}

TEST_F(rule_steps, the_immortals_favour_enters_the_pool_once_for_an_old_cultivator_of_a_sect) {
  struct life {
    team_type sect;
    bool favoured;
  };
  for (const life c : {life{team_type::fengu, true}, life{team_type::shanhai, false}, life{team_type::none, false}}) {
    // Cleared for each row so that an empty pool in the last two rows comes from the sect, not
    // from the favour already granted in the first.
    sp().is_xianbeibiyou = false;
    sp().ordinary_event_pool.clear();
    p().team.teamtype = c.sect;
    p().age = 130;
    p().strength = 350;
    // Two seasons run under the same conditions, yet the favoured row expects a single 299, which
    // shows that the event is not added again.
    ui().special_run_season();
    ui().special_run_season();
    EXPECT_EQ(sp().ordinary_event_pool, c.favoured ? std::vector<int>{299} : std::vector<int>{})
        << static_cast<int>(c.sect);
  }
}

// ---- The year step.

TEST_F(rule_steps, the_bounty_hunters_grow_likelier_each_year_until_they_come) {
  p().age = 18;
  p().reward_money = 30;
  // A draw of 1.0 keeps the hunters away while the chance is below 1. A bounty of 30 adds 0.3 a
  // year, so the first three calls reach 0.9 and the fourth reaches 1.2, which beats the draw,
  // queues 63 and sets the chance back to 0.
  engine::random::script_floats({1.0f, 1.0f, 1.0f, 1.0f});
  for (const float expected : {0.3f, 0.6f, 0.9f}) {
    ui().reward_money();
    EXPECT_FLOAT_EQ(sp().reward_probably, expected);
  }
  EXPECT_THAT(sp().next_event, IsEmpty());
  ui().reward_money();
  EXPECT_EQ(sp().next_event, std::vector<int>{63}) << "at 1.2 they come for certain";
  EXPECT_EQ(sp().reward_probably, 0.0f);

  struct hunted {
    int bounty;
    bool shijia;
    int age;
    float chance;
  };
  // The rows fit 0.01 per point of bounty, with the first 20 points ignored under the trait: 20
  // gives 0 and 25 gives 0.05. The last row has a bounty of 30 but gains nothing at 17, a year
  // below the age of 18 used above.
  for (const hunted c : {hunted{20, true, 18, 0.0f}, hunted{25, true, 18, 0.05f}, hunted{30, false, 17, 0.0f}}) {
    sp().reward_probably = 0.0f;
    p().reward_money = c.bounty;
    p().age = c.age;
    p().this_deskills = c.shijia ? std::vector<int>{game::ids::deskill::shanhai_shijia} : std::vector<int>{};
    engine::random::script_floats({1.0f});
    ui().reward_money();
    EXPECT_FLOAT_EQ(sp().reward_probably, c.chance) << c.bounty << (c.shijia ? " with 胤朝世家" : "") << " at " << c.age;
    // A row that gains no chance may not use its scripted draw, which would then be left for the
    // next row.
    engine::random::clear_script();
  }

  p().reward_money = 0;
  p().age = 17;
  // Only the hunters' id is taken out of the queue; the unrelated 5 keeps its place.
  sp().next_event = {63, 5};
  ui().reward_money();
  EXPECT_EQ(sp().next_event, std::vector<int>{5}) << "a cleared bounty sends the waiting hunters home";
}

TEST_F(rule_steps, justice_moves_the_bounty_until_ascension) {
  struct standing {
    int justice;
    int bounty;
    bool ascended;
    int after;
  };
  // The bounty moves by the whole tens of justice, against its sign: -15 adds 1, -100 adds 10 and
  // 25 takes 2 from 5. Justice of 9 or exactly -10 moves nothing, and after ascension even -100
  // has no effect.
  for (const standing c : {standing{-15, 0, false, 1}, standing{-100, 0, false, 10}, standing{15, 1, false, 0},
                           standing{25, 5, false, 3}, standing{9, 5, false, 5}, standing{-10, 0, false, 0},
                           standing{-100, 0, true, 0}}) {
    p().justice = c.justice;
    p().reward_money = c.bounty;
    sp().is_chengxian = c.ascended;
    ui().special_run();
    EXPECT_EQ(p().reward_money, c.after) << "justice " << c.justice << (c.ascended ? " ascended" : "");
  }
}

TEST_F(rule_steps, a_bureau_member_without_duty_is_warned_in_the_fourth_year_and_expelled_in_the_fifth) {
  p().team.teamtype = team_type::shanhai;
  // Each call counts as one year without duty, so three quiet calls must come before the warning
  // on the fourth.
  for (int year = 1; year <= 3; ++year) ui().special_run();
  EXPECT_THAT(log(), Not(HasSubstr("警告你")));
  ui().special_run();
  EXPECT_THAT(log(), HasSubstr("今天山海司负责功绩的官吏警告你"));
  EXPECT_THAT(sp().next_event, IsEmpty());
  ui().special_run();
  EXPECT_EQ(sp().next_event, std::vector<int>{533});
  // The count starts over once the expulsion event is queued.
  EXPECT_EQ(sp().shanhaisi_xuanshang_timer, 0);
}

TEST_F(rule_steps, the_asura_and_its_king_come_once_each_in_order_even_when_one_step_passes_both) {
  // This age lies past both thresholds. Running the step twice and finding each id once shows that
  // neither event repeats, and the comparison also fixes their order.
  p().age = 1000;
  ui().special_run();
  ui().special_run();
  EXPECT_EQ(sp().next_event, (std::vector<int>{363, 364}));
}

TEST_F(rule_steps, the_fourth_year_step_autosaves_with_its_tutorial_once_and_draws_the_next_count) {
  for (int step = 1; step <= 3; ++step) ui().process_year();
  // The autosave starts 0.1 s after its step, so waiting 0.2 s is long enough for a save wrongly
  // started by the third step to show on disk.
  rt.advance(0.2);
  EXPECT_FALSE(std::filesystem::exists(game::save_date::life_folder(1)));
  ui().process_year();
  EXPECT_TRUE(ui().is_random_save);
  EXPECT_GE(ui().random_save_timer, 4);
  EXPECT_LE(ui().random_save_timer, 6);
  EXPECT_THAT(tutorial_popups(), Contains(HasSubstr("自动存档")));
  rt.advance(0.15);
  EXPECT_FALSE(ui().is_random_save);
  EXPECT_EQ(game::save_date::load(1, false).year, 4) << "saved 0.1 s after the step, its year counted";

  // The first popup is removed, and a frame passes, so that the later check for no popups speaks
  // of the second autosave alone.
  for (const auto& child : ui().object().children()) {
    if (child->get_component<game::course_plane>()) engine::destroy(child);
  }
  rt.frames(1);
  // A timer of 1 makes the next year step the one that saves, without waiting out the drawn count
  // of 4 to 6.
  ui().random_save_timer = 1;
  ui().process_year();
  rt.advance(0.15);
  EXPECT_THAT(tutorial_popups(), IsEmpty()) << "the tutorial shows once per installation";
  EXPECT_EQ(game::save_date::load(1, false).year, 5);

  // Stands in for a save still under way. The year step goes on counting, but the file keeps year
  // 5 because no second save begins.
  ui().is_random_save = true;
  ui().random_save_timer = 1;
  ui().process_year();
  EXPECT_GE(ui().random_save_timer, 4) << "drawn anew although no second save starts";
  rt.advance(0.15);
  EXPECT_EQ(game::save_date::load(1, false).year, 5);
}

TEST_F(rule_steps, a_weather_without_change_is_ordinary_and_the_label_names_it) {
  // Starting from dry weather means that `none` has to be set by the rule and cannot be a
  // leftover.
  sp().now_weather.weather_type = game::weather::weather_types::dry;
  engine::random::script_floats({0.5f});
  ui().change_weather();
  EXPECT_EQ(sp().now_weather.weather_type, game::weather::weather_types::none);
  EXPECT_THAT(log(), IsEmpty());
  ui().process_year();
  // The year step can change the weather itself, so the label is compared with the name of
  // whatever weather is current.
  EXPECT_EQ(ui().weather_text->value, sp().now_weather.get_weather_name());
}

// ---- The yearly character rules.

TEST_F(rule_steps, the_milestone_of_sixteen_grants_the_realm_the_bottle_and_the_first_events) {
  // Emptied so that the realm found afterwards must come from the milestone. The age of 16 is the
  // one set by the fixture.
  p().jingjie_list.clear();
  ui().max_point = 7;
  ui().yearly_character_rules();
  ASSERT_TRUE(p().find_jingjie(team_type::none));
  EXPECT_EQ(sp().next_event, (std::vector<int>{601, 72}));
  EXPECT_TRUE(game::item::check_have_item(p().bag, 3, game::item_type::wupin, 1));
  EXPECT_THAT(log(), HasSubstr("获得散修境界:"));
  EXPECT_THAT(tutorial_popups(), ElementsAre(HasSubstr("成年")));

  sp().next_event.clear();
  // The rules run again at the same age: 72 is queued once more, while 601 depends on unspent
  // points and the bottle on not having one yet.
  ui().max_point = 0;
  ui().yearly_character_rules();
  EXPECT_EQ(sp().next_event, std::vector<int>{72}) << "no points left, no 601";
  EXPECT_EQ(game::item::get_item_num(p().bag, 3, game::item_type::wupin), 1) << "one bottle only";
}

TEST_F(rule_steps, the_age_milestones_queue_their_events_and_timers) {
  namespace deskill = game::ids::deskill;
  struct milestone {
    int age;
    std::vector<int> traits;
    std::vector<int> queued;
    std::vector<int> pooled;
    std::vector<int> timers;
  };
  // The lists are compared in order. Some rows exist for what must stay away: the family trait at
  // 18 keeps 139 out of the pool, and at 97 the traits that act at other ages do nothing.
  const std::vector<milestone> table = {
      {17, {deskill::wanxiang_zhiqu, deskill::tiegu}, {42, 269}, {}, {}},
      {18, {}, {}, {139}, {}},
      {18, {deskill::shanhai_shijia}, {}, {}, {}},
      {19, {}, {392}, {}, {}},
      {20, {deskill::yaohuang_yimai, deskill::shanhai_shijia}, {}, {}, {20, 28}},
      {21, {deskill::wanxiang_zhiqu}, {272}, {}, {}},
      {24, {deskill::tiegu}, {}, {}, {43}},
      {40, {deskill::huaxing_dayao, deskill::linghu_xuemai}, {}, {}, {26, 23}},
      {96, {deskill::wanxiang_zhiqu}, {285}, {}, {}},
      {97, {deskill::wanxiang_zhiqu, deskill::tiegu}, {}, {}, {}},
  };
  for (const milestone& c : table) {
    p().age = c.age;
    p().this_deskills = c.traits;
    // Queue, pool and timers are emptied for each row, since the rules append to them and earlier
    // rows would otherwise show through.
    sp().next_event.clear();
    sp().ordinary_event_pool.clear();
    sp().timing_list.clear();
    set_elements(0);
    ui().yearly_character_rules();
    EXPECT_EQ(sp().next_event, c.queued) << "age " << c.age;
    EXPECT_EQ(sp().ordinary_event_pool, c.pooled) << "age " << c.age;
    EXPECT_EQ(timer_events(), c.timers) << "age " << c.age;
  }
  p().age = 20;
  p().this_deskills = {deskill::yaohuang_yimai};
  set_elements(0);
  ui().yearly_character_rules();
  EXPECT_EQ(p().gold, 3);

  m().is_cut_text = true;
  p().age = 96;
  p().this_deskills = {deskill::wanxiang_zhiqu};
  sp().next_event.clear();
  ui().yearly_character_rules();
  EXPECT_THAT(sp().next_event, IsEmpty()) << "the content-reduced mode leaves 285 out";
}

TEST_F(rule_steps, a_wanderer_moves_elsewhere_every_third_year_and_stays_where_nothing_else_is) {
  p().this_deskills = {game::ids::deskill::juwu_dingsuo};
  p().age = 18;
  sp().now_place = 0;
  // The destination is drawn at random, so one round could miss a draw that lands on the current
  // place. Each round starts again from place 0 and must leave it.
  for (int round = 0; round < 5; ++round) {
    ui().yearly_character_rules();
    EXPECT_NE(sp().now_place, 0);
    sp().now_place = 0;
  }
  for (auto* places : {&sp().zhongzhou_map, &sp().yuezhou_map, &sp().yunzhou_map, &sp().xuanzhou_map,
                       &sp().ningzhou_map, &sp().lanzhou_map, &sp().qianzhou_map, &sp().qizhou_map,
                       &sp().hongzhou_map}) {
    places->clear();
  }
  // With the other region lists empty, place 0 is the one candidate left. The rule has to notice
  // this, because drawing until a different place turns up would never finish.
  sp().zhongzhou_map = {0};
  ui().yearly_character_rules();
  EXPECT_EQ(sp().now_place, 0) << "no endless draw when this is the only place";
}

TEST_F(rule_steps, a_wanted_member_is_expelled_only_from_the_sects_that_do_not_shelter_him) {
  struct member {
    team_type sect;
    int bounty;
    bool expelled;
  };
  // For hehuan the limit lies between 10, which is tolerated, and 11, which is not. The other
  // three sects keep a member even at 50.
  for (const member c : {member{team_type::hehuan, 11, true}, member{team_type::hehuan, 10, false},
                         member{team_type::fengu, 50, false}, member{team_type::shiyue, 50, false},
                         member{team_type::shanhai, 50, false}}) {
    p().team.teamtype = c.sect;
    p().reward_money = c.bounty;
    sp().cant_add_team_pool.clear();
    p().age = 50;
    ui().yearly_character_rules();
    EXPECT_EQ(p().team.teamtype == team_type::none, c.expelled) << static_cast<int>(c.sect) << " " << c.bounty;
    // Expulsion also bars the way back: the sect that was left enters the pool of those that
    // cannot be joined.
    EXPECT_EQ(sp().cant_add_team_pool, c.expelled ? std::vector{c.sect} : std::vector<team_type>{});
  }
}

TEST_F(rule_steps, equipment_eight_and_the_sword_hearts_and_the_battle_buff_act_every_year) {
  // None of the age milestones tested above falls on 50, so the queue at the end holds just the
  // event brought by the buff.
  p().age = 50;
  p().zhuangbei = 8;
  auto partner = std::make_shared<game::npc>();
  partner->zhuangbei = 8;
  partner->name = "同伴";
  ui().partners.push_back(partner);
  add_realm(team_type::jianyi, 3);
  p().bag = {};
  game::item::add_item_to_bag(p(), 2, game::item_type::fabao, 1);
  // With no money the sword's cost comes to 0, and the test expects the effect to be logged all
  // the same.
  p().money = 0;
  p().buff_list.push_back(std::make_shared<game::buff>());
  p().buff_list.back()->id = game::ids::buff::zhanyi;

  ui().yearly_character_rules();
  EXPECT_EQ(p().wood, 3);
  // The same equipment gives the player wood and the partner ground, so the element gained is not
  // fixed by the item.
  EXPECT_EQ(partner->ground, 3);
  EXPECT_LT(log().find(p()._name() + "触发本源振心甲效果"), log().find(partner->_name() + "触发本源振心甲效果"));
  EXPECT_THAT(log(), HasSubstr("触发青饮剑心效果:财富减少0,剑意上升0,体术下降0"));
  EXPECT_EQ(sp().next_event, std::vector<int>{230});
}

}  // namespace
