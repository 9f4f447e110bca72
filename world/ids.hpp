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

// ---- Gu insect links, the life's generated techniques, the auction and material draws.

// Life skills.
namespace life_skill {
// Life skill 2: its level bounds the ranks of the poison and gu-lure draws.
inline constexpr int xundu = 2;
}  // namespace life_skill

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
// 千界石: offered until the story hands it over.
inline constexpr item_id qianjie_shi{item_type::lingbao, 26};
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

namespace zhuangbei {
inline constexpr item_id tianqing_buran_yi{item_type::zhuangbei, 16};
}  // namespace zhuangbei

namespace food_mate {
inline constexpr item_id he_yu{item_type::food_mate, 0};
}  // namespace food_mate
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
    combat::deskills);
inline constexpr auto all_combos = detail::joined(
    std::array{combo::qingbai_zhishen, combo::yizheng_yixie, combo::xiedao, combo::zhengdao}, combat::combos);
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
    event::ordinary_pool);
// A fight is checked as the event that prepares it.
inline constexpr auto all_fights = detail::joined(fight::can_run, combat::fights);
inline constexpr auto all_buffs = detail::joined(std::array{buff::thrifty, buff::tishu_sun_1, buff::tishu_sun_2, buff::lingli_sun_1, buff::qingshang,
                                                       buff::zhongshang, buff::zainan_hufu, buff::gu_zhou}, combat::buffs);
inline constexpr auto all_skills =
    detail::joined(std::array{skill::lingli_chongji, skill::tishu_daji, skill::yuhuo_shu, skill::jushou_zhiqu, skill::fengu_huoshu,
                           skill::duanti_jue, skill::yinqi_jue, skill::fanan_yin, skill::tongpao_zhiyi, skill::zhansha,
                           skill::tianfa, skill::shiyue_yanggu}, combat::skills);
inline constexpr auto all_courses =
    detail::joined(std::array{course::xingdongli, course::shijian_xuanze, course::xuanshang, course::skill_exp, course::jianyi}, combat::courses);
inline constexpr std::array all_extra_activities = {extra_activaty::chushou_wupin, extra_activaty::shenqi_yangcheng};
inline constexpr auto all_life_skills = detail::joined(gu_and_auction::life_skills);
inline constexpr std::array all_rebirth_levels = {rebirth_level::soul_fragment_bonus};
inline constexpr std::array all_achievements = {achievement::body_art_ascension};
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
    item::fabao::sansheng_jing, combat::items, gu_and_auction::items);

}  // namespace game::ids
