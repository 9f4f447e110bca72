/*
 * Supplies the event effects around dying, ascending and dealing in ghosts, and the two state
 * changes that other code can call directly, becoming_god and becoming_ghost. add_godhood_effects
 * binds the functions to event ids; the table later hands each one the panel and the event shown,
 * and it rewrites text and answers while changing the player. What must outlast one event is kept
 * in special_value: timers, queued events, the rescue and summoning counters, the last summoned
 * ghost. The ascension is sensitive to order, as it reads the old sect and its incense before the
 * change of team replaces them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemy_setup.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "events/godhood.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/ghost_panels.hpp"
#include "panels/screen_panel.hpp"
#include "panels/travel_panels.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

// Death, ghosts and godhood: the two falls out of mortal life, the deaths of old age, the life of
// a god, the summoning and melding of ghosts, and the endings.
namespace game {

namespace {

namespace event = ids::event;

game_base_ui& screen() { return game_base_ui::instance.get(); }

// Past this many held ghosts the array calls no more.
constexpr std::size_t max_held_ghosts = 20;
// The summoning activity of the sect, named as the sect offers it.
constexpr const char* zhaogui_activity = "招鬼";
// What a rescue costs in power, and the rescue that earns the first temple.
constexpr int rescue_cost = 20;
constexpr int temple_rescue = 3;
// The strength that stands the thunder of the four lords.
constexpr int thunder_threshold = 3500;
constexpr int thunder_gain = 50;

// Body art and the five elements of one character scaled by the ascension's factor.
void scale_by_age(player& who, float bili) {
  // A body art of 41 at factor 0.5 becomes 20, since the fraction is dropped. At factor 0 nothing
  // is left of it.
  who.body_art = truncate_to_int(static_cast<float>(who.body_art) * bili);
  who.strength_change_bili(bili);
}

// A member of 蚀月 leaves the gu behind: the marks of the gu in the bag, the curses of the gu he
// planted in himself, and every link.
void leave_the_gu(player& p) {
  // The marks in the bag are cleared before the realm is looked up, so they go even when the
  // player has no such realm.
  for (const auto& each : p.bag) {
    if (each && each->item_Type == item_type::poisonous_insects) each->is_xiagu = false;
  }
  const auto realm = p.find_jingjie(team_type::shiyue);
  if (!realm) return;
  for (const auto& link : realm->xiagu_list) {
    // Links to other targets are passed over here, so their curses stay, but the clear at the end
    // drops those links as well.
    if (!link || link->target != 0 || !link->guchong) continue;
    const item& gu = *link->guchong;
    auto& buffs = p.buff_list;
    // Id and rank must both match: a curse from the same gu at another rank is kept unless it has
    // its own link.
    buffs.erase(std::remove_if(buffs.begin(), buffs.end(),
                               [&](const std::shared_ptr<buff>& b) {
                                 return b && b->id == ids::buff::gu_zhou && b->value1 == gu.id &&
                                        b->value2 == static_cast<int>(gu.rank);
                               }),
                buffs.end());
  }
  // Cleared only after the loop, which needs the links to know which curses to lift.
  realm->xiagu_list.clear();
}

// The text is replaced by race; a race without a case keeps the text the event came with. The
// answers are left alone.
void old_age(event_system& panel, event_talk& shown) {
  switch (checked(panel.p).this_race) {
    case race::man: shown.info = "身为人类你渺小的修为不足以支撑你的寿命,很快黑白无常带走了你。"; break;
    case race::sprite:
      shown.info = "妖物修行本就是逆天之举,更何况普通妖物只有寥寥数十载的寿命,很快你的寿命就归于地府,了无痕迹了。";
      break;
    case race::doll:
      shown.info = "化身人偶使你超脱六道之外,不入轮回之中。这一变化导致你的灵魂早已被地府的鬼差盯上了。现如今你没有足够强大的灵力来掩盖灵魂的踪迹,很快鬼差就抓住了你将你的灵魂押往地狱,等待你的将是地狱中的永恒折磨。";
      break;
    default: break;
  }
}

// The fight with 凡正阳: 靖瑶 dies in the player's arms, and without the jade bottle the player
// follows her.
void last_words(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  shown.info =
      "你立马跑过去抱住了靖瑶,因为失血她白皙的皮肤更显苍白。她靠在你怀里,手指攥着你的衣襟,想笑却咳出一口血来。"
      "“别哭……我早就知道会有这一天。”她的声音轻得像落在水面的雪,“从我偷偷溜出宫的那一夜起,我就想着,若能死在一个肯为我拼命的人怀里,也算不枉此生。”"
      "\n你想运功替她续住心脉,灵力却像流进了一只漏底的瓶子,怎么也留不住。她按住你的手,摇了摇头。"
      "“你听我说。凡正阳要的从来不是我,是我身上这半截龙脉。我死了,他便再没有理由追着你不放。”"
      "她把一片残破的鳞甲塞进你掌心,鳞上的纹路还带着她的体温,“这是我娘留给我的……往后你走到哪里,都带着它,就当是我陪着你。”"
      "\n远处传来凡正阳的冷笑,脚步声一步步逼近。靖瑶的眼神渐渐散了,她最后看了你一眼,轻声道:“替我……去看看宫墙外面的春天。”"
      "\n她的手垂了下去。";
  const auto bottle = ids::item::wupin::kong_yuping;
  // One bottle buys survival and is used up. On this path the event keeps its own answers, while
  // the other path replaces them with the single one that ends the life.
  if (item::check_have_item(p.bag, bottle.id, bottle.kind, 1)) {
    item::remove_item(p.bag, bottle.id, bottle.kind, 1);
    shown.info +=
        "\n凡正阳一拳砸来,你怀中的玉瓶应声碎裂,瓶中封着的一缕灵光替你挡下了这致命一击。待你回过神来,凡正阳已带着靖瑶的龙脉远去,"
        "只剩你跪在血泊里,握着那片残鳞。(靖瑶死亡,大道灵脉-1,破损的应龙鳞*1)";
    partner_tool::remove_partner(ids::partner::jingyao);
    const auto scale = ids::item::lingbao::jingyao_yiwu;
    item::add_item_to_bag(p, scale.id, scale.kind, 1);
  } else {
    shown.info += "说着他打出一拳瞬间将你化成了一团血雾(死亡)";
    panel.set_this_event_select({"结束转生"}, {end_life_goto});
  }
}

// Body art below this is a body that gives out.
constexpr int weakness_limit = -9;

// Death by weakness: the player first, else the first weak partner. Opened when nobody is weak any
// more (the partner who queued it recovered or left), it takes nobody and offers no death.
void weakness(event_system& panel, event_talk& shown) {
  // The comparison is strict: -9 still lives, -10 dies. Returning here leaves the event's own
  // answers in place, whereas the paths below clear them because the player goes on living.
  if (checked(panel.p).body_art < weakness_limit) {
    shown.info = "你因为身体过度虚弱死亡。";
    return;
  }
  panel.clear_this_event_select();
  const auto& partners = screen().partners;
  const auto weak = std::find_if(partners.begin(), partners.end(),
                                 [](const std::shared_ptr<npc>& n) { return n && n->body_art < weakness_limit; });
  if (weak == partners.end()) {
    shown.info = "一阵虚弱过去了,谁也没有倒下。";
    return;
  }
  // The pointer is copied out of the list first, so the character stays alive for the text and the
  // id while remove_partner takes it off the list.
  const std::shared_ptr<npc> dying = *weak;
  shown.info = dying->_name() + "因为身体过度虚弱死亡。";
  partner_tool::remove_partner(dying->id);
}

void view_tamed_ghosts(event_system& panel, event_talk&) {
  panel_of<ghost_panels>(screen()).display_yugui_plane();
  // The event panel closes once the ghost plane is open, so the player is not left with both.
  engine::destroy(panel.object());
}

void look_at_the_world(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  // With an empty list the earlier choice stays in now_select_zaihuo and is shown again.
  if (!sp.renjian_zaihuo.empty()) {
    const int at = engine::random::range(0, static_cast<int>(sp.renjian_zaihuo.size()));
    sp.now_select_zaihuo = sp.renjian_zaihuo.at(static_cast<std::size_t>(at));
  }
  shown.info = "你看到一处正在遭受" + sp.now_select_zaihuo + ",是否消耗你的愿力去拯救疾苦苍生?";
}

// Each run pays twice the incense, so 3 incense gives 6, and then sets a timer for this same
// event. The income therefore keeps itself going once rescue has queued the first run.
void incense(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  const int gain = 2 * p.team.xianghuo;
  shown.info += compose("(愿力+{0})", {std::to_string(gain)});
  p.element_add(gain, element::physical);
  effect_steps::add_year_timer(checked(panel.sp), event::shenming_xianghuo, 2);
}

void rescue(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  shown.info = "你施展你的愿力来拯救受难苍生。(愿力-20)";
  p.element_add(-rescue_cost, element::physical);
  sp.chengxian_kankanrenjian_timer += 1;
  // The counter has already been raised, so rescues one and two bring no incense. Equality makes
  // the third the only one that queues the incense event; later rescues just add 1 incense.
  // Queuing it again would start a second chain of timers beside the first.
  if (sp.chengxian_kankanrenjian_timer == temple_rescue) {
    shown.info += "(因为你对凡间生灵的怜悯和爱护他们为你建立了一个道观供奉你(香火+1))";
    sp.next_event.push_back(event::shenming_xianghuo);
    p.team.xianghuo += 1;
  } else if (sp.chengxian_kankanrenjian_timer > temple_rescue) {
    p.team.xianghuo += 1;
    shown.info += "(香火+1)";
  }
}

void endless_ending(event_system& panel, event_talk&) { panel.start_coroutine(game_base_ui::end_timer_ie()); }

void leaving_ending(event_system& panel, event_talk&) {
  // The ending is recorded before the closing coroutine starts, so the record does not depend on
  // the sequence running to its end.
  player_data::save_end(ids::achievement::likai_shijie);
  panel.start_coroutine(game_base_ui::end1_ie());
}

// Algorithm of the summoning array, for the activity (with its return timer) and its repeat.
void summon(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  const auto realm = p.find_jingjie(team_type::wangui);
  // Refusal begins at 21 held ghosts; with 20 the array still calls. It returns before the
  // activity, the timers and the counter are touched, so a refused summoning uses up nothing.
  if (realm && realm->nagui_list.size() > max_held_ghosts) {
    shown.info = "你由于御鬼数量到达上限已经不能再统御更多的鬼了";
    panel.clear_this_event_select();
    return;
  }
  event_acdata::remove(sp.team_activaty, zhaogui_activity, 0);
  // The activity and its repeat share this function, told apart by the id shown. Only the activity
  // sets the timer for its return, otherwise each repeat would add another.
  if (shown.id == event::wangui_zhaogui) {
    if (p.has_combo(ids::combo::zhaogui_jisu)) {
      // The combo brings the activity back two seasons on, wrapped at four: from season 3 it
      // returns in season 1.
      sp.season_timing_list.push_back(std::make_shared<season_timing_event>(event::zhaogui_huifu, 0, (sp.season + 2) % 4));
    } else {
      effect_steps::add_year_timer(sp, event::zhaogui_huifu, 1);
    }
  }
  const int kind = engine::random::range(0, team::gui_type_num);
  const int level = engine::random::range(p.team.zhaogui_level, p.team.zhaogui_level + 3);
  // The rolled pair is stored in the shared state, so the ghost named in the text below is the one
  // later steps can look up.
  sp.wanguizong_zhaogui_gui = {kind, level};
  creat_enemy(screen(), shown.id);
  shown.info += p.team.get_zhaogui_zhen_name() + "招引到了一只" + team::get_guizu_rank_name(level) + "级别的" +
                team::get_gui_name(kind).first;
  sp.zhaogui_timer += 1;
  // At the limit the answers are replaced by taking this ghost or ending the summoning, which
  // leaves no way to call another.
  if (sp.zhaogui_timer == sp.zhaogui_max_num) {
    panel.set_this_event_select({"就它了", "结束招鬼"}, {event::zhaogui_shouxia, event::zhaogui_jieshu});
  }
}

void unlock_melding(event_system& panel, event_talk&) {
  event_acdata::add(checked(panel.sp).team_activaty, "化鬼术", event::rongguishu, 15);
}

// Second step of the melding: unlock_melding offers the activity, this lists the held ghosts as
// answers, and meld consumes the choice. Without the realm no answer is added.
void offer_ghosts(event_system& panel, event_talk&) {
  const auto realm = checked(panel.p).find_jingjie(team_type::wangui);
  if (!realm) return;
  // The loop runs over a copy of the list, so a change to the realm's own list cannot upset it.
  // The ghosts themselves are shared, not copied.
  for (const auto& each : std::vector(realm->nagui_list)) {
    const player& ghost = checked(each);
    // A ghost's id serves as its rank here and picks the colour of its name. All the answers lead
    // to the same event, so the answer alone does not say which ghost was chosen; meld reads that
    // from now_rongguishu_target.
    panel.append_this_event_select(
        color_tool::get_rank_color_string_hexadecimal_text(static_cast<item_rank>(ghost.id), or_empty(ghost.name)),
        event::rongguishu_ronghe);
  }
}

void meld(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  const player& ghost = checked(sp.now_rongguishu_target);
  // The ghost's reward_money sets the gain: 3 gives 5 * 3 + 5 = 20. The LL makes the product
  // 64-bit, so a huge value is clamped to int rather than overflowing before the clamp.
  const int n = clamp_to_int(5LL * ghost.reward_money + 5);
  const std::string name = ghost._name();
  const std::string figure = std::to_string(n);
  shown.info = compose("你选择对{0}使用化鬼术,在一声凄厉的惨叫后{1}变成一道黑烟吸附在你身上,你的力量获得了提升(体术+{2},综合实力+{3},寿命-1)",
                       {name, name, figure, figure});
  p.element_add(n, element::physical);
  p.change_body_art(n);
  sp.extra_life_num -= 1;
}

void four_lords(event_system& panel, event_talk& shown) {
  player& p = checked(panel.p);
  // Strength and body art count together: 3499 dies, 3500 stands. The sum is clamped so that two
  // very large values cannot wrap to a negative one and kill a strong player. The ending is
  // appended to the answers already there.
  if (add_clamped(p.strength, p.body_art) < thunder_threshold) {
    panel.append_this_event_select("结束转生", end_life_goto);
    shown.info += "可惜你的修为还不足以受此雷劫,你被神雷劈死了。";
    return;
  }
  shown.info += "你浑厚的修为帮助你抗住了这一击,顿时感觉自己的修为更上一层,所幸的是这四位神君在对你劈出雷电之后并未再攻击你,而是直接消失在天空中了。(五行属性+50)";
  // Each of the five elements gains the full 50, so 250 in all.
  for (const element e : {element::gold, element::wood, element::water, element::fire, element::ground}) {
    p.element_add(thunder_gain, e);
  }
  player_data::save_achievement(ids::achievement::shenlei_jiashen);
}

void war_god(event_system& panel, event_talk&) {
  // The ascension goes first: it empties the timers and queues and sets the god's event pool, so
  // the next_time call below already moves on in the new life instead of drawing on mortal events.
  becoming_god(panel);
  checked(panel.sp).now_god_type = god_type::wushen;
  screen().next_time(false, false, -1);
  player_data::save_achievement(ids::achievement::wushen_feisheng);
}

}  // namespace

float ascension_factor(int age, int other_life) {
  // Exactly 200 still counts in full. At age 260 with 100 extra years, 160 is used and the factor
  // is 1 - 40 / 100 = 0.6; at age 20 it is 2.
  const int a = age > 200 ? age - other_life : age;
  const float bili = 1.0f - (static_cast<float>(a) - 120.0f) / 100.0f;
  // Past 220 the factor would turn negative and flip body art and elements below 0: it stops at 0.
  return std::max(bili, 0.0f);
}

void becoming_god(event_system& panel) {
  game_base_ui& g = screen();
  player& p = checked(panel.p);
  special_value& sp = checked(panel.sp);
  // Sect and incense are read now because change_team below replaces the sect. The incense carried
  // is the sect's own plus the extra store, clamped to int.
  const team_type old_sect = p.team.teamtype;
  const int carried = add_clamped(p.team.xianghuo, sp.extra_xianghuo);
  panel_of<travel_panels>(g).big_map_plane->set_active(false);
  panel.clear_this_event_select();
  // Timers, queued events and the pool still belong to mortal life and would otherwise open for a
  // god. The pool is filled again near the end.
  sp.timing_list.clear();
  sp.next_event.clear();
  sp.ordinary_event_pool.clear();
  if (const auto best = p.find_max_rank_jingjie()) p.change_jingjie(best->type, 6);
  // One factor, from the player's age, serves the partners too: a young partner of an old player
  // is scaled down just the same.
  const float bili = ascension_factor(p.age, g.get_other_life());
  scale_by_age(p, bili);
  for (const auto& partner : std::vector(g.partners)) scale_by_age(checked(partner), bili);
  sp.is_chengxian = true;
  p.this_race = race::god;
  p.intelligence = 0;
  p.money = 0;
  p.reward_money = 0;
  p.change_team(team_type::tianting);
  // Set after change_team, so the carried sum stands whatever incense the new sect starts with.
  p.team.xianghuo = carried;
  sp.extra_activaty_list.clear();
  // The list has just been emptied, so a player with this deskill begins godhood with neither of
  // these two activities.
  if (!p.has_deskill(ids::deskill::shiyao_zhe)) {
    sp.add_extra_activaty(ids::extra_activaty::liandan);
    sp.add_extra_activaty(ids::extra_activaty::chushou_wupin);
  }
  if (p.has_deskill(ids::deskill::jingu_chidun) && p.has_deskill(ids::deskill::jingmai_jinduan) &&
      p.has_deskill(ids::deskill::wushen)) {
    player_data::save_achievement(ids::achievement::canqu_chengshen);
  }
  for (const auto& partner : g.partners) checked(partner).this_race = race::god;
  sp.npcs.clear();
  sp.ordinary_event_pool = {event::shenming_renjian};
  // The saved sect is needed here, as the player's team is already that of heaven.
  if (old_sect == team_type::shiyue) leave_the_gu(p);
  // This partner goes last, and leaves even after being scaled and made a god with the others.
  partner_tool::remove_partner(ids::partner::qiuji);
}

// In contrast to becoming_god, the event pool stays empty and race, team and strength are
// untouched, so the caller has to set up the ghost's life afterwards.
void becoming_ghost(event_system& panel) {
  special_value& sp = checked(panel.sp);
  panel.clear_this_event_select();
  sp.timing_list.clear();
  sp.next_event.clear();
  sp.ordinary_event_pool.clear();
}

void add_godhood_effects(event_effect_table& table) {
  table.add(event::death_by_age, old_age);
  table.add(event::death_by_weakness, weakness);
  table.add(event::wangui_chakan_yugui, view_tamed_ghosts);
  table.add(event::tianting_renjian, look_at_the_world);
  table.add(event::shenming_xianghuo, incense);
  table.add(event::shenming_jiuku, rescue);
  table.add(event::jieju_wujin, endless_ending);
  table.add(event::jieju_likai, leaving_ending);
  table.add(event::fan_zhengyang, last_words);
  // The summoning is a fight of its own: its effect prepares the ghost's party itself, in place of
  // the plain preparing of the other fights.
  table.replace(event::wangui_zhaogui, summon);
  table.replace(event::zhaogui_zaici, summon);
  table.add(event::rongguishu_jiesuo, unlock_melding);
  table.add(event::rongguishu, offer_ghosts);
  table.add(event::rongguishu_ronghe, meld);
  table.add(event::sixiang_jinmie, four_lords);
  table.add(event::wushen_feisheng, war_god);
}

}  // namespace game
