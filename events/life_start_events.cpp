/*
 * Effects of the events that open a life, registered by event id at the end. They set up the
 * player's gender, power and body art, start the flower omen's timer and hand out a pill. The omen
 * also reads and writes the saved player data, which outlasts a single life.
 */
#include <cstdint>
#include <string>

#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/deskill.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/item.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// A sprite's nature gives it power and body art of its own when its life opens.
void sprite_birthright(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  if (hero.this_race != race::sprite || hero.has_deskill(ids::deskill::qianqiu_chushen)) return;
  // Body art is set rather than added to, while the power is added. Both draws give 1 to 79, the
  // upper bound being exclusive.
  hero.body_art = engine::random::range(1, 80);
  hero.element_add(engine::random::range(1, 80), element::physical);
  game_base_ui::instance->update_small_tips(
      compose("(因为妖族天生资质获得{0}妖力和{1}体术)", {std::to_string(hero.strength), std::to_string(hero.body_art)}),
      small_tips_type::deskill, true);
}

// The flower omen returns across lives: five years in one life, twenty-five in the next.
void flower_omen(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  world.ordinary_event_pool.push_back(ids::event::wanhua_shanmen);
  player_data meta = player_data::load();
  // The saved year says which timer this life gets, and each branch stores the other value for the
  // next. A saved value other than 5 takes the long branch.
  if (meta.wanhua_event_year == 5) {
    effect_steps::add_year_timer(world, ids::event::wanhua_wunian, 5);
    meta.wanhua_event_year = 25;
  } else {
    effect_steps::add_year_timer(world, ids::event::wanhua_ershiwu, 25);
    meta.wanhua_event_year = 5;
  }
  // Without this save the next life would read the old year and repeat the same timer.
  player_data::save(meta);
}

// The trait points a life left unspent come back as a pill of the immortal rank: the more points,
// the rarer the pill.
void unspent_talent_pill(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const auto traits = deskill::get_all_deskill();
  std::int64_t left = 10;
  // Trait ids start at 1 and the list at 0. Each trait takes its points from a budget of ten:
  // traits of 3 and 2 points leave 5, which earns longyan_dan.
  for (const int id : hero.this_deskills) left -= traits.at(static_cast<std::size_t>(id) - 1).point;
  const ids::item_id pill = left >= 10  ? ids::item::danyao::niepan_dan
                            : left >= 7 ? ids::item::danyao::dahuan_dan
                            : left >= 4 ? ids::item::danyao::longyan_dan
                                        : ids::item::danyao::juling_dan;
  // The pill's id serves as its position in the list, so the order of the list has to match the
  // ids.
  auto gift = item::get_item_list(item_type::danyao).value().at(static_cast<std::size_t>(pill.id));
  gift->rank = item_rank::red;
  item::add_item_to_bag(hero, gift->id, gift->item_Type, gift->rank, 1);
  shown.info += "决定送你一颗" + gift->_name() + "来助你修行";
}

}  // namespace

void add_life_start_effects(event_effect_table& table) {
  table.add(ids::event::kaichang_jiming, sprite_birthright);
  table.add(ids::event::nanshen, [](event_system& panel, event_talk&) { checked(panel.p).gender = gender_type::male; });
  // The line about the alchemy book appears only when the world's extra activities already hold
  // 炼丹药.
  table.add(ids::event::shijie_jieshao, [](event_system& panel, event_talk& shown) {
    if (event_acdata::contains(checked(panel.sp).extra_activaty_list, "炼丹药")) {
      shown.info += "\n你在幼年时期无意间得到过一本丹书,出于对炼丹的极大兴趣你刻苦钻研了几年并掌握了炼丹术。";
    }
  });
  table.add(ids::event::wanhua_yuyan, flower_omen);
  table.add(ids::event::weiyong_tianfu, unspent_talent_pill);
}

}  // namespace game
