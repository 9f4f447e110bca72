#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/asset_text.hpp"
#include "world/item_type.hpp"
#include "world/team_type.hpp"

namespace game {

// The texts of the content pack that the rules read, one field per asset; events and skills come
// fifty to an asset. The persistent manager derives from this and registers itself when it wakes;
// the rules read it through content::texts().
struct content_pack {
  asset_text doll_deskill_textasset;
  asset_text doll_special_deskill_textasset;
  asset_text man_deskill_textasset;
  asset_text man_special_deskill_textasset;
  asset_text ordinary_deskill_textasset;
  asset_text sprite_deskill_textasset;
  asset_text sprite_special_deskill_textasset;
  asset_text special_player_deskill_textasset;
  std::vector<asset_text> all_event_talk_textasset;
  std::vector<asset_text> all_skill_textasset;
  asset_text gongfa_textasset;
  asset_text danyao_textasset;
  asset_text lingbao_textasset;
  asset_text god_item_textasset;
  asset_text fabao_textasset;
  asset_text wupin_textasset;
  asset_text zhuangbei_textasset;
  asset_text huochong_danyao_textasset;
  asset_text fight_item_textasset;
  asset_text fire_textasset;
  asset_text food_textasset;
  asset_text food_mate_textasset;
  asset_text body_art_gongfa_textasset;
  asset_text poisonous_insects_textasset;
  asset_text map_name_textasset;
  asset_text all_extra_activaty_textasset;
  asset_text ordinary_task_textasset;
  asset_text hehuan_task_textasset;
  asset_text shanhai_task_textasset;
  asset_text wangui_task_textasset;
  asset_text fengu_task_textasset;
  asset_text course_textasset;
  asset_text npc_nature_name_textasset;
  asset_text life_skill_textasset;
  asset_text buff_textasset;
  asset_text rebirth_level_textasset;
  asset_text enemy_party_textasset;
  asset_text fight_outcome_textasset;
  // Plain text, not JSON.
  asset_text thanks_text;

  virtual ~content_pack() = default;

  // The folder of the text assets inside the content pack.
  static std::filesystem::path text_folder();
  // Reads every asset of the table below from its file in `folder`; a missing file is an error.
  void load_assets(const std::filesystem::path& folder);
  // Takes over every asset of the table below from `from`, which is left without them.
  void take_assets(content_pack& from);
};

// What an asset holds, as the lookups ask for it.
enum class content_kind { items, traits, events, skills, tasks, buffs, tutorials, life_skills, extra_activities,
                          rebirth_levels, place_names, nature_names, technique_syllables, enemy_parties, fight_outcomes,
                          thanks };

// One asset of the pack: its file stem, the field that holds it and what it serves. A numbered
// asset is split into stem_0.json, stem_1.json, ... read in number order.
struct content_asset {
  std::string_view stem;
  content_kind kind;
  asset_text content_pack::*text = nullptr;
  std::vector<asset_text> content_pack::*numbered = nullptr;
  // The item kind of an item asset, the sect of a sect's task asset.
  std::optional<item_type> items_of = std::nullopt;
  std::optional<team_type> tasks_of = std::nullopt;
  // A plain-text asset, not JSON.
  bool plain_text = false;

