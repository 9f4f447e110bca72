#include <algorithm>

#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/int_conversion.hpp"

namespace game {

namespace {

// Body art above this makes a master ascend by it.
constexpr int ascension_body_art = 4499;
// Age up to which a death by age is the plain one, and from which the body warns of it.
constexpr int old_age = 120;
// The most years that the life span of a race and the extra years count for.
constexpr int race_life_cap = 200;
constexpr int extra_life_cap = 50;

}  // namespace

void game_base_ui::life_process() {
  player& hero = checked(p);
  special_value& world = *sp;
  // No age ends the body of 武神.
  if (hero.has_deskill(ids::deskill::wushen)) {
    if (hero.body_art > ascension_body_art && hero.team.teamtype != team_type::shanhai && !world.is_chengxian) {
      world.next_event.clear();
      world.next_event.push_back(ids::event::body_art_ascension);
      player_data::save_achievement(ids::achievement::body_art_ascension);
    }
    return;
  }
  if (world.is_chengxian) return;
  const int limit = get_max_life_num();
  if (static_cast<long long>(limit) - hero.age <= 9 && hero.age > old_age) {
    update_small_tips("你身体里的综合实力已经支撑不住你的身体了,再不成为仙神的话恐怕要不了几年你就会衰老而死吧。",
                      small_tips_type::character, true);
  }
  if (hero.age >= limit) {
    // Death drops whatever else was waiting, also what this year's step queued.
    world.next_event.clear();
    world.next_event.push_back(hero.age <= old_age ? ids::event::death_by_age : ids::event::death_past_old_age);
  }
}

int game_base_ui::get_max_life_num() const {
  const int life = add_clamped(std::min(checked(p).life, race_life_cap), get_other_life());
  return checked(p).has_deskill(ids::deskill::duanshou) ? std::min(life, 80) : life;
}

int game_base_ui::get_other_life() const {
  const auto realm = checked(p).find_jingjie(team_type::fengu);
  const int from_realm = realm ? realm->fengujiao_yuanli : 0;
  return std::min(add_clamped(add_clamped(from_realm, sp->bitiandan_add_life), sp->extra_life_num), extra_life_cap);
}

}  // namespace game
