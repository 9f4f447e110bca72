/*
 * Advances the running life by one season. The hero's own effects come first, then the turns of
 * the partners and of the world's characters, and last the tempering of 武神. The steps share the
 * hero and the world state, and what they decide is largely left there: deaths are queued in
 * next_event and a special encounter goes into the ordinary event pool, so nothing here shows an
 * event itself. Losses and gains are reported through update_small_tips.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/element_tool.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/season.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

namespace game {

namespace {

// Body art below this kills the body at the next serving of the queue.
constexpr int weakness_floor = -9;
// Seasons after which 样貌普通 lets the bounty fade.
constexpr int face_seasons = 2;
// What a cultivator must be before the immortal takes notice of him.
constexpr int favour_power = 350;
constexpr int favour_age = 130;
// Immortal pills beyond which the achievement is earned.
constexpr int xianpin_danyao_needed = 3;
// Each realm conflict costs this many percent of power and body art.
constexpr int conflict_percent = 5;

// The five elements that a spirit material's points can give, with their words.
constexpr std::array<const char*, 5> element_gain_words = {"金炁+{0}", "木炁+{0}", "水炁+{0}", "火炁+{0}", "土炁+{0}"};

// The floor itself still lives: -9 is not weak, -10 is.
bool is_weak(const player& who) { return who.body_art < weakness_floor; }

// The gu planted from a character's 蚀月 realm do their season's work.
void planted_gu_act(const player& who) {
  if (const auto realm = who.find_jingjie(team_type::shiyue)) realm->xiagu_process();
}

// 万象之躯 eats the spirit material of the lowest rank (the first of equal ones) and takes in
// its element points.
void wanxiang_zhiqu_eat(game_base_ui& ui, player& hero) {
  // The strict comparison keeps the first stack among equal ranks. Without any spirit material the
  // step ends silently.
  std::shared_ptr<item> eaten;
  for (const auto& stack : hero.bag) {
    if (checked(stack).item_Type != item_type::lingbao) continue;
    if (!eaten || stack->rank < eaten->rank) eaten = stack;
  }
  if (!eaten) return;
  std::string gains;
  // The tens digit of a point picks the element and the units digit, doubled, the amount: 37 gives
  // kind 3 and 7 * 2 = 14, reported as 火炁+14. Points of 50 and more name no element here and are
  // skipped.
  for (const int point : std::vector(eaten->element_value)) {
    const int kind = point / 10;
    if (kind < 0 || kind >= static_cast<int>(element_gain_words.size())) continue;
    const int amount = (point % 10) * 2;
    hero.element_add(amount, static_cast<element>(kind));
    gains += compose(element_gain_words.at(static_cast<std::size_t>(kind)), {std::to_string(amount)});
  }
  eaten->num = add_clamped(eaten->num, -1);
  // Walking from the back keeps the positions still to be visited valid after an erase. Every
  // stack at zero or less goes, not just the eaten one, whose shared pointer keeps it alive for
  // the message below.
  for (std::size_t at = hero.bag.size(); at-- > 0;) {
    if (checked(hero.bag.at(at)).num <= 0) hero.bag.erase(hero.bag.begin() + static_cast<std::ptrdiff_t>(at));
  }
  ui.update_small_tips(color_tool::get_tips_string("触发万象之躯效果:吞噬" + eaten->_name() + "获得" + gains),
                       small_tips_type::deskill, true);
}

// 武神 turns all the power of his elements into body art, up to the cap of his best realm.
void wushen_tempering(player& hero) {
  // Six ints can exceed the int range together, so they are summed in 64 bits. With body art 300,
  // five elements of 100 and a cap of 500, the sum of 800 becomes 500; the excess is lost, since
  // the elements are emptied all the same.
  const std::int64_t sum =
      static_cast<std::int64_t>(hero.body_art) + hero.gold + hero.wood + hero.water + hero.fire + hero.ground;
  const int cap = checked(hero.find_max_rank_jingjie()).get_jingjie_xianzhi();
  hero.body_art = clamp_to_int(std::min<std::int64_t>(sum, cap));
  for (int* value : {&hero.gold, &hero.wood, &hero.water, &hero.fire, &hero.ground}) *value = 0;
  hero.get_strength();
}

}  // namespace

void game_base_ui::process_season() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  special_run_season();
  if (hero.team.teamtype == team_type::hehuan) hehuan_remove();
  season_text->value = season::get_season_name(world.season);
  season_timing_event_check();
  if (world.jingjie_cd > 0) world.jingjie_cd = add_clamped(world.jingjie_cd, -1);
  // Eating comes before jingjie_debuff, so the points just gained are already there when the
  // conflicts take their percentage.
  if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) wanxiang_zhiqu_eat(*this, hero);
  if (!hero.has_deskill(ids::deskill::tianming_zhiren)) jingjie_debuff();
  hero.process_buff_list();
  // Tested after the debuff and the buffs, so body art lost to them this season counts at once.
  if (is_weak(hero)) world.next_event.push_back(ids::event::death_by_weakness);
  if (hero.find_jingjie(team_type::shiyue)) {
    check_guchong_eat_duwu();
    planted_gu_act(hero);
  }
  // A turn may take a partner away or replace a character: each list is walked as it stood.
  for (const auto& partner : std::vector(partners)) {
    npc& other = checked(partner);
    if (is_weak(other)) world.next_event.push_back(ids::event::death_by_weakness);
    other.process_buff_list();
    other.behaviour();
    planted_gu_act(other);
  }
  // The copy holds shared ownership, so a character dropped from the world during a turn stays
  // valid until the walk ends.
  const std::vector characters(world.npcs);
  const auto warm_ahead = [&characters](std::size_t at, npc::warm_step step) {
    if (at < characters.size() && characters.at(at)) characters.at(at)->warm_for_turn(step);
  };
  // Each character is warmed in three stages before its turn: number 5 gets its record at turn 2,
  // its arrays at turn 3 and its pointees at turn 4. Places past the end or empty are skipped by
  // the warming, while an empty one at its own turn still meets the check.
  for (std::size_t at = 0; at < characters.size(); ++at) {
    warm_ahead(at + 3, npc::warm_step::record);
    warm_ahead(at + 2, npc::warm_step::arrays);
    warm_ahead(at + 1, npc::warm_step::pointees);
    npc& other = checked(characters.at(at));
    other.behaviour();
    planted_gu_act(other);
  }
  if (hero.has_deskill(ids::deskill::wushen)) wushen_tempering(hero);
}

void game_base_ui::special_run_season() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  if (hero.has_deskill(ids::deskill::yangmao_putong)) {
    // The counter starts again at its limit even when there is no bounty to lower, so a bounty
    // gained later does not fade at once from seasons saved up.
    world.ordinary_face_timer = add_clamped(world.ordinary_face_timer, 1);
    if (world.ordinary_face_timer >= face_seasons) {
      world.ordinary_face_timer = 0;
      if (hero.reward_money > 0) {
        if (hero.has_combo(ids::combo::zhen_pingping_wuqi)) {
          hero.change_reward_money(-2);
          update_small_tips("#触发样貌普通被动[带真•平平无奇普通人加成]#:悬赏-2", small_tips_type::deskill, true);
        } else {
          hero.change_reward_money(-1);
          update_small_tips("#触发样貌普通被动#:悬赏-1", small_tips_type::deskill, true);
        }
      }
    }
  }
  const team_type sect = hero.team.teamtype;
  const bool mortal_race =
      hero.this_race == race::man || hero.this_race == race::doll || hero.this_race == race::sprite;
  // Strength or body art of 350 is enough, but the age of 130 is required with either. The flag
  // set below keeps the event from being put into the pool again each season.
  if (!world.is_xianbeibiyou && sect != team_type::none && sect != team_type::shanhai && mortal_race &&
      (hero.strength >= favour_power || hero.body_art >= favour_power) && hero.age >= favour_age) {
    world.ordinary_event_pool.push_back(ids::event::xianbei_biyou);
    world.is_xianbeibiyou = true;
  }
  if (world.xianpin_danyao_num > xianpin_danyao_needed) player_data::save_achievement(ids::achievement::xianpin_danyao);
  const ids::item_id huozhezi = ids::item::wupin::huozhezi;
  if (item::check_have_item(hero.bag, huozhezi.id, huozhezi.kind, 1))
    item::remove_item(hero.bag, huozhezi.id, huozhezi.kind, 1);
}

// In each entry x is the power lost per season and y the seasons left. From (5, 1) and (3, 2) this
// season takes 8 and leaves (3, 1); the next takes 3 and empties the list. An entry thus still
// drains in the season in which it expires.
void game_base_ui::hehuan_remove() {
  std::vector<vector2_int>& drains = checked(sp).hehuan_remove_list;
  std::int64_t sum = 0;
  for (vector2_int& drain : drains) {
    sum += drain.x;
    drain.y = add_clamped(drain.y, -1);
  }
  std::erase_if(drains, [](const vector2_int& drain) { return drain.y <= 0; });
  if (sum == 0) return;
  const int lost = clamp_to_int(sum);
  update_small_tips(compose("因为采阴补阳获得的力量流失了(灵力-{0})", {std::to_string(lost)}), small_tips_type::team,
                    true);
  // Negated in 64 bits, because the lowest int has no positive counterpart.
  checked(p).element_add(clamp_to_int(-static_cast<std::int64_t>(lost)), element::physical);
}

void game_base_ui::season_timing_event_check() {
  special_value& world = checked(sp);
  for (const auto& timer : std::vector(world.season_timing_list)) checked(timer).dual_timing(world.next_event);
  season_timing_event::remove_check(world.season_timing_list);
}

// Compares every pair of the hero's realms whose element is not ground, and takes 5 percent for
// each pair in conflict. Two conflicts make 10 percent, a factor of 0.9: body art 105 becomes 94,
// the fraction being cut off.
void game_base_ui::jingjie_debuff() {
  player& hero = checked(p);
  struct trained {
    team_type sect;
    element e;
  };
  std::vector<trained> realms;
  for (const auto& realm : hero.jingjie_list) {
    const element e = checked(realm).get_element();
    if (e != element::ground) realms.push_back({realm->type, e});
  }
  int conflicts = 0;
  std::string causes;
  for (std::size_t i = 0; i < realms.size(); ++i) {
    for (std::size_t j = i + 1; j < realms.size(); ++j) {
      const trained& a = realms.at(i);
      const trained& b = realms.at(j);
      // The relation is asked in both directions, since either realm may be the one that
      // overcomes; the pair still counts once.
      if (!element_tool::element_kezhi(a.e, b.e) && !element_tool::element_kezhi(b.e, a.e)) continue;
      ++conflicts;
      causes += team::get_team_name(a.sect) + "(" + element_tool::element_name(a.e) + ")与" +
                team::get_team_name(b.sect) + "(" + element_tool::element_name(b.e) + ")    ";
    }
  }
  if (conflicts == 0) return;
  const int percent = clamp_to_int(static_cast<std::int64_t>(conflicts) * conflict_percent);
  update_small_tips("你因为:" + causes + compose("修为相冲导致走火入魔,灵力体术下降{0}%", {std::to_string(percent)}),
                    small_tips_type::character, true);
  const float factor = static_cast<float>(100 - static_cast<std::int64_t>(percent)) / 100.0f;
  hero.strength_change_bili(factor);
  hero.body_art = truncate_to_int(static_cast<float>(hero.body_art) * factor);
}

}  // namespace game
