/*
 * Turns the player, the allies and an enemy party into one list of combatants and opens a battle
 * on it. start_fight clears what the last battle left, fills fight_characters, lets equipment,
 * helpers and special enemies change the fighters, and sorts them before the strip is built. The
 * steps gather their messages in display_string, which goes to the log in one go near the end. The
 * first turn then starts at once or, when the player is to be asked, from one of the two buttons
 * wired in start.
 */
#include "combat/fight_script.hpp"

#include <algorithm>
#include <cmath>

#include "combat/fight_actionline.hpp"
#include "combat/fight_tool.hpp"
#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/element_tool.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace game {

engine::ref<fight_script> fight_script::instace;
const std::vector<int> fight_script::lose_id_pool{ids::fight::survivable.begin(), ids::fight::survivable.end()};

namespace {

namespace sk = ids::skill;

constexpr int shanhai_baguawei = 3;
constexpr int shanhai_sixiangwei = 4;
constexpr int follower_count = 3;


// The text of a figure in a set-up line.
std::string figure(float value) { return general_float_text(value); }

}  // namespace

bool fight_script::is_fighting() {
  const auto battle = instace.lock();
  return battle && battle->object().active_in_hierarchy();
}

void fight_script::start() {
  const auto self_ref = self<fight_script>();
  sure_auto_fight_button->on_click.add_listener([self_ref] {
    auto& battle = self_ref.get();
    battle.start_first_turn();
    battle.auto_ask_plane->set_active(false);
  });
  cancel_auto_fight_button->on_click.add_listener([self_ref] {
    auto& battle = self_ref.get();
    // Switched off before the first turn starts, so that turn already finds automatic fighting
    // disabled.
    battle.auto_fight_toggle->set_is_on(false);
    battle.auto_ask_plane->set_active(false);
    battle.start_first_turn();
  });
}

void fight_script::on_destroy() {
  // A newer panel may have taken over instace by now; only the panel still registered there clears
  // it.
  if (instace.lock().get() == this) instace.reset();
}

// The index has to lie inside the list: at() throws on one past the end, and -1 becomes a huge
// unsigned number and throws too.
fight_character& fight_script::acting_fighter() const {
  return checked(fight_characters.at(static_cast<std::size_t>(now_select_index)));
}

void fight_script::destory_skill() {
  for (const auto& row : skill_parent->children()) engine::destroy(row);
}

void fight_script::add_fighter(const std::shared_ptr<player>& p, int team, bool is_p) {
  fight_characters.push_back(std::make_shared<fight_character>(p, team, is_p));
}

void fight_script::start_fight(const std::shared_ptr<player>& p, const std::vector<std::shared_ptr<npc>>& pr,
                               std::vector<std::shared_ptr<player>>& enemys, bool cr, int fight_id_value) {
  game_base_ui& screen = game_base_ui::instance.get();
  title_text->value = "战斗信息,第1回合";
  round_num = 1;
  fight_characters.clear();
  display_string.clear();
  for (const auto& entry : action_line_partent->children()) engine::destroy(entry);
  can_run = cr;
  fight_id = fight_id_value;
  enemy_qianzhui_text->value = screen.enemy_qianzhui;
  now_select_index = 0;
  log_text().clear();
  start_coroutine(scroll_view_last());
  destory_skill();

  // Every decoy in the bag draws one foe of a party away; a lone foe always stays.
  for (const auto& stack : std::vector(main_player().bag)) {
    // A stack counts once, whatever number it holds: three enemies and two matching stacks leave
    // one enemy, and further stacks change nothing. The caller's own list is shortened, since
    // enemys is a reference.
    if (checked(stack).id != ids::item::fabao::tishen_zhiren.id || stack->item_Type != item_type::fabao) continue;
    if (enemys.size() >= 2) enemys.pop_back();
  }
  add_fighter(p, 0, false);
  // Against these two enemies the player gets neither followers nor partners.
  if (!fight_tool::name_has(screen.enemy_name, "新婚妻子") && !fight_tool::name_has(screen.enemy_name, "鲛人屠杀者")) {
    add_shanhai_followers(checked(p));
    for (const auto& partner : pr) {
      if (checked(partner).id == ids::partner::qiuji || !partner->is_can_fight) continue;
      add_fighter(partner, 0, true);
    }
  }
  for (const auto& enemy : enemys) add_fighter(enemy, 1, true);
  for (const auto& f : std::vector(fight_characters)) zhuangbei_start_on_fight(*f);
  add_divine_helpers_and_ghosts();
  // Comes after the ghosts are summoned so that they are counted too. An attack of 50 becomes 60;
  // hp stays as it is.
  if (item::check_have_item(main_player().bag, ids::item::wupin::yanghun_deng.id, item_type::wupin, 1)) {
    for (const auto& f : fight_characters) {
      if (f->team != 0 || f->this_race != race::ghost || f->id <= 3) continue;
      f->strong_attack *= 1.2f;
      f->body_art_attack *= 1.2f;
      f->strong_defense *= 1.2f;
      f->body_art_defense *= 1.2f;
    }
  }
  // Everyone added so far is ordered here; fighters that apply_fight_id_specials appends later
  // stay behind them regardless of speed.
  fight_tool::sort_fightcharacters(fight_characters);
  apply_start_specials();
  apply_fight_id_specials();
  build_action_line();
  display_string.push_back("|--------------------------------------------|");
  fight_tool::update_fight_text(display_string);
  character_info_display();
  // The first turn is left to the buttons here; starting it as well would begin the battle behind
  // the question.
  if (auto_fight_toggle->is_on() && ask_auto_fight_toggle->is_on()) {
    auto_ask_plane->set_active(true);
    return;
  }
  start_first_turn();
}

