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
// 天命之人: kept out of the special-start offer; every level-5 grant of a skill comes to him.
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
// 精力十足: every larger action costs five points less.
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
// 剑一令, the token the jianyi sect asks of an entrant: only for one who has no sect.
inline constexpr item_id jianyi_ling{item_type::wupin, 16};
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

// ---- Buffs, skills, sects, tasks, calendar, timers and the world disaster.

namespace event {
// Sect duties of the shanhai bureau: the ones a member waits for, dropped when he leaves.
inline constexpr int shanhai_jinsheng_kaohe = 561;
inline constexpr int shanhai_jiucha = 503;
inline constexpr int shanhai_nianzhong_kaohe = 207;
inline constexpr int shanhai_zhiwei_jiang = 206;
inline constexpr int shanhai_zhiwei_sheng = 205;
inline constexpr int shanhai_tongji_xuanshang = 203;
inline constexpr int shanhai_xunluo = 202;
inline constexpr int shanhai_chunji_dianmao = 201;
inline constexpr int shanhai_huiwen = 200;
inline constexpr int shanhai_jiean = 199;
// What waits for someone outside the bureau and the fengu sect: dropped when he joins.
inline constexpr int fengu_yaoyue = 75;
inline constexpr int fengu_xinshi = 181;
inline constexpr int shanhai_zhaomu = 76;
inline constexpr int shanhai_zhaolan = 139;
inline constexpr int xuanshang_zhuibu = 63;
inline constexpr int nuli_shichang_chuanwen = 131;
// Sect activities.
inline constexpr int fengu_zhunbei_jipin = 558;
inline constexpr int fengu_xinyang_huodong = 560;
inline constexpr int shiyue_gu_shi = 541;
inline constexpr int tianting_renjian = 358;
inline constexpr int wangui_zhaogui = 422;
inline constexpr int zongmen_zahuo = 430;
inline constexpr int wangui_chakan_yugui = 228;
inline constexpr int hehuan_meishu = 447;
inline constexpr int hehuan_caibu = 436;
inline constexpr int jianyi_jiandao_chuanshou = 441;
inline constexpr int zongmen_renwu = 449;
// Fengu ranks: the offering a member owes every five years, and the first rank 6.
inline constexpr int fengu_gongfeng = 221;
inline constexpr int fengu_rank_six = 225;
// The world disaster: the bureau's notice at place 0, the bureau's task, and the locust fight.
inline constexpr int jinji_bangwen = 435;
inline constexpr int zainan_renwu = 406;
inline constexpr int huangzai_fight = 262;
}  // namespace event

namespace buff {
inline constexpr int tishu_sun_1 = 1;
inline constexpr int tishu_sun_2 = 2;
inline constexpr int lingli_sun_1 = 3;
inline constexpr int qingshang = 6;
inline constexpr int zhongshang = 7;
inline constexpr int zainan_hufu = 9;
inline constexpr int gu_zhou = 10;
}  // namespace buff

namespace deskill {
inline constexpr int shanhai_shijia = 12;
inline constexpr int moluo_shitu = 23;
// 百病不侵.
inline constexpr int baibing_buqin = 36;
// 清心寡欲.
inline constexpr int qingxin_guayu = 40;
inline constexpr int wuxing_kuai = 45;
}  // namespace deskill

namespace skill {
inline constexpr int jushou_zhiqu = 44;
inline constexpr int fengu_huoshu = 46;
inline constexpr int duanti_jue = 55;
inline constexpr int yinqi_jue = 56;
inline constexpr int fanan_yin = 57;
// 同袍之谊: the bureau's comradeship, harder hits beside other humans.
inline constexpr int tongpao_zhiyi = 60;
inline constexpr int zhansha = 78;
inline constexpr int tianfa = 82;
inline constexpr int shiyue_yanggu = 86;
}  // namespace skill

namespace item::wupin {
// The bureau's casket handed out with the task against a locust plague.
inline constexpr item_id wanxiang_xia{item_type::wupin, 18};
}  // namespace item::wupin

namespace course {
inline constexpr int skill_exp = 6;
inline constexpr int jianyi = 8;
}  // namespace course

namespace place {
// The capital, where the bureau posts its notices.
inline constexpr int jiuluo = 0;
// The place that holds the trace of partner 2 while she is with the player.
inline constexpr int partner_two_trace = 5;
}  // namespace place

namespace partner {
inline constexpr int jingyao = 2;
}  // namespace partner

// ---- Combat: the combatant, the battle set-up, statuses and the damage pipeline.

namespace fight {
// Four blood butterflies join the enemies of the butterfly nest.
inline constexpr int chixuedie_chaoxue = 562;
// Partner 2 stays out of this fight.
inline constexpr int jingyao_bizhan = 575;
}  // namespace fight

// Partners that battles tell apart.
namespace partner {
// She never joins a battle.
inline constexpr int qiuji = 4;
}  // namespace partner

