#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "world_fixture.hpp"
#include "engine/errors.hpp"
#include "world/god_type.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/team_entity.hpp"

using game::team;
using game::team_type;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using world_test::world_fixture;

namespace {

// The helpers flatten world state into plain lists of names, levels or pairs, so that one matcher
// can check both content and order.
struct sect_rules : world_fixture {
  void SetUp() override {
    // The base set-up comes first: it installs the content pack and makes the player that the next
    // lines work on.
    world_fixture::SetUp();
    game::map_tool::map_start(sp());
    p().name = "陆离";
  }

  std::vector<std::string> activity_names() const {
    std::vector<std::string> names;
    for (const auto& a : life->sp->team_activaty) names.push_back(a.name);
    return names;
  }

  // An id the player has not learnt yields 0, so a skill that was not taught shows up as a wrong
  // level and not as a shorter list.
  std::vector<int> skill_levels(std::initializer_list<int> ids) {
    std::vector<int> levels;
    for (int id : ids) levels.push_back(game::skill::get_skill_level(p().skill, id));
    return levels;
  }

  // Pairs are (add_event, timing): {207, 5} is a timer for event 207 with 5 left on it.
  std::vector<std::pair<int, int>> timers() const {
    std::vector<std::pair<int, int>> held;
    for (const auto& t : life->sp->timing_list) held.emplace_back(t->add_event, t->timing);
    return held;
  }

