#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/dynasty.hpp"
#include "world/element.hpp"
#include "world/event_acdata.hpp"
#include "world/god_type.hpp"
#include "world/item.hpp"
#include "world/json/key_value.hpp"
#include "world/json/record_layout.hpp"
#include "world/json/vector2_int.hpp"
#include "world/nature_disaster.hpp"
#include "world/nature_disaster_type.hpp"
#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/team_entity.hpp"
#include "world/team_type.hpp"
#include "world/timing_event.hpp"
#include "world/weather.hpp"

namespace game {

// The whole state of one life besides the characters that the game screen holds: clock, place,
// action points, the event queue and pools, timers, the map and its activities, storyline flags
// and counters, weather, era, world disaster, the world's characters, auction, sect shop, library
// and tasks. Saved whole, member by member in this order; `p` and `partners` are set to the game
// screen's own objects just before a save.
struct special_value {
  int season = 0;
  int year = 0;
  int now_place = 0;
  std::string now_stay_zhouname;
  int ac_point = 0;
  int max_ac_point = 0;
  std::vector<int> next_event;
  std::vector<int> ordinary_event_pool;
  std::vector<element> sixiang_pool;
  float reward_probably = 0.0f;
  int extra_life_num = 0;
  std::vector<std::shared_ptr<timing_event>> timing_list;
  std::vector<std::shared_ptr<season_timing_event>> season_timing_list;
  bool fight_result = false;
  std::vector<int> zhongzhou_map;
  std::vector<int> yuezhou_map;
  std::vector<int> yunzhou_map;
  std::vector<int> xuanzhou_map;
  std::vector<int> ningzhou_map;
  std::vector<int> lanzhou_map;
  std::vector<int> qianzhou_map;
  std::vector<int> qizhou_map;
  std::vector<int> hongzhou_map;
  std::vector<int> donghai_map;
  std::vector<std::vector<event_acdata>> area_maps;
  std::vector<vector2_int> creat_item_pool;
  int xuantiechi_num = 0;
  bool is_xuantiechi = false;
  std::vector<std::string> spider_sprite_girl_pool;
  std::string spider_sprite_girl_name;
  bool is_can_intelligence = false;
  int ordinary_face_timer = 0;
  bool is_become_strength = false;
  bool fengujiaotulu_is_badaoxiangzhu = false;
  std::vector<std::string> zhou_name;
  int extra_xianghuo = 0;
  std::string now_zhou_name;
  std::vector<std::string> shanhaisi_zainan;
  std::vector<std::shared_ptr<skill>> extra_body_art_skill;
  std::vector<std::shared_ptr<item>> extra_body_art_item;
  std::vector<int> extra_body_art_item_pool;
  int study_liandan_process = 0;
  std::vector<event_acdata> extra_activaty_list;
  int get_liandan_material_num = 0;
  bool have_fengujiao_xianji_zige = false;
  int bitiandan_timer = 0;
  int bitiandan_add_life = 0;
  bool is_xianbeibiyou = false;
  bool is_shanzei_lianling = false;
  int shanzei_shaoshaqianglue_timer = 0;
  bool is_shanhaisiweijiao_shanzei = false;
  int duchang_touzi_dianshu = 0;
  int now_dianshu_value = 0;
  bool duchang_extra_add = false;
  int jundui_lieyao_num = 0;
  bool is_chengxian = false;
  int chengxian_kankanrenjian_timer = 0;
  std::vector<std::string> renjian_zaihuo;
  std::string now_select_zaihuo;
  bool is_asura_event = false;
  bool is_asura_king_event = false;
  int xianpin_danyao_num = 0;
  bool is_tiao = true;
  bool is_qiuji_baihu_biaoji = false;
  bool is_trigger_qiuji_baihu_biaoji = false;
  bool xuesetiandi_is_add = false;
  bool is_first_laofengzi = true;
  std::vector<std::string> laofengzi_pool;
  int get_danyao_num = 0;
  int shanhaisi_xuanshang_timer = 0;
  std::shared_ptr<item> now_junxuku = std::make_shared<item>();
  bool is_use_miyaojing = false;
  int zhuwangzhizi_other_maxhp = 0;
  int liuluohuangshi_gongfa = 0;
  std::vector<int> liuluohuangshi_gongfa_pool;
  int liuluohuangshi_gongfa_page = 0;
  element neidan_element = element::fire;
  bool is_konw_jiaoren_id = false;
  int enter_jingmizhihai_state = 0;
  int kun_timer = 0;
  int taohuayuan_timer = 0;
  int jubao_timer = 0;
  int event_ordinary_value1 = 0;
  int event_ordinary_value2 = 0;
  weather now_weather;
  bool is_get_qianjie = false;
  god_type now_god_type = god_type::none;
  dynasty now_dynasty;
  bool is_cisha_huangdi = false;
  std::map<int, int> yunjie_gongfa_shop_pool;
  std::vector<int> yunjie_zhuangbei_shop_pool;
  bool is_wusheng_zhenguicaoyao = false;
  bool is_wusheng_jinseyinji = false;
  bool have_kun = true;
  bool is_huagui = false;
  std::vector<int> kun_pool;
  float jingjie_up_pro = 0.0f;
  int jingjie_cd = 0;
  bool is_special_name = false;
  int taohuayuan_shenchu_timer = 0;
  bool is_first_jinghua_taoshu = true;
  std::vector<vector2_int> hehuan_remove_list;
  int caibu_num = 0;
  int leitinghai_open_timer = -999999;
  bool is_first_rank_3 = false;
  int tianqingburan_timer = 0;
  std::optional<std::string> now_select_zhouname_move_to;
  std::vector<nature_disaster_type> nd_pool;
  nature_disaster world_nd;
  std::vector<std::string> string_event_list;
  std::shared_ptr<task> now_add_task;
  std::vector<std::shared_ptr<task>> ordinary_task_list;
  std::vector<std::shared_ptr<npc>> npcs;
  std::vector<int> tanxian_pool;
  bool paimaichang_extra_add = false;
  int paimai_good_num = 0;
  float other_add_money_pro = 0.2f;
  int paimai_jingjia_money = 0;
  bool first_paimai_pool = false;
  std::vector<std::shared_ptr<item>> paimaihui_pool;
  std::shared_ptr<item> now_paimai_item;
  std::shared_ptr<item> now_item;
  std::vector<team_entity> team_entitys;
  std::vector<team_type> cant_add_team_pool;
  std::vector<event_acdata> team_activaty;
  std::vector<std::shared_ptr<item>> team_shop_good_pool;
  std::vector<key_value<int, int>> team_library;
  std::vector<int> now_team_task_list;
  std::shared_ptr<task> now_team_task;
  std::vector<int> team_task_pool;
  key_value<int, int> wanguizong_zhaogui_gui;
  int zhaogui_timer = 0;
  std::shared_ptr<player> now_rongguishu_target;
  int zhaogui_max_num = 3;
  std::optional<std::vector<int>> hehuan_caiyinbuyang_pool;
  int now_select_hehuan_target = 0;
  std::shared_ptr<player> p;
  std::optional<std::vector<std::shared_ptr<npc>>> partners;
  bool is_select_event = false;
  int event_id = 0;

