#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "panels/action_panel.hpp"
#include "panels/team_panel.hpp"
#include "shell/course_plane.hpp"
#include "world/color_tool.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/team.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using game::team_type;

// The task board, delivering and abandoning, the bureau's task and the breakthroughs, on the real
// screen and answered as a person answers.
struct sect_tasks : game_scene_test::game_scene_fixture {
  void answer(std::size_t i) {
    only_panel().select_items.at(i)->click();
    rt.frames(2);
  }
  // The shown record's text as the effects left it, before the label indents its paragraphs.
  std::string shown_text() { return only_panel().shown_event()->info; }
  std::vector<std::string> shown_answers() { return answers(only_panel()); }
  void close_panel() {
    for (const auto& open : panels()) engine::destroy(open->object().self());
    rt.frames(2);
  }
  // A member of t, the sect's first tutorial put away, with no chores left in the queue.
  void member_of(team_type t) {
    p().change_team(t);
    rt.frames(1);
    for (const auto& child : ui().object().children()) {
      if (child->get_component<game::course_plane>()) engine::destroy(child);
    }
    rt.frames(1);
    sp().next_event.clear();
  }
  game::jingjie& realm(team_type t) { return *p().find_jingjie(t); }
  // A task of the sect's list, by its place.
  static std::shared_ptr<game::task> sect_task(team_type t, std::size_t i) { return game::task::get_zongmen_task_list(t)->at(i); }
  static std::shared_ptr<game::task> task_with(std::map<int, int> reward, int now, int max) {
    auto t = std::make_shared<game::task>();
    t->type = game::task_type::zongmen;
    t->name = "清点丹房";
    t->reward = std::move(reward);
    t->now_process = now;
    t->max_process = max;
    return t;
  }
  // Strength through the main element, as the rules count it.
  void set_strength(int value) {
    p().gold = p().wood = p().water = p().fire = 0;
    p().ground = value;
    p().get_strength();
  }
  // A held ghost of that level.
  void hold_ghost(int level) {
    auto ghost = game::player::creat_player();
    ghost->reward_money = level;
    realm(team_type::wangui).nagui_list.push_back(ghost);
  }
};

// ---- The board.

