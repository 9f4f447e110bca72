#pragma once

#include <array>

#include "world/ids/joined.hpp"

// Events (`event_talk`) that the rules queue, open, offer or tell apart. A rule that needs another
// event names it here first.
namespace game::ids {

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

// ---- Sects, tasks, the calendar, timers and the world disaster.
// Sect duties of the shanhai bureau: the ones a member waits for, dropped when he leaves.
inline constexpr int shanhai_jinsheng_kaohe = 561;
// 503 is 秋霁's third talk (qiuji_xianzai): leaving the bureau drops it from the waiting lists with
// the bureau's duties, as it drops every one of them.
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
// The locust avatar released: the activity that hunted it goes from the first region.
inline constexpr int huangzai_zhuizong = 229;
// The incense burner's visitors, one a year for twenty-five years.
inline constexpr int xianglu_laike = 477;

// ---- Events: the answers' own handlers, the flow of a life and the plain story events.
// The two openings of a life, one drawn at random, and the introduction that follows.
inline constexpr int kaichang_jiming = 0;
inline constexpr int kaichang_pomiao = 4;
inline constexpr int shijie_jieshao = 30;
// A life that starts as a man.
inline constexpr int nanshen = 3;
// The scene that opens a life without an identity trait, by its race: 茶摊老妇 for a man, 药铺囚车
// for a doll, 雪夜比武 for a sprite.
inline constexpr int chatan_laofu = 10;
inline constexpr int yaopu_qiuche = 11;
inline constexpr int xueye_bishi = 12;
// 挑水砍柴: the first season of a child of the mountains (trait 6), body art +2.
inline constexpr int tiaoshui_kanchai = 34;
// 四象卫拦路: one of the four guardians, sent by the emperor, bars the way of a player of trait 2
// (qianqiu_chushen); the fight it prepares is fight::sixiang_wei.
inline constexpr int sixiang_wei_lanlu = 431;
// 黑猫墙头: a black cat watching from a wall, the first sign of the inner core that a sprite or a 乐师
// cultivates; neidan_xiulian follows it.
inline constexpr int heimao_qiangtou = 488;
// The event that tells a new life of its trait combination, named as the handbook names the
// combination (its id and name beside each).
inline constexpr int qingbai_zhishen = 121;    // 1 清白之身
inline constexpr int shanlin_mengshi = 122;    // 2 山林猛士
inline constexpr int yizheng_yixie = 123;      // 3 亦正亦邪
inline constexpr int yaohuang_tianyan = 124;   // 4 妖皇天眼
inline constexpr int pingping_wuqi = 125;      // 5 平平无奇
inline constexpr int shanye_yaoru = 126;       // 6 山野妖儒
inline constexpr int xiedao_tianming = 127;    // 7 邪道天命
inline constexpr int zhengdao_tianming = 128;  // 8 正道天命
inline constexpr int rujiang = 129;            // 9 儒将
inline constexpr int shanye_jianer = 130;      // 10 山野健儿
inline constexpr int dan_ou = 267;             // 11 丹偶
inline constexpr int yuanyang_xiangqi = 467;   // 12 鸳鸯相契
inline constexpr int shanye_tianyan = 492;     // 13 山野天眼
inline constexpr int shoushan_liehu = 576;     // 14 守山猎户
inline constexpr int qingdeng_zhaogui = 263;   // 15 青灯照鬼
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
inline constexpr int wuxing_xuecheng = 509;
// Life skill 寻毒术 opens it.
inline constexpr int xundu = 534;
inline constexpr int caiji_duwu = 535;
inline constexpr int caiji_guyin = 536;
inline constexpr int yiwang_jineng = 574;
inline constexpr int julingzhen = 578;

// ---- Characters of the world, partners and hearts, their seasons, life skills.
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
// Partner 4's special gift and her talks.
inline constexpr int qiuji_qianjie = 472;
inline constexpr int qiuji_shengqian = 473;
inline constexpr int qiuji_huoban = 502;
// Her third talk, of what she does now: it offers the report that betrays her.
inline constexpr int qiuji_xianzai = 503;

// ---- The story arcs: the partners' lives, the mermaid, the fairy and the doll girl, bandits,
// soldiers, trials and the old madman.
// The spider girl shows herself, one of three ways, and takes a name from the pool.
inline constexpr std::array<int, 3> zhizhu_jing_xianshen = {44, 45, 46};
// The childhood friend of a new life joins.
inline constexpr int yu_zhiqing_qingmei = 161;
// A plague that takes the partners too.
inline constexpr int wenyi = 296;
// A wife of the sea pines for her water, once married to a player of another element.
inline constexpr int jingyao_sixiang = 179;
// The slave market's sale of 靖瑶, and of a pearl wet with blood.
inline constexpr int goumai_jingyao = 164;
inline constexpr int goumai_jiaozhu = 165;
// 靖瑶 hugged, and asked where her home is; the walk in the streets.
inline constexpr int jingyao_baobao = 209;
inline constexpr int jingyao_wenjia = 227;
inline constexpr int jingyao_guangjie = 257;
// 靖瑶 has something to say; she weaves silk; the road to the east sea; play in the water.
inline constexpr int jingyao_youhua = 489;
inline constexpr int zhi_jiaoxiao = 490;
inline constexpr int qianwang_donghai = 491;
inline constexpr int jingyao_wanshui = 553;
inline constexpr int jingyao_haili = 554;
// The fairy of the thunder sea: the mountain top, the pavilion, the fish with her letter, her
// question, the yes, the not yet, the second visit and its yes, the mermaid camp.
inline constexpr int leitinghai_shanding = 593;
inline constexpr int xianzi_tingzi = 594;
inline constexpr int xianzi_youyu = 581;
inline constexpr int xianzi_wenhua = 579;
inline constexpr int xianzi_daying = 370;
inline constexpr int xianzi_shaodeng = 371;
inline constexpr int xianzi_zaifang = 385;
inline constexpr int xianzi_zaifang_daying = 386;
inline constexpr int yingdi_jiaoren = 372;
// The doll girl's escape over the barricade, the years after, and the prison.
inline constexpr int tiao_juma = 379;
inline constexpr int taotuo_zhihou = 143;
inline constexpr int dasheng_hanyuan = 382;
inline constexpr int huibi_muguang = 383;
inline constexpr int yirong_zhihou = 384;
// The wife asks what the letter is: an excuse, or the truth.
inline constexpr int zhao_jiekou = 210;
inline constexpr int dao_shiqing = 226;
// 秋霁's supply every two years, the talk of bringing her back, and her powder.
inline constexpr int qiuji_gongji = 475;
inline constexpr int xunwen_fuhuo = 474;
inline constexpr int qiuji_yaofen = 476;
// The report on 秋霁, and her friends brought to justice two years after.
inline constexpr int gaofa_qiuji = 504;
inline constexpr int qiuji_beifu = 511;
// Bandits: the chief's lesson, the raid, the drill, and holding the line against them.
inline constexpr int shanzei_lianling = 308;
inline constexpr int shanzei_shaosha = 309;
inline constexpr int shanzei_caolian = 311;
inline constexpr int shoudi = 314;
// Soldiers who carry people off to the mines: taken along, fought, reported, let out.
inline constexpr int kuangdong = 319;
inline constexpr int jiuchu_qunzhong = 320;
inline constexpr int jubao_bingding = 321;
inline constexpr int kuangdong_shifang = 344;
// A poisoned arrow from a box, the demon's voice and the deed it asks for.
inline constexpr int du_jian = 293;
inline constexpr int moluo_shengyin = 316;
inline constexpr int moluo_xiezhu = 317;
// The old madman and his rumours.
inline constexpr int laofengzi = 405;

// ---- The season and year steps, saving and endings.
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

// ---- Combat: the turn loop, skills, enemy parties, loot, command menus and flight.
// The outcome of a finished battle, and its two answers: kill and spare.
inline constexpr int zhandou_jieguo = 56;
inline constexpr int jisha = 59;
inline constexpr int raoming = 60;
// The four guardians have all fallen.
inline constexpr int sixiang_jinmie = 501;
// A battle fled.
inline constexpr int taopao = 573;
// The answers that a battle adds: plundering the village after 焚谷's raid, and the charm art of
// 合欢宗 on a beaten foe of the other sex.
inline constexpr int fengu_jielue_jielue = 184;
inline constexpr int hehuan_caibu_shu = 448;
// Where the battle stories go on: the asura king's void, the ghost's first night after heaven's
// trial, 靖瑶 carried away, the tree demon handed in, the kun's corpse.
inline constexpr int axiuluo_xukong = 365;
inline constexpr int tianqian_hunmeng = 369;
inline constexpr int baoqi_jingyao = 417;
inline constexpr int jiaofu_shuyao = 461;
inline constexpr int caiji_kun_shiti = 552;

// ---- The interactions of the character panel.
// A gift that is none of the character's favourites, the marriage, and cultivating with a spouse.
inline constexpr int zengli = 62;
inline constexpr int jiehun = 159;
inline constexpr int shuangxiu = 180;

// ---- Death, ghosts and godhood.
// The incense of a god every two years, a rescue of the suffering, and the one ordinary event of
// a god's world.
inline constexpr int shenming_xianghuo = 359;
inline constexpr int shenming_jiuku = 360;
inline constexpr int shenming_renjian = 362;
// The endings: the endless one after the asura king, and the one that leaves the world.
inline constexpr int jieju_wujin = 365;
inline constexpr int jieju_likai = 367;
// The fight with 凡正阳, where 靖瑶 falls.
inline constexpr int fan_zhengyang = 417;
// The summoning again without the return timer, keeping the ghost, and ending the summoning.
inline constexpr int zhaogui_zaici = 424;
inline constexpr int zhaogui_shouxia = 423;
inline constexpr int zhaogui_jieshu = 425;
// The summoning activity comes back.
inline constexpr int zhaogui_huifu = 427;
// Ghost melding: unlocked, and the chosen ghost melded.
inline constexpr int rongguishu_jiesuo = 478;
inline constexpr int rongguishu_ronghe = 480;
// A body-art master ascends as a war god.
inline constexpr int wushen_feisheng = 549;
}  // namespace event