// A shanhaisi_zhiwei of 2 or less brings nobody, 4 brings the stronger three and any other value
// above 2 the weaker three.
void fight_script::add_shanhai_followers(const player& p) {
  if (p.team.teamtype != team_type::shanhai || p.team.shanhaisi_zhiwei <= 2) return;
  const bool sixiang = p.team.shanhaisi_zhiwei == shanhai_sixiangwei;
  for (int i = 0; i < follower_count; ++i) {
    auto follower = player::creat_player();
    follower->id = ids::fighter::made;
    follower->name = (sixiang ? "四象卫的随从" : "八卦卫的随从") + std::to_string(i);
    int total = 0;
    if (sixiang) {
      follower->change_jingjie(team_type::none, 2);
      follower->body_art = engine::random::range(80, 150);
      total = engine::random::range(80, 150);
    } else {
      follower->body_art = engine::random::range(45, 80);
      total = engine::random::range(25, 45);
    }
    const element e = element_tool::random_element();
    // Integer halves: a total of 101 puts 50 into the drawn element and leaves 51 to spread over
    // the others.
    follower->set_element_value(e, total / 2);
    // The remainder is the follower's power as it fights; it is spread but never summed up again.
    follower->strength = total - total / 2;
    follower->random_other_element_value(e, follower->strength);
    add_fighter(follower, 0, true);
  }
}

void fight_script::add_divine_helpers_and_ghosts() {
  // The list grows while it is walked: helpers and ghosts are walked too.
  for (std::size_t i = 0; i < fight_characters.size(); ++i) {
    // Held as a shared pointer of its own, because push_back below can move the list's storage and
    // would leave a reference dangling.
    const auto owner = fight_characters.at(i);
    owner->god_item_start();
    const auto realm = owner->find_jingjie(team_type::wangui);
    if (!realm) continue;
    for (const auto& ghost : std::vector(realm->nagui_list)) {
      auto summoned = std::make_shared<fight_character>(ghost, owner->team, true);
      summoned->is_wanguizongxiaogui = true;
      summoned->extra_jianyi = checked(ghost).reward_money;
      // The ghost gains a tenth of its owner's current figures, with hp and max_hp taken apart: an
      // owner at 500 of 1000 gives 50 hp and 100 max_hp.
      if (checked(owner->this_player).has_deskill(ids::deskill::qingdeng_dushou)) {
        summoned->strong_defense += 0.1f * owner->strong_defense;
        summoned->body_art_defense += 0.1f * owner->body_art_defense;
        summoned->strong_attack += 0.1f * owner->strong_attack;
        summoned->body_art_attack += 0.1f * owner->body_art_attack;
        summoned->max_hp += 0.1f * owner->max_hp;
        summoned->hp += 0.1f * owner->hp;
      }
      fight_characters.push_back(summoned);
    }
  }
}

