#pragma once

namespace game {

// The queue codes of `special_value.next_event`: entries that open no event panel when served.
// The life ends now.
inline constexpr int end_life_goto = -1;
// The battle prepared by the last enemy set-up starts.
inline constexpr int start_fight_goto = -2;
// Nothing opens; the next entry is served at once.
inline constexpr int skip_goto = -4;

}  // namespace game
