#pragma once

#include <array>
#include <cstddef>

#include "world/item_type.hpp"

// The ids that code tests or queues by number, each named once. The content must hold every one
// of them where its kind says (the content check walks the `all_*` lists at the end); a rule that
// needs another id names it here first.
namespace game::ids {

// An item of the catalogue: its kind names the asset, its id the record in it.
struct item_id {
  item_type kind;
  int id;
};

// Traits (`deskill`), by what the rules do with them.
namespace deskill {
// A player from 千丘: event texts name his own land.
inline constexpr int qianqiu_chushen = 2;
// 元炁之躯: a training season draws twice the power.
inline constexpr int yuanqi_zhiqu = 13;
// 流落皇室: every rise of the bounty is one more.
inline constexpr int liuluo_huangshi = 21;
// 天命之人: kept out of the special-start offer.
inline constexpr int tianming_zhiren = 25;
// 武神: no age ends the body; pill 洗髓丹 is of no use, and past 2500 body art a rare herb appears.
inline constexpr int wushen = 26;
// 拾荒者: one more piece of every gain below the pink rank.
inline constexpr int shihuangzhe = 28;
// 妙手天成: one more piece of every gain that can be copied.
inline constexpr int miaoshou_tiancheng = 37;
// 筋骨迟钝: body-art gains shrink to 65 %.
inline constexpr int jingu_chidun = 46;
// 经脉尽断: body art never rises.
inline constexpr int jingmai_jinduan = 47;
// 不喜兵戈: no equipment.
inline constexpr int buxi_bingge = 48;
// A frail body that lives at most 80 years.
inline constexpr int duanshou = 49;
// 木灵之体: water and earth power turn into wood.
inline constexpr int muling_zhiti = 51;
// 天纵奇才: every skill is learnt at its highest level.
inline constexpr int tianzong_qicai = 52;
// 灵慧: intelligence follows power.
inline constexpr int linghui = 66;
// 武痴: intelligence follows body art.
inline constexpr int wuchi = 67;
}  // namespace deskill

// Trait combinations (`combo`), found when a life starts; they have no asset of the pack.
namespace combo {
// 清白之身: the bounty stays 0.
inline constexpr int qingbai_zhishen = 1;
// 亦正亦邪: justice changes the other way.
inline constexpr int yizheng_yixie = 3;
// Justice never rises above 0.
inline constexpr int xiedao = 7;
// Justice never falls below 0.
inline constexpr int zhengdao = 8;
}  // namespace combo

// Events (`event_talk`) that the rules queue, open, offer or tell apart.
namespace event {
// The idle season, and the training season that takes turns with it when the pool runs dry.
inline constexpr int idle_season = 41;
inline constexpr int training_season = 153;
// The random ordinary event: it shows an event drawn from the ordinary pool.
inline constexpr int ordinary = 388;
// The text-only follow-up that add_string_event queues.
inline constexpr int text_event = 300;
// Death by age up to 120, and death past it.
inline constexpr int death_by_age = 66;
inline constexpr int death_past_old_age = 512;
// A body-art master of 武神 ascends.
inline constexpr int body_art_ascension = 155;
// The first realm of rank 3: 千仞峰 opens.
inline constexpr int first_rank_3 = 580;
// The rare herb deep in the lost forest that 武神 finds past 2500 body art.
inline constexpr int zhengui_caoyao = 547;
// 靖瑶 points at the thunder sea: the east sea opens.
inline constexpr int leitinghai_open = 494;
// The kun surfaces, every ten years while the world has one; its fight.
inline constexpr int kun = 493;
// The peach garden is found, the twentieth year after its timer starts.
inline constexpr int taohuayuan_found = 79;
// The divine-item panel, offered once the first divine item is gained.
inline constexpr int shenqi_yangcheng = 506;
// A beating in the story of 379, softened in the content-reduced mode.
inline constexpr int quanda_jiaoti = 381;

// The activities of the places when a life starts (their captions in map_tool).
inline constexpr int jubaofang = 323;
inline constexpr int paimaichang = 211;
inline constexpr int nuli_shichang = 163;
inline constexpr int shanhaisi_benbu = 397;
inline constexpr int tiejiangpu = 412;
inline constexpr int suanming_tan = 399;
inline constexpr int gongfa_shangdian = 544;
inline constexpr int zhuangbei_shangdian = 586;
inline constexpr int tansuo = 264;
inline constexpr int caiji_caoyao_mishi_senlin = 401;
inline constexpr int caiji_cailiao_mishi_senlin = 402;
inline constexpr int caiji_caoyao_mishi_shenchu = 462;
inline constexpr int caiji_cailiao_mishi_shenchu = 463;
inline constexpr int qiwu = 414;
inline constexpr int cai_shuilingshi = 495;
inline constexpr int caiji_jiaoxiao = 496;
inline constexpr int qianmian_renying = 575;
inline constexpr int jianli_jiayuan = 499;
inline constexpr int caiji_yaocai_leitinghai = 577;
inline constexpr int shoulie_jialouluo = 582;
inline constexpr int xunzhao_qingxi_jiangjun = 592;
inline constexpr int caiji_caoyao_luoxiagu = 398;
inline constexpr int caiji_caoyao_qingmingshan = 400;
inline constexpr int wanjianchi = 55;
inline constexpr int caiji_caoyao_taohuayuan = 218;
inline constexpr int taolin_shenchu = 175;

// The ordinary events that a new life's pool holds, each drawn once by the random ordinary event.
inline constexpr std::array<int, 50> ordinary_pool = {
    67,  68,  69,  70,  71,  73,  74,  75,  82,  88,  92,  96,  100, 107, 108, 131, 135,
    136, 137, 156, 181, 186, 190, 195, 292, 295, 318, 356, 357, 373, 377, 378, 405, 413,
    418, 471, 513, 516, 519, 522, 525, 528, 529, 530, 531, 532, 564, 565, 566, 589};
}  // namespace event

// Fights: a fight's id is the id of the event that prepares it.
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
}  // namespace fight

