/*
 * Drives the character panel by pressing its buttons and checks the result in the labels, the
 * message log, the open event panels and the world state behind them. The base fixture puts
 * characters into the world or among the partners and walks from list to sheet to one of the
 * sheet's views; since each layer covers the one below, its helpers close the upper ones before
 * pressing further down. Two fixtures build on it, one for gifts handed over through the item
 * picker and the bag tab, one for tamed ghosts and their own list. Rows are made from the state at
 * the time, so a test that changes the characters by hand has to have the list built again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/fight_character.hpp"
#include "engine/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/bag_panel.hpp"
#include "panels/character_panel.hpp"
#include "panels/ghost_panels.hpp"
#include "panels/item_picker_panel.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "world/buff.hpp"
#include "world/favorite_gift.hpp"
#include "world/ids/nature.hpp"
#include "world/item.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/npc.hpp"
#include "world/partner_tool.hpp"
#include "world/text_format.hpp"
#include "world/team_type.hpp"

namespace {

using game::character_kind;
using game::npc;

// The character panel of a fresh life, with no characters but the ones a test puts there: the
// player presses the main screen's 人物 command, a row, and the sheet's tabs.
struct character_panel_test : game_scene_test::game_scene_fixture {
  void SetUp() override {
    game_scene_fixture::SetUp();
    sp().npcs.clear();
    ui().partners.clear();
    // Rows and labels are compared with this exact name. The gender matters too: the characters
    // made below are female, so the rule against marrying the same gender does not stand in their
    // way by default.
    p().name = "林行舟";
    p().gender = game::gender_type::male;
  }

  game::character_panel& people() const { return panel<game::character_panel>(); }

  // A character of the world standing where the player stands.
  std::shared_ptr<npc> stranger(const std::string& name, int heart, int id = 1003) {
    // The default id suits a single stranger; tests with two pass 1004 for the other to keep them
    // apart. The world list holds the same object that is returned, so later changes to it count
    // in the game.
    auto n = npc::creat_partner();
    n->name = name;
    n->id = id;
    n->npc_id = "散修";
    n->gender = game::gender_type::female;
    n->heart_value = heart;
    n->now_place = sp().now_place;
    sp().npcs.push_back(n);
    return n;
  }
  std::shared_ptr<npc> partner(const std::string& name, int heart, int id) {
    // A partner lives in ui().partners, not among the world's characters, and gets no place here
    // because the list shows partners wherever the player is. The flag and the npc_id are the same
    // ones an accepted invitation leaves behind.
    auto n = npc::creat_partner();
    n->name = name;
    n->id = id;
    n->npc_id = "同伴";
    n->is_partner = true;
    n->gender = game::gender_type::female;
    n->heart_value = heart;
    ui().partners.push_back(n);
    return n;
  }

  // The row of the character list whose name label reads `name`.
  engine::ref<engine::button> row_of(const std::string& name) const {
    // The first match wins, so names within a test should differ. Throwing on no match fails the
    // test right here instead of pressing a button that does not exist.
    for (const auto& row : people().character_transform->children()) {
      if (row->child(0)->get_component<engine::text>()->value == name) return row->get_component<engine::button>();
    }
    throw std::logic_error("no row for " + name);
  }
  // Keeps the order on screen, so comparing the result checks the sorting of the list along with
  // its contents.
  std::vector<std::string> row_names() const {
    std::vector<std::string> names;
    for (const auto& row : people().character_transform->children()) names.push_back(row->child(0)->get_component<engine::text>()->value);
    return names;
  }
  // Leaves whichever view of the sheet is open by its way back, as a person must before pressing
  // anything else of the sheet: a view covers the sheet it was opened from.
  void back_to_sheet() {
    // Each plane has its own name for the close control, hence the pairs. Planes that are closed
    // are skipped, so the call does nothing when the sheet is already free.
    const std::pair<engine::ref<engine::game_object>, const char*> ways_back[] = {
        {people().character_info_plane1, "close_character_info"},
        {people().character_skill_plane, "close_character_skill"},
        {people().character_jiaohu_plane, "close_character_jiaohu"}};
    for (const auto& [plane, way_back] : ways_back) {
      if (plane->active_self()) press(plane->find(way_back)->get_component<engine::button>());
    }
  }
  // Presses a control of the sheet, back on the sheet first.
  void press_on_sheet(const engine::ref<engine::button>& control) {
    back_to_sheet();
    press(control);
  }
  // Opens the panel and the sheet of a character. A sheet already open covers the list, so it is
  // left first by its way back.
  void open_sheet(const std::string& name) {
    back_to_list();
    // The command is a toggle: pressing it while the panel is open would close it, so it is
    // pressed just when the panel is closed.
    if (!people().character_plane->active_self()) press(people().character_button);
    press(row_of(name));
  }
  // Leaves the open sheet, if any, for the list it covers.
  void back_to_list() {
    back_to_sheet();
    if (people().base_character_info_plane->active_self()) {
      press(people().base_character_info_plane->find("close_base_character_info")->get_component<engine::button>());
    }
  }
  // The list's filter 全部, pressed from the list.
  void list_everyone() {
    // Pressing the filter also builds the rows again. Tests rely on that after changing the
    // characters by hand while the panel is open, because the old rows would still be there.
    back_to_list();
    press(people().character_button_all);
  }
  // Opens the sheet and then the interactions of a character.
  void open_interactions(const std::string& name) {
    open_sheet(name);
    // Tab 2 opens the interactions. The other tabs used in these tests are 0 for skills, 1 for
    // combat values, 3 for the log, 4 for the bag and 5 for the player's tasks.
    press_on_sheet(people().base_character_info_buttons.at(2));
  }
  std::vector<std::string> interaction_captions() const {
    std::vector<std::string> captions;
    for (const auto& row : people().character_jiaohu_transform->children()) {
      captions.push_back(row->get_component_in_children<engine::text>(true)->value);
    }
    return captions;
  }
  engine::ref<engine::button> interaction(const std::string& caption) const {
    // The whole caption must match, including the number after the bar, which is the price in
    // action points: 攻击|30 takes 30 from sp().ac_point.
    for (const auto& row : people().character_jiaohu_transform->children()) {
      if (row->get_component_in_children<engine::text>(true)->value == caption) return row->get_component<engine::button>();
    }
    throw std::logic_error("no interaction " + caption);
  }
  // As the match is exact, a row whose price has changed counts as not offered.
  bool offers(const std::string& caption) const {
    const auto all = interaction_captions();
    return std::find(all.begin(), all.end(), caption) != all.end();
  }
  // The positions used below are 3 for fire points, 6 for the name, 7 for the standing, 10 for
  // age, 11 for gender, 13 for equipment, 17 for wealth, 20 for pill poison and 21 for the
  // artifact. A position past the end throws.
  std::string label(std::size_t index) const { return people().base_character_info_text.at(index)->value; }
  std::string info_box() const { return m().global_info_plane->get_component_in_children<engine::text>(true)->value; }
  // Folds the info box away with its own control.
  void close_info_box() { press(m().global_info_plane->find("global_info_close")->get_component<engine::button>()); }
  std::string message_log() const { return ui().small_tips_text->value; }
  // Closes every open event panel, as answering them would.
  void close_events() {
    for (const auto& open : panels()) engine::destroy(open->object());
    // The frame lets the destruction take effect, so that the next look at open_ids() starts from
    // an empty screen and the closed panels no longer lie over the character panel.
    rt.frames(1);
  }
};

TEST_F(character_panel_test, the_list_shows_the_player_the_partners_and_only_the_characters_at_the_place) {
  partner("靖瑶", 30, game::ids::partner::jingyao)->is_can_fight = false;
  stranger("柳三娘", 12);
  const auto away = stranger("远行客", 0, 1004);
  // One place further on is enough to keep him off the list, while the partner, who has no place
  // set, still appears.
  away->now_place = sp().now_place + 1;

  press(people().character_button);
  ASSERT_TRUE(people().character_plane->active_self());
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "靖瑶", "柳三娘"}));
  const auto partner_row = people().character_transform->child(1);
  EXPECT_EQ(partner_row->child(1)->get_component<engine::text>()->value, "同伴");
  EXPECT_EQ(partner_row->child(2)->get_component<engine::text>()->value, "好感度:30");
  EXPECT_EQ(partner_row->child(3)->get_component<engine::text>()->value, "休战");
  EXPECT_EQ(partner_row->child(4)->get_component<engine::text>()->value, "特殊礼物:无\n偏爱礼物类型:无");
  // The fight or rest state belongs to partners, so its label is switched off in the player's own
  // row.
  EXPECT_FALSE(people().character_transform->child(0)->child(3)->active_self());

  press(people().character_button_near_npc);
  EXPECT_EQ(row_names(), (std::vector<std::string>{"柳三娘"}));
  press(people().character_button_player);
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "靖瑶"}));
  // A second press of the command closes the panel without touching the list.
  press(people().character_button);
  EXPECT_FALSE(people().character_plane->active_self());
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "靖瑶"}));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(character_panel_test, the_sheet_shows_its_labels_buffs_and_the_views_of_each_kind) {
  const auto wife = partner("靖瑶", 120, game::ids::partner::jingyao);
  wife->is_wife = true;
  wife->age = 23;
  wife->money = 77;
  wife->eat_danyao_num = 3;
  auto lasting = std::make_shared<game::buff>();
  lasting->name = "灵台清明";
  // The two buffs stand on either side of the limit for an endless one: 1000 is still shown as a
  // count of seasons, 1001 as 无限.
  lasting->year = 1000;
  lasting->info = "心神澄澈";
  auto endless = std::make_shared<game::buff>();
  endless->name = "天道印记";
  endless->year = 1001;
  wife->buff_list = {lasting, endless};

  open_sheet("靖瑶");
  ASSERT_TRUE(people().base_character_info_plane->active_self());
  EXPECT_EQ(label(6), "靖瑶(妻子)");
  EXPECT_EQ(label(7), "【同伴】");
  EXPECT_EQ(label(10), "年龄:23");
  EXPECT_EQ(label(11), "性别:女");
  EXPECT_EQ(label(13), "装备:空");
  EXPECT_EQ(label(17), "财富:77");
  EXPECT_EQ(label(20), "丹毒:3/20");
  EXPECT_EQ(label(21), "神器:未装备");
  const auto buffs = people().buff_transform->children();
  ASSERT_EQ(buffs.size(), 2U);
  EXPECT_EQ(buffs.at(0)->child(1)->child(0)->get_component<engine::text>()->value, "1000季");
  EXPECT_EQ(buffs.at(1)->child(1)->child(0)->get_component<engine::text>()->value, "无限");
  press(buffs.at(0)->child(0)->get_component<engine::button>());
  EXPECT_EQ(info_box(), "心神澄澈");
  close_info_box();

  // A partner: interactions and log, no tasks, and the fight/rest pair showing the state.
  const auto& tabs = people().base_character_info_buttons;
  EXPECT_TRUE(tabs.at(2)->object().active_self());
  EXPECT_TRUE(tabs.at(3)->object().active_self());
  EXPECT_FALSE(tabs.at(5)->object().active_self());
  // Index 1 of the pair means fight and index 0 rest, and child 0 of a button is the mark of the
  // chosen state. She starts ready to fight, so the mark sits on 1 and moves to 0 once rest is
  // pressed.
  ASSERT_TRUE(people().fight_relaxe_buttons.at(1)->object().active_self());
  EXPECT_TRUE(people().fight_relaxe_buttons.at(1)->object().child(0)->active_self());
  EXPECT_FALSE(people().fight_relaxe_buttons.at(0)->object().child(0)->active_self());
  press_on_sheet(people().fight_relaxe_buttons.at(0));
  EXPECT_FALSE(wife->is_can_fight);
  EXPECT_TRUE(people().fight_relaxe_buttons.at(0)->object().child(0)->active_self());
  EXPECT_EQ(people().fight_relaxe_buttons.at(0)->object().child(1)->get_component<engine::text>()->colour,
            game::character_panel::active_colour);

  // The player: no interactions, no log, tasks, no pair; an immortal holds twice the poison.
  sp().is_chengxian = true;
  open_sheet("林行舟");
  EXPECT_EQ(label(6), "林行舟");
  EXPECT_EQ(label(7), "");
  EXPECT_EQ(label(20), "丹毒:0/40");
  EXPECT_FALSE(tabs.at(2)->object().active_self());
  EXPECT_FALSE(tabs.at(3)->object().active_self());
  EXPECT_TRUE(tabs.at(5)->object().active_self());
  EXPECT_FALSE(people().fight_relaxe_buttons.at(0)->object().active_self());
  press_on_sheet(tabs.at(5));
  EXPECT_EQ(people().character_info_text->value, "当前未领取普通任务\n|----------------------|\n");
  // With no talents left the box has to say 无, which makes the whole text predictable.
  p().this_deskills.clear();
  press_on_sheet(people().character_more_info_button);
  EXPECT_EQ(info_box(), "天赋:\n无\n可学习体术功法类型:\n" + p().return_body_art_skill_type());
  close_info_box();

  // A husband, for a woman.
  p().gender = game::gender_type::female;
  wife->gender = game::gender_type::male;
  open_sheet("靖瑶");
  EXPECT_EQ(label(6), "靖瑶(丈夫)");
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(character_panel_test, skills_split_by_target_and_combat_values_come_from_a_combatant) {
  const auto n = stranger("柳三娘", 5);
  // One skill is moved to the other target type, so one row is expected in that list and the
  // remaining skills in the ordinary one.
  n->skill.at(0)->target_type = game::skill::target_types::deskill;
  open_sheet("柳三娘");
  press_on_sheet(people().base_character_info_buttons.at(0));
  ASSERT_TRUE(people().character_skill_plane->active_self());
  EXPECT_EQ(people().character_deskill_skill_transform->child_count(), 1);
  EXPECT_EQ(people().character_skill_transform->child_count(), static_cast<int>(n->skill.size()) - 1);

  // The progress of the last level of the table, and past it.
  game::skill& top = *n->skill.at(1);
  ASSERT_FALSE(top.level_up_exp.empty());
  const int levels = static_cast<int>(top.level_up_exp.size());
  top.exp = 3;
  // Levels count from 1 while the table counts from 0. With five entries, level 5 still reads the
  // last one and shows 3 out of it; level 6 has no entry and must show 满级 instead of reading past
  // the end.
  for (const int level : {levels, levels + 1}) {
    SCOPED_TRACE(level);
    top.level = level;
    press_on_sheet(people().base_character_info_buttons.at(0));
    press(people().character_skill_transform->child(0)->child(0)->get_component<engine::button>());
    const std::string expected = level > levels ? "(满级)" : "(3/" + std::to_string(top.level_up_exp.back()) + ")";
    EXPECT_NE(info_box().find(expected), std::string::npos) << info_box();
    close_info_box();
  }

  press_on_sheet(people().base_character_info_buttons.at(1));
  ASSERT_TRUE(people().character_info_plane1->active_self());
  // A reference to the label's text, not a copy: after the tab is pressed again below, the same
  // variable shows the new values.
  const std::string& values = people().character_info_text->value;
  EXPECT_EQ(values.rfind("|-------" + n->_name() + "战斗数据--------|\n血量: ", 0), 0U) << values;
  n->fire_defense = 0.125f;
  press_on_sheet(people().base_character_info_buttons.at(1));
  // The expected numbers come from a combatant built from the same character after the change. The
  // panel must therefore show what a fight would use, not the raw field. A fire defence of 0.125
  // reads 12.5% after the factor of 100 and one decimal.
  const game::fight_character f(n, 0, true);
  EXPECT_NE(values.find("\n血量: " + game::fixed_text(f.hp, 1) + "\n"), std::string::npos) << values;
  EXPECT_NE(values.find("\n火属性抗性: " + game::fixed_text(f.fire_defense * 100.0f, 1) + "%\n土属性抗性: "), std::string::npos)
      << values;

  n->near_ac_list = {"柳三娘 在山间修炼"};
  press_on_sheet(people().base_character_info_buttons.at(3));
  // The ordinary space of the log entry appears as a no-break space, and the entry ends in a line
  // break.
  EXPECT_EQ(people().character_info_text->value, "柳三娘\u00a0在山间修炼\n");
  EXPECT_FALSE(errors_logged()) << first_error();
}

// One row of the threshold table: the character's heart and role, and whether the given caption
// should then be on offer. The text in `what` names the row when a check fails.
struct threshold_case {
  const char* what;
  int heart;
  bool is_partner;
  const char* caption;
  bool offered;
};

// The limits themselves already count: 50 is enough to invite and 100 to marry, while 49 and 99
// fall one short.
TEST_F(character_panel_test, invitation_and_marriage_open_just_above_their_thresholds) {
  const std::vector<threshold_case> cases = {
      {"49 is not enough to invite", 49, false, "邀为同伴", false},
      {"50 invites", 50, false, "邀为同伴", true},
      {"99 is not enough to marry", 99, true, "缔结婚约", false},
      {"100 marries", 100, true, "缔结婚约", true},
  };
  for (const threshold_case& c : cases) {
    SCOPED_TRACE(c.what);
    sp().npcs.clear();
    ui().partners.clear();
    // Invitations are tried on a stranger and marriage on a partner, under the same name, so the
    // steps after this need not tell the two apart.
    if (c.is_partner) {
      partner("靖瑶", c.heart, game::ids::partner::jingyao);
    } else {
      stranger("靖瑶", c.heart);
    }
    // From the second round on the panel is still open and lists the character of the round
    // before. The filter replaces that row; in the first round opening the panel does the same
    // job.
    if (people().character_plane->active_self()) list_everyone();
    open_interactions("靖瑶");
    ASSERT_TRUE(people().character_jiaohu_plane->active_self());
    EXPECT_EQ(interaction_captions().front(), "赠送物品|10");
    EXPECT_EQ(offers(c.caption), c.offered);
  }
}

TEST_F(character_panel_test, no_marriage_for_the_same_gender_for_qiuji_or_while_married) {
  // A heart of 150 is well above the marriage limit of 100, so a missing offer must come from the
  // gender or from who she is.
  const auto same = partner("青衫客", 150, 1);
  same->gender = game::gender_type::male;
  partner("秋姬", 150, game::ids::partner::qiuji);
  open_interactions("青衫客");
  EXPECT_FALSE(offers("缔结婚约"));
  open_interactions("秋姬");
  EXPECT_FALSE(offers("缔结婚约"));
  partner("靖瑶", 150, game::ids::partner::jingyao);
  // She joined the partners after the list was built, so without this there would be no row to
  // open.
  list_everyone();
  open_interactions("靖瑶");
  ASSERT_TRUE(offers("缔结婚约"));
  press(interaction("缔结婚约"));
  EXPECT_TRUE(game::partner_tool::is_marry());
  EXPECT_NE(message_log().find("你与"), std::string::npos);
  EXPECT_EQ(open_ids().back(), game::ids::event::jiehun);
  // Married: no second marriage, and the spouse cultivates with the player.
  close_events();
  // The wedding event was closed first, since it would cover the list. The sheet is then opened
  // afresh to get the offers of a married couple.
  open_interactions("靖瑶");
  EXPECT_FALSE(offers("缔结婚约"));
  const int points = sp().ac_point;
  press(interaction("共同修炼|20"));
  EXPECT_EQ(sp().ac_point, points - 20);
  EXPECT_EQ(open_ids().back(), game::ids::event::shuangxiu);
  EXPECT_FALSE(people().character_jiaohu_plane->active_self());
}

TEST_F(character_panel_test, an_attack_sets_the_heart_to_minus_20_whatever_it_was) {
  // One value above and one below -20 show that the heart is set and not reduced: 85 drops to -20,
  // while -60 actually rises to it.
  for (const int before : {85, -60}) {
    SCOPED_TRACE(before);
    // The first round leaves the attack event open, and the second has to start without it.
    close_events();
    sp().npcs.clear();
    const auto n = stranger("柳三娘", before);
    if (people().character_plane->active_self()) list_everyone();
    open_interactions("柳三娘");
    const int points = sp().ac_point;
    press(interaction("攻击|30"));
    EXPECT_EQ(n->heart_value, -20);
    EXPECT_EQ(sp().ac_point, points - 30);
    EXPECT_NE(message_log().find("因为你主动攻击导致"), std::string::npos);
    EXPECT_NE(message_log().find("对你的好感变为-20"), std::string::npos);
    EXPECT_EQ(open_ids().back(), game::ids::fight::gongji);
    EXPECT_FALSE(people().character_jiaohu_plane->active_self());
  }
}

TEST_F(character_panel_test, an_attack_without_the_points_changes_nothing_and_leaves_the_panel_open) {
  const auto n = stranger("柳三娘", 40);
  open_interactions("柳三娘");
  // One point short of the price. It is set after the interactions are open, so the refusal has to
  // happen at the press and not through a missing row.
  sp().ac_point = 29;
  press(interaction("攻击|30"));
  EXPECT_EQ(n->heart_value, 40);
  EXPECT_EQ(sp().ac_point, 29);
  EXPECT_TRUE(people().character_jiaohu_plane->active_self());
  EXPECT_TRUE(open_ids().empty());
}

TEST_F(character_panel_test, a_healer_treats_the_light_wound_first_then_the_grave_one) {
  // The treatments are tried with this talent on the player's side. The target carries both
  // wounds, and the light one hides the offer for the grave one until it is healed.
  p().this_deskills.push_back(game::ids::deskill::baibing_buqin);
  const auto n = stranger("柳三娘", 10);
  n->add_buff(game::ids::buff::qingshang, 0, 0);
  n->add_buff(game::ids::buff::zhongshang, 0, 0);
  ASSERT_TRUE(n->contains_buff(game::ids::buff::qingshang));
  ASSERT_TRUE(n->contains_buff(game::ids::buff::zhongshang));
  open_interactions("柳三娘");
  EXPECT_TRUE(offers("治疗轻伤|15"));
  EXPECT_FALSE(offers("治疗重伤|30"));
  press(interaction("治疗轻伤|15"));
  EXPECT_FALSE(n->contains_buff(game::ids::buff::qingshang));
  EXPECT_GT(n->heart_value, 10);
  EXPECT_TRUE(people().base_character_info_plane->active_self());
  // The interactions are opened again to get the offers for her new state, where the grave wound
  // is the one left.
  press_on_sheet(people().base_character_info_buttons.at(2));
  EXPECT_TRUE(offers("治疗重伤|30"));
  press(interaction("治疗重伤|30"));
  EXPECT_FALSE(n->contains_buff(game::ids::buff::zhongshang));
  EXPECT_NE(message_log().find("的重伤痊愈了,"), std::string::npos);
}

TEST_F(character_panel_test, the_invited_thief_joins_and_offers_her_lesson_in_theft) {
  const auto n = stranger("亦心", 60, game::ids::npc::yixin);
  // Two entries have id 3 and stand around one with id 0. After she joins, two remain and the
  // first is 0, so joining removes the leading 3 and leaves the later one in the pool.
  n->ac_pool = {{3, 2, 1}, {0, 1, 1}, {3, 4, 1}};
  open_interactions("亦心");
  press(interaction("邀为同伴"));
  EXPECT_TRUE(n->is_partner);
  EXPECT_EQ(n->npc_id, "同伴");
  // Joining moves her from one list to the other; were she left in both, the panel would show her
  // twice.
  EXPECT_TRUE(sp().npcs.empty());
  ASSERT_EQ(ui().partners.size(), 1U);
  EXPECT_EQ(n->ac_pool.size(), 2U);
  EXPECT_EQ(n->ac_pool.at(0).id, 0);
  EXPECT_NE(message_log().find("对你的邀请欣然同意"), std::string::npos);
  // The row made before she joined still opens her sheet, now a partner's.
  open_sheet("亦心");
  EXPECT_EQ(label(7), "【同伴】");
  EXPECT_TRUE(people().fight_relaxe_buttons.at(0)->object().active_self());
  list_everyone();
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "亦心"}));
  open_interactions("亦心");
  EXPECT_FALSE(offers("邀为同伴"));
  ASSERT_TRUE(offers("学习行窃|40"));
  const int points = sp().ac_point;
  press(interaction("学习行窃|40"));
  EXPECT_EQ(sp().ac_point, points - 40);
  EXPECT_EQ(open_ids().back(), game::ids::fight::xuexi_xingqie);
}

TEST_F(character_panel_test, a_death_rebuilds_the_lists_without_the_dead) {
  stranger("柳三娘", 10);
  const auto doomed = stranger("短命鬼", 10, 1004);
  open_sheet("短命鬼");
  // The dying character must be the selected one, because the case of interest is a sheet that
  // loses its subject while open.
  ASSERT_EQ(ui().now_select_character, doomed);
  doomed->dead(false);
  rt.frames(1);
  EXPECT_FALSE(people().base_character_info_plane->active_self());
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "柳三娘"}));
  // The stale selection cannot be acted on.
  press_on_sheet(people().base_character_info_buttons.at(2));
  EXPECT_FALSE(people().character_jiaohu_plane->active_self());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(character_panel_test, killing_an_attacked_character_rebuilds_the_lists_and_sparing_one_refreshes_its_sheet) {
  stranger("柳三娘", 10);
  const auto foe = stranger("恶少", 10, 1004);
  open_interactions("恶少");
  press(interaction("攻击|30"));
  close_events();
  // The fight is not played out. Its outcome is put in place by hand: the beaten character and the
  // id of the attack, from which the sparing and killing events that follow find whom they
  // concern.
  ui().enemys_temple = foe;
  ui().fight_id = game::ids::fight::gongji;
  // The attack closed this view, so it is opened again to make its closing by the next event
  // visible.
  people().character_jiaohu_plane->set_active(true);
  // Spared: still in the world, its sheet shows its heart of now.
  foe->age = 61;
  serve({game::ids::event::raoming});
  EXPECT_FALSE(people().character_jiaohu_plane->active_self());
  EXPECT_EQ(label(10), "年龄:61");
  close_events();
  // Killed while another sheet is open: gone from the list, which is rebuilt at once.
  open_sheet("柳三娘");
  serve({game::ids::event::jisha});
  EXPECT_TRUE(std::find(sp().npcs.begin(), sp().npcs.end(), foe) == sp().npcs.end());
  EXPECT_EQ(row_names(), (std::vector<std::string>{"林行舟", "柳三娘"}));
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(character_panel_test, every_view_of_the_sheet_has_a_way_back) {
  stranger("柳三娘", 10);
  open_sheet("柳三娘");
  for (const int tab : {0, 1, 2, 3}) {
    SCOPED_TRACE(tab);
    press_on_sheet(people().base_character_info_buttons.at(static_cast<std::size_t>(tab)));
    // Tabs 1 and 3 share one plane, the one with the long text.
    const auto view = tab == 0 ? people().character_skill_plane
                      : tab == 2 ? people().character_jiaohu_plane
                                 : people().character_info_plane1;
    ASSERT_TRUE(view->active_self());
    // The way back is found as the last child of the view, so a view that gains new parts must
    // keep its close button at the end.
    press(view->child(view->child_count() - 1)->get_component<engine::button>());
    EXPECT_FALSE(view->active_self());
  }
  // The sheet covers the list: its own way back leads to the list, whose close ends the panel.
  EXPECT_TRUE(rt.check_input({engine::input_event::kind::click, people().character_all_close_button->object().id()}).has_value());
  press(people().base_character_info_plane->find("close_base_character_info")->get_component<engine::button>());
  EXPECT_FALSE(people().base_character_info_plane->active_self());
  EXPECT_TRUE(people().character_plane->active_self());
  press(people().character_all_close_button);
  EXPECT_FALSE(people().character_plane->active_self());
  press(people().character_button);
  // Opening the panel again has to start at the list, not at the sheet that was open earlier.
  EXPECT_FALSE(people().base_character_info_plane->active_self());
}

// Gifts: the player pays 10, picks a stack of the bag in the item picker, and the character takes
// it or turns it down.
struct gift_test : character_panel_test {
  // The very stack in the player's bag, so lamp->num follows what is given away. It starts at 3.
  std::shared_ptr<game::item> lamp;
  void SetUp() override {
    character_panel_test::SetUp();
    // An empty bag makes sure that the first stack is the lamp.
    p().bag.clear();
    game::item::add_item_to_bag(p(), 4, game::item_type::wupin, 3);
    lamp = p().bag.at(0);
  }
  game::item_picker_panel& picker() const { return panel<game::item_picker_panel>(); }
  // Gives the lamp through the interaction and the picker's row.
  void give_lamp(const std::string& to) { give(lamp, to); }
  // ASSERT_TRUE and FAIL return from the function they stand in, so this must return void, and a
  // failure ends give() but not the test that called it. The row is found by the item's name
  // within its text, and the function leaves right after the press because the pick is over.
  void give(const std::shared_ptr<game::item>& what, const std::string& to) {
    open_interactions(to);
    press(interaction("赠送物品|10"));
    ASSERT_TRUE(picker().ordinary_select_item_plane->active_self());
    for (const auto& row : picker().ordinary_select_items_transform->children()) {
      if (row->get_component_in_children<engine::text>(true)->value.find(what->_name()) != std::string::npos) {
        press(row->get_component<engine::button>());
        rt.frames(1);
        return;
      }
    }
    FAIL() << "the picker lists no " << what->_name();
  }
  // Reads the panel opened last, so at least one must be open; check open_ids() first.
  std::string shown() const { return panels().back()->event_info->value; }
};

TEST_F(gift_test, a_proud_character_refuses_every_gift_and_the_points_stay_spent) {
  const auto n = stranger("孤高客", 10);
  n->npc_nature = {game::ids::nature::qinggao};
  // Three refusals in a row tell a fixed rule from a roll of the dice. The price is paid each
  // time, 30 points in total, while the stack stays at 3.
  for (int round = 0; round < 3; ++round) {
    const int points = sp().ac_point;
    give_lamp("孤高客");
    EXPECT_EQ(sp().ac_point, points - 10);
    EXPECT_EQ(lamp->num, 3);
    EXPECT_TRUE(n->bag.empty() || game::item::get_item_num(n->bag, 4, game::item_type::wupin) == 0);
  }
  EXPECT_NE(message_log().find("孤高客"), std::string::npos);
  EXPECT_NE(message_log().find("拒绝了你的馈赠"), std::string::npos);
  EXPECT_TRUE(open_ids().empty());
}

TEST_F(gift_test, a_fickle_character_refuses_below_one_half_and_takes_the_gift_above) {
  const auto n = stranger("跳脱儿", 10);
  n->npc_nature = {game::ids::nature::tiaoti};
  // The roll is scripted just before the gift that uses it: 0.3 lies below one half and is
  // refused, 0.7 lies above and is taken.
  engine::random::script_floats({0.3f});
  give_lamp("跳脱儿");
  EXPECT_EQ(lamp->num, 3);
  EXPECT_TRUE(open_ids().empty());
  engine::random::script_floats({0.7f});
  give_lamp("跳脱儿");
  EXPECT_EQ(lamp->num, 2);
  EXPECT_EQ(game::item::get_item_num(n->bag, 4, game::item_type::wupin), 1);
  // The gift is remembered as the player's own stack, which the thanking event opened here can
  // then name.
  EXPECT_EQ(people().now_character_gift, lamp);
  EXPECT_EQ(open_ids(), (std::vector<int>{game::ids::event::zengli}));
}

TEST_F(gift_test, a_favourite_gift_opens_its_own_event_once_and_then_counts_as_any_other) {
  const auto n = stranger("柳三娘", 10);
  constexpr int favourite_event = game::ids::event::jingyao_heyu;
  // The entry names the lamp by id and type together with the event it opens. Giving it uses the
  // entry up, so the second lamp takes the common way.
  n->favorite_gift_pool = {game::favorite_gift(4, game::item_type::wupin, favourite_event)};
  give_lamp("柳三娘");
  EXPECT_EQ(lamp->num, 2);
  EXPECT_TRUE(n->favorite_gift_pool.empty());
  EXPECT_EQ(open_ids(), (std::vector<int>{favourite_event}));
  // On the favourite's route no gift is remembered, in contrast to the common route below. The
  // stack shrinks on both, from 3 to 2 and then to 1.
  EXPECT_EQ(people().now_character_gift, nullptr);
  close_events();
  give_lamp("柳三娘");
  EXPECT_EQ(lamp->num, 1);
  EXPECT_EQ(open_ids(), (std::vector<int>{game::ids::event::zengli}));
  EXPECT_EQ(people().now_character_gift, lamp);
}

// A taken gift thanks the player in the event panel and moves the heart: one for a common
// thing, one more when liked and one more for the charm trait; a thing the character takes as an
// insult costs two. The last one given leaves the bag.
TEST_F(gift_test, a_taken_gift_is_thanked_in_the_panel_and_moves_the_heart) {
  const auto n = stranger("柳三娘", 10);
  give_lamp("柳三娘");
  ASSERT_EQ(open_ids(), (std::vector<int>{game::ids::event::zengli}));
  EXPECT_NE(shown().find("柳三娘"), std::string::npos);
  EXPECT_NE(shown().find("的" + lamp->_name() + "表示感谢,但是可以看出来她对这个物品的喜爱度一般(好感+1)"),
            std::string::npos)
      << shown();
  EXPECT_EQ(n->heart_value, 11);
  close_events();

  // The item and the character now share a type, and the talent adds its own point: 1 for the
  // gift, 1 for liking it and 1 for the charm make 3, so the heart goes from 11 to 14.
  lamp->gift_type = {game::gift_type::fish};
  n->like_gift_type = {game::gift_type::fish};
  p().this_deskills.push_back(game::ids::deskill::juedai_fenghua);
  give_lamp("柳三娘");
  EXPECT_NE(shown().find("可以看出来她很喜欢你的礼物(好感+3)【触发绝代风华效果:好感额外+1】"), std::string::npos)
      << shown();
  EXPECT_EQ(n->heart_value, 14);
  close_events();

  game::item::add_item_to_bag(p(), 0, game::item_type::wupin, 1);
  // Keeping the pointer holds the item alive after it has left the bag, so its name can still be
  // compared and its absence checked.
  const auto insult = p().bag.back();
  give(insult, "柳三娘");
  EXPECT_NE(shown().find("收到你送的" + insult->_name() + "感觉你根本没有诚意很不爽(好感-2)"), std::string::npos)
      << shown();
  // From 14, the insult takes 2. The item changes hands all the same and is in her bag afterwards.
  EXPECT_EQ(n->heart_value, 12);
  EXPECT_FALSE(game::item::check_have_item(p().bag, 0, game::item_type::wupin, 1));
  EXPECT_EQ(std::count(p().bag.begin(), p().bag.end(), insult), 0) << "no empty stack stays in the bag";
  EXPECT_EQ(game::item::get_item_num(n->bag, 0, game::item_type::wupin), 1);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gift_test, a_cancelled_pick_keeps_the_item_and_the_points_stay_spent) {
  stranger("柳三娘", 10);
  open_interactions("柳三娘");
  // Read before the interaction is pressed, because the price falls due there and not at the pick;
  // backing out of the picker does not return it.
  const int points = sp().ac_point;
  press(interaction("赠送物品|10"));
  EXPECT_FALSE(people().character_jiaohu_plane->active_self());
  ASSERT_TRUE(picker().ordinary_select_item_plane->active_self());
  for (const auto& row : picker().ordinary_select_items_transform->children()) {
    // Cancelling is a row of the same list as the items, recognised by its caption.
    if (row->get_component_in_children<engine::text>(true)->value == "取消") {
      press(row->get_component<engine::button>());
      break;
    }
  }
  EXPECT_FALSE(picker().ordinary_select_item_plane->active_self());
  EXPECT_EQ(sp().ac_point, points - 10);
  EXPECT_EQ(lamp->num, 3);
  EXPECT_TRUE(open_ids().empty());
}

TEST_F(gift_test, the_bag_tab_shows_the_characters_own_bag) {
  const auto n = stranger("柳三娘", 10);
  // Cleared so that the row count is exact: two pieces of one item form one stack and hence one
  // row.
  n->bag.clear();
  game::item::add_item_to_bag(*n, 5, game::item_type::wupin, 2);
  open_sheet("柳三娘");
  press_on_sheet(people().base_character_info_buttons.at(4));
  game::bag_panel& bag = panel<game::bag_panel>();
  ASSERT_TRUE(bag.bag_plane->active_self());
  ASSERT_EQ(bag.item_transform->child_count(), 1);
  EXPECT_EQ(bag.item_transform->child(0)->child(0)->get_component<engine::text>()->value, n->bag.at(0)->_name());
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gift_test, a_pill_used_from_the_players_own_bag_shows_on_the_sheet_under_it_at_once) {
  game::item::add_item_to_bag(p(), game::ids::item::danyao::longyan_dan.id, game::item_type::danyao, 1);
  open_sheet(p().name.value());
  press_on_sheet(people().base_character_info_buttons.at(4));
  // The old value is kept to prove that the pill really raised the fire points; otherwise the
  // label could match without having been refreshed.
  const int fire = p().fire;
  const auto pill = std::find_if(p().bag.begin(), p().bag.end(), [](const auto& stack) {
    return stack->item_Type == game::item_type::danyao && stack->id == game::ids::item::danyao::longyan_dan.id;
  });
  ASSERT_NE(pill, p().bag.end());
  // Used while the bag lies over the sheet. The label is read without opening the sheet again, so
  // using the item must refresh it.
  ui().use_item(p(), **pill, 1);
  ASSERT_GT(p().fire, fire);
  EXPECT_EQ(label(3), std::to_string(p().fire)) << "the sheet under the bag shows the new fire points";
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(gift_test, opening_a_bag_forgets_the_item_chosen_in_another_characters_bag) {
  const auto n = stranger("柳三娘", 10);
  n->bag.clear();
  game::item::add_item_to_bag(*n, 5, game::item_type::wupin, 2);
  p().bag.clear();
  // The player's single item differs from hers, so a choice carried over from her bag could not
  // pass for his own.
  game::item::add_item_to_bag(p(), 3, game::item_type::lingbao, 1);
  game::bag_panel& bag = panel<game::bag_panel>();
  // Counts the labels below the bag plane whose text is exactly these words, to show that two
  // controls do not carry the same caption.
  const auto captioned = [&bag](const std::string& words) {
    int count = 0;
    for (const auto& label : bag.bag_plane->get_components_in_children<engine::text>(true)) count += label->value == words;
    return count;
  };
  open_sheet("柳三娘");
  press_on_sheet(people().base_character_info_buttons.at(4));
  press(bag.item_transform->child(0)->get_component<engine::button>());
  ASSERT_TRUE(bag.bag_item_info_plane->active_self());
  EXPECT_EQ(captioned("关闭"), 1) << "the bag has one way out, the detail its own other one";
  EXPECT_EQ(captioned("收起"), 1);
  // The bag is closed with the detail still open, which leaves a chosen item behind. Opening the
  // next bag has to drop it, or the detail would offer an item that is not in the bag on screen.
  press(bag.bag_plane->find("close_bag_button")->get_component<engine::button>());
  press(people().base_character_info_plane->find("close_base_character_info")->get_component<engine::button>());

  open_sheet(p().name.value());
  press_on_sheet(people().base_character_info_buttons.at(4));
  ASSERT_TRUE(bag.bag_plane->active_self());
  EXPECT_FALSE(bag.bag_item_info_plane->active_self());
  EXPECT_EQ(bag.now_select_bag_item, nullptr);
  // A new choice must work after the reset and point at the player's own stack.
  press(bag.item_transform->child(0)->get_component<engine::button>());
  EXPECT_EQ(bag.now_select_bag_item, p().bag.at(0));
  EXPECT_FALSE(errors_logged()) << first_error();
}

// Tamed ghosts carry their ghost kind 1 to 3 as their id, as partners 1 to 3 do.
struct ghost_panel_test : character_panel_test {
  // Adds the ghost to the player's own wangui realm. The fixed body_art of 7 and the given
  // strength are what the stats box is expected to show.
  std::shared_ptr<game::player> ghost(const std::string& name, int kind, int strength) {
    auto g = game::player::creat_player();
    g->name = name;
    g->id = kind;
    g->strength = strength;
    g->body_art = 7;
    g->reward_money = 2;
    realm().nagui_list.push_back(g);
    return g;
  }
  game::jingjie& realm() const {
    // The realm is created on first use and afterwards just looked up, so repeated calls reach the
    // same ghost list.
    if (!p().find_jingjie(game::team_type::wangui)) p().change_jingjie(game::team_type::wangui, 1);
    return *p().find_jingjie(game::team_type::wangui);
  }
  game::ghost_panels& ghosts() const { return panel<game::ghost_panels>(); }
  // Within a row, child 0 is the name, 1 the kind, 2 the rename button, 3 the release and 4 the
  // stats.
  engine::ref<engine::button> ghost_button(int row, int index) const {
    return ghosts().yugui_transform->child(row)->child(index)->get_component<engine::button>();
  }
  std::string ghost_label(int row, int index) const {
    return ghosts().yugui_transform->child(row)->child(index)->get_component<engine::text>()->value;
  }
};

TEST_F(ghost_panel_test, a_lookup_by_kind_never_returns_a_character_of_the_other_kind) {
  // Partner and ghost both have id 1 here, so an id alone is ambiguous and the kind has to decide.
  // Among the world's characters nobody has it, and the lookup gives null.
  const auto yu = partner("俞知晴", 30, game::ids::partner::yu_zhiqing);
  const auto eater = ghost("噬骨", 1, 444);
  EXPECT_EQ(game::find_character(ui(), character_kind::partner, 1), yu);
  EXPECT_EQ(game::find_character(ui(), character_kind::tamed_ghost, 1), eater);
  EXPECT_EQ(game::find_character(ui(), character_kind::world_character, 1), nullptr);
  // A handle keeps to its kind: once the ghost is gone it resolves to nothing, not to the partner.
  const auto handle = game::character_handle::of(character_kind::tamed_ghost, eater);
  realm().nagui_list.clear();
  EXPECT_EQ(game::resolve(ui(), handle), nullptr);
  EXPECT_EQ(game::resolve(ui(), game::character_handle::of(character_kind::partner, yu)), yu);
}

TEST_F(ghost_panel_test, the_stats_and_the_new_name_are_the_ghosts_own) {
  const auto yu = partner("俞知晴", 30, game::ids::partner::yu_zhiqing);
  // The partner shares the ghost's id. If the panel looked in the wrong list, the stats would read
  // 999 instead of 444 and the new name would land on her.
  yu->strength = 999;
  ghost("噬骨", 1, 444);
  ghosts().display_yugui_plane();
  rt.frames(1);
  ASSERT_TRUE(ghosts().yuguiplane->active_self());
  ASSERT_EQ(ghosts().yugui_transform->child_count(), 1);
  EXPECT_EQ(ghost_label(0, 0), realm().nagui_list.at(0)->_name() + "(鬼首)");
  EXPECT_EQ(ghost_label(0, 1), "蚀体鬼");
  press(ghost_button(0, 4));
  EXPECT_EQ(info_box(), "灵力:444\n体术:7");
  close_info_box();

  press(ghost_button(0, 2));
  ASSERT_TRUE(ghosts().change_name_plane->active_self());
  EXPECT_EQ(ghosts().change_name_input->text(), "噬骨");
  ghosts().change_name_input->set_text("小黑");
  press(ghosts().sure_change_name);
  EXPECT_FALSE(ghosts().change_name_plane->active_self());
  EXPECT_EQ(realm().nagui_list.at(0)->name, "小黑");
  EXPECT_EQ(yu->name, "俞知晴");
  // The row shows the new name without the list being opened again, and the mark of the first
  // ghost stays behind it.
  EXPECT_EQ(ghost_label(0, 0), realm().nagui_list.at(0)->_name() + "(鬼首)");
  EXPECT_NE(ghost_label(0, 0).find("小黑"), std::string::npos);
  EXPECT_FALSE(errors_logged()) << first_error();
}

TEST_F(ghost_panel_test, a_released_ghost_is_gone_at_once_and_its_stale_rename_refuses) {
  ghost("噬骨", 1, 444);
  const auto second = ghost("游魂", 3, 50);
  ghosts().display_yugui_plane();
  rt.frames(1);
  // The rename box of the first ghost is opened, then the ghost is released under it.
  press(ghost_button(0, 2));
  // Cancelling comes first to show that the box can be left and opened again without harm to the
  // list.
  press(ghosts().cancel_change_name);
  EXPECT_FALSE(ghosts().change_name_plane->active_self());
  press(ghost_button(0, 2));
  // The ghost is taken out behind the panel's back while its rename box is open. Confirming must
  // report that it is gone and redraw the list with the one that is left.
  realm().nagui_list.erase(realm().nagui_list.begin());
  ghosts().change_name_input->set_text("不存在");
  press(ghosts().sure_change_name);
  EXPECT_TRUE(seen("这只鬼已不在你的麾下"));
  ASSERT_EQ(ghosts().yugui_transform->child_count(), 1);

  // Row 0 is now the second ghost, as the refused rename rebuilt the rows.
  press(ghost_button(0, 3));
  EXPECT_TRUE(realm().nagui_list.empty());
  EXPECT_EQ(ghosts().yugui_transform->child_count(), 0);
  ghosts().display_yugui_plane();
  rt.frames(1);
  EXPECT_EQ(ghosts().yugui_transform->child_count(), 0);
  // The test still holds this ghost after its release. Its old name shows that the refused text
  // did not go to the ghost that moved up to the first place.
  EXPECT_EQ(second->name, "游魂");
  // The list covers the screen until its own way out closes it.
  EXPECT_TRUE(rt.check_input({engine::input_event::kind::click, ui().next_time_button->object().id()}).has_value());
  press(ghosts().close_yugui_button);
  EXPECT_FALSE(ghosts().yuguiplane->active_self());
  EXPECT_FALSE(rt.check_input({engine::input_event::kind::click, ui().next_time_button->object().id()}).has_value());
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
