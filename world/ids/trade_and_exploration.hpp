#pragma once

#include <array>

#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/place.hpp"

// The ids of the trade, gambling and exploration events: the auction house, the gambling house,
// the cloud city's shops, the sword plaques, the finds of an exploration and the place events,
// with the items, places and activities they name.
namespace game::ids {

namespace event {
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

namespace item::lingbao {
// The core of ten thousand years that a rich metal ground may hide.
inline constexpr item_id shihe{item_type::lingbao, 10};
// The spider silk of the thief's bale.
inline constexpr item_id zhusi{item_type::lingbao, 17};
// The herb that 武神 takes from the lost forest's depths, with the golden mark.
inline constexpr item_id fengyu_huijin{item_type::lingbao, 12};
// The one entry of the kun's harvest that is given as a piece to wear, not as a material.
inline constexpr int kun_zhuangbei = item::zhuangbei::chiling_pao.id;
// The herbs and materials that the gathering events find, one list per event (lingbao ids).
inline constexpr std::array<int, 3> taohuayuan_caoyao = {0, 21, 31};
inline constexpr std::array<int, 2> luoxiagu_caoyao = {12, 11};
inline constexpr std::array<int, 2> qingmingshan_caoyao = {9, 8};
inline constexpr std::array<int, 2> mishi_senlin_caoyao = {3, 8};
inline constexpr std::array<int, 1> mishi_senlin_cailiao = {20};
inline constexpr std::array<int, 3> mishi_shenchu_caoyao = {3, 8, 11};
inline constexpr std::array<int, 1> mishi_shenchu_cailiao = {20};
inline constexpr std::array<int, 2> leitinghai_yaocai = {6, 7};
// The disaster's first reward: twenty fire herbs.
inline constexpr item_id huoling_cao{item_type::lingbao, 28};
}  // namespace item::lingbao

namespace item::gongfa {
// The smith's apprentice's thanks.
inline constexpr item_id qingxin_zhou{item_type::gongfa, 8};
}  // namespace item::gongfa

namespace place {
inline constexpr int yunjie = 1;
inline constexpr int mishi_senlin = 2;
inline constexpr int mishi_shenchu = 3;
inline constexpr int jingmi_hai = 4;
inline constexpr int wuming_dao = 5;
inline constexpr int leiting_hai = 6;
inline constexpr int luoxia_gu = 9;
inline constexpr int qingming_shan = 10;
inline constexpr int taohuayuan = 17;
}  // namespace place

namespace extra_activaty {
// The auction house and the gambling house, open everywhere once visited.
inline constexpr int paimaichang = 2;
inline constexpr int jubaofang = 3;
}  // namespace extra_activaty

}  // namespace game::ids
