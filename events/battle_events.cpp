#include <algorithm>

#include "combat/enemy_setup.hpp"
#include "combat/fight_settlement.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/character_panel.hpp"
#include "panels/screen_panel.hpp"
#include "world/checked.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/jingjie.hpp"
#include "world/map_tool.hpp"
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

// The fights whose outcome event 56 tells in a story of its own rather than with kill or spare.
constexpr int own_outcomes[] = {
    fight::qiecuo,        fight::tianqian,       fight::taolin_shenchu, fight::zhongyuan_egui, fight::shiyue_zhuisha,
    fight::huangzai_huashen, fight::axiuluo_wang, fight::heian_xinzang,  fight::shanzei_qiang_jingyao, fight::xuanwu_wei,
    fight::zhaogui,       fight::zhaogui_once,   fight::tongji_jiaque,  fight::tongji_yingsun, fight::tongji_egui,
    fight::tongji_zuiye,  fight::tongji_tianzai, fight::zuoluan_shuyao, fight::difang_yaowu,   fight::kun,
    fight::shenhua_gushu, fight::fengu_jipin,    fight::chixuedie_chaoxue, fight::jingyao_bizhan, fight::jialouluo};

template <std::size_t N>
bool listed(const int (&list)[N], int id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

game_base_ui& screen() { return game_base_ui::instance.get(); }

std::string place_name(int place) {
  return map_tool::get_map_name_dictionary().value_or(place, "");
}

void prepare(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  if (shown.id == fight::difang_yaowu) shown.info = "你在" + place_name(sp.now_place) + "探索时,遭遇到了一只想要吃掉你的妖物";
  creat_enemy(g, shown.id);
  switch (shown.id) {
    case fight::xuanshang_zhuibu:
      if (sp.is_qiuji_baihu_biaoji && !sp.is_trigger_qiuji_baihu_biaoji && p.reward_money > 199 && g.enemys_temple &&
          or_empty(g.enemys_temple->name).find("木天") != std::string::npos) {
        shown.info = "你在路上碰见了白虎卫,她认出了当年被你标记现在在悬赏令上的你。她有些意外:“原来这次的目标是你啊,没想到你如今已经变得这么厉害了...来吧,我可不会手下留情的”。你决定:";
        sp.is_trigger_qiuji_baihu_biaoji = true;
      }
      break;
    case fight::qiecuo:
    case fight::gongji: {
      const std::string who = g.now_select_character ? g.now_select_character->_name() : std::string();
      shown.info = "你确定要" + (shown.id == fight::qiecuo ? "与" + who + "切磋" : "攻击" + who) + "吗？";
      panel.append_this_event_select("开始战斗", start_fight_goto);
      panel.append_this_event_select("后悔了", skip_goto);
      break;
    }
    case fight::fengu_jielue: panel.append_this_event_select("趁机劫掠", 184); break;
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
        const int grade_task = shown.id - fight::tongji_jiaque + 2;
        if (t->small_type == 1 || t->small_type == grade_task) t->add_process(1);
      }
      break;
    case fight::tongji_tianzai:
      if (const auto& t = sp.now_team_task; t && t->small_type == 1) t->add_process(1);
      break;
    default: break;
  }
}

// The sword intent that a swordsman of 剑一阁 draws from every battle he fought.
void sword_intent(event_talk& shown, player& p) {
  const auto realm = p.find_jingjie(team_type::jianyi);
  if (!realm || p.zhuangbei == -1) return;
  const auto gear = item::get_item_list(item_type::zhuangbei).value();
  const auto& worn = checked(gear.at(static_cast<std::size_t>(p.zhuangbei)));
  if (or_empty(worn.name).find("剑") == std::string::npos) return;
  const auto& party = screen().enemys;
  const auto best = party.empty() ? nullptr : checked(party.front()).find_max_rank_jingjie();
  const int r = best ? best->rank : 0;
  const int gain = std::min(p.intelligence / 10, 10 * r - 5 + 5 * realm->rank);
  int paid = 0;
  realm->change_jianyi(gain, paid);
  shown.info += compose("(本场战斗获得{0}剑意,因为获得剑意体术下降{1})", {std::to_string(gain), std::to_string(paid)});
}

void outcome(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  if (listed(own_outcomes, g.fight_id)) {
    // TODO(stub): the stories of these fights' outcomes come with the battle events; until then
    // the outcome shows its text, offers neither kill nor spare and hands over no loot.
    panel.clear_this_event_select();
  } else {
    const auto& first = g.enemys.empty() ? nullptr : g.enemys.front();
    const bool female = first && first->gender == gender_type::female;
    shown.info += std::string("\n") + (female ? "她" : "他") + "愿意用以下物品来换你饶他一命:" + "\n";
    for (const auto& stack : g.fight_reward) {
      shown.info += compose("{0}{1}个  ", {checked(stack)._name(), std::to_string(stack->num)});
    }
    shown.info += "\n";
    panel.set_this_event_select({"抹除" + g.enemy_name, "饶" + g.enemy_name + "一命"},
                                {ids::event::jisha, ids::event::raoming});
    if (p.team.teamtype == team_type::hehuan && first && first->gender != p.gender) {
      panel.append_this_event_select(
          std::string("使用") + (p.gender == gender_type::female ? "采阳补阴" : "采阴补阳") + "术", 448);
    }
  }
  sword_intent(shown, p);
}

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
      character->dead(true);
      people.rebuild_lists();
    } else if (shown.id == ids::event::raoming && g.fight_id == fight::gongji) {
      const auto& world = checked(g.sp).npcs;
      if (std::find(world.begin(), world.end(), character) != world.end()) people.display_character_base_info();
    }
  }
  getlife_or_kill(g);
}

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

void add_battle_effects(event_effect_table& table) {
  for (const int id : fight_events) table.add(id, prepare);
  table.add(ids::event::zhandou_jieguo, outcome);
  table.add(ids::event::jisha, settle);
  table.add(ids::event::raoming, settle);
  table.add(ids::event::taopao, fled);
}

}  // namespace game
