#include <algorithm>
#include <cstdint>

#include "world/checked.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/partner_tool.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// The buffs of a character: how one is added, and how the list ticks once a season.
namespace game {

namespace {

// The buff whose expiry kills the main player.
constexpr const char* longmai_zuzhou = "龙脉诅咒";

std::shared_ptr<buff> fresh_buff(int id) {
  auto copy = checked(buff::get_buff_list().at(static_cast<std::size_t>(id)));
  auto made = std::make_shared<buff>(copy);
  made->year = made->add_year;
  return made;
}

void log_character(const std::string& line) { live_game().update_small_tips(line, small_tips_type::character, true); }

// Every element value and the body art scaled by an injury's factor, truncated; no cap, no floor.
void wear_down(player& p, float factor) {
  for (int* value : {&p.gold, &p.wood, &p.water, &p.fire, &p.ground, &p.body_art}) {
    *value = truncate_to_int(static_cast<float>(*value) * factor);
  }
  p.get_strength();
}

}  // namespace

void player::add_buff(int i, int value1, int value2) {
  // A character that dies here leaves the list that owned it: it must last until the call ends.
  const std::shared_ptr<player> keep_alive = weak_from_this().lock();
  std::shared_ptr<buff> added = fresh_buff(i);
  added->value1 = value1;
  added->value2 = value2;

  if (i == ids::buff::gu_zhou) {
    const auto insects = item::get_item_list(item_type::poisonous_insects).value();
    const std::string insect = or_empty(checked(insects.at(static_cast<std::size_t>(value1))).name);
    added->name = insect;
    added->info = "中了" + insect + ",若不杀死下蛊者这个状态可能会一直存在";
  }

  if (i == ids::buff::qingshang || i == ids::buff::zhongshang) {
    // Curses of the first insect slow the healing of every injury by their rank.
    std::int64_t slower = 0;
    for (const auto& held : buff_list) {
      if (checked(held).id == ids::buff::gu_zhou && held->value1 == 0) slower += held->value2;
    }
    if (slower != 0) {
      added->year = clamp_to_int(added->year + slower);
      if (id == 0) {
        log_character(compose("你因为中了异彩星蝶蛊导致伤势愈合速度减慢,延长了{0}季度", {std::to_string(clamp_to_int(slower))}));
      }
    }
  }

  if (i == ids::buff::qingshang && contains_buff(ids::buff::qingshang)) {
    remove_buff(ids::buff::qingshang);
    added = fresh_buff(ids::buff::zhongshang);
    log_character(_name() + "伤势好像加重了");
  }

  if (added->id == ids::buff::zhongshang && contains_buff(ids::buff::zhongshang)) {
    bool dies = true;
    if (auto* someone = dynamic_cast<npc*>(this)) {
      if (someone->is_partner) {
        partner_tool::remove_partner(id);
      } else {
        someone->dead(false);
      }
    } else if (id == 0) {
      live_game().toreward();
    } else {
      // A made-up enemy or a kept ghost is no one whose death the life keeps.
      dies = false;
    }
    if (dies) log_character(_name() + "因为重伤之下再遭重创不幸身亡");
  }

  if (const std::shared_ptr<buff> held = find_buff(i)) {
    if (added->id == ids::buff::gu_zhou) {
      // Each planted gu is a curse of its own.
      buff_list.push_back(added);
      return;
    }
    held->year = added->is_update ? added->add_year : add_clamped(held->year, added->add_year);
  } else {
    buff_list.push_back(added);
  }

  if (has_deskill(ids::deskill::baibing_buqin) && !buff_list.empty() &&
      checked(buff_list.back()).buff_Type == buff_type::pain) {
    buff_list.pop_back();
  }
}

void player::process_buff_list() {
  for (const std::shared_ptr<buff>& ticking : std::vector(buff_list)) {
    buff& b = checked(ticking);
    b.year = add_clamped(b.year, -1);
    std::string effect;
    switch (b.id) {
      case ids::buff::tishu_sun_1:
        body_art = add_clamped(body_art, -1);
        effect = "效果:体术-1";
        break;
      case ids::buff::tishu_sun_2:
        body_art = add_clamped(body_art, -2);
        effect = "效果:体术-2";
        break;
      case ids::buff::lingli_sun_1:
        element_add(-1, element::physical);
        effect = "效果:灵力-1";
        break;
      case ids::buff::qingshang:
        wear_down(*this, 0.97f);
        effect = "效果:体术灵力-3%";
        break;
      case ids::buff::zhongshang:
        wear_down(*this, 0.9f);
        effect = "效果:体术灵力-10%";
        break;
      default: break;
    }
    if (!effect.empty()) log_character(_name() + "触发" + b.name + effect);
  }

  std::vector<std::shared_ptr<buff>> expired;
  for (std::size_t at = buff_list.size(); at-- > 0;) {
    if (checked(buff_list.at(at)).year != 0) continue;
    expired.push_back(buff_list.at(at));
    buff_list.erase(buff_list.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (id != 0 || is_npc()) return;
  for (const auto& gone : expired) {
    if (gone->name != longmai_zuzhou) continue;
    log_character("你因为龙脉诅咒发作死亡了(你死亡了,五秒后返回)");
    live_game().dead_ie();
  }
}

bool player::contains_buff(int id) const { return find_buff(id) != nullptr; }

std::shared_ptr<buff> player::find_buff(int id) const {
  const auto found = std::find_if(buff_list.begin(), buff_list.end(), [id](const auto& b) { return checked(b).id == id; });
  return found == buff_list.end() ? nullptr : *found;
}

void player::remove_buff(int id) {
  const auto found = std::find_if(buff_list.begin(), buff_list.end(), [id](const auto& b) { return checked(b).id == id; });
  if (found != buff_list.end()) buff_list.erase(found);
}

}  // namespace game