namespace skill {
// 飞雷功法: first strike.
inline constexpr int feilei = 4;
// 血蛊: one hp, power and body art doubled.
inline constexpr int xuegu = 7;
// The training manuals: a little more body art or power for the battle.
inline constexpr int lianti_low = 8;
inline constexpr int lianling_low = 9;
inline constexpr int lianti_mid = 10;
inline constexpr int lianling_mid = 11;
// 涅槃之躯: one rebirth at full hp.
inline constexpr int niepan_zhiqu = 14;
// The phoenix doll's fire and healing.
inline constexpr int fenghuang_yuhuo = 15;
inline constexpr int fenghuang_zhiyu = 42;
// 大血丹: attacks and defences cut, hp doubled.
inline constexpr int daxuedan = 16;
// 吸天大法: feeds on the fighters already on the field.
inline constexpr int xitian_dafa = 21;
// 金刚不坏: every hit capped by the realm gap.
inline constexpr int jingang_buhuai = 22;
// 厚土之体: 500 hp more.
inline constexpr int houtu_zhiti = 23;
// A hammer art that the earth-shaking hammer does not raise.
inline constexpr int leiting_chui = 25;
// The firearm shot.
inline constexpr int huochong = 26;
// 水灵之体: every hit taken turns to water.
inline constexpr int shuiling_zhiti = 29;
// 青木锁缚: binds one foe's body-art attack.
inline constexpr int qingmu_suofu = 36;
// 巨兽之躯: half the speed, hp by age.
// 生命强韧: heals a tenth at each turn end.
inline constexpr int shengming_qiangren = 45;
// 炎灵之体: fire hits a tenth harder.
inline constexpr int yanling_zhiti = 50;
// 同袍之谊: harder hits beside other humans.
// The element arts and their riders.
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
// 风行之体: wind dodges twice as often.
inline constexpr int fengxing_zhiti = 81;
// 万法不侵: no status, no defence cut.
inline constexpr int wanfa_bujin = 85;
// 赤血蝶蛊 and the butterflies' own bite.
inline constexpr int chixuedie_gu = 88;
inline constexpr int chixuedie_ji = 89;
// The sect bodies: charm, sword intent, the ghost shield, incense.
inline constexpr int meigu_zhiti = 91;
inline constexpr int jianxin_tongming = 92;
inline constexpr int fenyu_jue = 93;
inline constexpr int yuanli_huti = 94;
}  // namespace skill

namespace buff {
// 玄青之毒: a fifth of the hp gone when a battle starts.
inline constexpr int xuanqing_zhidu = 5;
// The injuries a battle leaves.
// 战意: the killers of 蚀月 grow with its level.
inline constexpr int zhanyi = 11;
}  // namespace buff

namespace deskill {
// 猪王之子: the world's bonus of maximum hp.
inline constexpr int zhuwang_zhizi = 1;
// 战场先锋: a tenth more power for the main player.
inline constexpr int zhanchang_xianfeng = 20;
// 百毒不侵: poison does no harm.
// 怜香惜玉: hits on the same sex harder, on the other weaker.
// 试药者: every poison laid is stronger by half the pills taken.
inline constexpr int shiyao_zhe = 57;
// 青灯独守: less hp, stronger ghosts.
inline constexpr int qingdeng_dushou = 61;
// 体质虚弱: half the hp.
inline constexpr int tizhi_xuruo = 65;
// 赤血蝶主: the butterflies shield their master.
inline constexpr int chixuedie_zhu = 68;
}  // namespace deskill

namespace combo {
// 鸳鸯相契: 怜香惜玉 strikes the other sex harder instead.
inline constexpr int yuanyang_xiangqi = 12;
}  // namespace combo

namespace course {
// The sword intent's extra hit.
inline constexpr int jianyi_effect = 12;
}  // namespace course

namespace item {
namespace zhuangbei {
inline constexpr item_id liexiao_qiang{item_type::zhuangbei, 0};
inline constexpr item_id tiegu_quantao{item_type::zhuangbei, 1};
inline constexpr item_id jiaoxiao_jian{item_type::zhuangbei, 2};
inline constexpr item_id hanshan_chui{item_type::zhuangbei, 3};
inline constexpr item_id pojun_qiang{item_type::zhuangbei, 5};
inline constexpr item_id longyuan_zhenhai_jia{item_type::zhuangbei, 9};
inline constexpr item_id qingnang_zhui{item_type::zhuangbei, 10};
inline constexpr item_id qiushui_jian{item_type::zhuangbei, 11};
inline constexpr item_id jianglong_gun{item_type::zhuangbei, 12};
inline constexpr item_id diancang_zhihuan{item_type::zhuangbei, 13};
inline constexpr item_id chiyan_dao{item_type::zhuangbei, 14};
inline constexpr item_id youlong_bian{item_type::zhuangbei, 15};
inline constexpr item_id kuzhu_fu{item_type::zhuangbei, 17};
inline constexpr item_id duanyue_dao{item_type::zhuangbei, 18};
inline constexpr item_id xuantie_wufeng_chi{item_type::zhuangbei, 19};
inline constexpr item_id qingshuang_jian{item_type::zhuangbei, 20};
inline constexpr item_id taie_canjian{item_type::zhuangbei, 21};
inline constexpr item_id zijin_chui{item_type::zhuangbei, 22};
inline constexpr item_id baila_qiang{item_type::zhuangbei, 23};
inline constexpr item_id xuangui_jia{item_type::zhuangbei, 24};
inline constexpr item_id taoyao_jian{item_type::zhuangbei, 25};
inline constexpr item_id liuli_taoxian_suo{item_type::zhuangbei, 26};
}  // namespace zhuangbei

namespace fabao {
// Draws one foe away from a party of two or more.
inline constexpr item_id tishen_zhiren{item_type::fabao, 0};
// Harder hits on anyone but a human.
inline constexpr item_id bixie_jianxin{item_type::fabao, 1};
// Sword arts and swords carried raise every sword hit.
inline constexpr item_id wanyi_jianxin{item_type::fabao, 3};
// The special name's sword case: sword intent on every hit.
inline constexpr item_id qinghe_jianxia{item_type::fabao, 4};
}  // namespace fabao

namespace wupin {
// Ghosts of the player's side fight a fifth better.
inline constexpr item_id yanghun_deng{item_type::wupin, 4};
// The main player's own hits, a tenth and a fifth harder.
inline constexpr item_id mo_dao_shi{item_type::wupin, 14};
inline constexpr item_id zhan_gu{item_type::wupin, 15};
}  // namespace wupin

namespace god_item {
// The helpers they call into a battle.
inline constexpr item_id fenghuang_gu_renou{item_type::god_item, 0};
inline constexpr item_id bihai_baoluo{item_type::god_item, 1};
}  // namespace god_item
}  // namespace item

// ---- Events: the answers' own handlers, the flow of a life and the plain story events.