  // The file name of a single asset; of the first file of a numbered one.
  std::string file_name() const;
  // The file name of part `number` of a numbered asset.
  std::string part_file_name(std::size_t number) const;
};

// Every asset, written once: loading, the lookups by kind and the content check walk it. The
// traits stand in the order their lookup merges them.
inline const std::array<content_asset, 39> content_assets = {{
    {"sprite_deskill", content_kind::traits, &content_pack::sprite_deskill_textasset},
    {"sprite_special_deskill", content_kind::traits, &content_pack::sprite_special_deskill_textasset},
    {"man_deskill", content_kind::traits, &content_pack::man_deskill_textasset},
    {"man_special_deskill", content_kind::traits, &content_pack::man_special_deskill_textasset},
    {"doll_deskill", content_kind::traits, &content_pack::doll_deskill_textasset},
    {"doll_special_deskill", content_kind::traits, &content_pack::doll_special_deskill_textasset},
    {"ordinary_deskill", content_kind::traits, &content_pack::ordinary_deskill_textasset},
    {"special_player_deskill", content_kind::traits, &content_pack::special_player_deskill_textasset},
    {"event_talk", content_kind::events, nullptr, &content_pack::all_event_talk_textasset},
    {"skill", content_kind::skills, nullptr, &content_pack::all_skill_textasset},
    {"gongfa", content_kind::items, &content_pack::gongfa_textasset, nullptr, item_type::gongfa},
    {"danyao", content_kind::items, &content_pack::danyao_textasset, nullptr, item_type::danyao},
    {"lingbao", content_kind::items, &content_pack::lingbao_textasset, nullptr, item_type::lingbao},
    {"fabao", content_kind::items, &content_pack::fabao_textasset, nullptr, item_type::fabao},
    {"wupin", content_kind::items, &content_pack::wupin_textasset, nullptr, item_type::wupin},
    {"zhuangbei", content_kind::items, &content_pack::zhuangbei_textasset, nullptr, item_type::zhuangbei},
    {"huochong_danyao", content_kind::items, &content_pack::huochong_danyao_textasset, nullptr,
     item_type::huochong_danyao},
    {"fight_item", content_kind::items, &content_pack::fight_item_textasset, nullptr, item_type::fight_item},
    {"god_item", content_kind::items, &content_pack::god_item_textasset, nullptr, item_type::god_item},
    {"fire", content_kind::items, &content_pack::fire_textasset, nullptr, item_type::fire},
    {"food", content_kind::items, &content_pack::food_textasset, nullptr, item_type::food},
    {"food_mate", content_kind::items, &content_pack::food_mate_textasset, nullptr, item_type::food_mate},
    {"poisonous_insects", content_kind::items, &content_pack::poisonous_insects_textasset, nullptr,
     item_type::poisonous_insects},
    {"ordinary_task", content_kind::tasks, &content_pack::ordinary_task_textasset},
    {"fengu_task", content_kind::tasks, &content_pack::fengu_task_textasset, nullptr, std::nullopt, team_type::fengu},
    {"shanhai_task", content_kind::tasks, &content_pack::shanhai_task_textasset, nullptr, std::nullopt,
     team_type::shanhai},
    {"wangui_task", content_kind::tasks, &content_pack::wangui_task_textasset, nullptr, std::nullopt,
     team_type::wangui},
    {"hehuan_task", content_kind::tasks, &content_pack::hehuan_task_textasset, nullptr, std::nullopt,
     team_type::hehuan},
    {"buff", content_kind::buffs, &content_pack::buff_textasset},
    {"course", content_kind::tutorials, &content_pack::course_textasset},
    {"life_skill", content_kind::life_skills, &content_pack::life_skill_textasset},
    {"extra_activaty", content_kind::extra_activities, &content_pack::all_extra_activaty_textasset},
    {"rebirth_level", content_kind::rebirth_levels, &content_pack::rebirth_level_textasset},
    {"map_name", content_kind::place_names, &content_pack::map_name_textasset},
    {"npc_nature_name", content_kind::nature_names, &content_pack::npc_nature_name_textasset},
    {"body_art_gongfa", content_kind::technique_syllables, &content_pack::body_art_gongfa_textasset},
    {"enemy_party", content_kind::enemy_parties, &content_pack::enemy_party_textasset},
    {"fight_outcome", content_kind::fight_outcomes, &content_pack::fight_outcome_textasset},
    {"thanks", content_kind::thanks, &content_pack::thanks_text, nullptr, std::nullopt, std::nullopt, true},
}};

namespace content {

// The pack the rules read: the one registered last that is still there. Throws when none is.
const content_pack& texts();
// Registers the pack the rules read from now on; the handle expires with its owner.
void install(std::weak_ptr<const content_pack> pack);

// The asset that holds an item kind, or null for a kind without one.
const content_asset* item_asset(item_type kind);
// The task asset of a sect, or null for a sect without tasks.
const content_asset* task_asset(team_type sect);

}  // namespace content
}  // namespace game