  // Makes the life's 120 body-art techniques, their books and the pool of books the auction has
  // still to offer (extra_body_art.cpp); run once, when a new life is seeded.
  void extra_body_art_skill_start();
  // Draws a region name into now_zhou_name; an empty list refills with the eight outer regions.
  void zhou_name_random();
  // Draws a posting reason of the shanhai bureau and removes it; an empty list refills.
  std::string shanhaisi_zainan_random();
  // Offers extra activity id (an index of the catalogue) everywhere, unless its event is offered.
  void add_extra_activaty(int id);
  // Withdraws the first extra activity that opens the event of catalogue entry id.
  void remove_extra_activaty(int id);
  // Takes one waiting occurrence of an event out of each place that holds one: the first year
  // timer, the first season timer, the first queue entry and the ordinary pool's entry.
  void remove_event(int id);

  // The draws that turn a budget into items (material_draws.cpp); callers gain what they list.
  // Alchemy herbs (spirit-material ids, repeats possible) whose ranks add up to point; nothing
  // for a budget of 0 or less.
  std::vector<int> get_liandan_material(int point);
  // Poison insects (x the spirit-material id, y its rank) worth point at least; the ranks go up
  // to the level of the main player's life skill 2.
  std::vector<vector2_int> get_duwu(int point);
  // num gu lures (x the spirit-material id, y its rank), ranked as get_duwu ranks.
  std::vector<vector2_int> get_guyin(int num);