// Buffs.
namespace buff {
// Every larger action costs five points less.
inline constexpr int thrifty = 12;
}  // namespace buff

// Skills.
namespace skill {
// The two skills that every character is made with.
inline constexpr int lingli_chongji = 1;
inline constexpr int tishu_daji = 2;
// 御火术: needed to use a fire.
inline constexpr int yuhuo_shu = 47;
}  // namespace skill

// Tutorials (`course`).
namespace course {
// Shown when the game screen opens.
inline constexpr int xingdongli = 1;
inline constexpr int shijian_xuanze = 2;
// Shown at the first change of the bounty.
inline constexpr int xuanshang = 7;
}  // namespace course

// Extra activities (`extra_activaty`).
namespace extra_activaty {
// Selling, open everywhere from the start of a life.
inline constexpr int chushou_wupin = 1;
// The divine-item panel (event shenqi_yangcheng).
inline constexpr int shenqi_yangcheng = 7;
}  // namespace extra_activaty

// Rebirth levels, by their place in the asset.
namespace rebirth_level {
// Every level adds 5 % to the soul fragments a life ends with.
inline constexpr int soul_fragment_bonus = 3;
}  // namespace rebirth_level

// Achievements of the title menu's handbook; they have no asset of the pack.
namespace achievement {
// A body-art master ascends.
inline constexpr int body_art_ascension = 3;
}  // namespace achievement

