#pragma once

// The ids that the code tests or queues by number, one name each, grouped by what they name.

namespace game::ids {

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
inline constexpr int jingli_shizu = 12;
}  // namespace buff

namespace deskill {
inline constexpr int shanhai_shijia = 12;
inline constexpr int moluo_shitu = 23;
inline constexpr int wuxing_jianbei = 25;
inline constexpr int tongjue_quanwu = 36;
inline constexpr int bu_xiu_meishu = 40;
inline constexpr int wuxing_kuai = 45;
inline constexpr int tiancai = 52;
}  // namespace deskill

namespace skill {
inline constexpr int jushou_zhiqu = 44;
inline constexpr int fengu_huoshu = 46;
inline constexpr int duanti_jue = 55;
inline constexpr int yinqi_jue = 56;
inline constexpr int fanan_yin = 57;
inline constexpr int shanhai_zhanyao = 60;
inline constexpr int zhansha = 78;
inline constexpr int tianfa = 82;
inline constexpr int shiyue_yanggu = 86;
}  // namespace skill

namespace item {
// The sword token that the jianyi sect asks of an entrant (a good).
inline constexpr int jianyi_ling = 16;
// The bureau's casket handed out with the task against a locust plague (a good).
inline constexpr int wanxiang_xia = 18;
}  // namespace item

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

}  // namespace game::ids
