#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "life/game_base_ui.hpp"
#include "panels/crafting_panels.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/element_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/place.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/task.hpp"
#include "world/text_format.hpp"

// The answers that pay for a small service or take a small gain at once, and queue what came of
// it as a text of its own.

namespace game {

namespace {

constexpr const char* no_money = "你没有足够的财富了";

// Whether the player can pay; a short purse queues the refusal and charges nothing.
bool can_pay(const player& hero, int price) {
  if (hero.money >= price) return true;
  event_system::add_string_event(no_money);
  return false;
}

// The fortune teller reads the player's luck for two coins.
void tell_fortune(event_system& panel) {
  course::display_course(ids::course::suanming);
  player& hero = checked(panel.p);
  if (!can_pay(hero, 2)) return;
  hero.change_money(-2);
  std::string verdict;
  if (hero.fuyun > 20) {
    verdict = "摊主测算后大惊道：“没想到你拥有的福运堪比天人！真是难得一见啊。”";
  } else if (hero.fuyun >= 6) {
    verdict = "摊主算完后随即说出一句诗来：“丰衣足食多安稳,正是人间有福人。”";
  } else if (hero.fuyun >= -4) {
    verdict = "摊主算完后坦然道：“你的命数中规中矩,时而运盛时而运衰,常人也。”";
  } else if (hero.fuyun >= -19) {
    verdict = "摊主算完后眉头紧锁,随后缓缓说出你气运大亏,以后还是少出门的好。";
  } else {
    verdict = "只见摊主连连摇头道：“你不是一般的丧门星啊......”";
  }
  static const std::vector<std::string> ways = {
      "你按照摊主的要求将自己的生辰八字写在黄纸上,", "你按照摊主的要求随手写了一个字在纸上,",
      "你按照摊主的要求将头伸过去让他摸骨算命,", "你将手伸过去打算让摊主看看手相,",
      "摊主知道你算命的意向后便专心看起你的面相来,"};
  event_system::add_string_event(ways.at(static_cast<std::size_t>(engine::random::range(0, 5))) + verdict);
}

// A night at the inn, as the inn's effects found it: a good rest, a longer one, or a den of thieves.
void stay_at_inn(event_system& panel) {
  player& hero = checked(panel.p);
  switch (checked(panel.sp).event_ordinary_value1) {
    case 0:
      event_system::add_string_event("你在这家客栈好好的休息了一下(获得状态:精力十足)");
      hero.add_buff(ids::buff::thrifty, 0, 0);
      break;
    case 1:
      event_system::add_string_event("你在这家客栈好好的休息了一下(获得状态:精力十足【额外延长两季度】)");
      hero.add_buff(ids::buff::thrifty, 0, 0);
      checked(hero.find_buff(ids::buff::thrifty)).year += 2;
      break;
    case -2:
      if (!hero.has_deskill(ids::deskill::baibing_buqin)) {
        event_system::add_string_event("你进客栈吃下去客栈的饭菜后感觉自己有点昏昏沉沉的,不多时便昏迷过去了......");
        main_manager::toreward();
      } else if (hero.team.teamtype == team_type::shanhai) {
        event_system::add_string_event(
            "客栈小二端上来一盘盘秀色可餐的饭菜后你凭藉着你医圣的知识发觉其中竟然掺有蒙汗药,看这家店冷清异常想来这就是一家黑店,"
            "再联想到最近经常收到附近有人员失踪的上报看来也与这家客栈脱不了干系,你找个借口去厕所实则召集附近山海司的同僚来将其一网打尽。"
            "事后你的上司很高兴给你记上一大功。(功绩+10)");
        hero.team.change_shanhaisi_gongji(10);
        player_data::save_achievement(ids::achievement::heidian);
      } else {
        event_system::add_string_event(
            "客栈小二端上来一盘盘秀色可餐的饭菜后你凭藉着你医圣的知识发觉其中竟然掺有蒙汗药,再看这家店冷清异常想来这就是一家黑店,"
            "你找个借口去厕所实则赶紧跑路。");
      }
      break;
    default:
      break;
  }
}

// The bureau's ordinary task: the first task of the list, and the bureau sends the player on.
void take_ordinary_task(event_system& panel) {
  const auto tasks = task::get_ordinary_task_list();
  bind_answer(panel, 0, [tasks](event_system& shown) {
    special_value& world = checked(shown.sp);
    world.now_add_task = tasks.at(0);
    world.ordinary_task_list.push_back(tasks.at(0));
    event_acdata::remove(world.area_maps.at(ids::place::jiuluo), "山海司本部", 0);
    event_acdata::add(world.area_maps.at(2), "作乱树妖", ids::event::zuoluan_shuyao, 30);
  });
}

// The wandering healer sells herbs for twenty coins.
void buy_herbs(event_system& panel) {
  player& hero = checked(panel.p);
  if (!can_pay(hero, 20)) return;
  special_value& world = checked(panel.sp);
  const auto& partners = game_base_ui::instance->partners;
  const std::vector<int> drawn = world.get_liandan_material(clamp_to_int(3 * static_cast<std::int64_t>(partners.size()) + 25));
  std::vector<int> order;
  std::map<int, int> counts;
  for (const int id : drawn) {
    if (counts[id]++ == 0) order.push_back(id);
  }
  const auto herbs = item::get_item_list(item_type::lingbao).value();
  std::string bought = "\n";
  for (const int id : order) {
    item::add_item_to_bag(hero, id, item_type::lingbao, counts.at(id));
    bought += compose("{0}{1}个  ", {herbs.at(static_cast<std::size_t>(id))->_name(), std::to_string(counts.at(id))});
  }
  world.get_liandan_material_num = 0;
  event_system::add_string_event("你花钱向游医买了一些草药(财富-20),买到了:" + bought);
  hero.change_money(-20);
}

// The healer looks the player over for five coins: less pill poison, no harmful state.
void see_healer(event_system& panel) {
  player& hero = checked(panel.p);
  if (!can_pay(hero, 5)) return;
  if (hero.eat_danyao_num > 0) --hero.eat_danyao_num;
  std::erase_if(hero.buff_list, [](const std::shared_ptr<buff>& b) { return b->buff_Type == buff_type::pain; });
  event_system::add_string_event("你让游医给你看了看病(财富-5,丹毒-1,清除所有伤害性负面状态)");
  hero.change_money(-5);
}

// Meditating in the spirit array: a twentieth of the power, at least one, at most a hundred.
void meditate(event_system& panel) {
  player& hero = checked(panel.p);
  int gain = truncate_to_int(static_cast<float>(hero.strength) * 0.05f);
  if (gain == 0) gain = 1;
  if (gain > 100) gain = 100;
  hero.element_add(gain, element::physical);
  event_system::add_string_event(compose("你当即打坐修炼起来(灵力+{0})", {std::to_string(gain)}));
}

// Taking the spirit array apart for its stones: luck may give more, or, when it is bad, fewer.
void dismantle_array(event_system& panel) {
  player& hero = checked(panel.p);
  const int stone = element_tool::get_lingshi(element_tool::random_element());
  const float draw = engine::random::value();
  const float luck = static_cast<float>(std::llabs(static_cast<long long>(hero.fuyun)));
  int count = 2;
  if (draw < 0.1f + luck * 0.02f) count = hero.fuyun >= 0 ? engine::random::range(1, 3) + 2 : 1;
  item::add_item_to_bag(hero, stone, item_type::lingbao, count);
  const auto stones = item::get_item_list(item_type::lingbao).value();
  event_system::add_string_event(compose("你拆除了这个聚灵阵,获得了{0}个{1}",
                                         {std::to_string(count), or_empty(stones.at(static_cast<std::size_t>(stone))->name)}));
}

}  // namespace

void add_service_answer_binders(answer_binders& binders) {
  add_answer_binder(binders, ids::event::cuilian, [](event_system& panel) {
    bind_answer(panel, 0, [](event_system& shown) {
      event_system::add_string_event("经过淬炼之后你觉得你的灵力更加充盈了(灵力+5)");
      checked(shown.p).element_add(5, element::physical);
    });
  });
  add_answer_binder(binders, ids::event::suanming_tan, [](event_system& panel) { bind_answer(panel, 0, tell_fortune); });
  add_answer_binder(binders, ids::event::kezhan, [](event_system& panel) { bind_answer(panel, 0, stay_at_inn); });
  add_answer_binder(binders, ids::event::tiejiangpu, [](event_system& panel) {
    bind_answer(panel, 0, [](event_system&) { use_creat_item(game_base_ui::instance.get()); });
  });
  add_answer_binder(binders, ids::event::putong_renwu, take_ordinary_task);
  add_answer_binder(binders, ids::event::youyi, [](event_system& panel) {
    bind_answer(panel, 0, buy_herbs);
    bind_answer(panel, 1, see_healer);
  });
  add_answer_binder(binders, ids::event::julingzhen, [](event_system& panel) {
    bind_answer(panel, 0, meditate);
    bind_answer(panel, 1, dismantle_array);
  });
}

}  // namespace game
