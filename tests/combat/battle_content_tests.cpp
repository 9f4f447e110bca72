#include <gtest/gtest.h>

#include "tests/world/world_fixture.hpp"
#include "world/buff.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/item.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"

namespace {

using world_test::world_fixture;
using battle_content = world_fixture;

namespace sk = game::ids::skill;
namespace zb = game::ids::item::zhuangbei;

// Skills that battles read as passives never count as an attack of their holder.
TEST_F(battle_content, the_skills_battles_name_exist_and_passives_are_passives) {
  for (int id : {sk::feilei,           sk::xuegu,         sk::lianti_low,
                 sk::lianling_low,     sk::lianti_mid,    sk::lianling_mid,
                 sk::niepan_zhiqu,     sk::daxuedan,      sk::xitian_dafa,
                 sk::jingang_buhuai,   sk::houtu_zhiti,   sk::shuiling_zhiti,
                 sk::qingmu_suofu,     sk::jushou_zhiqu,  sk::shengming_qiangren,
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

// The special skills that read a second or third value carry it at every level.
TEST_F(battle_content, the_special_skills_carry_the_values_their_rules_read) {
  for (int id : {sk::dali_jingang_zhi, sk::yingwei_34, sk::qinglong_37, sk::fanan_yin, sk::shanhai_dizi_a,
                 sk::shanhai_dizi_b, sk::kurong_lunzhuan, sk::tianfa, sk::yingsha_shuangjue}) {
    auto s = game::skill::get_skill_by_id(id);
    for (int level = 1; level <= 5; ++level) {
      s->level = level;
      s->level_up(p());
      EXPECT_GE(s->skill_values.size(), id == sk::kurong_lunzhuan ? 3u : 2u) << id << " at " << level;
    }
  }
  // Whole-side skills aim at a whole side; the rest of the family at one fighter.
  for (int id : {sk::yingwei_35, sk::yingsha_shuangjue, sk::chixuedie_ji}) {
    EXPECT_EQ(game::skill::get_skill_by_id(id)->target_type, game::skill::target_types::enemy_all) << id;
  }
  // The firearm is no sword art: a sword kind would raise sword intent and the sword bonuses.
  EXPECT_NE(game::skill::get_skill_by_id(sk::huochong)->skill_small_type, 0);
}

// The pack holds every id battles name (the content check walks them); the battle lines also name
// a few of them by their words, which must match.
TEST_F(battle_content, the_gear_and_buffs_that_battle_lines_name_carry_those_names) {
  const auto gear = game::item::get_item_list(game::item_type::zhuangbei).value();
  EXPECT_EQ(gear.at(zb::pojun_qiang.id)->name, "破军枪");
  EXPECT_EQ(gear.at(zb::longyuan_zhenhai_jia.id)->name, "龙渊镇海甲");
  EXPECT_EQ(gear.at(zb::kuzhu_fu.id)->name, "苦珠符");
  EXPECT_EQ(gear.at(zb::xuantie_wufeng_chi.id)->name, "玄铁无锋尺");
  EXPECT_EQ(gear.at(zb::liuli_taoxian_suo.id)->name, "琉璃桃仙索");
  EXPECT_EQ(game::buff::get_buff_list().at(game::ids::buff::xuanqing_zhidu)->name, "玄青之毒");
}

}  // namespace