// The action panel's own activities, and the run that keeps its extra activities away.
namespace new_life::event {
inline constexpr int xiulian_lingli = 391;
inline constexpr int duanlian_shenti = 390;
inline constexpr int tupo_sanxiu = 555;
inline constexpr int neidan_didian = 481;
inline constexpr int queued_run = 322;
}  // namespace new_life::event

namespace event {
// ---- Trade, games of chance and exploration.
// The sword plaques of 万剑池: the pool lists the swords, the plaque tells of the one picked.
inline constexpr int wanjian_mupai = 65;
// The ballad and the map that lead to 桃花源.
inline constexpr int taohuayuan_geyao = 81;
inline constexpr int taohuayuan_yintu = 162;
// The smith's apprentice at 九罗城.
inline constexpr int tiejiang_xuetu = 102;
// The auction: its entry, an aside of the hall, leaving, the next good and a bid.
inline constexpr int paimai_kaishi = 212;
inline constexpr int paimai_jianwen = 213;
inline constexpr int paimai_likai = 214;
inline constexpr int paimai_shangpin = 215;
inline constexpr int paimai_jingjia = 216;
// An ore vein found while exploring.
inline constexpr int kuangmai = 219;
// Setting out on an exploration of the chosen length.
inline constexpr int tansuo_chufa = 265;
// The herb fields of the harvest of 261.
inline constexpr int caiyao_shouhuo = 266;
// The gambling house: one die and its six guesses, three dice small or big, the five-element plate
// and its five guesses, and the house's door.
inline constexpr int touzi_yige = 326;
inline constexpr int touzi_cai_first = 327;
inline constexpr int touzi_cai_last = 332;
inline constexpr int touzi_sange = 333;
inline constexpr int touzi_xiao = 334;
inline constexpr int touzi_da = 335;
inline constexpr int wuxing_pan = 336;
inline constexpr int wuxing_cai_first = 337;
inline constexpr int wuxing_cai_last = 341;
inline constexpr int duchang = 342;
// A herb ground, a metal ground and a ground full of spirit found while exploring.
inline constexpr int lingyao_zhidi = 346;
inline constexpr int jinshi_zhidi = 403;
inline constexpr int yunling_zhidi = 404;
// The silk thief that the guards chase through the market.
inline constexpr int zhusi_zei = 374;
// The blind zither player.
inline constexpr int mangqin = 413;
// The herbs of the lost forest's depths and the thunder sea's isles.
inline constexpr int caiyao_leitinghai = 577;
// The cloud city: its gate, the book shop's purchase and leaving, the armoury's purchase and leaving.
inline constexpr int yunjie_chengmen = 543;
inline constexpr int gongfa_goumai = 545;
inline constexpr int gongfa_shangdian_likai = 546;
inline constexpr int zhuangbei_goumai = 587;
inline constexpr int zhuangbei_shangdian_likai = 588;
// The golden mark that 武神 wins by the rare herb.
inline constexpr int wusheng_jinseyinji = 548;
}  // namespace event

