#include <gtest/gtest.h>

#include "tests/world/world_fixture.hpp"
#include "world/buff.hpp"
#include "world/ids.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"

namespace {

using world_test::world_fixture;
using battle_content = world_fixture;

namespace sk = game::ids::fight_skill;
namespace zb = game::ids::zhuangbei;

// Skills that battles read as passives never count as an attack of their holder.
TEST_F(battle_content, the_skills_battles_name_exist_and_passives_are_passives) {
  for (int id : {sk::feilei,           sk::xuegu,         sk::lianti_low,
                 sk::lianling_low,     sk::lianti_mid,    sk::lianling_mid,
                 sk::niepan_zhiqu,     sk::daxuedan,      sk::xitian_dafa,
                 sk::jingang_buhuai,   sk::houtu_zhiti,   sk::shuiling_zhiti,
                 sk::qingmu_suofu,     sk::jushou_zhiti,  sk::shengming_qiangren,
                 sk::yanling_zhiti,    sk::tongpao_zhiyi, sk::fengxing_zhiti,
                 sk::wanfa_bujin,      sk::chixuedie_gu,  sk::meigu_zhiti,
                 sk::jianxin_tongming, sk::fenyu_jue,     sk::yuanli_huti}) {
    const auto s = game::skill::get_skill_by_id(id);
    EXPECT_EQ(s->id, id);
    EXPECT_EQ(s->target_type, game::skill::target_types::deskill) << id;
  }
  for (int id : {sk::lingli_chongji, sk::tishu_daji, sk::fenghuang_yuhuo, sk::fenghuang_zhiyu, sk::leiting_chui,
                 sk::huochong, sk::chixuedie_ji}) {
    EXPECT_NE(game::skill::get_skill_by_id(id)->target_type, game::skill::target_types::deskill) << id;
  }
  for (int id : {sk::jinlei_zhan, sk::kumu_fengchun, sk::canghai_bo, sk::fentian_yan, sk::shanyue_bi, sk::shixin_du,
                 sk::xuying_bu}) {
    EXPECT_GE(game::skill::get_skill_by_id(id)->skill_values.size(), 2u) << id;
  }
  EXPECT_EQ(game::skill::get_skill_by_id(sk::leiting_chui)->skill_small_type, 7);
}

TEST_F(battle_content, the_gear_treasures_goods_and_buffs_battles_name_exist) {
  const auto gear = game::item::get_item_list(game::item_type::zhuangbei).value();
  for (int id : {zb::liexiao_qiang, zb::pojun_qiang, zb::longyuan_zhenhai_jia, zb::kuzhu_fu, zb::xuantie_wufeng_chi,
                 zb::liuli_taoxian_suo}) {
    EXPECT_EQ(gear.at(static_cast<std::size_t>(id))->id, id);
  }
  EXPECT_EQ(gear.at(zb::pojun_qiang)->name, "破军枪");
  EXPECT_EQ(gear.at(zb::longyuan_zhenhai_jia)->name, "龙渊镇海甲");
  const auto treasures = game::item::get_item_list(game::item_type::fabao).value();
  EXPECT_GT(treasures.size(), static_cast<std::size_t>(game::ids::fabao::qinghe_jianxia));
  const auto goods = game::item::get_item_list(game::item_type::wupin).value();
  EXPECT_GT(goods.size(), static_cast<std::size_t>(game::ids::wupin::zhan_gu));
  EXPECT_GT(game::item::get_item_list(game::item_type::god_item).value().size(),
            static_cast<std::size_t>(game::ids::god_item::bihai_baoluo));
  const auto buffs = game::buff::get_buff_list();
  EXPECT_EQ(buffs.at(game::ids::fight_buff::xuanqing_zhidu)->name, "玄青之毒");
  EXPECT_EQ(buffs.at(game::ids::fight_buff::zhanyi)->id, game::ids::fight_buff::zhanyi);
}

}  // namespace
