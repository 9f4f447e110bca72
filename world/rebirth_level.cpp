/*
 * Decodes the rebirth-level text of the content pack through the shared catalogue reader.
 */
#include "world/rebirth_level.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"

namespace game {

catalogue::fresh_list<rebirth_level> rebirth_level::get_list() {
  return catalogue::records<rebirth_level>(content::texts().rebirth_level_textasset);
}

}  // namespace game