// Items, by kind.
namespace item {
namespace danyao {
// Every pill has an effect of its own (item::replace_danyao_info).
inline constexpr item_id juling_dan{item_type::danyao, 0};
inline constexpr item_id ningyuan_dan{item_type::danyao, 1};
inline constexpr item_id peiyuan_san{item_type::danyao, 2};
inline constexpr item_id chiyan_dan{item_type::danyao, 3};
inline constexpr item_id duangu_dan{item_type::danyao, 4};
inline constexpr item_id jinsui_dan{item_type::danyao, 5};
inline constexpr item_id yirong_dan{item_type::danyao, 6};
inline constexpr item_id dahuan_dan{item_type::danyao, 7};
inline constexpr item_id qingxin_dan{item_type::danyao, 8};
inline constexpr item_id longyan_dan{item_type::danyao, 9};
// Usable while its timer is below 3.
inline constexpr item_id bitian_dan{item_type::danyao, 10};
// Of no use to 武神.
inline constexpr item_id xisui_dan{item_type::danyao, 11};
inline constexpr item_id baicao_huichun_dan{item_type::danyao, 12};
inline constexpr item_id niepan_dan{item_type::danyao, 13};
inline constexpr item_id huming_dan{item_type::danyao, 14};
inline constexpr item_id meixin_dan{item_type::danyao, 15};
// Taken once.
inline constexpr item_id bishui_dan{item_type::danyao, 16};
inline constexpr item_id huadu_dan{item_type::danyao, 17};
}  // namespace danyao

namespace wupin {
// The entry token of a sect: only for one who has none.
inline constexpr item_id rumen_lingpai{item_type::wupin, 16};
// Only the main player may use it.
inline constexpr item_id lunhui_zhu{item_type::wupin, 19};
}  // namespace wupin

namespace fabao {
// The three forms of one linked treasure: a new form replaces the old.
inline constexpr std::array<item_id, 3> sansheng_jing = {
    {{item_type::fabao, 1}, {item_type::fabao, 2}, {item_type::fabao, 3}}};
}  // namespace fabao

namespace poisonous_insects {
// Every gu insect has an effect of its own (item::replace_poisonous_insects_info).
inline constexpr item_id yicai_xingdie_gu{item_type::poisonous_insects, 0};
inline constexpr item_id qingfu_gu{item_type::poisonous_insects, 1};
inline constexpr item_id qingchan_gu{item_type::poisonous_insects, 2};
inline constexpr item_id jinsi_gu{item_type::poisonous_insects, 3};
}  // namespace poisonous_insects
}  // namespace item

namespace detail {

// The lists one after the other, as one list.
template <class T, std::size_t... N>
constexpr auto joined(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> all{};
  std::size_t at = 0;
  const auto append = [&](const auto& part) {
    for (const T& value : part) all.at(at++) = value;
  };
  (append(parts), ...);
  return all;
}

}  // namespace detail

// Every id above, by kind, for the content check to walk: a constant added above joins its list.
inline constexpr std::array all_deskills = {
    deskill::qianqiu_chushen, deskill::yuanqi_zhiqu, deskill::liuluo_huangshi, deskill::tianming_zhiren,
    deskill::wushen, deskill::shihuangzhe, deskill::miaoshou_tiancheng, deskill::jingu_chidun,
    deskill::jingmai_jinduan, deskill::buxi_bingge, deskill::duanshou, deskill::muling_zhiti,
    deskill::tianzong_qicai, deskill::linghui, deskill::wuchi};
inline constexpr std::array all_combos = {combo::qingbai_zhishen, combo::yizheng_yixie, combo::xiedao,
                                          combo::zhengdao};
inline constexpr auto all_events = detail::joined(
    std::array{event::idle_season, event::training_season, event::ordinary, event::text_event, event::death_by_age,
               event::death_past_old_age, event::body_art_ascension, event::first_rank_3, event::zhengui_caoyao,
               event::leitinghai_open, event::kun, event::taohuayuan_found, event::shenqi_yangcheng,
               event::quanda_jiaoti, event::jubaofang, event::paimaichang, event::nuli_shichang,
               event::shanhaisi_benbu, event::tiejiangpu, event::suanming_tan, event::gongfa_shangdian,
               event::zhuangbei_shangdian, event::tansuo, event::caiji_caoyao_mishi_senlin,
               event::caiji_cailiao_mishi_senlin, event::caiji_caoyao_mishi_shenchu,
               event::caiji_cailiao_mishi_shenchu, event::qiwu, event::cai_shuilingshi, event::caiji_jiaoxiao,
               event::qianmian_renying, event::jianli_jiayuan, event::caiji_yaocai_leitinghai,
               event::shoulie_jialouluo, event::xunzhao_qingxi_jiangjun, event::caiji_caoyao_luoxiagu,
               event::caiji_caoyao_qingmingshan, event::wanjianchi, event::caiji_caoyao_taohuayuan,
               event::taolin_shenchu},
    event::ordinary_pool);
