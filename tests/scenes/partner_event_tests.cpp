/*
 * Runs the partners' story events on the real screen and compares the text, the answers and the
 * game state afterwards. A test sets up the player, the partners and the places, serves an event
 * id, reads or answers the panel that appears, and closes it before serving the next. Player, save
 * and partner list last for the whole test, so loops over cases reset what an earlier round left.
 * Longer tests follow a chain in which one event adds the action that leads to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "story_fixture.hpp"
#include "panels/character_panel.hpp"
#include "persistence/player_data.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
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

// The partners' events on the real screen, opened from the queue and answered as a person answers.
struct partner_events : game_scene_test::story_fixture {
  // Closes the shown event; what it queued (the heart's own events among them) is dropped.
  void close() {
    // The queue is emptied before the panel goes, so that no follow-up event can open in its place
    // and be taken for the next one served.
    sp().next_event.clear();
    engine::destroy(only_panel().object());
    rt.frames(2);
  }
  std::shared_ptr<game::npc> join(int id) {
    // Adds by id and then looks the partner up, so the test holds the object the partner tool
    // itself finds, and changes made by events can be read from it.
    game::partner_tool::add_partner(id);
    return game::partner_tool::find_partner_by_id(id);
  }
  static std::vector<std::string> action_names(const std::vector<game::event_acdata>& l) {
    std::vector<std::string> names;
    for (const auto& a : l) names.push_back(a.name);
    return names;
  }
  std::vector<game::event_acdata>& place(int id) { return sp().area_maps.at(static_cast<std::size_t>(id)); }
  bool has_timer(int id) const {
    // Timers are matched by the event they will add. Fight ids are passed here as well, since a
    // timed fight is stored in the same field.
    return std::any_of(sp().timing_list.begin(), sp().timing_list.end(), [id](const auto& t) { return t->add_event == id; });
  }
};

// ---- The gift.

struct gift_amounts : partner_events {
  std::shared_ptr<game::npc> to;
  // The receiver is both listed among the npcs and selected on the screen. The starting heart
  // value of 10 is the base for the running totals in the test.
  void SetUp() override {
    partner_events::SetUp();
    to = std::make_shared<game::npc>();
    to->name = "柳三娘";
    to->gender = game::gender_type::female;
    to->heart_value = 10;
    sp().npcs.push_back(to);
    ui().now_select_character = to;
  }
  void give(game::item_type kind, int id, int rank, bool liked) {
    auto gift = game::item::get_item_list(kind).value().at(static_cast<std::size_t>(id));
    // Rank and taste are overwritten on the item, so the result depends on the arguments and not
    // on what the item list holds for that id. The gift is always of the fish kind; only the
    // receiver's liking changes.
    gift->rank = static_cast<game::item_rank>(rank);
    gift->gift_type = {game::gift_type::fish};
    to->like_gift_type = {liked ? game::gift_type::fish : game::gift_type::wood};
    panel<game::character_panel>().now_character_gift = gift;
    serve({event::zengli});
  }
};

// A rank-4 favourite from a charming and handsome giver counts 2 + 1 + 1 + 2; an insult costs two
// whatever the bonuses and names none; a treasure is never refused.
TEST_F(gift_amounts, every_bonus_adds_and_an_insult_costs_two_whatever_the_bonuses) {
  // The skill adds 1 and the combo adds 2, which leaves 3 for the gift itself: 10 + 6 = 16.
  p().this_deskills.push_back(game::ids::deskill::juedai_fenghua);
  p().combo.push_back(game::ids::combo::renyuan);
  give(game::item_type::wupin, 4, 4, true);
  EXPECT_THAT(shown_text(), HasSubstr("收到你贵重的"));
  EXPECT_THAT(shown_text(), HasSubstr("可以看出来她很喜欢你的礼物(好感+6)【触发绝代风华效果:好感额外+1】【触发仪表堂堂效果:好感额外+2】"));
  EXPECT_EQ(to->heart_value, 16);
  close();

  // Guards the premise: item 0 has to be on the list of useless things, or the next gift would not
  // be an insult.
  ASSERT_THAT(game::npc::not_use_wupin, Contains(0));
  // Rank 4 and both bonuses are still in force, yet the value drops by exactly 2, from 16 to 14,
  // and the text mentions no bonus.
  give(game::item_type::wupin, 0, 4, false);
  EXPECT_THAT(shown_text(), HasSubstr("感觉你根本没有诚意很不爽(好感-2)"));
  EXPECT_THAT(shown_text(), Not(HasSubstr("触发")));
  EXPECT_EQ(to->heart_value, 14);
  close();

  p().this_deskills.clear();
  p().combo.clear();
  // Id 0 again, but as another kind of item: the list of useless things does not apply to it, so
  // even a disliked gift adds 1, from 14 to 15.
  give(game::item_type::fabao, 0, 1, false);
  EXPECT_THAT(shown_text(), HasSubstr("对这个物品的喜爱度一般(好感+1)"));
  EXPECT_EQ(to->heart_value, 15);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// ---- The marriage and the joint cultivation.

// One spouse in 蚀月 and the other out breaks the sect's law: both are hunted. Both in or both out
// is no breach.
TEST_F(partner_events, a_marriage_across_the_shiyue_sect_marks_both_and_no_other_does) {
  struct sect_case {
    bool player_in;
    bool wife_in;
  };
  // All four combinations of inside and outside, so that neither the player's sect nor the wife's
  // can decide the outcome alone.
  for (const auto& c : {sect_case{true, false}, sect_case{false, true}, sect_case{true, true}, sect_case{false, false}}) {
    // The mark from a breach would otherwise still be on the player in the next round, and the
    // former wife would still be in the list.
    ui().partners.clear();
    p().buff_list.clear();
    p().team = game::team{c.player_in ? game::team_type::shiyue : game::team_type::none};
    auto wife = std::make_shared<game::npc>();
    wife->id = 30;
    wife->name = "沈碧";
    wife->is_partner = true;
    wife->is_wife = true;
    wife->team = game::team{c.wife_in ? game::team_type::shiyue : game::team_type::none};
    ui().partners.push_back(wife);
    ui().now_select_character = wife;
    serve({event::jiehun});
    EXPECT_THAT(shown_text(), HasSubstr("你和" + wife->_name() + "一起历经风雨"));
    // A breach is exactly one of the two being inside: true and false gives true, while two equal
    // values give false.
    const bool breach = c.player_in != c.wife_in;
    EXPECT_EQ(p().contains_buff(game::ids::buff::zhanyi), breach) << c.player_in << c.wife_in;
    EXPECT_EQ(wife->contains_buff(game::ids::buff::zhanyi), breach) << c.player_in << c.wife_in;
    if (breach) {
      // Looked for among what has been seen, not in the event's own text, because the warning is
      // separate from the wedding story.
      EXPECT_TRUE(seen("因为触发蚀月不能与外人通婚的禁忌被视为蚀月谷的叛逆将要被追杀了"));
    }
    close();
  }
}

TEST_F(partner_events, the_named_brides_have_their_own_weddings) {
  p().money = 0;
  p().justice = 0;
  p().gender = game::gender_type::male;
  // No water and some fire makes the player one of fire, which the extra event checked below
  // depends on.
  p().water = 0;
  p().fire = 5;
  p().get_strength();
  auto jingyao = join(partner::jingyao);
  jingyao->is_wife = true;
  ui().now_select_character = jingyao;
  // Taken before the wedding, so the checks can show that exactly one event was added and that it
  // went to the end of the pool.
  const auto pool = sp().ordinary_event_pool.size();
  serve({event::jiehun});
  EXPECT_THAT(shown_text(), HasSubstr("在与靖瑶日益相处之下"));
  EXPECT_THAT(shown_text(), HasSubstr("(财富+20,道义+3)"));
  EXPECT_EQ(p().money, 20);
  EXPECT_EQ(p().justice, 3);
  EXPECT_EQ(sp().ordinary_event_pool.size(), pool + 1);
  EXPECT_EQ(sp().ordinary_event_pool.back(), event::jingyao_sixiang) << "a wife of the sea pines beside a player of fire";
  close();

  // The first bride is removed so that the second wedding finds a single wife.
  ui().partners.clear();
  auto friend_ = join(partner::yu_zhiqing);
  friend_->is_wife = true;
  ui().now_select_character = friend_;
  serve({event::jiehun});
  EXPECT_THAT(shown_text(), HasSubstr("你意气风发的骑着一匹白马前去迎亲"));
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::qingmei_zhuma));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// Inside 合欢宗 with the gourd: 16 to both and no body art; outside without it: 10 and 4 body art.
TEST_F(partner_events, joint_cultivation_pays_by_the_sect_and_the_gourd) {
  struct case_ {
    bool hehuan;
    bool gourd;
    int gain;
    int body_cost;
  };
  // The gain is 10, plus 2 inside the sect, plus 4 with the gourd: 10, 12, 14 or 16. The loss of 4
  // body art depends on the sect alone; the gourd does not prevent it.
  for (const auto& c : {case_{true, true, 16, 0}, case_{false, false, 10, 4}, case_{false, true, 14, 4}, case_{true, false, 12, 0}}) {
    ui().partners.clear();
    // The first round leaves a gourd in the bag, which would turn the second round's 10 into 14.
    p().bag.clear();
    p().team = game::team{c.hehuan ? game::team_type::hehuan : game::team_type::none};
    if (c.gourd) game::item::add_item_to_bag(p(), 7, game::item_type::wupin, 1);
    // Fire is the only element the player has, and the wife is given only fire as well, so the
    // whole gain can be read from that one value.
    p().gold = 0, p().wood = 0, p().water = 0, p().ground = 0, p().fire = 10;
    p().get_strength();
    p().body_art = 20;
    auto wife = std::make_shared<game::npc>();
    wife->id = 30;
    wife->is_partner = true;
    wife->is_wife = true;
    wife->fire = 10;
    wife->get_strength();
    ui().partners.push_back(wife);
    serve({event::shuangxiu});
    const std::string n = std::to_string(c.gain);
    EXPECT_EQ(p().fire, 10 + c.gain) << c.hehuan << c.gourd;
    EXPECT_EQ(wife->fire, 10 + c.gain) << c.hehuan << c.gourd;
    EXPECT_EQ(p().body_art, 20 - c.body_cost) << c.hehuan << c.gourd;
    if (c.hehuan) {
      // The screen names power by the player's race, and shows blanks as no-break spaces.
      EXPECT_THAT(shown_text(), HasSubstr("(灵力+" + n + ",配偶灵力+" + n + ")"));
      EXPECT_THAT(shown_text(), Not(HasSubstr("吃不消")));
    } else {
      EXPECT_THAT(shown_text(), HasSubstr("身体不是很吃得消。(灵力+" + n + ",体术\u00a0-\u00a04,配偶灵力+" + n + ")"));
    }
    close();
  }
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::shuangxiu));
}

// ---- The spider girl's name.

TEST_F(partner_events, the_spider_girl_takes_a_name_once_and_an_empty_pool_changes_nothing) {
  // A pool of one makes the draw certain, and the same draw leaves it empty for the second half of
  // the test.
  sp().spider_sprite_girl_pool = {"看起来修为不低的蜘蛛精。"};
  serve({event::zhizhu_jing_xianshen.at(0)});
  EXPECT_THAT(shown_text(), HasSubstr("她是看起来修为不低的蜘蛛精。"));
  EXPECT_EQ(sp().spider_sprite_girl_name, "看起来修为不低的蜘蛛精。");
  EXPECT_THAT(sp().spider_sprite_girl_pool, IsEmpty());
  close();
  // Another event of the same group, now with nothing left to draw: its text names nobody, and the
  // name already given is kept.
  serve({event::zhizhu_jing_xianshen.at(2)});
  EXPECT_THAT(shown_text(), Not(HasSubstr("蜘蛛精")));
  EXPECT_EQ(sp().spider_sprite_girl_name, "看起来修为不低的蜘蛛精。");
  EXPECT_FALSE(errors_logged()) << first_error();
}

// ---- The life events.

// The war god's last step waits for the mark and for the herb to be gone from the forest's depths.
TEST_F(partner_events, the_war_god_ascends_only_with_the_mark_and_the_herb_taken) {
  // The herb is placed by hand and the mark set, so of the two conditions only the herb stands in
  // the way at first.
  game::event_acdata::add(place(3), "那有一个珍贵草药", event::zhengui_caoyao, 15);
  sp().is_wusheng_jinseyinji = true;
  serve({event::body_art_ascension});
  EXPECT_THAT(shown_answers(), ElementsAre("继续")) << "the herb still grows";
  close();
  // Removed by the same name it was added under; the mark is untouched, so the change in the
  // answers comes from the herb.
  game::event_acdata::remove(place(3), "那有一个珍贵草药", 0);
  serve({event::body_art_ascension});
  EXPECT_THAT(shown_text(), HasSubstr("你已经超出世间的强大,"));
  EXPECT_THAT(shown_text(), HasSubstr("你是武圣" + p()._name() + ",而那个神秘人,则是你上一世的肉身。"));
  EXPECT_THAT(shown_answers(), ElementsAre("飞升"));
  // The only answer must also lead to the ascension event, not just carry the right label.
  EXPECT_THAT(only_panel().shown_event()->select_goto, ElementsAre(event::wushen_feisheng));
  close();
  // The other condition on its own: the herb is still gone, but without the mark the ending is
  // withheld again.
  sp().is_wusheng_jinseyinji = false;
  serve({event::body_art_ascension});
  EXPECT_THAT(shown_answers(), ElementsAre("继续"));
}

TEST_F(partner_events, the_plague_takes_the_partners_too_and_the_friend_of_shiyue_seems_familiar) {
  serve({event::wenyi});
  EXPECT_TRUE(p().contains_buff(game::ids::buff::tishu_sun_1));
  // Nobody has joined yet, so the line about partners must be missing; the second plague below is
  // the counterpart.
  EXPECT_THAT(shown_text(), Not(HasSubstr("【伙伴也得了瘟疫】")));
  close();

  p().team = game::team{game::team_type::shiyue};
  p().gender = game::gender_type::female;
  // Checked beforehand, so that finding the achievement afterwards proves this event granted it.
  EXPECT_THAT(achievements(), Not(Contains(game::ids::achievement::jieban_tongxing)));
  serve({event::yu_zhiqing_qingmei});
  EXPECT_THAT(shown_text(), HasSubstr("你和他从小一起练习捕捉毒物"));
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::jieban_tongxing)) << "the first companion";
  const auto friend_ = game::partner_tool::find_partner_by_id(partner::yu_zhiqing);
  ASSERT_NE(friend_, nullptr);
  close();
  // Serving the same event twice must not add him again: one partner before, one partner after.
  serve({event::yu_zhiqing_qingmei});
  EXPECT_EQ(ui().partners.size(), 1u) << "the friend joins once";
  close();

  p().buff_list.clear();
  serve({event::wenyi});
  EXPECT_THAT(shown_text(), HasSubstr("【伙伴也得了瘟疫】"));
  // He joined after the first plague, so this mark can only come from the second.
  EXPECT_TRUE(friend_->contains_buff(game::ids::buff::tishu_sun_1));
}

// ---- 靖瑶.

TEST_F(partner_events, the_slave_market_sells_her_once_and_only_for_the_price) {
  // One short of the price of 10. The refusal must leave the money at 9 and bring no partner.
  p().money = 9;
  serve({event::nuli_shichang});
  // The entry is gone from the place as soon as the event is shown, before any answer, so
  // declining or being too poor does not keep the market open.
  EXPECT_THAT(action_names(place(0)), Not(Contains("奴隶市场")));
  answer("买下鲛人");
  EXPECT_THAT(shown_text(), HasSubstr("奴隶贩子报出的价格你无力支付"));
  EXPECT_FALSE(game::partner_tool::check_contains_partner(partner::jingyao));
  EXPECT_EQ(p().money, 9);
  close();
  p().money = 10;
  // The purchase is served directly because the market can no longer be entered. Exactly 10 is
  // enough and leaves 0.
  serve({event::goumai_jingyao});
  EXPECT_THAT(shown_text(), HasSubstr("靖瑶已加入人物列表"));
  EXPECT_TRUE(game::partner_tool::check_contains_partner(partner::jingyao));
  EXPECT_EQ(p().money, 0);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The chain of her talks ends at the east sea: the silk needs both materials, the road opens two
// places and puts the player in the sea.
TEST_F(partner_events, her_talks_lead_to_the_east_sea) {
  auto jingyao = join(partner::jingyao);
  serve({event::jingyao_heyu});
  EXPECT_THAT(shown_answers(), ElementsAre("抱抱她", "询问家的位置"));
  // This action is there before any answer is given, while the outing checked further down comes
  // from the answer about her home.
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Contains("有事跟你说"));
  answer("询问家的位置");
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Contains("去逛街"));
  close();

  serve({event::jingyao_youhua});
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Contains("织鲛绡"));
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Contains("前往静谧之海"));
  // A talk that has been held removes its own action, and the two that follow from it take its
  // place.
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Not(Contains("有事跟你说")));
  close();

  // Only one of the two materials is in the bag, so the request must fail. The whole text is
  // compared, including the two wide spaces that indent it.
  game::item::add_item_to_bag(p(), 17, game::item_type::lingbao, 1);
  serve({event::zhi_jiaoxiao});
  EXPECT_EQ(shown_text(), "\u3000\u3000你没有收集到一份蜘蛛丝和水灵石的话鲛人是没有办法织鲛绡的。");
  close();
  game::item::add_item_to_bag(p(), 2, game::item_type::lingbao, 1);
  serve({event::zhi_jiaoxiao});
  EXPECT_THAT(shown_text(), HasSubstr("你将一份蜘蛛丝和水灵石交给靖瑶,"));
  EXPECT_EQ(game::item::get_item_num(p().bag, 13, game::item_type::wupin), 1);
  // The weaving uses up its material: having it in the bag once does not pay for a second piece.
  EXPECT_FALSE(game::item::check_have_item(p().bag, 17, game::item_type::lingbao, 1));
  close();

  serve({event::qianwang_donghai});
  // The silk woven just before is still in the bag, and that is what this text refers to in place
  // of the missing pill.
  EXPECT_THAT(shown_text(), HasSubstr("你还没有准备好避水丹不过还是有鲛人织的鲛绡的,"));
  EXPECT_EQ(std::count(sp().donghai_map.begin(), sp().donghai_map.end(), 4), 1);
  EXPECT_EQ(std::count(sp().donghai_map.begin(), sp().donghai_map.end(), 5), 1);
  EXPECT_EQ(sp().now_stay_zhouname, "东海");
  // The player is put in place 5, one of the two the road has just opened.
  EXPECT_EQ(sp().now_place, 5);
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Contains("去海里玩"));
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Not(Contains("前往静谧之海")));
  close();
  // Shown again (a reopened save), the road lists each place once.
  serve({event::qianwang_donghai});
  EXPECT_EQ(std::count(sp().donghai_map.begin(), sp().donghai_map.end(), 4), 1);
  EXPECT_EQ(std::count(sp().donghai_map.begin(), sp().donghai_map.end(), 5), 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// With the water guardian alive the walk meets him and the bandits come a year later; without him
// it is only a pleasant walk.
TEST_F(partner_events, the_walk_meets_the_water_guardian_while_he_lives) {
  auto jingyao = join(partner::jingyao);
  // Added by hand because the earlier talk that offers the outing is not played here; without it
  // the check that the walk removes its action would prove nothing.
  game::event_acdata::add(jingyao->jiaohu_pool, "去逛街", event::jingyao_guangjie, 10);
  sp().sixiang_pool = {game::element::water};
  serve({event::jingyao_guangjie});
  EXPECT_THAT(shown_text(), HasSubstr("忽然你看见你前面的人群纷纷散开"));
  EXPECT_TRUE(has_timer(game::ids::fight::shanzei_qiang_jingyao));
  EXPECT_THAT(action_names(jingyao->jiaohu_pool), Not(Contains("去逛街")));
  close();
  // The timer from the first walk would still be found and would make the check for its absence
  // fail.
  sp().timing_list.clear();
  // Another guardian remains, so it is the water one in particular that decides which walk is
  // shown, not an empty pool.
  sp().sixiang_pool = {game::element::gold};
  const int heart = jingyao->heart_value;
  serve({event::jingyao_guangjie});
  EXPECT_THAT(shown_text(), HasSubstr("你们逛得很开心(好感+1)"));
  EXPECT_FALSE(has_timer(game::ids::fight::shanzei_qiang_jingyao));
  EXPECT_GT(jingyao->heart_value, heart);
}

TEST_F(partner_events, play_in_water_melts_the_pool_with_fire_in_winter) {
  join(partner::jingyao);
  // Season 3 is winter. Both elements start at 0, so having no fire does not close this path, and
  // the gain of 5 goes to fire alone.
  sp().season = 3;
  p().fire = 0;
  p().water = 0;
  serve({event::jingyao_wanshui});
  EXPECT_THAT(shown_text(), HasSubstr("调动自己的火炁把池子的水烧化了。"));
  EXPECT_THAT(shown_text(), HasSubstr("(火炁+5,好感+2)"));
  EXPECT_EQ(p().fire, 5);
  EXPECT_EQ(p().water, 0);
}

// ---- The fairy of the thunder sea.

TEST_F(partner_events, the_fairy_arc_runs_from_the_camp_to_her_answer) {
  serve({event::xunzhao_qingxi_jiangjun});
  // Place 8 must hold this action and nothing else, while place 6 may have others beside the new
  // one.
  EXPECT_THAT(action_names(place(8)), ElementsAre("营地的鲛人"));
  EXPECT_THAT(action_names(place(6)), Contains("山顶"));
  close();
  // She has to be a partner before the climb, because the text tells how the two lose each other
  // in the fog.
  join(partner::jingyao);
  serve({event::leitinghai_shanding});
  EXPECT_THAT(shown_text(), HasSubstr(",你和靖瑶在大雾中不知怎么的走散了,你恍惚间走到一个亭子前,"));
  // Read while the event is already showing, so the 2 points counted below come from the answer
  // and not from opening it.
  const int wit = p().intelligence;
  answer("走进亭子");
  EXPECT_EQ(p().intelligence, wit + 2);
  EXPECT_THAT(achievements(), Contains(game::ids::achievement::xianzi_xiangjian));
  // From here place 6 carries the story: the peak gives way to the fish, and putting off the
  // answer later adds the return visit.
  EXPECT_THAT(action_names(place(6)), Not(Contains("山顶")));
  EXPECT_THAT(action_names(place(6)), Contains("一条游鱼"));
  close();

  serve({event::xianzi_youyu});
  EXPECT_THAT(shown_text(), HasSubstr(",并且特别嘱咐不要带着靖瑶,只你一人上山即可。你找了个借口支开靖瑶,决定前往"));
  EXPECT_THAT(action_names(place(6)), Not(Contains("一条游鱼")));
  close();

  serve({event::xianzi_wenhua});
  answer("容我再想想");
  EXPECT_THAT(shown_text(), HasSubstr(",正好碰到在四处找你的靖瑶。"));
  EXPECT_THAT(action_names(place(6)), Contains("再访仙子"));
  close();

  // She fell: the scale the player carries serves as the token, and none is given.
  ui().partners.clear();
  game::item::add_item_to_bag(p(), game::ids::item::lingbao::jingyao_yiwu.id, game::item_type::lingbao, 1);
  serve({event::xianzi_zaifang});
  answer("答应她");
  EXPECT_THAT(shown_text(), HasSubstr("蓉渊仙子听到你肯定的答复后微微一笑道:“没想到你身为人类"));
  EXPECT_THAT(shown_text(), HasSubstr("不过你可以使用你身上的应龙鳞"));
  EXPECT_THAT(shown_text(), HasSubstr("”后续蓉渊仙子表示"));
  // Still exactly one: the scale was neither taken as payment nor handed out a second time.
  EXPECT_EQ(game::item::get_item_num(p().bag, game::ids::item::lingbao::jingyao_yiwu.id, game::item_type::lingbao), 1);
  EXPECT_THAT(action_names(place(6)), Not(Contains("再访仙子")));
  EXPECT_TRUE(std::any_of(sp().npcs.begin(), sp().npcs.end(),
                          [](const auto& n) { return n->id == game::ids::npc::rongyuan_xianzi; }));
  close();

  // Neither her nor the scale: the fairy hands one over.
  p().bag.clear();
  // Serves her answer directly, the return visit being used up. The partner list is still empty
  // and the bag has just been cleared, so the single scale found afterwards must be her gift.
  serve({event::xianzi_daying});
  EXPECT_THAT(shown_text(), HasSubstr("还没有起兵的凭证"));
  EXPECT_EQ(game::item::get_item_num(p().bag, game::ids::item::lingbao::jingyao_yiwu.id, game::item_type::lingbao), 1);
  EXPECT_EQ(std::count_if(sp().npcs.begin(), sp().npcs.end(),
                          [](const auto& n) { return n->id == game::ids::npc::rongyuan_xianzi; }),
            1)
      << "a second yes makes no second fairy";
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
