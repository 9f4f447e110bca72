/*
 * Builds the player's menus as rows of buttons and carries out what they choose. display_skill is
 * the root: it leads to targets, fight items or ammunition, and a chosen target ends in
 * choose_target, which starts the skill. Each menu calls destory_skill before adding its rows, and
 * the row actions hold a reference to the script along with what was picked. Using an item or
 * failing to flee hands the turn on through next_character, while a successful flight leaves
 * through leave_battle.
 */
#include <algorithm>

#include "combat/fight_script.hpp"
#include "combat/fight_tool.hpp"
#include "combat/process_color.hpp"
#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/int_conversion.hpp"
#include "world/jingjie.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

// The command area of the battle panel while the player chooses for a fighter of his side: the
// command menu, the target menu, fight items with their targets, ammunition and flight.
namespace game {

namespace {

namespace sk = ids::skill;
namespace fi = ids::item::fight_item;

constexpr float flight_chance = 0.5f;
// Flight fails when the roll is at or above the chance, so a value over 1 still succeeds on a roll
// of exactly 1, while flight_chance fails on 0.5 and succeeds on 0.49.
constexpr float sure_flight = 1.1f;
// The log lines in use_fight_item spell out 150 for this damage and 50 for salve_heal as text, so
// a change to either constant has to be made there too.
constexpr float throw_damage = 150.0f;
constexpr float salve_heal = 50.0f;
constexpr float poison_bomb = 75.0f;

// The stacks of one kind in the player's bag that still hold a unit, in bag order.
std::vector<std::shared_ptr<item>> usable_stacks(item_type kind) {
  // The list shares the bag's own stacks, so lowering num through it changes the bag.
  std::vector<std::shared_ptr<item>> stacks;
  for (const auto& stack : main_player().bag) {
    if (checked(stack).item_Type == kind && stack->num > 0) stacks.push_back(stack);
  }
  return stacks;
}

// The catalogue fight item of that id.
item fight_item_record(int id) {
  // The id serves as the index into the catalogue, so records must stand at the position of their
  // id; at() throws for an id past the end. The caller gets a copy.
  return checked(item::get_item_list(item_type::fight_item).value().at(static_cast<std::size_t>(id)));
}

}  // namespace

void fight_script::add_row(const std::string& caption, std::function<void()> action) {
  const auto row = engine::instantiate(skill_button_perfab, skill_parent.get());
  row->get_component_in_children<engine::text>(true)->value = caption;
  row->get_component<engine::button>()->on_click.add_listener(std::move(action));
}

void fight_script::display_skill() {
  destory_skill();
  const auto self_ref = self<fight_script>();
  fight_character& actor = acting_fighter();
  // Transformations may have taken every skill it could use.
  actor.keep_an_active_skill();
  // Items are offered to team 0 only, and only while a stack still holds a unit.
  if (actor.team == 0 && !usable_stacks(item_type::fight_item).empty()) {
    add_row("使用物品", [self_ref] { self_ref->display_fight_item(); });
  }
  // Loops over a copy of the list, and each row keeps its own pointer to the skill, so a row stays
  // valid if actor.skills changes before the click.
  for (const auto& s : std::vector(actor.skills)) {
    if (checked(s).target_type == skill::target_types::deskill) continue;
    add_row(or_empty(s->name), [self_ref, s] {
      // A firearm goes through the ammunition menu first, because choose_target takes the shot
      // from now_bullet.
      if (s->id == sk::huochong) {
        self_ref->display_bullet();
      } else {
        self_ref->display_targe(s);
      }
    });
  }
  if (can_run) add_row("逃跑", [self_ref] { self_ref->run_away(); });
}

// Turns the skill's target type into the fighters that may be clicked. Whole-side skills get one
// entry for the side, and a type not listed gets none, which leaves display_targe with just its
// return row.
std::vector<std::shared_ptr<fight_character>> fight_script::candidate_targets(const skill& s) {
  const fight_character& actor = acting_fighter();
  std::vector<std::shared_ptr<fight_character>> targets;
  switch (s.target_type) {
    case skill::target_types::enemy: {
      for (const auto& f : fight_characters) {
        if (!actor.is_enemy(checked(f))) continue;
        // A taunting enemy draws every single blow: only the first of them may be chosen.
        if (f->chaofeng) return {f};
        targets.push_back(f);
      }
      return targets;
    }
    case skill::target_types::our:
      for (const auto& f : fight_characters) {
        if (!actor.is_enemy(checked(f))) targets.push_back(f);
      }
      return targets;
    case skill::target_types::me: return {fight_characters.at(static_cast<std::size_t>(now_select_index))};
    case skill::target_types::enemy_all: return {fight_character::whole_side("敌方全体")};
    case skill::target_types::our_all: return {fight_character::whole_side("己方全体")};
    default: return targets;
  }
}

void fight_script::display_targe(const std::shared_ptr<skill>& s) {
  destory_skill();
  const auto self_ref = self<fight_script>();
  for (const auto& target : candidate_targets(checked(s))) {
    add_row(target->name(), [self_ref, target, s] { self_ref->choose_target(target, s); });
  }
  add_row("返回", [self_ref] { self_ref->display_skill(); });
}

void fight_script::choose_target(const std::shared_ptr<fight_character>& target, const std::shared_ptr<skill>& s) {
  destory_skill();
  start_coroutine(skill_use(target, s));
  // One shot is spent per use, down to 0 at the lowest. The empty stack is not removed here;
  // usable_stacks and loaded_ammunition pass over it by its count.
  if (s->id == sk::huochong && now_bullet) now_bullet->num = std::max(0, now_bullet->num - 1);
  // The flash is switched on before the routine that hides it again after a moment.
  if (target->team == 1) {
    enemy_hp_slider_effect->set_active(true);
    start_coroutine(hide_enemy_hp_slider_effect());
  }
}

void fight_script::display_fight_item() {
  destory_skill();
  const auto self_ref = self<fight_script>();
  for (const auto& stack : usable_stacks(item_type::fight_item)) {
    // The row keeps the id and not the stack, since use_fight_item looks the item up and removes
    // it by id.
    const int id = stack->id;
    add_row(stack->_name(), [self_ref, id] { self_ref->display_fight_item_targe(id); });
  }
  add_row("返回", [self_ref] { self_ref->display_skill(); });
}

void fight_script::display_fight_item_targe(int id) {
  destory_skill();
  const auto self_ref = self<fight_script>();
  // An item aimed at our side lists team 0, and one with another target type lists team 1. The
  // match is on the exact number, so team 2 gets no row.
  const int side = fight_item_record(id).fight_item_target != skill::target_types::our ? 1 : 0;
  for (const auto& f : fight_characters) {
    if (checked(f).team != side) continue;
    add_row(f->name(), [self_ref, f, id] {
      self_ref->destory_skill();
      self_ref->start_coroutine(self_ref->use_fight_item(f, id));
    });
  }
}

void fight_script::display_bullet() {
  destory_skill();
  const auto self_ref = self<fight_script>();
  for (const auto& stack : usable_stacks(item_type::huochong_danyao)) {
    // Keeps the stack itself, because the shot must come off the very one that was clicked.
    // now_bullet is set before the target menu opens, as choose_target reads it.
    add_row(stack->_name(), [self_ref, stack] {
      self_ref->now_bullet = stack;
      self_ref->display_targe(skill::get_skill_by_id(sk::huochong));
    });
  }
  add_row("返回", [self_ref] { self_ref->display_skill(); });
}

void fight_script::run_away() {
  const player& p = main_player();
  // The combo is enough in any fight, while the deskill makes flight sure only in the sixiang_wei
  // fight.
  const bool sure = p.has_combo(ids::combo::taopao_bicheng) ||
                    (p.has_deskill(ids::deskill::qianqiu_chushen) && fight_id == ids::fight::sixiang_wei);
  const float x = sure ? sure_flight : flight_chance;
  if (engine::random::value() >= x) {
    fight_tool::update_fight_text("逃跑失败！");
    destory_skill();
    // A failed attempt costs the fighter his turn.
    next_character();
    return;
  }
  display_string.clear();
  display_string.push_back("逃跑成功！");
  start_coroutine(scroll_view_last());
  destory_skill();
  fight_tool::update_fight_text(display_string);
  special_value& sp = world_state();
  // In the fight recorded in world_nd, the hit points of the first fighter whose name contains the
  // recorded name are stored in the world state, so its wounds outlast the battle. This must
  // happen before leave_battle.
  if (fight_id == sp.world_nd.fight_id) {
    for (const auto& f : fight_characters) {
      if (f->name().find(sp.world_nd.name) == std::string::npos) continue;
      sp.world_nd.monster_hp = f->hp;
      break;
    }
  }
  const auto self_ref = self<fight_script>();
  add_row("返回", [self_ref] { self_ref->leave_battle(ids::event::taopao); });
}

// The target is taken by value, so the routine keeps the fighter alive across its wait and the
// reference made from it stays valid.
engine::routine fight_script::use_fight_item(std::shared_ptr<fight_character> t, int id) {
  display_string.clear();
  const std::string n = fight_item_record(id)._name();
  fight_character& actor = acting_fighter();
  fight_character& target = checked(t);
  switch (id) {
    case fi::chuanyun_zhen.id:
      // Straight off the hit points: no defence, dodge, reflection or rebirth stops the needles.
      for (const auto& f : fight_characters) {
        // Hits each fighter of another team than the actor's, whichever target was clicked, but
        // passes over those with is_wudi set.
        if (f->team != actor.team && !f->is_wudi) f->hp -= throw_damage;
      }
      display_string.push_back("你使用了" + n + "对敌方所有单位造成" + process_color::grey("150") +
                               "体术伤害(无视体术防御)");
      break;
    case fi::jinchuang_yao.id:
      target.recovery(salve_heal);
      display_string.push_back("你对" + target.name() + "使用了" + n + "使其恢复" + process_color::green("50") +
                               "生命");
      break;
    case fi::wudu_leiwan.id: {
      int kezhi = 0;
      // Unlike the needles, the bomb goes through process_pain, so the log prints the damage
      // returned and not the base 75.
      const float d = process_pain(target, poison_bomb, element::poison, kezhi, actor, nullptr);
      display_string.push_back("你使用了" + n + "对" + target.name() + "造成" +
                               process_color::purple(general_float_text(d), element::poison) + "元炁伤害" +
                               fight_tool::is_kezhi_string(kezhi));
      break;
    }
    case fi::pojian_fu.id:
      // Works only on a fighter with a jianyi realm. The bonus is a fifth of the realm's own
      // value, cut to a whole number: 57 gives 11.4 and adds 11. Earlier bonuses do not enter the
      // sum, so repeated use adds the same amount each time.
      if (const auto realm = target.find_jingjie(team_type::jianyi)) {
        target.extra_jianyi =
            add_clamped(target.extra_jianyi, truncate_to_int(static_cast<float>(realm->jianyi) * 0.2f));
        display_string.push_back(target.name() + "使用破剑符提升自身20%剑意");
      } else {
        display_string.push_back(target.name() + "使用破剑符无效果");
      }
      break;
    default: break;
  }
  // Reached from every case, so one unit is spent even when the talisman had no effect.
  item::remove_item(main_player().bag, id, item_type::fight_item, 1);
  fight_tool::update_fight_text(display_string);
  // Refreshed after the effect, so the panel shows the new hit points.
  if (target.team != 0) {
    display_enemy_info(&target);
  } else {
    display_player_info(&target);
  }
  // The turn passes on only after the pause, with the result still in the log.
  co_await engine::wait_seconds(pause_seconds());
  next_character();
}

}  // namespace game