// A fight is checked as the event that prepares it.
inline constexpr std::array all_fights = fight::can_run;
inline constexpr std::array all_buffs = {buff::thrifty};
inline constexpr std::array all_skills = {skill::lingli_chongji, skill::tishu_daji, skill::yuhuo_shu};
inline constexpr std::array all_courses = {course::xingdongli, course::shijian_xuanze, course::xuanshang};
inline constexpr std::array all_extra_activities = {extra_activaty::chushou_wupin, extra_activaty::shenqi_yangcheng};
inline constexpr std::array all_rebirth_levels = {rebirth_level::soul_fragment_bonus};
inline constexpr std::array all_achievements = {achievement::body_art_ascension};
inline constexpr auto all_items = detail::joined(
    std::array{item::danyao::juling_dan, item::danyao::ningyuan_dan, item::danyao::peiyuan_san,
               item::danyao::chiyan_dan, item::danyao::duangu_dan, item::danyao::jinsui_dan,
               item::danyao::yirong_dan, item::danyao::dahuan_dan, item::danyao::qingxin_dan,
               item::danyao::longyan_dan, item::danyao::bitian_dan, item::danyao::xisui_dan,
               item::danyao::baicao_huichun_dan, item::danyao::niepan_dan, item::danyao::huming_dan,
               item::danyao::meixin_dan, item::danyao::bishui_dan, item::danyao::huadu_dan,
               item::wupin::rumen_lingpai, item::wupin::lunhui_zhu,
               item::poisonous_insects::yicai_xingdie_gu, item::poisonous_insects::qingfu_gu,
               item::poisonous_insects::qingchan_gu, item::poisonous_insects::jinsi_gu},
    item::fabao::sansheng_jing);

// ---- Combat: the combatant, the battle set-up, statuses and the damage pipeline.

namespace fight {
// The tribunal of heaven: enemies grow with the level of the player's war spirit (buff 11).
inline constexpr int tianqian_shenpan = 230;
// The shadow guard's duel: the player dodges surely, five times against 木天钰.
inline constexpr int yingwei_duijue = 431;
// The blood-butterfly nest: four butterflies join the enemy side.
inline constexpr int chixuedie_chaoxue = 562;
// Partner 2 stays out of this fight.
inline constexpr int jingyao_bizhan = 575;
}  // namespace fight

namespace fight_partner {
// The partner who never joins a battle.
inline constexpr int qiuji = 4;
// The partner whose bitter-bead charm halves her body-art defence.
inline constexpr int jingyao = 2;
}  // namespace fight_partner

