#include "events/event_effect_families.hpp"
#include "events/event_effect_table.hpp"
#include "events/event_system.hpp"
#include "world/checked.hpp"
#include "world/ids.hpp"

namespace game {

void add_flow_effects(event_effect_table& table) {
  // The idle season reads differently for a child.
  table.add(ids::event::idle_season, [](event_system& panel, event_talk& shown) {
    shown.info = checked(panel.p).age < 15 ? "小时候的你无所事事的度过了一季度" : "无所事事的过去了一季度。";
  });
}

}  // namespace game
