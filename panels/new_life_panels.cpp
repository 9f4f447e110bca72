#include "panels/new_life_panels.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/int_conversion.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/image.hpp"
#include "panels/add_point_system.hpp"
#include "shell/game_controls.hpp"
#include "persistence/player_data.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/rebirth_level.hpp"
#include "world/ids/skill.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// One row of the trait offer: shows its pick number while its trait is picked, and the "not
// picked" mark otherwise.
class deskill_button : public engine::component {
public:
  engine::ref<engine::text> name_text;
  engine::ref<engine::text> index_text;
  engine::ref<engine::game_object> is_select_gameobject;
  // The offer the row belongs to, set when the row is made.
  engine::ref<new_life_panels> offer;
  int id = 0;

  void update() override {
    if (!offer || !is_select_gameobject) return;
    const std::vector<int>& picks = offer->select_deskill_list;
    const auto at = std::find(picks.begin(), picks.end(), id);
    if (at != picks.end()) {
      is_select_gameobject->set_active(false);
      index_text->value = compose("{0}", {std::to_string(at - picks.begin() + 1)});
    } else {
      is_select_gameobject->set_active(true);
      index_text->value.clear();
    }
  }
};

engine::ref<engine::game_object> deskill_row(engine::game_object& parent) {
  auto row = parent.add_child("deskill_button");
  row->add_component<engine::image>()->colour = {0.16f, 0.15f, 0.14f, 1};
  row->add_component<engine::button>();
  auto marker = row->add_component<deskill_button>();
  marker->name_text = game_label(*row, "name_text", "");
  marker->name_text->colour = {1, 1, 1, 1};
  marker->index_text = game_label(*row, "index_text", "");
  marker->index_text->colour = {1, 1, 1, 1};
  marker->is_select_gameobject = row->add_child("is_select_gameobject");
  return row;
}

// The special starts, by index: row label, price in soul fragments, what it gives.
struct special_start {
  const char* label;
  int price;
  const char* info;
};
const special_start special_starts[] = {
    {"亿机寻宝", 250,
     "千机寻宝的强化天赋,选择后跳转的转生里包含一个亿机寻宝天赋。强化效果:在获得物品时无视物品稀有度的情况下额外获得一个物品"},
    {"金钱教主", 200, "可以作为金钱教主转生,初始可选天赋必包含金钱教主,破烂王,限定妖族。"},
    {"巨兽之躯", 300, "作为一只本体体型巨大的妖族转生,限定妖族。"},
    {"玄妙灵体", 300,
     "选择后跳转的转生里包含一个玄妙灵体天赋,玄妙灵体:你战斗前总是会忘记自己学会的技能莫名学会一些自己没学过的技能。"},
    {"炁玄习体", 200,
     "选择后跳转的转生里包含一个炁玄习体天赋,炁玄习体:受到敌方技能伤害将获得敌方释放伤害的技能,每次战斗结束后效果失效。但每次战斗结束后将有百分之十的概率永久习得获得技能"},
};

const char* const no_fragments_for_roll = "你没有足够的灵魂碎片了,可以观看广告获得额外碎片哦！";

// The offer, edited only at indices inside it.
struct offer_list {
  std::vector<int> ids;

  int size() const { return engine::truncate_to_int(static_cast<double>(ids.size())); }
  bool holds(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  void remove_first(int id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at != ids.end()) ids.erase(at);
  }
  // An index drawn from [lo, hi) within the offer, or -1 when nothing stands there.
  int draw_index(int lo, int hi) const {
    const int top = std::min(hi, size());
    return top <= lo ? -1 : engine::random::range(lo, top);
  }
  void remove_drawn(int lo, int hi) {
    const int at = draw_index(lo, hi);
    if (at >= 0) ids.erase(ids.begin() + at);
  }
  // Inserts at an index drawn from [lo, hi) within the offer; at its end when that is empty.
  void insert_drawn(int lo, int hi, int id) {
    int at = draw_index(lo, hi);
    if (at < 0) at = size();
    ids.insert(ids.begin() + at, id);
  }
  // Replaces the entry at index; appends when the offer is shorter.
  void replace(int at, int id) {
    if (at >= 0 && at < size()) ids.at(static_cast<std::size_t>(at)) = id;
    else ids.push_back(id);
  }
};