namespace event {
// The two openings of a life, one drawn at random, and the introduction that follows.
inline constexpr int kaichang_jiming = 0;
inline constexpr int kaichang_pomiao = 4;
inline constexpr int shijie_jieshao = 30;
// A life that starts as a man.
inline constexpr int nanshen = 3;
// Pool and schedule edits: news that closes old rumours, a school and its end, a wanderer's pact.
inline constexpr int jiucheng_xiaoxi = 7;
inline constexpr int shiren_chuanwen = 318;
inline constexpr int sishu_rumen = 8;
inline constexpr int sishu_jieye = 37;
inline constexpr int guizhai_chuanwen = 107;
inline constexpr int guizhai_zhenxiang = 100;
inline constexpr int youxia_yue = 103;
inline constexpr int youxia_fuyue = 104;
inline constexpr int youxia_xiangzhu = 141;
inline constexpr int youxia_huijian = 142;
inline constexpr int moluo_qiyue = 93;
inline constexpr int moluo_huisheng = 315;
// The flower omen that returns across lives: 150 reads it, 152 after five years, 151 after 25.
inline constexpr int wanhua_yuyan = 150;
inline constexpr int wanhua_ershiwu = 151;
inline constexpr int wanhua_wunian = 152;
inline constexpr int wanhua_houshi = 61;
inline constexpr int wanhua_shanmen = 138;
// A small stipend that renews itself every three years.
inline constexpr int lijin_dingyue = 290;
inline constexpr int lijin_lingqu = 291;
// The bureau's grudge against a wanted man, dropped when a bounty is paid off.
inline constexpr int shanhai_xuanshang_zhuibu = 533;
// Flow events that rewrite their own text or answers.
inline constexpr int jipin_guiling = 48;
inline constexpr int renou_chuanwen = 70;
inline constexpr int renou_xuetu = 72;
inline constexpr int shuyuan_jiaoxi = 84;
inline constexpr int fengu_daoxiang = 182;
inline constexpr int yizhou_jianwen = 186;
inline constexpr int xuanshang_goubi = 196;
inline constexpr int yanshou_qiyuan = 299;
inline constexpr int milu = 301;
inline constexpr int yuanqi_ganying = 306;
inline constexpr int huanrong_xiaoshi = 345;
inline constexpr int qingjia_dangchan = 380;
inline constexpr int jubao_chongxin = 505;
inline constexpr int huajiu_yingchou = 590;
inline constexpr int yaoshou_zhengzha = 91;
inline constexpr int weiyong_tianfu = 601;
// Events whose answers do something of their own when pressed.
inline constexpr int zongmen_shangdian = 167;
inline constexpr int zongmen_shangdian_gui = 426;
inline constexpr int qingli_guchong = 231;
inline constexpr int cuilian = 232;
inline constexpr int zongmen_cangjing = 233;
inline constexpr int caiyao_fenliang = 261;
inline constexpr int kezhan = 408;
inline constexpr int putong_renwu = 458;
inline constexpr int zuoluan_shuyao = 460;
inline constexpr int liuluohuangshi_gongfa = 468;
inline constexpr int xuexi_gongfa = 469;
inline constexpr int gongfa_chongkai = 470;
inline constexpr int rongguishu = 479;
inline constexpr int neidan_xiulian = 487;
inline constexpr int youyi = 497;
inline constexpr int wuxing = 508;
inline constexpr int caiji_duwu = 535;
inline constexpr int caiji_guyin = 536;
inline constexpr int yiwang_jineng = 574;
inline constexpr int julingzhen = 578;
}  // namespace event

namespace achievement {
// The inn that drugs its guests, exposed by a healer of the bureau.
inline constexpr int heidian = 19;
}  // namespace achievement

namespace course {
// The fortune teller's stall.
inline constexpr int suanming = 13;
}  // namespace course

namespace extra_activaty {
// Forging at a smithy, and the technique library of the exiled prince.
inline constexpr int dazao_wupin = 4;
inline constexpr int liuluo_gongfa = 5;
}  // namespace extra_activaty

// The events' ids by kind, joined into the lists below.
namespace events {
inline constexpr std::array events = {
    event::kaichang_jiming, event::kaichang_pomiao, event::shijie_jieshao, event::nanshen,
    event::jiucheng_xiaoxi, event::shiren_chuanwen, event::sishu_rumen, event::sishu_jieye,
    event::guizhai_chuanwen, event::guizhai_zhenxiang, event::youxia_yue, event::youxia_fuyue,
    event::youxia_xiangzhu, event::youxia_huijian, event::moluo_qiyue, event::moluo_huisheng,
    event::wanhua_yuyan, event::wanhua_ershiwu, event::wanhua_wunian, event::wanhua_houshi,
    event::wanhua_shanmen, event::lijin_dingyue, event::lijin_lingqu, event::shanhai_xuanshang_zhuibu,
    event::jipin_guiling, event::renou_chuanwen, event::renou_xuetu, event::shuyuan_jiaoxi,
    event::fengu_daoxiang, event::yizhou_jianwen, event::xuanshang_goubi, event::yanshou_qiyuan,
    event::milu, event::yuanqi_ganying, event::huanrong_xiaoshi, event::qingjia_dangchan,
    event::jubao_chongxin, event::huajiu_yingchou, event::yaoshou_zhengzha, event::weiyong_tianfu, event::zongmen_shangdian,
    event::zongmen_shangdian_gui, event::qingli_guchong, event::cuilian, event::zongmen_cangjing,
    event::caiyao_fenliang, event::kezhan, event::putong_renwu, event::zuoluan_shuyao,
    event::liuluohuangshi_gongfa, event::xuexi_gongfa, event::gongfa_chongkai, event::rongguishu,
    event::neidan_xiulian, event::youyi, event::wuxing, event::caiji_duwu, event::caiji_guyin,
    event::yiwang_jineng, event::julingzhen};
inline constexpr std::array achievements = {achievement::heidian};
inline constexpr std::array courses = {course::suanming};
inline constexpr std::array extra_activities = {extra_activaty::dazao_wupin, extra_activaty::liuluo_gongfa};
}  // namespace events
// ---- Characters of the world, partners and hearts, their seasons, life skills.

// The world's named characters; the sect characters hold the ids from npc_tool::first_team_npc_id.
namespace npc {
// 亦心, the thief of 九罗城: cultivates faster and may rob a player gone astray.
inline constexpr int yixin = 5;
inline constexpr int rongyuan_xianzi = 6;
inline constexpr int luo_xuehe = 8;
}  // namespace npc

