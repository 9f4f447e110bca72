/*
 * Checks what the outcome event tells, offers and changes once a battle is over. Most tests name
 * the fight and its result by hand and serve the event at once; the lost battles are fought on the
 * real panel, to show that it hands over a defeat in the same way. A table holds the fights whose
 * stories differ, and single tests take the cases that hang on a random draw, on several rounds or
 * on a further press. Foe, character and world are set up before the outcome is served, because
 * the event reads them while it builds its text.
 */
#include <gmock/gmock.h>

#include <functional>

#include "combat/fight_script.hpp"
#include "engine/random.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/checked.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/npc.hpp"
#include "world/skill.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace ev = game::ids::event;
namespace fight = game::ids::fight;
namespace items = game::ids::item;
using game::element;
using game::team_type;

// The outcome of a finished battle on the real game screen: the fight that ended and whether it was
// won are set as the battle panel leaves them, then the outcome is served as the panel serves it.
struct battle_outcome : game_scene_test::game_scene_fixture {
  // Draws that a test scripted but did not use up must not reach the next one.
  void TearDown() override {
    engine::random::clear_script();
    game_scene_fixture::TearDown();
  }

  // A lone foe of the given realm rank, named as the prepared fight names it.
  std::shared_ptr<game::player> foe(const std::string& name, game::gender_type gender = game::gender_type::male,
                                    int rank = 1) {
    // The list is emptied and afterwards set to this foe alone, so there is exactly one foe
    // whatever creat_a_enemy() did with the list.
    ui().enemys.clear();
    const auto f = ui().creat_a_enemy(name, false, 100, 100, game::race::man, gender, element::gold, team_type::none);
    f->change_jingjie(team_type::none, rank);
    ui().enemys = {f};
    ui().enemy_name = name;
    // A case that needs a prefix has to set it after calling foe(), as the disaster case does.
    ui().enemy_qianzhui.clear();
    return f;
  }
  // Puts a character into the world at the player's place and selects it, as fights against a
  // known character need. The id is fixed, so a second call adds another character with the same
  // id. The favour of 10 is the base that the spar test measures from.
  std::shared_ptr<game::npc> character(const std::string& name) {
    auto n = game::npc::creat_partner();
    n->name = name;
    n->id = 1003;
    n->npc_id = "散修";
    n->heart_value = 10;
    n->now_place = sp().now_place;
    sp().npcs.push_back(n);
    ui().now_select_character = n;
    return n;
  }
  void outcome_of(int fight_id, bool won) {
    // Both values must stand before the event is served, since it picks its story by them while it
    // opens.
    ui().fight_id = fight_id;
    sp().fight_result = won;
    serve({ev::zhandou_jieguo});
  }
  // Reads the newest panel. When an outcome opens a further event on top, use panels().front() for
  // the outcome's own text.
  std::string shown() const { return panels().back()->event_info->value; }
  bool holds(int id, game::item_type kind, int num = 1) const { return game::item::check_have_item(p().bag, id, kind, num); }
  // Lets the named ids be passed as one value, so id and kind cannot be mixed up.
  bool holds(game::ids::item_id what, int num = 1) const { return holds(what.id, what.kind, num); }
};

// One row of the outcome table: the fight, its result, what the world held before, and what the
// outcome panel shows and changed.
struct outcome_case {
  // Becomes part of the test's name, so it must be unique in the table and hold nothing but
  // letters, digits and underscores.
  const char* name;
  int fight_id;
  bool won;
  // May be null, as may the other function: both are tested before they are called.
  std::function<void(battle_outcome&)> before;
  const char* words;
  std::vector<std::string> answers;
  std::function<void(battle_outcome&)> after;
};

struct battle_outcome_table : battle_outcome, ::testing::WithParamInterface<outcome_case> {};

