/*
 * Runs the two sides of gu keeping: refining insects from lures in a jar, and planting them on
 * characters. Each lure put in the jar is recorded twice, as the stack it came from, for handing
 * it back, and as a count per id and rank, for cost, chance and result; the two records must
 * change together. Planting goes from the button through an insect picker and a target picker to
 * plant_on. A success leaves three marks, the insect's is_xiagu flag, a buff on the target and a
 * link in the realm, and remove_xiagu clears them by matching id and rank.
 */
#include "panels/gu_panels.hpp"

#include <algorithm>
#include <string>

#include "engine/random.hpp"
#include "life/event_system.hpp"
#include "panels/catalogue_entry.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/slot_units.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/buff.hpp"
#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/int_conversion.hpp"
#include "world/life_skill.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The first lure id; lure id - this is the kind of insect it draws.
constexpr int first_lure_id = 40;
// Ids 40 to 43 thus stand for kinds 0 to 3; a lure with id 42 draws kind 2.
constexpr int last_lure_id = 43;
// The highest rank an insect reaches.
constexpr int top_rank = 5;

// The best realm rank of a character, 0 for one with none.
int best_rank(const player& who) {
  const auto realm = who.find_max_rank_jingjie();
  return realm ? realm->rank : 0;
}

// remove_xiagu counts before and after clearing a flag, to learn whether the insect it holds is
// the bag's own stack or a copy.
int planted_in_bag(const player& hero) {
  return static_cast<int>(std::count_if(hero.bag.begin(), hero.bag.end(), [](const std::shared_ptr<item>& s) {
    return s && s->item_Type == item_type::poisonous_insects && s->is_xiagu;
  }));
}

// Compares by value, not by pointer, so that a copy of a stack still matches it.
bool same_insect(const item& a, const item& b) { return a.id == b.id && a.rank == b.rank; }

}  // namespace

void gu_panels::build_on_canvas(engine::game_object& canvas) {
  auto refine = game_panel(canvas, "liangu_plane", false);
  liangu_plane = refine;
  liangu_mea_transform = holder(*refine, "liangu_mea_transform");
  select_guyin_button = game_button(*refine, "select_guyin_button", "放入蛊引");
  clear_guyin_button = game_button(*refine, "clear_guyin_button", "取回蛊引");
  liangu_button = game_button(*refine, "liangu_button", "炼制蛊虫|0");
  close_liangu_button = game_button(*refine, "close_liangu_button", "关闭");
  auto plant = game_panel(canvas, "xiagu_plane", false);
  xiagu_plane = plant;
  xiagu_link_transform = holder(*plant, "xiagu_link_transform");
  xiagu_button = game_button(*plant, "xiagu_button", "下蛊");
  close_xiagu_button = game_close_button(*plant, "close_xiagu_button", "关闭");
  // add_xiagu_row fills these children by index: 0 the target, 1 the insect, 2 the button.
  yugui_perfab = [](engine::game_object& parent) {
    auto row = game_row(parent, "yugui_perfab");
    game_label(*row, "target_name", "");
    game_label(*row, "insect_name", "");
    game_button(*row, "jiegu_button", "解蛊");
    return row;
  };
}

void gu_panels::start() {
  const auto panel = self<gu_panels>();
  bind_click(select_guyin_button, panel, &gu_panels::select_guyin_button_click);
  bind_click(clear_guyin_button, panel, &gu_panels::clear_guyin_button_click);
  bind_click(liangu_button, panel, &gu_panels::liangu_button_click);
  // Closing the jar needs a handler of its own because the lures in it must go back to the bag
  // first.
  bind_click(close_liangu_button, panel, &gu_panels::close_liangu_button_click);
  bind_click(xiagu_button, panel, &gu_panels::xiagu_button_click);
}

// ---- The refining jar.

int gu_panels::lure_units() const {
  int units = 0;
  for (const auto& [lure, n] : now_liangu_meatrial) units = add_clamped(units, n);
  return units;
}

void gu_panels::update_liangu_label() {
  // Shows the price that liangu_button_click will charge, so it has to be refreshed whenever the
  // counts change.
  liangu_button->object().get_component_in_children<engine::text>(true)->value =
      compose("炼制蛊虫|{0}", {std::to_string(points_per_lure * lure_units())});
}

// Forgets the lures without returning them. Callers that want them back in the bag run
// give_back_lures first; after a brew they are spent, and this is called alone.
void gu_panels::empty_jar() {
  for (const auto& row : liangu_mea_transform->children()) engine::destroy(row);
  now_liangu_meatrial.clear();
  now_liangu_stacks.clear();
  update_liangu_label();
}

