/*
 * Binds event ids to handlers that take the event panel and the event shown, then rewrite its
 * text, change the player or the world, or replace the answers. Steps of one game share state
 * through special_value, so they depend on order: an auction offer picks the good and resets the
 * raise before a bid reads them, and a gambling table draws its result before a guess is compared
 * with it. Purchases and sword plaques take the picked entry from event_ordinary_value1. The
 * disaster reward finishes later, in a callback from the item picker.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "panels/item_picker_panel.hpp"
#include "panels/screen_panel.hpp"
#include "world/checked.hpp"
#include "world/element_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/item.hpp"
#include "world/ids/place.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/text_format.hpp"

// Trade and games of chance: the auction house with its rival bidders, the gambling house with its
// one die, three dice and five-element plate, the cloud city's book shop and armoury, the sword
// plaques of 万剑池, and the reward of a world disaster put down.
namespace game {

namespace {

namespace event = ids::event;

game_base_ui& screen() { return game_base_ui::instance.get(); }

// The id doubles as the position in its kind's list. An absent list, a negative id or one past the
// end throws std::out_of_range, so callers need no range check of their own.
std::shared_ptr<item> catalogue_item(item_type kind, int id) {
  const auto list = item::get_item_list(kind);
  if (!list || id < 0 || static_cast<std::size_t>(id) >= list->size()) {
    throw std::out_of_range("no item " + std::to_string(id) + " of kind " + std::to_string(static_cast<int>(kind)));
  }
  return list->at(static_cast<std::size_t>(id));
}

std::string money_text(const player& p) { return std::to_string(p.money); }

// ---- The auction.

// The first time the player leaves the auction house, its door hands over the notice of its
// sittings: from then on the house is an extra activity everywhere, and no longer a place's.
void first_leave(special_value& world, event_talk& shown) {
  // Reached from the leave event and from a bid the player cannot pay; the flag lets the notice
  // and the unlocking happen once.
  if (world.paimaichang_extra_add) return;
  shown.info +=
      "拍卖场门口的人认出了你是新用户,将一张特别的纸张送给你并说道:“这是我们特制的千页书,在胤朝别处也有我们的分行,当附近我们拍卖场要再开市的时候这张千页书会提前通知你。”(解锁拍卖场额外活动,可以在后面通常事件的额外活动中参加拍卖场。)";
  world.add_extra_activaty(ids::extra_activaty::paimaichang);
  world.paimaichang_extra_add = true;
  event_acdata::remove(world.area_maps.at(ids::place::jiuluo), "拍卖场", 0);
}

void auction_opens(event_system& panel, event_talk&) {
  special_value& world = checked(panel.sp);
  // Placed at the front, so the first offer comes before events already waiting. The count set
  // next tells next_offer and bid whether to offer a further good.
  world.next_event.insert(world.next_event.begin(), event::paimai_shangpin);
  world.paimai_good_num = checked(panel.p).has_deskill(ids::deskill::paimai_changke) ? 10 : 5;
}

// What a good does, or, for one that is not used up (a herb, a piece, a keepsake), what it is, so
// that no offer reads with empty brackets.
std::string offer_description(const item& offer) {
  // Pills get their text from replace_danyao_info alone and skip the fallback from use_info to
  // info.
  if (offer.item_Type == item_type::danyao) return offer.replace_danyao_info();
  const std::string use = or_empty(offer.use_info);
  return use.empty() ? or_empty(offer.info) : use;
}

void next_offer(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  world.set_paimai_item();
  // The raise belongs to one good; left over, it would be added to the price of the next.
  world.paimai_jingjia_money = 0;
  const item& offer = checked(world.now_paimai_item);
  shown.info = compose("当前持有金钱:{0}\n现在拍卖的商品是:{1}({2}),价格是{3}",
                       {money_text(checked(panel.p)), offer._name(), offer_description(offer), std::to_string(offer.price)});
  // On the last good the answers become just bid and leave; before that the event's own answers
  // stand.
  if (world.paimai_good_num <= 0) panel.set_this_event_select({"竞拍", "离开"}, {event::paimai_jingjia, event::paimai_likai});
}

void bid(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  const item& offer = checked(world.now_paimai_item);
  // Each bid adds 0.2 before the draw, so rivals grow likelier. A rival's bid resets the value to
  // 0.2, which makes the next test use 0.4; a sale leaves it raised for the following good.
  world.other_add_money_pro += 0.2f;
  if (world.other_add_money_pro > engine::random::value()) {
    world.other_add_money_pro = 0.2f;
    // A fifth of the base price, but at least 1 so that goods cheaper than 5 still rise. At price
    // 100 the rival bids 120 and the player's counterbid is 140; a second rival makes that 160 and
    // 180.
    const int step = std::max(1, offer.price / 5);
    world.paimai_jingjia_money = add_clamped(world.paimai_jingjia_money, step);
    shown.info = compose("当前持有金钱:{0}\n在你准备买下{1}时一个人站出来跟你竞拍,他出的价格是{2}",
                         {money_text(hero), offer._name(), std::to_string(add_clamped(offer.price, world.paimai_jingjia_money))});
    world.paimai_jingjia_money = add_clamped(world.paimai_jingjia_money, step);
    panel.clear_this_event_select();
    // The counterbid leads back to this handler, which then charges the price named here unless
    // another rival steps in.
    panel.append_this_event_select(compose("以{0}竞价", {std::to_string(add_clamped(offer.price, world.paimai_jingjia_money))}),
                                   event::paimai_jingjia);
  } else {
    // Base price plus the raises so far; having exactly this much is enough.
    const int total = add_clamped(offer.price, world.paimai_jingjia_money);
    if (hero.money < total) {
      shown.info = "你因为没有足够的钱还想买下不该属于你的东西被拍卖会以扰乱拍卖场的原因请了出来。";
      panel.clear_this_event_select();
      // Must follow the assignment to shown.info, because first_leave appends its notice. It is
      // called directly since no leave answer remains, and the return keeps the next good from
      // being offered.
      first_leave(world, shown);
      return;
    }
    hero.change_money(-total);
    shown.info = "你成功买下了" + offer._name();
    item::add_item_to_bag(hero, offer);
    // Ids are counted within a kind, so kind and id must both match.
    if (offer.item_Type == ids::item::lingbao::qianjie_shi.kind && offer.id == ids::item::lingbao::qianjie_shi.id) {
      world.is_get_qianjie = true;
    }
    panel.clear_this_event_select();
  }
  // Shared by a rival's bid and a sale: after a rival steps in, the player may also drop the good
  // and move on.
  if (world.paimai_good_num > 0) {
    panel.append_this_event_select("下一件商品", event::paimai_shangpin);
  } else {
    panel.append_this_event_select("离开", event::paimai_likai);
  }
}

// ---- The gambling house.

void house_door(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  if (world.duchang_extra_add) return;
  // The same one-time unlocking as first_leave, kept under its own flag.
  shown.info +=
      "聚宝坊门口的人认出了你是新用户,将一张特别的纸张送给你并说道:“这是我们特制的千页书,可以随时显示周围我家聚宝坊的位置。整个胤朝范围内的聚宝坊全是我家主人开的。”(解锁聚宝坊额外活动,可以在后面通常事件的额外活动中进聚宝坊。)";
  world.add_extra_activaty(ids::extra_activaty::jubaofang);
  event_acdata::remove(world.area_maps.at(ids::place::jiuluo), "聚宝坊", 0);
  world.duchang_extra_add = true;
}

// A dice game: the house throws, and a player with fewer than four coins is shown the door.
void dice_table(event_system& panel, event_talk& shown, int low, int high) {
  // The high bound is exclusive: 1 and 7 give faces 1 to 6, 3 and 19 give totals 3 to 18. The
  // throw is made before the player answers and waits in the world for guess_face or guess_size.
  checked(panel.sp).duchang_touzi_dianshu = engine::random::range(low, high);
  // The guess handlers take a stake of 4 without checking the purse, so this test has to come
  // first.
  if (checked(panel.p).money > 3) return;
  shown.info = "你因为没有足够的钱被踢了出去。";
  panel.clear_this_event_select();
}

void guess_face(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  // The guess is coded in the event id: touzi_yige + 3 means face 3, so the guess ids must follow
  // touzi_yige in face order.
  world.now_dianshu_value = shown.id - event::touzi_yige;
  hero.change_money(-4);
  const std::string face = std::to_string(world.duchang_touzi_dianshu);
  if (world.duchang_touzi_dianshu == world.now_dianshu_value) {
    // The stake is already gone, so a right guess nets 12 coins.
    hero.change_money(16);
    shown.info += compose("最终结果是{0}点,你猜对了点数(财富+16)", {face});
  } else {
    shown.info += compose("最终结果是{0}点,你猜错了,什么都没有得到", {face});
  }
}

void guess_size(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  // Gives 0 for touzi_xiao and 1 for the id right after it, matching the 0 and 1 the total is
  // reduced to below.
  world.now_dianshu_value = shown.id - event::touzi_xiao;
  hero.change_money(-4);
  shown.info += compose("三个骰子的点数是{0}点,", {std::to_string(world.duchang_touzi_dianshu)});
  // Overwrites the total with its size, 3 to 10 as 0 and 11 to 18 as 1, so the text naming the
  // total has to be built first.
  world.duchang_touzi_dianshu = world.duchang_touzi_dianshu > 10 ? 1 : 0;
  if (world.duchang_touzi_dianshu == world.now_dianshu_value) {
    // With the stake of 4 already paid, a right guess nets 4 coins.
    hero.change_money(8);
    shown.info += "你猜对了点数(财富+8)";
  } else {
    shown.info += "你猜错了,什么都没有得到";
  }
}

void plate_table(event_system& panel, event_talk& shown) {
  // Drawn even for a player about to be thrown out; the result, 0 to 4, is kept for guess_element.
  checked(panel.sp).duchang_touzi_dianshu = engine::random::range(0, 5);
  player& hero = checked(panel.p);
  if (hero.strength > 4) return;
  shown.info = "你因为没有足够的修为被聚宝坊的修士打手打了一顿踢出去了。(体术-2)";
  hero.change_body_art(-2);
  panel.clear_this_event_select();
}

void guess_element(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  world.now_dianshu_value = shown.id - event::wuxing_cai_first;
  hero.element_add(-10, element::physical);
  // Both numbers are cast straight to element, so the order of the guess ids must match the order
  // of the enum's first values.
  const auto plate = static_cast<element>(world.duchang_touzi_dianshu);
  const auto guess = static_cast<element>(world.now_dianshu_value);
  shown.info += "五行盘的属性是" + element_tool::element_name(plate) + "属性,";
  std::vector<std::shared_ptr<item>> pills;
  const auto catalogue = item::get_item_list(item_type::danyao).value();
  for (const auto& pill : catalogue) {
    // Drops empty catalogue entries and pills whose rank value is above 3; the rank the prize is
    // given is rolled separately below.
    if (pill && static_cast<int>(pill->rank) <= 3) pills.push_back(pill);
  }
  // Has to come before the draw, which needs at least one index to choose from.
  if (pills.empty()) throw std::out_of_range("the plate has no pill to give");
  const std::shared_ptr<item> prize = pills.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pills.size()))));
  const auto give = [&](int low, int high, const char* words) {
    // Returns half of the 10 taken above, so a prize costs 5 in the end and a miss the full 10.
    hero.element_add(5, element::physical);
    prize->rank = static_cast<item_rank>(engine::random::range(low, high));
    item::add_item_to_bag(hero, prize->id, item_type::danyao, prize->rank, 1);
    shown.info += words + prize->_name();
  };
  // Argument order matters: a guess that overcomes the plate rolls rank values 2 to 4, one
  // overcome by it 1 to 3. A pair in neither relation wins nothing.
  if (element_tool::element_kezhi(guess, plate)) {
    give(2, 5, "你的属性克制轮盘属性,获得的丹药是");
  } else if (element_tool::element_kezhi(plate, guess)) {
    give(1, 4, "你的属性被轮盘属性克制,获得的丹药是");
  } else {
    shown.info += "你猜错了,什么都没有得到";
  }
}

// ---- The cloud city.

void city_gate(event_system& panel, event_talk& shown) {
  // The bounty changes only the text: above 50 the player is smuggled in, 1 to 50 calls for a
  // disguise, and below 1 entry is plain.
  const int bounty = checked(panel.p).reward_money;
  if (bounty > 50) {
    shown.info = "因为你被山海司以高额金钱悬赏,所以你不能从正门进入云界城了。你联络一个黑市商人把你偷偷带进去。你打算去哪里:";
  } else if (bounty < 1) {
    shown.info = "你进入了云界城。你打算去哪里:";
  } else {
    shown.info = "由于你现在被悬赏所以你乔装打扮了一番才进入云界城。你打算去哪里:";
  }
}

void book_shop(event_system& panel, event_talk& shown) {
  // The pool pairs a book's id with this shop's own price, which buy_book looks up again; the
  // armoury instead takes the price from the item record.
  for (const auto& [book, price] : checked(panel.sp).yunjie_gongfa_shop_pool) {
    const std::string name = catalogue_item(item_type::gongfa, book)->_name();
    panel.append_this_event_select(name, event::gongfa_goumai);
    shown.info += compose("\n{0}:{1}财富", {name, std::to_string(price)});
  }
  panel.append_this_event_select("离开", event::gongfa_shangdian_likai);
}

void armoury(event_system& panel, event_talk& shown) {
  for (const int piece : checked(panel.sp).yunjie_zhuangbei_shop_pool) {
    const auto record = catalogue_item(item_type::zhuangbei, piece);
    panel.append_this_event_select(record->_name(), event::zhuangbei_goumai);
    shown.info += compose("\n{0}:{1}财富", {record->_name(), std::to_string(record->price)});
  }
  panel.append_this_event_select("离开", event::zhuangbei_shangdian_likai);
}

void purchase(event_system& panel, event_talk& shown, item_type kind, int price) {
  player& hero = checked(panel.p);
  const int id = checked(panel.sp).event_ordinary_value1;
  // Looked up before anything changes, so an unknown id throws with purse and bag untouched. A
  // player short of money gets only the failure text.
  const std::string name = catalogue_item(kind, id)->_name();
  if (hero.money < price) {
    shown.info = "购买" + name + "失败,金钱不足";
    return;
  }
  shown.info = "购买" + name + "成功";
  item::add_item_to_bag(hero, id, kind, 1);
  hero.change_money(-price);
}

void buy_book(event_system& panel, event_talk& shown) {
  const auto& pool = checked(panel.sp).yunjie_gongfa_shop_pool;
  // The picked value is a book id, used as the pool's key; a book outside the pool throws instead
  // of being sold without a price.
  const auto entry = pool.find(checked(panel.sp).event_ordinary_value1);
  if (entry == pool.end()) throw std::out_of_range("the book shop does not sell the book picked");
  purchase(panel, shown, item_type::gongfa, entry->second);
}

void buy_piece(event_system& panel, event_talk& shown) {
  const int id = checked(panel.sp).event_ordinary_value1;
  purchase(panel, shown, item_type::zhuangbei, catalogue_item(item_type::zhuangbei, id)->price);
}

// ---- The sword plaques.

const std::array<const char*, 8> sword_names = {"寒霜剑", "归尘剑", "焦木灵剑", "沁心月仪剑",
                                                "竖玉纳祭剑", "浮沉逐浪剑", "弈谰剑", "取藕剑"};

// In the same order as sword_names, because sword_plaque picks the text by index; change both
// arrays together.
const std::array<const char*, 8> sword_plaques = {
    "这个木牌上写着:寒霜剑:霜寒的仿制品,虽没有霜寒那般强力,但在霜寒失踪后的今日,这把剑已是极佳",
    "这个木牌上写着:归尘剑:剑一阁一位掌门打造的剑,其材料特殊,无法仿造,自掌门死后,只有一把,为历代掌门所用.",
    "这个木牌上写着:焦木灵剑:对火焰有一定抗性的一把木剑,其制作的材料都比较珍贵,虽然对火焰有抗性,但水对他却有抑制的效果,木灵根的人使用它会有额外加成,是修练木灵根的人所想要的神器。",
    "这个木牌上写着:沁心月仪剑:刻着月状蓝色纹路的仪式剑,精巧美观,外表似乎缺乏实战能力,内敛的剑锋中隐隐水波荡漾。",
    "这个木牌上写着:竖玉纳祭剑:据说是铁匠看过某张壁画残破一角上的刀刃,铁匠打造完后昏迷了数日。刃身上隐隐刻着“飨宴”二字,让人升起分食生灵,分饮血肉的冲动。",
    "这个木牌上写着:浮沉逐浪剑:试剑天下,谁主浮沉？敢叫新浪逐旧浪。",
    "这个木牌上写着:弈谰剑:难识难辨,难勘难破之剑。",
    "这个木牌上写着:取藕剑:曾经有女子以剑取藕,其身姿一直留在一个文人眼中,后来请人打造出了这一把剑。"};

void sword_pool(event_system& panel, event_talk&) {
  for (const char* name : sword_names) panel.append_this_event_select(name, event::wanjian_mupai);
  panel.append_this_event_select("返回", -4);
}

void sword_plaque(event_system& panel, event_talk& shown) {
  const int index = checked(panel.sp).event_ordinary_value1;
  // An index outside the eight plaques leaves the event's own text in place.
  if (index < 0 || static_cast<std::size_t>(index) >= sword_plaques.size()) return;
  shown.info = sword_plaques.at(static_cast<std::size_t>(index));
}

// ---- The disaster's reward.

std::shared_ptr<item> reward(ids::item_id named, int num) {
  auto offered = catalogue_item(named.kind, named.id);
  offered->num = num;
  return offered;
}

void claim_reward(const std::shared_ptr<player>& claimant, const std::shared_ptr<item>& chosen) {
  // Runs when the picker reports back; a null choice grants nothing and shows no tip.
  if (!chosen) return;
  item::add_item_to_bag(checked(claimant), chosen->id, chosen->item_Type, chosen->rank, chosen->num);
  screen().update_small_tips(compose("你领取了平定{0}的奖励:{1}*{2}", {checked(screen().sp).world_nd.name, chosen->_name(),
                                                                      std::to_string(chosen->num)}),
                             small_tips_type::character, true);
}

void disaster_reward(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  player& hero = checked(panel.p);
  shown.info = "你成功的完成了平定" + world.world_nd.name + "的任务,接下来即将领取奖励";
  event_acdata::remove(world.area_maps.at(ids::place::jiuluo), "", event::huangzai_zhuizong);
  hero.remove_buff(ids::buff::zainan_hufu);
  item::remove_item(hero.bag, ids::item::wupin::huangzai_huashen.id, item_type::wupin, 1000);
  auto pill = reward(ids::item::danyao::huadu_dan, 2);
  // claim_reward passes the chosen item's rank and count on to the bag, so both must be set before
  // the picker opens.
  pill->rank = item_rank::red;
  const std::vector<std::shared_ptr<item>> rewards = {reward(ids::item::lingbao::huoling_cao, 20),
                                                      reward(ids::item::wupin::mo_dao_shi, 1), pill};
  // The callback may run after this handler has returned, so it holds a shared pointer to the
  // player, not the local reference.
  const std::shared_ptr<player> claimant = panel.p;
  panel_of<item_picker_panel>(screen()).display_select_item_plane(
      rewards, {}, false, false, [claimant](std::shared_ptr<item> chosen) { claim_reward(claimant, chosen); }, false, true,
      std::nullopt, true, false);
}

}  // namespace

void add_trade_effects(event_effect_table& table) {
  table.add(event::paimai_kaishi, auction_opens);
  table.add(event::paimai_shangpin, next_offer);
  table.add(event::paimai_jingjia, bid);
  // Wrapped because first_leave takes the world, not the panel, which lets bid call it too.
  table.add(event::paimai_likai, [](event_system& panel, event_talk& shown) { first_leave(checked(panel.sp), shown); });

  table.add(event::duchang, house_door);
  table.add(event::touzi_yige, [](event_system& panel, event_talk& shown) { dice_table(panel, shown, 1, 7); });
  // Both ends are included; one handler serves the whole range and tells the guesses apart by
  // shown.id.
  for (int id = event::touzi_cai_first; id <= event::touzi_cai_last; ++id) table.add(id, guess_face);
  table.add(event::touzi_sange, [](event_system& panel, event_talk& shown) { dice_table(panel, shown, 3, 19); });
  table.add(event::touzi_xiao, guess_size);
  table.add(event::touzi_da, guess_size);
  table.add(event::wuxing_pan, plate_table);
  for (int id = event::wuxing_cai_first; id <= event::wuxing_cai_last; ++id) table.add(id, guess_element);

  table.add(event::yunjie_chengmen, city_gate);
  table.add(event::gongfa_shangdian, book_shop);
  table.add(event::zhuangbei_shangdian, armoury);
  table.add(event::gongfa_goumai, buy_book);
  table.add(event::zhuangbei_goumai, buy_piece);

  table.add(event::wanjianchi, sword_pool);
  table.add(event::wanjian_mupai, sword_plaque);

  table.add(event::huangzai_zhuizong, disaster_reward);
}

}  // namespace game
