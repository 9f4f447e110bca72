/*
 * Plays exploration and place events by number and checks what they say, pay and change. A test
 * sets up the player and the scene data, scripts the coming random draws, serves an event, and
 * then answers or reads the one open panel. Draws are used up in order, so a script has to be in
 * place before the serve, answer or direct chain call that consumes it, and its values must follow
 * the order in which the code draws. Tests that serve several events in a row close the panels in
 * between, because text() expects a single one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/exploration_chain.hpp"
#include "game_scene_fixture.hpp"
#include "panels/item_picker_panel.hpp"
#include "world/element_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

using game::item;
using game::item_type;

constexpr int ambush = 464;
// The same event number serves as the special in the pool and as the peach spring that searching
// place 3 leads to.
constexpr int special = 79;

struct exploration : game_scene_test::game_scene_fixture {
  void SetUp() override {
    game_scene_fixture::SetUp();
    // Enough points that no payment here crosses into another season.
    sp().ac_point = 1000;
    sp().now_place = 0;
    sp().next_event.clear();
  }

  // Returns the panel's words without the double wide-space indents, so that expectations can be
  // written as plain sentences. After an erase the search resumes at the same position, which also
  // catches indents that follow each other directly.
  std::string text() const {
    std::string t = only_panel().event_info->value;
    const std::string indent = "　　";
    for (auto at = t.find(indent); at != std::string::npos; at = t.find(indent, at)) t.erase(at, indent.size());
    return t;
  }
  // A frame is run after the destruction, so that the next event is served to a scene that has
  // dealt with it.
  void close_all() {
    for (const auto& open : panels()) engine::destroy(open->object());
    rt.frames(1);
  }
  std::string place_name() const { return game::map_tool::get_map_name_dictionary().value_or(sp().now_place, ""); }
  static std::string item_name(item_type kind, int id) { return item::get_item_list(kind).value().at(static_cast<std::size_t>(id))->_name(); }
  // An id means something only together with its kind: 10 is looked up among lingbao in one test
  // and among zhuangbei in another.
  int held(int id, item_type kind) const { return item::get_item_num(p().bag, id, kind); }
  bool extra(int id) const {
    return std::any_of(sp().extra_activaty_list.begin(), sp().extra_activaty_list.end(),
                       [id](const game::event_acdata& a) { return a.event_id == id; });
  }
  // Reads the power that belongs to the player's main element, whichever that is, so tests can
  // compare before and after without fixing the element. Everything outside the four named cases
  // is read as ground.
  int main_power() const {
    switch (p().get_main_element()) {
      case game::element::gold: return p().gold;
      case game::element::wood: return p().wood;
      case game::element::water: return p().water;
      case game::element::fire: return p().fire;
      default: return p().ground;
    }
  }
};

// ---- The exploration chain.

TEST_F(exploration, a_year_with_a_special_queues_it_the_ambush_and_six_events_none_where_drawn) {
  sp().tanxian_pool = {special};
  // With 60 set here a year costs 240, four times as much, which leaves 760 of the 1000 points.
  sp().max_ac_point = 60;
  serve({264});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(text(), "你打算在" + place_name() + "探索多长时间呢？(一年的探索或许可能会碰到特别的奇遇呢)");
  // The special comes, then the ambush; each ordinary pick takes the first candidate left, so the
  // chain before the shuffle is known.
  engine::random::script_floats({0.0f, 0.99f});
  engine::random::script_ints({0, 0, 0, 0, 0, 0, 0});
  answer("一年");
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(only_panel().event_id, 265);
  EXPECT_EQ(text(), "你收拾好行装准备开始探索,接下来的一年你都将在" + place_name() + "进行探索");
  EXPECT_EQ(sp().ac_point, 1000 - 240);
  EXPECT_THAT(sp().tanxian_pool, IsEmpty());
  const std::vector<int> drawn = {special, ambush, 219, 232, 346, 403, 404, 497};
  const std::vector<int> chain = sp().next_event;
  // Sizes are asserted first, since the position check below indexes both lists with the same i.
  ASSERT_EQ(chain.size(), drawn.size());
  // The members are compared without order, and the loop then requires every position to differ
  // from the drawn one. Together they say the chain is a rearrangement with no event left in
  // place.
  EXPECT_THAT(chain, UnorderedElementsAreArray(drawn));
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_NE(chain.at(i), drawn.at(i)) << "position " << i;
}

TEST_F(exploration, the_shuffle_never_leaves_an_event_where_it_was_drawn) {
  for (int round = 0; round < 200; ++round) {
    sp().next_event.clear();
    // A drawn special leaves the pool, and chains are appended to the queue, so both are put back
    // before each round; otherwise later rounds would have another length and other members.
    sp().tanxian_pool = {special};
    engine::random::script_floats({0.0f, 0.5f});
    engine::random::script_ints({0, 0, 0, 0, 0, 0, 0});
    game::tanxian_creat(sp(), 2);
    const std::vector<int> drawn = {special, ambush, 219, 232, 346, 403, 404, 497};
    ASSERT_EQ(sp().next_event.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) ASSERT_NE(sp().next_event.at(i), drawn.at(i)) << "round " << round;
  }
}

// One row per side of each ambush threshold: 0.25 for level 0, 0.4 for level 1 and 1.0 for level
// 2. A draw equal to the threshold misses. The ambush counts toward the length, so level 0 gives 3
// events with it or without it.
struct chain_case {
  int level;
  float ambush_draw;
  std::size_t length;
  bool has_ambush;
};

TEST_F(exploration, chain_lengths_by_level_and_ambush) {
  const std::vector<int>& all = game::exploration_candidates();
  for (const chain_case c : {chain_case{0, 0.24f, 3, true}, chain_case{0, 0.25f, 3, false}, chain_case{1, 0.39f, 6, true},
                             chain_case{1, 0.4f, 6, false}, chain_case{2, 0.99f, 9, true},
                             // No special and no ambush: only eight ordinary events exist, so the year is one short.
                             chain_case{2, 1.0f, 8, false}}) {
    // The queue starts with a foreign entry, 1, to show that a chain is added behind what is
    // already waiting; the copy below skips that entry.
    sp().next_event = {1};
    // With nothing in the pool no draw is spent on a special, so the single scripted float decides
    // the ambush.
    sp().tanxian_pool.clear();
    engine::random::script_floats({c.ambush_draw});
    game::tanxian_creat(sp(), c.level);
    const std::vector<int> chain(sp().next_event.begin() + 1, sp().next_event.end());
    EXPECT_EQ(sp().next_event.front(), 1) << "the chain goes after the queue";
    EXPECT_EQ(chain.size(), c.length) << "level " << c.level << " draw " << c.ambush_draw;
    EXPECT_EQ(std::count(chain.begin(), chain.end(), ambush), c.has_ambush ? 1 : 0) << "level " << c.level;
    std::vector<int> ordinary;
    for (const int id : chain) {
      if (id != ambush) ordinary.push_back(id);
    }
    // Sorting brings equal ids next to each other, which is what adjacent_find needs to notice a
    // repeat anywhere in the chain.
    std::sort(ordinary.begin(), ordinary.end());
    EXPECT_EQ(std::adjacent_find(ordinary.begin(), ordinary.end()), ordinary.end()) << "no candidate twice";
    for (const int id : ordinary) EXPECT_THAT(all, Contains(id));
  }
}

TEST_F(exploration, a_year_without_the_special_keeps_the_pool_when_the_draw_misses) {
  sp().tanxian_pool = {special};
  // 0.5 misses the special and 0.0 brings the ambush. The year is then the ambush and all eight
  // ordinary events, 9 in total, against 8 when the special comes and only six ordinary ones are
  // picked.
  engine::random::script_floats({0.5f, 0.0f});
  game::tanxian_creat(sp(), 2);
  EXPECT_THAT(sp().tanxian_pool, ElementsAre(special));
  EXPECT_EQ(sp().next_event.size(), 9u);
  EXPECT_THAT(sp().next_event, Not(Contains(special)));
}

TEST_F(exploration, a_refused_payment_closes_the_panel_and_queues_nothing) {
  // One point short of the price. The refusal must come before any chain is built, so the points
  // stay at 59 and the queue stays empty.
  sp().ac_point = 59;
  serve({264});
  answer("一季");
  EXPECT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(open_ids(), IsEmpty());
  EXPECT_TRUE(seen("行动力不足"));
  EXPECT_EQ(sp().ac_point, 59);
  EXPECT_THAT(sp().next_event, IsEmpty());
}

TEST_F(exploration, the_places_count_the_time_spent_searching_them) {
  sp().now_place = 3;
  sp().taohuayuan_timer = 17;
  // 0.9 is above the level 0 ambush chance of 0.25, so the chain is three ordinary events. The
  // timer goes from 17 to 20, a season adding 3, and the peach spring makes the fourth entry.
  engine::random::script_floats({0.9f});
  game::tanxian_creat(sp(), 0);
  EXPECT_EQ(sp().taohuayuan_timer, 20);
  ASSERT_EQ(sp().next_event.size(), 4u);
  EXPECT_EQ(sp().next_event.back(), 79) << "the peach spring is found after the chain";

  sp().next_event.clear();
  sp().now_place = 4;
  sp().have_kun = true;
  sp().kun_timer = 8;
  engine::random::script_floats({0.9f});
  game::tanxian_creat(sp(), 0);
  // The counter ends at 1 and not at 8 + 3 = 11, while event 493 joins the end of the queue. The
  // harvest test further down starts from this same value, which is good for one more harvest.
  EXPECT_EQ(sp().kun_timer, 1);
  EXPECT_EQ(sp().next_event.back(), 493);
}

// ---- The luck roll.

struct luck_case {
  int fuyun;
  float draw;
  const char* adjective;
  int n;
};

TEST_F(exploration, the_luck_roll_is_rich_plain_or_poor) {
  p().this_deskills.clear();
  for (const luck_case c : {luck_case{0, 0.09f, "灵气充盈的", 14}, luck_case{0, 0.1f, "", 9}, luck_case{-5, 0.19f, "灵炁贫瘠的", 0},
                            luck_case{-5, 0.2f, "", 3}, luck_case{5, 0.19f, "灵气充盈的", 5}}) {
    p().fuyun = c.fuyun;
    // Read again in every row, because the same player keeps the gains of the rows before.
    const int before = main_power();
    engine::random::script_floats({c.draw});
    engine::random::script_ints({c.n});
    serve({404});
    ASSERT_FALSE(errors_logged()) << first_error();
    EXPECT_EQ(text(), std::string("你在探索的时候发现了一片") + c.adjective +
                          "蕴灵之地,你随即打坐修炼起来,经过一番吸收运转你感觉自己的灵力上升了(灵力+" + std::to_string(c.n) + ")")
        << "luck " << c.fuyun << " draw " << c.draw;
    EXPECT_EQ(main_power(), before + c.n);
    close_all();
  }
}

TEST_F(exploration, the_inn_notes_its_kind_and_the_vein_may_crumble) {
  p().fuyun = -5;
  engine::random::script_floats({0.0f});
  serve({408});
  // The kind of inn is kept as a number for later use, -2 being the poor one that the words
  // describe as deserted.
  EXPECT_EQ(sp().event_ordinary_value1, -2);
  EXPECT_EQ(text(), "你在探索途中碰见一家看起来冷清异常的客栈,你选择:");
  close_all();

  sp().now_place = 4;
  const int stone = game::element_tool::get_lingshi(game::element::water);
  const int stones = held(stone, item_type::lingbao);
  engine::random::script_floats({0.0f});
  // The float makes the vein poor and the 0 makes its yield nothing. A yield of zero gets its own
  // sentence about crumbled stones, and the bag must stay as it was.
  engine::random::script_ints({0});
  serve({219});
  const std::string name = game::or_empty(item::get_item_list(item_type::lingbao).value().at(static_cast<std::size_t>(stone))->name);
  EXPECT_EQ(text(), "你在探索的时候发现了一片贫瘠的" + name + "矿,可是没想到辛苦一场发现采集的灵石都是破碎没法用的,白费一场功夫");
  EXPECT_EQ(held(stone, item_type::lingbao), stones);
  close_all();

  // A rich metal ground with luck 10 hides a core with chance 0.3.
  p().fuyun = 10;
  // The first draw settles that the ground is rich, the second is for the core, and 0.29 falls
  // just under its 0.3.
  engine::random::script_floats({0.0f, 0.29f});
  serve({403});
  EXPECT_THAT(text(), HasSubstr("令人惊喜的是你还无意间发现了一颗万年石核!"));
  EXPECT_EQ(held(10, item_type::lingbao), 1);
}

// ---- The auction.

struct auction : exploration {
  void SetUp() override {
    exploration::SetUp();
    p().this_deskills.clear();
  }
  // Puts a single lot at a known price into the auction pool. With one entry there, the lot shown
  // does not depend on a draw, and the expected bids can be worked out from the price.
  void offer(int id, item_type kind, int price) {
    auto lot = item::get_item_list(kind).value().at(static_cast<std::size_t>(id));
    lot->price = price;
    sp().paimaihui_pool = {lot};
  }
};

TEST_F(auction, a_rival_raises_by_two_steps_and_a_short_purse_is_shown_out) {
  offer(0, item_type::zhuangbei, 50);
  // The step for a price of 50 is 10: the rival bids 60 and the player has to answer with 70, one
  // coin more than this purse holds.
  p().money = 69;
  sp().other_add_money_pro = 0.2f;
  serve({211});
  answer("进场竞拍");
  answer("看看拍品");
  ASSERT_FALSE(errors_logged()) << first_error();
  ASSERT_EQ(only_panel().event_id, 215);
  EXPECT_EQ(sp().paimai_good_num, 4);
  EXPECT_THAT(answers(only_panel()), ElementsAre("竞拍", "看下一件", "离开"));
  const std::string name = item_name(item_type::zhuangbei, 0);
  EXPECT_THAT(text(), HasSubstr("当前持有金钱:69\n现在拍卖的商品是:" + name));
  EXPECT_THAT(text(), HasSubstr(",价格是50"));

  // 0.2 + 0.2 beats a draw of 0.39: a rival.
  engine::random::script_floats({0.39f});
  answer("竞拍");
  EXPECT_EQ(text(), "当前持有金钱:69\n在你准备买下" + name + "时一个人站出来跟你竞拍,他出的价格是60");
  EXPECT_THAT(answers(only_panel()), ElementsAre("以70竞价", "下一件商品"));
  // The extra 0.2 that went into this roll is not carried over once a rival has stepped in.
  EXPECT_FLOAT_EQ(sp().other_add_money_pro, 0.2f);

  // 0.5 is above 0.2 + 0.2, so no second rival appears and the purse is what decides.
  engine::random::script_floats({0.5f});
  answer("以70竞价");
  EXPECT_THAT(text(), HasSubstr("你因为没有足够的钱还想买下不该属于你的东西被拍卖会以扰乱拍卖场的原因请了出来。"));
  EXPECT_THAT(text(), HasSubstr("(解锁拍卖场额外活动,可以在后面通常事件的额外活动中参加拍卖场。)"));
  EXPECT_THAT(answers(only_panel()), IsEmpty());
  EXPECT_EQ(p().money, 69);
  EXPECT_TRUE(sp().paimaichang_extra_add);
  // Being shown out still unlocks the auction as an extra activity, and its ordinary entry at
  // place 0 goes away in exchange.
  EXPECT_TRUE(extra(211));
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(0), "拍卖场"));
}

TEST_F(auction, the_last_offer_is_bought_outright) {
  offer(26, item_type::lingbao, 3);
  p().money = 100;
  // This is the last good, so the panel offers no way on to a next one, only bidding or leaving.
  sp().paimai_good_num = 1;
  sp().other_add_money_pro = 0.2f;
  serve({215});
  EXPECT_THAT(answers(only_panel()), ElementsAre("竞拍", "离开"));
  // A price of 3 is raised one coin at a time.
  engine::random::script_floats({0.0f});
  answer("竞拍");
  EXPECT_THAT(text(), HasSubstr("他出的价格是4"));
  EXPECT_THAT(answers(only_panel()), ElementsAre("以5竞价", "离开"));
  engine::random::script_floats({1.0f});
  answer("以5竞价");
  EXPECT_EQ(text(), "你成功买下了" + item_name(item_type::lingbao, 26));
  // The winning bid of 5 is paid, not the opening price of 3: 100 - 5 = 95.
  EXPECT_EQ(p().money, 95);
  EXPECT_EQ(held(26, item_type::lingbao), 1);
  EXPECT_TRUE(sp().is_get_qianjie);
  EXPECT_THAT(answers(only_panel()), ElementsAre("离开"));
}

// A good with nothing to use up (a herb here) is described by what it is, not by empty brackets.
TEST_F(auction, a_good_without_a_use_is_shown_by_what_it_is) {
  offer(3, item_type::lingbao, 5);
  const auto herb = item::get_item_list(item_type::lingbao).value().at(3);
  // Guards the premise: if this herb had a use text, the check below would no longer cover the
  // fallback to info.
  ASSERT_TRUE(game::or_empty(herb->use_info).empty());
  serve({215});
  EXPECT_THAT(text(), HasSubstr(item_name(item_type::lingbao, 3) + "(" + game::or_empty(herb->info) + "),价格是5"));
}

// ---- The gambling house.

TEST_F(exploration, the_house_door_opens_the_house_everywhere_once) {
  serve({323});
  answer("进去碰碰运气");
  EXPECT_THAT(text(), HasSubstr("(解锁聚宝坊额外活动,可以在后面通常事件的额外活动中进聚宝坊。)"));
  EXPECT_THAT(answers(only_panel()), ElementsAre("猜点数", "猜大小", "五行盘", "离开"));
  EXPECT_TRUE(extra(323));
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(0), "聚宝坊"));
  close_all();
  serve({342});
  EXPECT_THAT(text(), Not(HasSubstr("千页书")));
}

// sum is the total of the three dice, scripted as one draw. The rows take both guesses on each
// side of the border between 10 and 11, and the lowest and highest totals, 3 and 18.
struct dice_case {
  int sum;
  const char* guess;
  bool wins;
};

TEST_F(exploration, three_dice_ten_is_small_and_eleven_big) {
  for (const dice_case c : {dice_case{10, "小", true}, dice_case{10, "大", false}, dice_case{11, "大", true},
                            dice_case{11, "小", false}, dice_case{3, "小", true}, dice_case{18, "大", true}}) {
    p().money = 10;
    engine::random::script_ints({c.sum});
    serve({333});
    answer(c.guess);
    EXPECT_THAT(text(), HasSubstr("三个骰子的点数是" + std::to_string(c.sum) + "点," +
                                  (c.wins ? "你猜对了点数(财富+8)" : "你猜错了,什么都没有得到")))
        << c.sum << c.guess;
    // The stake is 4 and a right guess pays 8, so 10 becomes 10 - 4 + 8 = 14, and a wrong one
    // leaves 6. The text names the 8 without taking off the stake.
    EXPECT_EQ(p().money, c.wins ? 14 : 6);
    close_all();
  }
}

TEST_F(exploration, one_die_pays_sixteen_and_turns_away_an_empty_purse) {
  // Exactly the stake: 4 coins are enough to play, and 4 - 4 + 16 = 16. With 3 coins the player is
  // thrown out before any guess.
  p().money = 4;
  engine::random::script_ints({5});
  serve({326});
  answer("五点");
  EXPECT_THAT(text(), HasSubstr("最终结果是5点,你猜对了点数(财富+16)"));
  EXPECT_EQ(p().money, 16);
  close_all();

  p().money = 3;
  serve({326});
  EXPECT_EQ(text(), "你因为没有足够的钱被踢了出去。");
  EXPECT_THAT(answers(only_panel()), IsEmpty());
}

// plate is the number of an element: 0 metal, 1 wood, 2 water, 3 fire. words is null where the
// guess earns nothing, and the rank limits are then unused. Otherwise they bound the pill's rank,
// one higher when the guess overcomes the plate than when it is overcome by it.
struct plate_case {
  int plate;
  const char* guess;
  const char* words;
  int low_rank;
  int high_rank;
};

TEST_F(exploration, the_plate_rewards_overcoming_both_ways_and_nothing_else) {
  p().this_deskills.clear();
  // Each row costs power and all rows share one player, so a store is added first. Without enough
  // power the house turns the player out, as the test after this one shows.
  p().element_add(200, game::element::physical);
  for (const plate_case c : {plate_case{1, "金", "你的属性克制轮盘属性,获得的丹药是", 2, 4},
                             plate_case{0, "木", "你的属性被轮盘属性克制,获得的丹药是", 1, 3},
                             plate_case{3, "水", "你的属性克制轮盘属性,获得的丹药是", 2, 4},
                             plate_case{0, "金", nullptr, 0, 0}, plate_case{2, "木", nullptr, 0, 0}}) {
    // Pills from earlier rows are removed, so the count below covers this row's reward alone.
    p().bag.erase(std::remove_if(p().bag.begin(), p().bag.end(), [](const auto& s) { return s->item_Type == item_type::danyao; }),
                  p().bag.end());
    const int power = main_power();
    engine::random::script_ints({c.plate});
    serve({336});
    answer(c.guess);
    ASSERT_FALSE(errors_logged()) << first_error();
    const std::string plate_name = game::element_tool::element_name(static_cast<game::element>(c.plate));
    EXPECT_THAT(text(), HasSubstr("五行盘的属性是" + plate_name + "属性,"));
    int pills_now = 0;
    for (const auto& s : p().bag) {
      if (s->item_Type == item_type::danyao) pills_now += s->num;
    }
    if (c.words) {
      EXPECT_THAT(text(), HasSubstr(c.words)) << c.plate << c.guess;
      // A rewarded guess costs 5 on balance, a miss the full 10.
      EXPECT_EQ(main_power(), power - 5);
      EXPECT_EQ(pills_now, 1);
      for (const auto& s : p().bag) {
        if (s->item_Type != item_type::danyao) continue;
        const int rank = static_cast<int>(s->rank);
        EXPECT_GE(rank, c.low_rank);
        EXPECT_LE(rank, c.high_rank);
      }
    } else {
      EXPECT_THAT(text(), HasSubstr("你猜错了,什么都没有得到")) << c.plate << c.guess;
      EXPECT_EQ(main_power(), power - 10);
      EXPECT_EQ(pills_now, 0);
    }
    close_all();
  }
}

TEST_F(exploration, the_plate_beats_the_powerless) {
  p().strength = 4;
  const int body = p().body_art;
  serve({336});
  EXPECT_EQ(text(), "你因为没有足够的修为被聚宝坊的修士打手打了一顿踢出去了。(体术-2)");
  EXPECT_THAT(answers(only_panel()), IsEmpty());
  EXPECT_EQ(p().body_art, body - 2);
}

// ---- The cloud city, the sword plaques, the kun and the disaster's reward.

TEST_F(exploration, the_book_shop_sells_at_its_price_and_refuses_a_short_purse) {
  // Maps a book's id to the price in this shop. That price, and not one taken from the book, is
  // shown and charged.
  sp().yunjie_gongfa_shop_pool = {{1, 30}, {2, 10}};
  const std::string first = item_name(item_type::gongfa, 1);
  const std::string second = item_name(item_type::gongfa, 2);
  p().money = 20;
  serve({544});
  EXPECT_THAT(answers(only_panel()), ElementsAre(first, second, "离开"));
  EXPECT_THAT(text(), HasSubstr("\n" + first + ":30财富\n" + second + ":10财富"));
  answer(first);
  EXPECT_EQ(only_panel().event_id, 545);
  EXPECT_EQ(text(), "购买" + first + "失败,金钱不足");
  EXPECT_EQ(p().money, 20);
  p().money = 100;
  answer("再看看");
  answer(first);
  EXPECT_EQ(text(), "购买" + first + "成功");
  EXPECT_EQ(p().money, 70);
  EXPECT_EQ(held(1, item_type::gongfa), 1);
  // A sold book stays on offer at the same price.
  EXPECT_THAT(sp().yunjie_gongfa_shop_pool, Contains(std::pair<const int, int>{1, 30}));
}

TEST_F(exploration, the_armoury_takes_the_price_of_the_piece) {
  sp().yunjie_zhuangbei_shop_pool = {10};
  const auto piece = item::get_item_list(item_type::zhuangbei).value().at(10);
  // The purse holds the exact price, which must be accepted and leave 0. Unlike the book shop,
  // this pool lists ids only, and the price is the piece's own.
  p().money = piece->price;
  serve({586});
  EXPECT_THAT(answers(only_panel()), ElementsAre(piece->_name(), "离开"));
  answer(piece->_name());
  EXPECT_EQ(text(), "购买" + piece->_name() + "成功");
  EXPECT_EQ(p().money, 0);
}

TEST_F(exploration, the_sword_pool_shows_the_plaque_picked) {
  serve({55});
  EXPECT_THAT(answers(only_panel()), ElementsAre("寒霜剑", "归尘剑", "焦木灵剑", "沁心月仪剑", "竖玉纳祭剑", "浮沉逐浪剑", "弈谰剑",
                                                 "取藕剑", "返回"));
  answer("弈谰剑");
  EXPECT_EQ(only_panel().event_id, 65);
  EXPECT_EQ(text(), "这个木牌上写着:弈谰剑:难识难辨,难勘难破之剑。");
  // Going back for a second plaque checks that the words follow the latest pick and not the first.
  answer("再看看别的木牌");
  answer("取藕剑");
  EXPECT_THAT(text(), HasSubstr("取藕剑:曾经有女子以剑取藕"));
}

TEST_F(exploration, the_last_harvest_of_the_kun_adds_the_robe_and_an_empty_carcass_gives_nothing) {
  sp().kun_pool = {7, 27, 27, 27, 27, 27, 27, 27, 27};
  sp().kun_timer = 1;
  game::event_acdata::add(sp().area_maps.at(4), "采集鲲的尸体", 552, 15);
  const int robes = held(7, item_type::zhuangbei);
  // The 4 is the number of pieces taken and each 1 an index into the pool, which passes over the
  // robe, 7, at index 0. Four of the nine entries go that way; as this is the last harvest the
  // robe is then added, leaving 4.
  engine::random::script_ints({4, 1, 1, 1, 1});
  serve({552});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(held(7, item_type::zhuangbei), robes + 1);
  EXPECT_THAT(sp().kun_pool, Not(Contains(7)));
  EXPECT_EQ(sp().kun_pool.size(), 4u);
  EXPECT_THAT(text(), HasSubstr(item_name(item_type::lingbao, 27) + "*4," + item_name(item_type::zhuangbei, 7) + "*1,"));
  EXPECT_THAT(text(), HasSubstr("\n还能采集0次"));
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(4), "采集鲲的尸体"));
  close_all();

  // With an empty pool the event must not use up a harvest, so the timer stays at 3.
  sp().kun_pool.clear();
  sp().kun_timer = 3;
  const auto bag = p().bag.size();
  serve({552});
  EXPECT_EQ(sp().kun_timer, 3);
  EXPECT_EQ(p().bag.size(), bag);
}

TEST_F(exploration, the_disaster_reward_is_picked_once_at_its_rank) {
  sp().world_nd.name = "蝗灾";
  // The item, the buff and the map entry stand for a finished task waiting to be reported, and
  // serving the event has to clear all three.
  item::add_item_to_bag(p(), 19, item_type::wupin, 1);
  p().add_buff(9, 0, 0);
  sp().area_maps.at(0).emplace_back("平定蝗灾复命", 229, 10);
  serve({229});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(text(), "你成功的完成了平定蝗灾的任务,接下来即将领取奖励");
  EXPECT_EQ(held(19, item_type::wupin), 0);
  EXPECT_FALSE(p().contains_buff(9));
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(0), "平定蝗灾复命"));
  auto& picker = panel<game::item_picker_panel>();
  ASSERT_TRUE(picker.ordinary_select_item_plane->active_self());
  std::vector<engine::ref<engine::button>> rows;
  std::vector<std::string> captions;
  for (const auto& row : picker.ordinary_select_items_transform->children()) {
    rows.push_back(row->get_component<engine::button>());
    captions.push_back(row->get_component_in_children<engine::text>(true)->value);
  }
  auto pill = item::get_item_list(item_type::danyao).value().at(17);
  // Set before _name() is read, so that the expected caption belongs to a red pill; the bag is
  // later searched for that same rank.
  pill->rank = game::item_rank::red;
  const std::string pill_row = pill->_name() + "*2";
  EXPECT_THAT(captions, ElementsAre(item_name(item_type::lingbao, 28) + "*20", item_name(item_type::wupin, 14) + "*1", pill_row));
  press(rows.at(2));
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_TRUE(item::check_have_danyao_item(p().bag, 17, item_type::danyao, game::item_rank::red));
  EXPECT_EQ(held(17, item_type::danyao), 2);
  EXPECT_TRUE(seen("你领取了平定蝗灾的奖励:" + pill->_name() + "*2"));
  // One pick closes the list, so the other two rewards can no longer be taken.
  EXPECT_FALSE(picker.ordinary_select_item_plane->active_self());
}

// ---- Place events.

TEST_F(exploration, a_gathering_in_the_depths_counts_toward_the_peach_spring) {
  sp().taohuayuan_timer = 0;
  serve({462});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(sp().taohuayuan_timer, 1);
  bool found = false;
  // The draw is not scripted, so any of these three herbs may turn up. Its amount stays below 18 -
  // 3 x rank: a herb of rank 2 gives at most 11.
  for (const int id : {3, 8, 11}) {
    const auto herb = item::get_item_list(item_type::lingbao).value().at(static_cast<std::size_t>(id));
    const int count = held(id, item_type::lingbao);
    if (count == 0) continue;
    found = true;
    EXPECT_LT(count, 18 - 3 * static_cast<int>(herb->rank));
    EXPECT_THAT(text(), HasSubstr("收获:" + herb->_name() + "*" + std::to_string(count)));
  }
  EXPECT_TRUE(found);
}

TEST_F(exploration, the_bureau_opens_the_outer_places_and_its_tasks) {
  // Emptied first, so the exact lists below hold only what the event itself adds.
  sp().yuezhou_map.clear();
  sp().qizhou_map.clear();
  sp().lanzhou_map.clear();
  serve({397});
  EXPECT_THAT(sp().yuezhou_map, ElementsAre(2));
  EXPECT_THAT(sp().qizhou_map, ElementsAre(9));
  EXPECT_THAT(sp().lanzhou_map, ElementsAre(10));
  EXPECT_TRUE(seen("解锁新地图:启州——炽热之墟"));
  const auto& capital = sp().area_maps.at(0);
  const auto hq = std::find_if(capital.begin(), capital.end(), [](const auto& a) { return a.name == "山海司本部"; });
  ASSERT_NE(hq, capital.end());
  EXPECT_EQ(hq->event_id, 458);
  EXPECT_EQ(hq->point, 10);
  close_all();

  // The tree demon delivered: the depths open and the first hunting task is done.
  auto hunt = std::make_shared<game::task>();
  hunt->small_type = 0;
  auto other = std::make_shared<game::task>();
  other->small_type = 1;
  // The hunting task stands second, so removing it shows that it is found by its small_type and
  // not by its position.
  sp().ordinary_task_list = {other, hunt};
  p().money = 0;
  serve({461});
  EXPECT_THAT(sp().yuezhou_map, Contains(3));
  ASSERT_EQ(sp().ordinary_task_list.size(), 1u);
  EXPECT_EQ(sp().ordinary_task_list.front(), other);
  EXPECT_EQ(p().money, 5);
  EXPECT_TRUE(item::check_have_danyao_item(p().bag, 1, item_type::danyao, game::item_rank::blue));
}

TEST_F(exploration, the_disaster_task_is_refused_to_the_bureau_and_cursed_for_the_locusts) {
  sp().world_nd.name = "蝗灾";
  sp().world_nd.type = game::nature_disaster_type::huangzai;
  sp().area_maps.at(0).emplace_back("紧急榜文", 435, 10);
  p().team.teamtype = game::team_type::shanhai;
  serve({406});
  EXPECT_EQ(text(), "但是你作为山海司的人员被禁止参加这种任务");
  // The refusal must leave the task untaken, because the same notice is accepted below once the
  // player has left the bureau.
  EXPECT_FALSE(sp().world_nd.is_task);
  close_all();

  p().team.teamtype = game::team_type::none;
  serve({406});
  EXPECT_THAT(text(), HasSubstr("你毅然决然的承接了平定蝗灾的任务"));
  EXPECT_THAT(text(), HasSubstr("(获得万象匣*1)"));
  EXPECT_EQ(held(18, item_type::wupin), 1);
  EXPECT_TRUE(p().contains_buff(9));
  EXPECT_TRUE(sp().world_nd.is_task);
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(0), "紧急榜文"));
}

TEST_F(exploration, the_peach_spring_opens_and_takes_the_player_there) {
  // Cleared so that 17 is the only entry expected. The place is both added to the map and made the
  // current one.
  sp().yuezhou_map.clear();
  serve({79});
  answer("循着花香走进桃林");
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(only_panel().event_id, 81);
  EXPECT_THAT(sp().yuezhou_map, ElementsAre(17));
  EXPECT_EQ(sp().now_place, 17);
  EXPECT_TRUE(seen("解锁新地图:月州——桃花源"));
}

TEST_F(exploration, the_shapes_on_the_isle_are_seen_once) {
  // The entry has to be there beforehand, or its absence after the event would prove nothing.
  game::event_acdata::add(sp().area_maps.at(5), "前面似乎有人影", 575, 30);
  serve({575});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(5), "前面似乎有人影"));
  EXPECT_FALSE(ui().enemys.empty());
}

}  // namespace