const deskill& trait_of(const new_life_panels& ui, int id) {
  if (!ui.all_deskill) throw std::runtime_error("the trait list is not loaded");
  const std::vector<deskill>& all = *ui.all_deskill;
  if (id < 1 || id > static_cast<int>(all.size()) || all.at(static_cast<std::size_t>(id - 1)).id != id) {
    throw std::runtime_error("no trait " + std::to_string(id) + " in the trait list");
  }
  return all.at(static_cast<std::size_t>(id - 1));
}

int summed_points(const new_life_panels& ui, const std::vector<int>& picks) {
  int sum = 0;
  for (int id : picks) sum = engine::add_clamped(sum, trait_of(ui, id).point);
  return sum;
}

// The row picture of a trait: 6 for the fusions, else by its point.
std::size_t rank_picture(const deskill& trait) {
  if (trait.id == ids::new_life::deskill::fused_89 || trait.id == ids::new_life::deskill::fused_87) return 6;
  if (trait.point <= -2) return 0;
  if (trait.point == -1) return 1;
  if (trait.point <= 2) return 2;
  if (trait.point <= 4) return 3;
  if (trait.point <= 6) return 4;
  return 5;
}

void notice(const std::string& words) { main_manager::global_tips(words, 0); }

}  // namespace

void new_life_panels::build_on_canvas(engine::game_object& canvas) {
  // The race panel covers the game panel until a race is chosen.
  auto race = game_panel(canvas, "select_race_plane", false);
  select_race_plane = race;
  game_label(*race, "title", "<b>选择你这一世的出身</b>", 18)->alignment = engine::text_alignment::upper_center;
  man_button = game_button(*race, "man_button", "人族");
  sprite_button = game_button(*race, "sprite_button", "妖族");
  doll_button = game_button(*race, "doll_button", "人偶");
  special_player_button = game_button(*race, "special_player_button", "特殊转生");
  race_back_button = game_button(*race, "race_back_button", "返回");

  auto special = game_panel(canvas, "special_player_plane", false);
  special_player_plane = special;
  all_special_player_transform = holder(*special, "all_special_player_transform");
  special_player_info = game_label(*special, "special_player_info", "");
  special_player_remove_soul = game_label(*special, "special_player_remove_soul", "");
  now_soul_fragment_num_text = game_captioned_label(*special, "now_soul_fragment_num_text", "灵魂碎片:");
  spe_man_toggle = game_toggle(*special, "spe_man_toggle", "人族");
  spe_sprite_toggle = game_toggle(*special, "spe_sprite_toggle", "妖族");
  spe_doll_toggle = game_toggle(*special, "spe_doll_toggle", "人偶");
  spe_ad_button = game_button(*special, "spe_ad_button", "获取碎片");
  spe_back_button = game_button(*special, "spe_back_button", "返回");
  sure_spe_p_button = game_button(*special, "sure_spe_p_button", "确定");

  auto offer = game_panel(canvas, "select_deskill_plane", false);
  select_deskill_plane = offer;
  now_soul_fragment_text = game_captioned_label(*offer, "now_soul_fragment_text", "灵魂碎片:");
  point_text = game_captioned_label(*offer, "point_text", "剩余天赋点:");
  remove_point_text = game_label(*offer, "remove_point_text", "");
  const scroll_list offered = game_scroll_list(*offer, "deskill_area", "deskill_area_rect", "deskill_area_slider", 300);
  deskill_area_slider = offered.bar;
  deskill_area_rect = offered.view;
  deskill_button = deskill_row;
  deskill_rank_sprite = {"deskill_rank_0", "deskill_rank_1", "deskill_rank_2", "deskill_rank_3",
                            "deskill_rank_4", "deskill_rank_5", "deskill_rank_6"};
  special_player_item_perfab = ordinary_black_small_button;
  select_deskill_pantent = deskill_area_rect->content;
  deskill_name = game_label(*offer, "deskill_name", "");
  deskill_info_text = game_label(*offer, "deskill_info_text", "");
  select_deskill_ad_button = game_button(*offer, "select_deskill_ad_button", "获取碎片");
  update_deskill_button = game_button(*offer, "update_deskill_button", "重新随机");
  clear_deskill_select_button = game_button(*offer, "clear_deskill_select_button", "清空选择");
  sure_select_deskill_button = game_button(*offer, "sure_select_deskill_button", "确定");
  auto lock = game_panel(canvas, "lock_deskill_plane", false);
  lock_deskill_plane = lock;
  lock_deskill_text = game_label(*lock, "lock_deskill_text", "");
  sure_lock_button = game_button(*lock, "sure_lock_button", "确定");
  cancel_lock_button = game_button(*lock, "cancel_lock_button", "取消");

  auto points = game_panel(canvas, "add_point_plane", false);
  auto spread = points->add_component<add_point_system>();
  add_point_plane = points;
  const char* const counts[] = {"智慧", "主属性", "体术", "财富", "道义"};
  for (std::size_t a = 0; a < 5; ++a) {
    auto row = game_row(*points, "add_point_text");
    game_label(*row, "count", "0");
    game_button(*row, "plus", "+");
    game_button(*row, "minus", "-");
    game_label(*row, "what", counts[a]);
    spread->add_point_texts.at(a) = row;
  }
  spread->is_study_liandan = game_toggle(*points, "is_study_liandan", "学习炼丹(消耗5点)");
  spread->have_point = game_label(*points, "have_point", "剩余点数:20");
  auto elements = game_row(*points, "element_buttons");
  const char* const names[] = {"金", "木", "水", "火", "土"};
  for (std::size_t a = 0; a < 5; ++a) spread->element_buttons.at(a) = game_button(*elements, "element_button", names[a]);
  spread->element_text = game_label(*points, "element_text", "当前主属性:金");
  spread->random_add_point_button = game_button(*points, "random_add_point_button", "随机分配");
  spread->restart_add_point_button = game_button(*points, "restart_add_point_button", "重置");
  spread->sure_add_point_button = game_button(*points, "sure_add_point_button", "确定");
}