namespace partner {
inline constexpr int yu_zhiqing = 1;
// The spider girl, named by a story event; the player's spouse from the start.
inline constexpr int zhizhu_jing = 3;
inline constexpr int huangzai_huashen = 7;
}  // namespace partner

// Natures (`npc_nature`) with rules of their own; their names are content.
namespace nature {
// Jealousy costs 4 instead of 2.
inline constexpr int shandu = 0;
// Never jealous.
inline constexpr int huoda = 1;
// Small slights (-1, -2) pass.
inline constexpr int kuanhou = 4;
// The heart stops at 50.
inline constexpr int jinchi = 6;
// Gains count half again.
inline constexpr int duoqing = 7;
// Refuses a gift every other time, or always.
inline constexpr int tiaoti = 10;
inline constexpr int qinggao = 11;
// The last id of the nature names.
inline constexpr int last = 12;
}  // namespace nature

// Life skills, by their place in the asset.
namespace life_skill {
inline constexpr int liandan = 0;
inline constexpr int xingqie = 1;
// Bounds the ranks of the poison and gu-lure draws.
inline constexpr int xundu = 2;
inline constexpr int liangu = 3;
inline constexpr int xiagu = 4;
// The most levels life skill xundu may have: its levels bound item ranks.
inline constexpr int xundu_max_levels = 6;
}  // namespace life_skill

namespace deskill {
// Partner 3's trait.
inline constexpr int tiegu = 3;
// 洛雪合's traits.
inline constexpr int huaxing_dayao = 10;
inline constexpr int guomu_buwang = 62;
inline constexpr int chuanyuezhe = 63;
inline constexpr int zhuanshi_xianren = 64;
// 妙手空空: a thief who fears no stronger mark, and a mark who is hard to rob.
inline constexpr int miaoshou_kongkong = 53;
}  // namespace deskill

namespace combo {
// Everyone starts ten points fonder of the player.
inline constexpr int renyuan = 14;
}  // namespace combo

namespace skill {
// The skills of the sect characters, two to choose from per sect.
inline constexpr int fengu_dizi_a = 48;
inline constexpr int fengu_dizi_b = 49;
inline constexpr int wangui_dizi_a = 51;
inline constexpr int wangui_dizi_b = 52;
inline constexpr int hehuan_dizi_a = 54;
inline constexpr int hehuan_dizi_b = 53;
inline constexpr int shanhai_dizi_a = 58;
inline constexpr int shanhai_dizi_b = 59;
// The sacrifices of the four kinds of captured ghost.
inline constexpr int gui_shiqi = 31;
inline constexpr int gui_shiti = 30;
inline constexpr int gui_sanqi = 40;
inline constexpr int gui_pojia = 41;
// Partner 2's pearls-and-water arts, and the locust incarnation's two.
inline constexpr int qizhu_hushen = 3;
inline constexpr int huangzai_tunshi = 83;
inline constexpr int huangzai_fanzhi = 84;
}  // namespace skill

namespace event {
// Partner 1's confidence.
inline constexpr int yu_zhiqing_huashuo = 510;
// Partner 2's special gifts and her heart's thresholds.
inline constexpr int jingyao_heyu = 169;
inline constexpr int jingyao_tianqing = 170;
inline constexpr int jingyao_kuzhu = 171;
inline constexpr int jingyao_heart_5 = 172;
inline constexpr int jingyao_heart_10 = 173;
inline constexpr int jingyao_heart_15 = 174;
inline constexpr int jingyao_heart_minus_5 = 176;
inline constexpr int jingyao_heart_minus_5_after = 177;
inline constexpr int jingyao_heart_minus_20 = 178;
// Partner 4's special gift and her talks; her third talk shares its id with the bureau's
// inspection (shanhai_jiucha).
inline constexpr int qiuji_qianjie = 472;
inline constexpr int qiuji_shengqian = 473;
inline constexpr int qiuji_huoban = 502;
}  // namespace event

namespace item {
namespace danyao {
// The pills a character's starting purse draws from: ids 0 up to this one.
inline constexpr item_id npc_bag_last = jinsui_dan;
}  // namespace danyao
namespace lingbao {
// The treasures a character's starting bag draws from: ids 0 up to this one.
inline constexpr item_id npc_bag_last{item_type::lingbao, 21};
// Partner 4's special gift.
inline constexpr item_id qianjie_shi{item_type::lingbao, 26};
}  // namespace lingbao
namespace food_mate {
// Partner 2's special gift.
inline constexpr item_id he_yu{item_type::food_mate, 0};
}  // namespace food_mate
namespace zhuangbei {
// Partner 2's special gift.
inline constexpr item_id tianqing_buran_yi{item_type::zhuangbei, 16};
}  // namespace zhuangbei
}  // namespace item

// The characters' ids by kind, joined into the lists below.
namespace characters {
inline constexpr std::array deskills = {deskill::tiegu,          deskill::huaxing_dayao, deskill::guomu_buwang,
                                        deskill::chuanyuezhe,    deskill::zhuanshi_xianren,
                                        deskill::miaoshou_kongkong};
inline constexpr std::array combos = {combo::renyuan};
inline constexpr std::array skills = {
    skill::fengu_dizi_a,  skill::fengu_dizi_b,  skill::wangui_dizi_a, skill::wangui_dizi_b,  skill::hehuan_dizi_a,
    skill::hehuan_dizi_b, skill::shanhai_dizi_a, skill::shanhai_dizi_b, skill::gui_shiqi,     skill::gui_shiti,     skill::gui_sanqi,
    skill::gui_pojia,     skill::qizhu_hushen,   skill::huangzai_tunshi, skill::huangzai_fanzhi};
inline constexpr std::array events = {
    event::yu_zhiqing_huashuo, event::jingyao_heyu,     event::jingyao_tianqing,       event::jingyao_kuzhu,
    event::jingyao_heart_5,    event::jingyao_heart_10, event::jingyao_heart_15,       event::jingyao_heart_minus_5,
    event::jingyao_heart_minus_5_after, event::jingyao_heart_minus_20, event::qiuji_qianjie, event::qiuji_shengqian,
    event::qiuji_huoban};
inline constexpr std::array items = {item::danyao::npc_bag_last, item::lingbao::npc_bag_last,
                                     item::lingbao::qianjie_shi, item::food_mate::he_yu,
                                     item::zhuangbei::tianqing_buran_yi};
inline constexpr std::array life_skills = {life_skill::liandan, life_skill::xingqie, life_skill::xundu,
                                           life_skill::liangu, life_skill::xiagu};
inline constexpr std::array natures = {nature::shandu, nature::huoda,   nature::kuanhou, nature::jinchi,
                                       nature::duoqing, nature::tiaoti, nature::qinggao, nature::last};
}  // namespace characters

