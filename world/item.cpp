/*
 * Builds the texts shown for an item: its coloured name, the words for its kind, rank and gifts,
 * its element points and its effect description. Pill and gu insect descriptions are use_info
 * templates whose placeholder is swapped for an effect chosen by id and scaled by rank. None of
 * these methods changes the item. The pill description also needs the running life, from which it
 * takes the name of the main player's power.
 */
#include "world/item.hpp"

#include <array>

#include "world/color_tool.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/text_format.hpp"

namespace game {

// Ids 2 to 28. check_can_use accepts these before it looks at elements or body arts, but an item
// whose can_use is false is refused even so.
const std::vector<int> item::no_limit_gongfa = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
const std::vector<int> item::goldstone_pool = {6, 20};

namespace {

// Ranks run from 0 for none to 6 for color and act as the multiplier in the strengths and effects
// below, so renumbering item_rank would change them all.
int rank_number(const item& i) { return static_cast<int>(i.rank); }

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::string item::_name() const {
  if (rank != item_rank::color) return color_tool::get_rank_color_string_hexadecimal_text(rank, or_empty(name));
  static const std::array<const char*, 5> cycle = {"<color=#e48572>{0}</color>", "<color=#e19ab0>{0}</color>",
                                                   "<color=#859dc2>{0}</color>", "<color=#6cc96e>{0}</color>",
                                                   "<color=#84837F>{0}</color>"};
  std::string coloured;
  // The split is by code point, because a tag placed between the bytes of one UTF-8 character
  // would break it. Colours repeat after five characters: the sixth, at index 5, takes the first
  // colour again.
  const std::vector<std::string> characters = code_points(or_empty(name));
  for (std::size_t i = 0; i < characters.size(); ++i) {
    coloured += compose(cycle.at(i % cycle.size()), {characters.at(i)});
  }
  return coloured;
}

std::string item::get_type_name() const {
  switch (item_Type) {
    case item_type::danyao: return "丹药";
    case item_type::lingbao: return "灵宝";
    case item_type::fabao: return "法宝";
    case item_type::wupin: return "物品";
    case item_type::zhuangbei: return "装备";
    case item_type::huochong_danyao: return "弹药";
    case item_type::fight_item: return "战斗物品";
    case item_type::god_item: return "神器";
    case item_type::fire: return "火焰";
    case item_type::food: return "食物";
    case item_type::food_mate: return "食材";
    case item_type::poisonous_insects: return "蛊虫";
    // gongfa has no case of its own and gets its word here.
    default: return "功法";
  }
}

std::string item::get_rank_name() const {
  const bool pill = item_Type == item_type::danyao;
  switch (rank) {
    case item_rank::green: return pill ? "中品" : "优良";
    case item_rank::blue: return pill ? "上品" : "精良";
    case item_rank::pink: return pill ? "极品" : "惊世";
    case item_rank::red: return "仙品";
    // none, white and color all end here, so a many-coloured item has the same rank word as a
    // plain one.
    default: return pill ? "下品" : "平凡";
  }
}

std::string item::get_gift_type_name() const {
  if (gift_type.empty()) return "无";
  std::vector<std::string> names;
  // The type is written game::gift_type because the member gift_type hides it inside the class.
  for (game::gift_type kind : gift_type) names.push_back(npc::get_gift_type_name(kind));
  return join(names, ",");
}

std::string item::get_element_point_string() const {
  static const std::array<const char*, 5> elements = {"金", "木", "水", "火", "土"};
  static const std::array<const char*, 10> numerals = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::string text;
  for (int v : element_value) {
    // The tens digit picks the element and the ones digit the amount: 34 gives 3 and 4, shown as
    // "火四 ". A value of 50 or more has no element character and shows its numeral alone.
    const int kind = v / 10;
    const int amount = v % 10;
    if (kind >= 0 && kind < 5) text += elements.at(static_cast<std::size_t>(kind));
    // The remainder of a negative number is negative or zero in C++, so this test keeps it from
    // becoming an index.
    if (amount >= 0) text += numerals.at(static_cast<std::size_t>(amount));
    text += " ";
  }
  return text;
}

// Multiplies the rank by a factor set per pill, so a blue (3) ningyuan_dan gives 15. The factors
// repeat those in replace_danyao_info; change both together, or the text will promise another
// amount than this returns. Other ids give 0.
int item::danyao_value() const {
  const std::int64_t r = rank_number(*this);
  namespace pill = ids::item::danyao;
  switch (id) {
    case pill::juling_dan.id:
    case pill::duangu_dan.id:
    case pill::qingxin_dan.id: return clamp_to_int(r * 3);
    case pill::ningyuan_dan.id: return clamp_to_int(r * 5);
    case pill::peiyuan_san.id: return clamp_to_int(r * 2);
    case pill::jinsui_dan.id:
    case pill::dahuan_dan.id: return clamp_to_int(r * 8);
    case pill::bitian_dan.id:
    case pill::meixin_dan.id:
    case pill::huadu_dan.id: return clamp_to_int(r);
    default: return 0;
  }
}

std::string item::replace_danyao_info() const {
  // The rank is widened to 64 bits, so the products below are formed and printed without int
  // overflow.
  const std::int64_t r = rank_number(*this);
  const std::string power = main_player().get_power_name();
  std::string effect;
  namespace pill = ids::item::danyao;
  switch (id) {
    case pill::juling_dan.id: effect = power + "+" + number(r * 3); break;
    case pill::ningyuan_dan.id: effect = power + "+" + number(r * 5); break;
    case pill::peiyuan_san.id: effect = power + "+" + number(r * 2); break;
    // Two effects run together in one text: at rank 3 this reads "火炁+9木炁+6".
    case pill::chiyan_dan.id: effect = "火炁+" + number(r * 3) + "木炁+" + number(r * 2); break;
    case pill::duangu_dan.id: effect = "体术+" + number(r * 3); break;
    case pill::jinsui_dan.id: effect = "金炁+" + number(r * 8); break;
    case pill::yirong_dan.id: effect = "改变你的容貌,悬赏变为0"; break;
    case pill::dahuan_dan.id: effect = power + "+" + number(r * 8); break;
    case pill::qingxin_dan.id: effect = "道义+" + number(r * 3); break;
    case pill::longyan_dan.id: effect = "火炁+" + number(r * 4) + "习得技能【龙炎术】"; break;
    case pill::bitian_dan.id: effect = "寿命+" + number(r); break;
    case pill::xisui_dan.id: effect = "重置你的灵力和武力(基础额外+" + number(r * 2) + ")"; break;
    case pill::baicao_huichun_dan.id: effect = "治愈所有的伤害性buff和疾病"; break;
    case pill::niepan_dan.id: effect = "火炁+" + number(r * 13) + "获得被动【涅槃之躯】"; break;
    case pill::huming_dan.id: effect = "战斗时体术和元炁攻击降低60%,最大生命上限*2倍(无视血蛊负面效果)"; break;
    case pill::meixin_dan.id: effect = compose("获得魅心状态,持续{0}季", {number(r)}); break;
    case pill::bishui_dan.id: effect = "习得避水术,水属性抗性+10%"; break;
    case pill::huadu_dan.id: effect = compose("丹毒-{0}", {number(r)}); break;
    default: effect = "+0"; break;
  }
  return replace_all(or_empty(use_info), "#danyao_basevalue#", effect);
}

std::string item::replace_poisonous_insects_info() const {
  const std::int64_t r = rank_number(*this);
  std::string effect;
  namespace gu = ids::item::poisonous_insects;
  switch (id) {
    case gu::qingfu_gu.id: effect = compose("目标每季度金钱增加{0}%(最大不超过{1})", {number(r), number(r * 10)}); break;
    case gu::qingchan_gu.id: effect = compose("使目标每季度对下蛊者好感+{0}", {number(r)}); break;
    case gu::jinsi_gu.id:
      // Half a percent per rank, so odd ranks need a fraction: rank 3 gives 1.5.
      effect = compose("目标每季度减少{0}%灵力加成到下蛊者身上",
                       {general_float_text(static_cast<float>(r) * 0.5f)});
      break;
    case gu::yicai_xingdie_gu.id:
    default: effect = compose("目标受到轻重伤效果延长{0}季度", {number(r)}); break;
  }
  // The feeding cost is appended for every gu, the default ones included, before the whole text
  // replaces the placeholder. Rank 3 with an eat_insect_num of 4 asks for 12 points.
  effect += compose("该蛊虫每季度需要食用{0}点数的毒物", {number(r * eat_insect_num)});
  return replace_all(or_empty(use_info), "#pi_basevalue#", effect);
}

}  // namespace game
