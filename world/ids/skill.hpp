#pragma once

#include <array>

// Skills that the rules give or test by number. A rule that needs another skill names it here first.
namespace game::ids {

namespace skill {
// The two skills that every character is made with.
inline constexpr int lingli_chongji = 1;
inline constexpr int tishu_daji = 2;
// 御炎诀: needed to use a fire.
inline constexpr int yuhuo_shu = 47;
// Taught by the dragon-flame pill.
inline constexpr int longyan_shu = 6;
// Known to a gu keeper: every poison feeds the insects one rank more.
inline constexpr int xueji_fansheng = 90;

// ---- Sects, tasks, the calendar, timers and the world disaster.
// 巨兽之躯: half the speed, hp by age; a sect will not take such a body.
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

// ---- Combat: the combatant, the battle set-up, statuses and the damage pipeline.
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
// 生命强韧: heals a tenth at each turn end.
inline constexpr int shengming_qiangren = 45;
// 炎灵之体: fire hits a tenth harder.
inline constexpr int yanling_zhiti = 50;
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

// ---- Characters of the world, partners and hearts, their seasons, life skills.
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

// ---- Combat: the turn loop, skills, enemy parties, loot, command menus and flight.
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
// The special skills that no rule elsewhere names (and 龙炎术, 6, above).
inline constexpr int bingfeng_qianli = 28;
inline constexpr int guiqi_ningfeng = 32;
inline constexpr int baimei_shixin = 33;
inline constexpr int sandie_jin = 61;
inline constexpr int kurong_lunzhuan = 80;
inline constexpr int yingsha_shuangjue = 87;
}  // namespace skill

// Every skill above, which the content check finds among the skill files.
inline constexpr std::array all_skills = {
    skill::lingli_chongji, skill::tishu_daji, skill::yuhuo_shu, skill::jushou_zhiqu, skill::fengu_huoshu,
    skill::duanti_jue, skill::yinqi_jue, skill::fanan_yin, skill::tongpao_zhiyi, skill::zhansha, skill::tianfa,
    skill::shiyue_yanggu, skill::feilei, skill::xuegu, skill::lianti_low, skill::lianling_low, skill::lianti_mid,
    skill::lianling_mid, skill::niepan_zhiqu, skill::fenghuang_yuhuo, skill::fenghuang_zhiyu, skill::daxuedan,
    skill::xitian_dafa, skill::jingang_buhuai, skill::houtu_zhiti, skill::leiting_chui, skill::huochong,
    skill::shuiling_zhiti, skill::qingmu_suofu, skill::shengming_qiangren, skill::yanling_zhiti, skill::liaoyuan_huo,
    skill::hanshui_shi, skill::chunfeng_hua, skill::houtu_dun, skill::leiming_zhi, skill::jinlei_zhan,
    skill::kumu_fengchun, skill::canghai_bo, skill::fentian_yan, skill::shanyue_bi, skill::wandu_zhang,
    skill::shixin_du, skill::liufeng_bu, skill::xuying_bu, skill::fengxing_zhiti, skill::wanfa_bujin,
    skill::chixuedie_gu, skill::chixuedie_ji, skill::meigu_zhiti, skill::jianxin_tongming, skill::fenyu_jue,
    skill::yuanli_huti, skill::fengu_dizi_a, skill::fengu_dizi_b, skill::wangui_dizi_a, skill::wangui_dizi_b,
    skill::hehuan_dizi_a, skill::hehuan_dizi_b, skill::shanhai_dizi_a, skill::shanhai_dizi_b, skill::gui_shiqi, skill::gui_shiti,
    skill::gui_sanqi, skill::gui_pojia, skill::qizhu_hushen, skill::huangzai_tunshi, skill::huangzai_fanzhi,
    skill::dali_jingang_zhi, skill::canglan_nutao, skill::suixing_chui, skill::fanji_42, skill::fanji_79,
    skill::bianshen_17, skill::bianshen_18, skill::bianshen_19, skill::yinlei_jue, skill::sanjin_jue,
    skill::tianqing_buran, skill::tunshi, skill::zhuque_13, skill::yingwei_34, skill::yingwei_35, skill::qinglong_37,
    skill::qinglong_38, skill::longyan_shu, skill::bingfeng_qianli, skill::guiqi_ningfeng, skill::baimei_shixin,
    skill::sandie_jin, skill::kurong_lunzhuan, skill::yingsha_shuangjue,
    skill::xueji_fansheng};

}  // namespace game::ids
