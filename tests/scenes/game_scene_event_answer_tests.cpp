/*
 * Presses the answers of single events on the real game screen and checks what each does to the
 * life's money, power, buffs and stored records. A test sets the state, scripts the random draws
 * where the outcome hangs on one, serves an event id and then presses an answer by its index. What
 * a handler has to say comes up as a further panel, so a press is usually followed by a look at
 * the new text and by another press that puts it away. The loops rely on that last press: the
 * helpers read the one open panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game_scene_fixture.hpp"
#include "persistence/player_data.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The real screen, with the life's own answers pressed as a person presses them.
struct answer_handlers : game_scene_test::game_scene_fixture {
  // Presses answer i of the one open panel and lets the next panel open.
  void answer(std::size_t i) {
    // The index counts the answers as shown, not as written in the event, and at() throws when
    // there is no such answer. The frames afterwards let the next panel fill itself in before it
    // is read.
    only_panel().select_items.at(i)->click();
    rt.frames(2);
  }
  // The text of the one open panel.
  std::string shown_text() { return only_panel().event_info->value; }
  // Puts n generated techniques into the life and offers them all in the technique library.
  void offer_techniques(int n) {
    // Both lists are emptied first, so that the number of pages follows from n alone.
    sp().extra_body_art_skill.clear();
    sp().liuluohuangshi_gongfa_pool.clear();
    for (int k = 0; k < n; ++k) {
      auto technique = std::make_shared<game::skill>();
      technique->id = 1000 + k;
      technique->name = "秘技" + std::to_string(k);
      technique->info = "一式";
      sp().extra_body_art_skill.push_back(technique);
      // The pool holds ids and the list above holds the techniques they stand for, so both need
      // the same id. Id 1000 + k carries the name ending in k: 1022 is 秘技22.
      sp().liuluohuangshi_gongfa_pool.push_back(1000 + k);
    }
  }
};

// The handler's text comes up as event 300, the event that shows queued texts.
TEST_F(answer_handlers, tempering_queues_its_text_behind_the_answers_own_goto) {
  const int power = p().strength;
  serve({232});
  answer(0);
  EXPECT_THAT(open_ids(), ElementsAre(300));
  EXPECT_THAT(shown_text(), HasSubstr("经过淬炼之后你觉得你的灵力更加充盈了"));
  EXPECT_EQ(p().strength, power + 5);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(answer_handlers, the_goto_opens_first_then_the_texts_last_queued_first) {
  // The answer of 232 made to lead to 12: the text queued before the press is A, the handler's B.
  game::asset_text& part = ui().m->all_event_talk_textasset.at(232 / 50);
  // Events are stored as text in parts of 50 ids, so 232 lies in part 4 (232 / 50). The part has
  // to be changed before 232 is served. If the pattern did not match, the answer would keep its
  // skip code -4 and 12 would not open.
  part = game::replace_all(part.str(), R"("select_goto": [-4], "select_item": ["咬牙淬炼"])",
                           R"("select_goto": [12], "select_item": ["咬牙淬炼"])");
  serve({232});
  game::event_system::add_string_event("甲");
  // The press puts the handler's text ahead of 甲 and the goto ahead of both, which gives the order
  // 12, tempering text, 甲.
  answer(0);
  EXPECT_THAT(open_ids(), ElementsAre(12));
  only_panel().close_button->click();
  rt.frames(2);
  EXPECT_THAT(shown_text(), HasSubstr("经过淬炼"));
  answer(0);
  EXPECT_THAT(shown_text(), HasSubstr("甲"));
}

TEST_F(answer_handlers, the_fortune_teller_reads_luck_in_bands_for_two_coins) {
  p().money = 1;
  serve({399});
  answer(0);
  EXPECT_THAT(shown_text(), HasSubstr("你没有足够的财富了"));
  EXPECT_EQ(p().money, 1) << "a refusal charges nothing";
  // Puts the refusal away, so that one panel is open when the rounds below begin.
  answer(0);

  struct band {
    int fuyun;
    std::string words;
  };
  // The values stand on both sides of each border: above 20, 6 to 20, -4 to 5, -19 to -5, and -20.
  const band bands[] = {{21, "堪比天人"}, {20, "丰衣足食"}, {6, "丰衣足食"}, {5, "中规中矩"}, {-4, "中规中矩"},
                        {-5, "气运大亏"}, {-19, "气运大亏"}, {-20, "丧门星"}};
  for (const band& b : bands) {
    p().money = 2;
    p().fuyun = b.fuyun;
    // The same draw in each round keeps the way of reading fixed, so that luck alone changes the
    // words.
    engine::random::script_ints({3});
    serve({399});
    answer(0);
    EXPECT_EQ(p().money, 0) << b.fuyun;
    EXPECT_THAT(shown_text(), HasSubstr("你将手伸过去打算让摊主看看手相," )) << b.fuyun;
    EXPECT_THAT(shown_text(), HasSubstr(b.words)) << b.fuyun;
    EXPECT_THAT(sp().next_event, IsEmpty()) << "the way and the verdict are one text";
    answer(0);
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(answer_handlers, meditation_gains_a_twentieth_of_the_power_within_one_and_a_hundred) {
  p().change_jingjie(game::team_type::none, 6);
  struct sitting {
    int power;
    int gain;
  };
  // A twentieth of 10 is less than 1 and is raised to 1, 40 gives exactly 2, and 2100 would give
  // 105 but is held at 100.
  for (const sitting s : {sitting{10, 1}, sitting{40, 2}, sitting{2100, 100}}) {
    // Power is worked out from the five elements. With four of them at zero, get_strength() makes
    // it equal to fire, which gives each round an exact starting value.
    p().gold = p().wood = p().water = p().ground = 0;
    p().fire = s.power;
    p().get_strength();
    serve({578});
    answer(0);
    EXPECT_EQ(p().strength, s.power + s.gain) << s.power;
    EXPECT_THAT(shown_text(), HasSubstr("(灵力+" + std::to_string(s.gain) + ")")) << s.power;
    answer(0);
  }
}

TEST_F(answer_handlers, dismantling_the_array_gives_stones_by_luck) {
  struct case_ {
    int fuyun;
    float draw;
    int extra;
    int stones;
  };
  // Element 2 is water, whose stone is lingbao 2.
  const case_ cases[] = {{0, 0.05f, 2, 4}, {0, 0.1f, 1, 2}, {-10, 0.29f, 1, 1}, {5, 0.5f, 1, 2}};
  for (const case_& c : cases) {
    // The stones are counted over the whole bag, so those of the round before have to go.
    p().bag.clear();
    p().fuyun = c.fuyun;
    // The draws are used in order: the first integer picks the element, the second is the extra
    // amount of the case.
    engine::random::script_ints({2, c.extra});
    engine::random::script_floats({c.draw});
    serve({578});
    answer(1);
    EXPECT_EQ(game::item::get_item_num(p().bag, 2, game::item_type::lingbao), c.stones) << c.fuyun << " " << c.draw;
    EXPECT_THAT(shown_text(), HasSubstr("获得了" + std::to_string(c.stones) + "个")) << c.draw;
    answer(0);
    // Drops any draw the round left unused, which would otherwise be taken by the next case.
    engine::random::clear_script();
  }
}

// 23 techniques make pages of 10, 10 and 3. The page answers come after the techniques: 11
// captions on the first page, 12 on the middle one and 4 on the last.
TEST_F(answer_handlers, the_technique_library_turns_its_pages_by_their_own_answers) {
  offer_techniques(23);
  serve({468});
  auto captions = answers(only_panel());
  ASSERT_EQ(captions.size(), 11u);
  EXPECT_EQ(captions.back(), "下一页");
  answer(10);
  EXPECT_EQ(sp().liuluohuangshi_gongfa_page, 1);

  captions = answers(only_panel());
  ASSERT_EQ(captions.size(), 12u);
  EXPECT_EQ(captions.at(0), "秘技10");
  EXPECT_EQ(captions.at(10), "上一页");
  EXPECT_EQ(captions.at(11), "下一页");
  answer(11);
  EXPECT_EQ(sp().liuluohuangshi_gongfa_page, 2);

  EXPECT_THAT(answers(only_panel()), ElementsAre("秘技20", "秘技21", "秘技22", "上一页"));
  // Answer 2 on page 2 is entry 2 * 10 + 2 = 22 of the pool, hence id 1022.
  answer(2);
  EXPECT_EQ(sp().liuluohuangshi_gongfa, 1022);
  EXPECT_THAT(open_ids(), ElementsAre(469));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// Ten techniques, two page answers and the way out make 13. The way out stands right behind the
// page answers, so its index must not be read as a turn of the page.
TEST_F(answer_handlers, the_way_out_of_an_endless_life_stays_last_and_turns_no_page) {
  offer_techniques(23);
  sp().liuluohuangshi_gongfa_page = 1;
  p().age = 1011;
  serve({468});
  const auto captions = answers(only_panel());
  ASSERT_EQ(captions.size(), 13u);
  EXPECT_EQ(captions.at(10), "上一页");
  EXPECT_EQ(captions.at(11), "下一页");
  EXPECT_EQ(captions.at(12), "结束转生");
  answer(12);
  EXPECT_EQ(sp().liuluohuangshi_gongfa_page, 1);
  EXPECT_TRUE(seen("本次转生获得"));
}

TEST_F(answer_handlers, a_page_past_a_shrunken_pool_only_leads_back) {
  offer_techniques(15);
  // Five of them the player already knows: they leave the pool, and page 1 is left empty.
  for (int id = 1010; id < 1015; ++id) game::skill::add_skill(p(), id, 1);
  // With ten techniques left, page 1 would begin at index 10, just past the last one.
  sp().liuluohuangshi_gongfa_page = 1;
  serve({468});
  EXPECT_THAT(answers(only_panel()), ElementsAre("上一页"));
  answer(0);
  EXPECT_EQ(sp().liuluohuangshi_gongfa_page, 0);
  EXPECT_THAT(answers(only_panel()).size(), 10u) << "ten entries fill one page, with no page answers";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(answer_handlers, the_inn_rests_the_guest_or_drugs_him) {
  // The inn notes its own kind when it is shown; the kind is then set as the handler should see it.
  auto stay = [&](int value) {
    serve({408});
    sp().event_ordinary_value1 = value;
    answer(0);
  };
  stay(0);
  ASSERT_NE(p().find_buff(12), nullptr);
  // The length of a plain rest is read here instead of written down, so the longer stay below is
  // checked as a difference.
  const int rest = p().find_buff(12)->year;
  EXPECT_THAT(shown_text(), HasSubstr("(获得状态:精力十足)"));
  answer(0);

  // Without this the second stay would meet the buff of the first, and its length would not show
  // what the stay itself gives.
  p().buff_list.clear();
  stay(1);
  EXPECT_EQ(p().find_buff(12)->year, rest + 2);
  EXPECT_THAT(shown_text(), HasSubstr("【额外延长两季度】"));
  answer(0);

  stay(5);
  EXPECT_THAT(open_ids(), IsEmpty()) << "any other value queues nothing";

  // The value -2 drugs the guest, and three outcomes follow: with trait 36 and the shanhai team he
  // earns merit, with the trait but no team he runs, and without the trait his life ends.
  p().this_deskills = {36};
  p().team = game::team(game::team_type::shanhai);
  stay(-2);
  EXPECT_EQ(p().team.shanhaisi_gongji, 10);
  EXPECT_THAT(shown_text(), HasSubstr("(功绩+10)"));
  // Read back through load(), so the achievement must have been recorded outside the running life.
  const auto recorded = game::player_data::load().achievement_handbook_data;
  EXPECT_NE(std::find(recorded.begin(), recorded.end(), 19), recorded.end());
  answer(0);

  p().team = game::team(game::team_type::none);
  stay(-2);
  EXPECT_THAT(shown_text(), HasSubstr("赶紧跑路"));
  answer(0);
  // The end must not have been shown yet, or the last check of this test would prove nothing.
  EXPECT_FALSE(seen("本次转生获得"));

  p().this_deskills.clear();
  stay(-2);
  EXPECT_THAT(shown_text(), HasSubstr("昏迷过去了"));
  EXPECT_TRUE(seen("本次转生获得")) << "the drugged guest's life ends while the queue goes on";
}

// The price is met exactly at 5 and missed by one at 4. The refusal leaves the pill count at 2,
// while healing lowers it by one and also removes buff 6.
TEST_F(answer_handlers, the_healer_refuses_a_short_purse_and_heals_for_five_coins) {
  p().money = 4;
  p().eat_danyao_num = 2;
  serve({497});
  answer(1);
  EXPECT_THAT(shown_text(), HasSubstr("你没有足够的财富了"));
  EXPECT_EQ(p().eat_danyao_num, 2);
  answer(0);

  p().money = 5;
  p().add_buff(6, 0, 0);
  serve({497});
  answer(1);
  EXPECT_EQ(p().money, 0);
  EXPECT_EQ(p().eat_danyao_num, 1);
  EXPECT_FALSE(p().contains_buff(6)) << "a harm is healed";
  answer(0);
}

}  // namespace
