/*
 * Carries out the events of one companion's story, the bandits, the mine, a few trials and the old
 * madman, and binds each to its event id in the table at the end. A handler may change the player,
 * write the shown text and steer what follows through answers, queued events or year timers. Flags
 * and counters in the special values link events that open at different times, such as is_tiao
 * between the jump and the prison, or jubao_timer between one opening of the report and the next.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemy_setup.hpp"
#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "life/companions.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/event_acdata.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/partner.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"

// The doll girl 秋霁 (the escape, the prison, her talks, her supply and the report that betrays
// her), the bandits, the soldiers who carry people off to the mines, the poisoned box, the
// demon's voice and the old madman.
namespace game {

namespace {

namespace event = ids::event;
namespace partner = ids::partner;
using effect_steps::add_year_timer;

game_base_ui& screen() { return game_base_ui::instance.get(); }

void give(player& p, ids::item_id what, int num) { item::add_item_to_bag(p, what.id, what.kind, num); }

// This helper and the next two look her up on each call and do nothing when she is not among the
// partners, so the talks need no test of their own.
void favour(int value) {
  if (const auto n = partner_tool::find_partner_by_id(partner::qiuji)) npc_tool::change_npc_heart_value(*n, value);
}
void action_add(const std::string& name, int event_id, int cost) {
  if (const auto n = partner_tool::find_partner_by_id(partner::qiuji)) event_acdata::add(n->jiaohu_pool, name, event_id, cost);
}
// The action is picked out by its text, so the name has to match the one it was added under,
// brackets included.
void action_remove(const std::string& name) {
  if (const auto n = partner_tool::find_partner_by_id(partner::qiuji)) event_acdata::remove(n->jiaohu_pool, name, 0);
}

// Empty when there is no wife. The handlers set this name into the middle of a sentence, and
// she_joins offers the excuse and the truth only to a married player.
std::string wife_name() {
  const auto wife = partner_tool::get_wife();
  return wife ? wife->_name() : std::string();
}

// ---- 秋霁.

// Over the barricade takes more than 15 body art; short of it, both are caught.
constexpr int jump_body_art = 15;

void over_the_barricade(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& sp = checked(panel.sp);
  // The test comes before the two points are taken: body art 16 clears the barricade and is left
  // with 14, while 15 falls.
  if (hero.body_art > jump_body_art) {
    hero.change_justice(5);
    hero.change_body_art(-2);
    hero.change_reward_money(1);
    add_year_timer(sp, event::taotuo_zhihou, 2);
    // Read by in_prison, where a cleared flag leaves out the passage about the failed jump.
    sp.is_tiao = false;
    return;
  }
  shown.info = "她拉着你准备跳过拒马,你却脚下一软,连人带她一起摔在了木桩之间。斩妖卫的刀鞘重重砸在你的后颈上,等你醒来,"
               "手脚已被铁链锁住,身上的银钱和那张悬赏告示都被搜了去。隔着囚车的木栏,你看见她也被锁着,正定定地望着你。"
               "(财富清零,悬赏清零)";
  // Only a positive purse is emptied, so a debt stays as it is.
  if (hero.money > 0) hero.money = 0;
  hero.reward_money = 0;
  panel.set_this_event_select({"进入大牢"}, {event::quanda_jiaoti});
}

void in_prison(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  // Only a failed jump leads here: she blames herself unless an escape of this life already
  // succeeded and she has no failure to blame herself for.
  if (sp.is_tiao) {
    shown.info += "你因为自己拖累了她不断的自责,她却隔着牢门伸出一根木头做的手指,轻轻点了点你的额头:“是我拉你跳的,"
                  "要怪也该怪我。再说了,人偶是不会疼的。”";
  }
  shown.info += "你们后来又聊了很多,她说起那些为民请命却一个个死去的伙伴,说起她这副不会老的身子,说起她还想再看一次开满白花的山。"
                "牢里的油灯熄了又点,你已经记不清过了几天。";
  // An even draw between two ways out, and each arms wanhua_wunian: release does so here for five
  // years, and the other way leaves it to the answers, five years for crying out and ten for
  // looking away. The early return keeps the second scene out of a release.
  if (engine::random::range(0, 2) == 0) {
    shown.info += "为首的那个斩妖卫说道:“人偶押去司里候审,这个凡人查无实据,放了。”你被推出大牢的那一刻回头望去,"
                  "她冲你眨了眨眼,嘴唇无声地动了动,像是在说“五年”。";
    add_year_timer(sp, event::wanhua_wunian, 5);
    return;
  }
  shown.info += "此时一道雷光闪过,牢门上的铁锁应声而断,一个白衣白甲的女子提着长枪站在门口,正是山海司的白虎卫。"
                "她看也不看你,径直走向秋霁的牢门,却在半途停下,回头打量着你:“你是她的同党？”";
  // Enters the ordinary pool before the answer is known, so it does so whichever one is chosen.
  sp.ordinary_event_pool.push_back(event::youxia_yue);
  panel.set_this_event_select({"大声喊冤", "回避她的目光"}, {event::dasheng_hanyuan, event::huibi_muguang});
}

void cry_innocence(event_system& panel, event_talk&) {
  special_value& sp = checked(panel.sp);
  checked(panel.p).change_money(5);
  sp.is_qiuji_baihu_biaoji = true;
  add_year_timer(sp, event::wanhua_wunian, 5);
}

constexpr int disguise_seasons = 5;

void avoid_her_eyes(event_system& panel, event_talk&) {
  special_value& sp = checked(panel.sp);
  // Everything goes to the back of the queue, so events already waiting come first, and
  // yirong_zhihou follows the fifth copy.
  for (int i = 0; i < disguise_seasons; ++i) sp.next_event.push_back(event::huanrong_xiaoshi);
  sp.next_event.push_back(event::yirong_zhihou);
  add_year_timer(sp, event::wanhua_wunian, 10);
}

void she_joins(event_system& panel, event_talk& shown) {
  // Keeps a second opening from welcoming her twice; the record's text is then left as it is.
  if (partner_tool::check_contains_partner(partner::qiuji)) return;
  welcome_partner(partner::qiuji);
  // Marriage only adds the wife's question and its two answers. The note that she has joined is
  // appended either way.
  if (partner_tool::is_marry()) {
    shown.info += "这时" + wife_name() + "突然好奇地伸过头来问你:“看什么呢这么入迷？”,你回答道:";
    panel.set_this_event_select({"找借口", "道出实情"}, {event::zhao_jiekou, event::dao_shiqing});
  }
  shown.info += "(秋霁已加入人物列表)";
}

void an_excuse(event_system&, event_talk& shown) {
  shown.info += "虽然" + wife_name() + "看出了你的不对劲但是没有戳穿你,哦了一声之后就干起了自己的事情。";
}

void the_truth(event_system&, event_talk& shown) {
  shown.info += wife_name() + "听了你们的故事后十分感动,当即表示日后若是能跟秋霁见一面的话一定要跟她结拜为姐妹。";
}

const ids::item_id jinchuang = ids::item::fight_item::jinchuang_yao;
const ids::item_id leiwan = ids::item::fight_item::wudu_leiwan;

void world_stone(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  shown.info = "你知道秋霁可能会需要强大的灵宝来恢复生前的力量,便把这块千界石交到她手里。她捧着石头怔了许久,石中的光映在她木质的脸上,"
               "竟像是有了几分血色。她转身从药箱里取出一包包磨好的药粉塞给你:“我没什么能还你的,这些你拿着,以后每隔两年我都给你备上一份。”"
               "(获得金疮药*5,五毒雷丸*5,好感+5)";
  give(hero, jinchuang, 5);
  give(hero, leiwan, 5);
  favour(5);
  // Starts the supply cycle: supply arms the same event again for two years later at each opening,
  // until the_report removes it.
  add_year_timer(checked(panel.sp), event::qiuji_gongji, 2);
  action_add("【她的药粉】", event::qiuji_yaofen, 0);
}

void supply(event_system& panel, event_talk&) {
  add_year_timer(checked(panel.sp), event::qiuji_gongji, 2);
  player& hero = checked(panel.p);
  give(hero, jinchuang, 2);
  give(hero, leiwan, 2);
}

void her_past(event_system&, event_talk&) {
  // Her talks take themselves off her list once held. This one first adds the follow-up question,
  // which bring_her_back takes off in its turn.
  action_add("询问如何复活", event::xunwen_fuhuo, 0);
  favour(2);
  action_remove("【生前的事】");
}

void bring_her_back(event_system&, event_talk&) {
  action_remove("询问如何复活");
  favour(2);
}

void her_powder(event_system&, event_talk&) {
  action_remove("【她的药粉】");
  favour(2);
}

void her_friends(event_system&, event_talk&) { action_remove("【她的伙伴们】"); }

void what_she_does(event_system& panel, event_talk& shown) {
  shown.info += checked(panel.p).team.teamtype == team_type::shanhai ? "你身为山海司的一员顿时陷入了两难的境地。" : "你觉得她说得有理。";
  action_remove("【她现在做的事情】");
  // Opens the way to the_report, at a cost of 15 where the other actions added here cost 0.
  action_add("告发秋霁", event::gaofa_qiuji, 15);
}

// The report, one step further at every opening; the answers that give it up set the count back.
void the_report(event_system& panel, event_talk& shown) {
  game_base_ui& g = screen();
  player& hero = checked(panel.p);
  special_value& sp = checked(panel.sp);
  // Prepared at each opening, ahead of the switch, so the enemy is ready when the fourth one
  // offers the fight to a shanhai member.
  creat_enemy(g, ids::fight::shenhua_gushu);
  sp.jubao_timer = add_clamped(sp.jubao_timer, 1);
  // The count has just been raised, so a first opening goes from 0 to 1. Stages 1 to 3 return with
  // two answers, and going on leads back to this same event. The fourth leaves the switch for the
  // outcome below; a higher count returns here, so the reward is not paid again.
  switch (sp.jubao_timer) {
    case 1:
      shown.info = "你将跟秋霁互通的书信整理起来并且写了一封举报信,在你最后收笔的时候陷入了迟疑,你的内心在做激烈的挣扎,你这样做对得起秋霁对你的信任吗？";
      panel.append_this_event_select("继续告发", event::gaofa_qiuji);
      panel.append_this_event_select("放弃", event::jubao_chongxin);
      return;
    case 2:
      shown.info = "你还是决定要去告发秋霁,你将所有的材料收集起来出门准备送到山海司总部去。这时你又看见一个山海司的官员在仗着自己的职权想白嫖商贩的商品,见到此景你不禁想起当年与秋霁相识时的场景,你这样做在道德正义上是不是有些不正确？";
      panel.append_this_event_select("继续告发", event::gaofa_qiuji);
      panel.append_this_event_select("放弃", event::jubao_chongxin);
      return;
    case 3:
      shown.info = "路过一个茶楼的时候你听见里面的人在说话。“听说了吗,城西米铺的掌柜又被那伙人偶救走了,山海司的人扑了个空。”"
                   "“要我说,那些人偶干的才是人事。”几个茶客压低了声音笑起来。你站在门口,怀里的举报信像是烫手。"
                   "跑堂的小二迎上来问你:“客官,您找谁？”";
      panel.append_this_event_select("\"我要告发逆党\"", event::gaofa_qiuji);
      panel.append_this_event_select("\"没什么\"", event::jubao_chongxin);
      return;
    case 4: break;
    default: return;
  }
  // A shanhai member is sent into the fight and gets no payment here. Anyone else is rewarded
  // whether or not she is caught.
  if (hero.team.teamtype == team_type::shanhai) {
    shown.info = "山海司收到材料后立马让相关人员通过纸鸢来寻找秋霁他们的踪迹并且派部队去打头阵。你身为司中一员,被点了名随队出征。"
                 "纸鸢落下的地方是一座荒废的焚谷神庙,庙门大开,里面的神像正在一点点睁开眼睛。";
    panel.append_this_event_select("战斗", start_fight_goto);
  } else {
    shown.info = "山海司收到材料后立马让相关人员通过纸鸢来寻找秋霁他们的踪迹并且派部队去抓捕。";
    // She is caught on a draw of 0, an even chance, and only while sixiang_pool has an entry; with
    // an empty pool she always gets away. A capture arms qiuji_beifu for two years later.
    if (engine::random::range(0, 2) != 1 && !sp.sixiang_pool.empty()) {
      shown.info += "山海司派出了四象卫经过一番激战终于抓住了她们,押解的囚车从你门前经过时,秋霁隔着木栏看了你一眼,"
                    "什么也没说。你听说她们会在两年后问斩。";
      add_year_timer(sp, event::qiuji_beifu, 2);
    } else {
      shown.info += "可是当大部队到达时她们已经逃走了。";
    }
    shown.info += "皇帝因为你的举报亲自嘉奖了你,赏赐给你不少的金银和仙品丹药。(财富+100,获得仙品聚源振经丹*5,仙品锻体丹*15,道义-5)";
    hero.change_money(100);
    item::add_item_to_bag(hero, ids::item::danyao::dahuan_dan.id, item_type::danyao, item_rank::red, 5);
    item::add_item_to_bag(hero, ids::item::danyao::duangu_dan.id, item_type::danyao, item_rank::red, 15);
    hero.change_justice(-5);
  }
  // Both branches end here. The supply event has to go because supply would keep arming itself,
  // and once she is no longer a partner, favour and the action helpers find nobody to change.
  g.remove_event(event::qiuji_gongji);
  partner_tool::remove_partner(partner::qiuji);
  player_data::save_achievement(ids::achievement::gaofa_qiuji);
}

// ---- Bandits.

void bandit_lesson(event_system& panel, event_talk&) {
  give(checked(panel.p), ids::item::story::yangqi_xiaoshu, 1);
  // Once set, this turns the drill's gain from body art to power, and the prize of hold_the_line
  // from the lianti book to the lianling one.
  checked(panel.sp).is_shanzei_lianling = true;
}

void bandit_raid(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_justice(-3);
  hero.change_reward_money(1);
  // A reference, so that the raised count is stored in the special values and not in a local copy.
  int& raids = checked(panel.sp).shanzei_shaoshaqianglue_timer;
  raids = add_clamped(raids, 1);
}

constexpr int drill_power = 7;
constexpr int drill_body_art = 4;

void bandit_drill(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  if (checked(panel.sp).is_shanzei_lianling) {
    hero.element_add(drill_power, element::physical);
    shown.info += "(综合实力+7)";
  } else {
    // The drill hardens the body past what the realm allows.
    hero.body_art = add_clamped(hero.body_art, drill_body_art);
    shown.info += "(体术+4)";
  }
}

constexpr int hold_power = 180;
constexpr int hold_body_art = 101;

void hold_the_line(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // Either value is enough, but the bounds differ: strength must be above 180, body art at least
  // 101. Strength 181 holds with any body art, while 180 with 100 does not, and the record's own
  // text and answers then stand.
  if (hero.strength <= hold_power && hero.body_art < hold_body_art) return;
  shown.info = "你成功地坚守住了阵地,山贼们一波一波冲上来,又一波一波被你打退。天亮时寨门前横七竖八躺满了人,剩下的山贼丢下兵器四散逃进山里。"
               "山海司的校尉拍着你的肩膀,当场在功劳簿上给你记了一笔,又从缴获里挑了一本秘籍塞给你。";
  // The outcome is settled at this point, so the record's answers are dropped.
  panel.clear_this_event_select();
  hero.team.rank = add_clamped(hero.team.rank, 2);
  if (checked(panel.sp).is_shanzei_lianling) {
    give(hero, ids::item::story::lianling_mijue, 1);
    shown.info += "(获得一本炼灵秘诀(中级))";
  } else {
    give(hero, ids::item::story::lianti_miji, 1);
    shown.info += "(获得一本炼体秘籍(中级))";
  }
}

// ---- Soldiers who carry people off to the mines.

bool is_weak(const player& p) { return p.body_art <= 9 && p.strength < 20; }

constexpr int mine_seasons = 10;

void press_gang(event_system& panel, event_talk& shown) {
  // Weak means body art of 9 or less together with strength below 20, so body art 10 or strength
  // 20 alone is enough to resist. The strong keep the record's answers, which their text leads up
  // to.
  if (is_weak(checked(panel.p))) {
    shown.info += "你因为力量不足以反抗也被抓走了。";
    panel.clear_this_event_select();
    auto& queue = checked(panel.sp).next_event;
    // Goes to the front, so the mine comes ahead of whatever was already queued.
    queue.insert(queue.begin(), event::kuangdong);
  } else {
    shown.info += "这些兵丁对你来说不在话下,你决定:";
  }
}

void the_mine(event_system& panel, event_talk& shown) {
  if (is_weak(checked(panel.p))) {
    shown.info += "你在这里被关起来挖矿不知道要挖到什么时候。";
    auto& queue = checked(panel.sp).next_event;
    // Both inserts go to the front, so the later one ends up first: ten queued_run, then
    // kuangdong_shifang, then what was waiting. In the other order the release would come before
    // the ten seasons.
    queue.insert(queue.begin(), event::kuangdong_shifang);
    queue.insert(queue.begin(), mine_seasons, ids::new_life::event::queued_run);
    panel.clear_this_event_select();
  } else {
    shown.info += "你决定偷偷举报他们。";
  }
}

void free_them(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_justice(2);
  hero.change_reward_money(2);
}

void report_them(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_reward_money(-5);
  hero.change_money(7);
}

// ---- Trials.

constexpr int dodge_body_art = 16;

void poisoned_box(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // Body art 16 dodges and 15 is hit. The hit sets the end of this life as the one answer and
  // returns before the scale is given.
  if (hero.body_art < dodge_body_art) {
    shown.info += "你躲闪不及被射中,原来是一支毒箭,你的视线逐渐模糊,只隐约看见盒子里有个红色的影子在微微蠕动……";
    panel.set_this_event_select({"结束转生"}, {end_life_goto});
    return;
  }
  shown.info += "你快速躲开,那支箭擦着你的鬓角钉进身后的树干,箭头泛着幽蓝的光。你用树枝挑开木盒,里面躺着一片巴掌大的鳞片,"
                "在日光下泛着珠光。(获得鲛人鳞片*1)";
  give(hero, ids::item::lingbao::jiaoren_linpian, 1);
}

void demon_voice(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // Takes intelligence of 10 or more. The erase below removes each copy of the trait and changes
  // nothing when there is none.
  if (hero.intelligence > 9) {
    shown.info += "但是最终你稳定了自己的道心,摆脱了魔罗的控制。";
    auto& traits = hero.this_deskills;
    traits.erase(std::remove(traits.begin(), traits.end(), ids::deskill::moluo_shitu), traits.end());
  } else {
    shown.info += "你最终不敌那飘渺的声音,还是深陷在一片黑暗之中。";
    // The upper end is not drawn, as with the index draws, so the voice comes back after 4 to 7
    // years.
    add_year_timer(checked(panel.sp), event::moluo_huisheng, engine::random::range(4, 8));
  }
}

void demon_deed(event_system& panel, event_talk&) { checked(panel.p).change_justice(-2); }

// ---- The old madman: a rumour of the pool each time, until the pool is spent.

void old_madman(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  auto& pool = sp.laofengzi_pool;
  // Leaves the record's own text standing, and keeps the draw below from working on an empty pool.
  if (pool.empty()) return;
  if (sp.is_first_laofengzi) {
    shown.info = " 你今天碰见了一个老疯子,看起来很邋遢,嘴里还说着:";
    sp.is_first_laofengzi = false;
  } else {
    shown.info = "你又碰见了那个老疯子,他嘴里含糊不清的说着:";
  }
  const auto at = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pool.size())));
  // The rumour has to be copied into the text before the erase takes it out of the pool.
  shown.info += pool.at(at);
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  // Puts the event back only while a rumour is left: starting from three, it goes back twice and
  // not after the last.
  if (!pool.empty()) sp.ordinary_event_pool.push_back(event::laofengzi);
}

}  // namespace

// Ids used above in answers, timers and the queue reach their handlers through these entries:
// kuangdong, queued by press_gang, opens the_mine, and qiuji_gongji, armed by world_stone, opens
// supply.
void add_story_arc_effects(event_effect_table& table) {
  table.add(event::tiao_juma, over_the_barricade);
  table.add(event::quanda_jiaoti, in_prison);
  table.add(event::dasheng_hanyuan, cry_innocence);
  table.add(event::huibi_muguang, avoid_her_eyes);
  table.add(event::wanhua_houshi, she_joins);
  table.add(event::zhao_jiekou, an_excuse);
  table.add(event::dao_shiqing, the_truth);
  table.add(event::qiuji_qianjie, world_stone);
  table.add(event::qiuji_gongji, supply);
  table.add(event::qiuji_shengqian, her_past);
  table.add(event::xunwen_fuhuo, bring_her_back);
  table.add(event::qiuji_yaofen, her_powder);
  table.add(event::qiuji_huoban, her_friends);
  table.add(event::qiuji_xianzai, what_she_does);
  // The report prepares the capture itself, in place of the plain preparing of the fights.
  table.replace(event::gaofa_qiuji, the_report);

  table.add(event::shanzei_lianling, bandit_lesson);
  table.add(event::shanzei_shaosha, bandit_raid);
  table.add(event::shanzei_caolian, bandit_drill);
  table.add(event::shoudi, hold_the_line);
  table.add(event::shiren_chuanwen, press_gang);
  table.add(event::kuangdong, the_mine);
  table.add(event::jiuchu_qunzhong, free_them);
  table.add(event::jubao_bingding, report_them);

  table.add(event::du_jian, poisoned_box);
  table.add(event::moluo_shengyin, demon_voice);
  table.add(event::moluo_xiezhu, demon_deed);
  table.add(event::laofengzi, old_madman);
}

}  // namespace game
