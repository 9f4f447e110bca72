#pragma once

namespace game {

// A partner joins the player's party (partner_tool::add_partner); the first companion of a life
// also unlocks the handbook's "结伴同行".
void welcome_partner(int id);

}  // namespace game
