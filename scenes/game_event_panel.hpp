#pragma once

#include "engine/game_object.hpp"
#include "engine/ref.hpp"

namespace game {

// The template of the event panel (the game screen's `event_system_perfab`): the event text, the
// place of the answer buttons and the close control, wired to the panel's event_system.
engine::ref<engine::game_object> event_system_perfab(engine::game_object& parent);

// The template of one answer button of the event panel.
engine::ref<engine::game_object> event_answer_button(engine::game_object& parent);

}  // namespace game
