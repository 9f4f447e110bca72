/*
 * Fills the world state of a new life with its starting pools: names, rumours, events, shop stock,
 * materials and forging recipes. Small helpers turn the constant id tables into the lists and maps
 * that the state holds. The cut-text setting is applied near the end, on top of the full setup.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/item.hpp"
#include "world/map_tool.hpp"

namespace game {

namespace {

// What the old madman of the inn tells, one rumour at a time.
const std::vector<std::string> laofengzi_rumours = {
    "听说有时四象就算死了也会对胤朝的敌人造成不可磨灭的影响(虽然时间会治愈这个伤害)",
    "传说中,在过去某段时间内,吸收鲛珠将会被其中隐藏着的鲛人冤魂反噬修为,沦为凡人。",
    "曾经有个人也不知道怎么当上的四象卫,连小孩都打不过,不知道他现在怎么样了。",
    "传说有段时间,武圣不受天庭待见",
    "可恶啊！我人族花了无数资源！在三界安插了无数卧底,巅峰时期甚至己有两界被完全掌控。在掌握了飞升的看门人之后,"
    "只需继续与帝释天明面合作一段时间,那天庭也只是囊中之物！但现在居然被全部拨除了,天道！天道！天道！我恨啊！",
    "不要去迷失森林！回不来的！回不来的！",
    "聚宝坊的老板曾经能上天庭,下地府,还会凭空造物,直到祂的膝盖中了一箭",
    "三次炼丹机会,哈哈哈哈,我全事件都可以炼丹了。",
    "拍卖场的大哥太豪横了,一掷“千”金,比不过比不过",
    "拍卖场的老板太小气了,因为两块钱的事就把我赶出来了",
    "买五匹,买五匹,买五匹,买五匹,买五匹,买五匹,买五匹,买五匹",
    "不要加入山海司！世界会毁灭的！",
    "传说中,鲛人是不会死的",
    "你有天眼吗？据说一眼下去一个敌人变五个,至强的精神攻击",
    "我老婆很强,能和我打一年",
    "寿命,什么东西,先欠他一万,我看地府哪个会找我",
    "我虽然只有一个材料,但我用十个都行",
    "最后的药材,炼丹的终末",
};

// The spirit materials that the kun's carcass yields, one entry per draw.
std::vector<int> kun_materials() {
  // Repeated entries act as weights. The pool holds 49 entries, of which materials 3 and 5 have 17
  // each and materials 0 and 1 a single one.
  const auto& kun = ids::item::seeded::kun_materials;
  std::vector<int> pool;
  const auto repeat = [&pool, &kun](std::size_t material, int times) {
    pool.insert(pool.end(), static_cast<std::size_t>(times), kun.at(material).id);
  };
  repeat(0, 1);
  repeat(1, 1);
  repeat(2, 4);
  repeat(3, 17);
  repeat(4, 3);
  repeat(5, 6);
  repeat(6, 3);
  repeat(7, 3);
  // Material 5 comes a second time: 6 entries above and 11 here make its 17.
  repeat(5, 11);
  return pool;
}

// The technique books of the 云界 shop and their prices, book by book.
std::map<int, int> gongfa_shop() {
  // Prices are matched to books by position, so both tables must keep the same order. A book table
  // shorter than 12 would throw at the lookup, and a repeated id would keep its first price.
  constexpr std::array<int, 12> prices = {30, 10, 10, 14, 14, 10, 10, 10, 10, 10, 14, 14};
  std::map<int, int> shop;
  for (std::size_t i = 0; i < prices.size(); ++i) shop.emplace(ids::item::seeded::gongfa_shop.at(i).id, prices.at(i));
  return shop;
}

template <std::size_t N>
std::vector<int> ids_of(const std::array<ids::item_id, N>& items) {
  // Keeps the order of the table and drops each item's kind.
  std::vector<int> listed;
  for (const ids::item_id& i : items) listed.push_back(i.id);
  return listed;
}

}  // namespace

void game_base_ui::seed_new_world() {
  special_value& world = *sp;
  world.extra_body_art_skill_start();
  map_tool::map_start(world);
  world.spider_sprite_girl_pool = {"已经化成人形多年的蜘蛛精。", "看起来冷酷又有一丝迷人的蜘蛛精",
                                   "刚刚化成人形看起来还有点羞涩的蜘蛛精。", "看起来好像很会吃人的蜘蛛精。",
                                   "看起来修为不低的蜘蛛精。"};
  // The pool is a copy because the yearly rules append events to it as the life goes on.
  world.ordinary_event_pool.assign(ids::event::ordinary_pool.begin(), ids::event::ordinary_pool.end());
  world.zhou_name = {"轩州", "宁州", "月州", "岚州", "浅州", "启州", "虹州", "云州", "中州"};
  world.shanhaisi_zainan = {"降伏乱世妖兽", "降伏新生妖皇", "平定蛮族的入侵", "平定叛乱"};
  world.laofengzi_pool = laofengzi_rumours;
  world.renjian_zaihuo = {"洪灾", "旱灾", "虫灾"};
  world.hehuan_caiyinbuyang_pool = {1, 2, 3};
  world.yunjie_zhuangbei_shop_pool = ids_of(ids::item::seeded::zhuangbei_shop);
  world.tanxian_pool = {};
  world.yunjie_gongfa_shop_pool = gongfa_shop();
  world.kun_pool = kun_materials();
  world.sixiang_pool = {element::gold, element::wood, element::water, element::fire};
  // The loop below appends, so without this a second seeding would list each recipe twice.
  world.creat_item_pool.clear();
  for (const ids::item_id& recipe : ids::item::seeded::creat_items) {
    world.creat_item_pool.push_back({recipe.id, static_cast<int>(recipe.kind)});
  }
  // With cut text, two entries leave the first map and one sect is barred through the same list
  // that yearly expulsions use.
  if (m->is_cut_text) {
    auto& first_place = world.area_maps.at(0);
    event_acdata::remove(first_place, "聚宝坊", 0);
    event_acdata::remove(first_place, "奴隶市场", 0);
    world.cant_add_team_pool.push_back(team_type::hehuan);
  }
  world.add_extra_activaty(ids::extra_activaty::chushou_wupin);
}

}  // namespace game
