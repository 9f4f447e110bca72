#pragma once

// The world state of a life some decades in, made from the game's own records and the shipped
// content pack: the player, the characters of the world and the partners, each with the starting
// skills and realm and a bag of the pack's items. The characters' seasonal turn and the season and
// year rule steps are not part of the life yet, so a year's end does not walk them.

#include <memory>
#include <string>

#include "world/content_pack.hpp"
#include "world/item.hpp"
#include "world/item_type.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/skill.hpp"
#include "world/special_value.hpp"

namespace bench_world {

inline constexpr int world_characters = 31;
inline constexpr int partner_count = 3;

// The shipped content pack, read and installed as the persistent manager reads and installs it.
struct live_pack {
  std::shared_ptr<game::content_pack> pack = std::make_shared<game::content_pack>();

  live_pack() {
    pack->load_assets(game::content_pack::text_folder());
    game::content::install(pack);
  }
  ~live_pack() { game::content::install({}); }
  live_pack(const live_pack&) = delete;
  live_pack& operator=(const live_pack&) = delete;
};

// Someone as a new life makes them (the two first skills, the first realm), with a bag of the
// first items of each kind of the pack.
template <class Someone>
std::shared_ptr<Someone> made_character(int id) {
  auto someone = std::make_shared<Someone>();
  game::skill::add_skill(*someone, 1, 1);
  game::skill::add_skill(*someone, 2, 1);
  someone->change_jingjie(game::team_type::none, 1);
  someone->id = id;
  someone->name = "云游散人" + std::to_string(id);
  for (auto kind : {game::item_type::danyao, game::item_type::wupin, game::item_type::zhuangbei,
                    game::item_type::lingbao, game::item_type::gongfa}) {
    const auto list = game::item::get_item_list(kind).value();
    for (std::size_t slot = 0; slot < list.size() && slot < 4; ++slot) {
      list.at(slot)->num = static_cast<int>(slot) + 1;
      someone->bag.push_back(list.at(slot));
    }
  }
  return someone;
}

// The world state: the player, the world's characters and the partners (a life holds them in
// the screen's list as well; `partners` here is what a save writes).
inline game::special_value full_world() {
  game::special_value sp;
  sp.year = 40;
  sp.next_event = {30, 388, 56};
  sp.p = made_character<game::player>(0);
  sp.partners.emplace();
  for (int id = 1; id <= partner_count; ++id) sp.partners->push_back(made_character<game::npc>(id));
  for (int id = 1; id <= world_characters; ++id) sp.npcs.push_back(made_character<game::npc>(100 + id));
  return sp;
}

}  // namespace bench_world