void new_life_panels::start() {
  const auto screen = self<new_life_panels>();
  bind_click(man_button, screen, &new_life_panels::man_button_click);
  bind_click(doll_button, screen, &new_life_panels::doll_button_click);
  bind_click(sprite_button, screen, &new_life_panels::sprite_button_click);
  bind_click(special_player_button, screen, &new_life_panels::special_player_button_click);
  bind_click(sure_select_deskill_button, screen, &new_life_panels::sure_select_deskill_button_click);
  bind_click(spe_back_button, screen, &new_life_panels::spe_back_button_click);
  bind_click(sure_spe_p_button, screen, &new_life_panels::sure_spe_p_button_click);
  spe_man_toggle->on_value_changed.add_listener([screen](bool on) { screen->spe_man_toggle_value_change(on); });
  spe_doll_toggle->on_value_changed.add_listener([screen](bool on) { screen->spe_doll_toggle_value_change(on); });
  spe_sprite_toggle->on_value_changed.add_listener(
      [screen](bool on) { screen->spe_sprite_toggle_value_change(on); });
  bind_click(update_deskill_button, screen, &new_life_panels::update_deskill_button_click);
  keep_in_step(deskill_area_slider, deskill_area_rect);
  bind_click(clear_deskill_select_button, screen, &new_life_panels::clear_deskill_select_button_click);
  // Backing out of the locks pays nothing and keeps the offer and its picks as they were.
  cancel_lock_button->on_click.add_listener([screen] { screen->show_step(screen->select_deskill_plane); });
  // Leaving before the life starts abandons it: nothing is saved and nothing is paid.
  race_back_button->on_click.add_listener([] { engine::runtime::current().load_scene(1); });
  bind_click(select_deskill_ad_button, screen, &new_life_panels::open_ad_plane);
  bind_click(spe_ad_button, screen, &new_life_panels::open_ad_plane);
}

