/*
 * Lays out the places of a life, moves the main player between them and counts the searches that
 * lead to later events. map_start fills one activity list per place id and the place lists of the
 * regions, all inside special_value. The three check methods keep their timers in that same record
 * and pass their results on through its next_event queue. Place ids index the activity lists, so
 * the table, the name asset and the region lists must agree on them.
 */
#include "world/map_tool.hpp"

#include "world/content_pack.hpp"
#include "world/catalogue.hpp"
#include "world/ids/event.hpp"
#include "world/int_conversion.hpp"
#include "world/running_life.hpp"
#include "world/partner_tool.hpp"
#include "world/special_value.hpp"

namespace game {

int map_tool::area_num = 0;

namespace {

namespace event = ids::event;

// The activities that a place offers when a life starts, by place id.
const std::vector<std::pair<int, std::vector<event_acdata>>> start_activities = {
    {0,
     {{"聚宝坊", event::jubaofang, 30},
      {"拍卖场", event::paimaichang, 30},
      {"奴隶市场", event::nuli_shichang, 30},
      {"山海司本部", event::shanhaisi_benbu, 20},
      {"铁匠铺", event::tiejiangpu, 30},
      {"算命摊", event::suanming_tan, 20}}},
    {1, {{"功法商店", event::gongfa_shangdian, 15}, {"装备商店", event::zhuangbei_shangdian, 15}}},
    {2,
     {{"采集草药", event::caiji_caoyao_mishi_senlin, 20},
      {"采集合成材料", event::caiji_cailiao_mishi_senlin, 20},
      {"探索", event::tansuo, 0}}},
    {3,
     {{"采集草药", event::caiji_caoyao_mishi_shenchu, 20},
      {"采集合成材料", event::caiji_cailiao_mishi_shenchu, 20},
      {"探索", event::tansuo, 0},
      {"起雾了", event::qiwu, 10}}},
    {4,
     {{"采水灵石矿", event::cai_shuilingshi, 25},
      {"采集鲛绡", event::caiji_jiaoxiao, 15},
      {"探索", event::tansuo, 0}}},
    {5, {{"前面似乎有人影", event::qianmian_renying, 30}, {"建立家园", event::jianli_jiayuan, 0}}},
    {6, {{"采集药材", event::caiji_yaocai_leitinghai, 20}, {"探索", event::tansuo, 0}}},
    {7, {{"尝试狩猎迦楼罗", event::shoulie_jialouluo, 30}}},
    {8, {{"寻找晴溪将军", event::xunzhao_qingxi_jiangjun, 10}}},
    {9, {{"采集草药", event::caiji_caoyao_luoxiagu, 15}, {"探索", event::tansuo, 0}}},
    {10, {{"采集草药", event::caiji_caoyao_qingmingshan, 15}, {"探索", event::tansuo, 0}}},
    {11, {{"万剑池", event::wanjianchi, 10}}},
    {17,
     {{"采集草药", event::caiji_caoyao_taohuayuan, 20},
      {"探索", event::tansuo, 0},
      {"探索桃林深处", event::taolin_shenchu, 60}}},
};

}  // namespace

catalogue::name_map map_tool::get_map_name_dictionary() {
  return catalogue::map_names(content::texts().map_name_textasset);
}

void map_tool::map_start(special_value& sp) {
  area_num = static_cast<int>(get_map_name_dictionary().size());
  sp.area_maps.clear();
  for (int place = 0; place < area_num; ++place) sp.area_maps.emplace_back();
  // The table reaches place 17, so the name asset needs at least 18 entries or at() throws. Places
  // without a row, such as 12 to 16, keep their empty list.
  for (const auto& [place, activities] : start_activities) sp.area_maps.at(static_cast<std::size_t>(place)) = activities;
  // npc::move draws its destinations from these nine lists, so an id added here opens the place to
  // wandering characters too.
  sp.zhongzhou_map = {0, 13, 15};
  sp.yunzhou_map = {1};
  sp.lanzhou_map = {11, 12};
  sp.qizhou_map = {14};
  sp.qianzhou_map = {16};
  sp.ningzhou_map = {18};
  sp.xuanzhou_map = {19};
  sp.yuezhou_map = {20};
  sp.hongzhou_map = {21};
}

// Reads the starting table, not the running area_maps. An event offered at several places, such as
// tansuo, is repeated for each of them.
std::vector<int> map_tool::start_activity_events() {
  std::vector<int> events;
  for (const auto& [place, activities] : start_activities) {
    for (const event_acdata& activity : activities) events.push_back(activity.event_id);
  }
  return events;
}

void map_tool::move(const std::string& zhou_name, int place) {
  special_value& sp = world_state();
  sp.now_stay_zhouname = zhou_name;
  sp.now_place = place;
  // An id that the name asset lacks throws here, so callers must pass a known place.
  const std::string place_name = get_map_name_dictionary().at(place);
  live_game().show_place("当前位置:" + zhou_name + "—" + place_name);
}

int map_tool::get_team_place(team_type type) {
  switch (type) {
    case team_type::fengu: return 14;
    case team_type::shiyue: return 22;
    case team_type::wangui: return 16;
    case team_type::hehuan: return 15;
    case team_type::jianyi: return 12;
    default: return 13;
  }
}

bool map_tool::is_team_base_place() {
  return get_team_place(main_player().team.teamtype) == world_state().now_place;
}

void map_tool::check_leitinghai(special_value& sp) {
  sp.leitinghai_open_timer = add_clamped(sp.leitinghai_open_timer, 1);
  // Twenty is a minimum: without partner 2 the count keeps rising, so at 25 the first look with
  // that partner opens the places.
  if (sp.leitinghai_open_timer < 20 || !partner_tool::check_contains_partner(2)) return;
  sp.next_event.insert(sp.next_event.begin(), ids::event::leitinghai_open);
  running_life& life = live_game();
  life.creat_next_event();
  sp.donghai_map.push_back(6);
  sp.donghai_map.push_back(8);
  life.update_small_tips("解锁新地图:东海——雷霆海", small_tips_type::map, true);
  life.update_small_tips("解锁新地图:东海——灵湘军营地", small_tips_type::map, true);
  // Keeps the opening from repeating: it would take 100019 more looks to reach 20 again, where a
  // plain count would add places 6 and 8 on the next one.
  sp.leitinghai_open_timer = -99999;
}

void map_tool::check_kun(special_value& sp) {
  if (!sp.have_kun) return;
  sp.kun_timer = add_clamped(sp.kun_timer, 1);
  // Counts 1 to 9 stop here; the tenth resets the timer, so the cycle can run again.
  if (sp.kun_timer != 10) return;
  sp.kun_timer = 0;
  sp.next_event.push_back(ids::event::kun);
}

void map_tool::check_taohuayuan(special_value& sp) {
  const int before = sp.taohuayuan_timer;
  sp.taohuayuan_timer = add_clamped(sp.taohuayuan_timer, 1);
  // Tests the count before the step, so only the move from 19 to 20 queues the event. The timer is
  // not reset, and later searches just count on.
  if (before == 19) sp.next_event.push_back(ids::event::taohuayuan_found);
}

}  // namespace game
