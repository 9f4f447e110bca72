/*
 * Handlers for the partners' events, tied to event ids by the function at the end. Each handler
 * writes or extends the text shown and applies its gains to the player, the world or a partner.
 * The longer stories advance through named entries in a partner's interactions or a place's
 * actions: a handler adds the entry that leads to a later event, and that event's handler often
 * removes it again. Most changes to a partner go through small helpers that do nothing while the
 * partner is away, so the handlers can call them unconditionally.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "life/companions.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/player_data.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/event_acdata.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/place.hpp"
#include "world/item.hpp"
#include "world/map_tool.hpp"
#include "world/npc.hpp"
#include "world/npc_tool.hpp"
#include "world/partner_tool.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

// The partners' lives: the marriage, cultivating with a spouse, the childhood friend, the spider
// girl's name, the plague, the first realm of rank 3 and the war god's last step; and the arcs of
// 靖瑶 the mermaid and of the fairy of the thunder sea.
namespace game {

namespace {

namespace event = ids::event;
namespace partner = ids::partner;
namespace place = ids::place;

game_base_ui& screen() { return game_base_ui::instance.get(); }

std::string pronoun_of(gender_type g) { return g == gender_type::female ? "她" : "他"; }

// A place joins a region's list once, however often the event that opens it is shown.
void region_add(std::vector<int>& region, int place) {
  if (std::find(region.begin(), region.end(), place) == region.end()) region.push_back(place);
}

// The name of a place as the map names it.
std::string place_name(int place) { return map_tool::get_map_name_dictionary().value_or(place, ""); }

// A change of a partner's heart, through the heart rules; nothing while the partner is away.
void favour(int partner_id, int value) {
  if (const auto n = partner_tool::find_partner_by_id(partner_id)) npc_tool::change_npc_heart_value(*n, value);
}

// The interactions of a partner, when the partner is with the player.
void partner_action_add(int partner_id, const std::string& name, int event_id, int cost) {
  if (const auto n = partner_tool::find_partner_by_id(partner_id)) event_acdata::add(n->jiaohu_pool, name, event_id, cost);
}
// The entry is identified by its name, so the text passed here has to be exactly the one given to
// partner_action_add.
void partner_action_remove(int partner_id, const std::string& name) {
  if (const auto n = partner_tool::find_partner_by_id(partner_id)) event_acdata::remove(n->jiaohu_pool, name, 0);
}

// Gives a reference into the world's own list, so additions and removals through it are lasting. A
// place beyond the end of area_maps throws.
std::vector<event_acdata>& place_actions(special_value& sp, int place) {
  return sp.area_maps.at(static_cast<std::size_t>(place));
}

void give(player& p, ids::item_id what, int num) { item::add_item_to_bag(p, what.id, what.kind, num); }

// ---- The partners' lives.

// Which realm of the two is the shiyue sect's: a marriage across it breaks the sect's law.
bool in_shiyue(const player& who) { return who.team.teamtype == team_type::shiyue; }

void marriage(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // The cast gives null when no character is selected or the selected one is not an npc. The id is
  // then -1, and the general text is built with an empty name.
  const auto chosen = std::dynamic_pointer_cast<npc>(screen().now_select_character);
  const int id = chosen ? chosen->id : -1;
  if (id == partner::jingyao) {
    shown.info =
        "在与靖瑶日益相处之下你发现自己对她的感情也越来越深厚。她不再躲在水缸后面偷看你,而是会在你练功回来时递上一碗凉水;"
        "你也不再只把她当作从笼中救出的鲛人,而是愿与之共度余生的人。那一夜海风吹进小院,你握住她微凉的手,她把额头抵在你的肩上,"
        "轻声说海里的鲛人一生只认一个人。第二天你们请来街坊作证,拜了天地,她哭出的珍珠串成一挂,挂在新房的门楣上。"
        "街坊们纷纷送上贺礼,都说从没见过这样好看的新娘。(财富+20,道义+3)";
    hero.change_justice(3);
    hero.change_money(20);
    // Only a hero whose main element is not water gets this follow-up into the pool of ordinary
    // events.
    if (hero.get_main_element() != element::water) checked(panel.sp).ordinary_event_pool.push_back(event::jingyao_sixiang);
  } else if (id == partner::yu_zhiqing) {
    shown.info = hero.gender == gender_type::male
                     ? "不愧是青梅竹马,或许在你们相识的那一刻起命运就注定了你们要在一起。你意气风发的骑着一匹白马前去迎亲,而你意中人在不远处的婚房内等待着你的到来。"
                     : "不愧是青梅竹马,或许在你们相识的那一刻起命运就注定了你们要在一起。你在婚房内等待着意中人的到来,而他在不远处意气风发的骑着一匹白马前来迎亲。";
    player_data::save_achievement(ids::achievement::qingmei_zhuma);
  } else {
    shown.info = "你和" + (chosen ? chosen->_name() : std::string()) +
                 "一起历经风雨,共同作战。在漫长的相处过程中你们产生了极大的默契和信任感,以此为枢纽你们结为夫妻,并发誓:“休戚与共,生死同心”";
  }
  // This handler does not record the marriage itself; it asks for the spouse, who may be absent.
  const auto wife = partner_tool::get_wife();
  // The test is true when exactly one of the two belongs to shiyue. Two members, or two outsiders,
  // marry without consequence, while a mixed pair both receive the buff.
  if (wife && in_shiyue(hero) != in_shiyue(*wife)) {
    hero.add_buff(ids::buff::zhanyi, 0, 0);
    wife->add_buff(ids::buff::zhanyi, 0, 0);
    screen().update_small_tips("你和" + wife->_name() + "因为触发蚀月不能与外人通婚的禁忌被视为蚀月谷的叛逆将要被追杀了",
                               small_tips_type::character, true);
  }
}

// The joint cultivation pays more with the wine gourd, and more again in the hehuan sect, where it
// costs the body nothing.
constexpr int joint_gain = 10;
constexpr int joint_gain_with_gourd = 14;
// Added on top of either base, so a hehuan player gains 12, or 16 with the gourd.
constexpr int joint_gain_hehuan = 2;
// The sentence in joint_cultivation spells this 4 out as plain text, so the two have to change
// together.
constexpr int joint_body_cost = 4;

// The player and the spouse gain the same amount. Outside hehuan and without the gourd that is 10
// each, and the player alone loses 4 body art.
void joint_cultivation(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const bool hehuan = hero.team.teamtype == team_type::hehuan;
  const ids::item_id gourd = ids::item::story::jiu_hulu;
  int gain = item::check_have_item(hero.bag, gourd.id, gourd.kind, 1) ? joint_gain_with_gourd : joint_gain;
  if (hehuan) gain += joint_gain_hehuan;
  hero.element_add(gain, element::physical);
  // Without a spouse the player's own gain still stands.
  if (const auto wife = partner_tool::get_wife()) wife->element_add(gain, element::physical);
  if (!hehuan) hero.change_body_art(-joint_body_cost);
  shown.info += compose("{0}(综合实力+{1},{2}配偶灵力+{3})",
                        {hehuan ? "" : "但是今年共同修炼的频率有点高,搞得自己的身体不是很吃得消。", std::to_string(gain),
                         hehuan ? "" : "体术 - 4,", std::to_string(gain)});
  player_data::save_achievement(ids::achievement::shuangxiu);
}

// The spider girl takes one of the names still in the pool; an empty pool leaves the event as it is.
void spider_girl_named(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  auto& pool = sp.spider_sprite_girl_pool;
  if (pool.empty()) return;
  const auto at = static_cast<std::size_t>(engine::random::range(0, static_cast<int>(pool.size())));
  // The name is copied before the erase below, which would leave a reference into the pool
  // dangling.
  const std::string name = pool.at(at);
  shown.info += name;
  sp.spider_sprite_girl_name = name;
  // Drawn names leave the pool, so when another of her events comes up it cannot draw this entry
  // again. The stored name is then replaced by the later draw.
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
}

void childhood_friend(event_system& panel, event_talk& shown) {
  const player& hero = checked(panel.p);
  // The check keeps a friend who is already a partner from being welcomed a second time.
  if (!partner_tool::check_contains_partner(partner::yu_zhiqing)) welcome_partner(partner::yu_zhiqing);
  // Only a shiyue player gets this text; for the others the event keeps its own.
  if (in_shiyue(hero)) {
    shown.info = "你儿时有一个青梅竹马从小关系就很好。你和" + std::string(hero.gender == gender_type::male ? "她" : "他") +
                 "从小一起练习捕捉毒物,一起炼蛊,在几乎形影不离的生活中你们产生了密切的羁绊。不知道为什么,总是感觉这个青梅竹马看起来很熟悉,就连她的名字——虞知卿,听起来也很熟悉。";
  }
}

void childhood_friend_speaks(event_system&, event_talk& shown) {
  const auto friend_ = partner_tool::find_partner_by_id(partner::yu_zhiqing);
  // With the friend away the pronoun is empty and the sentence is built without it.
  const std::string ta = friend_ ? pronoun_of(friend_->gender) : "";
  shown.info = "虞知卿好像有什么话要跟你说,但" + ta + "张了几次口都没能说出来。" + ta + "低头摆弄着衣角," + ta +
               "的耳根慢慢红了。你问" + ta + "怎么了," + ta + "只摇摇头说等想好了再告诉你。临走前" + ta +
               "回头看了你一眼,那眼神像是隔着很多年。" + color_tool::get_tips_string("[此处目前到这,后续后面更新]");
}

void first_rank_three(event_system& panel, event_talk&) {
  special_value& sp = checked(panel.sp);
  // Repeating the event leaves the region's list as it is, though the tip below is shown again.
  region_add(sp.lanzhou_map, place::qianren_feng);
  screen().update_small_tips("解锁新地图:岚州——" + place_name(place::qianren_feng), small_tips_type::map, true);
}

void plague(event_system& panel, event_talk& shown) {
  // The player falls ill before the partners are looked at, so a player without partners is struck
  // too.
  checked(panel.p).add_buff(ids::buff::tishu_sun_1, 0, 0);
  const auto& partners = screen().partners;
  if (partners.empty()) return;
  shown.info += "【伙伴也得了瘟疫】";
  // The loop walks a copy of the list, so it stays valid even if a buff were to change who is a
  // partner. The copies hold the same partners, so the buffs reach the real ones.
  for (const auto& n : std::vector(partners)) checked(n).add_buff(ids::buff::tishu_sun_1, 0, 0);
}

void war_god_ascends(event_system& panel, event_talk& shown) {
  const special_value& sp = checked(panel.sp);
  // Two conditions guard the ascension: the golden mark must be set, and the herb must no longer
  // be offered at mishi_shenchu. If either fails, the event keeps its own text and answers.
  if (!sp.is_wusheng_jinseyinji) return;
  // The size is tested first because at would throw on a world with fewer places; such a world
  // counts as having no herb left.
  if (sp.area_maps.size() > place::mishi_shenchu &&
      event_acdata::contains(sp.area_maps.at(place::mishi_shenchu), "那有一个珍贵草药")) return;
  shown.info = "你已经超出世间的强大,拳风过处山岳低头,一步踏下江河倒流。那一日你独自走进迷失森林深处,在那株草药曾经生长的地方,"
               "一个与你一模一样的神秘人早已等在那里。你们无言交手三百合,天地为之变色,最后他含笑散作漫天金光,尽数没入你的身躯。"
               "那一刻你明白了一切:金色的印记从来不是馈赠,而是约定。你是武圣" +
               checked(panel.p)._name() + ",而那个神秘人,则是你上一世的肉身。";
  // Replaces the event's answers, so that ascending is the one left.
  panel.set_this_event_select({"飞升"}, {event::wushen_feisheng});
}

// ---- 靖瑶, the mermaid of the slave market.

void slave_market(event_system& panel, event_talk&) {
  event_acdata::remove(place_actions(checked(panel.sp), place::jiuluo), "奴隶市场", 0);
}

constexpr int jingyao_price = 10;
constexpr int pearl_price = 7;

// The point of justice is earned by trying and stays even when the money is short. On a purchase
// the event keeps its own text; only the failure replaces it.
void buy_jingyao(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  hero.change_justice(1);
  // No other line here takes the price, so both the payment and the outcome rest on buy_item.
  if (hero.buy_item(jingyao_price)) {
    if (!partner_tool::check_contains_partner(partner::jingyao)) welcome_partner(partner::jingyao);
    return;
  }
  shown.info = "奴隶贩子报出的价格你无力支付,他嗤笑一声把铁笼的帘子放了下来。笼子里的鲛人隔着帘缝看了你一眼,那目光没有怨,只有倦。"
               "你攥着空空的钱袋站了许久,终究只能转身离开,身后传来贩子招揽下一位客人的吆喝声。(道义+1)";
}

// The mirror of buying her freedom: the justice is lost whether or not the pearl is paid for, and
// only a successful purchase puts it in the bag.
void buy_pearl(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  hero.change_justice(-1);
  if (hero.buy_item(pearl_price)) {
    shown.info += "你付过钱后奴隶贩子把沾满鲜血的鲛珠交给了你。(道义-1,获得鲛珠*1)";
    give(hero, ids::item::jiao_zhu, 1);
  } else {
    shown.info += "可惜价格太高你买不起。(道义-1)";
  }
}

void river_fish(event_system& panel, event_talk& shown) {
  shown.info += "靖瑶喝到河鱼汤后竟然默默留下泪来,泪珠落在碗沿上叮当作响,滚成一颗颗小小的珍珠。她说这是她小时候母亲常做的味道,"
                "自从被抓上岸,她再也没尝过。她抬起头,像是想问什么,又咽了回去。(好感+1)你选择:";
  favour(partner::jingyao, 1);
  // Both answers end in the same handler, hug_or_home, so they differ in their events' texts but
  // not in what they give.
  panel.set_this_event_select({"抱抱她", "询问家的位置"}, {event::jingyao_baobao, event::jingyao_wenjia});
  // Opens the talk that jingyao_has_words later answers and closes.
  partner_action_add(partner::jingyao, "有事跟你说", event::jingyao_youhua, 0);
}

void hairpin(event_system&, event_talk& shown) {
  shown.info += "买到天青不染衣后你转身靠近靖瑶想给她披上,她先是一愣,随即乖乖张开双臂。衣料落在她湿漉漉的肩头,水珠一颗颗滚落,"
                "不留一丝痕迹。她对着水盆照了又照,嘴上说着不过是件衣裳,嘴角却怎么也压不下去。(好感+3)";
  favour(partner::jingyao, 3);
}

void bitter_pearl_charm(event_system&, event_talk& shown) {
  shown.info += "回去后你拿着这张符纸一脸“好意”的要贴在靖瑶身上。她没有躲,只是闭上了眼。符纸贴上的一瞬间,她浑身颤抖,"
                "泪水止不住地滚落成珠,每一颗都带着血丝。从那天起她不再对你笑,也不再同你说海里的事。"
                "(好感归零,靖瑶产珠对自身都是负面效果,获得财富额外+2,战斗中好像对于体术伤害更加敏感)";
  // Both fields are written directly. The heart is reset to zero whatever it was, which favour
  // cannot express because it takes a change rather than a target value.
  if (const auto n = partner_tool::find_partner_by_id(partner::jingyao)) {
    n->zhuangbei = ids::item::zhuangbei::kuzhu_fu.id;
    n->heart_value = 0;
  }
}

// The first of three events that each bring 2 justice. This one costs 10 money, the next costs 1
// body art, and the last gives 5 power and opens playing in the water.
void jingyao_heart_five(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_justice(2);
  hero.change_money(-10);
}

void jingyao_heart_ten(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_justice(2);
  hero.change_body_art(-1);
}

void jingyao_heart_fifteen(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_justice(2);
  hero.element_add(5, element::physical);
  partner_action_add(partner::jingyao, "玩水", event::jingyao_wanshui, 10);
}

void hug_or_home(event_system&, event_talk&) {
  favour(partner::jingyao, 2);
  // Opens the street walk, which street_walk removes once it has been taken.
  partner_action_add(partner::jingyao, "去逛街", event::jingyao_guangjie, 10);
}

// The guardian counts as alive for as long as the water element is still in sixiang_pool.
bool water_guardian_lives(const special_value& sp) {
  return std::find(sp.sixiang_pool.begin(), sp.sixiang_pool.end(), element::water) != sp.sixiang_pool.end();
}

void street_walk(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  if (water_guardian_lives(sp)) {
    shown.info += "忽然你看见你前面的人群纷纷散开好像在规避什么人,一个身披青黑玄甲的高大身影从街心走过,目光在靖瑶身上停了一瞬。"
                  "靖瑶攥紧了你的袖子,一路上再没说话。回到家中她才低声告诉你,那人身上有海底寒铁的味道,她在笼子里闻过。";
    // While the guardian lives the walk brings no heart; it sets a timer of one year for the fight
    // instead.
    effect_steps::add_year_timer(sp, ids::fight::shanzei_qiang_jingyao, 1);
  } else {
    shown.info += "你们逛得很开心(好感+1)";
    favour(partner::jingyao, 1);
  }
  // Removed on both paths, so one opening gives one walk.
  partner_action_remove(partner::jingyao, "去逛街");
}

void jingyao_has_words(event_system& panel, event_talk&) {
  checked(panel.p).change_money(1);
  favour(partner::jingyao, 2);
  // Weaving stays on offer afterwards, since weave_silk does not remove it. The journey below is
  // taken off by its own handler and happens once for each time it is opened.
  partner_action_add(partner::jingyao, "织鲛绡", event::zhi_jiaoxiao, 5);
  partner_action_add(partner::jingyao, "前往静谧之海", event::qianwang_donghai, 20);
  // Closes the entry that led here, so its rewards are not offered again.
  partner_action_remove(partner::jingyao, "有事跟你说");
}

const ids::item_id jiaoxiao = ids::item::story::jiaoxiao;
const ids::item_id zhusi = ids::item::lingbao::zhusi;

void weave_silk(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const ids::item_id stone = ids::item::lingbao::shui_lingshi;
  // Both materials are checked before either is removed, so a player who lacks one keeps the
  // other.
  if (item::check_have_item(hero.bag, zhusi.id, zhusi.kind, 1) && item::check_have_item(hero.bag, stone.id, stone.kind, 1)) {
    shown.info = "你将一份蜘蛛丝和水灵石交给靖瑶,她把水灵石含在口中化开,就着月光把蛛丝一根根浸进去,十指翻飞如游鱼。"
                 "天亮时一匹薄如晨雾的鲛绡已经叠好放在你的枕边,披在身上入水不沉,能在海里自在呼吸。(获得鲛绡*1)";
    item::remove_item(hero.bag, zhusi.id, zhusi.kind, 1);
    item::remove_item(hero.bag, stone.id, stone.kind, 1);
    give(hero, jiaoxiao, 1);
  } else {
    shown.info = "你没有收集到一份蜘蛛丝和水灵石的话鲛人是没有办法织鲛绡的。";
  }
}

// Opens the two places of the eastern sea, moves the player to the second of them, wuming_dao, and
// offers a trip into the sea. The entry that led here is removed at the start.
void to_the_east_sea(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  const player& hero = checked(panel.p);
  partner_action_remove(partner::jingyao, "前往静谧之海");
  region_add(sp.donghai_map, place::jingmi_hai);
  region_add(sp.donghai_map, place::wuming_dao);
  screen().update_small_tips("解锁新地图:东海——" + place_name(place::jingmi_hai), small_tips_type::map, true);
  screen().update_small_tips("解锁新地图:东海——" + place_name(place::wuming_dao), small_tips_type::map, true);
  map_tool::move("东海", place::wuming_dao);
  partner_action_add(partner::jingyao, "去海里玩", event::jingyao_haili, 10);
  std::string before;
  // The cases run from the best preparation to none: the learned art comes first, then a woven
  // silk in the bag, then the mermaid's own breath. The silk is only looked for, not used up.
  if (hero.bishuidan) {
    before = "你已经服用过避水丹并学会避水术了,";
  } else if (item::check_have_item(hero.bag, jiaoxiao.id, jiaoxiao.kind, 1)) {
    before = "你还没有准备好避水丹不过还是有鲛人织的鲛绡的,你把鲛绡披在肩上,跟着靖瑶一头扎进了海里,";
  } else {
    before = "你既没服用过避水丹也没可以使用的鲛绡,靖瑶只好拉着你的手,一口一口渡气给你,一路把你带下了海,";
  }
  // The preparation is put in front of the event's own text, which is why it is gathered
  // separately first.
  shown.info = before + shown.info;
}

void play_in_water(event_system& panel, event_talk& shown) {
  // Seasons count from 0, so 3 is the fourth. Winter trains fire by melting the ice, and the other
  // three train water.
  const bool winter = checked(panel.sp).season == 3;
  const std::string e = winter ? "火" : "水";
  shown.info = "不知道为什么今天靖瑶特别想玩水," +
               std::string(winter ? "你看着已经冻结的池子摇摇头只好满足她那任性的要求,调动自己的火炁把池子的水烧化了。"
                                  : "你看着干涸的池子摇摇头只好满足她那任性的要求,调动自己的水炁从地下深处将水凝聚出来汇进池子里") +
               ",看着快乐在池子里玩水的鲛人你觉得格外开心。经过这次运炁你对" + e + "炁更精通了一层。(" + e + "炁+5,好感+2)";
  // The element and the 5 must agree with the sentence above, which names the element through e
  // but writes the number as text.
  checked(panel.p).element_add(5, winter ? element::fire : element::water);
  partner_action_remove(partner::jingyao, "玩水");
  favour(partner::jingyao, 2);
}

void sea_play(event_system&, event_talk&) {
  favour(partner::jingyao, 1);
  // The trip can be taken once, since to_the_east_sea is where it was added.
  partner_action_remove(partner::jingyao, "去海里玩");
}

void mine_water_stones(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  map_tool::check_kun(sp);
  // The upper bound is exclusive, so this gives 1 to 3 stones; gather_silk draws 2 or 3 pieces in
  // the same way. The amount is drawn once, so the text and the bag agree.
  const int n = engine::random::range(1, 4);
  shown.info = compose("静谧之海蕴含着不少的水灵石矿,你经过努力的开采,获得了一些水灵石(获得水灵石*{0})", {std::to_string(n)});
  give(checked(panel.p), ids::item::lingbao::shui_lingshi, n);
  map_tool::check_leitinghai(sp);
}

void gather_silk(event_system& panel, event_talk& shown) {
  special_value& sp = checked(panel.sp);
  map_tool::check_kun(sp);
  const int n = engine::random::range(2, 4);
  shown.info = compose("你在房屋废墟中寻找可以使用的鲛绡,来以此方便下一次进入静谧之海(获得鲛绡*{0})", {std::to_string(n)});
  // The silk gathered here is the same item that weave_silk makes and to_the_east_sea looks for.
  give(checked(panel.p), jiaoxiao, n);
  map_tool::check_leitinghai(sp);
}

// Replaces the text only; no place or action is opened here.
void strange_voice(event_system&, event_talk& shown) {
  shown.info = "\n靖瑶对你说她似乎听到了什么奇怪的声音,像是从很远很远的海底传来,一声一声,带着雷鸣。她说那声音在叫她的名字。" +
               color_tool::get_tips_string("(后面可以在地图选择进入雷霆海)");
}

// Every recipe of the crafted kinds joins the world's recipe list, each once.
void every_recipe(event_system& panel, event_talk&) {
  auto& pool = checked(panel.sp).creat_item_pool;
  for (const item_type kind : {item_type::wupin, item_type::zhuangbei, item_type::fight_item, item_type::god_item}) {
    const auto list = item::get_item_list(kind);
    // A kind without a list is passed over, and the others are still added.
    if (!list) continue;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const auto& it = list->at(i);
      // Empty slots and items with no add_way are left out, so the list holds only things that
      // have a recipe.
      if (!it || it->add_way.empty()) continue;
      // The kind is part of the key because items of different kinds may share an id.
      const vector2_int key{it->id, static_cast<int>(kind)};
      // The search keeps the list free of duplicates, both for recipes learned earlier and when
      // this event happens again.
      if (std::find(pool.begin(), pool.end(), key) == pool.end()) pool.push_back(key);
    }
  }
}

// ---- The fairy of the thunder sea (places 6 and 8).

bool jingyao_here() { return partner_tool::check_contains_partner(partner::jingyao); }

// Seeking the general is replaced by two new actions: the mermaids at the same camp, and the
// mountain top in the thunder sea, where the fairy's story begins.
void seek_the_general(event_system& panel, event_talk&) {
  special_value& sp = checked(panel.sp);
  event_acdata::remove(place_actions(sp, place::lingxiang_yingdi), "寻找晴溪将军", 0);
  event_acdata::add(place_actions(sp, place::lingxiang_yingdi), "营地的鲛人", event::yingdi_jiaoren, 20);
  event_acdata::add(place_actions(sp, place::leiting_hai), "山顶", event::leitinghai_shanding, 20);
}

// The additions open with a comma because they continue the event's own sentence. The part about
// losing 靖瑶 in the fog appears only when she is a partner at that moment.
void mountain_top(event_system&, event_talk& shown) {
  if (jingyao_here()) shown.info += ",你和靖瑶在大雾中不知怎么的走散了";
  shown.info += ",你恍惚间走到一个亭子前,亭中焚着一炉香,一位白衣女子背对着你抚琴,琴声混着远处的雷鸣,竟一丝不乱。"
                "她没有回头,只说了一句:“来了便坐吧。”";
}

// The mountain top is used up and a fish takes its place among the actions of the thunder sea; it
// leads to the_fish_letter.
void the_pavilion(event_system& panel, event_talk&) {
  special_value& sp = checked(panel.sp);
  event_acdata::remove(place_actions(sp, place::leiting_hai), "山顶", 0);
  checked(panel.p).change_intelligence(2);
  player_data::save_achievement(ids::achievement::xianzi_xiangjian);
  event_acdata::add(place_actions(sp, place::leiting_hai), "一条游鱼", event::xianzi_youyu, 20);
}

void the_fish_letter(event_system& panel, event_talk& shown) {
  // Read once, so the request to come alone and the excuse made to her appear together or not at
  // all.
  const bool with = jingyao_here();
  shown.info = "你正在雷霆海游历时一条小鱼向你游来,口中还衔着一条丝帕,原来是仙子用这条鱼来帮她传递消息:她想请你再去之前的山顶上小叙" +
               std::string(with ? ",并且特别嘱咐不要带着靖瑶" : "") + ",只你一人上山即可。" +
               std::string(with ? "你找了个借口支开靖瑶," : "") + "决定前往那座小山上再会仙子";
  event_acdata::remove(place_actions(checked(panel.sp), place::leiting_hai), "一条游鱼", 0);
}

void the_question(event_system&, event_talk& shown) {
  shown.info = "你如约来到上次的亭子中,蓉渊仙子已煮好了一壶茶。她替你斟满,这才开口:“我本是漓祇王城的守城之人,城破那日,"
               "鲛人一族的王室尽数被胤朝掳走,只有一位公主下落不明。我在这雷霆海上等了许多年,等一个肯为鲛人出头的人。"
               "如今王城的遗民散在海上,只缺一个起兵的凭证和一个领头的人。你可愿助我一臂之力？”";
}

// Serves both the immediate yes and the one given on a later visit. The speech depends on what can
// rally the people: the princess herself, the scale already in the bag, or a scale the fairy hands
// over.
void the_yes(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  shown.info += "蓉渊仙子听到你肯定的答复后微微一笑道:“没想到你身为" + hero.get_race_string() +
                "竟肯为鲛人赴这趟浑水,这份心意我记下了。要复国,须得先让散在海上的遗民知道王室尚有血脉在世。";
  if (jingyao_here()) {
    shown.info += "幸好鲛人公主就在你的身边,只要她在阵前现身,遗民们自会聚拢过来。";
  } else if (item::check_have_item(hero.bag, ids::item::lingbao::jingyao_yiwu.id, ids::item::lingbao::jingyao_yiwu.kind, 1)) {
    shown.info += "可惜你没有保护好鲛人公主害得她死亡了,不过你可以使用你身上的应龙鳞,那是王室代代相传的信物,见鳞如见公主。";
  } else {
    shown.info += "可惜你没有保护好鲛人公主害得她死亡了,还没有起兵的凭证。我这里还留着一片应龙鳞,是城破那日从王座上剥下的,你且收好。(获得应龙鳞*1)";
    // Given only when the player has neither the princess nor a scale, so saying yes does not add
    // a second one.
    give(hero, ids::item::lingbao::jingyao_yiwu, 1);
  }
  shown.info += "”后续蓉渊仙子表示她会先去海上联络旧部,待时机成熟再来寻你。临别时她把那炉香递给你,说香燃尽之前,她都能找到你。";
  // The fairy is one character of the world, whichever of the two yeses made her.
  const auto& people = checked(panel.sp).npcs;
  // The list may hold null entries, so the pointer is tested before its id is read.
  if (std::none_of(people.begin(), people.end(), [](const std::shared_ptr<npc>& n) { return n && n->id == ids::npc::rongyuan_xianzi; })) {
    npc_tool::add_npc(ids::npc::rongyuan_xianzi);
  }
  // Only the later visit was reached through 再访仙子, so only that yes has an entry to remove.
  if (shown.id == event::xianzi_zaifang_daying) event_acdata::remove(place_actions(checked(panel.sp), place::leiting_hai), "再访仙子", 0);
}

void not_yet(event_system& panel, event_talk& shown) {
  if (jingyao_here()) {
    shown.info += ",正好碰到在四处找你的靖瑶。她的裙角被山石划破了,一见你便扑了上来,半晌才松开手,嘟囔着说还以为你被雷劈了。(靖瑶好感+3)";
    favour(partner::jingyao, 3);
  } else {
    shown.info += "。";
  }
  // Keeps the offer open: this entry leads to the fairy again, and a yes given there removes it.
  event_acdata::add(place_actions(checked(panel.sp), place::leiting_hai), "再访仙子", event::xianzi_zaifang, 10);
}

void camp_mermaids(event_system& panel, event_talk&) {
  event_acdata::remove(place_actions(checked(panel.sp), place::lingxiang_yingdi), "营地的鲛人", 0);
}

}  // namespace

// Binds each handler to its event id. Several ids share a handler: the spider girl's events, the
// two answers after the fish soup, and the two ways of saying yes to the fairy, which the_yes
// tells apart by the id of the event shown.
void add_partner_effects(event_effect_table& table) {
  table.add(event::jiehun, marriage);
  table.add(event::shuangxiu, joint_cultivation);
  for (const int id : event::zhizhu_jing_xianshen) table.add(id, spider_girl_named);
  table.add(event::yu_zhiqing_qingmei, childhood_friend);
  table.add(event::yu_zhiqing_huashuo, childhood_friend_speaks);
  table.add(event::first_rank_3, first_rank_three);
  table.add(event::wenyi, plague);
  table.add(event::body_art_ascension, war_god_ascends);

  table.add(event::nuli_shichang, slave_market);
  table.add(event::goumai_jingyao, buy_jingyao);
  table.add(event::goumai_jiaozhu, buy_pearl);
  table.add(event::jingyao_heyu, river_fish);
  table.add(event::jingyao_tianqing, hairpin);
  table.add(event::jingyao_kuzhu, bitter_pearl_charm);
  table.add(event::jingyao_heart_5, jingyao_heart_five);
  table.add(event::jingyao_heart_10, jingyao_heart_ten);
  table.add(event::jingyao_heart_15, jingyao_heart_fifteen);
  table.add(event::jingyao_baobao, hug_or_home);
  table.add(event::jingyao_wenjia, hug_or_home);
  table.add(event::jingyao_guangjie, street_walk);
  table.add(event::jingyao_youhua, jingyao_has_words);
  table.add(event::zhi_jiaoxiao, weave_silk);
  table.add(event::qianwang_donghai, to_the_east_sea);
  table.add(event::jingyao_wanshui, play_in_water);
  table.add(event::jingyao_haili, sea_play);
  table.add(event::cai_shuilingshi, mine_water_stones);
  table.add(event::caiji_jiaoxiao, gather_silk);
  table.add(event::leitinghai_open, strange_voice);
  table.add(event::shanye_tianyan, every_recipe);

  table.add(event::xunzhao_qingxi_jiangjun, seek_the_general);
  table.add(event::leitinghai_shanding, mountain_top);
  table.add(event::xianzi_tingzi, the_pavilion);
  table.add(event::xianzi_youyu, the_fish_letter);
  table.add(event::xianzi_wenhua, the_question);
  table.add(event::xianzi_daying, the_yes);
  table.add(event::xianzi_zaifang_daying, the_yes);
  table.add(event::xianzi_shaodeng, not_yet);
  table.add(event::yingdi_jiaoren, camp_mermaids);
}

}  // namespace game