void new_life_panels::awake() {
  // Until the traits are confirmed (or a saved life is continued) this is all there is to act on.
  show_step(select_race_plane);
  const auto panel = self<new_life_panels>();
  ui().on_life_continued.add([panel] {
    // The points of this panel were spent in the life being continued.
    panel->add_point_plane->get_component<add_point_system>()->is_duel_destory = false;
    engine::destroy(panel->add_point_plane);
    panel->close_steps();
  });
  ui().on_saved_life_installed.add([panel] { panel->close_steps(); });
  // The manager's advert panel can pay while this screen is up: both balances follow it. The
  // manager outlives this screen, so the listener of a panel that is gone does nothing.
  ui().m->soul_fragment_balance_shown.add_listener([panel](const std::string& balance) {
    const auto live = panel.lock();
    if (!live || live->object().is_destroyed()) return;
    live->now_soul_fragment_text->value = balance;
    live->now_soul_fragment_num_text->value = balance;
  });
}

void new_life_panels::show_step(const engine::ref<engine::game_object>& step) {
  for (const auto& plane : {select_race_plane, special_player_plane, select_deskill_plane, lock_deskill_plane}) {
    plane->set_active(plane == step);
  }
}

void new_life_panels::close_steps() {
  show_step({});
  // The offer's rows read a trait list that is gone once the life runs: none is left to press.
  for (const auto& row : select_deskill_pantent->children()) engine::destroy(row);
}

void new_life_panels::show_points_left() {
  point_text->value =
      compose("{0}", {std::to_string(static_cast<long long>(ui().max_point) - summed_points(*this, select_deskill_list))});
}

void new_life_panels::choose_race(race kind, int life) {
  checked(ui().p).this_race = kind;
  show_step(select_deskill_plane);
  creat_deskill();
  // After the roll: a special start that forces the race keeps the life span of this button.
  checked(ui().p).life = life;
}

void new_life_panels::man_button_click() { choose_race(race::man, 50); }
void new_life_panels::sprite_button_click() { choose_race(race::sprite, 30); }
void new_life_panels::doll_button_click() { choose_race(race::doll, 35); }

