/*
 * Brews a pill from up to five materials taken out of the player's bag. Choosing a material moves
 * one unit from its stack into a slot, and the slot's id and stack pointer are set and cleared
 * together. Each choice runs a preview through get_liandan_result with success forced; the brewing
 * button uses the same method with the real chance, adds the pill and refills the slots from the
 * bag. liandan_material is only a working list: gather_slots fills it just before an evaluation
 * and the callers empty it afterwards.
 */
#include "panels/alchemy_panel.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/random.hpp"
#include "panels/catalogue_entry.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/slot_units.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/deskill.hpp"
#include "world/int_conversion.hpp"

namespace game {

namespace {

// Also the index of the label for the expected pill, which follows the five totals in
// liandan_result_texts.
constexpr int element_count = 5;
// The highest rank a brewed pill reaches.
constexpr int top_rank = 5;

// A recipe: five totals that must match exactly (unless `any_totals`), the materials that must be
// in the mix, and whether the secret mirror of medicine must have been used.
struct recipe {
  std::array<int, element_count> totals;
  // Only presence counts: one unit of each listed id is enough, and further materials are allowed
  // as long as the totals still fit.
  std::vector<int> needs;
  bool any_totals = false;
  bool needs_miyaojing = false;
  ids::item_id pill;
};

// The recipes in the order they are tried; the first that matches gives the pill.
const std::vector<recipe>& recipes() {
  namespace m = ids::alchemy;
  namespace d = ids::item::danyao;
  // The row with any_totals leaves its totals at zero and they are not compared; its four
  // materials decide alone. Rows above it are tried first, so a mix that also fits one of them
  // gives that pill instead.
  static const std::vector<recipe> all = {
      {{0, 2, 0, 3, 0}, {}, false, false, d::chiyan_dan},
      {{0, 5, 0, 0, 0}, {}, false, false, d::baicao_huichun_dan},
      {{7, 9, 5, 6, 8}, {}, false, false, d::huadu_dan},
      {{8, 0, 0, 0, 0}, {}, false, false, d::jinsui_dan},
      {{0, 1, 13, 0, 2}, {m::jiao_zhu.id}, false, false, d::bishui_dan},
      {{0, 0, 0, 12, 0}, {m::fengyu_huijin.id}, false, false, d::longyan_dan},
      {{0, 13, 4, 0, 0}, {m::jiaoren_linpian.id}, false, false, d::huming_dan},
      {{0, 5, 5, 0, 0}, {m::bainian_lingzhi.id, m::shui_lingshi.id}, false, true, d::meixin_dan},
      {{}, {m::fenghuang_gu.id, m::liyang_neidan.id, m::fenghuang_changyu.id, m::fengyu_huijin.id}, true, false,
       d::niepan_dan},
      {{0, 3, 2, 0, 0}, {}, false, false, d::bitian_dan},
      {{0, 2, 2, 0, 2}, {}, false, false, d::xisui_dan},
      {{2, 2, 2, 2, 2}, {}, false, false, d::yirong_dan},
      {{2, 3, 2, 3, 2}, {}, false, false, d::dahuan_dan},
      {{0, 1, 2, 0, 0}, {}, false, false, d::qingxin_dan},
  };
  return all;
}

bool in_mix(const std::vector<int>& mix, int id) { return std::find(mix.begin(), mix.end(), id) != mix.end(); }

}  // namespace

void alchemy_panel::build_on_canvas(engine::game_object& canvas) {
  auto alchemy = game_panel(canvas, "liandan_plane", false);
  liandan_plane = alchemy;
  auto slots = game_row(*alchemy, "liandan_material_buttons");
  for (int slot = 0; slot < slot_count; ++slot) liandan_material_buttons.push_back(game_button(*slots, "material", "无"));
  auto totals = game_row(*alchemy, "liandan_result_totals");
  for (int e = 0; e < element_count; ++e) liandan_result_texts.push_back(game_label(*totals, "liandan_result_text", ""));
  // Must be added after the five totals, since the preview reaches it at index 5.
  liandan_result_texts.push_back(game_label(*alchemy, "liandan_result_text", ""));
  sure_liandan_button = game_button(*alchemy, "sure_liandan_button", "炼制");
  close_liandan_button = game_button(*alchemy, "close_liandan_button", "关闭");
  danshucanjuan_plane = game_panel(canvas, "danshucanjuan_plane", false);
  game_close_button(*danshucanjuan_plane, "close_danshucanjuan_button", "关闭");
}

void alchemy_panel::start() {
  const auto panel = self<alchemy_panel>();
  for (std::size_t i = 0; i < liandan_material_buttons.size(); ++i) {
    const auto slot_button = liandan_material_buttons.at(i);
    // Looked up once here and captured with the slot number, so a press passes on the slot and the
    // label that belong together.
    const auto label = slot_button->object().get_component_in_children<engine::text>(true);
    slot_button->on_click.add_listener(
        [panel, i, label] { panel->select_liandan_material(static_cast<int>(i), label); });
  }
  bind_click(sure_liandan_button, panel, &alchemy_panel::sure_liandan_button_click);
  bind_click(close_liandan_button, panel, &alchemy_panel::close_liandan_button_click);
}

engine::text& alchemy_panel::slot_label(int k) const {
  return liandan_material_buttons.at(static_cast<std::size_t>(k))
      ->object()
      .get_component_in_children<engine::text>(true)
      .get();
}

void alchemy_panel::open_liandan_plane() {
  for (int k = 0; k < slot_count; ++k) slot_label(k).value = "无";
  for (const auto& label : liandan_result_texts) label->value.clear();
  now_liandan_material.fill(-1);
  liandan_material_stacks.fill(nullptr);
  liandan_material.clear();
  liandan_plane->set_active(true);
}

// Clears the id and the stack along with the return, so a second call on the same slot gives
// nothing back twice. On an empty slot it has no effect.
void alchemy_panel::give_back_slot(int k) {
  const auto at = static_cast<std::size_t>(k);
  if (now_liandan_material.at(at) >= 0) slot_units::give_back(checked(ui().p), liandan_material_stacks.at(at), 1);
  now_liandan_material.at(at) = -1;
  liandan_material_stacks.at(at) = nullptr;
}

void alchemy_panel::select_liandan_material(int slot, engine::ref<engine::text> label) {
  const auto panel = self<alchemy_panel>();
  const auto pick = [panel, slot, label](std::shared_ptr<item> chosen) {
    alchemy_panel& furnace = panel.get();
    // The old unit goes back before the new one is taken. Choosing the same stack again therefore
    // leaves it as it was: a stack at 2 with one unit in the slot goes to 3 and back to 2.
    furnace.give_back_slot(slot);
    // A null choice means the slot is to stay empty; its old unit has already been returned.
    if (chosen) {
      slot_units::take_one(*chosen);
      furnace.now_liandan_material.at(static_cast<std::size_t>(slot)) = chosen->id;
      furnace.liandan_material_stacks.at(static_cast<std::size_t>(slot)) = chosen;
      label->value = chosen->_name();
    } else {
      label->value = "无";
    }
    // The preview must follow every change of a slot, or the labels would describe the former mix.
    furnace.sum_liandan_result();
  };
  panel_of<item_picker_panel>(ui()).display_select_item_plane(checked(ui().p).bag, {item_type::lingbao}, true, false,
                                                             pick, true, false, std::nullopt, true, true);
}

// Packs the filled slots without gaps, so the size of the list is the number of materials in the
// furnace.
void alchemy_panel::gather_slots() {
  liandan_material.clear();
  for (int id : now_liandan_material) {
    if (id >= 0) liandan_material.push_back(id);
  }
}

// Expects liandan_material to be filled. Works out totals and rank first, then the success roll,
// then the recipes in order, and last a pill chosen by the sum of the totals. The id and the rank
// are set on failure too.
bool alchemy_panel::get_liandan_result(int& id, int& rank, bool is_success, std::vector<int>* elements) {
  const float r = engine::random::value();
  const player& hero = checked(ui().p);
  std::array<int, element_count> totals{};
  int rank_sum = 0;
  int wildcards = 0;
  for (int material : liandan_material) {
    // A wildcard adds nothing to the totals and is left out of the mean rank; it raises the final
    // rank by one instead.
    if (material == ids::alchemy::wildcard.id) {
      ++wildcards;
      continue;
    }
    const auto entry = catalogue_entry(item_type::lingbao, material);
    rank_sum = add_clamped(rank_sum, static_cast<int>(entry->rank));
    for (int code : entry->element_value) {
      // Each code holds the element in its tens and the amount in its last digit: 13 adds 3 to
      // element 1. Codes whose element lies outside 0 to 4 are ignored.
      const int element = code / 10;
      if (element >= 0 && element < element_count) {
        totals.at(static_cast<std::size_t>(element)) = add_clamped(totals.at(static_cast<std::size_t>(element)), code % 10);
      }
    }
  }
  // A mix of wildcards alone has no mean rank of its own: the wildcards alone rank it.
  const int plain = static_cast<int>(liandan_material.size()) - wildcards;
  // Whole-number division rounds down: ranks 2, 3 and 3 give 8 / 3 = 2, and one wildcard then
  // lifts it to 3. The test for plain materials prevents a division by zero.
  rank = plain > 0 ? rank_sum / plain : 0;
  if (hero.has_deskill(ids::deskill::jiguan_zhiqu)) rank = add_clamped(rank, 1);
  rank = add_clamped(rank, wildcards);
  // The cap comes after the trait and the wildcards, so neither can push the rank past it.
  rank = std::min(rank, top_rank);
  if (elements) elements->insert(elements->end(), totals.begin(), totals.end());

  const float base = hero.this_race == race::god && hero.team.teamtype == team_type::tianting ? 1.0f : 0.5f;
  // With a base of 0.5, intelligence 10 adds 0.2 and strength 100 adds 0.1, which makes 0.8. The
  // float divisors keep small values from being cut to 0.
  const float chance = base + static_cast<float>(hero.intelligence) / 50.0f + static_cast<float>(hero.strength) / 1000.0f;
  if (!is_success && !(r < chance)) {
    id = ids::item::danyao::peiyuan_san.id;
    return false;
  }
  for (const recipe& row : recipes()) {
    if (!row.any_totals && row.totals != totals) continue;
    if (!std::all_of(row.needs.begin(), row.needs.end(), [this](int need) { return in_mix(liandan_material, need); })) {
      continue;
    }
    // Without the mirror the search goes on; totals of 0, 5, 5, 0, 0 can then still end at the sum
    // of 10 below.
    if (row.needs_miyaojing && !checked(ui().sp).is_use_miyaojing) continue;
    id = row.pill.id;
    return true;
  }
  int sum = 0;
  for (int t : totals) sum = add_clamped(sum, t);
  if (sum == 5) {
    id = ids::item::danyao::duangu_dan.id;
  } else if (sum == 10) {
    id = ids::item::danyao::ningyuan_dan.id;
  } else if (is_success) {
    id = ids::item::danyao::juling_dan.id;
  } else {
    // Only a real brew draws again here. With success forced the pill is fixed, so the preview
    // does not change from one evaluation to the next.
    id = engine::random::value() < 0.4f ? ids::item::danyao::juling_dan.id : ids::item::danyao::peiyuan_san.id;
  }
  return true;
}

void alchemy_panel::sum_liandan_result() {
  gather_slots();
  // Fewer than two materials are not evaluated, the same limit that the brewing button applies.
  if (liandan_material.size() < 2) {
    for (int e = 0; e < element_count; ++e) liandan_result_texts.at(static_cast<std::size_t>(e))->value.clear();
    liandan_result_texts.at(element_count)->value = "材料不足无法预测结果";
  } else {
    int id = 0;
    int rank = 0;
    std::vector<int> totals;
    // Success is forced, so the text shows what the mix gives when the brew works, not the result
    // of a roll.
    get_liandan_result(id, rank, true, &totals);
    for (int e = 0; e < element_count; ++e) {
      liandan_result_texts.at(static_cast<std::size_t>(e))->value = std::to_string(totals.at(static_cast<std::size_t>(e)));
    }
    const auto pill = catalogue_entry(item_type::danyao, id);
    pill->rank = static_cast<item_rank>(rank);
    liandan_result_texts.at(element_count)->value = "预计结果为:" + pill->get_rank_name() + pill->_name();
  }
  liandan_material.clear();
}

void alchemy_panel::sure_liandan_button_click() {
  gather_slots();
  if (liandan_material.size() < 2) {
    liandan_material.clear();
    main_manager::global_tips("材料不足", 0);
    return;
  }
  // The charge comes after the count of materials, so too small a mix costs no points. If the
  // charge is refused, the slots keep their materials.
  if (!game_base_ui::check_remove_ac_point(brew_cost)) {
    liandan_material.clear();
    return;
  }
  int id = 0;
  int rank = 0;
  const bool success = get_liandan_result(id, rank, false, nullptr);
  const auto pill = catalogue_entry(item_type::danyao, id);
  pill->rank = static_cast<item_rank>(rank);
  ui().update_small_tips((success ? "你成功炼制出了一枚" : "炼丹失败,炼出了一枚") + pill->_name(), small_tips_type::item,
                         true);
  player& hero = checked(ui().p);
  // A failed brew also gives a pill: the fallback id with the rank worked out from the mix.
  item::add_item_to_bag(hero, id, item_type::danyao, pill->rank, 1);
  if (rank == top_rank) {
    special_value& world = checked(ui().sp);
    world.xianpin_danyao_num = add_clamped(world.xianpin_danyao_num, 1);
  }
  liandan_material.clear();
  // Each slot's unit went into the pill: the slot takes a fresh unit of its material while the bag has one.
  for (int k = 0; k < slot_count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const int material = now_liandan_material.at(at);
    if (material < 0) continue;
    const auto next = std::find_if(hero.bag.begin(), hero.bag.end(), [material](const std::shared_ptr<item>& s) {
      // Kind is compared as well as id, because an id names an item only together with its kind.
      // Stacks used up but still listed in the bag are passed over.
      return s && s->id == material && s->item_Type == item_type::lingbao && s->num > 0;
    });
    if (next != hero.bag.end()) {
      slot_units::take_one(**next);
      liandan_material_stacks.at(at) = *next;
    } else {
      now_liandan_material.at(at) = -1;
      liandan_material_stacks.at(at) = nullptr;
      slot_label(k).value = "无";
    }
  }
  // Shows the outlook for the refilled slots, or the notice of too few materials if the bag ran
  // out.
  sum_liandan_result();
}

void alchemy_panel::close_liandan_button_click() {
  for (int k = 0; k < slot_count; ++k) {
    // Units still in the slots go back to their stacks before the panel hides; otherwise they
    // would be missing from the bag. The slot's label is not part of that and is reset separately.
    give_back_slot(k);
    slot_label(k).value = "无";
  }
  liandan_material.clear();
  for (const auto& label : liandan_result_texts) label->value.clear();
  liandan_plane->set_active(false);
}

}  // namespace game
