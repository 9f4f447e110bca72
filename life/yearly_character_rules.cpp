/*
 * Applies the yearly effects of what the player is and carries: armour, traits, age, sect, sword
 * items and a buff. An effect either changes values at once, queues an event in next_event, or
 * starts a timer that queues one later. The rules run from top to bottom on the same player, so a
 * later rule sees what an earlier one changed. By then next_time has raised the age and
 * process_year has settled justice, bounty and the running timers.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/course.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

namespace game {

namespace {

// 知天命 sees what is coming in one year of five.
constexpr float zhi_tianming_chance = 0.2f;
// 居无定所 moves on in every year whose age is a multiple of this.
constexpr int wandering_years = 3;
// A bounty above this drives a member out of every sect that does not shelter the wanted.
constexpr int expulsion_bounty = 10;

// A bloodline trait's gift at a milestone: the event its timer queues and the element it feeds,
// or none for 胤朝世家's.
struct bloodline_gift {
  int trait;
  int event;
  std::optional<element> e;
};

constexpr std::array<bloodline_gift, 6> gifts_at_20 = {{
    {ids::deskill::linghu_xuemai, ids::event::xuemai_20[0], element::water},
    {ids::deskill::manli, ids::event::xuemai_20[1], element::wood},
    {ids::deskill::yaohuang_yimai, ids::event::xuemai_20[2], element::gold},
    {ids::deskill::huaxing_dayao, ids::event::xuemai_20[3], element::fire},
    {ids::deskill::shuxiang_mendi, ids::event::xuemai_20[4], element::ground},
    {ids::deskill::shanhai_shijia, ids::event::xuemai_20[5], std::nullopt},
}};

// 胤朝世家 has no row here, so that trait brings nothing at 40.
constexpr std::array<bloodline_gift, 5> gifts_at_40 = {{
    {ids::deskill::linghu_xuemai, ids::event::xuemai_40[0], element::water},
    {ids::deskill::manli, ids::event::xuemai_40[1], element::wood},
    {ids::deskill::yaohuang_yimai, ids::event::xuemai_40[2], element::gold},
    {ids::deskill::huaxing_dayao, ids::event::xuemai_40[3], element::fire},
    {ids::deskill::shuxiang_mendi, ids::event::xuemai_40[4], element::ground},
}};

// Each gift of the player's bloodline traits, in the order he holds the traits: a timer that
// queues its event next year, and points of its element now.
template <std::size_t N>
void give_bloodline_gifts(player& hero, special_value& world, const std::array<bloodline_gift, N>& gifts, int points) {
  // Loops over a copy, so a change to the trait list during the gifts cannot disturb it. A trait
  // held twice would give its gift twice.
  for (const int trait : std::vector(hero.this_deskills)) {
    const auto gift =
        std::find_if(gifts.begin(), gifts.end(), [trait](const bloodline_gift& g) { return g.trait == trait; });
    if (gift == gifts.end()) continue;
    world.timing_list.push_back(std::make_shared<timing_event>(gift->event, 1));
    if (gift->e) hero.element_add(points, *gift->e);
  }
}

// The provinces a wanderer may be drawn to, with their names as travel gives them.
struct province {
  // Points to a string literal, so copies of a province can share it.
  const char* name;
  std::vector<int> places;
};

std::vector<province> wandering_provinces(const special_value& world) {
  const std::array<province, 9> all = {{{"中州", world.zhongzhou_map},
                                        {"月州", world.yuezhou_map},
                                        {"云州", world.yunzhou_map},
                                        {"轩州", world.xuanzhou_map},
                                        {"宁州", world.ningzhou_map},
                                        {"岚州", world.lanzhou_map},
                                        {"浅州", world.qianzhou_map},
                                        {"启州", world.qizhou_map},
                                        {"虹州", world.hongzhou_map}}};
  std::vector<province> candidates;
  for (const province& each : all) {
    // Empty provinces are dropped so that whichever one is drawn has at least one place to pick
    // from.
    if (!each.places.empty()) candidates.push_back(each);
  }
  return candidates;
}

}  // namespace

void game_base_ui::yearly_character_rules() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  const bool ascended = world.is_chengxian;

  // 本源振心甲, on the player first and then on every partner who wears it.
  std::vector<std::shared_ptr<player>> wearers{p};
  // Partners without the armour are skipped in the loop, so the whole list can be appended.
  wearers.insert(wearers.end(), partners.begin(), partners.end());
  for (const auto& wearer : wearers) {
    if (checked(wearer).zhuangbei != ids::item::zhuangbei::benyuan_zhenxin_jia.id) continue;
    update_small_tips(color_tool::get_tips_string(compose("#{0}触发本源振心甲效果#:五行元炁+3", {wearer->_name()})),
                      small_tips_type::zhuangbei, true);
    // The five elements get 3 points each, 15 per wearer; physical is left out.
    for (const element e : {element::gold, element::wood, element::water, element::fire, element::ground}) {
      wearer->element_add(3, e);
    }
  }

  // The year is raised at the very end of process_year, so this is still the number of the ending
  // year.
  if (hero.has_deskill(ids::deskill::moluo_shitu) && world.year >= 2) {
    hero.element_add(1, element::physical);
    hero.change_body_art(1);
    // special_run has already judged justice for this year, so this loss touches the bounty next
    // year at the earliest. 辟邪剑心 below, however, reads the lowered value.
    hero.change_justice(-2);
    update_small_tips("#触发入魔被动#:综合实力+1,体术+1,道义-2", small_tips_type::deskill, true);
  }

  if (hero.has_deskill(ids::deskill::zhi_tianming) && !ascended) {
    update_small_tips("#触发知天命被动#:你的寿命为:" + std::to_string(get_max_life_num()) + "年",
                      small_tips_type::deskill, true);
    if (engine::random::value() < zhi_tianming_chance) world.next_event.push_back(ids::event::zhi_tianming);
  }

  // Moves at ages such as 15, 18 and 21, while the life has not ascended.
  if (hero.has_deskill(ids::deskill::juwu_dingsuo) && !ascended && hero.age % wandering_years == 0) {
    const std::vector<province> candidates = wandering_provinces(world);
    const int here = world.now_place;
    // A world whose every place is this one has nowhere else to go.
    const bool elsewhere = std::any_of(candidates.begin(), candidates.end(), [here](const province& each) {
      return std::any_of(each.places.begin(), each.places.end(), [here](int place) { return place != here; });
    });
    // The loop below draws until the place differs from the present one. Without this test it
    // would run forever when there is no other place.
    if (elsewhere) {
      std::size_t drawn = 0;
      int place = here;
      while (place == here) {
        // The province is drawn first and the place within it second, so places in small provinces
        // come up more often. With provinces of one and four places, the single place has a chance
        // of 1/2 and the others 1/8 each.
        drawn = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(candidates.size())));
        const std::vector<int>& places = candidates.at(drawn).places;
        place = places.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(places.size()))));
      }
      // Name and place must come from the same last draw, which is why the drawn index is kept
      // outside the loop.
      map_tool::move(candidates.at(drawn).name, place);
      player_moved();
      update_small_tips("#触发居无定所效果#:你移动到了" + map_tool::get_map_name_dictionary().at(place),
                        small_tips_type::deskill, true);
    }
  }

  // Milestones match the exact age. That works while a year step adds one year; an ascended life
  // adds ten, so going from 15 to 25 would pass over 16 to 24.
  switch (hero.age) {
    case 16: {
      // The message below needs a realm of this kind to exist, so the change must come before it.
      if (!hero.has_deskill(ids::deskill::qianqiu_chushen)) hero.change_jingjie(team_type::none, 1);
      update_small_tips(hero._name() + "获得散修境界:" + checked(hero.find_jingjie(team_type::none)).get_jingjie_name(),
                        small_tips_type::character, true);
      course::display_course(ids::course::chengnian);
      // Queued ahead of the coming-of-age event, so unspent points stand before it in the list.
      if (max_point > 0) world.next_event.push_back(ids::event::unspent_points);
      const ids::item_id bottle = ids::item::wupin::kong_yuping;
      // A player who already has the bottle gets no second one.
      if (!item::check_have_item(hero.bag, bottle.id, bottle.kind, 1))
        item::add_item_to_bag(hero, bottle.id, bottle.kind, 1);
      world.next_event.push_back(ids::event::chengnian);
      break;
    }
    case 17:
      if (hero.has_deskill(ids::deskill::tiegu)) world.next_event.push_back(ids::event::tiegu_17);
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) world.next_event.push_back(ids::event::wanxiang_zhiqu[0]);
      break;
    case 18:
      if (hero.team.teamtype != team_type::shanhai && !hero.has_deskill(ids::deskill::shanhai_shijia)) {
        // Joins the pool of ordinary events and not the queue, so it is not due this year.
        world.ordinary_event_pool.push_back(ids::event::shanhai_zhaolan);
      }
      break;
    case 19:
      world.next_event.push_back(ids::event::shijiu_sui);
      break;
    case 20:
      // The milestone at 20 feeds 3 points to the trait's element, the one at 40 feeds 4.
      give_bloodline_gifts(hero, world, gifts_at_20, 3);
      break;
    case 21:
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) world.next_event.push_back(ids::event::wanxiang_zhiqu[1]);
      break;
    case 24:
      // Goes through a timer, unlike the trait's event at 17, so it is queued a year later, at 25.
      if (hero.has_deskill(ids::deskill::tiegu))
        world.timing_list.push_back(std::make_shared<timing_event>(ids::event::tiegu_24, 1));
      break;
    case 35:
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) world.next_event.push_back(ids::event::wanxiang_zhiqu[2]);
      break;
    case 40:
      give_bloodline_gifts(hero, world, gifts_at_40, 4);
      break;
    case 54:
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) world.next_event.push_back(ids::event::wanxiang_zhiqu[3]);
      break;
    case 73:
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu)) world.next_event.push_back(ids::event::wanxiang_zhiqu[4]);
      break;
    case 96:
      // The last stage of this trait's chain is left out when the text is cut.
      if (hero.has_deskill(ids::deskill::wanxiang_zhiqu) && !m->is_cut_text) {
        world.next_event.push_back(ids::event::wanxiang_zhiqu[5]);
      }
      break;
    default:
      break;
  }

  if (hero.has_deskill(ids::deskill::jianshen_kuang)) {
    update_small_tips("#触发健身狂被动#:体术+1", small_tips_type::deskill, true);
    hero.change_body_art(1);
  }

  if (hero.has_deskill(ids::deskill::shanhai_shijia) && hero.team.teamtype == team_type::shanhai) {
    // team_year_check ran earlier in the year: merit of -11 is still called to account, although
    // it ends the year at -9.
    hero.team.change_shanhaisi_gongji(2);
    update_small_tips(color_tool::get_tips_string("#触发胤朝世家效果#:因为你叔父在山海司当官,功绩+2"),
                      small_tips_type::deskill, true);
  }

  // Remembered before change_team, because the barred list and the sheltering test need the sect
  // the player was in.
  const team_type sect = hero.team.teamtype;
  const bool shelters_the_wanted =
      sect == team_type::none || sect == team_type::fengu || sect == team_type::shanhai || sect == team_type::shiyue;
  // A bounty of 10 is still tolerated and 11 is not. The figure includes what special_run added
  // this year.
  if (!shelters_the_wanted && hero.reward_money > expulsion_bounty) {
    update_small_tips("你因为被山海司大肆悬赏而被逐出门派(无法再次加入)", small_tips_type::team, true);
    std::vector<team_type>& barred = world.cant_add_team_pool;
    // The search keeps a sect from being listed twice.
    if (std::find(barred.begin(), barred.end(), sect) == barred.end()) barred.push_back(sect);
    hero.change_team(team_type::none);
  }

  // Looked up after a possible expulsion, so both sword rules work with the realms the player has
  // left. It may be empty, and each rule tests for that.
  const auto sword_realm = hero.find_jingjie(team_type::jianyi);
  const ids::item_id qingyin = ids::item::fabao::qingyin_jianxin;
  if (sword_realm && item::check_have_item(hero.bag, qingyin.id, qingyin.kind, 1)) {
    // A tenth of the money is fed to the sword and returns fourfold as intent: 250 money costs 25
    // and offers 100. The product is taken in 64 bits and clamped, so great wealth cannot overflow
    // it.
    const int fed = truncate_to_int(static_cast<float>(hero.money) * 0.1f);
    hero.change_money(clamp_to_int(-static_cast<std::int64_t>(fed)));
    const int intent = clamp_to_int(4 * static_cast<std::int64_t>(fed));
    int paid = 0;
    // The second argument is filled by the call with the body art it cost, which the message then
    // reports.
    sword_realm->change_jianyi(intent, paid);
    update_small_tips(compose("触发青饮剑心效果:财富减少{0},剑意上升{1},体术下降{2}",
                              {std::to_string(fed), std::to_string(intent), std::to_string(paid)}),
                      small_tips_type::item, true);
  }
  const ids::item_id bixie = ids::item::fabao::bixie_jianxin;
  // A player who holds both items gets both effects in the same year. Justice must be above 0; 45
  // gives 4 intent, while 1 to 9 give 0 and still show the message.
  if (sword_realm && item::check_have_item(hero.bag, bixie.id, bixie.kind, 1) && hero.justice > 0) {
    const int intent = hero.justice / 10;
    int paid = 0;
    sword_realm->change_jianyi(intent, paid);
    update_small_tips(
        compose("触发辟邪剑心效果:剑意上升{0},体术下降{1}", {std::to_string(intent), std::to_string(paid)}),
        small_tips_type::item, true);
  }

  // A fight id goes into the same queue as the events, in each year that the buff is held.
  if (hero.contains_buff(ids::buff::zhanyi)) world.next_event.push_back(ids::fight::shiyue_zhuisha);
}

}  // namespace game
