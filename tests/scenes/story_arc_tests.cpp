/*
 * Opens story events one at a time in the running scene and checks what the player sees against
 * what the event changed. A test sets stats, flags or counters, hands event ids to `serve`, reads
 * the single open panel, and often picks an answer by its caption, which may rewrite the same
 * panel. Since the checks go through `only_panel`, a test closes one event before it serves the
 * next. Many cases run an event twice with a stat on either side of a threshold, so the starting
 * numbers matter as much as the expected ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "story_fixture.hpp"
#include "persistence/player_data.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/partner.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"
#include "world/timing_event.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace event = game::ids::event;
namespace partner = game::ids::partner;

// The doll girl, the bandits, the soldiers, the trials and the old madman on the real screen.
struct story_arcs : game_scene_test::story_fixture {
  // Gives the record behind the panel, for checks on its goto ids, which the text and the captions
  // do not reveal.
  const game::event_talk& shown_record() { return *only_panel().shown_event(); }
  // Destroys the open panel and runs two frames so that the scene can settle. If `next_event`
  // still holds something, its head opens during those frames; a test that wants an empty screen
  // has to clear the queue first.
  void close() {
    engine::destroy(only_panel().object());
    rt.frames(2);
  }
  // Returns the timing of the first entry for this event, or 0 when there is none. Checks against
  // 0 therefore mean "no timer is waiting".
  int timer(int id) const {
    for (const auto& t : sp().timing_list) {
      if (t->add_event == id) return t->timing;
    }
    return 0;
  }
};

// ---- 秋霁.

TEST_F(story_arcs, a_failed_jump_takes_both_to_prison_and_a_good_one_gets_away) {
  // 15 is the failing side of the jump and 16, used further down, the succeeding one. Both purses
  // start above zero so that their loss can be seen.
  p().body_art = 15;
  p().money = 40;
  p().reward_money = 6;
  serve({event::tiao_juma});
  EXPECT_THAT(shown_text(), HasSubstr("她拉着你准备跳过拒马,"));
  EXPECT_EQ(p().money, 0);
  EXPECT_EQ(p().reward_money, 0);
  answer("进入大牢");
  ASSERT_EQ(open_ids(), (std::vector<int>{event::quanda_jiaoti}));
  EXPECT_THAT(shown_text(), HasSubstr("你因为自己拖累了她不断的自责,"));
  EXPECT_THAT(shown_text(), HasSubstr("你们后来又聊了很多,"));
  // The test does not fix which of two endings the prison talk takes. It tells them apart by the
  // timer: 5 goes with the release, and anything else must show the two answers and put the next
  // event into the ordinary pool.
  const bool released = timer(event::wanhua_wunian) == 5;
  if (released) {
    EXPECT_THAT(shown_text(), HasSubstr("为首的那个斩妖卫说道:"));
  } else {
    EXPECT_THAT(shown_answers(), ElementsAre("大声喊冤", "回避她的目光"));
    EXPECT_THAT(sp().ordinary_event_pool, Contains(event::youxia_yue));
  }
  close();

  // Timers left by the failed jump must go, or the second run could be judged by them.
  sp().timing_list.clear();
  p().body_art = 16;
  serve({event::tiao_juma});
  EXPECT_THAT(shown_answers(), ElementsAre("继续"));
  // The good jump costs two points of body art, 16 - 2 = 14, and leaves one coin where the failed
  // jump had left none.
  EXPECT_EQ(p().body_art, 14);
  EXPECT_EQ(p().reward_money, 1);
  EXPECT_EQ(timer(event::taotuo_zhihou), 2);
  EXPECT_FALSE(sp().is_tiao);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(story_arcs, avoiding_her_eyes_hides_five_seasons_and_waits_ten_years) {
  serve({event::huibi_muguang});
  // Each 345 takes one place in the queue, so the event after them is the sixth to open.
  EXPECT_THAT(sp().next_event, ElementsAre(345, 345, 345, 345, 345, event::yirong_zhihou));
  EXPECT_EQ(timer(event::wanhua_wunian), 10);
}

// She joins once; a wife asks about the letter and the two answers tell her differently.
TEST_F(story_arcs, she_joins_once_and_a_wife_asks_about_the_letter) {
  // The wife is built by hand and added before the event is served, because its text names her and
  // its answers depend on her being there.
  auto wife = std::make_shared<game::npc>();
  wife->id = 30;
  wife->name = "沈碧";
  wife->is_partner = true;
  wife->is_wife = true;
  ui().partners.push_back(wife);
  serve({event::wanhua_houshi});
  EXPECT_THAT(shown_text(), HasSubstr("这时" + wife->_name() + "突然好奇地伸过头来问你"));
  EXPECT_THAT(shown_text(), HasSubstr("(秋霁已加入人物列表)"));
  EXPECT_THAT(shown_answers(), ElementsAre("找借口", "道出实情"));
  answer("道出实情");
  EXPECT_THAT(shown_text(), HasSubstr("一定要跟她结拜为姐妹。"));
  close();
  serve({event::wanhua_houshi});
  // Counting by id catches a second copy of her, which a plain "contains" check would miss. The
  // notice of her joining must also be absent this time.
  EXPECT_EQ(std::count_if(ui().partners.begin(), ui().partners.end(), [](const auto& n) { return n->id == partner::qiuji; }), 1);
  EXPECT_THAT(shown_text(), Not(HasSubstr("已加入人物列表")));
}

// Starts each test with 秋霁 as a partner, her supply timer running and the report not begun. The
// base `SetUp` has to run first, since it clears the partners and the timers that are added here.
// The shared pointer keeps her record readable even after she leaves the partner list.
struct betrayal : story_arcs {
  std::shared_ptr<game::npc> qiuji;
  void SetUp() override {
    story_arcs::SetUp();
    game::partner_tool::add_partner(partner::qiuji);
    qiuji = game::partner_tool::find_partner_by_id(partner::qiuji);
    sp().timing_list.push_back(std::make_shared<game::timing_event>(event::qiuji_gongji, 2));
    sp().jubao_timer = 0;
  }
};

// The third talk offers the report; the report climbs a stage at each "继续告发", and giving up
// starts it again at the first.
TEST_F(betrayal, the_report_climbs_its_stages_and_giving_up_starts_it_again) {
  serve({event::qiuji_xianzai});
  EXPECT_THAT(shown_text(), HasSubstr("你觉得她说得有理。"));
  // Reads her interaction list afresh at each call, so it shows what the talk has just changed.
  const auto names = [&] {
    std::vector<std::string> l;
    for (const auto& a : qiuji->jiaohu_pool) l.push_back(a.name);
    return l;
  };
  EXPECT_THAT(names(), Contains("告发秋霁"));
  EXPECT_THAT(names(), Not(Contains("【她现在做的事情】")));
  close();

  serve({event::gaofa_qiuji});
  // Opening the report moves the counter from 0 to 1, and each "继续告发" adds one more. Backing out
  // at stage 3 sets it to 0, which is why the next opening gives 1 again and not 4.
  EXPECT_EQ(sp().jubao_timer, 1);
  EXPECT_THAT(shown_text(), HasSubstr("你这样做对得起秋霁对你的信任吗？"));
  EXPECT_THAT(shown_answers(), ElementsAre("继续告发", "放弃"));
  EXPECT_FALSE(ui().enemys.empty()) << "every opening prepares the capture";
  answer("继续告发");
  EXPECT_EQ(sp().jubao_timer, 2);
  EXPECT_THAT(shown_text(), HasSubstr("白嫖商贩的商品"));
  answer("继续告发");
  EXPECT_EQ(sp().jubao_timer, 3);
  EXPECT_THAT(shown_text(), HasSubstr("路过一个茶楼的时候你听见里面的人在说话。"));
  EXPECT_THAT(shown_answers(), ElementsAre("\"我要告发逆党\"", "\"没什么\""));
  answer("\"没什么\"");
  EXPECT_EQ(sp().jubao_timer, 0);
  close();
  serve({event::gaofa_qiuji});
  EXPECT_EQ(sp().jubao_timer, 1);
  EXPECT_TRUE(game::partner_tool::check_contains_partner(partner::qiuji));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The fourth stage ends the arc outside the bureau: rewards, no more supply, no more 秋霁.
TEST_F(betrayal, the_fourth_stage_outside_the_bureau_rewards_and_ends_the_arc) {
  // Opening the event adds one, so 3 leads straight into the fourth stage without answering the
  // earlier ones. Money and justice start at 0 so that the totals below equal the changes: 0 + 100
  // and 0 - 5.
  sp().jubao_timer = 3;
  p().money = 0;
  p().justice = 0;
  serve({event::gaofa_qiuji});
  EXPECT_THAT(shown_text(), HasSubstr("派部队去抓捕。"));
  EXPECT_THAT(shown_text(), HasSubstr("(财富+100,获得仙品聚源振经丹*5,仙品锻体丹*15,道义-5)"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_EQ(p().money, 100);
  EXPECT_EQ(p().justice, -5);
  // An item is looked up by id and type together. Id 4 is a pill here and a manual in the defence
  // test.
  EXPECT_EQ(game::item::get_item_num(p().bag, 7, game::item_type::danyao), 5);
  EXPECT_EQ(game::item::get_item_num(p().bag, 4, game::item_type::danyao), 15);
  EXPECT_EQ(timer(event::qiuji_gongji), 0) << "the supply stops";
  EXPECT_FALSE(game::partner_tool::check_contains_partner(partner::qiuji));
  // The list is loaded from the stored player data, so this also proves that the achievement was
  // saved.
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::gaofa_qiuji));
  close();

  // A fifth opening only prepares the fight: the record's own text, and its answers, stay.
  serve({event::gaofa_qiuji});
  // The counter goes on from 4 to 5 instead of stopping or starting over.
  EXPECT_EQ(sp().jubao_timer, 5);
  EXPECT_THAT(shown_text(), HasSubstr("你又把那封举报信翻了出来"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_FALSE(ui().enemys.empty());
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The same stage as in the test above, reached by a member of the bureau: the text changes and a
// fight is offered in place of the plain ending. 秋霁 has left the partners as soon as the event
// opens, before the fight is chosen.
TEST_F(betrayal, a_member_of_the_bureau_marches_with_the_troops) {
  sp().jubao_timer = 3;
  p().team = game::team{game::team_type::shanhai};
  serve({event::gaofa_qiuji});
  EXPECT_THAT(shown_text(), HasSubstr("派部队去打头阵。"));
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-2));
  EXPECT_THAT(shown_answers(), ElementsAre("战斗"));
  EXPECT_FALSE(game::partner_tool::check_contains_partner(partner::qiuji));
}

// ---- Bandits and soldiers.

TEST_F(story_arcs, the_bandits_lesson_picks_the_rewards_of_the_drill_and_the_defence) {
  // Starting exactly at the cap makes the check sharp: a gain held to the cap would leave the
  // value unchanged.
  p().body_art = p().realm_cap();
  serve({event::shanzei_caolian});
  EXPECT_THAT(shown_text(), HasSubstr("(体术+4)"));
  EXPECT_EQ(p().body_art, p().realm_cap() + 4) << "the drill passes the realm's cap";
  close();

  // 101 is just enough to hold the ground, while 100 at the end of this test is not. Each
  // successful defence raises the rank by two: 1 to 3, then 3 to 5.
  p().body_art = 101;
  p().team.rank = 1;
  serve({event::shoudi});
  EXPECT_THAT(shown_text(), HasSubstr("你成功地坚守住了阵地,"));
  EXPECT_THAT(shown_text(), HasSubstr("(获得一本炼体秘籍(中级))"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_EQ(p().team.rank, 3);
  EXPECT_EQ(game::item::get_item_num(p().bag, 4, game::item_type::gongfa), 1);
  close();

  serve({event::shanzei_lianling});
  // This flag decides the reward of the next defence. Without it the player received manual 4;
  // with it the same event gives manual 5. The lesson itself hands over manual 3.
  EXPECT_TRUE(sp().is_shanzei_lianling);
  EXPECT_EQ(game::item::get_item_num(p().bag, 3, game::item_type::gongfa), 1);
  close();
  serve({event::shoudi});
  EXPECT_THAT(shown_text(), HasSubstr("(获得一本炼灵秘诀(中级))"));
  EXPECT_EQ(game::item::get_item_num(p().bag, 5, game::item_type::gongfa), 1);
  close();

  p().body_art = 100;
  serve({event::shoudi});
  EXPECT_THAT(shown_answers(), ElementsAre("撤退")) << "too weak to hold: the record as it is";
  // Still 5 from the second defence, so the failed one neither raised nor lowered the rank.
  EXPECT_EQ(p().team.rank, 5);
}

TEST_F(story_arcs, the_weak_are_taken_to_the_mine_for_ten_seasons) {
  // Body art 9 with elements that add up to 5 is too weak to resist; 10 with the same elements,
  // further down, is enough. All five elements are set so that nothing from the created player
  // tips the balance.
  p().body_art = 9;
  p().gold = 0, p().wood = 0, p().water = 0, p().fire = 0, p().ground = 5;
  p().get_strength();
  // 41 is queued behind the event as a marker. It has to stay last, which shows that the mine and
  // its seasons are put in front of what was waiting and do not replace it.
  serve({event::shiren_chuanwen, 41});
  EXPECT_THAT(shown_text(), HasSubstr("你因为力量不足以反抗也被抓走了。"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  EXPECT_THAT(sp().next_event, ElementsAre(event::kuangdong, 41));
  close();
  ASSERT_EQ(open_ids(), (std::vector<int>{event::kuangdong}));
  EXPECT_THAT(shown_text(), HasSubstr("你在这里被关起来挖矿不知道要挖到什么时候。"));
  EXPECT_THAT(shown_answers(), IsEmpty());
  // Ten entries of 322, then the release, then the marker: twelve in all, in this order.
  std::vector<int> expected(10, 322);
  expected.push_back(event::kuangdong_shifang);
  expected.push_back(41);
  EXPECT_EQ(sp().next_event, expected);
  // Emptied before closing, because the close would otherwise open the first of the ten seasons.
  sp().next_event.clear();
  close();

  p().body_art = 10;
  serve({event::shiren_chuanwen});
  EXPECT_THAT(shown_text(), HasSubstr("这些兵丁对你来说不在话下,你决定:"));
  EXPECT_THAT(shown_answers(), ElementsAre("当场救下众人", "暗中跟去看个究竟"));
  answer("暗中跟去看个究竟");
  EXPECT_THAT(shown_text(), HasSubstr("你决定偷偷举报他们。"));
  EXPECT_THAT(shown_answers(), ElementsAre("去山海司告发"));
}

// ---- Trials.

TEST_F(story_arcs, the_poisoned_box_ends_a_weak_life_and_the_demon_leaves_a_clear_mind) {
  // At 15 the only way on is the end of this life, with goto -1; at 16 the same box is dodged and
  // gives a treasure. The 16 in the item check is an item id and has nothing to do with the stat.
  p().body_art = 15;
  serve({event::du_jian});
  EXPECT_THAT(shown_answers(), ElementsAre("结束转生"));
  EXPECT_THAT(shown_record().select_goto, ElementsAre(-1));
  close();
  p().body_art = 16;
  serve({event::du_jian});
  EXPECT_THAT(shown_text(), HasSubstr("你快速躲开,"));
  EXPECT_EQ(game::item::get_item_num(p().bag, 16, game::item_type::lingbao), 1);
  close();

  // The affliction is set by hand so that its removal can be seen. Intelligence 10 clears it and
  // leaves no timer, so the timer found after the run with 9 can only come from that second run.
  p().this_deskills = {game::ids::deskill::moluo_shitu};
  p().intelligence = 10;
  serve({event::moluo_shengyin});
  EXPECT_THAT(p().this_deskills, IsEmpty());
  EXPECT_EQ(timer(event::moluo_huisheng), 0);
  close();
  p().intelligence = 9;
  serve({event::moluo_shengyin});
  EXPECT_THAT(shown_text(), HasSubstr("还是深陷在一片黑暗之中。"));
  // The wait may be 4, 5, 6 or 7; the upper bound is exclusive.
  EXPECT_GE(timer(event::moluo_huisheng), 4);
  EXPECT_LT(timer(event::moluo_huisheng), 8);
}

// ---- The old madman: a rumour a time, back into the pool while rumours remain; an empty pool
// changes nothing and never queues him again.
TEST_F(story_arcs, the_old_madman_tells_each_rumour_once_and_then_falls_silent) {
  // Two rumours are the least that shows both cases: one still left after the first visit, none
  // after the second. Only the size is checked after the first, as the test does not rely on which
  // rumour is told first.
  sp().laofengzi_pool = {"不要去迷失森林！回不来的！", "传说中,鲛人是不会死的"};
  sp().is_first_laofengzi = true;
  sp().ordinary_event_pool.clear();
  serve({event::laofengzi});
  EXPECT_THAT(shown_text(), HasSubstr("你今天碰见了一个老疯子,看起来很邋遢,嘴里还说着:"));
  EXPECT_FALSE(sp().is_first_laofengzi);
  EXPECT_EQ(sp().laofengzi_pool.size(), 1u);
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(event::laofengzi));
  close();
  // Takes out the entry queued by the first visit; otherwise the check for an empty pool below
  // would find it.
  sp().ordinary_event_pool.clear();
  serve({event::laofengzi});
  EXPECT_THAT(shown_text(), HasSubstr("你又碰见了那个老疯子,他嘴里含糊不清的说着:"));
  EXPECT_THAT(sp().laofengzi_pool, IsEmpty());
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty()) << "the last rumour is told: he is not queued again";
  close();
  serve({event::laofengzi});
  EXPECT_THAT(shown_text(), HasSubstr("再也说不出什么新鲜话了"));
  EXPECT_THAT(sp().ordinary_event_pool, IsEmpty());
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
