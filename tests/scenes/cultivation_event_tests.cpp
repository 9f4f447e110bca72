/*
 * Serves events by number and checks what they change in the player and the world, and what text
 * and answers the event panel shows. A test sets up state, serves an event, reads the one open
 * panel and may pick an answer, which leads on to a further event or a new list. The readers
 * expect a single panel, so before another event is served the open panels are destroyed and a
 * frame is run for that to take effect. Later effects are checked as entries in the timing list,
 * and a test that needs one serves its event directly instead of waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_scene_fixture.hpp"
#include "panels/life_skill_panel.hpp"
#include "world/checked.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

struct cultivation : game_scene_test::game_scene_fixture {
  // The shown text without the indent the panel puts before each line.
  std::string text() const {
    std::string t = only_panel().event_info->value;
    const std::string indent = "　　";
    // The search goes on from the erased place and not past it, so two indents in a row are both
    // removed.
    for (auto at = t.find(indent); at != std::string::npos; at = t.find(indent, at)) t.erase(at, indent.size());
    return t;
  }
  // Event 468 is the library's entry among the extra activities: events 5 and 470 put it there,
  // and serving 468 takes it away.
  bool offers_library() const {
    const auto& extra = sp().extra_activaty_list;
    return std::any_of(extra.begin(), extra.end(), [](const game::event_acdata& a) { return a.event_id == 468; });
  }
  // Empty entries and timers that have run down to 0 are not counted, so a spent timer still in
  // the list does not pass for a pending one.
  int timers_of(int id) const {
    return static_cast<int>(std::count_if(sp().timing_list.begin(), sp().timing_list.end(),
                                          [id](const auto& t) { return t && t->add_event == id && t->timing > 0; }));
  }
  static std::string skill_name(int id) { return game::or_empty(game::checked(game::skill::get_skill_by_id(id)).name); }
};

TEST_F(cultivation, the_technique_library_opens_pages_teaches_and_reopens) {
  p().skill.clear();
  serve({5});
  ASSERT_FALSE(errors_logged()) << first_error();
  const auto& pool = sp().liuluohuangshi_gongfa_pool;
  const int all = game::skill::get_all_skill_count();
  // The pool is 63 short of the whole catalogue, and techniques 0 and 94 are among those left out.
  EXPECT_EQ(static_cast<int>(pool.size()), all - 63);
  EXPECT_THAT(pool, Not(Contains(0)));
  EXPECT_THAT(pool, Not(Contains(94)));
  EXPECT_THAT(sp().cant_add_team_pool, Contains(game::team_type::shanhai));
  EXPECT_TRUE(offers_library());
  rt.frames(1);

  // 23 techniques: pages of 10, 10 and 3. A known technique is taken out before paging.
  sp().liuluohuangshi_gongfa_pool = {};
  // Ids 3 to 26 are 24 techniques, and 3 is learnt below, so 4 to 26 remain: page 0 shows 4 to 13,
  // page 1 shows 14 to 23 and page 2 shows 24 to 26.
  for (int id = 3; id < 27; ++id) sp().liuluohuangshi_gongfa_pool.push_back(id);
  game::skill::add_skill(p(), 3, 1);
  sp().liuluohuangshi_gongfa_page = 0;
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  serve({468});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_FALSE(offers_library());
  EXPECT_EQ(sp().liuluohuangshi_gongfa_pool.size(), 23u);
  EXPECT_THAT(text(), HasSubstr("\n当前页数为:0"));
  EXPECT_THAT(text(), HasSubstr("\n#" + skill_name(4)));
  auto shown = answers(only_panel());
  // The first page has ten names and 下一页, 11 answers. The middle page has 上一页 as well, which makes
  // 12, and the last page has its three names and 上一页 alone.
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown.front(), skill_name(4));
  EXPECT_EQ(shown.back(), "下一页");
  answer("下一页");
  shown = answers(only_panel());
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown.at(10), "上一页");
  EXPECT_EQ(shown.at(11), "下一页");
  answer("下一页");
  shown = answers(only_panel());
  EXPECT_THAT(shown, ElementsAre(skill_name(24), skill_name(25), skill_name(26), "上一页"));

  const int picked = 25;
  answer(skill_name(picked));
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(only_panel().event_id, 469);
  EXPECT_EQ(text(), "你成功习得《" + skill_name(picked) + "》");
  EXPECT_TRUE(game::skill::Contains(p().skill, picked));
  // A learnt technique leaves the pool at once, which takes it from 23 to 22 and keeps it from
  // being offered again.
  EXPECT_THAT(sp().liuluohuangshi_gongfa_pool, Not(Contains(picked)));
  EXPECT_EQ(sp().liuluohuangshi_gongfa_pool.size(), 22u);
  EXPECT_EQ(timers_of(470), 1);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  // Learning left a timer for event 470. Serving that event by hand stands for the wait and brings
  // the library's entry back.
  serve({470});
  EXPECT_TRUE(offers_library());
}

TEST_F(cultivation, the_inner_core_trains_by_its_traits_and_renews_once) {
  sp().neidan_element = game::element::water;
  p().this_deskills = {2, 13};
  const int water = p().water;
  serve({487});
  ASSERT_FALSE(errors_logged()) << first_error();
  // The base gain of 1 is doubled first and the extra 1 added after: 1 * 2 + 1 = 3. The other
  // order would give 4.
  EXPECT_EQ(p().water, water + 3);
  EXPECT_THAT(text(), HasSubstr("(水炁+1)"));
  EXPECT_THAT(text(), HasSubstr("#触发天生皇者效果:内丹修炼效果翻倍#"));
  EXPECT_THAT(text(), HasSubstr("#触发元炁之躯效果:内丹修炼效果+1#"));
  EXPECT_EQ(timers_of(487), 1);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  p().this_deskills.clear();
  serve({487});
  // Without the traits the gain is the plain 1, so the total is 3 + 1 = 4 over the start. The
  // timer from the first training is still pending and no second one joins it.
  EXPECT_EQ(p().water, water + 4);
  EXPECT_EQ(timers_of(487), 1);
}

TEST_F(cultivation, training_gains_a_twentieth_within_the_race_cap) {
  // The gain is value / 20, at least 1 and at most the race's cap. For event 390, 3000 / 20 = 150
  // is cut to 100, 80 or 60, while 30 gives 1 and 0 is raised to 1. For event 391, a doll's 2000
  // gives 100 and its 2500 gives 125, cut to 120; a man's 100 gives 5.
  const struct {
    int event;
    game::race r;
    int value;
    const char* gain;
  } cases[] = {  // the screen names the strength after the race, so only the figure is compared
      {390, game::race::sprite, 3000, "(体术+100)"}, {390, game::race::sprite, 30, "(体术+1)"},
               {390, game::race::sprite, 0, "(体术+1)"},      {390, game::race::man, 3000, "(体术+80)"},
               {390, game::race::doll, 3000, "(体术+60)"},     {391, game::race::doll, 2000, "+100)"},
               {391, game::race::doll, 2500, "+120)"}, {391, game::race::sprite, 2500, "+60)"},
               {391, game::race::man, 100, "+5)"}};
  for (const auto& c : cases) {
    // The cases share one player, so race, traits and the trained value are set again for each of
    // them.
    p().this_race = c.r;
    p().this_deskills.clear();
    if (c.event == 390) {
      p().body_art = c.value;
    } else {
      p().strength = c.value;
    }
    serve({c.event});
    ASSERT_FALSE(errors_logged()) << first_error();
    EXPECT_THAT(text(), HasSubstr(c.gain)) << c.event << " " << c.value;
    for (const auto& open : panels()) engine::destroy(open->object());
    rt.frames(1);
  }
}

TEST_F(cultivation, catching_gu_materials_costs_and_teaches_by_the_amount) {
  game::life_skill::add_skill(p(), 2, 1);
  // This value picks the catch: 1 for gu materials here, 0 for poison in the next test.
  sp().event_ordinary_value1 = 1;
  sp().get_liandan_material_num = 2;
  serve({537});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_EQ(sp().ac_point, 120);
  EXPECT_TRUE(seen("捕毒技能熟练度+4"));
  // A finished catch clears the amount, unlike a gathering refused for want of points, which keeps
  // it.
  EXPECT_EQ(sp().get_liandan_material_num, 0);
}

TEST_F(cultivation, catching_poison_costs_by_the_amount_and_an_unknown_amount_catches_nothing) {
  game::life_skill::add_skill(p(), 2, 1);
  sp().event_ordinary_value1 = 0;
  sp().get_liandan_material_num = 3;
  serve({537});
  EXPECT_EQ(sp().ac_point, 160);
  EXPECT_TRUE(seen("捕毒技能熟练度+3"));
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  p().bag.clear();
  sp().get_liandan_material_num = 0;
  serve({537});
  // The points carry on from the first catch: 160 - 20 = 140. An amount of 0 still costs points,
  // though the bag stays empty.
  EXPECT_EQ(sp().ac_point, 140);
  EXPECT_TRUE(p().bag.empty());
  ASSERT_FALSE(errors_logged()) << first_error();
}

TEST_F(cultivation, the_gu_room_hands_over_to_the_life_skill_list) {
  serve({541});
  // The event's own panel is gone after this frame, and the life skill list is open in its place.
  rt.frames(1);
  EXPECT_TRUE(panels().empty());
  EXPECT_TRUE(panel<game::life_skill_panel>().life_plane->active_self());
  ASSERT_FALSE(errors_logged()) << first_error();
}

TEST_F(cultivation, gathering_short_of_points_says_so_and_keeps_the_amount) {
  sp().ac_point = 30;
  sp().get_liandan_material_num = 2;
  serve({266});
  EXPECT_EQ(text(), "行动力不足");
  // The refusal has to come before anything is taken: both the amount and the 30 points stay, so a
  // smaller amount can be gathered from the same points afterwards.
  EXPECT_EQ(sp().get_liandan_material_num, 2);
  EXPECT_EQ(sp().ac_point, 30);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  sp().get_liandan_material_num = 1;  // 15 points, four herbs and one for each partner
  serve({266});
  EXPECT_EQ(sp().ac_point, 15);
  EXPECT_EQ(sp().get_liandan_material_num, 0);
}

TEST_F(cultivation, forgetting_offers_each_skill_then_the_way_back) {
  p().skill.clear();
  serve({574});
  EXPECT_THAT(answers(only_panel()), ElementsAre("返回"));
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  game::skill::add_skill(p(), 4, 1);
  game::skill::add_skill(p(), 5, 1);
  serve({574});
  EXPECT_THAT(answers(only_panel()), ElementsAre(skill_name(4), skill_name(5), "返回"));
  answer(skill_name(4));
  EXPECT_FALSE(game::skill::Contains(p().skill, 4));
  EXPECT_TRUE(game::skill::Contains(p().skill, 5));
  // Forgetting a skill leads back to the list, now without that skill, so another can be forgotten
  // straight away.
  EXPECT_THAT(answers(only_panel()), ElementsAre(skill_name(5), "返回"));
}

TEST_F(cultivation, fixed_gifts_of_elements_skills_and_classes) {
  // An element gift sets a sprite's inner core; a plain man's core stays as it was.
  p().this_race = game::race::sprite;
  const int wood = p().wood;
  serve({237});
  EXPECT_EQ(p().wood, wood + 1);
  EXPECT_EQ(sp().neidan_element, game::element::wood);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  p().this_race = game::race::man;
  serve({239});
  // Still the wood from event 237. The gifts follow one another on the same player, so each step
  // starts from what the last one left.
  EXPECT_EQ(sp().neidan_element, game::element::wood);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  serve({484});
  // The race is still man here, so this gift sets the core whatever the race, unlike the element
  // gift before it.
  EXPECT_EQ(sp().neidan_element, game::element::water);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  // The martial hall's master who teaches every class keeps the classes already known.
  p().can_study_body_art_skill = {3};
  serve({260});
  // The class already known keeps its place at the front; the others follow in rising order, and 3
  // is not added twice.
  EXPECT_THAT(p().can_study_body_art_skill, ElementsAre(3, 0, 1, 2, 4, 5, 6, 7));
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  p().money = 20;
  const int body = p().body_art;
  serve({395});
  EXPECT_EQ(p().money, 15);
  EXPECT_EQ(p().body_art, body + 10);
  for (const auto& open : panels()) engine::destroy(open->object());
  rt.frames(1);
  serve({585});
  EXPECT_TRUE(game::skill::Contains(p().skill, 75));
  ASSERT_FALSE(errors_logged()) << first_error();
}

TEST_F(cultivation, an_immortal_gives_a_top_pill_and_a_book) {
  p().bag.clear();
  serve({600});
  ASSERT_FALSE(errors_logged()) << first_error();
  EXPECT_THAT(text(), HasSubstr("(获得仙品"));
  // The gift is one of several pills and one of two books, so the pill is looked up by kind and
  // its id checked against the possible ones.
  const auto pill = std::find_if(p().bag.begin(), p().bag.end(),
                                 [](const auto& i) { return i && i->item_Type == game::item_type::danyao; });
  // Has to be an ASSERT: without a pill the iterator is the end of the bag and must not be
  // dereferenced below.
  ASSERT_NE(pill, p().bag.end());
  EXPECT_EQ((*pill)->rank, game::item_rank::red);
  EXPECT_THAT((std::vector<int>{0, 1, 3, 4, 5, 7, 9}), Contains((*pill)->id));
  const bool book = game::item::check_have_item(p().bag, 20, game::item_type::gongfa, 1) ||
                    game::item::check_have_item(p().bag, 28, game::item_type::gongfa, 1);
  EXPECT_TRUE(book);
}

}  // namespace