// Each entry stands for one unit, so a stack picked three times is listed three times and gets
// three units back. Clearing both records keeps a second call from returning the same lures again.
// Rows and label are left to empty_jar.
void gu_panels::give_back_lures() {
  player& hero = checked(ui().p);
  for (const auto& stack : now_liangu_stacks) slot_units::give_back(hero, stack, 1);
  now_liangu_stacks.clear();
  now_liangu_meatrial.clear();
}

void gu_panels::open_liangu_plane() {
  // Lures that an earlier jar still held go back before it is cleared: none are ever lost.
  give_back_lures();
  empty_jar();
  liangu_plane->set_active(true);
}

void gu_panels::select_guyin_button_click() {
  if (lure_units() >= max_lures) {
    main_manager::global_tips("炼蛊放置蛊引不能超过十个", 0);
    return;
  }
  const auto panel = self<gu_panels>();
  const auto pick = [panel](std::shared_ptr<item> lure) {
    if (!lure) return;
    gu_panels& jar = panel.get();
    slot_units::take_one(*lure);
    jar.now_liangu_stacks.push_back(lure);
    // The key holds the id in x and the rank in y. Two lures of id 41 and rank 3 become one entry
    // {41, 3} with count 2, while the same id at another rank gets its own entry.
    const vector2_int key{lure->id, static_cast<int>(lure->rank)};
    jar.now_liangu_meatrial[key] = add_clamped(jar.now_liangu_meatrial[key], 1);
    const auto row = engine::instantiate(jar.ui().ordinary_black_small_button, jar.liangu_mea_transform.get());
    row->get_component_in_children<engine::text>(true)->value = lure->_name();
    jar.update_liangu_label();
  };
  panel_of<item_picker_panel>(ui()).display_select_item_plane(checked(ui().p).bag, {item_type::lingbao}, false, true,
                                                             pick, false, false, team::guyin_list, true, true);
}

void gu_panels::clear_guyin_button_click() {
  give_back_lures();
  empty_jar();
}

void gu_panels::close_liangu_button_click() {
  give_back_lures();
  empty_jar();
  liangu_plane->set_active(false);
}

// Starts at 0.25 and adds 0.005 per lure and rank, 0.1 per skill level and 0.1 for the trait. Four
// lures of rank 3 with skill level 2 give 0.25 + 0.06 + 0.2 = 0.51, or 0.61 with the trait. The
// sum isn't capped.
float gu_panels::liangu_chance() const {
  const player& hero = checked(ui().p);
  float chance = 0.25f;
  for (const auto& [lure, n] : now_liangu_meatrial) chance += static_cast<float>(n) * 0.005f * static_cast<float>(lure.y);
  if (const auto skill = life_skill::find_skill(hero.life_skill, ids::life_skill::liangu)) {
    chance += 0.1f * static_cast<float>(skill->level);
  }
  if (hero.has_deskill(ids::deskill::guomu_buwang)) chance += 0.1f;
  return chance;
}

// Sets made only when it returns true; on false the caller's pointer is untouched.
bool gu_panels::get_liangu_result(std::shared_ptr<item>& made) {
  int rank_sum = 0;
  int units = 0;
  std::vector<int> kinds;
  for (const auto& [lure, n] : now_liangu_meatrial) {
    // The product is formed in long long, so it can't overflow int before it is narrowed.
    rank_sum = add_clamped(rank_sum, static_cast<int>(static_cast<long long>(n) * lure.y));
    units = add_clamped(units, n);
    // Adds one entry per id and rank, however many units it has. Nine lures of id 40 and one of id
    // 41, all of rank 2, give each kind an even chance. Lures outside the range still count
    // towards the average rank but offer no kind.
    if (lure.x >= first_lure_id && lure.x <= last_lure_id) kinds.push_back(lure.x - first_lure_id);
  }
  const float chance = liangu_chance();
  if (!(engine::random::value() < chance)) return false;
  // An empty jar or one without a true lure makes nothing.
  if (units <= 0 || kinds.empty()) return false;
  // The average rank, rounded down: ranks 3, 3, 4 and 4 give 14 / 4 = 3. The trait lifts that to
  // 4, while an average of 5 stays 5. The test above keeps units from being zero here.
  int rank = rank_sum / units;
  if (checked(ui().p).has_deskill(ids::deskill::zhuanshi_xianren) && rank < top_rank) ++rank;
  const int kind = kinds.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(kinds.size()))));
  made = catalogue_entry(item_type::poisonous_insects, kind);
  made->rank = static_cast<item_rank>(rank);
  return true;
}

