/*
 * Carries out the end of a year: weather, disasters, sect duty, justice, bounty, timers, the
 * character rules and the autosave countdown. process_year calls the steps in a fixed order, and
 * they pass results on through the player and the world state, above all the next_event queue.
 * next_time calls it after raising the ages and looks at that queue afterwards. The autosave runs
 * as a coroutine beside all this, guarded by a flag.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/stop_hold.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/dynasty.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/int_conversion.hpp"
#include "world/nature_disaster.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"
#include "world/weather.hpp"

namespace game {

namespace {

// The chance of a flood or a drought in a year.
constexpr float weather_change_chance = 0.2f;
// Merit below which the bureau calls its member to account.
constexpr int merit_floor = -9;
// The bandits' storyline count, and the strength a bureau hunter wants of a helper.
constexpr int shanzei_timer_needed = 2;
constexpr int shanzei_power = 60;
constexpr int shanzei_body_art = 40;
// The ages at which the asura and its king come.
constexpr int asura_age = 840;
constexpr int asura_king_age = 990;
// Justice that brings a bounty, and justice that lowers one.
constexpr int wicked_below = -10;
constexpr int kind_from = 10;
// Years without duty before the bureau warns, and before it expels.
constexpr int duty_warning_year = 4;
constexpr int duty_expulsion_year = 5;
// The post of 四象 at the bureau.
constexpr int sixiang_post = 4;
// Hunters do not hunt children.
constexpr int hunted_from_age = 18;
// 胤朝世家's uncle keeps this much of the bounty off the hunters' lists.
constexpr int shijia_cover = 20;
// Year steps between two autosaves, drawn anew after each.
constexpr int autosave_min_years = 4;
constexpr int autosave_max_years = 6;

}  // namespace

void game_base_ui::process_year() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  if (world.is_chengxian && world.now_god_type == god_type::fengu) {
    update_small_tips("因为你在凡间的焚谷教信徒使得香火+1", small_tips_type::character, true);
    hero.team.xianghuo = add_clamped(hero.team.xianghuo, 1);
  }
  change_weather();
  nature_disaster::process_world_nature_disaster();
  team_year_check();
  world.now_dynasty.dynasty_year_process();
  special_run();
  // Comes after special_run, so a bounty raised or lowered by this year's justice already counts
  // in this year's chance of a hunt.
  reward_money();
  // Existing timers advance before the character rules add new ones. In the other order a timer of
  // one year would be stepped in the very year it was made.
  timing_event_check();
  yearly_character_rules();
  dynasty_text->value = world.now_dynasty.get_dynasty_name_time(world.is_chengxian, hero);
  weather_text->value = world.now_weather.get_weather_name();
  world.jundui_lieyao_num = 0;
  random_save_timer = add_clamped(random_save_timer, -1);
  // While an earlier autosave is still running no second one starts, but the countdown is redrawn
  // all the same. The upper bound of range is exclusive, hence the + 1: the draw gives 4, 5 or 6.
  if (random_save_timer == 0) {
    if (!is_random_save) start_coroutine(random_save());
    random_save_timer = engine::random::range(autosave_min_years, autosave_max_years + 1);
  }
  // Raised last, so the steps above still see the number of the year that is ending.
  world.year = add_clamped(world.year, 1);
}

void game_base_ui::change_weather() {
  weather& now = checked(sp).now_weather;
  // One draw decides whether there is weather at all, a second splits it evenly: 0.2 times one
  // half gives flood and drought a tenth each. In the other years last year's weather is cleared.
  if (engine::random::value() >= weather_change_chance) {
    now.weather_type = weather::weather_types::none;
    return;
  }
  if (engine::random::range(0, 2) == 0) {
    now.weather_type = weather::weather_types::water;
    update_small_tips("听说最近有人在附近看到了夫诸行于山野之上(洪涝天气)", small_tips_type::weather, true);
  } else {
    now.weather_type = weather::weather_types::dry;
    update_small_tips("听说最近有人在附近看到了肥遗翱翔于空中(干旱天气)", small_tips_type::weather, true);
  }
}

void game_base_ui::team_year_check() {
  const team& membership = checked(p).team;
  // The comparison is strict: merit of -9 passes and -10 queues the event, again in each year that
  // it stays so low.
  if (membership.teamtype == team_type::shanhai && membership.shanhaisi_gongji < merit_floor) {
    checked(sp).next_event.push_back(ids::event::shanhai_gongji_chuming);
  }
}

void game_base_ui::special_run() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  if (hero.has_deskill(ids::deskill::zhuwang_zhizi)) {
    world.zhuwangzhizi_other_maxhp = add_clamped(world.zhuwangzhizi_other_maxhp, 10);
  }
  // Either strength or body art is enough. The flag keeps the event from entering the pool twice.
  if (world.shanzei_shaoshaqianglue_timer >= shanzei_timer_needed && !world.is_shanhaisiweijiao_shanzei &&
      (hero.strength > shanzei_power || hero.body_art > shanzei_body_art)) {
    world.ordinary_event_pool.push_back(ids::event::shanhai_weijiao_shanzei);
    world.is_shanhaisiweijiao_shanzei = true;
  }
  // An ascended life ages ten years a step, for example from 836 to 846, so the test is "at least"
  // and not "equal". The flag then holds the event to one time.
  if (!world.is_asura_event && hero.age >= asura_age) {
    world.next_event.push_back(ids::event::asura);
    world.is_asura_event = true;
  }
  if (!world.is_asura_king_event && hero.age >= asura_king_age) {
    world.next_event.push_back(ids::event::asura_king);
    world.is_asura_king_event = true;
  }
  // The justice and duty rules below are for lives that have not ascended.
  if (world.is_chengxian) return;

  // A tenth of justice, cut toward zero: -25 gives -2, so the bounty rises by 2.
  const int q = truncate_to_int(static_cast<float>(hero.justice) * 0.1f);
  if (hero.justice < wicked_below) {
    const int added = clamp_to_int(std::llabs(static_cast<long long>(q)));
    hero.change_reward_money(added);
    update_small_tips(compose("#你因为自己品行不端干了点坏事被山海司通缉了(悬赏+{0})", {std::to_string(added)}),
                      small_tips_type::character, true);
  } else if (hero.justice >= kind_from && hero.reward_money > 0) {
    // Justice from 10 to 19 lowers the bounty by 1, from 20 on by 2.
    const int lowered = std::clamp(q, 1, 2);
    hero.change_reward_money(-lowered);
    update_small_tips(
        compose("#你因为多行善事被地方长官上报到山海司,山海司酌情减少了你的悬赏(悬赏-{0})", {std::to_string(lowered)}),
        small_tips_type::character, true);
  }

  if (hero.team.teamtype != team_type::shanhai) return;
  world.shanhaisi_xuanshang_timer = add_clamped(world.shanhaisi_xuanshang_timer, 1);
  // Tested for equality, so the warning comes in one year of the count. The trait spares its
  // holder the warning, not the expulsion below.
  if (world.shanhaisi_xuanshang_timer == duty_warning_year && !hero.has_deskill(ids::deskill::shanhai_shijia)) {
    update_small_tips(
        hero.team.shanhaisi_zhiwei == sixiang_post
            ? "今天皇帝派人来警告你:身为四象本该为国尽忠,但你已经多年没有做山海司本职的工作了,"
              "再懈怠下去就移除你四象的职位将你逐出山海司。"
            : "今天山海司负责功绩的官吏警告你:你已经多年没有做山海司本职的工作了,再懈怠下去就将你逐出山海司。",
        small_tips_type::team, true);
  }
  if (world.shanhaisi_xuanshang_timer >= duty_expulsion_year) {
    world.next_event.push_back(ids::event::shanhai_quzhu);
    // Starting again from 0 keeps the expulsion from being queued anew next year.
    world.shanhaisi_xuanshang_timer = 0;
  }
}

void game_base_ui::reward_money() {
  player& hero = checked(p);
  special_value& world = checked(sp);
  // Stands before the age and ascension tests, so a hunt is withdrawn for them too once the bounty
  // is gone.
  if (hero.reward_money <= 0) remove_event(ids::event::xuanshang_zhuibu);
  if (hero.age < hunted_from_age || world.is_chengxian) return;
  // The cover lowers this local figure and leaves the player's bounty as it is: 50 counts as 30,
  // and 20 or less brings no hunters.
  const int bounty = hero.has_deskill(ids::deskill::shanhai_shijia) ? add_clamped(hero.reward_money, -shijia_cover)
                                                                    : hero.reward_money;
  if (bounty <= 0) return;
  // The chance builds up over the years until a hunt comes. A steady bounty of 30 gives 0.3, 0.6,
  // 0.9 and then certainty in the fourth year.
  world.reward_probably += static_cast<float>(bounty) / 100.0f;
  if (engine::random::value() < world.reward_probably) {
    world.next_event.push_back(ids::event::xuanshang_zhuibu);
    world.reward_probably = 0.0f;
  }
}

void game_base_ui::timing_event_check() {
  special_value& world = checked(sp);
  // Walks over a copy, so the loop stays valid even if the list changes while a timer runs. The
  // real list is checked after that.
  for (const auto& timer : std::vector(world.timing_list)) checked(timer).dual_timing(world.next_event);
  timing_event::remove_check(world.timing_list);
}

engine::routine game_base_ui::random_save() {
  // Begun, the autosave is finished before the program stops, as the controls' saves are.
  const engine::stop_hold begun;
  course::display_course(ids::course::auto_save);
  is_random_save = true;
  co_await engine::wait_seconds(0.1);
  const auto ticket = begin_save();
  while (!ticket->finished()) co_await engine::next_frame();
  // Lowered whether or not the save went well, so a failure does not block the next autosave.
  is_random_save = false;
  if (!saved_well(*ticket)) main_manager::global_tips("存档失败", 0);
}

}  // namespace game