TEST_F(sect_tasks, the_board_is_topped_up_to_three_from_the_pool_and_refilled_when_it_runs_dry) {
  member_of(team_type::fengu);
  const struct {
    std::vector<int> board;
    std::vector<int> pool;
    int drawn_place;  // the place in the pool the draw picks
    std::vector<int> board_after;
    std::vector<int> pool_after;
  } cases[] = {
      {{0, 1}, {2}, 0, {0, 1, 2}, {}},           // two on the board: exactly one more
      {{0, 1, 2}, {}, 0, {0, 1, 2}, {}},         // full: nothing drawn, the empty pool stays empty
      {{2}, {0, 1}, 1, {2, 1, 0}, {}},           // one on the board: two more, in the order drawn
      {{0}, {}, 0, {0, 0, 1}, {2}},              // empty pool: refilled first, a task on the board may recur
  };
  for (const auto& c : cases) {
    sp().now_team_task = nullptr;
    sp().now_team_task_list = c.board;
    sp().team_task_pool = c.pool;
    engine::random::script_ints({c.drawn_place, 0});
    serve({449});
    EXPECT_EQ(sp().now_team_task_list, c.board_after);
    EXPECT_EQ(sp().team_task_pool, c.pool_after);
    std::vector<std::string> expected;
    for (const int i : c.board_after) expected.push_back("接取" + sect_task(team_type::fengu, static_cast<std::size_t>(i))->name);
    expected.emplace_back("返回");
    EXPECT_EQ(shown_answers(), expected);
    engine::random::clear_script();
    close_panel();
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, the_board_lists_each_task_with_its_rewards_and_an_answer_takes_it) {
  member_of(team_type::fengu);
  sp().now_team_task_list = {0, 1, 2};
  serve({449});
  const auto first = sect_task(team_type::fengu, 0);
  std::string rewards;
  for (const auto& [kind, amount] : first->reward) {
    rewards += game::team::get_task_reward_name(kind, team_type::fengu) + "*" + std::to_string(amount) + "  ";
  }
  EXPECT_THAT(rewards, HasSubstr("愿力*"));
  EXPECT_THAT(shown_text(), HasSubstr("目前在发布的门派任务:"));
  EXPECT_THAT(shown_text(), HasSubstr("#" + first->name + "#\n" + first->task_info + "\n奖励:" + rewards + "\n"));

  answer(1);
  const auto second = sect_task(team_type::fengu, 1);
  ASSERT_TRUE(sp().now_team_task);
  EXPECT_EQ(sp().now_team_task->name, second->name);
  EXPECT_EQ(sp().now_team_task_list, (std::vector<int>{0, 2}));
  EXPECT_EQ(only_panel().event_id, 450);
  EXPECT_EQ(shown_text(), "成功接取门派任务:" + second->name);
  close_panel();

  // While it runs the board takes no other task and keeps its two.
  serve({449});
  EXPECT_EQ(sp().now_team_task_list, (std::vector<int>{0, 2}));
  EXPECT_THAT(shown_answers(), ElementsAre("放弃任务", "返回"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, a_running_task_is_delivered_at_its_target_and_abandoned_before_it) {
  member_of(team_type::wangui);
  sp().now_team_task = task_with({{1, 10}}, 2, 2);
  serve({449});
  EXPECT_EQ(shown_text(), "确认要交付任务:清点丹房吗");
  EXPECT_THAT(shown_answers(), ElementsAre("交付", "返回"));
  close_panel();

  sp().now_team_task = task_with({{1, 10}}, 1, 2);
  p().team.gongxian = 3;
  serve({449});
  EXPECT_EQ(shown_text(), "任务未完成,只能同时接取一个门派任务(放弃任务将减少5宗门贡献)");
  EXPECT_THAT(shown_answers(), ElementsAre("放弃任务", "返回"));
  answer(0);
  EXPECT_EQ(only_panel().event_id, 452);
  EXPECT_THAT(shown_text(), HasSubstr("(贡献-5)"));
  EXPECT_FALSE(sp().now_team_task);
  EXPECT_EQ(p().team.gongxian, -2) << "no floor";
  close_panel();

  // Shown again with nothing to abandon, it charges nothing more.
  serve({452});
  EXPECT_EQ(p().team.gongxian, -2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, delivery_pays_what_each_sect_pays) {
  const struct {
    team_type sect;
    std::map<int, int> reward;
    const char* words;
    int contribution;
    int yuanli;
    int merit;
  } cases[] = {
      {team_type::hehuan, {{1, 10}, {2, 5}}, "贡献*10  贡献*5  ", 10, 0, 0},
      {team_type::wangui, {{1, 10}, {3, 2}}, "贡献*10  贡献*2  ", 10, 0, 0},
      {team_type::fengu, {{1, 10}, {2, 5}}, "贡献*10  愿力*5  ", 10, 5, 0},
      {team_type::shanhai, {{1, 10}, {2, 5}}, "贡献*10  功绩*5  ", 10, 0, 5},
  };
  for (const auto& c : cases) {
    member_of(c.sect);
    p().team.gongxian = 0;
    const int yuanli_before = c.sect == team_type::fengu ? realm(team_type::fengu).fengujiao_yuanli : 0;
    sp().now_team_task = task_with(c.reward, 2, 2);
    serve({449});
    answer(0);
    EXPECT_EQ(only_panel().event_id, 451);
    EXPECT_EQ(shown_text(), std::string("成功完成门派任务:清点丹房,获得奖励:") + c.words);
    EXPECT_EQ(p().team.gongxian, c.contribution);
    if (c.sect == team_type::fengu) {
      EXPECT_EQ(realm(team_type::fengu).fengujiao_yuanli - yuanli_before, c.yuanli);
    }
    EXPECT_EQ(p().team.shanhaisi_gongji, c.merit);
    EXPECT_FALSE(sp().now_team_task);
    close_panel();

    // Shown again once delivered, it keeps its own text and pays nothing.
    serve({451});
    EXPECT_EQ(shown_text(), game::event_talk::get_event_data_by_id(451)->info);
    EXPECT_EQ(p().team.gongxian, c.contribution);
    close_panel();
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, the_bureau_shows_its_first_ordinary_task_and_the_first_answer_takes_it) {
  const auto first = game::task::get_ordinary_task_list().at(0);
  std::string rewards;
  for (const auto& [kind, amount] : first->reward) {
    rewards += game::team::get_task_reward_name(kind, team_type::none) + "*" + std::to_string(amount) + "  ";
  }
  serve({458});
  EXPECT_THAT(shown_text(), HasSubstr(first->name + ":\n" + first->task_info + "\n" + rewards));
  answer(0);
  ASSERT_TRUE(sp().now_add_task);
  EXPECT_EQ(sp().now_add_task->name, first->name);
  EXPECT_EQ(only_panel().event_id, 459);
  EXPECT_EQ(shown_text(), "你成功接取任务" + first->name);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// ---- The free cultivator's breakthrough.

TEST_F(sect_tasks, the_free_breakthrough_succeeds_below_its_chance_and_a_fall_costs_a_twentieth) {
  const struct {
    float draw;
    bool rises;
  } cases[] = {{0.59f, true}, {0.6f, false}};
  for (const auto& c : cases) {
    p().jingjie_list.clear();
    p().change_jingjie(team_type::none, 1);
    sp().jingjie_up_pro = 0.4f;
    sp().jingjie_cd = 0;
    p().body_art = 99;
    set_strength(100);
    engine::random::script_floats({c.draw});
    serve({555});
    engine::random::clear_script();
    if (c.rises) {
      EXPECT_EQ(realm(team_type::none).rank, 2) << c.draw;
      EXPECT_THAT(shown_text(), HasSubstr("经过一番艰苦的努力,你终于突破了自我达到了" + realm(team_type::none).get_jingjie_name() + "境"));
      EXPECT_EQ(sp().jingjie_up_pro, 0.0f);
      EXPECT_EQ(sp().jingjie_cd, 0);
      EXPECT_EQ(p().body_art, 99);
    } else {
      EXPECT_EQ(realm(team_type::none).rank, 1) << c.draw;
      EXPECT_THAT(shown_text(), HasSubstr("走火入魔"));
      EXPECT_EQ(p().body_art, 95) << "99 x 0.05 is 4.95, of which 4 are taken";
      EXPECT_EQ(p().strength, 95);
      EXPECT_EQ(sp().jingjie_cd, 2);
      EXPECT_FLOAT_EQ(sp().jingjie_up_pro, 0.6f);
    }
    close_panel();
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, the_action_panel_charges_thirty_and_opens_the_free_breakthrough) {
  p().body_art = 100;
  panel<game::action_panel>().display_ac_plane();
  engine::ref<engine::button> row;
  for (const auto& r : panel<game::action_panel>().default_ac_transform->children()) {
    if (r->child(0)->get_component<engine::text>()->value == "突破散修境界|30") row = r->get_component<engine::button>();
  }
  ASSERT_TRUE(row);
  engine::random::script_floats({0.0f});
  press(row);
  rt.frames(1);  // the opened panel reaches its first frame
  EXPECT_EQ(sp().ac_point, 210);
  EXPECT_THAT(open_ids(), Contains(555));
  EXPECT_EQ(realm(team_type::none).rank, 2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// ---- The sect breakthrough: the check.

TEST_F(sect_tasks, the_sword_sect_asks_half_the_cap_in_sword_intent_up_to_the_fifth_rank) {
  member_of(team_type::jianyi);
  const struct {
    int rank;
    int intent;
    int cooldown;
    bool met;
  } cases[] = {
      {2, 249, 0, false}, {2, 250, 0, true}, {2, 250, 1, false}, {5, 3000, 0, true}, {6, 10000, 0, false},
  };
  for (const auto& c : cases) {
    realm(team_type::jianyi).rank = c.rank;
    realm(team_type::jianyi).jianyi = c.intent;
    sp().jingjie_cd = c.cooldown;
    set_strength(0);
    p().body_art = 0;
    serve({556});
    const std::string label = std::to_string(c.rank) + "/" + std::to_string(c.intent) + "/" + std::to_string(c.cooldown);
    if (c.met) {
      EXPECT_THAT(shown_answers(), ElementsAre("突破")) << label;
      const std::string cap_words = std::to_string(c.intent) + "/" + std::to_string(c.intent);
      EXPECT_EQ(shown_text(), "你在剑一阁同门的守护下准备进行境界突破,你准备好突破境界了吗？" +
                                  game::color_tool::get_tips_string("(突破条件:剑意到达当前境界极限:" + cap_words +
                                                                    ",掌握剑类技能越多成功率越大)"))
          << label;
    } else {
      EXPECT_THAT(shown_answers(), IsEmpty()) << label;
      EXPECT_THAT(shown_text(), HasSubstr("你还不满足剑一阁境界突破的条件,再去好好准备吧")) << label;
    }
    close_panel();
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, the_fire_sect_at_rank_two_also_asks_the_realm_cap_and_no_cooldown) {
  member_of(team_type::fengu);
  p().change_jingjie(team_type::fengu, 2);
  realm(team_type::fengu).fires = {0};
  game::skill::add_skill(p(), 48, 3);
  p().team.rank = 2;
  const struct {
    int strength;
    int body_art;
    int cooldown;
    bool met;
  } cases[] = {{499, 499, 0, false}, {500, 0, 0, true}, {0, 500, 0, true}, {500, 500, 1, false}};
  for (const auto& c : cases) {
    set_strength(c.strength);
    p().body_art = c.body_art;
    sp().jingjie_cd = c.cooldown;
    serve({556});
    EXPECT_EQ(shown_answers().size(), c.met ? 1u : 0u) << c.strength << "/" << c.body_art << "/" << c.cooldown;
    EXPECT_THAT(shown_text(), HasSubstr("灵力或体术达到当前境界极限,掌握一种火焰,燎原术达到三级,地位不小于2,"
                                        "掌握火焰和愿力的数量将提升你的突破成功率"));
    close_panel();
  }
  // One step short on the sect's own terms fails whatever the power.
  p().team.rank = 1;
  set_strength(500);
  serve({556});
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, the_sect_panel_charges_thirty_and_opens_the_check) {
  member_of(team_type::fengu);
  sp().now_place = 14;
  auto& hall = panel<game::team_panel>();
  press(hall.team_button);
  engine::ref<engine::button> row;
  for (const auto& r : hall.team_base_ac_transform->children()) {
    if (r->get_component_in_children<engine::text>(true)->value == "境界突破|30") row = r->get_component<engine::button>();
  }
  ASSERT_TRUE(row);
  press(row);
  rt.frames(1);  // the opened panel reaches its first frame
  EXPECT_EQ(sp().ac_point, 210);
  ASSERT_THAT(open_ids(), ElementsAre(556));
  EXPECT_THAT(shown_text(), HasSubstr("你还不满足焚谷教境界突破的条件"));
  EXPECT_THAT(shown_text(), HasSubstr("星火术达到满级"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// ---- The attempt.

TEST_F(sect_tasks, held_ghosts_and_charm_guard_the_attempt) {
  // Each case draws just above and just below the chance it should have.
  const struct {
    const char* label;
    team_type sect;
    int rank;
    int meishu;
    std::vector<int> ghosts;
    int sword_arts;  // body-art techniques of the sword, beside one of the fist
    float chance;
  } cases[] = {
      {"ghosts 1, 2, 5", team_type::wangui, 1, 0, {1, 2, 5}, 0, 0.39f},
      {"charm 40 at rank 3", team_type::hehuan, 3, 40, {}, 0, 0.2f},
      {"charm 80 at rank 3", team_type::hehuan, 3, 80, {}, 0, 0.5f},
      {"two sword arts", team_type::jianyi, 1, 0, {}, 2, 0.3f},
  };
  for (const auto& c : cases) {
    for (const float draw : {c.chance + 0.005f, c.chance - 0.005f}) {
      auto& realms = p().jingjie_list;
      realms.erase(std::remove_if(realms.begin(), realms.end(), [&](const auto& r) { return r->type == c.sect; }), realms.end());
      member_of(c.sect);
      p().change_jingjie(c.sect, c.rank);
      realm(c.sect).meishu = c.meishu;
      for (const int level : c.ghosts) hold_ghost(level);
      std::erase_if(p().skill, [](const auto& known) { return known->id >= 1000; });
      for (int k = 0; k <= c.sword_arts; ++k) {
        auto art = std::make_shared<game::skill>();
        art->id = 1000 + k;
        art->pain_type = game::skill::pain_types::body_art;
        art->skill_small_type = k == 0 ? 1 : 0;
        p().skill.push_back(art);
      }
      sp().jingjie_up_pro = 0.0f;
      sp().jingjie_cd = 0;
      engine::random::script_floats({draw});
      serve({557});
      engine::random::clear_script();
      const bool rises = draw < c.chance;
      EXPECT_EQ(realm(c.sect).rank, rises ? c.rank + 1 : c.rank) << c.label << " at " << draw;
      EXPECT_THAT(shown_text(), HasSubstr("同门的守护下准备进行境界突破,")) << c.label;
      if (!rises) {
        EXPECT_THAT(shown_text(), HasSubstr("幸得同门的护法帮持才不致受伤")) << c.label;
        EXPECT_EQ(sp().jingjie_cd, 2) << c.label;
        EXPECT_FLOAT_EQ(sp().jingjie_up_pro, 0.2f) << c.label;
      } else {
        EXPECT_EQ(sp().jingjie_up_pro, 0.0f) << c.label;
      }
      close_panel();
    }
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_tasks, a_new_rank_brings_its_sect_reward) {
  // fengu 1 -> 2: two skills, two library entries, two fires in the shop.
  member_of(team_type::fengu);
  sp().team_library.clear();
  sp().team_shop_good_pool.clear();
  engine::random::script_floats({0.0f});
  serve({557});
  EXPECT_EQ(realm(team_type::fengu).rank, 2);
  EXPECT_THAT(shown_text(), HasSubstr(game::color_tool::get_tips_string("(习得御炎诀-可以掌握一种火焰,习得燎原术,宗门商店更新)")));
  EXPECT_EQ(game::skill::get_skill_level(p().skill, 47), 1);
  EXPECT_EQ(game::skill::get_skill_level(p().skill, 48), 1);
  ASSERT_EQ(sp().team_library.size(), 2u);
  EXPECT_EQ(sp().team_library.at(0).value, 47);
  EXPECT_EQ(sp().team_library.at(1).value, 48);
  ASSERT_EQ(sp().team_shop_good_pool.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(sp().team_shop_good_pool.at(i)->item_Type, game::item_type::fire);
    EXPECT_EQ(sp().team_shop_good_pool.at(i)->id, static_cast<int>(i));
    EXPECT_EQ(sp().team_shop_good_pool.at(i)->gongxian, 40);
  }
  close_panel();

  // shiyue 2 -> 3: gu refining at level 3.
  member_of(team_type::shiyue);
  p().change_jingjie(team_type::shiyue, 2);
  engine::random::script_floats({0.0f});
  serve({557});
  EXPECT_EQ(game::life_skill::find_skill(p().life_skill, 3)->level, 3);
  EXPECT_THAT(shown_text(), HasSubstr("(炼蛊升为三级)"));
  close_panel();

  // jianyi 5 -> 6: intelligence + 20 and the library's sword heart.
  member_of(team_type::jianyi);
  p().change_jingjie(team_type::jianyi, 5);
  sp().team_library.clear();
  const int wit = p().intelligence;
  engine::random::script_floats({0.0f});
  serve({557});
  EXPECT_EQ(p().intelligence, wit + 20);
  ASSERT_EQ(sp().team_library.size(), 1u);
  EXPECT_EQ(sp().team_library.at(0).value, 92);
  close_panel();

  // wangui 1 -> 2: one summoning more.
  member_of(team_type::wangui);
  const int summons = sp().zhaogui_max_num;
  engine::random::script_floats({0.0f});
  serve({557});
  EXPECT_EQ(sp().zhaogui_max_num, summons + 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
