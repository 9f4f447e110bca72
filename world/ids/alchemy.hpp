#pragma once

#include <array>

#include "world/ids/item.hpp"

// The spirit materials that the crafts of the life skill panel know by number: the furnace's
// wildcard, the materials that some recipes ask for in the mix besides the element totals, and
// the spun silk.
namespace game::ids {

namespace alchemy {

// 星辰砂: no element points of its own, but one rank more for each slot that holds it.
inline constexpr item_id wildcard = item::lingbao::xingchen_sha;
inline constexpr item_id shui_lingshi = item::lingbao::shui_lingshi;
inline constexpr item_id fenghuang_gu = item::fenghuang_gu;
inline constexpr item_id fengyu_huijin{item_type::lingbao, 12};
inline constexpr item_id jiaoren_linpian{item_type::lingbao, 16};
inline constexpr item_id liyang_neidan = item::liyang_neidan;
inline constexpr item_id fenghuang_changyu = item::fenghuang_changyu;
inline constexpr item_id jiao_zhu = item::jiao_zhu;
inline constexpr item_id bainian_lingzhi{item_type::lingbao, 24};

// The spider silk that life skill 0 spins.
inline constexpr item_id zhusi{item_type::lingbao, 17};

}  // namespace alchemy

// Every material above, which the content check finds in the spirit-material asset.
inline constexpr std::array all_alchemy_materials = {
    alchemy::wildcard,      alchemy::shui_lingshi, alchemy::fenghuang_gu,      alchemy::fengyu_huijin,
    alchemy::jiaoren_linpian, alchemy::liyang_neidan, alchemy::fenghuang_changyu, alchemy::jiao_zhu,
    alchemy::bainian_lingzhi, alchemy::zhusi};

}  // namespace game::ids