  // Puts her straight into the life's partners, so that no rule about gaining a partner runs and
  // adds log lines.
  void with_jingyao() {
    auto jingyao = std::make_shared<game::npc>();
    jingyao->id = 2;
    jingyao->is_partner = true;
    life->partners.push_back(jingyao);
  }
};

TEST_F(sect_rules, the_shanhai_entrance_admits_the_able_and_clears_their_bounty) {
  p().gold = 10;
  // Strength is worked out from the elements, so it has to be refreshed after gold is set and
  // before the entrance looks at it.
  p().get_strength();
  p().reward_money = 12;
  team::check_add_team(team_type::shanhai);
  EXPECT_EQ(p().team.teamtype, team_type::shanhai);
  EXPECT_EQ(p().reward_money, 0);
  EXPECT_THAT(life->notices, ElementsAre("成功加入山海司"));
  EXPECT_THAT(log_lines(), ElementsAre("你优秀的能力获得了主试官的认可,你成功的加入了山海司。(习得锻体诀,引炁诀,伐难印)"));
  // A new player gets level 1 in all three; for 55 and 56 the level follows the realm, as the rank
  // 4 entrant further down shows.
  EXPECT_EQ(skill_levels({55, 56, 57}), (std::vector<int>{1, 1, 1}));
}

TEST_F(sect_rules, the_shanhai_entrance_refuses_with_the_rule_that_applies) {
  struct refusal {
    const char* why;
    std::function<void(game::player&, game::special_value&)> make;
    const char* notice;
  };
  const char* weak = "加入宗门失败,要求:体术或灵力大于10,身世清白且最高修为不大于一阶";
  // The cases after the first set body_art to 50, well over the asked 10, so the refusal must come
  // from the rule named in the case. A realm of rank 2 shares the notice of the weak, because that
  // one text covers strength, record and realm together.
  const refusal cases[] = {
      {"too weak", [](auto& who, auto&) { who.body_art = 9; }, weak},
      {"a realm of rank 2", [](auto& who, auto&) { who.body_art = 50; who.change_jingjie(team_type::wangui, 2); }, weak},
      {"a beast's body", [](auto& who, auto&) { who.body_art = 50; game::skill::add_skill(who, 44, 1); },
       "巨兽之躯无法加入任何门派"},
      {"barred", [](auto& who, auto& world) { who.body_art = 50; world.cant_add_team_pool.push_back(team_type::shanhai); },
       "你因为某些原因无法加入山海司"},
      {"a mara's apostle", [](auto& who, auto&) { who.body_art = 50; who.this_deskills = {23}; },
       "身为魔罗使徒你不能加入到除了焚谷教之外的其他门派"},
  };
  for (const refusal& c : cases) {
    // Player and world are both rebuilt, since the cases leave traits and skills on the one and a
    // barred sect on the other, which would otherwise decide the next case.
    life->p = game::player::creat_player();
    life->sp = std::make_shared<game::special_value>();
    life->notices.clear();
    c.make(p(), sp());
    team::check_add_team(team_type::shanhai);
    EXPECT_EQ(p().team.teamtype, team_type::none) << c.why;
    EXPECT_THAT(life->notices, ElementsAre(c.notice)) << c.why;
  }
}

TEST_F(sect_rules, a_shanhai_entrant_with_jingyao_loses_her_and_gains_merit) {
  with_jingyao();
  // Trait 12 brings the entrant in by family standing, as the first log line tells, so no body art
  // or strength is prepared here.
  p().this_deskills = {12};
  team::check_add_team(team_type::shanhai);
  EXPECT_THAT(life->partners, IsEmpty());
  EXPECT_EQ(p().team.shanhaisi_gongji, 20);
  // Stops the test here if a line is absent, before the at() calls below could throw.
  ASSERT_EQ(log_lines().size(), 2u);
  EXPECT_EQ(log_lines().at(0), "就是一个小小的斩妖卫而已,你凭藉着自己的世家身份随便就进去了。(习得锻体诀,引炁诀,伐难印)");
  EXPECT_EQ(log_lines().at(1),
            "\n进入山海司后有人发现靖瑶竟然是鲛人昔日的公主,你陷入在震惊中久久不能自拔,然后靖瑶就被抓到妖狱里,再之后就没听说"
            "过关于鲛人的信息了。山海司因为你的行为奖赏了你(功绩+20)");
  EXPECT_EQ(life->log.at(1).type, game::small_tips_type::character);
}

TEST_F(sect_rules, the_other_entrances_test_their_own_rules) {
  // Wangui: no gold or fire, some other element.
  p().wood = 5;
  // One point of gold is enough to be turned away; with it back at 0, the wood set above lets the
  // same player in.
  p().gold = 1;
  team::check_add_team(team_type::wangui);
  EXPECT_THAT(life->notices, ElementsAre("加入宗门失败,要求:元炁不能有金炁或火炁"));
  p().gold = 0;
  team::check_add_team(team_type::wangui);
  EXPECT_EQ(p().team.teamtype, team_type::wangui);
  EXPECT_EQ(p().find_jingjie(team_type::wangui)->rank, 1);

  // Jianyi: the token is handed in on entrance.
  life->p = game::player::creat_player();
  life->notices.clear();
  // Intelligence and the token are in place already, so the sword art is what this first attempt
  // lacks.
  p().intelligence = 20;
  game::item::add_item_to_bag(p(), 16, game::item_type::wupin, 1);
  team::check_add_team(team_type::jianyi);
  EXPECT_THAT(life->notices, ElementsAre("加入宗门失败,要求:智力大20,持有剑一令并且习得剑功法"));
  auto sword = std::make_shared<game::skill>();
  // The skill goes directly into the list because add_skill throws for an id that the catalogue
  // does not hold.
  sword->id = 1000;
  sword->pain_type = game::skill::pain_types::body_art;
  p().skill.push_back(sword);
  team::check_add_team(team_type::jianyi);
  EXPECT_EQ(p().team.teamtype, team_type::jianyi);
  // The token is used up by the successful attempt; the refused one before it left it in the bag,
  // or this entry would have failed too.
  EXPECT_FALSE(game::item::check_have_item(p().bag, 16, game::item_type::wupin, 1));
  EXPECT_THAT(life->courses, Contains(8));

  // Sects that only events let in are not tested here.
  life->notices.clear();
  // The player still belongs to jianyi at this point; the check is that the call gives no notice,
  // neither a welcome nor a refusal.
  team::check_add_team(team_type::tianting);
  EXPECT_THAT(life->notices, IsEmpty());
}

TEST_F(sect_rules, joining_the_bureau_sets_up_its_offer_by_the_entrants_realm) {
  // The realm must be raised before joining, because the levels of the taught arts are settled at
  // that moment: rank 4 gives 55 and 56 level 4, while 57 and 60 start at 1.
  p().change_jingjie(team_type::none, 4);
  // Event 131 is to be taken out of the pool and 200 left alone; 63 and 76 are both to be dropped
  // from the queue.
  sp().ordinary_event_pool = {131, 200};
  sp().next_event = {63, 76};
  p().change_team(team_type::shanhai);
  EXPECT_EQ(skill_levels({55, 56, 57, 60}), (std::vector<int>{4, 4, 1, 1}));
  EXPECT_THAT(activity_names(), ElementsAre("通缉悬赏犯", "宗门任务"));
  EXPECT_THAT(timers(), ElementsAre(std::pair{207, 5}, std::pair{561, 5}));
  ASSERT_EQ(sp().season_timing_list.size(), 1u);
  EXPECT_EQ(sp().season_timing_list.at(0)->add_event, 201);
  EXPECT_THAT(sp().ordinary_event_pool, ElementsAre(200));
  EXPECT_THAT(sp().next_event, IsEmpty());
  EXPECT_FALSE(game::event_acdata::contains(sp().area_maps.at(0), "奴隶市场"));
  EXPECT_THAT(sp().team_task_pool, ElementsAre(0, 1, 2));

  std::vector<std::pair<int, game::item_type>> goods;
  // The kind goes with the id because items are looked up by both together, as in check_have_item.
  for (const auto& good : sp().team_shop_good_pool) goods.emplace_back(good->id, good->item_Type);
  using game::item_type;
  EXPECT_THAT(goods, ElementsAre(std::pair{8, item_type::wupin}, std::pair{9, item_type::wupin},
                                 std::pair{0, item_type::danyao}, std::pair{1, item_type::danyao},
                                 std::pair{3, item_type::danyao}, std::pair{4, item_type::danyao},
                                 std::pair{5, item_type::danyao}, std::pair{7, item_type::danyao},
                                 std::pair{14, item_type::wupin}, std::pair{18, item_type::gongfa},
                                 std::pair{15, item_type::wupin}, std::pair{19, item_type::gongfa}));
  // Positions follow the order just checked: index 2 is danyao 0 and index 7 is danyao 7.
  EXPECT_EQ(sp().team_shop_good_pool.at(2)->rank, game::item_rank::pink);
  EXPECT_EQ(sp().team_shop_good_pool.at(7)->gongxian, 15);
}

TEST_F(sect_rules, leaving_the_bureau_drops_its_duties_and_offer) {
  p().change_team(team_type::shanhai);
  // 205 and 199 are the bureau's own events and go with it, while 30 has nothing to do with it and
  // must stay queued.
  sp().next_event = {205, 199, 30};
  // Set by hand so that the check for 0 below proves a reset and not just an untouched default.
  sp().jingjie_up_pro = 0.5f;
  p().change_team(team_type::none);
  EXPECT_THAT(timers(), IsEmpty());
  EXPECT_THAT(sp().season_timing_list, IsEmpty());
  EXPECT_THAT(sp().next_event, ElementsAre(30));
  EXPECT_THAT(sp().team_activaty, IsEmpty());
  EXPECT_THAT(sp().team_shop_good_pool, IsEmpty());
  EXPECT_THAT(sp().team_library, IsEmpty());
  EXPECT_FLOAT_EQ(sp().jingjie_up_pro, 0.0f);
  // The arts it taught stay learnt.
  EXPECT_EQ(skill_levels({55}), (std::vector<int>{1}));
}

TEST_F(sect_rules, joining_the_sect_one_is_in_changes_nothing) {
  p().change_team(team_type::wangui);
  // The emptied list and rank 3 serve as marks: if change_team ran its set-up again for the same
  // sect, the list would fill up and the rank might be lost.
  sp().team_activaty.clear();
  p().team.rank = 3;
  p().change_team(team_type::wangui);
  EXPECT_THAT(sp().team_activaty, IsEmpty());
  EXPECT_EQ(p().team.rank, 3);
}

TEST_F(sect_rules, hehuan_offers_its_arts_by_gender_and_trait_40) {
  p().gender = game::gender_type::female;
  p().change_team(team_type::hehuan);
  EXPECT_THAT(activity_names(), ElementsAre("修习媚术", "采阳补阴", "干杂活", "宗门任务"));
  // A new player is needed, since joining the sect one is already in does nothing. The world is
  // kept, so the three names below also show that the new offer replaces the four earlier ones
  // instead of being added behind them.
  life->p = game::player::creat_player();
  p().this_deskills = {40};
  p().change_team(team_type::hehuan);
  EXPECT_THAT(activity_names(), ElementsAre("采阴补阳", "干杂活", "宗门任务"));
}

// One player passes through three sects in a row, so each list checked must hold nothing left over
// from the sect before.
TEST_F(sect_rules, the_other_sects_set_up_their_own_offers) {
  p().change_team(team_type::fengu);
  EXPECT_EQ(p().find_jingjie(team_type::fengu)->rank, 1);
  EXPECT_EQ(skill_levels({46}), (std::vector<int>{1}));
  EXPECT_THAT(activity_names(), ElementsAre("准备祭品", "信仰活动", "宗门任务"));
  ASSERT_EQ(sp().team_library.size(), 1u);
  // The library's entry carries the id of the art that joining taught, skill 46.
  EXPECT_EQ(sp().team_library.at(0).value, 46);

  p().change_team(team_type::shiyue);
  EXPECT_THAT(activity_names(), ElementsAre("捕毒", "下蛊", "炼蛊"));
  // This is the same list that makes check_add_team turn a player away for being barred, so
  // joining shiyue closes the way to shanhai.
  EXPECT_THAT(sp().cant_add_team_pool, ElementsAre(team_type::shanhai));
  EXPECT_THAT(sp().yuezhou_map, Contains(22));
  EXPECT_EQ(p().life_skill.size(), 3u);
  EXPECT_EQ(sp().team_library.size(), 4u);

  p().change_team(team_type::tianting);
  EXPECT_EQ(p().team.tianjie, 1);
  EXPECT_THAT(activity_names(), ElementsAre("看看人间情况"));
  EXPECT_THAT(sp().team_task_pool, IsEmpty());
}

// A character's sect gives him actions in his own pools; the activities in the world state belong
// to the player's sect and must stay empty.
TEST_F(sect_rules, a_character_joining_gets_the_sects_action_and_lines) {
  game::npc someone;
  someone.change_team(team_type::wangui);
  ASSERT_EQ(someone.ac_pool.size(), 1u);
  EXPECT_EQ(someone.ac_pool.at(0).id, 5);
  EXPECT_EQ(someone.ac_pool.at(0).need_cd, 4);
  EXPECT_EQ(someone.ac_pool.at(0).run_level, 2);
  EXPECT_EQ(someone.ordinary_ac_pool.size(), 3u);
  EXPECT_THAT(sp().team_activaty, IsEmpty());
}

TEST_F(sect_rules, merit_sets_the_rank_and_the_post) {
  struct step {
    int from;
    int change;
    int rank;
    int post;
    std::vector<int> queued;
  };
  // The rank is merit / 10 + 1, cut toward zero: 35 + 10 = 45 gives 5, -5 gives 1 and -10 gives 0,
  // so merit may go negative. The post goes by the same tens: up to 3 is post 1, up to 13 is post
  // 2, above that post 3. A rise queues event 205 and a fall 206; an unchanged post queues
  // nothing.
  const step steps[] = {
      {35, 10, 5, 2, {205}}, {45, -10, 4, 1, {206}}, {0, -5, 1, 1, {}}, {0, -10, 0, 1, {}},
      {130, 10, 15, 3, {205}}, {0, 0, 1, 1, {}},
  };
  for (const step& s : steps) {
    team member(team_type::shanhai);
    member.shanhaisi_gongji = s.from;
    // The post must fit the starting merit, because the event comes from comparing old and new
    // post. With 45 merit and post 1, losing 10 would not count as a fall.
    member.shanhaisi_zhiwei = s.from / 10 <= 3 ? 1 : s.from / 10 <= 13 ? 2 : 3;
    sp().next_event.clear();
    member.change_shanhaisi_gongji(s.change);
    EXPECT_EQ(member.rank, s.rank) << s.from << " " << s.change;
    EXPECT_EQ(member.shanhaisi_zhiwei, s.post) << s.from << " " << s.change;
    EXPECT_EQ(sp().next_event, s.queued) << s.from << " " << s.change;
  }
  // Post 4 is never given by merit: a holder falls back at the next change.
  team guard(team_type::shanhai);
  guard.shanhaisi_zhiwei = 4;
  sp().next_event.clear();
  // 500 merit would give post 3 by the tens, and coming from 4 that is a fall, hence 206 although
  // merit went up.
  guard.change_shanhaisi_gongji(500);
  EXPECT_EQ(guard.shanhaisi_zhiwei, 3);
  EXPECT_THAT(sp().next_event, ElementsAre(206));
}

TEST_F(sect_rules, a_fengu_members_rank_keeps_his_offering_due) {
  p().change_team(team_type::fengu);
  // Clears what joining may have set, so the timers seen below come from change_rank.
  sp().timing_list.clear();
  p().team.change_rank(1);
  EXPECT_THAT(timers(), ElementsAre(std::pair{221, 5}));
  p().team.change_rank(1);
  // A second rise finds the timer for 221 running and neither adds another nor restarts it.
  EXPECT_THAT(timers(), ElementsAre(std::pair{221, 5}));
  // Once 221 waits in the queue the offering is already due, so the next rise removes the timer.
  // Falling back by 3 undoes the three rises and takes 221 out of the queue as well.
  sp().next_event = {221};
  p().team.change_rank(1);
  EXPECT_THAT(timers(), IsEmpty());
  p().team.change_rank(-3);
  EXPECT_THAT(sp().next_event, IsEmpty());

  p().team.change_rank(6);
  p().team.change_rank(-1);
  // Falling by one and rising again reaches the same rank twice, yet 225 must not be queued a
  // second time.
  p().team.change_rank(1);
  EXPECT_EQ(std::count(sp().next_event.begin(), sp().next_event.end(), 225), 1);

  team other(team_type::wangui);
  sp().timing_list.clear();
  // The timer depends on the sect of the team object, so seven ranks in wangui set none.
  other.change_rank(7);
  EXPECT_THAT(timers(), IsEmpty());
}

TEST_F(sect_rules, incense_sets_the_heavenly_rank_and_feeds_a_war_god) {
  team god(team_type::tianting);
  // The heavenly rank is a tenth of the incense, cut down and held at 9: 35 gives 3, and 95 + 10 =
  // 105 gives 9 instead of 10.
  god.change_xianghuo(35);
  EXPECT_EQ(god.tianjie, 3);
  god.xianghuo = 95;
  god.change_xianghuo(10);
  EXPECT_EQ(god.tianjie, 9);
  EXPECT_THAT(log_lines(), IsEmpty());

  sp().now_god_type = game::god_type::wushen;
  p().body_art = 10;
  // The tenth is taken from the whole store and not from the gain: 105 + 1 = 106 yields 10, which
  // lifts the player's body art from 10 to 20.
  god.change_xianghuo(1);
  EXPECT_EQ(p().body_art, 20);
  EXPECT_THAT(log_lines(), ElementsAre("<color=#87B549>触发武神效果:香火的10%转化为体术(体术+10)</color>"));
}

TEST_F(sect_rules, the_salary_follows_the_post_and_is_paid_only_when_asked) {
  team member(team_type::shanhai);
  member.shanhaisi_zhiwei = 3;
  // With 1 as last argument the text is filled in without payment; 0 pays the salary to the
  // player.
  EXPECT_EQ(member.shanhaisi_fenglu_replace("身为#zhiwei#,俸禄#fenglu#两", member, 1), "身为八卦卫,俸禄35两");
  EXPECT_EQ(p().money, 0);
  member.shanhaisi_fenglu_replace("", member, 0);
  EXPECT_EQ(p().money, 35);
  team unposted(team_type::shanhai);
  unposted.shanhaisi_zhiwei = 7;
  // The post is read from the team passed in, not from the object called: member's post 3 would
  // give 35, but post 7 has no salary and gives 0.
  EXPECT_EQ(member.shanhaisi_fenglu_replace("#fenglu#", unposted, 0), "0");
}

TEST_F(sect_rules, yuanli_needs_a_fengu_realm) {
  // Yuanli is stored in the fengu realm, which the player does not have before joining.
  EXPECT_THROW(p().team.change_fengujiao_yuanli(2), engine::null_reference_error);
  p().change_team(team_type::fengu);
  p().fire = 1;
  p().get_strength();
  p().team.change_fengujiao_yuanli(2);
  EXPECT_EQ(p().find_jingjie(team_type::fengu)->fengujiao_yuanli, 2);
  EXPECT_EQ(p().strength, 11);
}

TEST_F(sect_rules, goodwill_of_the_sects) {
  // Before team_start there is no entry to hold goodwill, so this 5 is lost: the later -7 reads as
  // -7 and not as -2.
  game::team_entity::change_team_heart_value(team_type::wangui, 5);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::wangui), 0);
  game::team_entity::team_start();
  ASSERT_EQ(sp().team_entitys.size(), 6u);
  EXPECT_EQ(sp().team_entitys.at(0).type, team_type::jianyi);
  game::team_entity::change_team_heart_value(team_type::wangui, -7);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::wangui), -7);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::tianting), 0);
}

