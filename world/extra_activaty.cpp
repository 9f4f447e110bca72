/*
 * Wraps the pack's extra activities in a list that copies each record when first reached.
 */
#include "world/extra_activaty.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"

namespace game {

catalogue::fresh_list<extra_activaty> extra_activaty::get_extra_activaty_list() {
  return catalogue::records<extra_activaty>(content::texts().all_extra_activaty_textasset);
}

}  // namespace game
