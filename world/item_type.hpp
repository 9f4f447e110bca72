#pragma once

namespace game {

// The thirteen kinds of item; each kind has its own content asset and its own rules of use.
enum class item_type {
  gongfa = 0,
  danyao = 1,
  lingbao = 2,
  fabao = 3,
  wupin = 4,
  zhuangbei = 5,
  huochong_danyao = 6,
  fight_item = 7,
  god_item = 8,
  fire = 9,
  food = 10,
  food_mate = 11,
  poisonous_insects = 12,
};

}  // namespace game