// ---- The season and year steps, saving and endings (trait 铁骨 3 and 化形大妖 10 are named above).

namespace deskill {
// The bloodline traits whose gifts come at 20 (and the first five again at 40), each with its element.
inline constexpr int linghu_xuemai = 7;
inline constexpr int manli = 8;
inline constexpr int yaohuang_yimai = 9;
inline constexpr int shuxiang_mendi = 11;
// 健身狂: body art +1 a year.
inline constexpr int jianshen_kuang = 15;
// 样貌普通: the bounty fades every second season.
inline constexpr int yangmao_putong = 22;
// 知天命: knows his life span, and sometimes more.
inline constexpr int zhi_tianming = 24;
// 万象之躯: eats a spirit material every season; its own storyline at ages 17 to 96.
inline constexpr int wanxiang_zhiqu = 33;
// 居无定所: moves somewhere else every third year.
inline constexpr int juwu_dingsuo = 58;
}  // namespace deskill

namespace combo {
// 真·平平无奇普通人: 样貌普通 takes two off the bounty.
inline constexpr int zhen_pingping_wuqi = 5;
}  // namespace combo

namespace event {
// The immortal's favour, put into the ordinary pool once for an old cultivator of a sect.
inline constexpr int xianbei_biyou = 299;
// The bureau's hunt for the bandits, put into the ordinary pool once.
inline constexpr int shanhai_weijiao_shanzei = 312;
// The asura, and its king, who come for the very old once each.
inline constexpr int asura = 363;
inline constexpr int asura_king = 364;
// The bureau calls a member whose merit has sunk too low.
inline constexpr int shanhai_gongji_chuming = 204;
// The bureau expels a member who has neglected his duty for five years.
inline constexpr int shanhai_quzhu = 533;
// 知天命 glimpses what is coming.
inline constexpr int zhi_tianming = 550;
// Death by weakness: body art below -9.
inline constexpr int death_by_weakness = 298;
// Attribute points left unspent at the start of a life.
inline constexpr int unspent_points = 601;
// The age milestones of the early years.
inline constexpr int chengnian = 72;
inline constexpr int shijiu_sui = 392;
// 铁骨 at 17 and 24.
inline constexpr int tiegu_17 = 42;
inline constexpr int tiegu_24 = 43;
// 万象之躯 at 17, 21, 35, 54, 73 and 96.
inline constexpr std::array<int, 6> wanxiang_zhiqu = {269, 272, 275, 278, 281, 285};
// The gifts of the bloodline traits at 20 (7, 8, 9, 10, 11 and 12) and at 40 (7 to 11).
inline constexpr std::array<int, 6> xuemai_20 = {18, 19, 20, 21, 22, 28};
inline constexpr std::array<int, 5> xuemai_40 = {23, 24, 25, 26, 27};
}  // namespace event

namespace item::wupin {
// 火折子: one burns away every season.
inline constexpr item_id huozhezi{item_type::wupin, 2};
// 空玉瓶: every new adult gets one.
inline constexpr item_id kong_yuping{item_type::wupin, 3};
}  // namespace item::wupin

namespace item::fabao {
// 青饮剑心, the second of the linked sword hearts: feeds on money and gives sword intent.
inline constexpr item_id qingyin_jianxin = sansheng_jing[1];
}  // namespace item::fabao

namespace item::zhuangbei {
// 本源振心甲: five-element power every year.
inline constexpr item_id benyuan_zhenxin_jia{item_type::zhuangbei, 8};
}  // namespace item::zhuangbei

namespace course {
// The unaffiliated realm at 16.
inline constexpr int chengnian = 0;
// The first autosave.
inline constexpr int auto_save = 5;
}  // namespace course

namespace achievement {
// More than three immortal pills taken.
inline constexpr int xianpin_danyao = 11;
}  // namespace achievement
// ---- Combat II: the turn loop, skills, enemy parties, loot, command menus and flight.

namespace event {
// The outcome of a finished battle, and its two answers: kill and spare.
inline constexpr int zhandou_jieguo = 56;
inline constexpr int jisha = 59;
inline constexpr int raoming = 60;
// The four guardians have all fallen.
inline constexpr int sixiang_jinmie = 501;
// A battle fled.
inline constexpr int taopao = 573;
}  // namespace event

