#include "world/npc.hpp"

namespace game {

const std::vector<int> npc::not_use_zhuangbei = {4, 17};
const std::vector<int> npc::not_use_lingbao = {16, 18, 30};
const std::vector<int> npc::not_use_gongfa = {6, 7, 8, 9, 14, 15, 16, 17};
const std::vector<int> npc::not_use_wupin = {0, 1, 16, 17};
const std::vector<int> npc::not_use_danyao = {10, 11, 14, 15};

std::string npc::get_gift_type_name(game::gift_type type) {
  switch (type) {
    case gift_type::fish: return "鱼类";
    case gift_type::wood: return "植物类";
    default: return "无";
  }
}

}  // namespace game