void gu_panels::liangu_button_click() {
  const int units = lure_units();
  if (units < min_lures) {
    main_manager::global_tips("蛊引数量不足,最少要四只才能成蛊", 0);
    return;
  }
  // The call both tests and takes the points. When it refuses, the lures stay in the jar for
  // another try; a brew that goes ahead empties it, whether it succeeds or fails.
  if (!game_base_ui::check_remove_ac_point(points_per_lure * units)) {
    event_system::add_string_event("行动力不足");
  } else {
    std::shared_ptr<item> made;
    if (get_liangu_result(made)) {
      event_system::add_string_event("经过长时间的不懈等待你终于炼成了一只" + made->_name() + "。");
      // The bag gets the insect by id and rank, not the made object itself.
      item::add_item_to_bag(checked(ui().p), made->id, item_type::poisonous_insects, made->rank, 1);
    } else {
      event_system::add_string_event(
          "经过长时间的不懈等待,可惜的是等到你打开炼蛊的密罐时蛊引全部死亡,无一生还。(炼蛊失败)");
    }
    // The lures went into the jar's work, whatever came of it.
    empty_jar();
  }
  // Reached after a refusal too, since both branches have queued a text; only the early return for
  // too few lures skips it.
  ui().creat_next_event();
}

// ---- Planting.

float gu_panels::xiagu_chance(const player& planter, const item& insect, const player& target) {
  // A target with id 0 skips the calculation and gets the full chance.
  if (target.id == 0) return 1.0f;
  float chance = static_cast<float>(insect.rank) / 10.0f;
  // Only a lead in realm rank helps; a stronger target doesn't lower the chance. An insect of rank
  // 3 has 0.3, and a planter of rank 4 against a target of rank 2 adds 0.2, making 0.5.
  const int d = best_rank(planter) - best_rank(target);
  if (d >= 1) chance += static_cast<float>(d) / 10.0f;
  return chance;
}

void gu_panels::xiagu_button_click() {
  // Tested before the points are taken, so a player without the realm pays nothing. The points are
  // spent before the insect is chosen.
  if (!checked(ui().p).find_jingjie(team_type::shiyue)) {
    main_manager::global_tips("你没有蚀月境界,无法下蛊", 0);
    return;
  }
  if (!game_base_ui::check_remove_ac_point(planting_cost)) return;
  const auto panel = self<gu_panels>();
  panel_of<item_picker_panel>(ui()).display_select_item_plane(
      checked(ui().p).bag, {item_type::poisonous_insects}, false, true,
      [panel](std::shared_ptr<item> insect) { panel->choose_xiagu_insect(insect); }, false, false, std::nullopt, false,
      false);
}

void gu_panels::choose_xiagu_insect(const std::shared_ptr<item>& insect) {
  if (!insect) return;
  game_base_ui& screen = ui();
  now_select_guchong = insect;
  // Marks the insect before a target is known. The mark is taken off again when there is nobody to
  // choose, and by plant_on when the attempt fails.
  insect->is_xiagu = true;
  std::vector<std::shared_ptr<player>> candidates;
  // This kind alone may be planted on the player, and the next one alone adds partners. For other
  // kinds the choice is limited to characters at the player's current place who allow it.
  if (insect->id == ids::item::poisonous_insects::qingfu_gu.id) candidates.push_back(screen.p);
  if (insect->id == ids::item::poisonous_insects::qingchan_gu.id) {
    for (const auto& partner : screen.partners) {
      if (partner && partner->can_xiagu) candidates.push_back(partner);
    }
  }
  for (const auto& character : checked(screen.sp).npcs) {
    if (character && character->can_xiagu && character->now_place == checked(screen.sp).now_place) {
      candidates.push_back(character);
    }
  }
  if (candidates.empty()) {
    main_manager::global_tips("没有可以选择的目标", 0);
    insect->is_xiagu = false;
    now_select_guchong = nullptr;
    return;
  }
  const auto panel = self<gu_panels>();
  panel_of<item_picker_panel>(screen).display_select_player_plane(
      candidates, false, false, [panel, insect](std::shared_ptr<player> target) {
        if (target) panel->plant_on(insect, target);
      });
}

