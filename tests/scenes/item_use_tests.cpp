/*
 * Uses catalogue items on the game screen through ui().use_item and checks what they do to their
 * user, to the stack and to the log. give puts a stack in a bag, use_item gets the user, that
 * stack and a count, and the tests then read the player, the partners, the scene or the saved
 * player data. The fixture starts with an empty bag and known elements, so expected numbers can be
 * worked out by hand. Several cases run for a partner as well as the main player, because log
 * lines, achievements and the hunt differ between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "game_scene_fixture.hpp"
#include "life/item_use.hpp"
#include "panels/bag_panel.hpp"
#include "panels/crafting_panels.hpp"
#include "persistence/player_data.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/npc.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

using game::element;
using game::item;
using game::item_rank;
using game::item_type;
using game::team_type;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Items used from a bag on the real game screen, as the bag panel's use button and a partner's
// own season use them.
struct item_use_on_the_screen : game_scene_test::game_scene_fixture {
  // Fire 20 alone gives a strength of 20, the base for the sums in the tests: 20 + 12 = 32 for one
  // blue pill. The bag is cleared so that a test may expect it empty once its item is spent.
  void SetUp() override {
    game_scene_fixture::SetUp();
    p().bag.clear();
    set_elements(p(), 0, 0, 0, 20, 0);
    p().body_art = 10;
  }

  static void set_elements(game::player& c, int gold, int wood, int water, int fire, int ground) {
    c.gold = gold;
    c.wood = wood;
    c.water = water;
    c.fire = fire;
    c.ground = ground;
    c.get_strength();
  }
  // A stack of the catalogue item in c's bag, at the rank asked for.
  static std::shared_ptr<item> give(game::player& c, game::ids::item_id named, int num,
                                    item_rank rank = item_rank::none) {
    const auto catalogue = item::get_item_list(named.kind).value().at(static_cast<std::size_t>(named.id));
    item::add_item_to_bag(c, named.id, named.kind, rank == item_rank::none ? catalogue->rank : rank, num);
    auto held = item::find_item(c.bag, named.id, named.kind, rank);
    // An exception is used because the fatal ASSERT macros only work in functions that return
    // void.
    if (!held) throw std::logic_error("no stack of the item given");
    return held;
  }
  std::shared_ptr<game::npc> partner(int id, const std::string& name) {
    auto made = std::make_shared<game::npc>();
    made->id = id;
    made->name = name;
    made->change_jingjie(team_type::none, 1);
    ui().partners.push_back(made);
    return made;
  }
  std::string log() const { return ui().small_tips_text->value; }
  // An effect in parentheses as the log shows it.
  static std::string red(const std::string& effect) {
    return "<color=#cc2828>" + effect + "</color>";
  }
  // Counts matches that do not overlap, going on behind each one: aa is found twice in aaaa. part
  // must hold at least one character, since its length is the step forward.
  static int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
  }
  static std::vector<int> achievements() { return game::player_data::load().achievement_handbook_data; }
};

TEST_F(item_use_on_the_screen, a_pill_above_the_realm_works_by_its_scale_and_says_so) {
  ASSERT_EQ(p().find_max_rank_jingjie()->rank, 1);
  const auto pill = give(p(), game::ids::item::danyao::juling_dan, 3, item_rank::blue);
  const std::string name = pill->_name();
  const std::string info = pill->replace_danyao_info();

  ui().use_item(p(), *pill, 1);
  // 1 + 0.2 x (3 - 1) = 1.4; the pill's value is 3 x rank = 9; int(1.4 x 9) = 12.
  EXPECT_EQ(p().strength, 32);
  EXPECT_EQ(p().eat_danyao_num, 1);
  // The log shows the parts in parentheses in red, two side by side as one.
  EXPECT_THAT(log(), HasSubstr(p()._name() + "使用了上品" + name + info + red("(,灵力和体术提升受到境界影响—获得140%效果)")));
  EXPECT_THAT(log(), Not(HasSubstr("生效")));

  // The amount is cut to a whole number for each piece, not once for the sum: 32 + 2 x 12 = 56,
  // while int(2 x 12.6) = 25 would give 57.
  ui().use_item(p(), *pill, 2);
  EXPECT_EQ(p().strength, 56);
  EXPECT_EQ(pill->num, 0);
  EXPECT_THAT(p().bag, IsEmpty()) << "the emptied stack leaves the bag";
  EXPECT_THAT(log(), HasSubstr(info + red("(—生效2次,灵力和体术提升受到境界影响—获得140%效果)")));
  const auto seen = game::player_data::load().course_data;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 3), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 4), 1);
  EXPECT_TRUE(ui().use_item_event_info.empty());
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The scale is 1 + 0.2 x (item rank - realm rank): 1 - 0.4 = 0.6 at realm rank 3 and 1 - 1 = 0 at
// 6. At 0% the pill is still used and logged, it just adds nothing.
TEST_F(item_use_on_the_screen, a_pill_below_the_realm_gives_sixty_percent_and_five_ranks_below_nothing) {
  struct scale_case {
    int realm_rank;
    int gained;
    const char* note;
  };
  // A white pill (rank 1) of value 3: two ranks below, int(0.6 x 3) = 1; five below, int(0 x 3) = 0.
  for (const scale_case c : {scale_case{3, 1, "获得60%效果"}, scale_case{6, 0, "获得0%效果"}}) {
    p().jingjie_list.clear();
    p().change_jingjie(team_type::none, c.realm_rank);
    set_elements(p(), 0, 0, 0, 20, 0);
    const auto pill = give(p(), game::ids::item::danyao::juling_dan, 1, item_rank::white);
    ui().use_item(p(), *pill, 1);
    EXPECT_EQ(p().strength, 20 + c.gained) << "realm rank " << c.realm_rank;
    EXPECT_THAT(log(), HasSubstr(c.note));
  }
}

TEST_F(item_use_on_the_screen, the_realm_scale_and_its_whole_amounts) {
  struct scale_case {
    item_rank item_rank_;
    int realm_rank;
    std::array<int, 6> amounts;
  };
  // The amounts are 2, 4, 5, 25, 30 and 100 times the scale, cut towards zero: blue at realm rank
  // 1 gives 1.4, so 2.8 becomes 2 and 5.6 becomes 5. The scale has no floor: rank none counts as
  // 0, so at realm rank 6 it is 1 - 1.2 = -0.2, where 4 gives -0.8 and becomes 0, and 5 gives -1.
  const std::vector<scale_case> cases = {
      {item_rank::blue, 1, {2, 5, 7, 35, 42, 140}},  {item_rank::white, 1, {2, 4, 5, 25, 30, 100}},
      {item_rank::color, 1, {4, 8, 10, 50, 60, 200}}, {item_rank::white, 3, {1, 2, 3, 15, 18, 60}},
      {item_rank::white, 6, {0, 0, 0, 0, 0, 0}},      {item_rank::none, 6, {0, 0, -1, -5, -6, -20}},
  };
  for (const scale_case& c : cases) {
    game::player user;
    user.jingjie_list.push_back(std::make_shared<game::jingjie>(team_type::none, c.realm_rank, std::weak_ptr<game::player>()));
    item thing;
    thing.rank = c.item_rank_;
    const auto s = game::item_use::realm_scale::of(thing, user);
    EXPECT_THAT((std::array{s.l2, s.l4, s.l5, s.l25, s.l30, s.l100}), ::testing::ElementsAreArray(c.amounts))
        << "item rank " << static_cast<int>(c.item_rank_) << " at realm rank " << c.realm_rank;
  }
}

TEST_F(item_use_on_the_screen, putting_on_another_piece_takes_the_old_bonus_away_and_spends_nothing) {
  const auto armour = give(p(), game::ids::item::zhuangbei::benyuan_zhenxin_jia, 1);
  const auto robe = give(p(), game::ids::item::zhuangbei::chiling_pao, 1);
  ui().use_item(p(), *armour, 1);
  // zhuangbei holds the id of the worn piece, 8 for this armour, and is -1 when nothing is worn.
  EXPECT_EQ(p().zhuangbei, 8);
  EXPECT_FLOAT_EQ(p().gold_defense, 0.3f);
  EXPECT_FLOAT_EQ(p().fire_defense, 0.3f);
  EXPECT_THAT(log(), HasSubstr(p()._name() + "装备了" + armour->_name()));
  EXPECT_THAT(log(), Not(HasSubstr("灵力和体术提升受到境界影响")));

  // The armour's 0.3 of fire defence must go when the robe's 0.4 comes: the result is 0.4, not
  // 0.7, and gold defence falls back to 0.
  ui().use_item(p(), *robe, 1);
  EXPECT_EQ(p().zhuangbei, 7);
  EXPECT_FLOAT_EQ(p().gold_defense, 0.0f);
  EXPECT_FLOAT_EQ(p().wood_defense, 0.0f);
  EXPECT_FLOAT_EQ(p().water_defense, 0.2f);
  EXPECT_FLOAT_EQ(p().fire_defense, 0.4f);
  EXPECT_FLOAT_EQ(p().ground_defense, 0.0f);

  // The piece already worn: nothing more, nothing spent, whatever the count.
  ui().use_item(p(), *robe, 3);
  EXPECT_FLOAT_EQ(p().water_defense, 0.2f);
  EXPECT_FLOAT_EQ(p().fire_defense, 0.4f);
  EXPECT_EQ(armour->num, 1);
  EXPECT_EQ(robe->num, 1);
  EXPECT_EQ(p().bag.size(), 2u);
}

TEST_F(item_use_on_the_screen, worn_skills_come_and_go_with_the_piece_and_a_sold_last_piece_is_undone) {
  const auto hammer = give(p(), game::ids::item::zhuangbei::hanshan_chui, 1);
  ui().use_item(p(), *hammer, 1);
  EXPECT_TRUE(game::skill::Contains(p().skill, game::ids::skill::leiting_chui));
  const auto coat = give(p(), game::ids::item::zhuangbei::jiu_suoyi, 1);
  ui().use_item(p(), *coat, 1);
  EXPECT_FALSE(game::skill::Contains(p().skill, game::ids::skill::leiting_chui));
  EXPECT_TRUE(game::skill::Contains(p().skill, game::ids::skill::huochong));
  EXPECT_TRUE(game::skill::Contains(p().skill, game::ids::skill::yinlei_jue));

  // The worn piece leaves the bag (sold or given): its bonus goes with it.
  item::remove_item(p().bag, game::ids::item::zhuangbei::jiu_suoyi.id, item_type::zhuangbei, 1);
  EXPECT_EQ(p().zhuangbei, -1);
  EXPECT_FALSE(game::skill::Contains(p().skill, game::ids::skill::huochong));
  EXPECT_FALSE(game::skill::Contains(p().skill, game::ids::skill::yinlei_jue));

  // With two in the stack, removing one changes nothing: the bonus is undone when the count goes
  // from 1 to 0, not at each removal.
  const auto armour = give(p(), game::ids::item::zhuangbei::benyuan_zhenxin_jia, 2);
  ui().use_item(p(), *armour, 1);
  item::remove_item(p().bag, armour->id, item_type::zhuangbei, 1);
  EXPECT_EQ(p().zhuangbei, 8) << "one piece is still in the bag";
  item::remove_item(p().bag, armour->id, item_type::zhuangbei, 1);
  EXPECT_EQ(p().zhuangbei, -1);
  EXPECT_FLOAT_EQ(p().ground_defense, 0.0f);
}

// The refusal covers the whole use: all 3 pieces stay, the message appears once and not three
// times, and no line of use is logged.
TEST_F(item_use_on_the_screen, the_sect_badge_in_a_foreign_sect_is_refused_whole) {
  p().team.teamtype = team_type::shanhai;
  const auto badge = give(p(), game::ids::item::wupin::fengu_ling, 3);
  ui().use_item(p(), *badge, 3);
  EXPECT_EQ(badge->num, 3);
  EXPECT_EQ(count_of(log(), "你已经有门派了,不能再加入焚谷教了。"), 1);
  EXPECT_THAT(log(), Not(HasSubstr("使用了")));
  EXPECT_EQ(p().team.teamtype, team_type::shanhai);
  EXPECT_TRUE(ui().use_item_event_info.empty());
}

TEST_F(item_use_on_the_screen, the_sect_badge_brings_one_into_fengu_and_up_to_its_sixth_rank) {
  const auto badge = give(p(), game::ids::item::wupin::fengu_ling, 3);
  ui().use_item(p(), *badge, 1);
  EXPECT_EQ(p().team.teamtype, team_type::fengu);
  const int joined_rank = p().team.rank;
  ui().use_item(p(), *badge, 1);
  EXPECT_EQ(p().team.rank, joined_rank + 1);
  // At rank 6 the badge gives its notice but is spent all the same, unlike the refusal in a
  // foreign sect, so the third piece empties the bag.
  p().team.rank = 6;
  ui().use_item(p(), *badge, 1);
  EXPECT_EQ(p().team.rank, 6);
  EXPECT_THAT(log(), HasSubstr("你不能使用令牌提升你的地位了。"));
  EXPECT_THAT(p().bag, IsEmpty());
}

TEST_F(item_use_on_the_screen, the_marrow_pill_reshuffles_the_old_sum_and_twice_its_rank) {
  set_elements(p(), 5, 6, 7, 8, 9);
  p().body_art = 15;
  // Strength is 5 + 6 + 7 + 8 + 9 = 35, which makes 50 with body_art 15. A green pill has rank 2
  // and adds 4, so the six parts must sum to 54. How they are split is left open, apart from none
  // being negative.
  const int before = p().body_art + p().strength;
  const auto pill = give(p(), game::ids::item::danyao::xisui_dan, 2, item_rank::green);
  ui().use_item(p(), *pill, 1);
  EXPECT_EQ(p().body_art + p().gold + p().wood + p().water + p().fire + p().ground, before + 4);
  EXPECT_EQ(p().strength, p().gold + p().wood + p().water + p().fire + p().ground);
  for (const int part : {p().body_art, p().gold, p().wood, p().water, p().fire, p().ground}) EXPECT_GE(part, 0);
}

TEST_F(item_use_on_the_screen, the_water_pill_works_once) {
  const auto pill = give(p(), game::ids::item::danyao::bishui_dan, 2);
  ui().use_item(p(), *pill, 1);
  EXPECT_FLOAT_EQ(p().water_defense, 0.1f);
  EXPECT_TRUE(p().bishuidan);
  EXPECT_THAT(log(), HasSubstr(p()._name() + "服用了" + pill->_name() + ",习得避水术,水属性抗性+10%"));
  // The second pill is counted as eaten, yet with bishuidan already set the defence stays at 0.1
  // instead of rising to 0.2.
  ui().use_item(p(), *pill, 1);
  EXPECT_FLOAT_EQ(p().water_defense, 0.1f);
  EXPECT_EQ(p().eat_danyao_num, 2);

  // A partner's own use: no log line, and its heart sinks when it is 靖瑶.
  const auto jingyao = partner(2, "靖瑶");
  const int heart = jingyao->heart_value;
  const std::string before = log();
  const auto own = give(*jingyao, game::ids::item::danyao::bishui_dan, 1);
  ui().use_item(*jingyao, *own, 1);
  EXPECT_FLOAT_EQ(jingyao->water_defense, 0.1f);
  EXPECT_LT(jingyao->heart_value, heart);
  EXPECT_EQ(log(), before);
  EXPECT_EQ(jingyao->bag.size(), 1u) << "the emptied stack stays for the character's own rule to drop";
}

TEST_F(item_use_on_the_screen, a_deadly_item_ends_the_main_players_life_and_takes_a_partner_away) {
  // Death does not cut the log line short: its notice and the scale note stand together in one red
  // part. The 100% there means that the item's rank equals the realm's.
  const auto core = give(p(), game::ids::item::liyang_neidan, 1);
  ui().use_item(p(), *core, 1);
  EXPECT_THAT(log(), HasSubstr(p()._name() + "尝试服用" + core->_name() + "却禁受不住巨大的火炁当场爆体而亡" +
                               red("(你死亡了,五秒后返回,灵力和体术提升受到境界影响—获得100%效果)")));
  EXPECT_THAT(log(), HasSubstr("你死亡了"));
  EXPECT_THAT(achievements(), Not(Contains(10)));

  const auto friend_ = partner(5, "同伴");
  set_elements(*friend_, 10, 0, 0, 0, 0);
  const auto stone = give(*friend_, game::ids::item::lingbao::fengyao_shi, 1);
  ui().use_item(*friend_, *stone, 1);
  EXPECT_THAT(ui().partners, IsEmpty());
  EXPECT_THAT(achievements(), Not(Contains(15))) << "only the main player's death is recorded";
  EXPECT_FALSE(errors_logged()) << first_error();
}

// The partner goes first because the saved achievements are one shared list: once the main player
// has recorded 4, its absence could no longer be checked.
TEST_F(item_use_on_the_screen, the_phoenix_bone_records_its_achievement_only_for_the_main_player) {
  const auto friend_ = partner(5, "同伴");
  set_elements(*friend_, 0, 0, 0, 40, 0);
  const auto theirs = give(*friend_, game::ids::item::fenghuang_gu, 1);
  ui().use_item(*friend_, *theirs, 1);
  EXPECT_EQ(friend_->fire, 70);
  EXPECT_THAT(achievements(), Not(Contains(4)));

  set_elements(p(), 0, 0, 0, 40, 0);
  const auto mine = give(p(), game::ids::item::fenghuang_gu, 1);
  ui().use_item(p(), *mine, 1);
  EXPECT_EQ(p().fire, 70);
  EXPECT_EQ(p().body_art, 15);
  EXPECT_THAT(achievements(), Contains(4));
  EXPECT_THAT(log(), HasSubstr(red("(火炁+30,体术+5)") + "你觉得自己的身体脱胎换骨"));
}

TEST_F(item_use_on_the_screen, books_teach_by_their_table) {
  const auto book = give(p(), {item_type::gongfa, 2}, 1);
  const std::string expected = p()._name() + "成功学习了《" + book->_name() + "》";
  ui().use_item(p(), *book, 1);
  EXPECT_TRUE(game::skill::Contains(p().skill, 8));
  EXPECT_THAT(log(), HasSubstr(expected + "<color=#cc2828>(,灵力和体术提升受到境界影响—获得"));

  // book_skill maps a book's id to a skill id, so 0 gives 4, while 1003 gives itself. Ids that
  // teach no skill, such as 10 and 11, give nullopt; those two books bear on zhaogui_level
  // instead.
  EXPECT_EQ(game::item_use::book_skill(0), 4);
  EXPECT_EQ(game::item_use::book_skill(8), 19);
  EXPECT_EQ(game::item_use::book_skill(17), 54);
  EXPECT_EQ(game::item_use::book_skill(23), 65);
  EXPECT_EQ(game::item_use::book_skill(28), 77);
  EXPECT_EQ(game::item_use::book_skill(30), 81);
  EXPECT_EQ(game::item_use::book_skill(1003), 1003);
  for (const int none : {10, 11, 31, 999, -1}) EXPECT_EQ(game::item_use::book_skill(none), std::nullopt) << none;

  const item ghosts = *item::get_item_list(item_type::gongfa).value().at(11);
  ui().studio_skill(ghosts, p());
  EXPECT_EQ(p().team.zhaogui_level, 3);
  const item lesser = *item::get_item_list(item_type::gongfa).value().at(10);
  ui().studio_skill(lesser, p());
  EXPECT_EQ(p().team.zhaogui_level, 3) << "never lowered";

  // The weapon's recipe comes only with the main player's reading.
  const item recipe = *item::get_item_list(item_type::gongfa).value().at(29);
  // The pool is measured before the partner reads, so an unchanged size shows that nothing was
  // added; after the main player's reading the new entry stands at the back.
  const auto pool_before = sp().creat_item_pool.size();
  ui().studio_skill(recipe, *partner(5, "同伴"));
  EXPECT_EQ(sp().creat_item_pool.size(), pool_before);
  EXPECT_EQ(ui().studio_skill(recipe, p()), p()._name() + "成功学习了《" + recipe._name() + "》");
  EXPECT_EQ(sp().creat_item_pool.back(), (game::vector2_int{25, 5}));
  EXPECT_TRUE(game::skill::Contains(p().skill, 80));
}

// A count of 2 reads the pill book twice, firing on_open_danshucanjuan once for each, while the
// stack keeps both pieces.
TEST_F(item_use_on_the_screen, books_that_are_read_are_never_spent_and_the_gu_book_reckons_its_seasons) {
  const auto pill_book = give(p(), game::ids::item::wupin::danshu_canjuan, 2);
  int opened = 0;
  ui().on_open_danshucanjuan.add([&] { ++opened; });
  ui().use_item(p(), *pill_book, 2);
  EXPECT_EQ(pill_book->num, 2);
  EXPECT_EQ(opened, 2);

  const auto gu_book = give(p(), game::ids::item::wupin::yugu_bailu, 1);
  ui().use_item(p(), *gu_book, 1);
  EXPECT_EQ(gu_book->num, 1);
  EXPECT_TRUE(seen("发现身上并没有需要喂养的蛊虫")) << "no insect: nothing to divide by";

  // A poison of codes 31 (1) at rank 1, six of them: 6 points; an insect eating 1 x rank 1 a season.
  const auto poison = give(p(), {item_type::lingbao, 33}, 6);
  ASSERT_EQ(static_cast<int>(poison->rank), 1);
  const auto insect = give(p(), game::ids::item::poisonous_insects::qingfu_gu, 1);
  // Appetite and rank are set by hand so that the divisor is known: 6 points over 1 x 1 a season
  // make 6 seasons. The count of 3 in the call below does not change the estimate.
  insect->eat_insect_num = 1;
  insect->rank = item_rank::white;
  ui().use_item(p(), *gu_book, 3);
  EXPECT_TRUE(seen("你研读《御蛊百录》估算出自己身上的毒物还够蛊虫维持6季有余"));
  EXPECT_EQ(gu_book->num, 1);
}

TEST_F(item_use_on_the_screen, a_fire_joins_the_flames_once_and_a_full_set_drops_its_oldest) {
  p().change_jingjie(team_type::fengu, 1);
  game::skill::add_skill(p(), game::ids::skill::yuhuo_shu, 1);
  auto& fires = p().find_jingjie(team_type::fengu)->fires;
  // One flame fills the set in this setup, so the new 1 pushes out the 0. Using the same fire
  // again adds no second 1 and drops nothing.
  fires = {0};
  const auto blue = give(p(), {item_type::fire, 1}, 2);
  ui().use_item(p(), *blue, 1);
  EXPECT_THAT(fires, ElementsAre(1));
  ui().use_item(p(), *blue, 1);
  EXPECT_THAT(fires, ElementsAre(1));
}

TEST_F(item_use_on_the_screen, the_locust_avatar_eats_the_weak_around_and_costs_a_rank_of_every_realm) {
  sp().now_place = 3;
  sp().area_maps.assign(2, {});
  game::event_acdata::add(sp().area_maps.at(0), "追查蝗灾", 229, 30);
  const auto townsman = [&](int place, int rank, const std::string& name) {
    auto made = std::make_shared<game::npc>();
    made->name = name;
    made->now_place = place;
    made->change_jingjie(team_type::none, rank);
    sp().npcs.push_back(made);
    return made;
  };
  // The avatar's reach is set by place and realm together: rank 5 at the player's place 3 dies,
  // rank 6 there lives, and rank 1 at place 4 is out of reach.
  const auto weak_here = townsman(3, 5, "弱者");
  const auto strong_here = townsman(3, 6, "强者");
  const auto weak_away = townsman(4, 1, "远人");
  const auto weak_friend = partner(5, "弱伴");
  const auto strong_friend = partner(6, "强伴");
  strong_friend->jingjie_list.clear();
  strong_friend->change_jingjie(team_type::none, 6);
  p().jingjie_list.clear();
  p().change_jingjie(team_type::none, 3);
  p().change_jingjie(team_type::fengu, 1);
  p().life = 80;
  p().add_buff(9, 0, 0);
  const int bounty = p().reward_money;
  const auto avatar = give(p(), game::ids::item::wupin::huangzai_huashen, 1);

  ui().use_item(p(), *avatar, 1);
  EXPECT_THAT(sp().npcs, ElementsAre(strong_here, weak_away));
  EXPECT_THAT(log(), HasSubstr(weak_here->_name() + "因为你释放蝗灾化身而亡"));
  EXPECT_THAT(log(), HasSubstr(weak_friend->_name() + "因为你释放蝗灾化身而亡"));
  ASSERT_EQ(ui().partners.size(), 2u);
  EXPECT_EQ(ui().partners.at(0), strong_friend);
  // The weak partner is gone and a new one with id 7 has come in behind the strong one, so the
  // count is 2 again.
  EXPECT_EQ(ui().partners.at(1)->id, 7);
  EXPECT_EQ(p().reward_money, bounty + 100);
  EXPECT_FALSE(p().contains_buff(9));
  EXPECT_THAT(sp().area_maps.at(0), IsEmpty());
  // Realm ranks fall by one but not below 1: 3 becomes 2, and the fengu realm stays at 1. Life
  // drops from 80 to 60.
  EXPECT_EQ(p().find_jingjie(team_type::none)->rank, 2);
  EXPECT_EQ(p().find_jingjie(team_type::fengu)->rank, 1);
  EXPECT_EQ(p().life, 60);
  EXPECT_THAT(log(), HasSubstr("你启动万象匣决定释放蝗灾化身—诜羽"));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(item_use_on_the_screen, the_long_life_pill_adds_years_only_on_its_first_two_uses) {
  const auto pill = give(p(), game::ids::item::danyao::bitian_dan, 3, item_rank::green);
  // The timer counts each piece, 3 in all, while the added years stop growing after the second and
  // stay at 4.
  ui().use_item(p(), *pill, 3);
  EXPECT_EQ(sp().bitiandan_timer, 3);
  EXPECT_EQ(sp().bitiandan_add_life, 4);

  // A count beyond the stack uses only the pieces there are.
  const auto more = give(p(), game::ids::item::danyao::bitian_dan, 1, item_rank::green);
  ui().use_item(p(), *more, 5);
  EXPECT_EQ(sp().bitiandan_timer, 4);
  EXPECT_EQ(more->num, 0);
}

TEST_F(item_use_on_the_screen, a_change_of_face_clears_the_hunt_only_for_the_main_player) {
  // The event 63 is pending before both uses. The partner goes first, as the main player's own
  // pill empties the list and would hide a wrong clearing.
  sp().next_event = {63};
  const auto friend_ = partner(5, "同伴");
  friend_->reward_money = 30;
  const auto theirs = give(*friend_, game::ids::item::danyao::yirong_dan, 1);
  ui().use_item(*friend_, *theirs, 1);
  EXPECT_EQ(friend_->reward_money, 0);
  EXPECT_THAT(sp().next_event, ElementsAre(63)) << "the hunters are after the main player";

  p().reward_money = 40;
  const auto mine = give(p(), game::ids::item::danyao::yirong_dan, 1);
  ui().use_item(p(), *mine, 1);
  EXPECT_EQ(p().reward_money, 0);
  EXPECT_THAT(sp().next_event, IsEmpty());
}

TEST_F(item_use_on_the_screen, several_deadly_pieces_in_one_use_start_one_death) {
  const auto cores = give(p(), game::ids::item::liyang_neidan, 3);
  ui().use_item(p(), *cores, 3);
  // The red note of a deadly use holds 你死亡了 as well, so the search includes the tag in front of
  // the words to count only the separate line. Three cores must give that line once.
  EXPECT_EQ(count_of(log(), "【人物】</color>你死亡了"), 1);
}

}  // namespace

// Reading the pill book or the ghost handbook opens its panel over the screen.
TEST_F(item_use_on_the_screen, reading_a_book_opens_its_panel) {
  // The two books open planes in different panels, so both panels are fetched. Each plane is
  // checked to be closed first, so that finding it open afterwards shows the effect of the use.
  auto& books = game::panel_of<game::crafting_panels>(ui());
  auto& bag = game::panel_of<game::bag_panel>(ui());
  ASSERT_FALSE(books.danfangcanjuan_plane->active_self());
  ui().use_item(p(), *give(p(), game::ids::item::wupin::danshu_canjuan, 1), 1);
  rt.frames(1);
  EXPECT_TRUE(books.danfangcanjuan_plane->active_self());
  ASSERT_FALSE(bag.guizutujian_plane->active_self());
  ui().use_item(p(), *give(p(), game::ids::item::wupin::guizu_tujian, 1), 1);
  rt.frames(1);
  EXPECT_TRUE(bag.guizutujian_plane->active_self());
}