void new_life_panels::creat_deskill() {
  game_base_ui& controller = ui();
  player& hero = checked(controller.p);
  const player_data data = player_data::load();
  controller.max_point = engine::add_clamped(10, data.rebirth_level_of(ids::shell::rebirth_level::trait_points));
  now_soul_fragment_text->value = std::to_string(data.soul_fragment);
  can_select_deskill_num = engine::add_clamped(3, data.rebirth_level_of(ids::shell::rebirth_level::trait_picks));
  const int level2 = data.rebirth_level_of(ids::shell::rebirth_level::trait_offers);
  const int offer_size = engine::add_clamped(10, level2);

  all_deskill = deskill::get_all_deskill();
  offer_list offer;
  select_deskill_list.clear();
  const std::vector<deskill> ordinary = deskill::process_deskill_data(controller.m->ordinary_deskill_textasset);

  if (spe_id == 1 || spe_id == 2) hero.this_race = race::sprite;
  if (spe_id == 2) controller.max_point -= 3;

  const asset_text* identity = nullptr;
  const asset_text* pool_text = nullptr;
  switch (hero.this_race) {
    case race::man: identity = &controller.m->man_special_deskill_textasset; pool_text = &controller.m->man_deskill_textasset; break;
    case race::sprite: identity = &controller.m->sprite_special_deskill_textasset; pool_text = &controller.m->sprite_deskill_textasset; break;
    case race::doll: identity = &controller.m->doll_special_deskill_textasset; pool_text = &controller.m->doll_deskill_textasset; break;
    default: break;
  }
  if (identity != nullptr && pool_text != nullptr) {
    const std::vector<deskill> identities = deskill::process_deskill_data(*identity);
    if (!identities.empty()) {
      const int drawn = engine::random::range(0, engine::truncate_to_int(static_cast<double>(identities.size())));
      offer.ids.push_back(identities.at(static_cast<std::size_t>(drawn)).id);
    }
    const int k = offer.size();
    std::vector<deskill> pool = deskill::process_deskill_data(*pool_text);
    pool.insert(pool.end(), ordinary.begin(), ordinary.end());
    deskill::process_special_deskill_remove(pool);
    for (int i = 0; i < offer_size - k && !pool.empty(); ++i) {
      const int drawn = engine::random::range(0, engine::truncate_to_int(static_cast<double>(pool.size())));
      offer.ids.push_back(pool.at(static_cast<std::size_t>(drawn)).id);
      pool.erase(pool.begin() + drawn);
    }
  }

  if (engine::random::value() < 0.05f) {
    offer.remove_drawn(1, 8);
    offer.insert_drawn(1, 8, ids::deskill::tianming_zhiren);
  }

  switch (spe_id) {
    case 0:
      if (offer.holds(ids::deskill::shihuangzhe)) offer.remove_first(ids::deskill::shihuangzhe);
      else offer.remove_drawn(1, 10);
      offer.ids.insert(offer.ids.begin() + std::min(1, offer.size()), ids::deskill::miaoshou_tiancheng);
      break;
    case 1:
      if (!offer.holds(ids::new_life::deskill::polan_wang)) {
        offer.remove_drawn(1, 10);
        offer.ids.push_back(ids::new_life::deskill::polan_wang);
      }
      offer.replace(0, ids::new_life::deskill::jinqian_jiaozhu);
      break;
    case 2: skill::add_skill(hero, ids::skill::jushou_zhiqu, 1); break;
    case 3: offer.replace(1, ids::deskill::suiji_gongfa); break;
    case 4: {
      const int at = offer.draw_index(1, offer.size());
      offer.replace(at < 0 ? offer.size() : at, ids::deskill::qixuan_xiti);
      break;
    }
    default: break;
  }

  for (const auto& row : select_deskill_pantent->children()) engine::destroy(row);

  if (!lock_deskill.empty()) {
    for (int id : lock_deskill) {
      offer.remove_first(id);
      select_deskill_list.push_back(id);
    }
    const int trims = offer.size() + static_cast<int>(lock_deskill.size()) - level2 - 10;
    for (int i = 0; i < trims; ++i) offer.remove_drawn(1, offer.size());
    for (int id : lock_deskill) offer.insert_drawn(1, offer.size(), id);
    lock_deskill.clear();
  }

  using ids::deskill::linghu_xuemai;
  using ids::deskill::manli;
  using ids::deskill::yaohuang_yimai;
  if (offer.holds(manli) && offer.holds(yaohuang_yimai)) {
    offer.remove_first(manli);
    offer.remove_first(yaohuang_yimai);
    offer.insert_drawn(1, offer.size(), ids::new_life::deskill::fused_89);
  }
  if (offer.holds(manli) && offer.holds(linghu_xuemai)) {
    offer.remove_first(manli);
    offer.remove_first(linghu_xuemai);
    offer.insert_drawn(1, offer.size(), ids::new_life::deskill::fused_87);
  }

  const auto screen = self<new_life_panels>();
  for (int id : offer.ids) {
    const deskill& trait = trait_of(*this, id);
    const auto row = engine::instantiate(deskill_button, select_deskill_pantent.get());
    const auto marker = row->get_component<::game::deskill_button>();
    marker->name_text->value = trait.name;
    marker->offer = screen;
    marker->id = id;
    row->get_component<engine::image>()->sprite = deskill_rank_sprite.at(rank_picture(trait));
    row->get_component<engine::button>()->on_click.add_listener([screen, id] { screen->deskill_row_click(id); });
  }
  for (int i = level2; i < 2; ++i) {
    const auto row = engine::instantiate(deskill_button, select_deskill_pantent.get());
    const auto marker = row->get_component<::game::deskill_button>();
    marker->name_text->value = "未解锁";
    marker->name_text->colour = {1, 1, 1, 1};
    marker->offer = screen;
    marker->id = 0;
    row->get_component<engine::image>()->colour = {0, 0, 0, 1};
  }
  show_points_left();
}

