/*
 * Registers events that act mostly on the future: handlers queue a later event with a year timer,
 * add or remove ids in the ordinary event pool, or set fields of the shared special_value that
 * other code reads. Some also change the player at once. Several form chains, where one event's
 * handler arms or pools the next, so changing an id or a delay here shifts a whole storyline.
 */
#include <algorithm>

#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/int_conversion.hpp"

// Events that change what comes later: they edit the ordinary pool, set timers and open
// activities or storyline flags.

namespace game {

namespace {

using effect_steps::add_year_timer;
using effect_steps::pool_remove;

// The wanderer's pact: he asks to meet again in four to seven years.
void wanderer_pact(event_system& panel, event_talk&) {
  // The upper bound of range is not included, so 4, 8 draws 4, 5, 6 or 7 years.
  add_year_timer(checked(panel.sp), ids::event::youxia_fuyue, engine::random::range(4, 8));
}

// The stipend renews itself every three years. A continued life reopens this event with its
// renewal still waiting, so a second chain is never started.
void stipend(event_system& panel, event_talk&) {
  checked(panel.p).change_money(3);
  special_value& world = checked(panel.sp);
  // Each stipend arms the next one, and lijin_dingyue below arms the first, so the chain carries
  // on as long as this handler keeps running.
  if (!effect_steps::has_year_timer(world, ids::event::lijin_lingqu)) add_year_timer(world, ids::event::lijin_lingqu, 3);
}

}  // namespace

void add_schedule_effects(event_effect_table& table) {
  // Takes both rumours out of the ordinary pool together.
  table.add(ids::event::jiucheng_xiaoxi, [](event_system& panel, event_talk&) {
    pool_remove(checked(panel.sp), ids::event::nuli_shichang_chuanwen);
    pool_remove(checked(panel.sp), ids::event::shiren_chuanwen);
  });
  table.add(ids::event::sishu_rumen,
            [](event_system& panel, event_talk&) { add_year_timer(checked(panel.sp), ids::event::sishu_jieye, 3); });
  table.add(ids::event::renou_xuetu,
            [](event_system& panel, event_talk&) { checked(panel.sp).add_extra_activaty(ids::extra_activaty::dazao_wupin); });
  table.add(ids::event::shuyuan_jiaoxi, [](event_system& panel, event_talk&) {
    checked(panel.p).change_money(-20);
    checked(panel.sp).is_can_intelligence = true;
  });
  // Strength and the trait come at once; the follow-up event arrives after 4 to 7 years, drawn
  // when this event runs.
  table.add(ids::event::moluo_qiyue, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    hero.element_add(3, element::physical);
    hero.this_deskills.push_back(ids::deskill::moluo_shitu);
    add_year_timer(checked(panel.sp), ids::event::moluo_huisheng, engine::random::range(4, 8));
  });
  table.add(ids::event::guizhai_zhenxiang,
            [](event_system& panel, event_talk&) { pool_remove(checked(panel.sp), ids::event::guizhai_chuanwen); });
  table.add(ids::event::youxia_yue, wanderer_pact);
  // Puts youxia_yue into the ordinary pool. When that event comes up, wanderer_pact arms the timer
  // for the next meeting, so this handler only opens the chain and sets no timer itself.
  table.add(ids::event::youxia_xiangzhu, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    hero.change_justice(2);
    hero.change_body_art(-2);
    checked(panel.sp).ordinary_event_pool.push_back(ids::event::youxia_yue);
  });
  // Opens the same chain as youxia_xiangzhu, but without the change to justice and body art.
  table.add(ids::event::youxia_huijian, [](event_system& panel, event_talk&) {
    checked(panel.sp).ordinary_event_pool.push_back(ids::event::youxia_yue);
  });
  table.add(ids::event::wanhua_wunian, [](event_system& panel, event_talk&) {
    checked(panel.p).change_body_art(-2);
    add_year_timer(checked(panel.sp), ids::event::wanhua_houshi, 1);
  });
  table.add(ids::event::fengu_daoxiang,
            [](event_system& panel, event_talk&) { checked(panel.sp).fengujiaotulu_is_badaoxiangzhu = true; });
  // Starts the stipend chain: the first payment comes after three years, and the stipend handler
  // renews it from then on.
  table.add(ids::event::lijin_dingyue,
            [](event_system& panel, event_talk&) { add_year_timer(checked(panel.sp), ids::event::lijin_lingqu, 3); });
  table.add(ids::event::lijin_lingqu, stipend);
  table.add(ids::event::yanshou_qiyuan, [](event_system& panel, event_talk&) { 
    // A reference, so the sum is written back into the world's own counter. add_clamped stands in
    // for a plain +, which would be undefined behaviour if the int overflowed.
    int& years = checked(panel.sp).extra_life_num;
    years = add_clamped(years, 40);
  });
  table.add(ids::event::jubao_chongxin, [](event_system& panel, event_talk&) { checked(panel.sp).jubao_timer = 0; });
}

}  // namespace game