TEST_F(sect_rules, killing_a_sect_character_costs_its_sects_goodwill) {
  game::team_entity::team_start();
  auto disciple = std::make_shared<game::npc>();
  disciple->id = 1007;
  disciple->name = "合欢坊弟子";
  disciple->change_team(team_type::hehuan);
  sp().npcs.push_back(disciple);
  disciple->dead(true);
  ASSERT_EQ(sp().npcs.size(), 1u);
  // A character with id 1007 is still in the list after the killing, whereas the one with id 5
  // below is gone from it.
  EXPECT_EQ(sp().npcs.at(0)->id, 1007);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::hehuan), -5);
  EXPECT_THAT(log_lines(), ElementsAre("合欢坊因为你杀害" + disciple->_name() + "宗门对你的好感下降了(好感-5)"));

  auto named = std::make_shared<game::npc>();
  named->id = 5;
  sp().npcs.push_back(named);
  // He belongs to no sect, so his death leaves hehuan's goodwill at -5.
  named->dead(true);
  EXPECT_EQ(sp().npcs.size(), 1u);
  EXPECT_EQ(game::team_entity::get_team_heart_value(team_type::hehuan), -5);
}

TEST_F(sect_rules, task_progress_logs_how_far_it_stands) {
  game::task hunt;
  hunt.name = "除掉树妖";
  hunt.max_process = 2;
  hunt.add_process(1);
  hunt.add_process(1);
  // Progress is not held at the maximum: 1 + 1 + 3 stands at 5, and a gain past the end logs the
  // completion again.
  hunt.add_process(3);
  EXPECT_EQ(hunt.now_process, 5);
  EXPECT_THAT(log_lines(), ElementsAre("任务:除掉树妖进度[1/2]", "任务:除掉树妖已完成", "任务:除掉树妖已完成"));
  EXPECT_EQ(life->log.at(0).type, game::small_tips_type::task);
}