void new_life_panels::deskill_row_click(int id) {
  const int max_point = ui().max_point;
  const deskill& trait = trait_of(*this, id);
  const int point = trait.point;
  deskill_info_text->value =
      trait.effect + "," + (point < 0 ? "额外增加天赋点:" + std::to_string(-static_cast<long long>(point)) : "");
  remove_point_text->value = compose("消耗点数:{0}", {std::to_string(point >= 0 ? point : 0)});
  deskill_name->value = trait.name;

  const auto picked = std::find(select_deskill_list.begin(), select_deskill_list.end(), id);
  if (picked != select_deskill_list.end()) {
    std::vector<int> others = select_deskill_list;
    others.erase(others.begin() + (picked - select_deskill_list.begin()));
    if (max_point < summed_points(*this, others)) {
      notice("无法取消选择该天赋,取消后需要剩余天赋点为正才能进行取消");
    } else {
      select_deskill_list = others;
    }
  } else {
    int sum = summed_points(*this, select_deskill_list);
    const bool drops_oldest = static_cast<int>(select_deskill_list.size()) >= can_select_deskill_num;
    if (drops_oldest && !select_deskill_list.empty()) sum -= trait_of(*this, select_deskill_list.front()).point;
    if (static_cast<long long>(max_point) - sum < point) {
      notice("天赋点不足");
      return;
    }
    select_deskill_list.push_back(id);
    if (static_cast<int>(select_deskill_list.size()) > can_select_deskill_num) {
      select_deskill_list.erase(select_deskill_list.begin());
    }
  }
  show_points_left();
}

void new_life_panels::update_deskill_button_click() {
  player_data data = player_data::load();
  if (data.soul_fragment < 5) {
    notice(no_fragments_for_roll);
    return;
  }
  if (select_deskill_list.empty()) {
    // Paid once the new offer stands.
    creat_deskill();
    data.soul_fragment -= 5;
    player_data::save(data);
    now_soul_fragment_text->value = std::to_string(data.soul_fragment);
    return;
  }
  int c = 0;
  std::string names;
  for (int id : select_deskill_list) {
    const deskill& trait = trait_of(*this, id);
    if (trait.is_special) continue;
    ++c;
    names += trait.name + " ";
  }
  std::string caption = compose("锁定 {0}将消耗{1}灵魂碎片(不想锁定天赋,请清空选择后点,刷新天赋)#身份天赋(每组天赋第一个)无法锁定#",
                                {names, std::to_string(40LL * c)});
  std::string spaced;
  for (char ch : caption) {
    if (ch == ' ') spaced += "\u00A0";
    else spaced += ch;
  }
  lock_deskill_text->value = spaced;
  sure_lock_button->on_click.remove_all_listeners();
  const auto screen = self<new_life_panels>();
  sure_lock_button->on_click.add_listener([screen, c] { screen->sure_lock_click(c); });
  show_step(lock_deskill_plane);
}