namespace fight {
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

namespace skill {
// The ordinary skills with a rule of their own.
inline constexpr int dali_jingang_zhi = 5;
inline constexpr int canglan_nutao = 24;
inline constexpr int suixing_chui = leiting_chui;
inline constexpr int fanji_42 = fenghuang_zhiyu;
inline constexpr int fanji_79 = 79;
// The transformations: one per battle.
inline constexpr int bianshen_17 = 17;
inline constexpr int bianshen_18 = 18;
inline constexpr int bianshen_19 = 19;
// The heal of the catalogue's third skill (qizhu_hushen, named above), and the strong shot of the firearm.
inline constexpr int yinlei_jue = 27;
// 散金诀: gold from the player's purse.
inline constexpr int sanjin_jue = 39;
// 天青不染: poison on every foe at the turn end.
inline constexpr int tianqing_buran = 77;
// 吞噬: eats the target's food.
inline constexpr int tunshi = 84;
// The guardians' skills that their fighters choose by name.
inline constexpr int zhuque_13 = 13;
inline constexpr int yingwei_34 = 34;
inline constexpr int yingwei_35 = 35;
inline constexpr int qinglong_37 = 37;
inline constexpr int qinglong_38 = 38;
}  // namespace skill

namespace deskill {
// 天眼: an insight sheet of every enemy.
inline constexpr int tianyan = 4;
// Fists strike three times as often.
inline constexpr int quan_san = 3;
// 炁玄习体: learns a skill by being hit.
inline constexpr int qixuan_xiti = 55;
// 随机功法: the player's skills are drawn anew before every fight.
inline constexpr int suiji_gongfa = 41;
}  // namespace deskill

namespace combo {
// Flight always succeeds.
inline constexpr int taopao_bicheng = 9;
}  // namespace combo

namespace course {
// The four guardians.
inline constexpr int sixiang = 9;
}  // namespace course

namespace item {
namespace fight_item {
inline constexpr item_id chuanyun_zhen{item_type::fight_item, 0};
inline constexpr item_id jinchuang_yao{item_type::fight_item, 1};
inline constexpr item_id wudu_leiwan{item_type::fight_item, 2};
inline constexpr item_id pojian_fu{item_type::fight_item, 3};
}  // namespace fight_item
// The guardians' loot.
inline constexpr item_id pojun_qiang_tuzhi{item_type::zhuangbei, 5};
inline constexpr item_id ruyi_zhu{item_type::zhuangbei, 6};
inline constexpr item_id fenghuang_gu{item_type::lingbao, 1};
inline constexpr item_id liyang_neidan{item_type::lingbao, 18};
inline constexpr item_id fenghuang_changyu{item_type::lingbao, 19};
inline constexpr item_id jiao_zhu{item_type::lingbao, 22};
}  // namespace item

// ---- Gu insect links, the life's generated techniques, the auction and material draws.

// Life skill 2 (xundu), 千界石 (qianjie_shi), the robe and the river fish are named above.

namespace item {
namespace gongfa {
// The primer that every auction offers.
inline constexpr item_id gengjin_jianjue{item_type::gongfa, 0};
// The two books that only the first auction of a life offers.
inline constexpr item_id guanxing_shu{item_type::gongfa, 6};
inline constexpr item_id yuhuo_rumen{item_type::gongfa, 7};
}  // namespace gongfa

namespace lingbao {
// The water spirit stone and the star sand that every auction offers.
inline constexpr item_id shui_lingshi{item_type::lingbao, 2};
inline constexpr item_id xingchen_sha{item_type::lingbao, 25};
// The herbs that alchemy draws give, grouped by their rank; every rank 1 to 4 needs one.
inline constexpr std::array<item_id, 13> liandan_herbs = {
    {{item_type::lingbao, 3}, {item_type::lingbao, 4}, {item_type::lingbao, 5}, {item_type::lingbao, 6},
     {item_type::lingbao, 7}, {item_type::lingbao, 8}, {item_type::lingbao, 9}, {item_type::lingbao, 11},
     {item_type::lingbao, 12}, {item_type::lingbao, 13}, {item_type::lingbao, 14}, {item_type::lingbao, 15},
     {item_type::lingbao, 21}}};
}  // namespace lingbao

namespace wupin {
// An old letter that every auction offers.
inline constexpr item_id jiu_xinjian{item_type::wupin, 0};
// 丹书残卷: offered unless every stack of it in the bag holds more than four.
inline constexpr item_id danshu_canjuan{item_type::wupin, 1};
}  // namespace wupin
}  // namespace item

// The shell's meta upgrades and the title menu's handbooks.
namespace shell {
// Rebirth levels, by their place in the asset; soul_fragment_bonus is rebirth_level's own.
namespace rebirth_level {
// Every level adds one trait point at the start of a life.
inline constexpr int trait_points = 0;
// Every level lets one more trait be picked.
inline constexpr int trait_picks = 1;
// Every level offers one more trait.
inline constexpr int trait_offers = 2;
}  // namespace rebirth_level
inline constexpr std::array rebirth_levels = {rebirth_level::trait_points, rebirth_level::trait_picks,
                                              rebirth_level::trait_offers};
// Achievement handbook entries from this id on are endings, known by the ending's own id.
inline constexpr int first_ending_id = 1000;
}  // namespace shell
// The ids a new life's trait offer, its start and its action panel name.
namespace new_life {
namespace deskill {
// The fusions of the offer (蛮力 with 妖皇遗脉, then 蛮力 with 灵狐血脉): never drawn, only made.
inline constexpr int fused_89 = 42;
inline constexpr int fused_87 = 43;
// What special start 1 puts into the offer: its identity trait and 破烂王.
inline constexpr int jinqian_jiaozhu = 39;
inline constexpr int polan_wang = 38;
}  // namespace deskill
// The action panel's own activities, and the run that keeps its extra activities away.
namespace event {
inline constexpr int xiulian_lingli = 391;
inline constexpr int duanlian_shenti = 390;
inline constexpr int tupo_sanxiu = 555;
inline constexpr int neidan_didian = 481;
inline constexpr int queued_run = 322;
}  // namespace event
// The rebirth levels that shape the offer are named with the title menu's (trait_points,
// trait_picks, trait_offers).
inline constexpr std::array deskills = {deskill::fused_89, deskill::fused_87, deskill::jinqian_jiaozhu,
                                        deskill::polan_wang};
inline constexpr std::array events = {event::xiulian_lingli, event::duanlian_shenti, event::tupo_sanxiu,
                                      event::neidan_didian, event::queued_run};
}  // namespace new_life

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

// Combat's ids by kind, joined into the lists below.
namespace combat {
inline constexpr std::array deskills = {deskill::zhuwang_zhizi, deskill::zhanchang_xianfeng, deskill::baibing_buqin,
                                        deskill::qingxin_guayu, deskill::shiyao_zhe, deskill::qingdeng_dushou,
                                        deskill::tizhi_xuruo, deskill::chixuedie_zhu};
inline constexpr std::array combos = {combo::yuanyang_xiangqi};
inline constexpr std::array fights = {fight::chixuedie_chaoxue, fight::jingyao_bizhan};
inline constexpr std::array buffs = {buff::xuanqing_zhidu, buff::qingshang, buff::zhongshang, buff::zhanyi};
inline constexpr std::array skills = {
    skill::feilei, skill::xuegu, skill::lianti_low, skill::lianling_low, skill::lianti_mid, skill::lianling_mid,
    skill::niepan_zhiqu, skill::fenghuang_yuhuo, skill::fenghuang_zhiyu, skill::daxuedan, skill::xitian_dafa,
    skill::jingang_buhuai, skill::houtu_zhiti, skill::leiting_chui, skill::huochong, skill::shuiling_zhiti,
    skill::qingmu_suofu, skill::jushou_zhiqu, skill::shengming_qiangren, skill::yanling_zhiti, skill::tongpao_zhiyi,
    skill::liaoyuan_huo, skill::hanshui_shi, skill::chunfeng_hua, skill::houtu_dun, skill::leiming_zhi,
    skill::jinlei_zhan, skill::kumu_fengchun, skill::canghai_bo, skill::fentian_yan, skill::shanyue_bi,
    skill::wandu_zhang, skill::shixin_du, skill::liufeng_bu, skill::xuying_bu, skill::fengxing_zhiti,
    skill::wanfa_bujin, skill::chixuedie_gu, skill::chixuedie_ji, skill::meigu_zhiti, skill::jianxin_tongming,
    skill::fenyu_jue, skill::yuanli_huti};
inline constexpr std::array courses = {course::jianyi_effect};
inline constexpr std::array events = {event::zhandou_jieguo, event::jisha, event::raoming, event::sixiang_jinmie,
                                      event::taopao};
inline constexpr std::array more_fights = {fight::xinhun_qizi, fight::diaocha_yaoqi, fight::qiecuo, fight::gongji,
                                           fight::tianqian, fight::axiuluo_qinrao, fight::axiuluo_wang,
                                           fight::shanzei_qiang_jingyao, fight::xuanwu_wei, fight::shenhua_gushu,
                                           fight::ceshi};
inline constexpr std::array more_skills = {
    skill::dali_jingang_zhi, skill::canglan_nutao, skill::fanji_79, skill::bianshen_17, skill::bianshen_18,
    skill::bianshen_19, skill::qizhu_hushen, skill::yinlei_jue, skill::sanjin_jue, skill::tianqing_buran,
    skill::tunshi, skill::zhuque_13, skill::yingwei_34, skill::yingwei_35, skill::qinglong_37, skill::qinglong_38};
inline constexpr std::array more_deskills = {deskill::tianyan, deskill::quan_san, deskill::qixuan_xiti,
                                             deskill::suiji_gongfa};
inline constexpr std::array more_combos = {combo::taopao_bicheng};
inline constexpr std::array more_courses = {course::sixiang};
inline constexpr std::array more_items = {
    item::fight_item::chuanyun_zhen, item::fight_item::jinchuang_yao, item::fight_item::wudu_leiwan,
    item::fight_item::pojian_fu, item::pojun_qiang_tuzhi, item::ruyi_zhu, item::fenghuang_gu,
    item::liyang_neidan, item::fenghuang_changyu, item::jiao_zhu};
inline constexpr std::array items = {
    item::zhuangbei::liexiao_qiang, item::zhuangbei::tiegu_quantao, item::zhuangbei::jiaoxiao_jian,
    item::zhuangbei::hanshan_chui, item::zhuangbei::pojun_qiang, item::zhuangbei::longyuan_zhenhai_jia,
    item::zhuangbei::qingnang_zhui, item::zhuangbei::qiushui_jian, item::zhuangbei::jianglong_gun,
    item::zhuangbei::diancang_zhihuan, item::zhuangbei::chiyan_dao, item::zhuangbei::youlong_bian,
    item::zhuangbei::kuzhu_fu, item::zhuangbei::duanyue_dao, item::zhuangbei::xuantie_wufeng_chi,
    item::zhuangbei::qingshuang_jian, item::zhuangbei::taie_canjian, item::zhuangbei::zijin_chui,
    item::zhuangbei::baila_qiang, item::zhuangbei::xuangui_jia, item::zhuangbei::taoyao_jian,
    item::zhuangbei::liuli_taoxian_suo, item::fabao::tishen_zhiren, item::fabao::bixie_jianxin,
    item::fabao::wanyi_jianxin, item::fabao::qinghe_jianxia, item::wupin::yanghun_deng, item::wupin::mo_dao_shi,
    item::wupin::zhan_gu, item::god_item::fenghuang_gu_renou, item::god_item::bihai_baoluo};
}  // namespace combat

// The season and year steps' ids by kind, joined into the lists below.
namespace steps {
inline constexpr std::array deskills = {deskill::tiegu, deskill::linghu_xuemai, deskill::manli, deskill::yaohuang_yimai,
                                        deskill::huaxing_dayao, deskill::shuxiang_mendi, deskill::jianshen_kuang,
                                        deskill::yangmao_putong, deskill::zhi_tianming, deskill::wanxiang_zhiqu,
                                        deskill::juwu_dingsuo};
inline constexpr std::array combos = {combo::zhen_pingping_wuqi};
inline constexpr auto events = detail::joined(
    std::array{event::xianbei_biyou, event::shanhai_weijiao_shanzei, event::asura, event::asura_king,
               event::shanhai_gongji_chuming, event::shanhai_quzhu, event::zhi_tianming, event::death_by_weakness,
               event::unspent_points, event::chengnian, event::shijiu_sui, event::tiegu_17, event::tiegu_24},
    event::wanxiang_zhiqu, event::xuemai_20, event::xuemai_40);
inline constexpr std::array items = {item::wupin::huozhezi, item::wupin::kong_yuping,
                                     item::zhuangbei::benyuan_zhenxin_jia};
inline constexpr std::array courses = {course::chengnian, course::auto_save};
inline constexpr std::array achievements = {achievement::xianpin_danyao};
}  // namespace steps
// The ids of the gu links, the techniques, the auction and the draws, joined into the lists below.
namespace gu_and_auction {
inline constexpr std::array life_skills = {life_skill::xundu};
inline constexpr auto items = detail::joined(
    std::array{item::gongfa::gengjin_jianjue, item::gongfa::guanxing_shu, item::gongfa::yuhuo_rumen,
               item::lingbao::shui_lingshi, item::lingbao::xingchen_sha, item::lingbao::qianjie_shi,
               item::wupin::jiu_xinjian, item::wupin::danshu_canjuan, item::zhuangbei::tianqing_buran_yi,
               item::food_mate::he_yu},
    item::lingbao::liandan_herbs);
}  // namespace gu_and_auction

// Every id above, by kind, for the content check to walk: a constant added above joins its list.
inline constexpr auto all_deskills = detail::joined(std::array{
    deskill::qianqiu_chushen, deskill::yuanqi_zhiqu, deskill::liuluo_huangshi, deskill::tianming_zhiren,
    deskill::wushen, deskill::shihuangzhe, deskill::miaoshou_tiancheng, deskill::jingu_chidun,
    deskill::jingmai_jinduan, deskill::buxi_bingge, deskill::duanshou, deskill::muling_zhiti,
    deskill::tianzong_qicai, deskill::linghui, deskill::wuchi, deskill::shanhai_shijia, deskill::moluo_shitu,
    deskill::baibing_buqin, deskill::qingxin_guayu, deskill::wuxing_kuai},
    combat::deskills, combat::more_deskills, characters::deskills, steps::deskills, new_life::deskills);
inline constexpr auto all_combos = detail::joined(
    std::array{combo::qingbai_zhishen, combo::yizheng_yixie, combo::xiedao, combo::zhengdao}, combat::combos, combat::more_combos,
    characters::combos, steps::combos);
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
    std::array{event::shanhai_jinsheng_kaohe, event::shanhai_jiucha, event::shanhai_nianzhong_kaohe, event::shanhai_zhiwei_jiang, event::shanhai_zhiwei_sheng, event::shanhai_tongji_xuanshang, event::shanhai_xunluo, event::shanhai_chunji_dianmao, event::shanhai_huiwen, event::shanhai_jiean, event::fengu_yaoyue, event::fengu_xinshi, event::shanhai_zhaomu, event::shanhai_zhaolan, event::xuanshang_zhuibu, event::nuli_shichang_chuanwen, event::fengu_zhunbei_jipin, event::fengu_xinyang_huodong, event::shiyue_gu_shi, event::tianting_renjian, event::wangui_zhaogui, event::zongmen_zahuo, event::wangui_chakan_yugui, event::hehuan_meishu, event::hehuan_caibu, event::jianyi_jiandao_chuanshou, event::zongmen_renwu, event::fengu_gongfeng, event::fengu_rank_six, event::jinji_bangwen, event::zainan_renwu, event::huangzai_fight},
    event::ordinary_pool, events::events, characters::events, steps::events, combat::events, new_life::events);