// Every event above, which the content check finds among the event files.
inline constexpr auto all_events = detail::joined(std::array{
    event::idle_season, event::training_season, event::ordinary, event::text_event, event::death_by_age,
    event::death_past_old_age, event::body_art_ascension, event::first_rank_3, event::zhengui_caoyao,
    event::leitinghai_open, event::kun, event::taohuayuan_found, event::shenqi_yangcheng, event::quanda_jiaoti,
    event::jubaofang, event::paimaichang, event::nuli_shichang, event::shanhaisi_benbu, event::tiejiangpu,
    event::suanming_tan, event::gongfa_shangdian, event::zhuangbei_shangdian, event::tansuo,
    event::caiji_caoyao_mishi_senlin, event::caiji_cailiao_mishi_senlin, event::caiji_caoyao_mishi_shenchu,
    event::caiji_cailiao_mishi_shenchu, event::qiwu, event::cai_shuilingshi, event::caiji_jiaoxiao,
    event::qianmian_renying, event::jianli_jiayuan, event::caiji_yaocai_leitinghai, event::shoulie_jialouluo,
    event::xunzhao_qingxi_jiangjun, event::caiji_caoyao_luoxiagu, event::caiji_caoyao_qingmingshan, event::wanjianchi,
    event::caiji_caoyao_taohuayuan, event::taolin_shenchu, event::shanhai_jinsheng_kaohe, event::shanhai_jiucha,
    event::shanhai_nianzhong_kaohe, event::shanhai_zhiwei_jiang, event::shanhai_zhiwei_sheng,
    event::shanhai_tongji_xuanshang, event::shanhai_xunluo, event::shanhai_chunji_dianmao, event::shanhai_huiwen,
    event::shanhai_jiean, event::fengu_yaoyue, event::fengu_xinshi, event::shanhai_zhaomu, event::shanhai_zhaolan,
    event::xuanshang_zhuibu, event::nuli_shichang_chuanwen, event::fengu_zhunbei_jipin, event::fengu_xinyang_huodong,
    event::shiyue_gu_shi, event::tianting_renjian, event::wangui_zhaogui, event::zongmen_zahuo,
    event::wangui_chakan_yugui, event::hehuan_meishu, event::hehuan_caibu, event::jianyi_jiandao_chuanshou,
    event::zongmen_renwu, event::fengu_gongfeng, event::fengu_rank_six, event::jinji_bangwen, event::zainan_renwu,
    event::huangzai_fight, event::kaichang_jiming, event::kaichang_pomiao, event::shijie_jieshao, event::nanshen,
    event::chatan_laofu, event::yaopu_qiuche, event::xueye_bishi, event::tiaoshui_kanchai, event::sixiang_wei_lanlu,
    event::heimao_qiangtou, event::qingbai_zhishen, event::shanlin_mengshi, event::yizheng_yixie,
    event::yaohuang_tianyan, event::pingping_wuqi, event::shanye_yaoru, event::xiedao_tianming,
    event::zhengdao_tianming, event::rujiang, event::shanye_jianer, event::dan_ou, event::yuanyang_xiangqi,
    event::shanye_tianyan, event::shoushan_liehu, event::qingdeng_zhaogui, event::jiucheng_xiaoxi,
    event::shiren_chuanwen, event::sishu_rumen, event::sishu_jieye, event::guizhai_chuanwen, event::guizhai_zhenxiang,
    event::youxia_yue, event::youxia_fuyue, event::youxia_xiangzhu, event::youxia_huijian, event::moluo_qiyue,
    event::moluo_huisheng, event::wanhua_yuyan, event::wanhua_ershiwu, event::wanhua_wunian, event::wanhua_houshi,
    event::wanhua_shanmen, event::lijin_dingyue, event::lijin_lingqu, event::shanhai_xuanshang_zhuibu,
    event::jipin_guiling, event::renou_chuanwen, event::renou_xuetu, event::shuyuan_jiaoxi, event::fengu_daoxiang,
    event::yizhou_jianwen, event::xuanshang_goubi, event::yanshou_qiyuan, event::milu, event::yuanqi_ganying,
    event::huanrong_xiaoshi, event::qingjia_dangchan, event::jubao_chongxin, event::huajiu_yingchou,
    event::yaoshou_zhengzha, event::weiyong_tianfu, event::zongmen_shangdian, event::zongmen_shangdian_gui,
    event::qingli_guchong, event::cuilian, event::zongmen_cangjing, event::caiyao_fenliang, event::kezhan,
    event::putong_renwu, event::zuoluan_shuyao, event::liuluohuangshi_gongfa, event::xuexi_gongfa,
    event::gongfa_chongkai, event::rongguishu, event::neidan_xiulian, event::youyi, event::wuxing, event::wuxing_xuecheng, event::xundu,
    event::caiji_duwu,
    event::caiji_guyin, event::yiwang_jineng, event::julingzhen, event::yu_zhiqing_huashuo, event::jingyao_heyu,
    event::jingyao_tianqing, event::jingyao_kuzhu, event::jingyao_heart_5, event::jingyao_heart_10,
    event::jingyao_heart_15, event::jingyao_heart_minus_5, event::jingyao_heart_minus_5_after,
    event::jingyao_heart_minus_20, event::qiuji_qianjie, event::qiuji_shengqian, event::qiuji_huoban,
    event::xianbei_biyou, event::shanhai_weijiao_shanzei, event::asura, event::asura_king,
    event::shanhai_gongji_chuming, event::shanhai_quzhu, event::zhi_tianming, event::death_by_weakness,
    event::unspent_points, event::chengnian, event::shijiu_sui, event::tiegu_17, event::tiegu_24, event::zhandou_jieguo,
    event::jisha, event::raoming, event::fengu_jielue_jielue, event::hehuan_caibu_shu, event::sixiang_jinmie, event::taopao, event::axiuluo_xukong, event::tianqian_hunmeng,
    event::baoqi_jingyao, event::jiaofu_shuyao, event::caiji_kun_shiti, event::zengli, event::jiehun, event::shuangxiu, new_life::event::xiulian_lingli,
    new_life::event::duanlian_shenti, new_life::event::tupo_sanxiu, new_life::event::neidan_didian,
    new_life::event::queued_run}, event::ordinary_pool, event::wanxiang_zhiqu, event::xuemai_20, event::xuemai_40,
    std::array{event::huangzai_zhuizong, event::xianglu_laike},
    std::array{event::shenming_xianghuo, event::shenming_jiuku, event::shenming_renjian, event::jieju_wujin,
               event::jieju_likai, event::fan_zhengyang, event::zhaogui_zaici, event::zhaogui_shouxia,
               event::zhaogui_jieshu, event::zhaogui_huifu, event::rongguishu_jiesuo, event::rongguishu_ronghe,
               event::wushen_feisheng},
    std::array{event::wanjian_mupai, event::taohuayuan_geyao, event::taohuayuan_yintu, event::tiejiang_xuetu,
               event::paimai_kaishi, event::paimai_jianwen, event::paimai_likai, event::paimai_shangpin,
               event::paimai_jingjia, event::kuangmai, event::tansuo_chufa, event::caiyao_shouhuo, event::touzi_yige,
               event::touzi_cai_first, event::touzi_cai_last, event::touzi_sange, event::touzi_xiao, event::touzi_da,
               event::wuxing_pan, event::wuxing_cai_first, event::wuxing_cai_last, event::duchang,
               event::lingyao_zhidi, event::jinshi_zhidi, event::yunling_zhidi, event::zhusi_zei, event::mangqin,
               event::caiyao_leitinghai, event::yunjie_chengmen, event::gongfa_goumai, event::gongfa_shangdian_likai,
               event::zhuangbei_goumai, event::zhuangbei_shangdian_likai, event::wusheng_jinseyinji},
    event::zhizhu_jing_xianshen,
    std::array{event::qiuji_xianzai, event::yu_zhiqing_qingmei, event::wenyi, event::jingyao_sixiang,
               event::goumai_jingyao, event::goumai_jiaozhu, event::jingyao_baobao, event::jingyao_wenjia,
               event::jingyao_guangjie, event::jingyao_youhua, event::zhi_jiaoxiao, event::qianwang_donghai,
               event::jingyao_wanshui, event::jingyao_haili, event::leitinghai_shanding, event::xianzi_tingzi,
               event::xianzi_youyu, event::xianzi_wenhua, event::xianzi_daying, event::xianzi_shaodeng,
               event::xianzi_zaifang, event::xianzi_zaifang_daying, event::yingdi_jiaoren, event::tiao_juma,
               event::taotuo_zhihou, event::dasheng_hanyuan, event::huibi_muguang, event::yirong_zhihou,
               event::zhao_jiekou, event::dao_shiqing, event::qiuji_gongji, event::xunwen_fuhuo, event::qiuji_yaofen,
               event::gaofa_qiuji, event::qiuji_beifu, event::shanzei_lianling, event::shanzei_shaosha,
               event::shanzei_caolian, event::shoudi, event::kuangdong, event::jiuchu_qunzhong, event::jubao_bingding,
               event::kuangdong_shifang, event::du_jian, event::moluo_shengyin, event::moluo_xiezhu,
               event::laofengzi});

}  // namespace game::ids
