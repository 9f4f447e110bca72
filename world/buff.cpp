/*
 * Builds the buff list by passing the buff content asset to the catalogue parser.
 */
#include "world/buff.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"

namespace game {

catalogue::fresh_list<std::shared_ptr<buff>> buff::get_buff_list() {
  return catalogue::shared_records<buff>(content::texts().buff_textasset);
}

}  // namespace game
