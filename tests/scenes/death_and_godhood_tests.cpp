/*
 * Plays through ascension, ghosthood, deaths, endings and ghost keeping on the event panel, and
 * checks the player, partners, timers, achievements and text that result. A test prepares its
 * state, serves an event number and then picks answers by position or, for most ascensions and for
 * ghosthood, calls the conversion on the open panel. Besides the shown text, the event's record is
 * read, whose select_goto numbers tell where the answers lead. The readers expect one panel, so a
 * test destroys the open one and runs two frames before it serves another event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/godhood.hpp"
#include "game_scene_fixture.hpp"
#include "panels/ghost_panels.hpp"
#include "persistence/player_data.hpp"
#include "world/buff.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/partner.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/partner_tool.hpp"
#include "world/timing_event.hpp"
#include "world/xiagu_link.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Death, ghosts and godhood on the real screen, answered as a person answers.
struct death_and_godhood : game_scene_test::game_scene_fixture {
  // Counts answers from 0, and at() throws when there is no such answer. The two frames let the
  // chosen event take the panel over. Declared here, it hides the answer that takes a label.
  void answer(std::size_t i) {
    only_panel().select_items.at(i)->click();
    rt.frames(2);
  }
  std::string shown_text() { return only_panel().event_info->value; }
  std::vector<std::string> shown_answers() { return answers(only_panel()); }
  const game::event_talk& shown_record() { return *only_panel().shown_event(); }

  // The partner joins the party and is also returned, so a test can go on reading it whatever
  // happens to the list.
  std::shared_ptr<game::npc> partner(int id, int body_art) {
    auto n = std::make_shared<game::npc>();
    n->id = id;
    n->body_art = body_art;
    ui().partners.push_back(n);
    return n;
  }
  // Five element values with a clear figure each; water stays 0.
  static void set_elements(game::player& who) {
    who.gold = 100;
    who.wood = 200;
    who.water = 0;
    who.fire = 50;
    who.ground = 10;
    // Has to come after the five assignments, so that strength follows from the new elements; the
    // thunder test works out its body art from that strength.
    who.get_strength();
  }
  // The player as a member of 万鬼宗 holding n ghosts of kind 1 at level 3.
  game::jingjie& ghost_keeper(std::size_t n) {
    p().team = game::team{game::team_type::wangui};
    p().change_jingjie(game::team_type::wangui, 1);
    // The realm has to exist before it can be looked up, so change_jingjie comes first.
    auto& realm = *p().find_jingjie(game::team_type::wangui);
    // Emptying the list makes a second call replace the ghosts: 21 and then 20 leaves 20, not 41.
    realm.nagui_list.clear();
    for (std::size_t k = 0; k < n; ++k) {
      // A ghost is kept as a player record, with its kind in id and its level in reward_money. The
      // numbered names tell ghosts of the same kind apart.
      auto g = game::player::creat_player();
      g->id = 1;
      g->reward_money = 3;
      g->name = "厉魄" + std::to_string(k);
      realm.nagui_list.push_back(g);
    }
    // Puts the summoning entry in place and empties both timer lists, so a test can see event 422
    // take the entry away and can count its timers from zero.
    game::event_acdata::add(sp().team_activaty, "招鬼", 422, 30);
    sp().timing_list.clear();
    sp().season_timing_list.clear();
    return realm;
  }
  // Loads the data at each call, so a test sees what the events have recorded up to that moment.
  static std::vector<int> achievements() { return game::player_data::load().achievement_handbook_data; }
};

// The ascension scales by age: body art and the five elements of the player and of every partner,
// by 1 - (a - 120) / 100 in single precision, with a less the extra years past 200, never below 0.
TEST_F(death_and_godhood, godhood_scales_body_art_and_elements_by_age) {
  struct age_case {
    int age;
    int extra_years;
    int body_art;  // of 1000
    int gold;      // of 100
    int wood;      // of 200
    int partner;   // of 400
  };
  for (const auto& c : {
           age_case{120, 0, 1000, 100, 200, 400},  // factor 1
           age_case{170, 0, 500, 50, 100, 200},    // 0.5
           age_case{100, 0, 1200, 120, 240, 480},  // 1.2: the young grow
           // 250 less 50 extra years is 200: 1 - 0.8f is 0.19999999, so 1000 keeps 199, not 200.
           age_case{250, 50, 199, 19, 39, 79},
           age_case{250, 0, 0, 0, 0, 0},  // -0.3 floored: nothing turns negative
           age_case{260, 0, 0, 0, 0, 0},
       }) {
    // The partner of the case before has already been scaled and made a god, so a new one takes
    // its place.
    ui().partners.clear();
    const auto friend_ = partner(game::ids::partner::yu_zhiqing, 400);
    // The ascension overwrites these figures, so each case has to start again from 100, 200, 0, 50
    // and 10, and from a body art of 1000.
    set_elements(p());
    p().body_art = 1000;
    p().age = c.age;
    sp().extra_life_num = c.extra_years;
    serve({368});
    game::becoming_god(only_panel());
    // Results are cut to whole numbers, not rounded: with the factor 0.19999999, 100 gold gives
    // 19, 200 wood gives 39 and the partner's 400 gives 79.
    EXPECT_EQ(p().body_art, c.body_art) << c.age;
    EXPECT_EQ(p().gold, c.gold) << c.age;
    EXPECT_EQ(p().wood, c.wood) << c.age;
    EXPECT_EQ(p().water, 0) << c.age;
    EXPECT_EQ(friend_->body_art, c.partner) << c.age << ": the partner's own body art, whatever the player's";
    EXPECT_EQ(friend_->this_race, game::race::god);
    EXPECT_GE(p().strength, 0);
    engine::destroy(only_panel().object());
    rt.frames(2);
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(death_and_godhood, the_war_god_leaves_a_world_without_mortals) {
  p().team = game::team{game::team_type::fengu};
  // The old team's 7 and the extra 3 make the 10 expected in the new team; the extra value is read
  // and not used up.
  p().team.xianghuo = 7;
  sp().extra_xianghuo = 3;
  // Money and reward start above zero, so that the zeros checked later show a real change.
  p().money = 500;
  p().intelligence = 40;
  p().reward_money = 30;
  p().age = 120;
  p().this_deskills = {game::ids::deskill::jingu_chidun, game::ids::deskill::jingmai_jinduan,
                       game::ids::deskill::wushen};
  p().change_jingjie(game::team_type::none, 3);
  partner(game::ids::partner::qiuji, 50);
  sp().npcs.push_back(std::make_shared<game::npc>());
  sp().timing_list.push_back(std::make_shared<game::timing_event>(66, 30));
  // Event 549 is shown and 41 waits behind it, which gives the emptied queue something to lose.
  // This event carries out the ascension itself, with no call to becoming_god.
  serve({549, 41});
  EXPECT_THAT(only_panel().select_items, IsEmpty());
  EXPECT_TRUE(sp().is_chengxian);
  EXPECT_EQ(sp().now_god_type, game::god_type::wushen);
  EXPECT_EQ(p().this_race, game::race::god);
  EXPECT_EQ(p().team.teamtype, game::team_type::tianting);
  EXPECT_EQ(p().team.xianghuo, 10) << "the old sect's incense and the extra incense";
  EXPECT_EQ(sp().extra_xianghuo, 3);
  EXPECT_EQ(p().money, 0);
  EXPECT_EQ(p().reward_money, 0);
  EXPECT_EQ(p().find_max_rank_jingjie()->rank, 6);
  EXPECT_THAT(sp().npcs, IsEmpty());
  EXPECT_EQ(game::partner_tool::find_partner_by_id(game::ids::partner::qiuji), nullptr);
  EXPECT_THAT(sp().next_event, Not(Contains(41))) << "the queue was emptied";
  EXPECT_TRUE(game::event_acdata::contains(sp().team_activaty, "看看人间情况"));
  // The names are copied out so that the matcher checks the whole list: exactly these two, in this
  // order.
  std::vector<std::string> extras;
  for (const auto& a : sp().extra_activaty_list) extras.push_back(a.name);
  EXPECT_THAT(extras, ElementsAre("炼丹药", "出售物品"));
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::wushen_feisheng));
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::canqu_chengshen));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(death_and_godhood, a_god_of_trait_57_keeps_no_extra_activities_and_the_pool_holds_only_362) {
  p().this_deskills = {game::ids::deskill::shiyao_zhe};
  p().age = 120;
  serve({368});
  game::becoming_god(only_panel());
  // The war god in the test above is left with two extra activities; with this trait those are
  // gone too.
  EXPECT_THAT(sp().extra_activaty_list, IsEmpty());
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(362));
  EXPECT_THAT(achievements(), Not(Contains(game::ids::achievement::canqu_chengshen)));
}

TEST_F(death_and_godhood, a_shiyue_god_gives_up_the_gu_planted_in_himself) {
  p().team = game::team{game::team_type::shiyue};
  p().change_jingjie(game::team_type::shiyue, 1);
  auto& realm = *p().find_jingjie(game::team_type::shiyue);
  auto gu = std::make_shared<game::item>();
  gu->id = 2;
  gu->item_Type = game::item_type::poisonous_insects;
  gu->rank = game::item_rank::blue;
  gu->is_xiagu = true;
  gu->num = 1;
  p().bag.push_back(gu);
  // The link refers to the same object that lies in the bag. A planted gu is thus recorded three
  // times, as a flag on the item, a link in the realm and a buff on the player, and ascension has
  // to undo all three together.
  realm.xiagu_list.push_back(std::make_shared<game::xiagu_link>(gu, 0, 0));
  p().add_buff(game::ids::buff::gu_zhou, 2, static_cast<int>(game::item_rank::blue));
  // Makes sure that the buff took hold; otherwise its absence at the end would prove nothing.
  ASSERT_TRUE(p().contains_buff(game::ids::buff::gu_zhou));
  serve({368});
  game::becoming_god(only_panel());
  EXPECT_FALSE(gu->is_xiagu);
  EXPECT_FALSE(p().contains_buff(game::ids::buff::gu_zhou));
  EXPECT_THAT(realm.xiagu_list, IsEmpty());
}

TEST_F(death_and_godhood, becoming_a_ghost_takes_the_answers_and_everything_waiting) {
  sp().timing_list.push_back(std::make_shared<game::timing_event>(66, 3));
  sp().ordinary_event_pool = {12, 13};
  const int body = p().body_art;
  // Event 358 is shown while 41 and 12 wait, so the queue, the timer and the event pool all hold
  // something to be cleared.
  serve({358, 41, 12});
  game::becoming_ghost(only_panel());
  EXPECT_THAT(shown_record().select_goto, IsEmpty());
  EXPECT_THAT(shown_record().select_item, IsEmpty());
  EXPECT_THAT(sp().timing_list, IsEmpty());
  EXPECT_THAT(sp().next_event, IsEmpty());
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty());
  // Ghosthood leaves body art alone, whereas godhood scales it by age.
  EXPECT_EQ(p().body_art, body);
}

TEST_F(death_and_godhood, old_age_speaks_by_race_and_ends_the_life) {
  p().this_race = game::race::man;
  serve({66});
  EXPECT_THAT(shown_text(), HasSubstr("黑白无常带走了你"));
  // A target of -1 goes with the end of the life; later tests show it together with the answer
  // 结束转生.
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-1));
  engine::destroy(only_panel().object());
  rt.frames(2);
  p().this_race = game::race::fish_man;
  serve({66});
  EXPECT_THAT(shown_text(), HasSubstr("寿元走到了尽头")) << "other races keep the record's text";
}

TEST_F(death_and_godhood, weakness_takes_the_player_first_then_a_partner_then_nobody) {
  p().body_art = -10;
  // Player and partner are both weak enough to die, which is what shows the order in which the
  // event picks.
  const auto weak = partner(game::ids::partner::yu_zhiqing, -10);
  serve({298});
  EXPECT_EQ(shown_text(), "\u3000\u3000你因为身体过度虚弱死亡。");
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-1));
  EXPECT_EQ(ui().partners.size(), 1u) << "the player's death names the player only";
  engine::destroy(only_panel().object());
  rt.frames(2);
  // A body art of 0 is not weak enough to die of, so the same event now turns to the partner at
  // -10 and removes him from the party without offering an answer.
  p().body_art = 0;
  serve({298});
  EXPECT_THAT(shown_text(), HasSubstr("因为身体过度虚弱死亡。"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_THAT(ui().partners, IsEmpty());
  engine::destroy(only_panel().object());
  rt.frames(2);
  // With the partner gone and the player at 0 the event finds nobody, and its text speaks of no
  // death.
  serve({298});
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_THAT(shown_text(), Not(HasSubstr("死亡")));
}

TEST_F(death_and_godhood, the_endless_ending_ages_a_year_a_second_while_it_stays_open) {
  const int age = p().age;
  serve({365});
  // Seven frames of half a second are 3.5 seconds, which count as 3 whole years.
  for (int k = 0; k < 7; ++k) rt.frame(0.5);
  EXPECT_EQ(p().age, age + 3);
  engine::destroy(only_panel().object());
  rt.frames(2);
  // Three more seconds pass with the panel gone and add no year, so the ageing is tied to the open
  // panel.
  for (int k = 0; k < 6; ++k) rt.frame(0.5);
  EXPECT_EQ(p().age, age + 3);
}

TEST_F(death_and_godhood, the_ending_that_leaves_the_world_is_recorded_and_waits_on_its_panel) {
  serve({367});
  // The ending is already recorded when its panel appears, before the wait has run out.
  EXPECT_THAT(game::player_data::load().end_data, Contains(game::ids::achievement::likai_shijie));
  EXPECT_TRUE(seen("稍后把你送出这个世界"));
  // Closed before the twenty seconds are out, the world stays.
  engine::destroy(only_panel().object());
  rt.frames(2);
  // 25 frames of one second outlast the twenty seconds, so a countdown that outlived its panel
  // would have ended the world by now.
  for (int k = 0; k < 25; ++k) rt.frame(1.0);
  EXPECT_TRUE(game::game_base_ui::instance);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(death_and_godhood, viewing_the_tamed_ghosts_opens_their_panel_and_closes_the_event) {
  ghost_keeper(2);
  serve({228});
  rt.frames(1);
  EXPECT_THAT(panels(), IsEmpty());
  EXPECT_TRUE(panel<game::ghost_panels>().yuguiplane->active_self());
  // The ghost panel has one child for each ghost held.
  EXPECT_EQ(panel<game::ghost_panels>().yugui_transform->child_count(), 2);
}

TEST_F(death_and_godhood, rescues_earn_incense_from_the_third_on) {
  p().this_race = game::race::god;
  p().team = game::team{game::team_type::tianting};
  p().change_jingjie(game::team_type::none, 6);
  p().element_add(500, game::element::physical);
  // With a single disaster in the list the choice can fall on nothing else, which fixes the text
  // and the selected name.
  sp().renjian_zaihuo = {"蝗灾"};
  serve({358});
  EXPECT_THAT(shown_text(), HasSubstr("你看到一处正在遭受蝗灾,是否消耗你的愿力去拯救疾苦苍生?"));
  EXPECT_EQ(sp().now_select_zaihuo, "蝗灾");
  // Running totals after each rescue: nothing for the first two, then one more each time.
  const std::vector<int> incense = {0, 0, 1, 2, 3};
  for (std::size_t k = 0; k < incense.size(); ++k) {
    const int power = p().strength;
    // Emptied before the rescue, so that the count of 359 below covers what this rescue has
    // queued.
    sp().next_event.clear();
    // The first event is already open from the text check above the loop, so serving starts with
    // the second rescue.
    if (k > 0) serve({358});
    answer(0);
    EXPECT_EQ(only_panel().event_id, 360);
    EXPECT_EQ(p().strength, power - 20);
    EXPECT_EQ(p().team.xianghuo, incense.at(k)) << "rescue " << k + 1;
    // k counts from 0, so this is the third rescue, the one that builds the temple and queues its
    // income as event 359.
    const bool temple = k == 2;
    EXPECT_EQ(shown_text().find("建立了一个道观") != std::string::npos, temple) << "rescue " << k + 1;
    EXPECT_EQ(std::count(sp().next_event.begin(), sp().next_event.end(), 359), temple ? 1 : 0) << "rescue " << k + 1;
    engine::destroy(only_panel().object());
    sp().next_event.clear();
    rt.frames(2);
  }
  EXPECT_EQ(sp().chengxian_kankanrenjian_timer, 5);
  // The temple's income: twice the incense, and again in two years.
  const int power = p().strength;
  serve({359});
  // The five rescues left 3 incense, and twice that is 6.
  EXPECT_THAT(shown_text(), HasSubstr("(愿力+6)"));
  EXPECT_EQ(p().strength, power + 6);
  ASSERT_FALSE(sp().timing_list.empty());
  // The income event sets a timer for itself, two years on, and so keeps coming back.
  EXPECT_EQ(sp().timing_list.back()->add_event, 359);
  EXPECT_EQ(sp().timing_list.back()->timing, 2);
}

TEST_F(death_and_godhood, the_thunder_of_the_four_lords_kills_below_3500) {
  p().change_jingjie(game::team_type::none, 6);
  // The lower total has to come first: the achievement must still be absent when 3499 is checked,
  // and surviving at 3500 earns it.
  for (const int total : {3499, 3500}) {
    set_elements(p());
    // Fills body art up so that it and strength together come to exactly the total, which puts the
    // two cases on either side of the limit.
    p().body_art = total - p().strength;
    serve({501});
    const bool survives = total >= 3500;
    if (survives) {
      EXPECT_THAT(shown_answers(), IsEmpty());
      EXPECT_THAT(shown_text(), HasSubstr("(五行属性+50)"));
      EXPECT_EQ(p().gold, 150);
      EXPECT_EQ(p().wood, 250);
      // The reward is added to every element, so water goes from 0 to 50; the player who dies at
      // 3499 keeps his gold at 100.
      EXPECT_EQ(p().water, 50);
      EXPECT_EQ(p().fire, 100);
      EXPECT_EQ(p().ground, 60);
      EXPECT_THAT(achievements(), Contains(game::ids::achievement::shenlei_jiashen));
    } else {
      EXPECT_THAT(shown_answers(), ElementsAre("结束转生"));
      EXPECT_THAT(shown_record().select_goto, ElementsAre(-1));
      EXPECT_THAT(shown_text(), HasSubstr("你被神雷劈死了"));
      EXPECT_EQ(p().gold, 100);
      EXPECT_THAT(achievements(), Not(Contains(game::ids::achievement::shenlei_jiashen)));
    }
    engine::destroy(only_panel().object());
    rt.frames(2);
  }
}

TEST_F(death_and_godhood, summoning_calls_a_ghost_until_the_choice_is_forced) {
  ghost_keeper(0);
  p().team.zhaogui_level = 2;
  serve({422});
  EXPECT_FALSE(game::event_acdata::contains(sp().team_activaty, "招鬼"));
  // Kind and level are drawn within bounds, so they are checked by range, 2 to 4 for a level, and
  // the expected text is built from the values drawn.
  const auto [kind, level] = std::pair{sp().wanguizong_zhaogui_gui.key, sp().wanguizong_zhaogui_gui.value};
  EXPECT_GE(kind, 0);
  EXPECT_LT(kind, game::team::gui_type_num);
  EXPECT_GE(level, 2);
  EXPECT_LE(level, 4);
  EXPECT_FALSE(ui().enemys.empty()) << "the ghost's fight is prepared";
  EXPECT_THAT(shown_text(), HasSubstr("招引到了一只" + game::team::get_guizu_rank_name(level) + "级别的" +
                                      game::team::get_gui_name(kind).first));
  ASSERT_EQ(sp().timing_list.size(), 1u);
  // Event 427 is the return timer. Summoning takes its entry out of the team's activities, and
  // this timer is set once, by the first call.
  EXPECT_EQ(sp().timing_list.back()->add_event, 427);
  EXPECT_EQ(sp().timing_list.back()->timing, 1);
  EXPECT_THAT(shown_answers(), ElementsAre("收服它", "再招一只", "结束招鬼"));
  // Answer 1 is 再招一只. The counter goes from 1 to 2 and then to 3, where that answer is no longer
  // offered and a choice between this ghost and stopping is left.
  answer(1);
  EXPECT_EQ(only_panel().event_id, 424);
  EXPECT_EQ(sp().zhaogui_timer, 2);
  EXPECT_EQ(sp().timing_list.size(), 1u) << "the repeat sets no return timer";
  EXPECT_THAT(shown_answers(), ElementsAre("收服它", "再招一只", "结束招鬼"));
  answer(1);
  EXPECT_EQ(sp().zhaogui_timer, 3);
  EXPECT_THAT(shown_answers(), ElementsAre("就它了", "结束招鬼"));
  EXPECT_THAT(shown_record().select_goto, ElementsAre(423, 425));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(death_and_godhood, summoning_with_combination_15_comes_back_two_seasons_on) {
  ghost_keeper(0);
  p().combo = {game::ids::combo::zhaogui_jisu};
  sp().season = 3;
  serve({422});
  EXPECT_THAT(sp().timing_list, IsEmpty());
  // With this combination the return goes into the season list and not the ordinary one. Two
  // seasons on from 3 passes the end of the year and comes to 1.
  ASSERT_EQ(sp().season_timing_list.size(), 1u);
  EXPECT_EQ(sp().season_timing_list.back()->add_event, 427);
  EXPECT_EQ(sp().season_timing_list.back()->timing, 0);
  EXPECT_EQ(sp().season_timing_list.back()->season, 1);
}

TEST_F(death_and_godhood, the_array_holds_at_most_twenty_one_ghosts) {
  ghost_keeper(21);
  serve({422});
  EXPECT_EQ(shown_text(), "\u3000\u3000你由于御鬼数量到达上限已经不能再统御更多的鬼了");
  EXPECT_THAT(shown_answers(), IsEmpty());
  // The limit is checked before anything else happens: the summoning entry stays and the counter
  // remains 0.
  EXPECT_TRUE(game::event_acdata::contains(sp().team_activaty, "招鬼"));
  EXPECT_EQ(sp().zhaogui_timer, 0);
  engine::destroy(only_panel().object());
  rt.frames(2);
  // One ghost below the limit, the call goes through, so 21 is the first number refused.
  ghost_keeper(20);
  serve({422});
  EXPECT_THAT(shown_text(), HasSubstr("招引到了一只"));
  EXPECT_EQ(sp().zhaogui_timer, 1);
}

TEST_F(death_and_godhood, melding_a_level_3_ghost_gives_twenty_and_costs_a_year) {
  auto& realm = ghost_keeper(1);
  p().change_jingjie(game::team_type::none, 4);
  // Event 478 adds the melding activity, 479 offers the held ghosts as answers, and picking one
  // leads to 480, which uses the ghost up.
  serve({478});
  EXPECT_TRUE(game::event_acdata::contains(sp().team_activaty, "化鬼术"));
  engine::destroy(only_panel().object());
  rt.frames(2);
  // The name is taken now because the ghost will have left the list by the time the text is
  // checked.
  const std::string name = realm.nagui_list.front()->_name();
  const int power = p().strength;
  const int body = p().body_art;
  serve({479});
  ASSERT_EQ(shown_answers().size(), 1u);
  EXPECT_THAT(shown_answers().front(), HasSubstr("厉魄0"));
  answer(0);
  EXPECT_EQ(only_panel().event_id, 480);
  EXPECT_THAT(realm.nagui_list, IsEmpty());
  EXPECT_THAT(shown_text(), HasSubstr("你选择对" + name + "使用化鬼术"));
  EXPECT_THAT(shown_text(), HasSubstr("(体术+20,灵力+20,寿命-1)"));
  EXPECT_EQ(p().strength, power + 20);
  EXPECT_EQ(p().body_art, body + 20);
  // The lost year is booked as -1 extra year of life, the same value that the ascension takes off
  // the age.
  EXPECT_EQ(sp().extra_life_num, -1);
}

TEST_F(death_and_godhood, jingyao_falls_to_fan_zhengyang_and_the_bottle_saves_the_player) {
  const auto bottle = game::ids::item::wupin::kong_yuping;
  const auto scale = game::ids::item::lingbao::jingyao_yiwu;
  p().bag.clear();
  // The bottle decides between the two outcomes: with it the player lives and it is used up.
  game::item::add_item_to_bag(p(), bottle.id, bottle.kind, 1);
  partner(game::ids::partner::jingyao, 10);
  serve({417});
  EXPECT_THAT(shown_text(), HasSubstr("你立马跑过去抱住了靖瑶,因为失血她白皙的皮肤更显苍白"));
  EXPECT_THAT(shown_text(), HasSubstr("(靖瑶死亡,大道灵脉-1,破损的应龙鳞*1)"));
  EXPECT_FALSE(game::item::check_have_item(p().bag, bottle.id, bottle.kind, 1));
  EXPECT_TRUE(game::item::check_have_item(p().bag, scale.id, scale.kind, 1));
  EXPECT_EQ(game::partner_tool::find_partner_by_id(game::ids::partner::jingyao), nullptr);
  // The target here is -4 and not -1, the one that ends the life.
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-4));
  engine::destroy(only_panel().object());
  rt.frames(2);
  // The same event again, now without the bottle, which the first pass used up, so this time the
  // player dies.
  serve({417});
  EXPECT_THAT(shown_text(), HasSubstr("瞬间将你化成了一团血雾(死亡)"));
  EXPECT_THAT(shown_answers(), ElementsAre("结束转生"));
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-1));
}

}  // namespace