namespace fight_skill {
inline constexpr int lingli_chongji = 1;
inline constexpr int tishu_daji = 2;
inline constexpr int feilei = 4;
inline constexpr int xuegu = 7;
inline constexpr int lianti_low = 8;
inline constexpr int lianling_low = 9;
inline constexpr int lianti_mid = 10;
inline constexpr int lianling_mid = 11;
inline constexpr int niepan_zhiqu = 14;
inline constexpr int fenghuang_yuhuo = 15;
inline constexpr int daxuedan = 16;
inline constexpr int xitian_dafa = 21;
inline constexpr int jingang_buhuai = 22;
inline constexpr int houtu_zhiti = 23;
inline constexpr int leiting_chui = 25;
inline constexpr int huochong = 26;
inline constexpr int shuiling_zhiti = 29;
inline constexpr int qingmu_suofu = 36;
inline constexpr int fenghuang_zhiyu = 42;
inline constexpr int jushou_zhiti = 44;
inline constexpr int shengming_qiangren = 45;
inline constexpr int yanling_zhiti = 50;
inline constexpr int tongpao_zhiyi = 60;
inline constexpr int liaoyuan_huo = 63;
inline constexpr int hanshui_shi = 64;
inline constexpr int chunfeng_hua = 65;
inline constexpr int houtu_dun = 66;
inline constexpr int leiming_zhi = 67;
inline constexpr int jinlei_zhan = 68;
inline constexpr int kumu_fengchun = 69;
inline constexpr int canghai_bo = 70;
inline constexpr int fentian_yan = 71;
inline constexpr int shanyue_bi = 72;
inline constexpr int wandu_zhang = 73;
inline constexpr int shixin_du = 74;
inline constexpr int liufeng_bu = 75;
inline constexpr int xuying_bu = 76;
inline constexpr int fengxing_zhiti = 81;
inline constexpr int wanfa_bujin = 85;
inline constexpr int chixuedie_gu = 88;
inline constexpr int chixuedie_ji = 89;
inline constexpr int meigu_zhiti = 91;
inline constexpr int jianxin_tongming = 92;
inline constexpr int fenyu_jue = 93;
inline constexpr int yuanli_huti = 94;
}  // namespace fight_skill

namespace fight_buff {
inline constexpr int xuanqing_zhidu = 5;
inline constexpr int light_injury = 6;
inline constexpr int heavy_injury = 7;
inline constexpr int zhanyi = 11;
}  // namespace fight_buff

namespace fight_deskill {
inline constexpr int zhuwang_zhizi = 1;
inline constexpr int zhanchang_xianfeng = 20;
inline constexpr int wusheng = 26;
inline constexpr int baidu_buqin = 36;
inline constexpr int lianxiang_xiyu = 40;
inline constexpr int siji_lunzhuan = 51;
inline constexpr int shiyao_zhe = 57;
inline constexpr int qingdeng_dushou = 61;
inline constexpr int tizhi_xuruo = 65;
inline constexpr int chixuedie_zhu = 68;
}  // namespace fight_deskill

namespace fight_combo {
// The couple's bond: trait 40 strikes the other sex harder instead of weaker.
inline constexpr int yuanyang_xiangqi = 12;
}  // namespace fight_combo

namespace fight_course {
inline constexpr int jianyi_effect = 12;
}  // namespace fight_course

namespace zhuangbei {
inline constexpr int liexiao_qiang = 0;
inline constexpr int tiegu_quantao = 1;
inline constexpr int jiaoxiao_jian = 2;
inline constexpr int hanshan_chui = 3;
inline constexpr int pojun_qiang = 5;
inline constexpr int longyuan_zhenhai_jia = 9;
inline constexpr int qingnang_zhui = 10;
inline constexpr int qiushui_jian = 11;
inline constexpr int jianglong_gun = 12;
inline constexpr int diancang_zhihuan = 13;
inline constexpr int chiyan_dao = 14;
inline constexpr int youlong_bian = 15;
inline constexpr int kuzhu_fu = 17;
inline constexpr int duanyue_dao = 18;
inline constexpr int xuantie_wufeng_chi = 19;
inline constexpr int qingshuang_jian = 20;
inline constexpr int taie_canjian = 21;
inline constexpr int zijin_chui = 22;
inline constexpr int baila_qiang = 23;
inline constexpr int xuangui_jia = 24;
inline constexpr int taoyao_jian = 25;
inline constexpr int liuli_taoxian_suo = 26;
}  // namespace zhuangbei

namespace fabao {
inline constexpr int tishen_zhiren = 0;
inline constexpr int bixie_jianxin = 1;
inline constexpr int wanyi_jianxin = 3;
inline constexpr int qinghe_jianxia = 4;
}  // namespace fabao

namespace wupin {
inline constexpr int yinhun_deng = 4;
inline constexpr int mo_dao_shi = 14;
inline constexpr int zhan_gu = 15;
}  // namespace wupin

namespace god_item {
inline constexpr int fenghuang_gu_renou = 0;
inline constexpr int bihai_baoluo = 1;
}  // namespace god_item

}  // namespace game::ids