TEST_P(battle_outcome_table, tells_the_fights_story_and_makes_its_changes) {
  const outcome_case& c = GetParam();
  // Known skills can change the gains, so the player starts with none and a case adds the one it
  // is about.
  p().skill.clear();
  // The default foe is set first, so that a case can put its own in its place.
  foe("山道上的恶徒");
  if (c.before) c.before(*this);
  outcome_of(c.fight_id, c.won);
  // The outcome must be the oldest open panel; a further one above it is allowed.
  ASSERT_EQ(open_ids().front(), ev::zhandou_jieguo) << first_error();
  EXPECT_THAT(shown(), HasSubstr(c.words)) << "the power is named for the race: 综合实力 reads 灵力 for a man";
  EXPECT_THAT(answers(*panels().front()), ElementsAreArray(c.answers));
  if (c.after) c.after(*this);
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The table is built before a scene exists. That is why the changes are functions taking the
// fixture: they run inside the test, when player and world are there.
const outcome_case outcome_cases[] = {
    {"plain_foe_offers_kill_and_spare", fight::diaocha_yaoqi, true, nullptr, "他愿意用以下物品来换你饶他一命:",
     {"抹除山道上的恶徒", "饶山道上的恶徒一命"}, nullptr},
    {"hehuan_against_the_other_gender", fight::xinhun_qizi, true,
     [](battle_outcome& t) {
       // The third answer needs the sect and a foe of the other gender. The foe is replaced by a
       // woman, so the words speak of her too.
       t.p().team = game::team(team_type::hehuan);
       t.p().gender = game::gender_type::male;
       t.foe("蛛娘", game::gender_type::female);
     },
     "她愿意用以下物品来换你饶他一命:", {"抹除蛛娘", "饶蛛娘一命", "使用采阴补阳术"}, nullptr},
    {"ghost_of_the_festival", fight::zhongyuan_egui, true,
     [](battle_outcome& t) { t.p().body_art = 50; },
     "(额外寿命+1,灵力+10,体术+10)", {},
     [](battle_outcome& t) {
       // The body's art goes from 50 to 60, which matches the +10 in the words.
       EXPECT_EQ(t.sp().extra_life_num, 1);
       EXPECT_EQ(t.p().body_art, 60);
     }},
    {"sparrow_grade_criminal", fight::tongji_jiaque, true,
     [](battle_outcome& t) { t.foe("家雀·江洋小贼"); },
     "(功绩+1,灵力+1,体术+1,贡献+1)", {}, [](battle_outcome& t) { EXPECT_EQ(t.p().team.gongxian, 1); }},
    {"disaster_grade_criminal_with_the_bodys_art", fight::tongji_jiaque, true,
     [](battle_outcome& t) {
       // The prefix makes the foe disaster grade. With the art learnt, 灵力 and 体术 rise by 12 while
       // 功绩 and 贡献 stay at 10; without a prefix, the sparrow case above gives 1 of each.
       t.foe("屠城魔头");
       t.ui().enemy_qianzhui = "天灾·";
       game::skill::add_skill(t.p(), game::ids::skill::duanti_jue, 2);
     },
     "(功绩+10,灵力+12,体术+12,贡献+10)", {}, [](battle_outcome& t) { EXPECT_EQ(t.p().team.gongxian, 10); }},
    {"fifth_garuda_gives_the_book", fight::jialouluo, true,
     [](battle_outcome& t) {
       // Four wins are already counted, so this is the fifth, the one that brings the book. A draw
       // of exactly 0.4 misses the heart, which is checked below.
       t.sp().tianqingburan_timer = 4;
       engine::random::script_floats({0.4f});
     },
     "化为了一堆灰烬。,还发现了一本《天青不染》。", {},
     [](battle_outcome& t) {
       EXPECT_TRUE(t.holds(items::gongfa::xuanming_shuijing));
       EXPECT_FALSE(t.holds(items::lingbao::fengyao_shi));
     }},
    {"sixth_garuda_only_its_heart", fight::jialouluo, true,
     [](battle_outcome& t) {
       // One win later there is no book. The draw of 0.39 lies just below the bound, so the heart
       // is found, and the count goes from 5 to 6.
       t.sp().tianqingburan_timer = 5;
       engine::random::script_floats({0.39f});
     },
     "化为了一堆灰烬。你在灰烬中发现了一颗纯青琉璃心。", {},
     [](battle_outcome& t) {
       EXPECT_FALSE(t.holds(items::gongfa::xuanming_shuijing));
       EXPECT_TRUE(t.holds(items::lingbao::fengyao_shi));
       EXPECT_EQ(t.sp().tianqingburan_timer, 6);
     }},
    {"monster_of_the_sea_shore", fight::difang_yaowu, true,
     [](battle_outcome& t) {
       // The place decides the gain: place 4 raises water from 10 to 17, while place 1 in the next
       // case gives nothing.
       t.sp().now_place = 4;
       t.p().water = 10;
     },
     "经过此战你觉得你的力量提升了(水炁+7)", {}, [](battle_outcome& t) { EXPECT_EQ(t.p().water, 17); }},
    {"monster_of_a_place_without_a_gain", fight::difang_yaowu, true, [](battle_outcome& t) { t.sp().now_place = 1; },
     "硝烟散尽,胜负已分。", {}, nullptr},
    {"bandits_sent_by_the_water_guardian", fight::shanzei_qiang_jingyao, true,
     [](battle_outcome& t) { t.sp().sixiang_pool = {element::gold, element::water}; }, "竟然是山海司的玄武卫！",
     {"准备战斗"}, nullptr},
    {"water_guardian_wins_and_jingyao_tells", fight::xuanwu_wei, false,
     [](battle_outcome& t) { t.sp().is_konw_jiaoren_id = false; }, "很抱歉没有告诉你我的真实身份——漓祇公主",
     {"抱起靖瑶"}, [](battle_outcome& t) { EXPECT_TRUE(t.sp().is_konw_jiaoren_id); }},
    {"water_guardian_slain", fight::xuanwu_wei, true,
     [](battle_outcome& t) { t.sp().sixiang_pool = {element::gold, element::water}; }, "(好感+5,悬赏+40,鲛珠+5)", {},
     [](battle_outcome& t) {
       // Water leaves the pool and gold stays, so the right guardian was taken out and not simply
       // the first.
       EXPECT_THAT(t.sp().sixiang_pool, ElementsAre(element::gold));
       EXPECT_EQ(t.p().reward_money, 40);
       EXPECT_TRUE(t.holds(items::jiao_zhu, 5));
     }},
    {"butterfly_lady_wins", fight::chixuedie_chaoxue, false, nullptr, "你只觉得自己的意识越来越模糊", {"结束转生"},
     nullptr},
    {"asura_king_swallows_the_queue", fight::axiuluo_wang, true,
     [](battle_outcome& t) { t.sp().ordinary_event_pool = {1, 2}; }, "猩红色的黑洞将你吞噬", {"继续"},
     [](battle_outcome& t) { EXPECT_THAT(t.sp().ordinary_event_pool, IsEmpty()); }},
    {"summoned_ghost_tamed", fight::zhaogui, true,
     [](battle_outcome& t) {
       // A caught ghost is kept in the entry of this realm, so the player needs the entry before
       // the fight is settled.
       t.p().jingjie_list.push_back(std::make_shared<game::jingjie>(team_type::wangui, 1, t.ui().p));
       t.sp().wanguizong_zhaogui_gui = {1, 2};
     },
     "制服了鬼首级别的蚀体鬼,在念动法诀过后它变成了一缕青烟被吸附进你随身的纳鬼葫芦中。(收服成功,贡献+4)", {},
     [](battle_outcome& t) {
       EXPECT_EQ(t.p().team.gongxian, 4);
       // Asserted and not merely expected, because front() on an empty list below would be
       // undefined.
       ASSERT_EQ(game::checked(t.p().find_jingjie(team_type::wangui)).nagui_list.size(), 1u);
       // The same object as the beaten foe, not a copy of it.
       EXPECT_EQ(t.p().find_jingjie(team_type::wangui)->nagui_list.front(), t.ui().enemys.front());
     }},
    {"summoned_ghost_general_wounds", fight::zhaogui_once, false,
     [](battle_outcome& t) {
       // The first number picks the kind of ghost and the second its grade: 2 is 鬼首 in the case
       // above, 3 is 鬼将 here and 5 is 鬼帝 below. The learnt art takes 40% off the backlash; the 9%
       // left fits a full loss of 15%, and 100 falls to 91.
       t.sp().wanguizong_zhaogui_gui = {2, 3};
       game::skill::add_skill(t.p(), game::ids::skill::wangui_dizi_a, 2);
       t.p().body_art = 100;
     },
     "没想到鬼将级别的散炁鬼实力如此之强,你没有成功制服它反而被他击伤了你。(灵力体术降低9%(因为千鬼横行减少40%反噬效果))",
     {}, [](battle_outcome& t) { EXPECT_EQ(t.p().body_art, 91); }},
    {"summoned_ghost_emperor_kills", fight::zhaogui, false, [](battle_outcome& t) { t.sp().wanguizong_zhaogui_gui = {0, 5}; },
     "鬼帝级别的鬼实力如此之强", {"结束转生"}, nullptr},
    {"locust_plague_sealed_in_the_box", fight::huangzai_huashen, true,
     [](battle_outcome& t) {
       // Two empty boxes are given and neither is left afterwards, so sealing uses up both for one
       // filled box.
       game::item::add_item_to_bag(t.p(), items::wupin::wanxiang_xia.id, items::wupin::wanxiang_xia.kind, 2);
       t.sp().world_nd.name = "蝗灾";
       t.sp().world_nd.max_year = 3;
       t.sp().world_nd.monster_hp = 500.0f;
     },
     "(获得万象匣(蝗灾化身)*1)", {},
     [](battle_outcome& t) {
       EXPECT_TRUE(t.holds(items::wupin::huangzai_huashen));
       EXPECT_FALSE(t.holds(items::wupin::wanxiang_xia));
       EXPECT_EQ(t.sp().world_nd.max_year, 5);
       EXPECT_EQ(t.sp().world_nd.monster_hp, 0.0f);
       EXPECT_TRUE(game::event_acdata::contains(t.sp().area_maps.at(0), "平定蝗灾复命"));
     }},
    {"tree_demon_felled", fight::zuoluan_shuyao, true,
     [](battle_outcome& t) { game::event_acdata::add(t.sp().area_maps.at(2), "作乱树妖", fight::zuoluan_shuyao, 20); },
     "你成功击杀了树妖,去山海司交付任务吧", {},
     [](battle_outcome& t) {
       // The settled task moves: its entry leaves place 2 and the one for handing it in appears at
       // place 0.
       EXPECT_TRUE(game::event_acdata::contains(t.sp().area_maps.at(0), "交付清除树妖"));
       EXPECT_FALSE(game::event_acdata::contains(t.sp().area_maps.at(2), "作乱树妖"));
     }},
    {"kun_brought_down", fight::kun, true, nullptr, "对生命的感悟也更高了一层。", {},
     [](battle_outcome& t) {
       EXPECT_FALSE(t.sp().have_kun);
       EXPECT_EQ(t.sp().kun_timer, 6);
       EXPECT_TRUE(game::event_acdata::contains(t.sp().area_maps.at(4), "采集鲲的尸体"));
     }},
    {"offering_of_the_third_kind", fight::fengu_jipin, true, [](battle_outcome& t) { t.sp().event_ordinary_value1 = 2; },
     "你成功的向焚谷神献上祭品,获得了一些奖励(贡献+7)", {}, [](battle_outcome& t) { EXPECT_EQ(t.p().team.gongxian, 7); }},
    {"offering_of_no_kind", fight::fengu_jipin, true, [](battle_outcome& t) { t.sp().event_ordinary_value1 = 4; },
     "获得了一些奖励()", {}, [](battle_outcome& t) { EXPECT_EQ(t.p().team.gongxian, 0); }},
    {"mermaids_lost_to_and_the_princess_told", fight::jingyao_bizhan, false,
     [](battle_outcome& t) { t.sp().is_konw_jiaoren_id = false; }, "其实她是漓祗的公主", {},
     [](battle_outcome& t) {
       // Set to false beforehand, so the defeat itself must have told the secret.
       EXPECT_TRUE(t.sp().is_konw_jiaoren_id);
       EXPECT_EQ(t.sp().leitinghai_open_timer, 0);
     }},
    {"killer_of_the_moon_valley", fight::shiyue_zhuisha, true,
     [](battle_outcome& t) { t.p().add_buff(game::ids::buff::zhanyi, 1, 0); }, "(看起来十巫下次好像会派出更厉害的杀手了)", {},
     [](battle_outcome& t) { EXPECT_EQ(t.p().find_buff(game::ids::buff::zhanyi)->value1, 2); }},
    {"dark_heart_broken_by_a_wind_cultivator", fight::heian_xinzang, true,
     [](battle_outcome& t) {
       // Wood and water side by side make wind the main element.
       for (const element e : {element::gold, element::fire, element::ground}) t.p().set_element_value(e, 0);
       // The other three elements were set to zero so that they cannot outweigh this pair, and the
       // strength is worked out before the main element is asked for.
       t.p().set_element_value(element::wood, 1000);
       t.p().set_element_value(element::water, 1000);
       t.p().get_strength();
       // Guards the second book, which needs wind as the main element. A failure here leaves just
       // this function, and the outcome is still served.
       ASSERT_EQ(t.p().get_main_element(), element::wind);
     },
     "(灵力+50,获得《桃花玄剑》,若为风炁额外获得桃源空幽诀)", {},
     [](battle_outcome& t) {
       EXPECT_TRUE(t.holds(items::gongfa::yinyang_nizhuan));
       EXPECT_TRUE(t.holds(items::gongfa::fengxing_jue));
     }},
    {"heaven_trial_lost_makes_a_ghost", fight::tianqian, false,
     [](battle_outcome& t) {
       // Both values start above zero, so that their fall to 0 can be seen.
       t.p().body_art = 40;
       t.p().reward_money = 30;
       t.sp().next_event.clear();
     },
     "等你醒来时发现自己已经身处在一片黑暗之中。(种族变为鬼,悬赏和体术变为0,额外行为全部消失)", {},
     [](battle_outcome& t) {
       EXPECT_EQ(t.p().this_race, game::race::ghost);
       EXPECT_EQ(t.p().body_art, 0);
       EXPECT_EQ(t.p().reward_money, 0);
       EXPECT_THAT(t.sp().extra_activaty_list, IsEmpty());
     }},
    {"heaven_trial_won_pardons", fight::tianqian, true, nullptr, "“尔修炼16载,反六道之理", {},
     [](battle_outcome& t) { EXPECT_THAT(t.shown(), HasSubstr("你羽化升仙了。")); }},
    {"first_peach_tree_pays_five", fight::taolin_shenchu, true, nullptr, "(获得琉璃桃花枝*5)", {},
     [](battle_outcome& t) {
       // The first purified tree pays a fixed five, so no draw is scripted; later trees pay by a
       // draw, as the test of the tenth tree shows.
       EXPECT_TRUE(t.holds(items::lingbao::xuan_bing, 5));
       EXPECT_FALSE(t.sp().is_first_jinghua_taoshu);
       EXPECT_EQ(t.sp().taohuayuan_shenchu_timer, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(fights, battle_outcome_table, ::testing::ValuesIn(outcome_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(battle_outcome, a_won_spar_warms_and_sours_a_character_by_its_natures) {
  const auto friend_ = character("柳三娘");
  // One nature likes the spar and the other resents it by the same amount: both messages appear
  // and the favour ends at 10, where it began.
  friend_->npc_nature = {game::ids::nature::lengdan, game::ids::nature::shijiu};
  outcome_of(fight::qiecuo, true);
  EXPECT_THAT(shown(), HasSubstr("“好功夫！”"));
  EXPECT_THAT(shown(), HasSubstr("不禁如此说道,你们友好地结束了这场切磋"));
  EXPECT_EQ(friend_->heart_value, 10);
  EXPECT_TRUE(seen("这场切磋使得")) << first_error();
  EXPECT_TRUE(seen("对你的好感增加"));
  EXPECT_TRUE(seen("对你的好感下降"));
  EXPECT_THAT(answers(only_panel()), IsEmpty());
}

TEST_F(battle_outcome, a_lost_attack_kills_below_four_tenths_and_wounds_from_there) {
  // The two draws lie on either side of the bound. 0.40f and 0.4f are the same float, so the
  // second is not below it and the player lives.
  for (const float draw : {0.39f, 0.40f}) {
    SCOPED_TRACE(draw);
    // Panels of the round before are destroyed and given a frame to go, otherwise there would be
    // more than one.
    for (const auto& panel : panels()) engine::destroy(panel->object());
    rt.frames(1);
    character("柳三娘");
    p().body_art = 100;
    p().set_element_value(element::gold, 100);
    p().get_strength();
    const int strength = p().strength;
    foe("柳三娘", game::gender_type::female);
    // Scripted last, right before the outcome, so that making the character and the foe cannot use
    // the draw up.
    engine::random::script_floats({draw});
    outcome_of(fight::gongji, false);
    if (draw < 0.4f) {
      EXPECT_THAT(shown(), EndsWith("觉得你没有活着的必要了,决定一击杀死你"));
      EXPECT_THAT(answers(only_panel()), ElementsAre("结束转生"));
      // Death costs no body's art: it stays at 100, while the wound of the other round takes 20%
      // and leaves 80.
      EXPECT_EQ(p().body_art, 100);
    } else {
      EXPECT_THAT(shown(), HasSubstr("(体术-20%,灵力-20%)"));
      EXPECT_THAT(answers(only_panel()), IsEmpty());
      EXPECT_EQ(p().body_art, 80);
      EXPECT_LT(p().strength, strength);
    }
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(battle_outcome, the_tenth_purified_tree_opens_the_dark_heart_above_the_outcome) {
  // Without this the tree would count as the first and pay five, not the three drawn below.
  sp().is_first_jinghua_taoshu = false;
  sp().taohuayuan_shenchu_timer = 9;
  engine::random::script_ints({3});
  outcome_of(fight::taolin_shenchu, true);
  // The outcome opened first and the dark heart lies above it, so the text is read from the front
  // panel.
  EXPECT_THAT(open_ids(), ElementsAre(ev::zhandou_jieguo, fight::heian_xinzang)) << first_error();
  EXPECT_THAT(panels().front()->event_info->value, HasSubstr("(获得琉璃桃花枝*3)"));
  EXPECT_TRUE(holds(items::lingbao::xuan_bing, 3));
  EXPECT_EQ(sp().taohuayuan_shenchu_timer, 10);
}

// A swordsman of 剑一阁 with a sword draws intent from every battle, a survived defeat as well; a
// battle with nothing to learn from draws none and costs nothing.
TEST_F(battle_outcome, the_sword_intent_follows_every_outcome_unless_there_is_none_to_gain) {
  // Both are given before the loop: the realm entry, where the intent is stored, and the sword.
  p().jingjie_list.push_back(std::make_shared<game::jingjie>(team_type::jianyi, 1, ui().p));
  p().zhuangbei = items::zhuangbei::jiaoxiao_jian.id;
  // 95 gives 9 intent and 9 gives none, as a tenth rounded down would. With nothing to gain, the
  // outcome must not mention the intent at all.
  for (const int intelligence : {95, 9}) {
    SCOPED_TRACE(intelligence);
    for (const auto& panel : panels()) engine::destroy(panel->object());
    rt.frames(1);
    p().intelligence = intelligence;
    character("柳三娘");
    foe("柳三娘", game::gender_type::female, 1);
    // Well above the bound of four tenths, so the lost attack is survived and the intent can be
    // counted.
    engine::random::script_floats({0.9f});
    outcome_of(fight::gongji, false);
    if (intelligence == 95) {
      EXPECT_THAT(shown(), EndsWith("(体术-20%,灵力-20%)(本场战斗获得9剑意,因为获得剑意体术下降0)"));
      EXPECT_EQ(p().find_jingjie(team_type::jianyi)->jianyi, 9);
    } else {
      EXPECT_THAT(shown(), Not(HasSubstr("剑意")));
      // Still the 9 of the first round: the entry is kept through the loop, so a second gain would
      // show here.
      EXPECT_EQ(p().find_jingjie(team_type::jianyi)->jianyi, 9);
    }
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The default outcome after an attack: killing the character costs bounty and takes it out of the
// world; sparing it keeps it there.
struct attack_settlement : battle_outcome, ::testing::WithParamInterface<bool> {};

TEST_P(attack_settlement, killing_or_sparing_the_attacked_character_settles_the_fight) {
  const bool kill = GetParam();
  const std::string who = "柳三娘";
  const auto target = character(who);
  foe(who, game::gender_type::female);
  // Ties the foe to the character in the world. The foe made above is another object that merely
  // shares its name, and the kill has to remove the character.
  ui().enemys_temple = target;
  const int bounty = p().reward_money;
  outcome_of(fight::gongji, true);
  const std::string caption = kill ? "抹除" + ui().enemy_name : "饶" + ui().enemy_name + "一命";
  const auto shown_answers = answers(only_panel());
  const auto at = std::find(shown_answers.begin(), shown_answers.end(), caption);
  // Stops here when the answer is missing, because the position worked out below would lie past
  // the last button.
  ASSERT_NE(at, shown_answers.end());
  press(only_panel().select_items.at(static_cast<std::size_t>(at - shown_answers.begin())));
  rt.frames(1);
  ASSERT_THAT(open_ids(), ElementsAre(kill ? ev::jisha : ev::raoming)) << first_error();
  // Looked up by pointer, so another character of the same name would not count.
  const bool in_world = std::find(sp().npcs.begin(), sp().npcs.end(), target) != sp().npcs.end();
  EXPECT_EQ(in_world, !kill);
  // A kill must cost a bounty of at least 5 and sparing must stay below that; the exact sum is
  // left open.
  EXPECT_EQ(p().reward_money - bounty >= 5, kill);
  if (kill) {
    EXPECT_TRUE(seen("你因为杀害"));
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

INSTANTIATE_TEST_SUITE_P(attack, attack_settlement, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "kill" : "spare"); });

// A fight with the selected character lost in a real battle: the question offers one pair of
// answers, the battle panel hands the defeat to the outcome, and the outcome never offers the
// winner's choice over the one who won.
struct lost_battle : battle_outcome {
  // Fights and loses against a selected character, then leaves the outcome open for the caller to
  // read. The rival is made far stronger than the player, so the automatic battle is lost without
  // scripted draws. An ASSERT in here ends just this function, so call it inside
  // ASSERT_NO_FATAL_FAILURE, or the test would go on with a half-finished battle.
  void lose(int fight_id) {
    auto& battle = game::fight_script::instace.get();
    battle.skip_fight_pain_toggle->set_is_on(true);
    battle.auto_fight_toggle->set_is_on(true);
    battle.ask_auto_fight_toggle->set_is_on(false);
    const auto rival = character("柳三娘");
    rival->set_element_value(element::gold, 3000);
    rival->get_strength();
    rival->body_art = 3000;
    rival->change_jingjie(team_type::none, 6);
    p().set_element_value(element::gold, 1);
    p().get_strength();
    p().body_art = 1;
    serve({fight_id});
    const auto captions = answers(only_panel());
    ASSERT_THAT(captions, ElementsAre("开始战斗", "后悔了"));
    press(only_panel().select_items.at(0));
    rt.frames(1);
    ASSERT_TRUE(ui().fight_plane->active_self()) << first_error();
    // Reads the rows anew at each call, since they change while the battle runs.
    const auto end_rows = [&] {
      std::vector<std::string> rows;
      for (const auto& r : battle.skill_parent->children()) {
        rows.push_back(r->get_component_in_children<engine::text>(true)->value);
      }
      return rows;
    };
    // Gives up after 600 steps of 0.2; the check below then fails with the rows that were shown.
    for (int i = 0; i < 600 && end_rows() != std::vector<std::string>{"返回"}; ++i) rt.advance(0.2);
    ASSERT_THAT(end_rows(), ElementsAre("返回")) << first_error();
    // Tutorials opened by the battle are closed before its end row is pressed.
    for (const auto& child : ui().object().children()) {
      if (const auto popup = child->get_component<game::course_plane>()) press(popup->close_button);
    }
    press(battle.skill_parent->children().front()->get_component<engine::button>());
    rt.frames(1);
    EXPECT_FALSE(sp().fight_result);
    ASSERT_THAT(open_ids(), ElementsAre(ev::zhandou_jieguo));
    // Looks for parts of the two captions, so the check holds whatever the foe is called.
    for (const auto& caption : answers(only_panel())) {
      EXPECT_THAT(caption, Not(HasSubstr("抹除")));
      EXPECT_THAT(caption, Not(HasSubstr("一命")));
    }
    EXPECT_THAT(shown(), Not(HasSubstr("愿意用以下物品来换你饶")));
  }
};

TEST_F(lost_battle, a_spar_lost_on_the_battle_panel_ends_friendly) {
  ASSERT_NO_FATAL_FAILURE(lose(fight::qiecuo));
  EXPECT_THAT(shown(), HasSubstr("看起来这场切磋的赢家应该是"));
  EXPECT_THAT(shown(), HasSubstr("。你们友好地结束了这场切磋。"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// A lost fight whose outcome tells no story of its own offers no choice over the foe.
TEST_F(battle_outcome, a_lost_fight_of_the_plain_outcome_offers_no_winners_choice) {
  foe("山贼", game::gender_type::female);
  outcome_of(fight::ceshi, false);
  EXPECT_THAT(shown(), Not(HasSubstr("愿意用以下物品来换你饶")));
  EXPECT_THAT(shown(), HasSubstr("败退"));
  // Both of the winner's captions contain the foe's name, so one search rules out the two of them.
  for (const auto& caption : answers(only_panel())) EXPECT_THAT(caption, Not(HasSubstr("山贼")));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The one attacked won: it either ends the player's life or lets the player crawl away wounded.
TEST_F(lost_battle, an_attack_lost_on_the_battle_panel_is_settled_by_the_winner) {
  ASSERT_NO_FATAL_FAILURE(lose(fight::gongji));
  // The draw is not scripted here, so either ending may come; the text tells which one did, and
  // the matching answers or words are then checked.
  const bool killed = shown().find("觉得你没有活着的必要了,决定一击杀死你") != std::string::npos;
  if (killed) {
    EXPECT_THAT(answers(only_panel()), ElementsAre("结束转生"));
  } else {
    EXPECT_THAT(shown(), HasSubstr("觉得没有杀你的必要决定让你再苟活一段时间"));
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace

namespace {

// Fleeing from the dark heart lets trees fall back, even below none purified.
TEST_F(battle_outcome, fleeing_the_dark_heart_costs_four_trees_below_zero_too) {
  // Sets the name that the flight text repeats inside its colour tag.
  foe("暗黑心脏");
  ui().fight_id = fight::heian_xinzang;
  // 2 less 4 gives -2: the count is not stopped at zero, so later trees must first make up the
  // debt.
  sp().taohuayuan_shenchu_timer = 2;
  // Serves the flight event itself; the outcome event plays no part when the player runs.
  serve({ev::taopao});
  EXPECT_THAT(shown(), HasSubstr("暗黑心脏</color>的战斗。"));
  EXPECT_EQ(sp().taohuayuan_shenchu_timer, -2);
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
