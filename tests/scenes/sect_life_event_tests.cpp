/*
 * Serves the events of sect life on the game screen and compares the panel's text with what really
 * changed in the player and in the queues of coming events. A test joins a sect, sets the few
 * numbers its event depends on, serves the event by id and reads the panel left open. Follow-ups
 * land in next_event, timing_list or season_timing_list, which carry over from one serve to the
 * next, so tests clear them where a count matters. Parameterised fixtures cover rules that vary by
 * rank, post, element or threshold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "shell/course_plane.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/event_talk.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/sect_life.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/json/vector2_int.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace {

using game::team_type;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace ev = game::ids::event;
namespace sl = game::ids::sect_life;

// Base of the fixtures below. Its helpers put the player in a known state, since the tests compare
// exact numbers and often whole texts.
struct sect_life : game_scene_test::game_scene_fixture {
  // The shown text without the indent the panel puts before each line.
  std::string text() const {
    // A copy, so the panel keeps its indents. The search resumes at the place of the erasure,
    // because the text after it has moved up to there.
    std::string t = only_panel().event_info->value;
    const std::string indent = "　　";
    for (auto at = t.find(indent); at != std::string::npos; at = t.find(indent, at)) t.erase(at, indent.size());
    return t;
  }
  // A text as the panel shows it: the power word of the player's race in place of 综合实力.
  std::string shown_as(const std::string& s) const { return game::event_system::noun_replace(s, p(), sp()); }
  // Closes every panel without serving what the effects queued.
  void close_all() {
    // Emptied before the frame runs, or that frame could open the next queued event. It also lets
    // a later count of next_event see only what a later serve added.
    sp().next_event.clear();
    for (const auto& open : panels()) engine::destroy(open->object());
    rt.frames(1);
  }
  // The player joins the sect; the sect's first tutorial is read and put away.
  void member_of(team_type t) {
    // The frame after joining lets the tutorial appear so that it can be found and destroyed; the
    // frame after the loop lets the destruction take effect. Otherwise the tutorial would still
    // lie over the screen when the test serves its event.
    p().change_team(t);
    rt.frames(1);
    for (const auto& child : ui().object().children()) {
      if (child->get_component<game::course_plane>()) engine::destroy(child);
    }
    rt.frames(1);
  }
  // No element holds power, so every gain stays far below the realm's cap.
  void no_power() {
    // Strength is the sum of the elements and is not updated by writing them, so get_strength is
    // called for its effect and its result is dropped. Afterwards strength is 0 and a test can
    // expect the bare gain.
    p().gold = p().wood = p().water = p().fire = p().ground = 0;
    p().get_strength();
  }
  // Returns a reference, so writing rank, meishu or jianyi through it changes the player's own
  // realm.
  game::jingjie& realm(team_type t) const { return game::checked(p().find_jingjie(t)); }
  // Counts only timers still running: an entry whose timing has reached 0 may linger in the list
  // without meaning that the event will come again.
  int timers_of(int id) const {
    return static_cast<int>(std::count_if(sp().timing_list.begin(), sp().timing_list.end(),
                                          [id](const auto& t) { return t && t->add_event == id && t->timing > 0; }));
  }
  static std::string record_text(int id) { return game::checked(game::event_talk::get_event_data_by_id(id)).info; }
};

// ---- The sect shop.

TEST_F(sect_life, the_shop_sells_for_the_exact_contribution_refuses_one_short_and_unlocks_melding_once) {
  // Buys the melding book with exactly its price, which must succeed and leave 0, then again, then
  // with one contribution too few. The unlocking event may be queued by the first purchase alone.
  member_of(team_type::wangui);
  const auto& pool = sp().team_shop_good_pool;
  const auto book_at = std::find_if(pool.begin(), pool.end(), [](const auto& g) {
    // Id and item type are matched together, as they are when the bag is counted.
    return g->item_Type == game::item_type::gongfa && g->id == game::ids::item::gongfa::ronggui_shu.id;
  });
  ASSERT_NE(book_at, pool.end());
  const auto book = *book_at;
  const std::string name = book->_name();
  const int price = book->gongxian;
  // A lambda rather than a number, so that each check counts the bag as it stands then.
  const auto books = [&] { return game::item::get_item_num(p().bag, book->id, book->item_Type); };

  p().team.gongxian = price;
  serve({ev::zongmen_shangdian_gui});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(text(), HasSubstr("(你持有贡献:" + std::to_string(price) + ")"));
  EXPECT_THAT(text(), HasSubstr(name + game::or_empty(book->use_info) + ":" + std::to_string(price) + "贡献"));
  const auto offered = answers(only_panel());
  // One answer for each of the goods, and the last one to leave the shop.
  EXPECT_EQ(offered.size(), pool.size() + 1);
  EXPECT_EQ(offered.back(), "结束兑换");
  answer(name);
  ASSERT_THAT(open_ids(), ElementsAre(sl::duihuan)) << first_error();
  EXPECT_EQ(text(), "兑换" + name + "成功");
  EXPECT_EQ(p().team.gongxian, 0);
  EXPECT_EQ(books(), 1);
  EXPECT_EQ(std::count(sp().next_event.begin(), sp().next_event.end(), ev::rongguishu_jiesuo), 1);
  EXPECT_TRUE(sp().is_huagui);
  // The chosen goods are forgotten after a purchase and after a refusal alike, so serving the
  // purchase event later finds nothing to sell.
  EXPECT_EQ(sp().now_junxuku, nullptr);
  close_all();

  // The second copy is a book like any other.
  p().team.gongxian = price;
  serve({ev::zongmen_shangdian_gui});
  answer(name);
  EXPECT_EQ(text(), "兑换" + name + "成功");
  EXPECT_EQ(books(), 2);
  EXPECT_EQ(std::count(sp().next_event.begin(), sp().next_event.end(), ev::rongguishu_jiesuo), 0);
  close_all();

  p().team.gongxian = price - 1;
  serve({ev::zongmen_shangdian_gui});
  answer(name);
  EXPECT_EQ(text(), "贡献不足,无法兑换" + name);
  EXPECT_EQ(p().team.gongxian, price - 1);
  EXPECT_EQ(books(), 2);
  EXPECT_EQ(sp().now_junxuku, nullptr);
  close_all();

  // Nothing chosen (the purchase shown again in a continued life): the record's own text, no change.
  p().team.gongxian = price;
  serve({sl::duihuan});
  EXPECT_EQ(text(), record_text(sl::duihuan));
  EXPECT_EQ(p().team.gongxian, price);
  EXPECT_EQ(books(), 2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(sect_life, the_banner_is_sold_once_and_leaves_the_shop) {
  member_of(team_type::wangui);
  auto& pool = sp().team_shop_good_pool;
  const auto is_banner = [](const auto& g) { return g->item_Type == game::item_type::wupin && g->id == game::ids::item::wupin::zhaohun_fan.id; };
  const auto banner = std::find_if(pool.begin(), pool.end(), is_banner);
  ASSERT_NE(banner, pool.end());
  // Price and name are read before the purchase, since the sale takes the banner out of the pool
  // and the iterator must not be used after that.
  p().team.gongxian = (*banner)->gongxian;
  const std::string name = (*banner)->_name();
  const std::size_t goods = pool.size();
  serve({ev::zongmen_shangdian_gui});
  answer(name);
  EXPECT_EQ(text(), "兑换" + name + "成功");
  EXPECT_EQ(pool.size(), goods - 1);
  EXPECT_TRUE(std::none_of(pool.begin(), pool.end(), is_banner));
}

// ---- The hehuan practice.

struct hehuan : sect_life {
  // The base SetUp has to run first, as it provides the player changed here. Bounty and money
  // start at 10 and justice at 0, so that 11, 12 and -5 in the tests read as changes of +1, +2 and
  // -5. Power is emptied after joining, which also wipes any that joining might bring.
  void SetUp() override {
    sect_life::SetUp();
    member_of(team_type::hehuan);
    no_power();
    p().reward_money = 10;
    p().money = 10;
    p().justice = 0;
    sp().hehuan_remove_list.clear();
  }
  // Charm is set outright, while the coins raise what it counts for by a tenth. Passing false adds
  // no coins but does not take away those given by an earlier call in the same test.
  void charm(int meishu, bool coins) {
    realm(team_type::hehuan).meishu = meishu;
    const auto& c = game::ids::item::wupin::tongqian_chuan;
    if (coins) game::item::add_item_to_bag(p(), c.id, c.kind, 1);
  }
  // The opening of the practice text, for a male player.
  static std::string opening(const std::string& target) { return "你找到了一位" + target + "对她使用了魅术"; }
};

// Of the pool's 1, 7, 2 and 3 only three have an answer: 7 is passed over without an error. The
// rich man is target 2, and the choice is kept for the events that follow.
TEST_F(hehuan, the_target_list_offers_the_known_kinds_and_a_rich_man_needs_ten_charm) {
  sp().hehuan_caiyinbuyang_pool = std::vector<int>{1, 7, 2, 3};
  charm(9, true);
  serve({ev::hehuan_caibu});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(text(), HasSubstr("你准备进行采阴补阳来增进你的修为,你选择的目标是:"));
  EXPECT_THAT(answers(only_panel()), ElementsAre("普通的村民", "豪绅", "山海司官员"));
  answer("豪绅");
  ASSERT_THAT(open_ids(), ElementsAre(sl::caibu_lidu));
  EXPECT_EQ(sp().now_select_hehuan_target, 2);
  EXPECT_EQ(text(), "你选择的目标是豪绅,你想要采补的力度是:");
  EXPECT_THAT(answers(only_panel()), ElementsAre("轻微汲取", "中规中矩", "采补殆尽"));

  // 9 charm and the coins make 9.9: not enough.
  const int power = p().strength;
  // A failed attempt costs 1 bounty, gives no power and leaves no debt, yet it still counts in
  // caibu_num.
  answer("轻微汲取");
  ASSERT_THAT(open_ids(), ElementsAre(sl::caibu_qingwei));
  EXPECT_EQ(text(), opening("豪绅") + "却失败了,她大声呼救,你见势不妙仓皇而逃(悬赏+1)");
  EXPECT_EQ(p().reward_money, 11);
  EXPECT_EQ(p().strength, power);
  EXPECT_THAT(sp().hehuan_remove_list, IsEmpty());
  EXPECT_EQ(sp().caibu_num, 1);
  close_all();

  // The practice event can be served directly because target 2 is still selected from the list
  // above. Success pays 2 money and 10 power, leaves the bounty at 11 and records a debt whose
  // first number goes with the strength of the practice: 1 here, 2 for the middling one.
  charm(10, false);
  serve({sl::caibu_qingwei});
  EXPECT_EQ(text(), shown_as(opening("豪绅") + "并且成功了,在你一番操作下对她进行了轻微汲取力度的采阴补阳," +
                             "使其心情愉悦感觉良好并赠送你了些财物(财富+2,综合实力+10)"));
  EXPECT_EQ(p().strength, power + 10);
  EXPECT_EQ(p().money, 12);
  EXPECT_EQ(p().reward_money, 11);
  EXPECT_THAT(sp().hehuan_remove_list, ElementsAre(game::vector2_int{1, 5}));
  EXPECT_EQ(sp().caibu_num, 2);
}

// The text tells of a failure with bounty +1, while the player still gains 20 power, takes on the
// debt, and sees the bounty go from 10 to 12. Text and numbers differ on purpose of the trait, so
// both are checked.
TEST_F(hehuan, a_cold_heart_shows_the_failure_but_keeps_the_result_and_the_debt) {
  p().this_deskills = {game::ids::deskill::qingxin_guayu};
  charm(20, false);
  // Set by hand to skip the list; 3 is the bureau's official, as the text shows.
  sp().now_select_hehuan_target = 3;
  const int power = p().strength;
  serve({sl::caibu_zhonggui});
  EXPECT_EQ(text(), opening("山海司官员") + "却失败了,她大声呼救,你见势不妙仓皇而逃(悬赏+1)");
  EXPECT_EQ(p().strength, power + 20);
  EXPECT_EQ(p().reward_money, 12);
  EXPECT_THAT(sp().hehuan_remove_list, ElementsAre(game::vector2_int{2, 5}));
}

// With charm 0 the rich man cannot be won. The combination swaps the failure text for the success
// text and takes 5 justice, but the failure's bounty still applies and neither power nor debt is
// gained.
TEST_F(hehuan, the_spurned_lover_turns_a_failure_into_an_empty_success_for_justice) {
  p().combo = {game::ids::combo::yuanyang_xiangqi};
  charm(0, false);
  sp().now_select_hehuan_target = 2;
  const int power = p().strength;
  serve({sl::caibu_qingwei});
  EXPECT_EQ(text(), opening("豪绅") + "并且成功了,在你一番操作下对她进行了轻微汲取力度的采阴补阳," + "\n" +
                        game::color_tool::get_tips_string("#触发复仇的舔狗效果#:道义-5"));
  EXPECT_EQ(p().reward_money, 11);
  EXPECT_EQ(p().justice, -5);
  EXPECT_EQ(p().strength, power);
  EXPECT_THAT(sp().hehuan_remove_list, IsEmpty());
}

// One debt is in the list beforehand and the practice would add another; the buff must leave the
// list empty of both.
TEST_F(hehuan, the_charm_pill_forgives_every_debt_and_a_merchant_pays_in_herbs) {
  p().add_buff(game::ids::buff::meixin, 1, 0);
  sp().hehuan_remove_list = {{3, 2}};
  charm(20, false);
  sp().now_select_hehuan_target = 4;
  // The herbs may be of either kind, so the two are counted together and only a rise is asked for,
  // not which or how many.
  const auto herbs = [&] {
    return game::item::get_item_num(p().bag, game::ids::item::lingbao::qingling_cao.id, game::item_type::lingbao) +
           game::item::get_item_num(p().bag, game::ids::item::lingbao::bainian_lingzhi.id, game::item_type::lingbao);
  };
  const int before = herbs();
  serve({sl::caibu_daijin});
  EXPECT_THAT(text(), HasSubstr("不过还好你偷了些草药"));
  EXPECT_EQ(p().reward_money, 11);
  EXPECT_GT(herbs(), before);
  EXPECT_THAT(sp().hehuan_remove_list, IsEmpty());
}

// gain is the charm expected on top of the starting 3; graceful gives the player the trait that
// adds half as much again.
struct charm_case {
  int strength;
  bool graceful;
  int gain;
};

struct charm_training : hehuan, ::testing::WithParamInterface<charm_case> {};

// At rank 1 the cap is 10: a power of 2000 would give 20 but yields 10. A fraction counts as a
// whole point, so 420 gives 5 and 950 gives 10. The trait's half comes on top of the cap, which is
// how 950 reaches 15.
TEST_P(charm_training, gains_a_hundredth_of_the_power_up_to_the_rank_cap) {
  const charm_case c = GetParam();
  if (c.graceful) p().this_deskills = {game::ids::deskill::juedai_fenghua};
  // Written straight into strength while the elements stay empty; calling get_strength after this
  // would bring it back to 0.
  p().strength = c.strength;
  ASSERT_EQ(realm(team_type::hehuan).rank, 1);
  realm(team_type::hehuan).meishu = 3;
  serve({ev::hehuan_meishu});
  EXPECT_EQ(realm(team_type::hehuan).meishu, 3 + c.gain);
  EXPECT_EQ(text(), "你今年努力修习魅术(魅术+" + std::to_string(c.gain) + ")" +
                        (c.graceful ? "【触发绝代风华效果:魅术获取增加50%】" : ""));
}

INSTANTIATE_TEST_SUITE_P(rank_one, charm_training,
                         ::testing::Values(charm_case{950, false, 10}, charm_case{2000, false, 10}, charm_case{950, true, 15},
                                           charm_case{420, false, 5}));

// A beaten enemy of power 30 is worth just 1. The debt entry is still made, but its first number
// is 0, so nothing is owed.
TEST_F(hehuan, practice_on_a_weak_enemy_gains_at_least_one_and_owes_nothing_per_season) {
  auto enemy = std::make_shared<game::player>();
  enemy->strength = 30;
  // The screen and the test hold the same enemy, so raising its strength further down is seen by
  // the second serve.
  ui().enemys_temple = enemy;
  charm(19, false);
  const int power = p().strength;
  serve({sl::caibu_baijiang});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(p().strength, power + 1);
  EXPECT_THAT(sp().hehuan_remove_list, ElementsAre(game::vector2_int{0, 5}));
  EXPECT_EQ(sp().caibu_num, 1);
  EXPECT_EQ(text(), shown_as("你觉得如此大好机会不如采补一番增进修为,随即对落败的敌人施展魅术然后又施展采阴补阳术来进行修炼,完事后你满意的离开了。(综合实力+1)"));
  close_all();

  // The spurned lover doubles the base: 5 + 40 / 20 = 7 of 60 is 4.
  p().combo = {game::ids::combo::yuanyang_xiangqi};
  enemy->strength = 60;
  charm(40, false);
  serve({sl::caibu_baijiang});
  // 7 percent of 60 is 4.2 and the fraction is dropped; with the 1 gained before, power stands 5
  // above the start.
  EXPECT_EQ(p().strength, power + 5);
  EXPECT_THAT(text(), HasSubstr("(" + p().get_power_name() + "+4)\n"));
}

// ---- The fengu sect.

TEST_F(sect_life, the_tenth_offering_raises_the_rank_and_the_offering_comes_again_once) {
  member_of(team_type::fengu);
  no_power();
  p().team.rank = 2;
  p().team.fengujiao_gongfeng_timer = 9;
  // Emptied so that the timers counted below come from this test. The first serve's timer is still
  // waiting at the second one, and the count must remain 1.
  sp().timing_list.clear();
  sp().have_fengujiao_xianji_zige = true;
  const int body_art = p().body_art;
  serve({ev::fengu_gongfeng});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(p().team.fengujiao_gongfeng_timer, 0);
  EXPECT_EQ(p().team.rank, 3);
  EXPECT_EQ(p().body_art, body_art + 2);
  EXPECT_EQ(p().strength, 2);
  EXPECT_THAT(text(), HasSubstr(shown_as("(体术+2,综合实力2)")));
  EXPECT_EQ(timers_of(ev::fengu_gongfeng), 1);
  EXPECT_THAT(answers(only_panel()), ElementsAre("献给焚谷神", "不献给焚谷神"));
  close_all();

  p().team.fengujiao_gongfeng_timer = 3;
  sp().have_fengujiao_xianji_zige = false;
  serve({ev::fengu_gongfeng});
  EXPECT_EQ(p().team.fengujiao_gongfeng_timer, 4);
  EXPECT_EQ(p().team.rank, 3);
  EXPECT_EQ(timers_of(ev::fengu_gongfeng), 1);
  // Without the right to offer to the god, the record's own answers stay: the night's vigil is
  // what earns it.
  EXPECT_THAT(answers(only_panel()), ElementsAre("叩首退下", "守着圣火直到天明"));
  answer("守着圣火直到天明");
  EXPECT_TRUE(sp().have_fengujiao_xianji_zige);
}

// The value 2 stands for the prey chosen earlier and must be set before serving: the text names
// the great demon from it, and the screen's enemies are filled for the fight.
TEST_F(sect_life, the_hunt_names_its_prey_and_prepares_its_fight) {
  member_of(team_type::fengu);
  sp().event_ordinary_value1 = 2;
  serve({game::ids::fight::fengu_jipin});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(text(), ::testing::StartsWith("你选择抓捕大妖作为祭品"));
  EXPECT_THAT(ui().enemys, Not(IsEmpty()));
}

// ---- The shanhai bureau.

TEST_F(sect_life, the_salary_is_paid_to_a_member_every_spring_and_missed_by_a_former_one) {
  member_of(team_type::shanhai);
  p().team.shanhaisi_zhiwei = 2;
  sp().season_timing_list.clear();
  const int money = p().money;
  serve({ev::shanhai_chunji_dianmao});
  EXPECT_THAT(text(), HasSubstr("除魔卫"));
  EXPECT_THAT(text(), HasSubstr("(财富+15)"));
  EXPECT_EQ(p().money, money + 15);
  ASSERT_EQ(sp().season_timing_list.size(), 1u);
  EXPECT_EQ(sp().season_timing_list.front()->add_event, ev::shanhai_chunji_dianmao);
  close_all();

  // Shown again with its timer still waiting (a continued life): one salary a year all the same.
  serve({ev::shanhai_chunji_dianmao});
  EXPECT_EQ(sp().season_timing_list.size(), 1u);
  close_all();

  p().change_team(team_type::none);
  sp().season_timing_list.clear();
  serve({ev::shanhai_chunji_dianmao});
  EXPECT_EQ(text(), "你突然怀念起之前在山海司的那段时光。");
  EXPECT_EQ(p().money, money + 30);
  EXPECT_THAT(sp().season_timing_list, IsEmpty());
}

// taught lists the arts that are acceptable for the element; exactly one of them must be learnt.
struct art_case {
  game::element main;
  std::vector<int> taught;
};

struct highest_post : sect_life, ::testing::WithParamInterface<art_case> {};

// Thirty points in one element and none in the others make that one the main element. Only four
// arts are looked for, so other skills the player has do not disturb the count.
TEST_P(highest_post, teaches_the_art_of_the_main_element) {
  const art_case c = GetParam();
  member_of(team_type::shanhai);
  no_power();
  switch (c.main) {
    case game::element::gold: p().gold = 30; break;
    case game::element::wood: p().wood = 30; break;
    case game::element::water: p().water = 30; break;
    case game::element::fire: p().fire = 30; break;
    default: p().ground = 30; break;
  }
  // The element was written directly, so the strength has to be worked out again before the event
  // is served.
  p().get_strength();
  p().team.shanhaisi_zhiwei = 4;
  // Emptied so that the patrol event can be checked as the only one the promotion adds.
  sp().ordinary_event_pool.clear();
  serve({ev::shanhai_zhiwei_sheng});
  ASSERT_FALSE(errors_logged()) << first_error();
  std::vector<int> learnt;
  for (const int id : {game::ids::skill::yingwei_35, game::ids::skill::qinglong_37, game::ids::skill::canglan_nutao,
                       game::ids::skill::zhuque_13}) {
    if (game::skill::Contains(p().skill, id)) learnt.push_back(id);
  }
  ASSERT_EQ(learnt.size(), 1u);
  EXPECT_THAT(c.taught, ::testing::Contains(learnt.front()));
  const std::string name = game::or_empty(game::checked(game::skill::get_skill_by_id(learnt.front())).name);
  EXPECT_THAT(text(), HasSubstr("四象卫"));
  EXPECT_THAT(text(), HasSubstr("小道万千,大道无形"));
  EXPECT_THAT(text(), HasSubstr("不出几日你便学会了绝学:" + name));
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(ev::shanhai_xunluo));
}

// Ground has no art of its own here: any of the other four elements' arts will do.
INSTANTIATE_TEST_SUITE_P(
    elements, highest_post,
    ::testing::Values(art_case{game::element::gold, {game::ids::skill::yingwei_35}},
                      art_case{game::element::wood, {game::ids::skill::qinglong_37}},
                      art_case{game::element::water, {game::ids::skill::canglan_nutao}},
                      art_case{game::element::fire, {game::ids::skill::zhuque_13}},
                      art_case{game::element::ground,
                               {game::ids::skill::yingwei_35, game::ids::skill::qinglong_37, game::ids::skill::canglan_nutao,
                                game::ids::skill::zhuque_13}}));

// Post 3 is one below the post that teaches, so the text names the new post but the number of
// skills must not change.
TEST_F(sect_life, a_lower_promotion_teaches_nothing) {
  member_of(team_type::shanhai);
  p().team.shanhaisi_zhiwei = 3;
  const std::size_t skills = p().skill.size();
  serve({ev::shanhai_zhiwei_sheng});
  EXPECT_THAT(text(), HasSubstr("八卦卫"));
  EXPECT_THAT(text(), Not(HasSubstr("指挥使")));
  EXPECT_EQ(p().skill.size(), skills);
}

struct training_case {
  int post;
  int gain;
};

struct bureau_training : sect_life, ::testing::WithParamInterface<training_case> {};

// The gain goes to body art and to power alike; as power starts at 0, strength equals the gain
// itself. Posts 1 to 4 give 5, 10, 20 and 40. Post 0 gains nothing and shows the record's text
// unchanged, yet the event is still put down to come again.
TEST_P(bureau_training, trains_by_the_post_and_comes_again_in_five_years) {
  const training_case c = GetParam();
  member_of(team_type::shanhai);
  no_power();
  p().team.shanhaisi_zhiwei = c.post;
  sp().timing_list.clear();
  const int body_art = p().body_art;
  serve({ev::shanhai_nianzhong_kaohe});
  EXPECT_EQ(p().body_art, body_art + c.gain);
  EXPECT_EQ(p().strength, c.gain);
  if (c.gain > 0) {
    EXPECT_THAT(text(), HasSubstr("体术+" + std::to_string(c.gain) + ")"));
  } else {
    EXPECT_EQ(text(), record_text(ev::shanhai_nianzhong_kaohe));
  }
  EXPECT_EQ(timers_of(ev::shanhai_nianzhong_kaohe), 1);
}

INSTANTIATE_TEST_SUITE_P(posts, bureau_training,
                         ::testing::Values(training_case{1, 5}, training_case{2, 10}, training_case{3, 20}, training_case{4, 40},
                                           training_case{0, 0}));

struct dismissal_case {
  int id;
  bool family;
};

struct dismissal : sect_life, ::testing::WithParamInterface<dismissal_case> {};

// Both dismissal events are tried with and without the family trait. The notice about the family
// has to appear exactly when the trait is held, so the search result is compared with the flag
// itself.
TEST_P(dismissal, expels_a_member_unless_his_family_stands_behind_him) {
  const dismissal_case c = GetParam();
  member_of(team_type::shanhai);
  if (c.family) p().this_deskills.push_back(game::ids::deskill::shanhai_shijia);
  serve({c.id});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(p().team.teamtype, c.family ? team_type::shanhai : team_type::none);
  EXPECT_EQ(text().find("(你因为世家的身份使得山海司这个决定取消了)") != std::string::npos, c.family);
}

INSTANTIATE_TEST_SUITE_P(both, dismissal,
                         ::testing::Values(dismissal_case{ev::shanhai_gongji_chuming, false},
                                           dismissal_case{ev::shanhai_gongji_chuming, true},
                                           dismissal_case{ev::shanhai_quzhu, false}, dismissal_case{ev::shanhai_quzhu, true}));

// The first event opens while the two expulsions wait behind it. Serving the hunt removes one of
// them and not both, so one is still queued.
TEST_F(sect_life, hunting_a_wanted_man_clears_the_neglect_and_one_waiting_expulsion) {
  member_of(team_type::shanhai);
  sp().shanhaisi_xuanshang_timer = 4;
  serve({ev::shanhai_tongji_xuanshang, ev::shanhai_quzhu, ev::shanhai_quzhu});
  ASSERT_THAT(open_ids(), ElementsAre(ev::shanhai_tongji_xuanshang)) << first_error();
  EXPECT_EQ(sp().shanhaisi_xuanshang_timer, 0);
  EXPECT_THAT(sp().next_event, ElementsAre(ev::shanhai_quzhu));
}

// ---- The jianyi sect.

struct lecture_case {
  int id;
  int intent;
  bool passes;
  int intent_after;
  int contribution;
  int body_art_lost;
  int intelligence_lost;
};

struct jianyi_lecture : sect_life, ::testing::WithParamInterface<lecture_case> {};

// Each lecture is tried at its threshold, which fails, and one above, which passes: 10 and 11, 80
// and 81, 300 and 301.
TEST_P(jianyi_lecture, passes_above_its_threshold_and_costs_below_it) {
  const lecture_case c = GetParam();
  member_of(team_type::jianyi);
  realm(team_type::jianyi).rank = 6;
  realm(team_type::jianyi).jianyi = c.intent;
  p().body_art = 50;
  p().intelligence = 50;
  // Starting at 20 keeps the largest loss, 10, clear of zero, so the whole loss shows.
  p().team.gongxian = 20;
  serve({c.id});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(realm(team_type::jianyi).jianyi, c.intent_after);
  EXPECT_EQ(p().team.gongxian, 20 + c.contribution);
  EXPECT_EQ(p().body_art, 50 - c.body_art_lost);
  EXPECT_EQ(p().intelligence, 50 - c.intelligence_lost);
  if (c.passes) {
    EXPECT_THAT(text(), HasSubstr(record_text(c.id)));
  } else {
    EXPECT_THAT(text(), HasSubstr("智力-" + std::to_string(c.intelligence_lost)));
  }
}

// A pass pays its intent in body art: a tenth, and one more when the ones carry the tens.
INSTANTIATE_TEST_SUITE_P(thresholds, jianyi_lecture,
                         ::testing::Values(lecture_case{sl::jiangjian_tongdao, 11, true, 13, 5, 0, 0},
                                           lecture_case{sl::jiangjian_tongdao, 10, false, 10, 0, 1, 1},
                                           lecture_case{sl::jiangjian_gujing, 81, true, 85, 10, 0, 0},
                                           lecture_case{sl::jiangjian_gujing, 80, false, 80, -5, 1, 3},
                                           lecture_case{sl::jiangjian_jiangtai, 301, true, 311, 20, 1, 0},
                                           lecture_case{sl::jiangjian_jiangtai, 300, false, 300, -10, 2, 5}));

// The kinds the player could study, 1 and 3, are replaced by 0, the swords, rather than joined by
// it.
TEST_F(sect_life, the_sword_heart_learns_one_sword_art_and_only_swords) {
  p().can_study_body_art_skill = {1, 3};
  const auto& arts = sp().extra_body_art_skill;
  // The first sword art in the list is the one expected to be learnt; empty entries are skipped.
  // Its id is copied before the event runs, so the check does not rely on the list staying as it
  // was.
  const auto sword = std::find_if(arts.begin(), arts.end(), [](const auto& a) { return a && a->skill_small_type == 0; });
  ASSERT_NE(sword, arts.end());
  const int id = (*sword)->id;
  const auto& token = game::ids::item::wupin::jianyi_ling;
  serve({sl::woxin_yijian});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(p().can_study_body_art_skill, ElementsAre(0));
  EXPECT_TRUE(game::skill::Contains(p().skill, id));
  EXPECT_EQ(game::item::get_item_num(p().bag, token.id, token.kind), 1);
  EXPECT_TRUE(seen("触发我心一剑效果:获得一个剑一令"));
}

}  // namespace