  // The auction (paimaihui.cpp): one lot fewer is left in this auction, and a lot drawn from
  // the pool, refilled when empty, becomes now_paimai_item.
  void set_paimai_item();

private:
  // Fills the auction's pool anew: the lots of every filling, those of the first filling of the
  // life, those the player's state allows, and up to three of the life's technique books.
  void paimaihui_pool_start();
};

LIFESIM_RECORD(special_value, LIFESIM_FIELD(season), LIFESIM_FIELD(year), LIFESIM_FIELD(now_place),
               LIFESIM_FIELD(now_stay_zhouname), LIFESIM_FIELD(ac_point), LIFESIM_FIELD(max_ac_point),
               LIFESIM_FIELD(next_event), LIFESIM_FIELD(ordinary_event_pool), LIFESIM_FIELD(sixiang_pool),
               LIFESIM_FIELD(reward_probably), LIFESIM_FIELD(extra_life_num), LIFESIM_FIELD(timing_list),
               LIFESIM_FIELD(season_timing_list), LIFESIM_FIELD(fight_result), LIFESIM_FIELD(zhongzhou_map),
               LIFESIM_FIELD(yuezhou_map), LIFESIM_FIELD(yunzhou_map), LIFESIM_FIELD(xuanzhou_map),
               LIFESIM_FIELD(ningzhou_map), LIFESIM_FIELD(lanzhou_map), LIFESIM_FIELD(qianzhou_map),
               LIFESIM_FIELD(qizhou_map), LIFESIM_FIELD(hongzhou_map), LIFESIM_FIELD(donghai_map),
               LIFESIM_FIELD(area_maps), LIFESIM_FIELD(creat_item_pool), LIFESIM_FIELD(xuantiechi_num),
               LIFESIM_FIELD(is_xuantiechi), LIFESIM_FIELD(spider_sprite_girl_pool),
               LIFESIM_FIELD(spider_sprite_girl_name), LIFESIM_FIELD(is_can_intelligence),
               LIFESIM_FIELD(ordinary_face_timer), LIFESIM_FIELD(is_become_strength),
               LIFESIM_FIELD(fengujiaotulu_is_badaoxiangzhu), LIFESIM_FIELD(zhou_name),
               LIFESIM_FIELD(extra_xianghuo), LIFESIM_FIELD(now_zhou_name), LIFESIM_FIELD(shanhaisi_zainan),
               LIFESIM_FIELD(extra_body_art_skill), LIFESIM_FIELD(extra_body_art_item),
               LIFESIM_FIELD(extra_body_art_item_pool), LIFESIM_FIELD(study_liandan_process),
               LIFESIM_FIELD(extra_activaty_list), LIFESIM_FIELD(get_liandan_material_num),
               LIFESIM_FIELD(have_fengujiao_xianji_zige), LIFESIM_FIELD(bitiandan_timer),
               LIFESIM_FIELD(bitiandan_add_life), LIFESIM_FIELD(is_xianbeibiyou),
               LIFESIM_FIELD(is_shanzei_lianling), LIFESIM_FIELD(shanzei_shaoshaqianglue_timer),
               LIFESIM_FIELD(is_shanhaisiweijiao_shanzei), LIFESIM_FIELD(duchang_touzi_dianshu),
               LIFESIM_FIELD(now_dianshu_value), LIFESIM_FIELD(duchang_extra_add),
               LIFESIM_FIELD(jundui_lieyao_num), LIFESIM_FIELD(is_chengxian),
               LIFESIM_FIELD(chengxian_kankanrenjian_timer), LIFESIM_FIELD(renjian_zaihuo),
               LIFESIM_FIELD(now_select_zaihuo), LIFESIM_FIELD(is_asura_event), LIFESIM_FIELD(is_asura_king_event),
               LIFESIM_FIELD(xianpin_danyao_num), LIFESIM_FIELD(is_tiao), LIFESIM_FIELD(is_qiuji_baihu_biaoji),
               LIFESIM_FIELD(is_trigger_qiuji_baihu_biaoji), LIFESIM_FIELD(xuesetiandi_is_add),
               LIFESIM_FIELD(is_first_laofengzi), LIFESIM_FIELD(laofengzi_pool), LIFESIM_FIELD(get_danyao_num),
               LIFESIM_FIELD(shanhaisi_xuanshang_timer), LIFESIM_FIELD(now_junxuku),
               LIFESIM_FIELD(is_use_miyaojing), LIFESIM_FIELD(zhuwangzhizi_other_maxhp),
               LIFESIM_FIELD(liuluohuangshi_gongfa), LIFESIM_FIELD(liuluohuangshi_gongfa_pool),
               LIFESIM_FIELD(liuluohuangshi_gongfa_page), LIFESIM_FIELD(neidan_element),
               LIFESIM_FIELD(is_konw_jiaoren_id), LIFESIM_FIELD(enter_jingmizhihai_state),
               LIFESIM_FIELD(kun_timer), LIFESIM_FIELD(taohuayuan_timer), LIFESIM_FIELD(jubao_timer),
               LIFESIM_FIELD(event_ordinary_value1), LIFESIM_FIELD(event_ordinary_value2),
               LIFESIM_FIELD(now_weather), LIFESIM_FIELD(is_get_qianjie), LIFESIM_FIELD(now_god_type),
               LIFESIM_FIELD(now_dynasty), LIFESIM_FIELD(is_cisha_huangdi), LIFESIM_FIELD(yunjie_gongfa_shop_pool),
               LIFESIM_FIELD(yunjie_zhuangbei_shop_pool), LIFESIM_FIELD(is_wusheng_zhenguicaoyao),
               LIFESIM_FIELD(is_wusheng_jinseyinji), LIFESIM_FIELD(have_kun), LIFESIM_FIELD(is_huagui),
               LIFESIM_FIELD(kun_pool), LIFESIM_FIELD(jingjie_up_pro), LIFESIM_FIELD(jingjie_cd),
               LIFESIM_FIELD(is_special_name), LIFESIM_FIELD(taohuayuan_shenchu_timer),
               LIFESIM_FIELD(is_first_jinghua_taoshu), LIFESIM_FIELD(hehuan_remove_list), LIFESIM_FIELD(caibu_num),
               LIFESIM_FIELD(leitinghai_open_timer), LIFESIM_FIELD(is_first_rank_3),
               LIFESIM_FIELD(tianqingburan_timer), LIFESIM_FIELD(now_select_zhouname_move_to),
               LIFESIM_FIELD(nd_pool), LIFESIM_FIELD(world_nd), LIFESIM_FIELD(string_event_list),
               LIFESIM_FIELD(now_add_task), LIFESIM_FIELD(ordinary_task_list), LIFESIM_FIELD(npcs),
               LIFESIM_FIELD(tanxian_pool), LIFESIM_FIELD(paimaichang_extra_add), LIFESIM_FIELD(paimai_good_num),
               LIFESIM_FIELD(other_add_money_pro), LIFESIM_FIELD(paimai_jingjia_money),
               LIFESIM_FIELD(first_paimai_pool), LIFESIM_FIELD(paimaihui_pool), LIFESIM_FIELD(now_paimai_item),
               LIFESIM_FIELD(now_item), LIFESIM_FIELD(team_entitys), LIFESIM_FIELD(cant_add_team_pool),
               LIFESIM_FIELD(team_activaty), LIFESIM_FIELD(team_shop_good_pool), LIFESIM_FIELD(team_library),
               LIFESIM_FIELD(now_team_task_list), LIFESIM_FIELD(now_team_task), LIFESIM_FIELD(team_task_pool),
               LIFESIM_FIELD(wanguizong_zhaogui_gui), LIFESIM_FIELD(zhaogui_timer),
               LIFESIM_FIELD(now_rongguishu_target), LIFESIM_FIELD(zhaogui_max_num),
               LIFESIM_FIELD(hehuan_caiyinbuyang_pool), LIFESIM_FIELD(now_select_hehuan_target), LIFESIM_FIELD(p),
               LIFESIM_FIELD(partners), LIFESIM_FIELD(is_select_event), LIFESIM_FIELD(event_id))

}  // namespace game