// A fight is checked as the event that prepares it.
inline constexpr auto all_fights = detail::joined(fight::can_run, combat::fights, combat::more_fights);
inline constexpr auto all_buffs = detail::joined(std::array{buff::thrifty, buff::tishu_sun_1, buff::tishu_sun_2, buff::lingli_sun_1, buff::qingshang,
                                                       buff::zhongshang, buff::zainan_hufu, buff::gu_zhou}, combat::buffs);
inline constexpr auto all_skills =
    detail::joined(std::array{skill::lingli_chongji, skill::tishu_daji, skill::yuhuo_shu, skill::jushou_zhiqu, skill::fengu_huoshu,
                           skill::duanti_jue, skill::yinqi_jue, skill::fanan_yin, skill::tongpao_zhiyi, skill::zhansha,
                           skill::tianfa, skill::shiyue_yanggu}, combat::skills, combat::more_skills, characters::skills);
inline constexpr auto all_courses =
    detail::joined(std::array{course::xingdongli, course::shijian_xuanze, course::xuanshang, course::skill_exp, course::jianyi}, combat::courses, combat::more_courses, events::courses, steps::courses);
inline constexpr auto all_extra_activities = detail::joined(
    std::array{extra_activaty::chushou_wupin, extra_activaty::shenqi_yangcheng}, events::extra_activities);
