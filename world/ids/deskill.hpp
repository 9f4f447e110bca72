#pragma once

#include <array>

// Traits (`deskill`) that the rules test by number, by what the rules do with them. A rule that
// needs another trait names it here first.
namespace game::ids {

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
// 乐师: cultivates an inner core as a sprite does. The points added set its element, the life starts
// with the inner-core events, and the action panel offers a place to train it until he ascends.
inline constexpr int yueshi = 17;
// 拍卖常客: the black-market auction shows ten goods instead of five.
inline constexpr int paimai_changke = 34;
// 精力充沛: 15 more action points.
inline constexpr int jingli_chongpei = 54;
// 体弱多病: at most 40 action points instead of 60.
inline constexpr int tiruo_duobing = 56;
// A gift that a character takes pleases one point more.
inline constexpr int juedai_fenghua = 60;

// ---- Sects, tasks, the calendar, timers and the world disaster.
// 胤朝世家: the bureau takes him without the strength it asks of others, counts less of his bounty
// and gives him more merit.
inline constexpr int shanhai_shijia = 12;
// 入魔, which the demon's pact gives: from the third year strength and body art grow and justice
// falls, and only 焚谷 takes him.
inline constexpr int moluo_shitu = 23;
// 百病不侵: no pain buff stays, the inn's drug does not work, and poison does no harm in battle.
inline constexpr int baibing_buqin = 36;
// 清心寡欲: no charm art is offered; in battle (怜香惜玉) hits on the same sex are harder, on the
// other weaker.
inline constexpr int qingxin_guayu = 40;
// 木偶之心: the fengu god answers twice as often to its offerings.
inline constexpr int muou_zhixin = 29;
// 悟性过人: skill and life-skill experience a fifth more.
inline constexpr int wuxing_kuai = 45;

// ---- Combat: the combatant, the battle set-up, statuses and the damage pipeline.
// 猪王之子: the world's bonus of maximum hp.
inline constexpr int zhuwang_zhizi = 1;
// 战场先锋: a tenth more power for the main player.
inline constexpr int zhanchang_xianfeng = 20;
// 试药者: every poison laid is stronger by half the pills taken.
inline constexpr int shiyao_zhe = 57;
// 青灯独守: less hp, stronger ghosts.
inline constexpr int qingdeng_dushou = 61;
// 体质虚弱: half the hp.
inline constexpr int tizhi_xuruo = 65;
// 赤血蝶主: the butterflies shield their master.
inline constexpr int chixuedie_zhu = 68;

// ---- Characters of the world, partners and hearts, their seasons, life skills.
// Partner 3's trait.
inline constexpr int tiegu = 3;
// 洛雪合's traits.
inline constexpr int huaxing_dayao = 10;
inline constexpr int guomu_buwang = 62;
inline constexpr int chuanyuezhe = 63;
inline constexpr int zhuanshi_xianren = 64;
// 妙手空空: a thief who fears no stronger mark, and a mark who is hard to rob.
inline constexpr int miaoshou_kongkong = 53;

// ---- The season and year steps, saving and endings.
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

// ---- Combat: the turn loop, skills, enemy parties, loot, command menus and flight.
// 天眼: an insight sheet of every enemy.
inline constexpr int tianyan = 4;
// Fists strike three times as often.
inline constexpr int quan_san = 3;
// 炁玄习体: learns a skill by being hit.
inline constexpr int qixuan_xiti = 55;
// 随机功法: the player's skills are drawn anew before every fight.
inline constexpr int suiji_gongfa = 41;
// 破烂王: every piece sold fetches one more; ammunition only together with 金钱教主.
inline constexpr int polan_wang = 38;
inline constexpr int jinqian_jiaozhu = 39;

// ---- Alchemy and the gu insects.
// 机关之躯: every pill brewed one rank higher.
inline constexpr int jiguan_zhiqu = 31;
}  // namespace deskill

namespace new_life::deskill {
// The fusions of the offer (蛮力 with 妖皇遗脉, then 蛮力 with 灵狐血脉): never drawn, only made.
inline constexpr int fused_89 = 42;
inline constexpr int fused_87 = 43;
// What special start 1 puts into the offer: its identity trait and 破烂王.
inline constexpr int jinqian_jiaozhu = 39;
inline constexpr int polan_wang = 38;
}  // namespace new_life::deskill

// Every trait above, which the content check finds among the trait files.
inline constexpr std::array all_deskills = {
    deskill::qianqiu_chushen, deskill::yuanqi_zhiqu, deskill::liuluo_huangshi, deskill::tianming_zhiren,
    deskill::wushen, deskill::shihuangzhe, deskill::miaoshou_tiancheng, deskill::jingu_chidun, deskill::jingmai_jinduan,
    deskill::buxi_bingge, deskill::duanshou, deskill::muling_zhiti, deskill::tianzong_qicai, deskill::linghui,
    deskill::wuchi, deskill::yueshi, deskill::paimai_changke, deskill::jingli_chongpei, deskill::tiruo_duobing, deskill::juedai_fenghua,
    deskill::shanhai_shijia, deskill::moluo_shitu, deskill::baibing_buqin, deskill::qingxin_guayu, deskill::muou_zhixin, deskill::wuxing_kuai,
    deskill::zhuwang_zhizi, deskill::zhanchang_xianfeng, deskill::shiyao_zhe, deskill::qingdeng_dushou,
    deskill::tizhi_xuruo, deskill::chixuedie_zhu, deskill::tiegu, deskill::huaxing_dayao, deskill::guomu_buwang,
    deskill::chuanyuezhe, deskill::zhuanshi_xianren, deskill::miaoshou_kongkong, deskill::linghu_xuemai, deskill::manli,
    deskill::yaohuang_yimai, deskill::shuxiang_mendi, deskill::jianshen_kuang, deskill::yangmao_putong,
    deskill::zhi_tianming, deskill::wanxiang_zhiqu, deskill::juwu_dingsuo, deskill::tianyan, deskill::quan_san,
    deskill::qixuan_xiti, deskill::suiji_gongfa, deskill::jiguan_zhiqu, new_life::deskill::fused_89, new_life::deskill::fused_87,
    new_life::deskill::jinqian_jiaozhu, new_life::deskill::polan_wang, deskill::polan_wang, deskill::jinqian_jiaozhu};

}  // namespace game::ids
