/*
 * Drives a battle as a cycle: next_character() closes the turn at now_select_index, moves the
 * index on and calls fight_runing(), which picks an action or shows the skills; skill_use()
 * applies the action, waits and calls next_character() again. The steps share the fighter list,
 * the index and display_string, which is emptied at each turn end, so its lines must be shown
 * before that. The cycle stops once check_win_dead() returns true; the end row then leads to
 * leave_battle() or toreward().
 */
#include <algorithm>
#include <exception>

#include "combat/fight_actionline.hpp"
#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/skill.hpp"
#include "world/jingjie.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

// The turn loop of a battle: one fighter at a time in the order of the list, a new round at each
// wrap, the turn ends, the check for the dead and the one row that ends the battle.
namespace game {

namespace {

namespace sk = ids::skill;

constexpr double short_pause = 0.1;
constexpr double long_pause = 1.0;
// The entry that activaty_end() looks for in a realm's fires.
constexpr int healing_fire = 3;

// Teams 0 and 2 fight on one side against team 1, though fight_runing() leaves team 2 to the AI.
bool on_players_side(const fight_character& f) { return f.team == 0 || f.team == 2; }

}  // namespace

// Reads the toggle at each call, so a switch during battle counts from the next pause, not for a
// wait already running.
double fight_script::pause_seconds() const { return skip_fight_pain_toggle->is_on() ? short_pause : long_pause; }

void fight_script::fight_runing() {
  fight_character& a = acting_fighter();
  // A stunned fighter loses the action but not the turn end: next_character() still runs
  // activaty_end() on it, which counts its buffs down, so the stun can run out.
  if (a.find_buff(fight_buff_type::palsy) || a.find_buff(fight_buff_type::vertigo)) {
    next_character();
    return;
  }
  if (a.team != 0) {
    start_coroutine(enemy_ai_ie());
    return;
  }
  if (!auto_fight_toggle->is_on()) {
    display_skill();
    return;
  }
  std::shared_ptr<fight_character> target;
  std::shared_ptr<skill> s;
  a.auto_attack(target, s);
  destory_skill();
  start_coroutine(skill_use(target, s));
  // The count stops at 0 instead of going negative.
  if (checked(s).id == sk::huochong && now_bullet) now_bullet->num = std::max(0, now_bullet->num - 1);
}

engine::routine fight_script::enemy_ai_ie() {
  // Held as a shared pointer, so the fighter outlives the wait even if it leaves the list
  // meanwhile.
  const auto actor = fight_characters.at(static_cast<std::size_t>(now_select_index));
  std::shared_ptr<fight_character> target;
  std::shared_ptr<skill> s;
  checked(actor).auto_attack(target, s);
  co_await engine::wait_seconds(pause_seconds());
  if (checked(target).team == 0) {
    player_hp_slider_effect->set_active(true);
    start_coroutine(hide_player_hp_slider_effect());
  }
  start_coroutine(skill_use(target, s));
}

// Takes both pointers by value because a coroutine keeps its parameters in its own frame:
// references could dangle after the wait.
engine::routine fight_script::skill_use(std::shared_ptr<fight_character> f, std::shared_ptr<skill> s_id) {
  fight_character& actor = acting_fighter();
  player& record = checked(actor.this_player);
  // A level reached here may teach another skill: the walk goes over a copy.
  for (const auto& own : std::vector(record.skill)) {
    if (checked(own).id == checked(s_id).id) own->add_exp(own->use_exp, record);
  }
  check_skill(f, s_id);
  // Must come before next_character(), whose turn end clears display_string.
  fight_tool::update_fight_text(display_string);
  if (f->team == 0) {
    display_player_info(f.get());
  } else if (f->team == 1) {
    display_enemy_info(f.get());
  }
  co_await engine::wait_seconds(pause_seconds());
  next_character();
}

void fight_script::next_character() {
  activaty_end();
  ++now_select_index;
  // An area hit may take several fighters at once: the index may stand past the end.
  if (now_select_index >= static_cast<int>(fight_characters.size())) {
    // A wrap re-sorts the list for the coming round. The sort runs after the last fighter's turn
    // end and before the dead are removed.
    now_select_index = 0;
    ++round_num;
    fight_tool::sort_fightcharacters(fight_characters);
    title_text->value = compose("战斗信息,第{0}回合", {std::to_string(round_num)});
  }
  if (check_win_dead()) return;
  if (now_select_index >= static_cast<int>(fight_characters.size()) ||
      !fight_characters.at(static_cast<std::size_t>(now_select_index))) {
    // Reached when the removal of the dead shortened the list. With three fighters and index 2,
    // one death leaves size 2; the nested call finds index 2 out of range, so no turn end runs
    // twice, then raises it to 3 and wraps to 0 in a new round.
    next_character();
    return;
  }
  character_info_display();
  const auto strip = action_line_partent->children();
  if (!strip.empty()) strip.front()->set_as_last_sibling();
  set_action_line_background();
  fight_runing();
}

// Applies the end-of-turn effects of the fighter at now_select_index, in a fixed order: poison
// passive, healing passive, fire damage, buffs, wood recovery, removal of spent buffs. Nobody is
// removed from the battle here; next_character() calls check_win_dead() afterwards.
void fight_script::activaty_end() {
  display_string.clear();
  try {
    if (now_select_index < 0 || now_select_index >= static_cast<int>(fight_characters.size())) return;
    const auto actor = fight_characters.at(static_cast<std::size_t>(now_select_index));
    fight_character& a = checked(actor);
    if (a.has_skill(sk::tianqing_buran) && a.this_element == element::poison) {
      float v = 0.0f;
      for (const auto& s : a.skills) {
        if (s->id != sk::tianqing_buran) continue;
        v = s->skill_values.at(0);
        break;
      }
      for (const auto& t : std::vector(fight_characters)) {
        if (!a.is_enemy(checked(t))) continue;
        int kezhi = 0;
        const float d = process_pain(*t, v * a.strong_attack, element::poison, kezhi, a, nullptr);
        // The poison's strength is the factor v applied to the damage dealt: v = 0.5 and d = 40
        // give 20.
        t->add_buff(fight_buff_type::poison, actor, v * d, 0.0f);
        display_string.push_back(compose("{0}触发天青不染的效果对{1}造成{2}伤害并额外叠加{3}毒效果",
                                         {a.name(), t->name(), general_float_text(d), fixed_text(v * d, 1)}));
      }
    }
    if (a.has_skill(sk::shengming_qiangren)) {
      display_string.push_back(a.name() + "触发被动生命强韧:回复10%最大生命");
      // The cap comes before the fire damage below: with both effects and 200 of 200 hp, the
      // fighter stays at 200 here and then drops to 190.
      a.hp = std::min(a.hp + a.max_hp * 0.1f, a.max_hp);
    }
    if (const auto realm = a.find_jingjie(team_type::fengu);
        realm && std::find(realm->fires.begin(), realm->fires.end(), healing_fire) != realm->fires.end()) {
      a.hp -= a.max_hp * 0.05f;
      display_string.push_back(
          compose("{0}因为愈疗圣火受到{1}伤害", {a.name(), general_float_text(a.max_hp * 0.05f)}));
    }
    // Walks a copy, since run() may change fb_list. The count drops before run(), so a buff with
    // during 1 still takes effect once at 0 and is then erased below.
    for (const auto& status : std::vector(a.fb_list)) {
      --checked(status).during;
      status->run(a);
    }
    if (a.this_element == element::wood) {
      const float r = a.recovery(0.3f * a.strong_attack);
      display_string.push_back(
          compose("{0}因为主属性为木获得恢复效果,恢复{1}生命", {a.name(), general_float_text(r)}));
    }
    // Goes backwards so that an erase doesn't shift the entries still to be visited.
    for (std::size_t i = a.fb_list.size(); i-- > 0;) {
      if (a.fb_list.at(i)->during < 1) a.fb_list.erase(a.fb_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  } catch (const std::exception&) {
    // A turn end that fails keeps the lines it made so far; the battle goes on.
  }
  if (!display_string.empty()) fight_tool::update_fight_text(display_string);
}

// Removes the fallen and returns true when the battle is over, having set up the end row; false
// lets next_character() go on. An hp below 0.1 counts as dead, so 0.05 does not keep a fighter
// standing.
bool fight_script::check_win_dead() {
  std::size_t i = fight_characters.size();
  while (i-- > 0) {
    const auto f = fight_characters.at(i);
    if (checked(f).hp >= 0.1f) continue;
    const bool goddess = fight_tool::name_has(f->name(), "神化顾舒");
    if (goddess) {
      for (const auto& other : fight_characters) {
        // Team 1 falls with this fighter. Some of its members may already have been passed as
        // living, so the walk restarts from the end after the erase; it still ends, as each
        // restart follows a removal.
        if (other->team == 1) other->hp = 0.0f;
      }
    }
    if (f->team == 0 && f->is_wanguizongxiaogui) {
      if (const auto realm = main_player().find_jingjie(team_type::wangui)) {
        auto& held = realm->nagui_list;
        held.erase(std::remove(held.begin(), held.end(), f->this_player), held.end());
      }
    }
    if (fight_id != ids::fight::qiecuo && !f->is_wanguizongxiaogui) {
      checked(f->this_player).add_buff(ids::buff::zhongshang, 0, 0);
    }
    fight_characters.erase(fight_characters.begin() + static_cast<std::ptrdiff_t>(i));
    if (goddess) i = fight_characters.size();
  }
  const bool allies = std::any_of(fight_characters.begin(), fight_characters.end(),
                                  [](const auto& f) { return on_players_side(*f); });
  const bool enemies =
      std::any_of(fight_characters.begin(), fight_characters.end(), [](const auto& f) { return f->team == 1; });
  // With both sides gone at once, enemies is false and the battle counts as won.
  if (allies && enemies) return false;
  const auto self_ref = self<fight_script>();
  if (enemies) {
    fight_tool::update_fight_text("战斗失败");
    if (fight_id == ids::fight::tianqian) fight_tool::update_fight_text("你被天道正法了。");
    // Defeat is survivable just for the ids in lose_id_pool; for the others the end row calls
    // toreward().
    if (std::find(lose_id_pool.begin(), lose_id_pool.end(), fight_id) == lose_id_pool.end()) {
      show_end_row("结束转生", [] { live_game().toreward(); });
      return true;
    }
    show_end_row("返回", [self_ref] {
      world_state().fight_result = false;
      self_ref->leave_battle(ids::event::zhandou_jieguo);
    });
    return true;
  }
  fight_tool::update_fight_text("战斗胜利");
  show_end_row("返回", [self_ref] {
    // The result is written when the row is chosen, while the gains and injuries below apply at
    // once.
    world_state().fight_result = true;
    self_ref->leave_battle(ids::event::zhandou_jieguo);
  });
  player& p = main_player();
  if (world_state().is_can_intelligence) p.change_intelligence(2);
  if (const auto veteran = skill::get_player_skill_by_id(p, sk::zhansha)) {
    // Read before add_exp(), so a level gained from this win doesn't count yet. Level 3 gives
    // justice -3, body art +3 and physical +3.
    const int l = skill::get_skill_level(p.skill, sk::zhansha);
    p.change_justice(-l);
    p.change_body_art(l);
    p.element_add(l, element::physical);
    // The list kept by the screen is used because the beaten enemies are already erased from
    // fight_characters.
    const auto& party = game_base_ui::instance->enemys;
    if (!party.empty()) {
      const auto best = checked(party.front()).find_max_rank_jingjie();
      veteran->add_exp(best ? best->rank : 0, p);
    }
  }
  if (fight_id != ids::fight::qiecuo) {
    for (const auto& f : std::vector(fight_characters)) {
      // Survivors below 40% are hurt: with max_hp 200, 79 is and 80 is not.
      if (!on_players_side(*f) || f->hp >= 0.4f * f->max_hp) continue;
      checked(f->this_player).add_buff(ids::buff::qingshang, 0, 0);
      live_game().update_small_tips(f->name() + "因为战斗受到了轻伤效果", small_tips_type::character, true);
    }
  }
  return true;
}

void fight_script::leave_battle(int next_event_id) {
  game_base_ui& screen = game_base_ui::instance.get();
  object().set_active(false);
  screen.fight_background_plane->set_active(false);
  // Goes to the front, ahead of events already waiting, and before creat_next_event() is called.
  screen.sp->next_event.insert(screen.sp->next_event.begin(), next_event_id);
  screen.creat_next_event();
}

void fight_script::show_end_row(const std::string& caption, std::function<void()> action) {
  destory_skill();
  add_row(caption, std::move(action));
}

}  // namespace game
