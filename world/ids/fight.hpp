#pragma once

#include <array>

#include "world/ids/event.hpp"
#include "world/ids/joined.hpp"

// Fights that the rules tell apart: a fight's id is the id of the event that prepares it. A rule
// that needs another fight names it here first.
namespace game::ids {

namespace fight {
// The bounty hunters that a bounty brings.
inline constexpr int xuanshang_zhuibu = 63;
// The fight that a lesson in theft can end in.
inline constexpr int xuexi_xingqie = 78;
// The purple peach trees deep in the peach garden, and the dark heart behind them.
inline constexpr int taolin_shenchu = event::taolin_shenchu;
inline constexpr int heian_xinzang = 396;
// 焚谷 followers raiding a village.
inline constexpr int fengu_jielue = 181;
// The ghost of the ghost festival, a duty of 万鬼宗.
inline constexpr int zhongyuan_egui = 193;
// The killers sent after a deserter of 蚀月.
inline constexpr int shiyue_zhuisha = 230;
// The incarnation of the locust plague.
inline constexpr int huangzai_huashen = 262;
// The five grades of the bureau's wanted men.
inline constexpr int tongji_jiaque = 453;
inline constexpr int tongji_yingsun = 454;
inline constexpr int tongji_egui = 455;
inline constexpr int tongji_zuiye = 456;
inline constexpr int tongji_tianzai = 457;
// A monster of the place where the player explores.
inline constexpr int difang_yaowu = 464;
// Two fights that may be lost without losing the life.
inline constexpr int survivable_351 = 351;
inline constexpr int survivable_353 = 353;
// The ghost that 万鬼宗 summons; the second summoning brings no return timer.
inline constexpr int zhaogui = 422;
inline constexpr int zhaogui_once = 424;
// One of the four guardians.
inline constexpr int sixiang_wei = 431;
// The tree demon of the bureau's ordinary task.
inline constexpr int zuoluan_shuyao = 460;
// The victims that 焚谷 wants for its god.
inline constexpr int fengu_jipin = 559;
// The kun, and the garuda of 千仞峰.
inline constexpr int kun = event::kun;
inline constexpr int jialouluo = event::shoulie_jialouluo;
// The fights in which the player may flee, in the order the game screen holds them.
inline constexpr std::array<int, 23> can_run = {
    xuanshang_zhuibu, xuexi_xingqie, taolin_shenchu, fengu_jielue, zhongyuan_egui, shiyue_zhuisha,
    huangzai_huashen, heian_xinzang, tongji_jiaque, tongji_yingsun, tongji_egui, tongji_zuiye,
    tongji_tianzai, difang_yaowu, survivable_351, survivable_353, zhaogui, zhaogui_once,
    sixiang_wei, zuoluan_shuyao, kun, fengu_jipin, jialouluo};
// Four blood butterflies join the enemies of the butterfly nest.
inline constexpr int chixuedie_chaoxue = 562;
// Partner 2 stays out of this fight.
inline constexpr int jingyao_bizhan = 575;
// The spider girl's wedding night.
inline constexpr int xinhun_qizi = 47;
// A demon slayer who follows the trail of demon air.
inline constexpr int diaocha_yaoqi = 51;
// A spar with, or an attack on, the selected character.
inline constexpr int qiecuo = 76;
inline constexpr int gongji = 77;
// Heaven's executioner.
inline constexpr int tianqian = 114;
// Asuras in heaven, and their king.
inline constexpr int axiuluo_qinrao = 363;
inline constexpr int axiuluo_wang = 364;
// The bandits after 靖瑶, and the guardian of water behind them.
inline constexpr int shanzei_qiang_jingyao = 415;
inline constexpr int xuanwu_wei = 416;
// The goddess of 焚谷 and her two swords.
inline constexpr int shenhua_gushu = 504;
// The test fight.
inline constexpr int ceshi = 583;
// The fights whose defeat does not end the life.
inline constexpr std::array<int, 10> survivable = {qiecuo, gongji, tianqian, survivable_351, survivable_353,
                                                    xuanwu_wei, zhaogui, zhaogui_once, chixuedie_chaoxue,
                                                    jingyao_bizhan};
}  // namespace fight

// Every fight above, which the content check finds among the event files as the event that
// prepares it.
inline constexpr auto all_fights = detail::joined(std::array{
    fight::xuanshang_zhuibu, fight::xuexi_xingqie, fight::taolin_shenchu, fight::heian_xinzang, fight::fengu_jielue,
    fight::zhongyuan_egui, fight::shiyue_zhuisha, fight::huangzai_huashen, fight::tongji_jiaque, fight::tongji_yingsun,
    fight::tongji_egui, fight::tongji_zuiye, fight::tongji_tianzai, fight::difang_yaowu, fight::survivable_351,
    fight::survivable_353, fight::zhaogui, fight::zhaogui_once, fight::sixiang_wei, fight::zuoluan_shuyao,
    fight::fengu_jipin, fight::kun, fight::jialouluo, fight::chixuedie_chaoxue, fight::jingyao_bizhan,
    fight::xinhun_qizi, fight::diaocha_yaoqi, fight::qiecuo, fight::gongji, fight::tianqian, fight::axiuluo_qinrao,
    fight::axiuluo_wang, fight::shanzei_qiang_jingyao, fight::xuanwu_wei, fight::shenhua_gushu, fight::ceshi},
    fight::can_run, fight::survivable);

}  // namespace game::ids