TEST_F(sect_rules, the_task_pool_is_refilled_behind_what_it_holds) {
  sp().team_task_pool = {1};
  team::restart_task(team_type::wangui);
  // The refill is appended without looking for duplicates, so task 1 is now held twice.
  EXPECT_THAT(sp().team_task_pool, ElementsAre(1, 0, 1, 2));
  team::restart_task(team_type::jianyi);
  // For jianyi nothing is appended, and the four entries stay.
  EXPECT_EQ(sp().team_task_pool.size(), 4u);
}

TEST_F(sect_rules, words_of_the_sects) {
  EXPECT_EQ(team::get_team_name(team_type::kong2), "无");
  EXPECT_EQ(team::get_team_name(team_type::jianyi), "剑一阁");
  // Kind 2 is the sect's own currency and is named after the sect, unlike kinds 3 and 9 below.
  EXPECT_EQ(team::get_task_reward_name(2, team_type::shanhai), "功绩");
  EXPECT_EQ(team::get_task_reward_name(2, team_type::fengu), "愿力");
  EXPECT_EQ(team::get_task_reward_name(2, team_type::hehuan), "贡献");
  EXPECT_EQ(team::get_task_reward_name(3, team_type::none), "迷失森林深处地图");
  EXPECT_EQ(team::get_task_reward_name(9, team_type::none), "财富");
  EXPECT_EQ(team::get_gui_name(3).first, "破甲鬼");
  EXPECT_EQ(team::get_gui_name(0).first, "食炁鬼");
  EXPECT_EQ(team::get_guizu_rank_name(5), "鬼帝");
  team member(team_type::wangui);
  member.zhaogui_level = 3;
  EXPECT_EQ(member.get_zhaogui_zhen_name(), "万魂阵");
  // The post's name goes by the post number alone, so even a wangui member gets one.
  EXPECT_EQ(member.get_shanhaisi_zhiwei_name(), "斩妖卫");
}

}  // namespace
