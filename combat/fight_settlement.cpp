#include "combat/fight_settlement.hpp"

#include <algorithm>

#include "combat/fight_tool.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "life/value_changes.hpp"
#include "world/checked.hpp"
#include "world/fight_outcome.hpp"
#include "world/ids/event.hpp"

// The settlement of a won fight: the kill or the spare of its named enemies, and the loot.
namespace game {

namespace {

// Whether an outcome row speaks of the fight just won.
bool holds(const fight_outcome& row, const game_base_ui& ui, bool kill) {
  const std::string& name = row.in_name_alone ? ui.enemy_name : ui.enemy_qianzhui + ui.enemy_name;
  if (!fight_tool::name_has(name, row.enemy.c_str())) return false;
  if (row.kill && *row.kill != kill) return false;
  return !row.badao_xiangzhu || *row.badao_xiangzhu == checked(ui.sp).fengujiaotulu_is_badaoxiangzhu;
}

// A guardian killed leaves the pool; the last of the four ends the guardians.
void guardian_falls(special_value& sp, element e) {
  auto& pool = sp.sixiang_pool;
  const auto found = std::find(pool.begin(), pool.end(), e);
  if (found != pool.end()) pool.erase(found);
  if (pool.empty()) sp.next_event.push_back(ids::event::sixiang_jinmie);
}

}  // namespace

void getlife_or_kill(game_base_ui& ui) {
  const auto open = event_system::now_event;
  std::string& text = checked(open).info;
  const bool kill = open->id == ids::event::jisha;
  player& hero = checked(ui.p);
  for (const fight_outcome& row : fight_outcome::get_list()) {
    if (!holds(row, ui, kill)) continue;
    text += row.text;
    for (const value_change& change : row.changes) apply_value_change(change, hero);
    if (row.guardian) guardian_falls(checked(ui.sp), *row.guardian);
  }
  if (kill) text += "你通过搜索获得了此前敌人许诺给你的战利品。";
  // Loot promised by a character of the world leaves its bag only now that it is handed over.
  if (const auto keeper = std::dynamic_pointer_cast<npc>(ui.enemys_temple)) {
    auto& bag = keeper->bag;
    for (const auto& stack : ui.fight_reward) bag.erase(std::remove(bag.begin(), bag.end(), stack), bag.end());
  }
  for (const auto& stack : std::vector(ui.fight_reward)) {
    const item& loot = checked(stack);
    item::add_item_to_bag(hero, loot.id, loot.item_Type, loot.rank, loot.num == 0 ? 1 : loot.num);
  }
}

}  // namespace game
