/*
 * Registers the effects that run when a battle event is shown: before the fight, after it, and
 * after the answer that follows. prepare builds the enemy party from the event's id; once the
 * fight is over, outcome reads fight_result and the fight_id kept on the screen object and lets
 * own_story tell that fight's tale. Where own_story returns false, a winner gets the kill-or-spare
 * answers, which lead to settle; fled covers an escape. Counters and flags on special_value tie
 * one fight to a later one. The stories mostly assign shown.info, so text meant to be appended has
 * to come after them.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "combat/enemy_setup.hpp"
#include "combat/fight_settlement.hpp"
#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "events/godhood.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/character_panel.hpp"
#include "panels/screen_panel.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/map_tool.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

// The events that prepare a battle, the battle's outcome, kill and spare, and the flight.
namespace game {

namespace {

namespace fight = ids::fight;

// Every event whose answers lead into a battle prepares its enemy party when it is shown.
constexpr int fight_events[] = {
    fight::xinhun_qizi,  fight::diaocha_yaoqi,   fight::xuanshang_zhuibu, fight::qiecuo,        fight::gongji,
    fight::tianqian,     fight::taolin_shenchu,  fight::fengu_jielue,     fight::zhongyuan_egui, fight::shiyue_zhuisha,
    fight::huangzai_huashen, fight::axiuluo_qinrao, fight::axiuluo_wang,  fight::heian_xinzang,  fight::shanzei_qiang_jingyao,
    fight::xuanwu_wei,   fight::zhaogui,         fight::zhaogui_once,     fight::sixiang_wei,    fight::tongji_jiaque,
    fight::tongji_yingsun, fight::tongji_egui,   fight::tongji_zuiye,     fight::tongji_tianzai, fight::zuoluan_shuyao,
    fight::difang_yaowu, fight::kun,             fight::shenhua_gushu,    fight::fengu_jipin,    fight::chixuedie_chaoxue,
    fight::jingyao_bizhan, fight::jialouluo,     fight::ceshi};

game_base_ui& screen() { return game_base_ui::instance.get(); }

// A place missing from the dictionary gives an empty string, so the sentence built around it still
// reads, just without a name.
std::string place_name(int place) {
  return map_tool::get_map_name_dictionary().value_or(place, "");
}

// One function serves all the ids in fight_events and tells them apart by shown.id. The switch
// runs after creat_enemy, so what it reads from the screen, such as enemys_temple, is as that call
// left it.
void prepare(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  if (shown.id == fight::difang_yaowu) shown.info = "你在" + place_name(sp.now_place) + "探索时,遭遇到了一只想要吃掉你的妖物";
  creat_enemy(g, shown.id);
  switch (shown.id) {
    case fight::xuanshang_zhuibu:
      // The recognition scene needs all of these at once: the mark was made earlier, the scene has
      // not been played, the bounty is above 199, and the foe's name contains 木天. Setting
      // is_trigger_qiuji_baihu_biaoji below makes it a one-time text.
      if (sp.is_qiuji_baihu_biaoji && !sp.is_trigger_qiuji_baihu_biaoji && p.reward_money > 199 && g.enemys_temple &&
          or_empty(g.enemys_temple->name).find("木天") != std::string::npos) {
        shown.info = "你在路上碰见了白虎卫,她认出了当年被你标记现在在悬赏令上的你。她有些意外:“原来这次的目标是你啊,没想到你如今已经变得这么厉害了...来吧,我可不会手下留情的”。你决定:";
        sp.is_trigger_qiuji_baihu_biaoji = true;
      }
      break;
    case fight::qiecuo:
    case fight::gongji: {
      // With no character selected the name stays empty. The two answers below are appended, so
      // answers the panel already holds keep their places in front of them.
      const std::string who = g.now_select_character ? g.now_select_character->_name() : std::string();
      shown.info = "你确定要" + (shown.id == fight::qiecuo ? "与" + who + "切磋" : "攻击" + who) + "吗？";
      panel.append_this_event_select("开始战斗", start_fight_goto);
      panel.append_this_event_select("后悔了", skip_goto);
      break;
    }
    case fight::fengu_jielue: panel.append_this_event_select("趁机劫掠", ids::event::fengu_jielue_jielue); break;
    case fight::sixiang_wei:
      p.change_jingjie(team_type::none, 2);
      p.element_add(200, element::physical);
      p.change_body_art(100);
      break;
    case fight::tongji_jiaque:
    case fight::tongji_yingsun:
    case fight::tongji_egui:
    case fight::tongji_zuiye:
      if (const auto& t = sp.now_team_task) {
        // The subtraction turns the event id into a task type: tongji_jiaque gives 0 + 2 = 2, and
        // an id one higher gives 3. The ids of this group therefore have to keep their order and
        // spacing. Type 1 accepts whichever of the four is shown, the other types only their own
        // grade.
        const int grade_task = shown.id - fight::tongji_jiaque + 2;
        if (t->small_type == 1 || t->small_type == grade_task) t->add_process(1);
      }
      break;
    case fight::tongji_tianzai:
      // This id stands outside the grade arithmetic above, so a task of type 1 is the one kind it
      // advances.
      if (const auto& t = sp.now_team_task; t && t->small_type == 1) t->add_process(1);
      break;
    default: break;
  }
}

// The sword intent that a swordsman of 剑一阁 draws from every battle he fought.
void sword_intent(event_talk& shown, player& p) {
  // The swordsman must have the jianyi realm and wear something whose name contains 剑. The -1 for
  // nothing worn has to be ruled out here, because it would become a huge index in the at() below.
  const auto realm = p.find_jingjie(team_type::jianyi);
  if (!realm || p.zhuangbei == -1) return;
  const auto gear = item::get_item_list(item_type::zhuangbei).value();
  const auto& worn = checked(gear.at(static_cast<std::size_t>(p.zhuangbei)));
  if (or_empty(worn.name).find("剑") == std::string::npos) return;
  const auto& party = screen().enemys;
  // The foe's strength is the highest realm rank of the first enemy, or 0 when the party is empty
  // or that enemy has no realm.
  const auto best = party.empty() ? nullptr : checked(party.front()).find_max_rank_jingjie();
  const int r = best ? best->rank : 0;
  // The gain is capped by intelligence. With intelligence 300, a foe of rank 2 and a realm of rank
  // 1, the two sides are 30 and 20 - 5 + 5 = 20, so 20 is drawn. Against rank 0 the right side is
  // 0 and the function stops at the next test.
  const int gain = std::min(p.intelligence / 10, 10 * r - 5 + 5 * realm->rank);
  // Nothing to learn from the battle: no intent is drawn and no body art paid.
  if (gain <= 0) return;
  // change_jianyi receives paid along with the gain, and the text reports it as the body art
  // spent, so the call has to come before compose.
  int paid = 0;
  realm->change_jianyi(gain, paid);
  shown.info += compose("(本场战斗获得{0}剑意,因为获得剑意体术下降{1})", {std::to_string(gain), std::to_string(paid)});
}


// A missing character gives an empty name, so a story can still be put together when nobody is
// selected.
std::string coloured(const std::shared_ptr<player>& who) { return who ? who->_name() : std::string(); }

// Hands over an item whose id and kind travel together in one constant. It takes no rank; ranked
// pills are added through the longer call further down.
void give(player& p, ids::item_id what, int num) { item::add_item_to_bag(p, what.id, what.kind, num); }


// The slots are filled by position in heaven_trial: {0}, {2} and {3} take the same plural suffix,
// {1} the age, {4} and {6} the sentences about companions, {5} what the player became. Moving a
// slot means moving its argument as well.
constexpr const char* pardon_template =
    "经过一番凶险异常的战斗你终于解决了天道执行者但是你的综合实力已经所剩无几。这时天上又有金光闪过,恐怕是有其他仙神为你而来。"
    "你心想吾命休矣,也罢,这就是命运吧,不如拼尽全力放手一搏。待你抬头一望看见的却是一名金甲天兵带着张金色的丝帛振声喊道:"
    "“尔{0}修炼{1}载,反六道之理,乱凡间之常。本该诛除殆尽,然念尔{2}修行不易,天恩浩荡赦尔{3}重罪并入天籍,自此还望保持道心,不辍修炼。”"
    "说罢那名金甲天兵就消失在你的面前,与此同时你也觉得自己身体忽然变轻盈了许多且在向天空飘去,{4}在你突然感觉自己穿透了什么无形的屏障后,{5}。"
    "(除了综合实力和体术外其他全部归为0,{6}炼丹必定成功(除蕴灵丹外),采草药只需一次且采集量比凡间有增幅。境界已达到最大等级)";

// A win leads to godhood and a loss to rebirth as a ghost. The win branch returns early, so the
// wiping of partners, team and bounty below belongs to the loss alone.
void heaven_trial(event_system& panel, event_talk& shown, player& p, special_value& sp, game_base_ui& g) {
  if (sp.fight_result) {
    const bool fengu = p.team.teamtype == team_type::fengu;
    int incense = 0;
    if (fengu) {
      sp.now_god_type = god_type::fengu;
      // The incense is taken from the fengu realm before becoming_god runs, as the pardon text
      // says that other attainments drop to zero on ascending. Other sects, and a fengu member
      // without that realm, carry over 0.
      if (const auto realm = p.find_jingjie(team_type::fengu)) incense = realm->fengujiao_yuanli;
    }
    p.team.xianghuo = incense;
    becoming_god(panel);
    const bool company = !g.partners.empty();
    const std::string deng = company ? "等" : "";
    shown.info = compose(pardon_template, {deng, std::to_string(p.age), deng, deng,
                                           company ? "你的伙伴也随着你一同飘向天空中," : "",
                                           fengu ? "你成为了焚谷神" : "你羽化升仙了",
                                           company ? "伙伴也会变为神族," : ""});
    g.next_time(false, false, -1);
    return;
  }
  becoming_ghost(panel);
  shown.info =
      "你被天道正法了,正要魂飞魄散之际,一缕残魂却被一阵阴风卷起,顺着天裂坠向人间。你听见有人在耳边低语,说天道也有漏网之鱼,"
      "说罢便是一阵刺骨的寒意,你的神识在无边的冷雾里沉沉浮浮,前尘往事像烛火一样一盏一盏熄灭,只剩下一点执念还攥在手里。"
      "不知过了多少年,你被一声鸦啼惊醒,身下是潮湿的坟土,头顶是惨白的月光,等你醒来时发现自己已经身处在一片黑暗之中。(";
  // The partners have to be tested before they are cleared two lines below, or their death would
  // never be mentioned. The story above ends with an open bracket that the next line closes.
  if (!g.partners.empty()) shown.info += "伙伴全部死亡,";
  shown.info += "种族变为鬼,悬赏和体术变为0,额外行为全部消失)";
  g.partners.clear();
  // A fresh team object replaces the old one, so whatever the player had stored in it, such as
  // contribution, goes together with the membership.
  p.team = team(team_type::none);
  p.this_race = race::ghost;
  p.body_art = 0;
  p.reward_money = 0;
  sp.next_event.push_back(ids::event::tianqian_hunmeng);
  sp.extra_activaty_list.clear();
}

// The answers are cleared first, so after a win or an ordinary defeat the panel has none left.
// Only a defeat by grade 5 puts one back. The pair in wanguizong_zhaogui_gui holds the kind of
// ghost as key and its grade as value.
void summoned_ghost(event_system& panel, event_talk& shown, player& p, special_value& sp, game_base_ui& g) {
  panel.clear_this_event_select();
  const int kind = sp.wanguizong_zhaogui_gui.key;
  const int grade = sp.wanguizong_zhaogui_gui.value;
  const std::string rank_name = team::get_guizu_rank_name(grade);
  const std::string ghost_name = team::get_gui_name(kind).first;
  if (sp.fight_result) {
    // The task moves on only for ghosts up to grade 4, while the contribution grows with the grade
    // regardless: grade 3 pays 6.
    if (const auto& t = sp.now_team_task; t && t->small_type == 2 && grade <= 4) t->add_process(1);
    p.team.gongxian += 2 * grade;
    shown.info = compose("经过不懈的战斗你终于制服了{0}级别的{1},在念动法诀过后它变成了一缕青烟被吸附进你随身的纳鬼葫芦中。(收服成功,贡献+{2})",
                         {rank_name, ghost_name, std::to_string(2 * grade)});
    if (!g.enemys.empty()) {
      const auto ghost = g.enemys.front();
      // The ghost's buffs from the fight are dropped before it is kept, so they do not follow it
      // into nagui_list. Without a wangui realm there is no list to hold it, and the capture ends
      // with the text and the contribution.
      checked(ghost).buff_list.clear();
      if (const auto realm = p.find_jingjie(team_type::wangui)) realm->nagui_list.push_back(ghost);
    }
    return;
  }
  // Grade 5 is fatal: the function returns before any percentage loss is worked out and leaves -1
  // as the added answer.
  if (grade == 5) {
    shown.info = "没想到鬼帝级别的鬼实力如此之强,你没有成功制服它反而被他吸干了你的寿命。";
    panel.append_this_event_select("结束转生", -1);
    return;
  }
  // Each level of the skill takes one fifth off the backlash. At level 2, k is 3 and the text says
  // 40% less; a grade 3 ghost then costs 9 per cent where level 0 would cost 15. At level 5
  // nothing is lost.
  const int level = skill::get_skill_level(p.skill, ids::skill::wangui_dizi_a);
  const int k = 5 - level;
  const std::string eased = level > 0 ? compose("(因为千鬼横行减少{0}%反噬效果)", {std::to_string(level * 20)}) : "";
  shown.info = compose("没想到{0}级别的{1}实力如此之强,你没有成功制服它反而被他击伤了你。(综合实力体术降低{2}%{3})",
                       {rank_name, ghost_name, std::to_string(grade * k), eased});
  // The loss is grade x k per cent, counted in whole numbers so that 9 % of 100 is 9, not 8.
  const auto loss = [&](int of) { return static_cast<int>(std::int64_t{k} * grade * of / 100); };
  p.change_body_art(-loss(p.body_art));
  p.element_add(-loss(p.strength), element::physical);
}

void jingyao_guard(event_system& panel, event_talk& shown, player& p, special_value& sp) {
  panel.clear_this_event_select();
  if (sp.fight_result) {
    // Water in sixiang_pool is what the shanzei_qiang_jingyao story tests before it sends the
    // guard, so removing it here keeps him from being called again by that story.
    std::erase(sp.sixiang_pool, element::water);
    p.change_reward_money(40);
    // She may no longer be among the partners; then the affection step is skipped while the rest
    // of the reward still applies.
    if (const auto jingyao = partner_tool::find_partner_by_id(ids::partner::jingyao)) {
      npc_tool::change_npc_heart_value(*jingyao, 5);
    }
    give(p, ids::item::jiao_zhu, 5);
    shown.info = "玄武卫看着靖瑶说:“没想到我竟然会失败,你真是找了个好靠山呢....”你在凡正阳身上搜到了五颗鲛珠后草草的处理了他的尸体。";
    // The flag picks between a scene where her identity is known and one where she confesses it,
    // so it must be read before it is set to true a few lines below.
    shown.info += sp.is_konw_jiaoren_id
                      ? "你看着怀里还在因为刚刚激烈的大战惊魂未定的鲛人说道:“没事了,玄武卫已经被我处理了”“我刚刚真的好怕你被他杀死......凡正阳死了肯定会惊动山海司的,我们离开这里吧,到一个没有人能找到我们的地方......”"
                      : "后来靖瑶看着也掩盖不下去了只好一五一十的都跟你坦白了,她是漓祇的鲛人公主,在凡正阳率领着胤朝的军队攻入漓祇王城时她的母后牺牲自己大部分力量将她传送到陆地上...她哭着求你不要抛弃她,她现在除了你已经没有什么依靠了,你心一软还是将她留在了身边,虽然可能会因为她而招来更多的麻烦。";
    shown.info += "(好感+5,悬赏+40,鲛珠+5)";
    sp.is_konw_jiaoren_id = true;
    return;
  }
  shown.info =
      "在凡正阳准备杀死你时靖瑶挡在了你身前,她的发间泛起幽蓝的水光,周身的气息与往日判若两人。凡正阳的刀停在半空,冷笑道:“总算肯露出真面目了。”"
      "靖瑶没有理他,只是回头看着倒在地上的你,轻声说道:“";
  // The text before this line stops inside her open quotation, and the text after it closes the
  // quotation. Both variants must therefore be speech that can break off, and the flag has to be
  // read before it is set below.
  shown.info += sp.is_konw_jiaoren_id ? "我知道这一天总会来到,只是没想到会这么快..."
                                      : "很抱歉没有告诉你我的真实身份——漓祇公主,毕竟知道我真实身份的人都没有好下场...";
  shown.info +=
      "”听到这里你也放弃了挣扎,只觉得喉头一阵腥甜。靖瑶张开双臂,一道水幕将你们二人护在其中,凡正阳的刀落在水幕上,溅起的却是她唇边的血。"
      "“漓祇的血脉果然还有些门道。”凡正阳收起了刀,“可惜你的力量已经所剩无几,再挡一次,你就会散作海沫。今日我不杀你们,山海司自会有人来收拾残局。”"
      "说着凡正阳一边摇头一边离开了你们居住的地方。";
  sp.is_konw_jiaoren_id = true;
  panel.set_this_event_select({"抱起靖瑶"}, {ids::event::baoqi_jingyao});
}

// The stories of the fights that end in a tale of their own instead of kill or spare. Returns
// false for the fights that end with the plain choice.
bool own_story(event_system& panel, event_talk& shown) {
  // The switch uses g.fight_id and not shown.id, because shown is the result event that all fights
  // share. Returning true tells outcome that the text and answers are settled; returning false
  // hands the fight on to the plain ending.
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  const bool won = sp.fight_result;
  switch (g.fight_id) {
    case fight::qiecuo: {
      const auto who = g.now_select_character;
      const std::string name = coloured(who);
      if (!won) {
        shown.info = "“扑通——”随着你的倒地声响起看起来这场切磋的赢家应该是" + name + "。你们友好地结束了这场切磋。";
        return true;
      }
      shown.info = "“好功夫！”" + name + "不禁如此说道,你们友好地结束了这场切磋";
      // Natures and affection belong to npc, so an opponent of another type gets the friendly text
      // and nothing more. The two nature tests are independent: a character with both gains 2,
      // loses 2 and shows both tips.
      if (const auto character = std::dynamic_pointer_cast<npc>(who)) {
        const auto& natures = character->npc_nature;
        if (std::find(natures.begin(), natures.end(), ids::nature::lengdan) != natures.end()) {
          npc_tool::change_npc_heart_value(*character, 2);
          g.update_small_tips("这场切磋使得" + name + "对你的好感增加", small_tips_type::character, true);
        }
        if (std::find(natures.begin(), natures.end(), ids::nature::shijiu) != natures.end()) {
          npc_tool::change_npc_heart_value(*character, -2);
          g.update_small_tips("这场切磋使得" + name + "对你的好感下降", small_tips_type::character, true);
        }
      }
      return true;
    }
    case fight::gongji: {
      // A won attack has no tale here; returning false lets outcome offer the choice between
      // killing and sparing.
      if (won) return false;
      const std::string name = coloured(g.now_select_character);
      // A draw below 0.4 means death, with -1 as the sole remaining answer. Otherwise the player
      // lives on with four fifths of strength and body art; the cast cuts the fraction, so 99 body
      // art becomes 79.
      if (engine::random::value() < 0.4f) {
        shown.info = name + "觉得你没有活着的必要了,决定一击杀死你";
        panel.clear_this_event_select();
        panel.append_this_event_select("结束转生", -1);
      } else {
        shown.info = name + "觉得没有杀你的必要决定让你再苟活一段时间,你慌忙逃窜找个地方去调养伤势了(体术-20%,灵力-20%)";
        p.strength_change_bili(0.8f);
        p.body_art = static_cast<int>(static_cast<float>(p.body_art) * 0.8f);
      }
      return true;
    }
    case fight::tianqian: heaven_trial(panel, shown, p, sp, g); return true;
    case fight::taolin_shenchu: {
      if (sp.is_first_jinghua_taoshu) {
        shown.info = "你面前的巨影轰然倒塌,随着中心紫光的消散,周遭的几个小妖也纷纷化作灰烬,一抹晶莹的绿光在你的眼前浮现,而后便是一道翠绿的影子快速抽枝、发芽,最终呈现在你面前的是一颗高大的桃树,你看到几枝晶莹的树枝掉落在你的面前,这似乎是在表示感谢,你环视四周,发现周遭产生灵韵的桃树主干上大多散发着这深紫的光芒。(获得琉璃桃花枝*5)";
        give(p, ids::item::lingbao::xuan_bing, 5);
        sp.is_first_jinghua_taoshu = false;
      } else {
        // The upper bound is left out, as the five-entry list in tell_fortune also relies on, so
        // this yields 1 to 4 branches. The first time pays a fixed 5.
        const int n = engine::random::range(1, 5);
        shown.info = compose("在你的净化下又有一颗高大的桃树解放了,你看到几枝晶莹的树枝掉落在你的面前,这似乎是在表示感谢,你环视四周,发现周遭产生灵韵的桃树主干上大多散发着这深紫的光芒。(获得琉璃桃花枝*{0})",
                             {std::to_string(n)});
        give(p, ids::item::lingbao::xuan_bing, n);
      }
      sp.taohuayuan_shenchu_timer += 1;
      // The test is for exactly 10, so further wins do not queue heian_xinzang again. Fleeing from
      // that fight takes 4 off the counter in fled: 10 falls to 6, and four more wins bring it
      // back to 10.
      if (sp.taohuayuan_shenchu_timer == 10) {
        sp.next_event.push_back(fight::heian_xinzang);
        g.creat_next_event();
      }
      return true;
    }
    case fight::zhongyuan_egui:
      shown.info = "成功的降服了作乱的恶鬼后你将它交到地府的阴差手里,地府阴司因你的功绩给予了你一些奖励(额外寿命+1,灵力+10,体术+10)";
      p.element_add(10, element::physical);
      p.change_body_art(10);
      sp.extra_life_num += 1;
      return true;
    case fight::shiyue_zhuisha:
      shown.info = "“你们永远也逃不出十巫的手掌心,所谓的爱情也不过是虚伪的泡影......”留下恶毒的警告后追杀失败的杀手因为任务失败而触发蛊毒当场身亡了。(看起来十巫下次好像会派出更厉害的杀手了)";
      // The counter sits on the zhanyi buff; without that buff the story is shown and nothing is
      // counted.
      if (const auto war = p.find_buff(ids::buff::zhanyi)) war->value1 += 1;
      return true;
    case fight::huangzai_huashen:
      shown.info = "随着蝗灾化身被你击败遮天蔽日的蝗虫纷纷落地身亡,昏暗的天地中终于有几缕阳光倾射而下。你顺势启动万象匣将蝗灾化身收入匣内。一切终于告一段落了,赶快回到九罗城的山海司本部复命吧。(获得万象匣(蝗灾化身)*1)";
      give(p, ids::item::wupin::huangzai_huashen, 1);
      item::remove_item(p.bag, ids::item::wupin::wanxiang_xia.id, ids::item::wupin::wanxiang_xia.kind, 10000);
      sp.world_nd.monster_hp = 0.0f;
      sp.world_nd.max_year += 2;
      sp.area_maps.at(0).emplace_back("平定" + sp.world_nd.name + "复命", ids::event::huangzai_zhuizong, 10);
      return true;
    case fight::axiuluo_wang:
      shown.info = "随着你战胜阿修罗王的最后一击打出阿修罗王的身体变成一个猩红色的黑洞将你吞噬,你被吸进到了一个未知的空间中。";
      panel.set_this_event_select({"继续"}, {ids::event::axiuluo_xukong});
      // Timed events, queued events and the ordinary pool are all emptied, so that nothing
      // scheduled earlier remains beside the one answer that leads on.
      sp.timing_list.clear();
      sp.next_event.clear();
      sp.ordinary_event_pool.clear();
      return true;
    case fight::heian_xinzang: {
      // The main element is read once, before the gain of 50, so the sentence about the extra book
      // and the gift itself cannot disagree.
      const bool wind = p.get_main_element() == element::wind;
      shown.info = std::string("那颗暗黑的“心脏”散发出强烈的紫光,而后轰然破碎,周遭的紫气和雾气刹那间散去,大量的生机涌入残骸之中,一道光华直冲云霄,随着光华的消散,一株散发着璀璨光华的桃花古树在你面前呈现,随着一阵微风吹过,你感觉自己仿佛置身虚空,万相万物皆入空(灵力+50,获得《桃花玄剑》") +
                   (wind ? ",若为风炁额外获得桃源空幽诀" : "") + ")";
      p.element_add(50, element::physical);
      give(p, ids::item::gongfa::yinyang_nizhuan, 1);
      if (wind) give(p, ids::item::gongfa::fengxing_jue, 1);
      return true;
    }
    case fight::shanzei_qiang_jingyao:
      // Water still in the pool means that the guard has not been beaten, since jingyao_guard
      // removes it on a win. Then the one answer leads straight into his fight; otherwise the
      // bandits merely seem odd.
      if (std::find(sp.sixiang_pool.begin(), sp.sixiang_pool.end(), element::water) != sp.sixiang_pool.end()) {
        shown.info = "这时院子外走来了一个身披青黑色玄甲看起来有些熟悉的影子,竟然是山海司的玄武卫！“一群废物,让你们扮演山贼抢了人都能失败,果然除魔卫就是靠不住啊,要不是木天钰不在我就安排影卫处理你们了。事到如今我只能亲自出手了。”";
        panel.set_this_event_select({"准备战斗"}, {fight::xuanwu_wei});
      } else {
        shown.info = "你觉得这些山贼有些奇怪但是又说不出哪里奇怪,只好匆匆和靖瑶处理了这些尸体。";
      }
      return true;
    case fight::xuanwu_wei: jingyao_guard(panel, shown, p, sp); return true;
    case fight::zhaogui:
    case fight::zhaogui_once: summoned_ghost(panel, shown, p, sp, g); return true;
    case fight::tongji_jiaque:
    case fight::tongji_yingsun:
    case fight::tongji_egui:
    case fight::tongji_zuiye:
    case fight::tongji_tianzai: {
      // The grade word may stand in the prefix or in the name, so both are searched as one string.
      const std::string joined = g.enemy_qianzhui + g.enemy_name;
      const auto has = [&](const char* word) { return joined.find(word) != std::string::npos; };
      // The first word found decides, and a name with none of them counts as the top grade, 10. A
      // 恶鬼 beaten with duanti_jue at level 3 gives m = 4 and s = 7: merit and contribution rise by
      // 4, strength and body art by 7.
      const int m = has("家雀") ? 1 : has("鹰隼") ? 2 : has("恶鬼") ? 4 : has("罪业") ? 6 : 10;
      const int s = m + skill::get_skill_level(p.skill, ids::skill::duanti_jue);
      shown.info = compose("你已经将悬赏犯绳之以法,山海司本部对你的贡献记了一笔。经此一役你觉得自己实力也上升了不少。(功绩+{0},灵力+{1},体术+{2},贡献+{3})",
                           {std::to_string(m), std::to_string(s), std::to_string(s), std::to_string(m)});
      p.team.gongxian += m;
      p.change_body_art(s);
      p.element_add(s, element::physical);
      panel.clear_this_event_select();
      p.team.change_shanhaisi_gongji(m);
      return true;
    }
    case fight::zuoluan_shuyao:
      shown.info = "你成功击杀了树妖,去山海司交付任务吧";
      // All ordinary tasks of type 0 move on, not just the one taken last; empty entries are
      // passed over.
      for (const auto& t : sp.ordinary_task_list) {
        if (t && t->small_type == 0) t->add_process(1);
      }
      event_acdata::add(sp.area_maps.at(0), "交付清除树妖", ids::event::jiaofu_shuyao, 30);
      // The title and area must match what take_ordinary_task added, which put 作乱树妖 on area 2.
      event_acdata::remove(sp.area_maps.at(2), "作乱树妖", 0);
      return true;
    case fight::difang_yaowu: {
      // One row ties a place to its reward. The words are written out by hand, so a changed amount
      // needs its text changed too.
      struct gain {
        int place;
        const char* words;
        element kind;
        int amount;
        // Set for the physical rows, where the same amount is also added to body art.
        bool body_art;
      };
      static constexpr gain gains[] = {
          {2, "(灵力+3,体术+3)", element::physical, 3, true}, {3, "(灵力+5,体术+5)", element::physical, 5, true},
          {4, "(水炁+7)", element::water, 7, false},          {6, "(金炁+7)", element::gold, 7, false},
          {9, "(火炁+7)", element::fire, 7, false},           {10, "(土炁+7)", element::ground, 7, false},
          {17, "(木炁+7)", element::wood, 7, false}};
      // Each place has at most one row. A place without a row gains nothing and leaves shown.info
      // as it was.
      for (const auto& row : gains) {
        if (row.place != sp.now_place) continue;
        shown.info = std::string("经过此战你觉得你的力量提升了") + row.words;
        p.element_add(row.amount, row.kind);
        if (row.body_art) p.change_body_art(row.amount);
      }
      return true;
    }
    case fight::kun:
      sp.have_kun = false;
      event_acdata::add(sp.area_maps.at(4), "采集鲲的尸体", ids::event::caiji_kun_shiti, 15);
      shown.info = "随着一声震耳欲聋的绝望嘶吼,鲲连同他那庞大的身躯坠入海底,无数水族争相涌入鲲沉没的地方准备大快朵颐,不知道鲲的尸体够他们食用多久,千日,万日？看着这一幕你不禁想起了前世的鲸落一词,对生命的感悟也更高了一层。" +
                   color_tool::get_tips_string("(可以在以后的行动中选择采集鲲的尸体)");
      sp.kun_timer = 6;
      return true;
    case fight::shenhua_gushu:
      player_data::save_achievement(ids::achievement::shenhua_gushu);
      p.team.change_shanhaisi_gongji(80);
      shown.info = "在你击杀顾舒后她也变成了普通的样子,你看着这具没有生气的尸体默不作声。后面根据调查搜索还是没有找到秋霁等其他人,你们只好打道回府。山海司本部根据你英勇的行为予以嘉奖,同时圣上在听闻了你的事后也赏赐了你一些好东西。(财富+100,获得仙品聚源振经丹*5,仙品锻体丹*15,功绩+80)";
      p.change_money(100);
      // These two pills need a rank, which give cannot pass, so they go through item directly.
      item::add_item_to_bag(p, ids::item::danyao::dahuan_dan.id, item_type::danyao, item_rank::red, 5);
      item::add_item_to_bag(p, ids::item::danyao::duangu_dan.id, item_type::danyao, item_rank::red, 15);
      return true;
    case fight::fengu_jipin: {
      static constexpr int offerings[] = {2, 4, 7, 10};
      const int v = sp.event_ordinary_value1;
      std::string reward;
      // The value chosen earlier indexes the offerings: 0 to 3 pay 2, 4, 7 and 10. Outside that
      // range there is no contribution and the brackets in the text stay empty.
      if (v >= 0 && v < 4) {
        const int gain = offerings[v];
        p.team.gongxian += gain;
        reward = "贡献+" + std::to_string(gain);
      }
      shown.info = "你成功的向焚谷神献上祭品,获得了一些奖励(" + reward + ")";
      if (const auto& t = sp.now_team_task) {
        // Each task type wants one particular offering: type 1 wants value 2, type 2 wants 1 and
        // type 3 wants 3. Offering value 2 thus pays 7 and advances a type 1 task.
        if ((t->small_type == 1 && v == 2) || (t->small_type == 2 && v == 1) || (t->small_type == 3 && v == 3)) {
          t->add_process(1);
        }
      }
      return true;
    }
    case fight::chixuedie_chaoxue:
      // Both results are told here, so a loss does not reach the general defeat text in outcome.
      if (won) {
        shown.info = "你战胜了洛雪合,她随即放出一团红色烟雾落荒而逃,你拿着仅剩的几只血蝶尸体作为战利品回到山海司邀功。经过相关人员鉴定后确认是真的洛雪合的血蝶,你的上司不禁夸赞起你来,顺带着给你记了一笔大功(功绩+80)";
        p.team.change_shanhaisi_gongji(80);
      } else {
        shown.info = "经过一番战斗你发现你无法战胜过洛雪合,你现在脑海里只剩下一个念头——逃跑。可是此刻你才发现自己的脚像生根了一样不能挪动半分。洛雪合也早早看见了你,从树梢上轻轻跃下向你缓缓飞来,飘舞的红衣像一只蝴蝶一样令人着迷。她面带笑意的说道:“我今天还不想杀人,但山海司的话杀多少都不算够吧,更何况山海司的人算人么”,说着无数血色蝴蝶从她衣袖上翩翩起舞飞到你的身上,你只觉得自己的意识越来越模糊......";
        panel.append_this_event_select("结束转生", -1);
      }
      return true;
    case fight::jingyao_bizhan:
      shown.info = won ? "四个鲛人尽数被你打败,他们为首的那个人大喊:“胤朝的走狗,要杀要剐随你的便......”一副大义赴死的景象。此时靖瑶跟了过来看到此景大喊:“住手！”。之前说话的鲛人一脸震惊的愣在那里,不敢相信的喊道:“公主？”。"
                       : "你被四个鲛人打败,为首的人说道:”去死吧,胤朝的走狗。“说着就要把刀砍到你的身上。此时靖瑶跟了过来看到此景大喊:“住手！”。要砍你的鲛人一脸震惊的愣在那里,不敢相信的喊道:“公主？”。";
      shown.info += "靖瑶似乎也是很震惊:“你是......晴溪将军？”说着便扑向那个所谓的晴溪将军大哭起来,说了些互相安慰的话过了许久才停下。";
      // The same flag is set by jingyao_guard, so this explanation is added only if neither story
      // has revealed her identity yet.
      if (!sp.is_konw_jiaoren_id) {
        shown.info += "(你当时十分迷惑他们的行为,靖瑶事后平定完情绪后才不好意思的向你说出她的身份,其实她是漓祗的公主,一路颠沛流离方才回到故乡,若不是你当初仗义相救,她也不可能再见到曾经的故人,说着又流了不少泪。)";
        sp.is_konw_jiaoren_id = true;
      }
      shown.info +=
          "看到这里你忽然想到,若是在地上遇见的那些鲛人也能回到这片海里该有多好。晴溪将军擦干了眼泪,郑重地向你行了一礼:“多谢阁下护送公主,漓祇的王城虽已沦陷,"
          "可雷霆海深处还有我们的族人在等着公主。海门每隔一段时日才开一次,届时我会在静谧之海接应你们。”说完晴溪将军就带着手下游走了。" +
          color_tool::get_tips_string("(带着靖瑶多在静谧之海进行活动似乎可以找到些线索)");
      sp.leitinghai_open_timer = 0;
      return true;
    case fight::jialouluo:
      shown.info = "你击败了这只金翅迦楼罗,伴随着凄厉的惨叫它在自焚中化为了一堆灰烬。";
      if (engine::random::value() < 0.4f) {
        shown.info += "你在灰烬中发现了一颗纯青琉璃心";
        give(p, ids::item::lingbao::fengyao_shi, 1);
      }
      // Counts the fights that reach this story; the book comes at exactly the fifth. The sentence
      // is still open at this point, which is why one branch begins with a comma and the other
      // just adds the full stop.
      sp.tianqingburan_timer += 1;
      if (sp.tianqingburan_timer == 5) {
        shown.info += ",还发现了一本《天青不染》。";
        give(p, ids::item::gongfa::xuanming_shuijing, 1);
      } else {
        shown.info += "。";
      }
      return true;
    default: return false;
  }
}

// sword_intent runs last on both paths because it appends to shown.info, which most stories assign
// afresh; called earlier, its line would be lost.
void outcome(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  if (!own_story(panel, shown)) {
    // The loot and the choice over the foe's life belong to the winner only; a fight lost here
    // that tells no story of its own just ends.
    if (!checked(panel.sp).fight_result) {
      shown.info += "\n你力竭败退,对方也无心追赶,你只得拖着伤躯离开了。";
      panel.clear_this_event_select();
      sword_intent(shown, p);
      return;
    }
    // The conditional yields a temporary shared pointer that this reference keeps alive to the end
    // of the block. An empty party gives null, and the pronoun then falls back to 他.
    const auto& first = g.enemys.empty() ? nullptr : g.enemys.front();
    const bool female = first && first->gender == gender_type::female;
    shown.info += std::string("\n") + (female ? "她" : "他") + "愿意用以下物品来换你饶他一命:" + "\n";
    // The loot is only listed here. What becomes of it depends on the answer, which leads to
    // settle.
    for (const auto& stack : g.fight_reward) {
      shown.info += compose("{0}{1}个  ", {checked(stack)._name(), std::to_string(stack->num)});
    }
    shown.info += "\n";
    panel.set_this_event_select({"抹除" + g.enemy_name, "饶" + g.enemy_name + "一命"},
                                {ids::event::jisha, ids::event::raoming});
    // The extra answer needs a hehuan player and a first foe of another gender; its wording
    // follows the player's own gender.
    if (p.team.teamtype == team_type::hehuan && first && first->gender != p.gender) {
      panel.append_this_event_select(
          std::string("使用") + (p.gender == gender_type::female ? "采阳补阴" : "采阴补阳") + "术",
          ids::event::hehuan_caibu_shu);
    }
  }
  sword_intent(shown, p);
}

// Serves both the kill and the spare event and tells them apart by shown.id. The block for
// characters applies only when the foe is an npc; getlife_or_kill closes the fight in either case.
void settle(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  if (const auto character = std::dynamic_pointer_cast<npc>(g.enemys_temple)) {
    character_panel& people = panel_of<character_panel>(g);
    people.character_jiaohu_plane->set_active(false);
    if (shown.id == ids::event::jisha && g.fight_id == fight::gongji) {
      player& p = checked(panel.p);
      const int bounty = character->team.teamtype == team_type::shanhai ? 8 : 5;
      p.change_reward_money(bounty);
      g.update_small_tips(compose("你因为杀害{0}导致你被山海司悬赏了(悬赏+{1})",
                                  {character->_name(), std::to_string(bounty)}),
                          small_tips_type::character, true);
      // The death is recorded before the lists are rebuilt, so that the rebuilt lists can reflect
      // it.
      character->dead(true);
      people.rebuild_lists();
    } else if (shown.id == ids::event::raoming && g.fight_id == fight::gongji) {
      // A spared character's details are shown again only if he is still among the world's npcs.
      const auto& world = checked(g.sp).npcs;
      if (std::find(world.begin(), world.end(), character) != world.end()) people.display_character_base_info();
    }
  }
  getlife_or_kill(g);
}

// The penalties are picked by g.fight_id, as shown is the flight event itself. Fights not named in
// the switch cost nothing here. The amounts also stand in the texts, so the two must be changed
// together.
void fled(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  const std::string first = g.enemys.empty() ? std::string() : checked(g.enemys.front())._name();
  shown.info = "你成功的逃离了与" + first + "的战斗。";
  switch (g.fight_id) {
    case fight::zhongyuan_egui:
      shown.info += "你因为逃离与恶鬼的战斗而被门派责罚。(贡献-5,灵力-2,体术-2)";
      p.team.gongxian -= 5;
      p.element_add(-2, element::physical);
      p.change_body_art(-2);
      break;
    // Sets the counter that leads to this fight back by 4, so it can be reached again after four
    // more wins in taolin_shenchu.
    case fight::heian_xinzang: checked(panel.sp).taohuayuan_shenchu_timer -= 4; break;
    case fight::tongji_jiaque:
    case fight::tongji_yingsun:
    case fight::tongji_egui:
    case fight::tongji_zuiye:
    case fight::tongji_tianzai:
      shown.info += "你因为逃离与悬赏犯的战斗而受到山海司的处分。(功绩-3)";
      p.team.change_shanhaisi_gongji(-3);
      break;
    default: break;
  }
}

}  // namespace

// The fights share prepare on the way in and outcome on the way out. A new fight needs its id in
// fight_events, and a case in own_story if it should not end with the plain choice.
void add_battle_effects(event_effect_table& table) {
  for (const int id : fight_events) table.add(id, prepare);
  table.add(ids::event::zhandou_jieguo, outcome);
  table.add(ids::event::jisha, settle);
  table.add(ids::event::raoming, settle);
  table.add(ids::event::taopao, fled);
}

}  // namespace game
