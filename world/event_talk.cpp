/*
 * Reads one event's text from the asset that holds it.
 */
#include "world/event_talk.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"

namespace game {

std::shared_ptr<event_talk> event_talk::get_event_data_by_id(int id) {
  const content_pack& m = content::texts();
  // Event 123 is entry 23 of asset 2; an id past the last asset throws.
  const asset_text& asset = m.all_event_talk_textasset.at(static_cast<std::size_t>(id / events_per_asset));
  return catalogue::shared_record<event_talk>(asset, id % events_per_asset);
}

}  // namespace game
