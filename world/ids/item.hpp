#pragma once

#include <array>

#include "world/ids/joined.hpp"
#include "world/item_type.hpp"

// Items that the rules give, test or draw by number, by kind. A rule that needs another item names
// it here first.
namespace game::ids {

// An item of the catalogue: its kind names the asset, its id the record in it.
struct item_id {
  item_type kind;
  int id;
};

namespace item::danyao {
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
// The pills a character's starting purse draws from: ids 0 up to this one.
inline constexpr item_id npc_bag_last = jinsui_dan;
}  // namespace item::danyao

namespace item::wupin {
// 剑一令, the token the jianyi sect asks of an entrant: only for one who has no sect.
inline constexpr item_id jianyi_ling{item_type::wupin, 16};
// The locust avatar sealed in its casket: only the main player may release it.
inline constexpr item_id huangzai_huashen{item_type::wupin, 19};
// The bureau's casket handed out with the task against a locust plague.
inline constexpr item_id wanxiang_xia{item_type::wupin, 18};
// Ghosts of the player's side fight a fifth better.
inline constexpr item_id yanghun_deng{item_type::wupin, 4};
// The main player's own hits, a tenth and a fifth harder.
inline constexpr item_id mo_dao_shi{item_type::wupin, 14};
inline constexpr item_id zhan_gu{item_type::wupin, 15};
// 火折子: one burns away every season.
inline constexpr item_id huozhezi{item_type::wupin, 2};
// 空玉瓶: every new adult gets one.
inline constexpr item_id kong_yuping{item_type::wupin, 3};
// 焚谷令, the badge of the fengu sect that every auction offers: it brings its bearer into the
// sect, or one rank higher in it.
inline constexpr item_id fengu_ling{item_type::wupin, 0};
// 秘药经: opens hehuan's fourth secret practice.
inline constexpr item_id miyao_jing{item_type::wupin, 6};
// The bureau's merit tokens, of ten and five.
inline constexpr item_id shanhai_gongji_da{item_type::wupin, 8};
inline constexpr item_id shanhai_gongji_xiao{item_type::wupin, 9};
// 香炉: a burst of power, and a visitor every year for twenty-five years.
inline constexpr item_id xiang_lu{item_type::wupin, 10};
// 鬼族图鉴, the ghost handbook: read, never spent.
inline constexpr item_id guizu_tujian{item_type::wupin, 11};
// 招魂幡: two more ghosts may be called.
inline constexpr item_id zhaohun_fan{item_type::wupin, 12};
// 玄铁剑胚: a sword heart of enough intent and body transcends, any other breaks.
inline constexpr item_id xuantie_jianpei{item_type::wupin, 17};
// 御蛊百录, the gu book: reckons how long the poisons carried feed the insects; never spent.
inline constexpr item_id yugu_bailu{item_type::wupin, 20};
// 丹书残卷: offered unless every stack of it in the bag holds more than four.
inline constexpr item_id danshu_canjuan{item_type::wupin, 1};
// 铜钱串: the charm arts of the hehuan sect strike a tenth harder.
inline constexpr item_id tongqian_chuan{item_type::wupin, 5};
}  // namespace item::wupin

namespace item::fabao {
// The three sword hearts of 剑一 (辟邪, 青饮 and 万一), linked: a new one replaces the one held.
inline constexpr std::array<item_id, 3> jianyi_jianxin = {
    {{item_type::fabao, 1}, {item_type::fabao, 2}, {item_type::fabao, 3}}};
// Draws one foe away from a party of two or more.
inline constexpr item_id tishen_zhiren{item_type::fabao, 0};
// Harder hits on anyone but a human.
inline constexpr item_id bixie_jianxin{item_type::fabao, 1};
// Sword arts and swords carried raise every sword hit.
inline constexpr item_id wanyi_jianxin{item_type::fabao, 3};
// The special name's sword case: sword intent on every hit.
inline constexpr item_id qinghe_jianxia{item_type::fabao, 4};
// 青饮剑心, the second of the linked sword hearts: feeds on money and gives sword intent.
inline constexpr item_id qingyin_jianxin = jianyi_jianxin[1];
}  // namespace item::fabao

namespace item::poisonous_insects {
// Every gu insect has an effect of its own (item::replace_poisonous_insects_info).
inline constexpr item_id yicai_xingdie_gu{item_type::poisonous_insects, 0};
inline constexpr item_id qingfu_gu{item_type::poisonous_insects, 1};
inline constexpr item_id qingchan_gu{item_type::poisonous_insects, 2};
inline constexpr item_id jinsi_gu{item_type::poisonous_insects, 3};
}  // namespace item::poisonous_insects

namespace item::fire {
// The fires that a fengu member's breakthroughs put into the sect shop.
inline constexpr item_id yinghuo{item_type::fire, 0};
inline constexpr item_id qingyan{item_type::fire, 1};
inline constexpr item_id jiuyou_minghuo{item_type::fire, 2};
inline constexpr item_id taiyang_zhenhuo{item_type::fire, 3};
}  // namespace item::fire

namespace item::zhuangbei {
inline constexpr item_id liexiao_qiang{item_type::zhuangbei, 0};
inline constexpr item_id tiegu_quantao{item_type::zhuangbei, 1};
inline constexpr item_id jiaoxiao_jian{item_type::zhuangbei, 2};
inline constexpr item_id hanshan_chui{item_type::zhuangbei, 3};
inline constexpr item_id pojun_qiang{item_type::zhuangbei, 5};
inline constexpr item_id longyuan_zhenhai_jia{item_type::zhuangbei, 9};
inline constexpr item_id qingnang_zhui{item_type::zhuangbei, 10};
// Worn pieces with a bonus of their own: skills, or element resistances. 雷火蓑衣 (4): crafting it
// also fills the bag with the first ammunition.
inline constexpr item_id jiu_suoyi{item_type::zhuangbei, 4};
inline constexpr item_id chiling_pao{item_type::zhuangbei, 7};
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
// Partner 2's special gift.
inline constexpr item_id tianqing_buran_yi{item_type::zhuangbei, 16};
// 本源振心甲: five-element power every year.
inline constexpr item_id benyuan_zhenxin_jia{item_type::zhuangbei, 8};
}  // namespace item::zhuangbei

namespace item::huochong_danyao {
// The ammunition that crafting 雷火蓑衣 gives.
inline constexpr item_id tiesha_dan{item_type::huochong_danyao, 0};
}  // namespace item::huochong_danyao

namespace item::god_item {
// The helpers they call into a battle.
inline constexpr item_id fenghuang_gu_renou{item_type::god_item, 0};
inline constexpr item_id bihai_baoluo{item_type::god_item, 1};
// Fed spirit materials give it one point more for every fire code.
inline constexpr item_id zhuque_lihuo_deng{item_type::god_item, 2};
}  // namespace item::god_item

namespace item::lingbao {
// Spirit materials with an effect when used; the rest are only ingredients.
inline constexpr item_id qingling_cao{item_type::lingbao, 0};
// The herb a rich target of the hehuan practice gives instead of a handful of 青灵草.
inline constexpr item_id bainian_lingzhi{item_type::lingbao, 24};
inline constexpr item_id jiaoren_linpian{item_type::lingbao, 16};
inline constexpr item_id fengyao_shi{item_type::lingbao, 30};
// What 靖瑶 leaves in the player's hands when she falls to 凡正阳.
inline constexpr item_id jingyao_yiwu{item_type::lingbao, 23};
inline constexpr item_id jin_lingshi{item_type::lingbao, 44};
inline constexpr item_id mu_lingshi{item_type::lingbao, 45};
inline constexpr item_id huo_lingshi{item_type::lingbao, 46};
inline constexpr item_id tu_lingshi{item_type::lingbao, 47};
// The treasures a character's starting bag draws from: ids 0 up to this one.
inline constexpr item_id npc_bag_last{item_type::lingbao, 21};
// Partner 4's special gift.
inline constexpr item_id qianjie_shi{item_type::lingbao, 26};
// The water spirit stone and the star sand that every auction offers.
inline constexpr item_id shui_lingshi{item_type::lingbao, 2};
inline constexpr item_id xingchen_sha{item_type::lingbao, 25};
// The herbs that alchemy draws give, grouped by their rank; every rank 1 to 4 needs one.
inline constexpr std::array<item_id, 13> liandan_herbs = {
    {{item_type::lingbao, 3}, {item_type::lingbao, 4}, {item_type::lingbao, 5}, {item_type::lingbao, 6},
     {item_type::lingbao, 7}, {item_type::lingbao, 8}, {item_type::lingbao, 9}, {item_type::lingbao, 11},
     {item_type::lingbao, 12}, {item_type::lingbao, 13}, {item_type::lingbao, 14}, {item_type::lingbao, 15},
     {item_type::lingbao, 21}}};
}  // namespace item::lingbao

namespace item::food_mate {
// Partner 2's special gift.
inline constexpr item_id he_yu{item_type::food_mate, 0};
}  // namespace item::food_mate

namespace item::fight_item {
inline constexpr item_id chuanyun_zhen{item_type::fight_item, 0};
inline constexpr item_id jinchuang_yao{item_type::fight_item, 1};
inline constexpr item_id wudu_leiwan{item_type::fight_item, 2};
inline constexpr item_id pojian_fu{item_type::fight_item, 3};
}  // namespace item::fight_item

namespace item {
// The guardians' loot.
inline constexpr item_id pojun_qiang_tuzhi{item_type::zhuangbei, 5};
inline constexpr item_id ruyi_zhu{item_type::zhuangbei, 6};
inline constexpr item_id fenghuang_gu{item_type::lingbao, 1};
inline constexpr item_id liyang_neidan{item_type::lingbao, 18};
inline constexpr item_id fenghuang_changyu{item_type::lingbao, 19};
inline constexpr item_id jiao_zhu{item_type::lingbao, 22};
}  // namespace item

namespace item::gongfa {
// The primer that every auction offers.
inline constexpr item_id gengjin_jianjue{item_type::gongfa, 0};
// The two books that only the first auction of a life offers.
inline constexpr item_id guanxing_shu{item_type::gongfa, 6};
inline constexpr item_id yuhuo_rumen{item_type::gongfa, 7};
// The book of the wangui shop that unlocks the melding of ghosts, the first time it is bought.
inline constexpr item_id ronggui_shu{item_type::gongfa, 9};
// The books the battle stories hand over: the fifth garuda's, the dark heart's, and its wind one.
inline constexpr item_id xuanming_shuijing{item_type::gongfa, 28};
inline constexpr item_id yinyang_nizhuan{item_type::gongfa, 29};
inline constexpr item_id fengxing_jue{item_type::gongfa, 30};
}  // namespace item::gongfa

namespace item::lingbao {
// What a purified peach tree drops.
inline constexpr item_id xuan_bing{item_type::lingbao, 32};
}  // namespace item::lingbao

namespace item::lingbao {
// The core of ten thousand years that a rich metal ground may hide.
inline constexpr item_id shihe{item_type::lingbao, 10};
// The spider silk of the thief's bale.
inline constexpr item_id zhusi{item_type::lingbao, 17};
// The herb that 武神 takes from the lost forest's depths, with the golden mark.
inline constexpr item_id fengyu_huijin{item_type::lingbao, 12};
// The disaster's first reward: twenty fire herbs.
inline constexpr item_id huoling_cao{item_type::lingbao, 28};
// The herbs and materials that the gathering events find, one list per event.
inline constexpr std::array<item_id, 3> taohuayuan_caoyao = {
    {{item_type::lingbao, 0}, {item_type::lingbao, 21}, {item_type::lingbao, 31}}};
inline constexpr std::array<item_id, 2> luoxiagu_caoyao = {{{item_type::lingbao, 12}, {item_type::lingbao, 11}}};
inline constexpr std::array<item_id, 2> qingmingshan_caoyao = {{{item_type::lingbao, 9}, {item_type::lingbao, 8}}};
inline constexpr std::array<item_id, 2> mishi_senlin_caoyao = {{{item_type::lingbao, 3}, {item_type::lingbao, 8}}};
inline constexpr std::array<item_id, 1> mishi_senlin_cailiao = {{{item_type::lingbao, 20}}};
inline constexpr std::array<item_id, 3> mishi_shenchu_caoyao = {
    {{item_type::lingbao, 3}, {item_type::lingbao, 8}, {item_type::lingbao, 11}}};
inline constexpr std::array<item_id, 1> mishi_shenchu_cailiao = {{{item_type::lingbao, 20}}};
inline constexpr std::array<item_id, 2> leitinghai_yaocai = {{{item_type::lingbao, 6}, {item_type::lingbao, 7}}};
}  // namespace item::lingbao

namespace item::gongfa {
// What the smith leaves behind when the player drives him out.
inline constexpr item_id qingxin_zhou{item_type::gongfa, 8};
}  // namespace item::gongfa

namespace item::story {
// The wine gourd that makes the joint cultivation pay more.
inline constexpr item_id jiu_hulu{item_type::wupin, 7};
// The mermaid's silk, woven of spider silk and a water stone, that carries one into the sea.
inline constexpr item_id jiaoxiao{item_type::wupin, 13};
// The bandits' books: the chief's primer, and the two the defence of the camp rewards.
inline constexpr item_id yangqi_xiaoshu{item_type::gongfa, 3};
inline constexpr item_id lianti_miji{item_type::gongfa, 4};
inline constexpr item_id lianling_mijue{item_type::gongfa, 5};
}  // namespace item::story

// What a new world holds from its start: the recipes of the crafting panel, the equipment and the
// technique books of the 云界 shops, and the spirit materials of the kun's carcass.
namespace item::seeded {
inline constexpr std::array<item_id, 10> creat_items = {
    {{item_type::zhuangbei, 26}, {item_type::wupin, 2}, {item_type::zhuangbei, 1}, {item_type::zhuangbei, 2},
     {item_type::zhuangbei, 3}, {item_type::zhuangbei, 4}, {item_type::fight_item, 0}, {item_type::god_item, 0},
     {item_type::zhuangbei, 8}, {item_type::zhuangbei, 9}}};
inline constexpr std::array<item_id, 7> zhuangbei_shop = {
    {{item_type::zhuangbei, 0}, {item_type::zhuangbei, 10}, {item_type::zhuangbei, 11}, {item_type::zhuangbei, 12},
     {item_type::zhuangbei, 13}, {item_type::zhuangbei, 14}, {item_type::zhuangbei, 15}}};
inline constexpr std::array<item_id, 12> gongfa_shop = {
    {{item_type::gongfa, 1}, {item_type::gongfa, 2}, {item_type::gongfa, 3}, {item_type::gongfa, 4},
     {item_type::gongfa, 5}, {item_type::gongfa, 21}, {item_type::gongfa, 22}, {item_type::gongfa, 23},
     {item_type::gongfa, 24}, {item_type::gongfa, 25}, {item_type::gongfa, 26}, {item_type::gongfa, 27}}};
inline constexpr std::array<item_id, 8> kun_materials = {
    {{item_type::lingbao, 7}, {item_type::lingbao, 29}, {item_type::lingbao, 28}, {item_type::lingbao, 27},
     {item_type::lingbao, 22}, {item_type::lingbao, 2}, {item_type::lingbao, 13}, {item_type::lingbao, 14}}};
}  // namespace item::seeded

// Every item above, which the content check finds in the asset of its kind.
inline constexpr auto all_items = detail::joined(std::array{
    item::danyao::juling_dan, item::danyao::ningyuan_dan, item::danyao::peiyuan_san, item::danyao::chiyan_dan,
    item::danyao::duangu_dan, item::danyao::jinsui_dan, item::danyao::yirong_dan, item::danyao::dahuan_dan,
    item::danyao::qingxin_dan, item::danyao::longyan_dan, item::danyao::bitian_dan, item::danyao::xisui_dan,
    item::danyao::baicao_huichun_dan, item::danyao::niepan_dan, item::danyao::huming_dan, item::danyao::meixin_dan,
    item::danyao::bishui_dan, item::danyao::huadu_dan, item::danyao::npc_bag_last, item::wupin::jianyi_ling,
    item::wupin::huangzai_huashen, item::wupin::wanxiang_xia, item::wupin::yanghun_deng, item::wupin::mo_dao_shi,
    item::wupin::zhan_gu, item::wupin::huozhezi, item::wupin::kong_yuping, item::wupin::fengu_ling,
    item::wupin::danshu_canjuan, item::wupin::tongqian_chuan, item::fabao::tishen_zhiren, item::fabao::bixie_jianxin, item::fabao::wanyi_jianxin,
    item::fabao::qinghe_jianxia, item::fabao::qingyin_jianxin, item::poisonous_insects::yicai_xingdie_gu,
    item::poisonous_insects::qingfu_gu, item::poisonous_insects::qingchan_gu, item::poisonous_insects::jinsi_gu,
    item::zhuangbei::liexiao_qiang, item::zhuangbei::tiegu_quantao, item::zhuangbei::jiaoxiao_jian,
    item::zhuangbei::hanshan_chui, item::zhuangbei::pojun_qiang, item::zhuangbei::longyuan_zhenhai_jia,
    item::zhuangbei::qingnang_zhui, item::zhuangbei::qiushui_jian, item::zhuangbei::jianglong_gun,
    item::zhuangbei::diancang_zhihuan, item::zhuangbei::chiyan_dao, item::zhuangbei::youlong_bian,
    item::zhuangbei::kuzhu_fu, item::zhuangbei::duanyue_dao, item::zhuangbei::xuantie_wufeng_chi,
    item::zhuangbei::qingshuang_jian, item::zhuangbei::taie_canjian, item::zhuangbei::zijin_chui,
    item::zhuangbei::baila_qiang, item::zhuangbei::xuangui_jia, item::zhuangbei::taoyao_jian,
    item::zhuangbei::liuli_taoxian_suo, item::zhuangbei::tianqing_buran_yi, item::zhuangbei::benyuan_zhenxin_jia,
    item::god_item::fenghuang_gu_renou, item::god_item::bihai_baoluo, item::lingbao::npc_bag_last,
    item::lingbao::qianjie_shi, item::lingbao::shui_lingshi, item::lingbao::xingchen_sha, item::food_mate::he_yu,
    item::fight_item::chuanyun_zhen, item::fight_item::jinchuang_yao, item::fight_item::wudu_leiwan,
    item::fight_item::pojian_fu, item::pojun_qiang_tuzhi, item::ruyi_zhu, item::fenghuang_gu, item::liyang_neidan,
    item::fenghuang_changyu, item::jiao_zhu, item::gongfa::gengjin_jianjue, item::gongfa::guanxing_shu,
    item::gongfa::yuhuo_rumen, item::gongfa::ronggui_shu, item::lingbao::bainian_lingzhi, item::wupin::miyao_jing, item::wupin::shanhai_gongji_da,
    item::wupin::shanhai_gongji_xiao, item::wupin::xiang_lu, item::wupin::guizu_tujian, item::wupin::zhaohun_fan,
    item::wupin::xuantie_jianpei, item::wupin::yugu_bailu, item::zhuangbei::jiu_suoyi, item::huochong_danyao::tiesha_dan,
    item::god_item::zhuque_lihuo_deng, item::zhuangbei::chiling_pao,
    item::lingbao::qingling_cao, item::lingbao::jiaoren_linpian, item::lingbao::fengyao_shi, item::lingbao::jingyao_yiwu,
    item::lingbao::jin_lingshi, item::lingbao::mu_lingshi, item::lingbao::huo_lingshi,
    item::lingbao::tu_lingshi, item::gongfa::xuanming_shuijing, item::gongfa::yinyang_nizhuan,
    item::gongfa::fengxing_jue, item::lingbao::xuan_bing, item::story::jiu_hulu, item::story::jiaoxiao,
    item::story::yangqi_xiaoshu, item::story::lianti_miji, item::story::lianling_mijue},
    item::fabao::jianyi_jianxin, item::lingbao::liandan_herbs,
    std::array{item::fire::yinghuo, item::fire::qingyan, item::fire::jiuyou_minghuo, item::fire::taiyang_zhenhuo},
    std::array{item::lingbao::shihe, item::lingbao::zhusi, item::lingbao::fengyu_huijin, item::lingbao::huoling_cao,
               item::gongfa::qingxin_zhou},
    item::lingbao::taohuayuan_caoyao, item::lingbao::luoxiagu_caoyao, item::lingbao::qingmingshan_caoyao,
    item::lingbao::mishi_senlin_caoyao, item::lingbao::mishi_senlin_cailiao, item::lingbao::mishi_shenchu_caoyao,
    item::lingbao::mishi_shenchu_cailiao, item::lingbao::leitinghai_yaocai,
    item::seeded::creat_items, item::seeded::zhuangbei_shop, item::seeded::gongfa_shop, item::seeded::kun_materials);

}  // namespace game::ids