void fight_script::apply_start_specials() {
  const game_base_ui& screen = game_base_ui::instance.get();
  if (fight_tool::name_has(screen.enemy_name, "天谴执行者")) {
    display_string.push_back("天谴执行者触发天道制裁效果:所有人受到天道的攻击！");
    const bool spared = main_player().has_deskill(ids::deskill::wushen);
    for (const auto& f : fight_characters) {
      if (f->team != 0 || (f->id == 0 && spared)) continue;
      // The further the two values lie apart, the harder the blow; strong_defense softens it when
      // body art is the higher one, body_art_defense otherwise. With 1000 body art, 400 strong
      // value and 50 strong_defense it is 600 * 0.35 - 50 = 160. A defence above the blow gives 0,
      // so it cannot heal.
      const float gap = std::abs(static_cast<float>(f->body_art_value) - static_cast<float>(f->strong_value));
      const float guard = f->body_art_value > f->strong_value ? f->strong_defense : f->body_art_defense;
      const float d = std::max(0.0f, gap * 0.35f - guard);
      f->hp -= d;
      // A remainder under 0.1 and a negative one both end at 0; start_first_turn checks for the
      // dead before anyone acts.
      if (f->hp < 0.1f) f->hp = 0.0f;
      display_string.push_back(compose("{0}受到天道制裁造成的{1}伤害", {f->name(), figure(d)}));
    }
  }
  if (fight_tool::name_has(screen.enemy_name, "鲲")) {
    display_string.push_back("鲲发出了碎裂振波摧毁敌方所有即时被动");
    for (const auto& f : fight_characters) {
      if (f->team != 0) continue;
      // The ids are gathered first because remove_skill changes the list being walked.
      std::vector<int> passives;
      for (const auto& s : f->skills) {
        if (checked(s).target_type == skill::target_types::deskill) passives.push_back(s->id);
      }
      for (const int id : passives) skill::remove_skill(f->skills, id);
    }
  }
  for (const auto& f : std::vector(fight_characters)) {
    if (fight_tool::name_has(f->name(), "焚谷神的利剑")) f->is_wudi = true;
    if (!f->has_skill(sk::qingmu_suofu)) continue;
    std::vector<std::shared_ptr<fight_character>> others;
    for (const auto& o : fight_characters) {
      if (o->team != f->team) others.push_back(o);
    }
    // A lone opponent is never bound. Two bearers of the skill may draw the same target.
    if (others.size() < 2) continue;
    const auto& bound = others.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(others.size()))));
    bound->body_art_attack = 0.0f;
    display_string.push_back(bound->name() + "受到" + f->name() + "的青木锁缚效果影响体术攻击变为0");
  }
}

void fight_script::apply_fight_id_specials() {
  switch (fight_id) {
    case ids::fight::shiyue_zhuisha: {
      // Without the war spirit nothing grows.
      const auto spirit = main_player().find_buff(ids::buff::zhanyi);
      // The factor compounds: a value1 of 3 gives 1.2 * 1.2 * 1.2 = 1.728.
      const float k = spirit ? std::pow(1.2f, static_cast<float>(spirit->value1)) : 1.0f;
      for (const auto& f : fight_characters) {
        if (f->team != 1) continue;
        f->strong_attack *= k;
        f->body_art_attack *= k;
        f->strong_defense *= k;
        f->body_art_defense *= k;
        f->max_hp *= k;
        f->hp = f->max_hp;
      }
      break;
    }
    case ids::fight::sixiang_wei: {
      const auto& enemys = game_base_ui::instance->enemys;
      const bool against_mu = !enemys.empty() && fight_tool::name_has(checked(enemys.front())._name(), "木天钰");
      for (const auto& f : fight_characters) {
        if (f->id != 0 || f->team != 0) continue;
        f->miss_num = against_mu ? 5 : 1;
        break;
      }
      break;
    }
    case ids::fight::chixuedie_chaoxue: fight_tool::creat_chixuedie(4, 1); break;
    case ids::fight::jingyao_bizhan: {
      // Taken out after the sort and before the strip is built, so this partner neither acts nor
      // gets an entry. Nothing happens when the partner did not come along.
      const auto found = std::find_if(fight_characters.begin(), fight_characters.end(),
                                      [](const auto& f) { return f->team == 0 && f->id == ids::partner::jingyao; });
      if (found != fight_characters.end()) fight_characters.erase(found);
      break;
    }
    default: break;
  }
}

// Runs once the set-up has finished with the list, since the strip gets one entry per fighter in
// list order.
void fight_script::build_action_line() {
  for (const auto& f : fight_characters) {
    auto entry = engine::instantiate(action_line_perfab, action_line_partent.get());
    entry->get_component<fight_actionline>()->this_f = f;
  }
  set_action_line_background();
}

// Set-up may already have brought someone to 0 hp, so the dead are removed first; when that ends
// the battle, no turn begins.
void fight_script::start_first_turn() {
  if (!check_win_dead()) fight_runing();
}

}  // namespace game
