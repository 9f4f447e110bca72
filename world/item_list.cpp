#include "world/item.hpp"

#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"

namespace game {

std::optional<item::list> item::get_item_list(item_type kind) {
  const main_manager& m = catalogue::manager();
  const std::string* text = nullptr;
  switch (kind) {
    case item_type::gongfa: text = &m.gongfa_textasset; break;
    case item_type::danyao: text = &m.danyao_textasset; break;
    case item_type::lingbao: text = &m.lingbao_textasset; break;
    case item_type::fabao: text = &m.fabao_textasset; break;
    case item_type::wupin: text = &m.wupin_textasset; break;
    case item_type::zhuangbei: text = &m.zhuangbei_textasset; break;
    case item_type::huochong_danyao: text = &m.huochong_danyao_textasset; break;
    case item_type::fight_item: text = &m.fight_item_textasset; break;
    case item_type::god_item: text = &m.god_item_textasset; break;
    case item_type::fire: text = &m.fire_textasset; break;
    case item_type::food: text = &m.food_textasset; break;
    case item_type::food_mate: text = &m.food_mate_textasset; break;
    case item_type::poisonous_insects: text = &m.poisonous_insects_textasset; break;
  }
  if (text == nullptr) return std::nullopt;
  return catalogue::shared_records<item>(*text);
}

}  // namespace game
