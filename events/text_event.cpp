#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"

namespace game {

void add_text_event_effects(event_effect_table& table) {
  // Shows the text queued last by add_string_event and takes it off the list.
  table.add(ids::event::text_event, [](event_system& panel, event_talk& shown) {
    auto& texts = checked(panel.sp).string_event_list;
    shown.info = texts.at(0);
    texts.erase(texts.begin());
  });
}

}  // namespace game
