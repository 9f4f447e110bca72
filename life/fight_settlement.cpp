/*
 * Settles a won fight by matching the enemy's name against known phrases; a match appends its
 * outcome to the open event's text and changes the player and the world to go with it. Killed
 * guardians also leave a pool of elements, and emptying that pool queues a further event. Last,
 * whatever the outcome, the prepared loot moves into the player's bag.
 */
#include <algorithm>

#include "combat/fight_tool.hpp"
#include "events/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/ids/item.hpp"
#include "world/partner_tool.hpp"

// The settlement of a won fight: the kill or the spare of its named enemies, and the loot.
namespace game {

namespace {

void leave_pool(special_value& sp, element e) {
  auto& pool = sp.sixiang_pool;
  const auto found = std::find(pool.begin(), pool.end(), e);
  // An element already gone is no error, and only its first entry is taken out.
  if (found != pool.end()) pool.erase(found);
}

// A guardian killed: its bounty, and when it was the last of the four, the end of the guardians.
void guardian_reward(player& p, special_value& sp) {
  p.change_reward_money(40);
  // Relies on leave_pool having run first: with only water left, killing that guardian empties the
  // pool, and the event is appended behind those already waiting.
  if (sp.sixiang_pool.empty()) sp.next_event.push_back(ids::event::sixiang_jinmie);
}

}  // namespace

// Needs an open event, and has to run before the panel's show_text, which copies the text into the
// label once. The phrase checks are separate ifs, not an else chain, so a name that fits several
// gets the outcome of each.
void game_base_ui::getlife_or_kill() {
  const auto open = event_system::now_event;
  // A reference into the record, which `open` keeps alive until the method ends.
  std::string& text = checked(open).info;
  // Every event other than jisha counts as sparing the enemy.
  const bool kill = open->id == ids::event::jisha;
  // Prefix and name are joined so that a phrase may span both; the checks on enemy_name alone
  // ignore the prefix.
  const std::string n = enemy_qianzhui + enemy_name;
  player& player = *p;
  special_value& world = *sp;
  if (fight_tool::name_has(enemy_name, "新婚妻子")) {
    if (kill) {
      text += "你在新婚之夜杀害妻子的事情很快就被传开了,虽然不少妖觉得可以理解,但还是有一些搬弄是非的人对你指指点点,到处谣传你的不是。(道义-5)";
      partner_tool::remove_partner(3);
      player.change_justice(-5);
    } else {
      text += "你的妻子为你精湛的妖力折服,决定以后跟你一起闯荡世界一起变强。(妖力+5,体术+5,智慧+5)";
      player.element_add(5, element::physical);
      player.change_intelligence(5);
      player.change_body_art(5);
    }
  }
  if (fight_tool::name_has(n, "调查妖气来源的斩妖卫")) {
    if (kill) {
      text += "竟然有妖物在人类居住的地方杀害斩妖卫,这件事立马引起了山海司的重视。虽然你的恶行并不足以引起四象卫的注意,但还是会有斩妖卫和除魔卫奉命来追剿你,请务必小心哦。(悬赏+5,道义-5)";
      player.change_justice(-5);
      player.change_reward_money(5);
    } else {
      text += "你碍于在人类城池中不能随意施展,也害怕这里有其他更为厉害的八卦卫镇守,当即逃走了。不过经此一战你对战斗更加熟练,对炁与丝的结合也颇有感悟。(妖力+5,体术+2,智慧+2,悬赏+3)";
      player.element_add(5, element::physical);
      player.change_intelligence(2);
      player.change_reward_money(3);
      player.change_body_art(2);
    }
  }
  if (fight_tool::name_has(n, "白虎卫,影卫都统——木天钰")) {
    if (kill) {
      text += "在你终结木天钰时她的脸上露出了好像在说“终于解脱了”的表情,但好像还带着几分遗憾一样的感觉。你很难理解她为什么会这样,可能是还有什么牵挂着的人吧。不过这一切都跟你无关,你随即在她身上搜刮战利品,可是除了一把破军枪的图纸外再无所获了(悬赏+40,铁匠铺解锁合成破军枪)";
      // The blueprint goes into the world's creat_item_pool, not the bag, because the text
      // promises a new recipe at the smithy.
      world.creat_item_pool.push_back({ids::item::pojun_qiang_tuzhi.id, static_cast<int>(item_type::zhuangbei)});
      leave_pool(world, element::gold);
      guardian_reward(player, world);
    } else {
      text += "你击晕木天钰之后赶忙进行跑路,毕竟自己刚进行过一场大战,很容易被埋藏在四处的影卫偷袭的。";
    }
  }
  if (fight_tool::name_has(n, "朱雀卫——百薇")) {
    if (kill) {
      text += "在你终结朱雀卫之后四方万鸟哀鸣,似乎有一道红光从朱雀卫的身上盘旋而出直飞天上。朱雀卫的尸体也因为没有妖力的维持变成了朱雀妖体的原形。你并未就此收手而是选择从朱雀妖体中采集素材,获得了一具凤凰骨,一颗离阳内丹,一根凤凰长羽。(悬赏+40,获得一具凤凰骨,一颗离阳内丹,一根凤凰长羽)";
      leave_pool(world, element::fire);
      for (const auto& loot : {ids::item::fenghuang_gu, ids::item::liyang_neidan, ids::item::fenghuang_changyu}) {
        item::add_item_to_bag(player, loot.id, loot.kind, 1);
      }
      guardian_reward(player, world);
    } else {
      text += "你把百薇打出凤凰原形顿时失去了兴致,看着她这副“鸟”样顿时陷入了沉思。百薇得空仓皇而逃";
    }
  }
  if (fight_tool::name_has(n, "青龙卫,青龙上将军——羽怀若")) {
    if (kill) {
      text += "羽怀若,那个曾经以一己之力镇压北境蛮荒异族的男人也不过如此,随着一缕青绿色的光芒缓缓浮上天空,他的传奇也将落下帷幕。你从他身上搜到了绝世独有的玄天青木如意珠,看来杀死青龙对你来说也并非是百害而无一利之事。(悬赏+40,获得玄天青木如意珠)";
      leave_pool(world, element::wood);
      item::add_item_to_bag(player, ids::item::ruyi_zhu.id, ids::item::ruyi_zhu.kind, 1);
      guardian_reward(player, world);
    } else {
      text += "你今天忽觉心情大好,决定放羽怀若一条生路。";
    }
  }
  if (fight_tool::name_has(n, "玄武卫——凡正阳")) {
    if (kill) {
      text += "与凡正阳经过一番鏖战已经让你感觉筋疲力尽。现在若不除掉他过不了多久就会被他恢复过来反杀。你果断地终结了凡正阳的生命。一道青黑色的光缓缓飘向天际,随后你在凡正阳身上搜得了九颗鲛珠。不愧是鲛人屠杀者,这九颗鲛珠可是九颗鲜活的生命啊......(悬赏+40,鲛珠*9)";
      item::add_item_to_bag(player, ids::item::jiao_zhu.id, ids::item::jiao_zhu.kind, 9);
      leave_pool(world, element::water);
      guardian_reward(player, world);
    } else {
      text += "你一脚踢翻凡正阳叫他赶紧滚,从凡正阳紧握的拳头可以看得出他异常生气。但他还是从地上爬起来一声不吭就走了,想必这番经历会让他牢记一辈子吧。";
    }
  }
  if (fight_tool::name_has(n, "悬赏你而来的斩妖卫")) {
    if (kill) {
      text += "你杀害了悬赏你而来的斩妖卫(悬赏+5)";
      player.change_reward_money(5);
    } else {
      text += "你觉得一个小小的斩妖卫没有杀的必要,更何况他/她还答应给你赎命之物,你欣然地接受后放了他";
    }
  }
  if (fight_tool::name_has(n, "悬赏你而来的除魔卫")) {
    if (kill) {
      text += "你杀害了悬赏你而来的除魔卫(悬赏+10)";
      player.change_reward_money(10);
    } else {
      text += "你饶了悬赏你的除魔卫一命";
    }
  }
  if (fight_tool::name_has(n, "悬赏你而来的八卦卫")) {
    if (kill) {
      text += "你杀害了悬赏你而来的八卦卫(悬赏+20)";
      player.change_reward_money(20);
    } else {
      text += "你饶了悬赏你的八卦卫一命";
    }
  }
  if (fight_tool::name_has(enemy_name, "劫掠村庄的焚谷教众")) {
    // The world flag picks the outcome here, not `kill`, so killing and sparing have the same
    // effect.
    if (world.fengujiaotulu_is_badaoxiangzhu) {
      text += "你成功的击退了魔教之人,拯救了村民的性命。村民为了感谢你给了你一些钱。(道义+5,财富+2)";
      player.change_justice(5);
      player.change_money(2);
    } else {
      text += "本来不想管的你还是无意间卷入了这场纷争,在一场恶战之后你觉得自己对炁的掌握更熟练了。(灵力+2)";
      player.element_add(2, element::physical);
    }
  }
  // Only this sentence depends on the kill; the loot below is handed over after a spare too.
  if (kill) text += "你通过搜索获得了此前敌人许诺给你的战利品。";
  // Loot promised by a character of the world leaves its bag only now that it is handed over.
  if (const auto keeper = std::dynamic_pointer_cast<npc>(enemys_temple)) {
    auto& bag = keeper->bag;
    // Stacks are compared as pointers, so only the very stack that was promised leaves the bag,
    // not another of the same item.
    for (const auto& stack : fight_reward) bag.erase(std::remove(bag.begin(), bag.end(), stack), bag.end());
  }
  // Walks a copy, so the loop stays valid even if handing over an item alters fight_reward.
  for (const auto& stack : std::vector(fight_reward)) {
    const item& loot = checked(stack);
    // A stack whose num is 0 counts as one piece: 0 gives 1, while 3 gives 3.
    item::add_item_to_bag(player, loot.id, loot.item_Type, loot.rank, loot.num == 0 ? 1 : loot.num);
  }
}

}  // namespace game