void new_life_panels::sure_lock_click(int c) {
  // The caption names the locks' part; the re-roll itself costs its 5 on top.
  const long long price = 40LL * c + 5;
  player_data data = player_data::load();
  if (data.soul_fragment < price) {
    notice(no_fragments_for_roll);
    return;
  }
  std::vector<int> locks;
  for (int id : select_deskill_list) {
    if (!trait_of(*this, id).is_special) locks.push_back(id);
  }
  lock_deskill = std::move(locks);
  creat_deskill();
  // Paid once the locked offer stands, so a roll that fails costs nothing.
  data.soul_fragment = engine::clamp_to_int(data.soul_fragment - price);
  player_data::save(data);
  now_soul_fragment_text->value = std::to_string(data.soul_fragment);
  show_step(select_deskill_plane);
}

void new_life_panels::clear_deskill_select_button_click() {
  select_deskill_list.clear();
  show_points_left();
}

void new_life_panels::sure_select_deskill_button_click() {
  player& hero = checked(ui().p);
  hero.this_deskills.insert(hero.this_deskills.end(), select_deskill_list.begin(), select_deskill_list.end());
  show_step({});
  ui().game_plane->set_active(true);
  add_point_plane->set_active(true);
}

int new_life_panels::get_spe_deskill_price(int id) const {
  int price = 200;
  if (id >= 0 && id < static_cast<int>(std::size(special_starts))) price = special_starts[id].price;
  if (player_data::load().ad_count == 20) price = engine::truncate_to_int(static_cast<float>(price) * 0.1f);
  return price;
}

void new_life_panels::special_player_button_click() {
  show_step(special_player_plane);
  for (const auto& row : all_special_player_transform->children()) engine::destroy(row);
  const auto screen = self<new_life_panels>();
  for (int i = 0; i < static_cast<int>(std::size(special_starts)); ++i) {
    const auto row = engine::instantiate(special_player_item_perfab, all_special_player_transform.get());
    row->child(0)->get_component<engine::text>()->value = special_starts[i].label;
    row->get_component<engine::button>()->on_click.add_listener([screen, i] { screen->special_player_row_click(i); });
  }
  now_soul_fragment_num_text->value = std::to_string(player_data::load().soul_fragment);
}

void new_life_panels::special_player_row_click(int index) {
  spe_id = index;
  special_player_info->value = special_starts[static_cast<std::size_t>(index)].info;
  special_player_remove_soul->value = compose("消耗{0}碎片", {std::to_string(get_spe_deskill_price(index))});
}

void new_life_panels::spe_back_button_click() {
  spe_id = -1;
  show_step(select_race_plane);
}

void new_life_panels::sure_spe_p_button_click() {
  // Confirming with no start chosen buys nothing.
  if (spe_id < 0) return;
  const int price = get_spe_deskill_price(spe_id);
  player_data data = player_data::load();
  if (data.soul_fragment < price) {
    notice("灵魂碎片不足,可以观看广告获得额外碎片哦！");
    return;
  }
  switch (spe_race) {
    case race::sprite: sprite_button_click(); break;
    case race::doll: doll_button_click(); break;
    default: man_button_click(); break;
  }
  // Paid once the offer of the special start stands.
  data.soul_fragment -= price;
  player_data::save(data);
}

void new_life_panels::spe_man_toggle_value_change(bool on) {
  if (!on) return;
  spe_race = race::man;
  spe_sprite_toggle->set_is_on(false);
  spe_doll_toggle->set_is_on(false);
}
void new_life_panels::spe_sprite_toggle_value_change(bool on) {
  if (!on) return;
  spe_race = race::sprite;
  spe_man_toggle->set_is_on(false);
  spe_doll_toggle->set_is_on(false);
}
void new_life_panels::spe_doll_toggle_value_change(bool on) {
  if (!on) return;
  spe_race = race::doll;
  spe_man_toggle->set_is_on(false);
  spe_sprite_toggle->set_is_on(false);
}

// The advert panel, where soul fragments are earned, is the persistent manager's.
void new_life_panels::open_ad_plane() { ui().m->open_ad_plane(); }

}  // namespace game
