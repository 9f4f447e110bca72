/*
 * Moves a character into a sect and builds what membership brings. player::change_team stops at
 * once if the type is unchanged, and otherwise branches on whether the object is an npc. An npc
 * gets a new team and further entries in its action pools. For the main player the offer lives in
 * the world state as activities, shop goods, library entries and tasks; join_as_main_player
 * empties these lists first, and the sect's set_up_ function then appends to them. Without that
 * emptying the old sect's offer would remain beside the new one.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/place.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/timing_event.hpp"

// What joining a sect sets up: the main player's sect offer in the world state, or a character's
// sect action and lines.
namespace game {

namespace {

// The bureau's duties that a member waits for, dropped in this order when he leaves.
constexpr int shanhai_duties[] = {
    ids::event::shanhai_jinsheng_kaohe,  ids::event::shanhai_jiucha,        ids::event::shanhai_nianzhong_kaohe,
    ids::event::shanhai_zhiwei_jiang,    ids::event::shanhai_zhiwei_sheng,  ids::event::shanhai_tongji_xuanshang,
    ids::event::shanhai_xunluo,          ids::event::shanhai_chunji_dianmao, ids::event::shanhai_huiwen,
    ids::event::shanhai_jiean};

// One good of the sect shop: catalogue id and kind, and its price in contribution.
struct shop_good {
  // An id counts only together with its kind: set_up_wangui stocks 11 once as gongfa and once as
  // wupin, which are two different goods.
  int id;
  item_type kind;
  int gongxian;
};

void stock(std::initializer_list<shop_good> goods) {
  for (const shop_good& good : goods) item::add_item_to_team_shop(good.id, good.kind, good.gongxian, 1);
}

// A pill of the catalogue at a rank of the sect's choosing: the shop sets its price and rank.
void stock_pill(const std::vector<std::shared_ptr<item>>& pills, int id, item_rank rank, int gongxian) {
  // The pointer is shared with the list passed in, so price and rank are written to the very
  // object that enters the shop. Stocking one id twice from the same list would leave both entries
  // with the later price. An id outside the list throws.
  std::shared_ptr<item> pill = pills.at(static_cast<std::size_t>(id));
  pill->gongxian = gongxian;
  pill->rank = rank;
  world_state().team_shop_good_pool.push_back(pill);
}

void offer(const std::string& caption, int event_id, int point) {
  event_acdata::add(world_state().team_activaty, caption, event_id, point);
}

// Kind 0 goes with skill ids and kind 1 with life skill ids, as the calls in set_up_shiyue show;
// the same number means different things under each.
void shelve(int kind, int id) { world_state().team_library.push_back({kind, id}); }

void set_up_fengu(player& p) {
  special_value& sp = world_state();
  // The check matters for an owner of tianzong_qicai: add_skill would raise a version he already
  // knows to its top level, while skipping the call leaves it at the level he reached.
  if (!skill::Contains(p.skill, ids::skill::fengu_huoshu)) skill::add_skill(p, ids::skill::fengu_huoshu, 1);
  p.change_jingjie(team_type::fengu, 1);
  offer("准备祭品", ids::event::fengu_zhunbei_jipin, 25);
  offer("信仰活动", ids::event::fengu_xinyang_huodong, 25);
  shelve(0, ids::skill::fengu_huoshu);
  sp.remove_event(ids::event::fengu_yaoyue);
  sp.remove_event(ids::event::fengu_xinshi);
}

void set_up_shanhai(player& p) {
  special_value& sp = world_state();
  event_acdata::remove(sp.area_maps.at(ids::place::jiuluo), "奴隶市场", 0);
  offer("通缉悬赏犯", ids::event::shanhai_tongji_xuanshang, 45);
  sp.season_timing_list.push_back(std::make_shared<season_timing_event>(ids::event::shanhai_chunji_dianmao, 0, 0));
  // These two yearly duties and the season one above are also listed in shanhai_duties, which is
  // how they end when the player leaves. A new recurring duty has to be added there as well.
  sp.timing_list.push_back(std::make_shared<timing_event>(ids::event::shanhai_nianzhong_kaohe, 5));
  sp.timing_list.push_back(std::make_shared<timing_event>(ids::event::shanhai_jinsheng_kaohe, 5));
  skill::add_skills(p, std::vector<int>{ids::skill::duanti_jue, ids::skill::yinqi_jue, ids::skill::fanan_yin});
  stock({{8, item_type::wupin, 20}, {9, item_type::wupin, 10}});
  // One list serves all six pills, which works because each id occurs once in the price table
  // below.
  const auto pills = item::get_item_list(item_type::danyao).value();
  for (const auto& [id, price] : {std::pair{0, 5}, {1, 8}, {3, 9}, {4, 5}, {5, 12}, {7, 15}}) {
    stock_pill(pills, id, item_rank::pink, price);
  }
  sp.remove_event(ids::event::shanhai_zhaomu);
  sp.remove_event(ids::event::shanhai_zhaolan);
  sp.remove_event(ids::event::xuanshang_zhuibu);
  auto& pool = sp.ordinary_event_pool;
  // The event may already be gone from the pool, and erasing the end iterator would be undefined
  // behaviour, hence the check. Only the first match is taken out.
  if (const auto found = std::find(pool.begin(), pool.end(), ids::event::nuli_shichang_chuanwen); found != pool.end()) {
    pool.erase(found);
  }
  shelve(0, ids::skill::duanti_jue);
  shelve(0, ids::skill::yinqi_jue);

  // A cultivator who comes in already advanced gets the bureau's arts at his level.
  const int r = checked(p.find_jingjie(team_type::none)).rank;
  // add_skill never lowers a level, so these calls do nothing for arts that already stand higher.
  const auto arts_at = [&p](int level) {
    skill::add_skill(p, ids::skill::duanti_jue, level);
    skill::add_skill(p, ids::skill::yinqi_jue, level);
  };
  // The tiers add up instead of excluding each other. Rank 4 passes through levels 2, 3 and 4,
  // gets tongpao_zhiyi at level 1 and finds the goods of all three tiers in the shop. Going up
  // step by step matters because level_up applies only the values of the level just set, so a
  // value given at level 3 alone would be missed by a jump to 4.
  if (r >= 2) {
    arts_at(2);
    stock({{14, item_type::wupin, 30}, {18, item_type::gongfa, 30}});
  }
  if (r >= 3) {
    arts_at(3);
    stock({{15, item_type::wupin, 60}});
  }
  if (r >= 4) {
    arts_at(4);
    skill::add_skill(p, ids::skill::tongpao_zhiyi, 1);
    stock({{19, item_type::gongfa, 30}});
  }
  if (r >= 5) {
    arts_at(5);
    skill::add_skill(p, ids::skill::tongpao_zhiyi, 2);
  }
  if (r >= 6) {
    arts_at(6);
    skill::add_skill(p, ids::skill::tongpao_zhiyi, 3);
    stock({{20, item_type::gongfa, 60}});
  }
}

void set_up_shiyue(player& p) {
  special_value& sp = world_state();
  // Bars the bureau for the rest of this world state as far as the entrance goes:
  // team::check_add_team looks in this list before it runs a test.
  sp.cant_add_team_pool.push_back(team_type::shanhai);
  skill::add_skill(p, ids::skill::shiyue_yanggu, 1);
  // The map entry outlives a change of sect, since joining does not clear yuezhou_map; the search
  // keeps a second entry of 22 out.
  if (std::find(sp.yuezhou_map.begin(), sp.yuezhou_map.end(), 22) == sp.yuezhou_map.end()) sp.yuezhou_map.push_back(22);
  p.change_jingjie(team_type::shiyue, 1);
  for (int craft : {2, 3, 4}) life_skill::add_skill(p, craft, 1);
  for (const char* caption : {"捕毒", "下蛊", "炼蛊"}) offer(caption, ids::event::shiyue_gu_shi, 0);
  stock({{20, item_type::wupin, 30}});
  shelve(0, ids::skill::shiyue_yanggu);
  // The three crafts learnt above are shelved under kind 1, apart from the skill shelved under
  // kind 0.
  for (int craft : {2, 3, 4}) shelve(1, craft);
}

void set_up_wangui(player& p) {
  p.change_jingjie(team_type::wangui, 1);
  offer("招鬼", ids::event::wangui_zhaogui, 30);
  offer("干杂活", ids::event::zongmen_zahuo, 10);
  offer("查看御鬼", ids::event::wangui_chakan_yugui, 0);
  stock({{4, item_type::wupin, 100},
         {9, item_type::gongfa, 40},
         {10, item_type::gongfa, 30},
         {11, item_type::gongfa, 60},
         {11, item_type::wupin, 20},
         {12, item_type::wupin, 60}});
}

void set_up_hehuan(player& p) {
  const bool male = p.gender == gender_type::male;
  p.change_jingjie(team_type::hehuan, 1);
  // Only the first activity depends on the trait; a bearer of qingxin_guayu still gets the second
  // one and the shop.
  if (!p.has_deskill(ids::deskill::qingxin_guayu)) offer(male ? "修习魅术" : "修习媚术", ids::event::hehuan_meishu, 20);
  offer(male ? "采阴补阳" : "采阳补阴", ids::event::hehuan_caibu, 20);
  stock({{5, item_type::wupin, 30}, {6, item_type::wupin, 30}, {7, item_type::wupin, 50}, {12, item_type::gongfa, 40}});
  offer("干杂活", ids::event::zongmen_zahuo, 10);
}

void set_up_jianyi(player& p) {
  course::display_course(ids::course::jianyi);
  p.change_jingjie(team_type::jianyi, 1);
  stock({{3, item_type::fight_item, 25},
         {1, item_type::fabao, 100},
         {2, item_type::fabao, 100},
         {3, item_type::fabao, 100},
         {17, item_type::wupin, 100}});
  // Rank and price belong to the sect and not to the pill: id 4 is red at 200 here, and pink at 5
  // in set_up_shanhai.
  stock_pill(item::get_item_list(item_type::danyao).value(), 4, item_rank::red, 200);
  offer("剑道传授", ids::event::jianyi_jiandao_chuanshou, 25);
}

// The main player's side of joining: the old sect's duties go, the new sect's offer comes.
void join_as_main_player(player& p, team_type i) {
  special_value& sp = world_state();
  sp.jingjie_up_pro = 0.0f;
  // The old sect has to be read here, before p.team is overwritten; afterwards nothing would tell
  // that the duties need dropping.
  if (p.team.teamtype == team_type::shanhai) {
    for (int duty : shanhai_duties) sp.remove_event(duty);
  }
  // The whole team object is replaced, so whatever the old one held, contribution included, is
  // gone. Values meant for the new membership, such as tianjie below, must be set after this line.
  p.team = team(i);
  sp.team_activaty.clear();
  sp.team_shop_good_pool.clear();
  sp.team_task_pool.clear();
  sp.now_team_task_list.clear();
  sp.team_library.clear();
  sp.now_team_task = nullptr;
  switch (i) {
    case team_type::fengu: set_up_fengu(p); break;
    case team_type::shanhai: set_up_shanhai(p); break;
    case team_type::shiyue: set_up_shiyue(p); break;
    case team_type::tianting:
      p.team.tianjie = 1;
      offer("看看人间情况", ids::event::tianting_renjian, 30);
      break;
    case team_type::wangui: set_up_wangui(p); break;
    case team_type::hehuan: set_up_hehuan(p); break;
    case team_type::jianyi: set_up_jianyi(p); break;
    // Joining a type without a case still clears the old offer, so the player ends up with empty
    // lists apart from what the task step below may add.
    default: break;
  }
  team::restart_task(i);
  // The activity depends on what the pool holds after restart_task, so this check must follow both
  // the clearing and that call. A sect whose pool stays empty shows no task entry.
  if (!sp.team_task_pool.empty()) offer("宗门任务", ids::event::zongmen_renwu, 5);
}

// A character's side of joining: what the sect has it do in its season turn.
void join_as_character(npc& n, team_type i) {
  // Only the team is replaced; the pools below are appended to, so the entries the character
  // already had stay in them.
  n.team = team(i);
  auto lines = [&n](std::initializer_list<const char*> said) {
    for (const char* line : said) n.ordinary_ac_pool.emplace_back(line);
  };
  switch (i) {
    case team_type::fengu: lines({"参加献祭活动", "躲避山海司的通缉", "向焚谷神献上祭品"}); break;
    case team_type::shanhai: lines({"缉捕山海司的通缉要犯", "巡逻四周的安全", "解决进犯村庄的妖物"}); break;
    case team_type::wangui:
      n.ac_pool.emplace_back(5, 4, 2);
      lines({"参加山海司的除鬼任务", "处理宗门叛逆", "静心调养因招鬼产生的旧伤"});
      break;
    case team_type::hehuan:
      n.ac_pool.emplace_back(4, 2, 1);
      lines({"修习采阴补阳", "采补增进自己的修为"});
      break;
    case team_type::jianyi:
      n.ac_pool.emplace_back(6, 2, 2);
      lines({"参加剑一阁的剑道讨论", "处理宗门叛逆"});
      break;
    default: break;
  }
}

}  // namespace

void player::change_team(team_type i) {
  // A continued life joins its sect again: that must change nothing.
  if (team.teamtype == i) return;
  // The main player is recognised by not being an npc, so any player object of another type would
  // rewrite the world's sect offer.
  if (auto* character = dynamic_cast<npc*>(this)) {
    join_as_character(*character, i);
  } else {
    join_as_main_player(*this, i);
  }
}

}  // namespace game
