#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/add_item_way.hpp"
#include "world/extra_body_art.hpp"
#include "world/gift_type.hpp"
#include "world/item_rank.hpp"
#include "world/item_type.hpp"
#include "world/json/record_layout.hpp"
#include "world/skill.hpp"
#include "world/fresh_list.hpp"

namespace game {

struct player;

// An item: a catalogue entry, or a stack of pieces in a bag, a shop, an auction or a loot list. A
// stack is known by its id, its kind and its rank; `num` is its count.
struct item {
  using list = std::vector<std::shared_ptr<item>>;
  // A kind's catalogue records as fresh objects, each copied when first reached.
  using catalogue_list = catalogue::fresh_list<std::shared_ptr<item>>;

  // Technique books that every character may read, whatever its elements.
  static const std::vector<int> no_limit_gongfa;
  // Spirit materials that the event engine draws gold stones from.
  static const std::vector<int> goldstone_pool;

  int id = 0;
  // The texts are null in a record that no catalogue entry filled.
  std::optional<std::string> info;
  std::optional<std::string> name;
  std::optional<std::string> use_info;
  item_type item_Type = item_type::gongfa;
  item_rank rank = item_rank::none;
  std::vector<game::gift_type> gift_type;
  int price = 0;
  int num = 0;
  bool can_use = true;
  int gongxian = 0;
  bool can_thief = true;
  bool can_fuzhi = true;
  std::vector<add_item_way> add_way;
  int gongfa_type = 0;
  int gongfa_small_type = 0;
  std::string danyao_add_way;
  std::vector<int> element_value;
  std::optional<std::string> form_string;
  skill::target_types fight_item_target = skill::target_types::our;
  bool is_xiagu = false;
  int eat_insect_num = 0;

  // The name in its rank's colour; a many-coloured item colours each character in turn.
  std::string _name() const;

  // The word of the item's kind.
  std::string get_type_name() const;
  // The word of the item's rank; pills have words of their own.
  std::string get_rank_name() const;
  // The names of the item's gift kinds joined by ",", "无" when it has none.
  std::string get_gift_type_name() const;
  // The element points as element character and numeral pairs, each followed by a space.
  std::string get_element_point_string() const;
  // A pill's strength from its id and rank.
  int danyao_value() const;
  // A pill's effect text with "#danyao_basevalue#" filled in.
  std::string replace_danyao_info() const;
  // A gu insect's effect text with "#pi_basevalue#" filled in.
  std::string replace_poisonous_insects_info() const;

  // Fifteen different technique names for each body-art kind 0 to 7, each two syllables of the
  // pack and the kind's weapon word; name i of kind t belongs to technique 1000 + 15 t + i.
  static std::array<std::vector<std::string>, body_art_kind_count> get_extra_body_art_name();

  // Whether id is one of the life's technique books (1000 to 1119).
  static bool is_extra_body_art_book(int id);
  // A copy of the life's technique book of that id: every hand-out of a book is a copy, so the
  // world's own book stays as generated.
  static std::shared_ptr<item> copy_extra_body_art_book(int id);

  // A fresh list of every record of that kind's asset; no list for a kind outside 0-12.
  static std::optional<catalogue_list> get_item_list(item_type kind);

  // Gains num pieces of item id of that kind (at its catalogue rank).
  static void add_item_to_bag(player& p, int id, item_type kind, int num);
  // Gains num pieces of item id of that kind at that rank.
  static void add_item_to_bag(player& p, int id, item_type kind, item_rank rank, int num);
  // Gains what i describes: its id, kind, rank and count (a count of 0 meaning 1); i itself never
  // enters the bag.
  static void add_item_to_bag(player& p, const item& i);
  // Takes num pieces from the first stack of that id and kind and drops emptied stacks; when l is
  // a character's bag and no piece of the equipment it wears is left in it, the piece comes off.
  static void remove_item(list& l, int id, item_type kind, int num);
  // Takes off owner's equipment, undoing its bonus, when the bag holds no piece of it any more:
  // for whoever takes pieces out of a bag without remove_item (selling, giving).
  static void take_off_when_gone(player& owner);
  // Whether l holds a stack of that id and kind with at least num pieces.
  static bool check_have_item(const list& l, int id, item_type kind, int num);
  // Whether l holds a stack of that id, kind and rank, whatever its count.
  static bool check_have_danyao_item(const list& l, int id, item_type kind, item_rank rank);
  // The first stack of that id and kind, and of that rank unless rank is `none`.
  static std::shared_ptr<item> find_item(const list& l, int id, item_type kind, item_rank rank);
  // The count of the first stack of that id and kind, 0 when there is none.
  static int get_item_num(const list& l, int id, item_type kind);
  // Drops every stack with no pieces left.
  static void clear_bag_negavite_item(list& l);
  // Whether character c may use item i.
  static bool check_can_use(const player& c, const item& i);
  // Puts a fresh catalogue copy of the item into the sect shop at that contribution price.
  static void add_item_to_team_shop(int id, item_type kind, int gongxian, int num);

private:
  // The gain rules: trait bonuses, gu insects, divine items, linked treasures and stacking.
  static void process_add_item(player& p, std::shared_ptr<item> i);
  // The item a gain starts from: a fresh catalogue copy, or a copy of the life's technique book.
  static std::shared_ptr<item> item_for_gain(int id, item_type kind);
};
LIFESIM_RECORD(item, LIFESIM_FIELD(id), LIFESIM_FIELD(info), LIFESIM_FIELD(name), LIFESIM_FIELD(use_info),
               LIFESIM_FIELD(item_Type), LIFESIM_FIELD(rank), LIFESIM_FIELD(gift_type), LIFESIM_FIELD(price),
               LIFESIM_FIELD(num), LIFESIM_FIELD(can_use), LIFESIM_FIELD(gongxian), LIFESIM_FIELD(can_thief),
               LIFESIM_FIELD(can_fuzhi), LIFESIM_FIELD(add_way), LIFESIM_FIELD(gongfa_type),
               LIFESIM_FIELD(gongfa_small_type), LIFESIM_FIELD(danyao_add_way), LIFESIM_FIELD(element_value),
               LIFESIM_FIELD(form_string), LIFESIM_FIELD(fight_item_target), LIFESIM_FIELD(is_xiagu),
               LIFESIM_FIELD(eat_insect_num), LIFESIM_PROPERTY(_name))

}  // namespace game