inline constexpr auto all_rebirth_levels =
    detail::joined(std::array{rebirth_level::soul_fragment_bonus}, shell::rebirth_levels);
inline constexpr auto all_achievements =
    detail::joined(std::array{achievement::body_art_ascension}, events::achievements, steps::achievements);
inline constexpr auto all_items = detail::joined(
    std::array{item::danyao::juling_dan, item::danyao::ningyuan_dan, item::danyao::peiyuan_san,
               item::danyao::chiyan_dan, item::danyao::duangu_dan, item::danyao::jinsui_dan,
               item::danyao::yirong_dan, item::danyao::dahuan_dan, item::danyao::qingxin_dan,
               item::danyao::longyan_dan, item::danyao::bitian_dan, item::danyao::xisui_dan,
               item::danyao::baicao_huichun_dan, item::danyao::niepan_dan, item::danyao::huming_dan,
               item::danyao::meixin_dan, item::danyao::bishui_dan, item::danyao::huadu_dan,
               item::wupin::jianyi_ling, item::wupin::lunhui_zhu,
               item::poisonous_insects::yicai_xingdie_gu, item::poisonous_insects::qingfu_gu,
               item::poisonous_insects::qingchan_gu, item::poisonous_insects::jinsi_gu, item::wupin::wanxiang_xia},
    item::fabao::sansheng_jing, combat::items, combat::more_items, characters::items, steps::items, gu_and_auction::items);
inline constexpr auto all_life_skills = detail::joined(characters::life_skills, gu_and_auction::life_skills);
inline constexpr auto all_natures = detail::joined(characters::natures);

}  // namespace game::ids