void gu_panels::plant_on(const std::shared_ptr<item>& insect, const std::shared_ptr<player>& target) {
  game_base_ui& screen = ui();
  player& hero = checked(screen.p);
  // Looked up again, because two pickers have been open since xiagu_button_click tested it.
  const auto realm = hero.find_jingjie(team_type::shiyue);
  const auto fail = [this, &insect] {
    insect->is_xiagu = false;
    now_select_guchong = nullptr;
  };
  if (!realm) {
    main_manager::global_tips("你没有蚀月境界,无法下蛊", 0);
    fail();
    return;
  }
  if (!(engine::random::value() < xiagu_chance(hero, *insect, *target))) {
    main_manager::global_tips("下蛊失败", 0);
    fail();
    // A failed attempt still earns 2 points of contribution against 5 for a success, and the
    // insect stays in the bag, free to be used again.
    hero.team.gongxian = add_clamped(hero.team.gongxian, 2);
    screen.update_small_tips("你因为下蛊获得了2点宗门贡献", small_tips_type::team, true);
    return;
  }
  // Insect id and rank are stored as the buff's two values; remove_xiagu finds the curse by them,
  // so both places must keep the same order.
  target->add_buff(ids::buff::gu_zhou, insect->id, static_cast<int>(insect->rank));
  const auto link = std::make_shared<xiagu_link>(insect, 0, target->id);
  realm->xiagu_list.push_back(link);
  // The new link was made from the very insect just marked, so its row asks remove_xiagu to clear
  // that object alone.
  add_xiagu_row(link, true);
  main_manager::global_tips("下蛊成功", 0);
  hero.team.gongxian = add_clamped(hero.team.gongxian, 5);
  screen.update_small_tips("你因为下蛊获得了5点宗门贡献", small_tips_type::team, true);
  now_select_guchong = nullptr;
}

// ---- The planted list and taking a gu back.

void gu_panels::display_xiagu_plane() {
  const auto realm = checked(ui().p).find_jingjie(team_type::shiyue);
  if (!realm) {
    main_manager::global_tips("你没有蚀月境界,无法下蛊", 0);
    return;
  }
  // Old rows go first, including any that plant_on added, so no link is listed twice.
  for (const auto& row : xiagu_link_transform->children()) engine::destroy(row);
  for (const auto& link : std::vector(realm->xiagu_list)) add_xiagu_row(link, false);
  xiagu_plane->set_active(true);
}

// held_only is handed on to remove_xiagu: true frees only the insect object the link holds, false
// also lets it search the bag for a matching stack. A link without an insect gets no row.
void gu_panels::add_xiagu_row(const std::shared_ptr<xiagu_link>& link, bool held_only) {
  if (!link || !link->guchong) return;
  const auto row = engine::instantiate(yugui_perfab, xiagu_link_transform.get());
  const auto target = npc_tool::find_character_by_id(link->target);
  row->child(0)->get_component<engine::text>()->value = target ? target->_name() : "已不在人世";
  row->child(1)->get_component<engine::text>()->value = link->guchong->_name();
  const auto panel = self<gu_panels>();
  // The handler keeps the insect and the target id instead of the link, and remove_xiagu finds the
  // link again at the click.
  const auto insect = link->guchong;
  const int target_id = link->target;
  const engine::ref<engine::game_object> row_ref = row;
  row->child(2)->get_component<engine::button>()->on_click.add_listener([panel, insect, target_id, held_only, row_ref] {
    panel->remove_xiagu(insect, target_id, held_only);
    if (row_ref) engine::destroy(row_ref.get());
  });
}

void gu_panels::remove_xiagu(const std::shared_ptr<item>& insect, int target_id, bool held_only) {
  player& hero = checked(ui().p);
  // Must be counted before the flag is cleared. If the insect is the bag's own stack, the count
  // drops from 1 to 0 and no search follows; if it is a copy, the count stays at 1 and the stack
  // has to be found.
  const int planted_before = planted_in_bag(hero);
  insect->is_xiagu = false;
  if (!held_only && planted_in_bag(hero) == planted_before) {
    // The link holds a copy of the bag's stack (a continued life): free the stack itself.
    const auto stack = std::find_if(hero.bag.begin(), hero.bag.end(), [&insect](const std::shared_ptr<item>& s) {
      return s && s->item_Type == item_type::poisonous_insects && s->is_xiagu && same_insect(*s, *insect);
    });
    if (stack != hero.bag.end()) (*stack)->is_xiagu = false;
  }
  const auto realm = hero.find_jingjie(team_type::shiyue);
  if (!realm) return;
  auto& links = realm->xiagu_list;
  // Takes the first match only: with two equal insects on one host, one link and one curse go and
  // the other pair stays.
  const auto link = std::find_if(links.begin(), links.end(), [&](const std::shared_ptr<xiagu_link>& l) {
    return l && l->target == target_id && l->guchong && same_insect(*l->guchong, *insect);
  });
  if (link == links.end()) return;
  // A host that has left the world keeps no curse to lift; the link goes all the same.
  if (const auto target = npc_tool::find_character_by_id(target_id)) {
    auto& buffs = target->buff_list;
    const auto curse = std::find_if(buffs.begin(), buffs.end(), [&insect](const std::shared_ptr<buff>& b) {
      return b && b->id == ids::buff::gu_zhou && b->value1 == insect->id && b->value2 == static_cast<int>(insect->rank);
    });
    if (curse != buffs.end()) buffs.erase(curse);
  }
  // Erasing waits until the curse is dealt with; changes to the target's buffs don't touch this
  // list, so the iterator is still valid.
  links.erase(link);
}

}  // namespace game
