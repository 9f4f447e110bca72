/*
 * Builds and runs the list of characters, the sheet of the selected one and the views opened from
 * that sheet. A list row keeps a character_handle; a press resolves it, stores the person in
 * ui().now_select_character and fills the sheet, and views such as skills, fight data and bag then
 * read that shared selection. A handle counts only while its record is alive and still in the list
 * its kind names. build_in_view has to run before start, which binds the controls it makes; awake
 * subscribes to closing, death and item use.
 */
#include "panels/character_panel.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "combat/fight_character.hpp"
#include "combat/process_color.hpp"
#include "engine/ui/image.hpp"
#include "panels/bag_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/deskill.hpp"
#include "world/element_tool.hpp"
#include "world/jingjie.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The pill poison a body holds, and an immortal's.
constexpr int danyao_limit = 20;
// Only the denominator shown on the sheet is chosen here: 12 poison reads 12/40 once is_chengxian
// is set and 12/20 before.
constexpr int danyao_limit_immortal = 40;
// A buff that lasts longer than this is shown as lasting for ever.
constexpr int endless_buff_seasons = 1000;

// A row of the list: a button with five labels, 0 name, 1 title, 2 favour, 3 fight state, 4 gifts.
engine::ref<engine::game_object> character_row(engine::game_object& parent) {
  auto row = parent.add_child("character_ui_button");
  row->add_component<engine::image>()->colour = {0.93f, 0.9f, 0.84f, 1};
  row->add_component<engine::button>();
  row->add_component<engine::layout>()->arrange = engine::layout::kind::column;
  // The order of the names fixes the child indices by which the list methods fill the row, so a
  // label inserted in the middle would shift every text after it.
  for (const char* name : {"name", "title", "favour", "fight_state", "gifts"}) game_label(*row, name, "", 13);
  return row;
}

// A buff or skill row: child 0 a button with the name label, child 1 with the value label.
engine::ref<engine::game_object> state_row(engine::game_object& parent) {
  // Readers reach the value as child(1)->child(0), so the wrapper object around the value label
  // has to stay.
  auto row = game_row(parent, "buff_state_perfab");
  game_button(*row, "name_button", "");
  auto value = row->add_child("value");
  game_label(*value, "value_text", "", 13);
  return row;
}

// Searches below the row because a button's text sits on a child object, not on the button itself.
engine::ref<engine::text> caption_of(const engine::game_object& row) {
  return row.get_component_in_children<engine::text>(true);
}

// The id serves as the position in the kind's list, from 0 to size - 1. A missing list or an id
// outside that range throws, so callers must sort out "nothing equipped" first.
std::string catalogue_name(item_type kind, int id) {
  const auto list = item::get_item_list(kind);
  if (!list || id < 0 || static_cast<std::size_t>(id) >= list->size()) {
    throw std::out_of_range("no item " + std::to_string(id) + " of kind " + std::to_string(static_cast<int>(kind)));
  }
  return checked(list->at(static_cast<std::size_t>(id)))._name();
}

// With no special gifts the first line reads "特殊礼物:无"; otherwise each name is followed by a space.
// The preferred kinds stand on a second line.
std::string gift_text(const npc& n) {
  std::string text = "特殊礼物:";
  if (n.favorite_gift_pool.empty()) text += "无";
  for (const favorite_gift& gift : n.favorite_gift_pool) text += catalogue_name(gift.type, gift.id) + " ";
  return text + "\n偏爱礼物类型:" + n.get_like_gift_type_name();
}

std::string favour_text(const npc& n) { return compose("好感度:{0}", {std::to_string(n.get_heart_value())}); }

// Each reward becomes name*amount and two spaces, all on one line. The naming argument selects the
// team whose reward names are used: none for ordinary tasks, the hero's own for sect tasks.
std::string rewards_text(const task& t, team_type naming) {
  std::string text;
  for (const auto& [kind, amount] : t.reward) {
    text += compose("{0}*{1}  ", {team::get_task_reward_name(kind, naming), std::to_string(amount)});
  }
  return text;
}

// Compares addresses, not ids, so two records with the same id are never confused, and one
// template serves lists of different pointer types.
template <class List>
bool holds(const List& list, const player* who) {
  return std::any_of(list.begin(), list.end(), [who](const auto& entry) { return entry.get() == who; });
}

template <class List>
void drop(List& list, const player* who) {
  const auto found = std::find_if(list.begin(), list.end(), [who](const auto& entry) { return entry.get() == who; });
  if (found != list.end()) list.erase(found);
}

// A row's character, also when it has since moved between the partners and the world (an
// invitation, a partner who left): the row still names that very character.
std::shared_ptr<player> resolve_row(const game_base_ui& ui, character_handle who) {
  // The handle is taken by value, so trying the other kind below leaves the one stored in the row
  // untouched.
  if (auto found = resolve(ui, who)) return found;
  if (who.kind == character_kind::partner) {
    who.kind = character_kind::world_character;
  } else if (who.kind == character_kind::world_character) {
    who.kind = character_kind::partner;
  } else {
    // The main player and the tamed ghosts have no second list to look in.
    return nullptr;
  }
  return resolve(ui, who);
}

}  // namespace

// The id is stored beside the record so that resolve can tell when the record's id has changed
// since.
character_handle character_handle::of(character_kind kind, const std::shared_ptr<player>& who) {
  return {kind, checked(who).id, who};
}

// Looks up by id alone and returns the first match, skipping empty entries; unlike resolve it
// cannot tell two records with one id apart. A missing world or realm gives null.
std::shared_ptr<player> find_character(const game_base_ui& ui, character_kind kind, int id) {
  // The return type is spelled out because the lists hold different pointer types and the last
  // return is nullptr.
  const auto first_with_id = [id](const auto& list) -> std::shared_ptr<player> {
    for (const auto& each : list) {
      if (each && each->id == id) return each;
    }
    return nullptr;
  };
  switch (kind) {
    // The main player answers only to id 0.
    case character_kind::main_player: return id == 0 ? ui.p : nullptr;
    case character_kind::partner: return first_with_id(ui.partners);
    case character_kind::world_character: return ui.sp ? first_with_id(ui.sp->npcs) : nullptr;
    case character_kind::tamed_ghost: {
      // Tamed ghosts are kept in the main player's own wangui realm, so without that realm there
      // are none to find.
      const auto realm = ui.p ? ui.p->find_jingjie(team_type::wangui) : nullptr;
      return realm ? first_with_id(realm->nagui_list) : nullptr;
    }
  }
  return nullptr;
}

// Passes three gates: the record is alive, its id is unchanged, and it still stands in the list of
// its kind. The last one matters because something else, such as the selection, can keep a record
// alive after it has left the game's lists.
std::shared_ptr<player> resolve(const game_base_ui& ui, const character_handle& handle) {
  const auto who = handle.record.lock();
  if (!who || who->id != handle.id) return nullptr;
  switch (handle.kind) {
    case character_kind::main_player: return who == ui.p ? who : nullptr;
    case character_kind::partner: {
      const auto n = std::dynamic_pointer_cast<npc>(who);
      // Flag and membership must both hold. A world character needs the flag unset, so no record
      // resolves as both kinds.
      return n && n->is_partner && holds(ui.partners, who.get()) ? who : nullptr;
    }
    case character_kind::world_character: {
      const auto n = std::dynamic_pointer_cast<npc>(who);
      return n && !n->is_partner && ui.sp && holds(ui.sp->npcs, who.get()) ? who : nullptr;
    }
    case character_kind::tamed_ghost: {
      const auto realm = ui.p ? ui.p->find_jingjie(team_type::wangui) : nullptr;
      return realm && holds(realm->nagui_list, who.get()) ? who : nullptr;
    }
  }
  return nullptr;
}

// Sets the row templates, builds the list inside the view and then the sheet beside it. The rows
// themselves are made later, on every rebuild.
void character_panel::build_in_view(engine::game_object& view) {
  character_ui_button = character_row;
  buff_state_perfab = state_row;
  character_jiaohu_button = game::ordinary_black_small_button;

  auto panel = game_panel(view, "character_plane", false);
  character_plane = panel;
  // Child 0: the list with its filters.
  auto list = holder(*panel, "character_list");
  list->add_component<engine::layout>()->arrange = engine::layout::kind::column;
  auto filters = game_row(*list, "filters");
  character_button_all = game_button(*filters, "character_button_all", "全部");
  character_button_near_npc = game_button(*filters, "character_button_near_npc", "附近的人");
  character_button_player = game_button(*filters, "character_button_player", "同伴");
  // Bar and view come as separate controls; start ties them together with keep_in_step.
  const scroll_list people_list =
      game_scroll_list(*list, "character_area", "character_area_rect", "character_area_slider", 240);
  character_area_slider = people_list.bar;
  character_area_rect = people_list.view;
  character_transform = character_area_rect->content;
  character_transform->add_component<engine::layout>()->spacing = 4;
  character_all_close_button = game_button(*list, "character_all_close_button", "关闭");

  // The sheet and its views are drawn over the screen, each newer one over the one it was opened
  // from, so that a row pressed in the list opens its sheet in sight. They stand in the game
  // plane, the main view's own overlaying parent: the events an interaction opens come over them
  // there, and the bag and the item picker of the canvas come over them too.
  const auto plane = view.parent();
  // Without a parent there is nowhere to put the sheet, so building stops here instead of leaving
  // its references unset.
  if (!plane) throw engine::null_reference_error("the main view stands in no game plane");
  build_sheet(plane.get());
}

// The order of building carries meaning: other methods reach the labels, tabs and fight buttons by
// their position in the vectors filled here, and the views are made after the sheet so that they
// lie over it.
void character_panel::build_sheet(engine::game_object& plane) {
  auto sheet = game_panel(plane, "base_character_info_plane", false);
  base_character_info_plane = sheet;
  auto labels = game_grid(*sheet, "labels", 2);
  // The first six show bare values (the five elements' points and the main element), so each
  // stands beside the caption that says what it is.
  static constexpr std::array<const char*, 6> value_captions = {"金炁:", "木炁:", "水炁:", "火炁:", "土炁:", "主属性:"};
  // A label's index is its slot in display_character_base_info, which writes 0 to 21, so
  // info_label_count must be at least 22. Slots 0 to 5 get a separate caption; from 6 on the text
  // brings its own where it needs one.
  for (std::size_t i = 0; i < info_label_count; ++i) {
    const std::string name = "base_character_info_text_" + std::to_string(i);
    if (i < value_captions.size()) {
      base_character_info_text.push_back(game_captioned_label(*labels, name, value_captions.at(i), 13));
    } else {
      base_character_info_text.push_back(game_label(*labels, name, "", 13));
    }
  }
  buff_transform = holder(*sheet, "buff_transform");
  buff_transform->add_component<engine::layout>()->arrange = engine::layout::kind::column;
  auto tabs = game_grid(*sheet, "tabs", 3);
  // This order has to match sheet_tabs in start and the indices that display_character_base_info
  // shows and hides: 2 is the interactions, 4 the bag, 5 the tasks.
  for (const char* tab : {"技能", "战斗", "交互", "近况", "包裹", "任务"}) {
    base_character_info_buttons.push_back(game_button(*tabs, "base_character_info_button", tab));
  }
  auto pair = game_row(*sheet, "fight_relaxe");
  // Index 0 is resting and index 1 fighting, the numbers fight_relaxe_button_click and
  // show_fight_state work with.
  for (const auto& [name, caption] : {std::pair{"relax_button", "休战"}, std::pair{"fight_button", "参战"}}) {
    auto control = game_button(*pair, name, caption);
    // Child 0 marks the active one.
    auto marker = game_label(control->object(), "marker", "●", 12);
    // The marker is added after the button's own caption. Moving it to the front makes the caption
    // child 1, which is where show_fight_state recolours it.
    marker->object().set_sibling_index(0);
    fight_relaxe_buttons.push_back(control);
  }
  character_more_info_button = game_button(*sheet, "character_more_info_button", "天赋");
  game_close_button(*sheet, "close_base_character_info", "返回");

  // The views of the sheet, over it.
  auto info = game_panel(plane, "character_info_plane1", false);
  // This one view serves fight data, recent doings and tasks; each of them replaces the whole text
  // before showing it.
  character_info_plane1 = info;
  auto info_area = game_scroll_area(*info, "character_info_area", 300);
  character_info_text = game_label(info_area->content.get(), "character_info_text", "", 13);
  game_close_button(*info, "close_character_info", "返回");

  auto skills = game_panel(plane, "character_skill_plane", false);
  character_skill_plane = skills;
  game_label(*skills, "skill_caption", "功法与技能");
  character_skill_transform = holder(*skills, "character_skill_transform");
  character_skill_transform->add_component<engine::layout>()->arrange = engine::layout::kind::column;
  game_label(*skills, "deskill_skill_caption", "天赋技能");
  character_deskill_skill_transform = holder(*skills, "character_deskill_skill_transform");
  character_deskill_skill_transform->add_component<engine::layout>()->arrange = engine::layout::kind::column;
  game_close_button(*skills, "close_character_skill", "返回");

  auto talk = game_panel(plane, "character_jiaohu_plane", false);
  character_jiaohu_plane = talk;
  character_jiaohu_transform = holder(*talk, "character_jiaohu_transform");
  character_jiaohu_transform->add_component<engine::layout>()->spacing = 4;
  game_close_button(*talk, "close_character_jiaohu", "返回");
}

// Subscribes to what happens outside the panel. The listeners hold the panel's handle rather than
// a bare this.
void character_panel::awake() {
  const auto panel = self<character_panel>();
  ui().on_character_panels_closed.add([panel] { panel->close_character_panels(); });
  ui().on_character_died.add([panel](const player& dead) { panel->forget_dead_character(dead); });
  // A sheet open under the bag shows what an item its character used did, without a reopen.
  ui().on_item_used.add([panel](player& user) {
    // Both tests are needed because display_character_base_info ends by showing the sheet: without
    // them an item used elsewhere would open a closed sheet or refill it for nothing.
    if (panel->base_character_info_plane->active_in_hierarchy() && panel->ui().now_select_character.get() == &user) {
      panel->display_character_base_info();
    }
  });
}

// Binds the controls that were built before; the indexed .at calls throw if build_sheet has not
// filled its vectors.
void character_panel::start() {
  const auto panel = self<character_panel>();
  bind_click(character_button, panel, &character_panel::character_button_click);
  bind_click(character_button_all, panel, &character_panel::character_button_all_click);
  bind_click(character_button_near_npc, panel, &character_panel::character_button_near_npc_click);
  bind_click(character_button_player, panel, &character_panel::character_button_player_click);
  // Position k here answers tab k as build_sheet made it, so a new tab has to be added in both
  // places.
  const std::vector<void (character_panel::*)()> sheet_tabs = {
      &character_panel::display_character_skill,   &character_panel::display_character_fightinfo,
      &character_panel::display_character_jiaohu,  &character_panel::display_character_nearbehaviourinfo,
      &character_panel::display_character_bag,     &character_panel::display_now_task};
  for (std::size_t i = 0; i < sheet_tabs.size(); ++i) {
    // Copied into a local so that the listener keeps the method pointer after this vector is gone.
    const auto tab = sheet_tabs.at(i);
    base_character_info_buttons.at(i)->on_click.add_listener([panel, tab] { (panel.get().*tab)(); });
  }
  keep_in_step(character_area_slider, character_area_rect);
  bind_click(character_more_info_button, panel, &character_panel::character_more_info_button_click);
  for (int i = 0; i < 2; ++i) {
    fight_relaxe_buttons.at(static_cast<std::size_t>(i))->on_click.add_listener([panel, i] {
      panel->fight_relaxe_button_click(i);
    });
  }
  bind_click(character_all_close_button, panel, &character_panel::character_all_close_button_click);
}

void character_panel::clear_rows() {
  // A copy: destroying a row takes it out of the list at once.
  const auto rows = character_transform->children();
  for (const auto& row : rows) engine::destroy(row);
}

// The hero and the partners come first, then the people nearby, because rows are appended in the
// order of the calls.
void character_panel::rebuild_lists() {
  clear_rows();
  displayer_player_partner();
  displayer_near_npc();
}

// Works as a toggle. The list is rebuilt only on opening, so it shows the people as they stand
// then; closing merely hides it.
void character_panel::character_button_click() {
  if (!character_plane->active_self()) {
    // The other main planes are closed while this one is still hidden; it is shown last, with its
    // rows ready.
    ui().close_main_planes(0);
    rebuild_lists();
  }
  character_plane->set_active(!character_plane->active_self());
}

void character_panel::character_button_all_click() { rebuild_lists(); }

void character_panel::character_button_near_npc_click() {
  clear_rows();
  displayer_near_npc();
}

void character_panel::character_button_player_click() {
  clear_rows();
  displayer_player_partner();
}

// Appends without clearing, so callers run clear_rows first; that also lets rebuild_lists put both
// groups into one list.
void character_panel::displayer_player_partner() {
  game_base_ui& screen = ui();
  const auto panel = self<character_panel>();
  // Makes a row's press action. The handle is resolved at the press, not now, because a row may
  // stay on screen after its person has moved or gone.
  const auto pick = [panel](character_handle who) {
    return [panel, who] {
      const auto found = resolve_row(panel->ui(), who);
      if (!found) {
        main_manager::global_tips("此人已不在你身边", 0);
        return;
      }
      panel->ui().now_select_character = found;
      panel->display_character_base_info();
    };
  };
  const auto hero_row = engine::instantiate(character_ui_button, character_transform.get());
  const auto hero = screen.p;
  hero_row->child(0)->get_component<engine::text>()->value = or_empty(checked(hero).name);
  hero_row->child(1)->get_component<engine::text>()->value.clear();
  hero_row->child(2)->get_component<engine::text>()->value.clear();
  // Fight state and gifts make no sense for the hero, so those labels are hidden; title and favour
  // are just left blank.
  hero_row->child(3)->set_active(false);
  hero_row->child(4)->set_active(false);
  hero_row->get_component<engine::button>()->on_click.add_listener(pick(character_handle::of(character_kind::main_player, hero)));
  // Walks a copy of the list, so the loop does not depend on the live vector staying unchanged
  // while rows are made.
  for (const auto& partner : std::vector(screen.partners)) {
    const npc& n = checked(partner);
    const auto row = engine::instantiate(character_ui_button, character_transform.get());
    row->child(0)->get_component<engine::text>()->value = or_empty(n.name);
    row->child(1)->get_component<engine::text>()->value = "同伴";
    row->child(2)->get_component<engine::text>()->value = favour_text(n);
    row->child(3)->get_component<engine::text>()->value = n.is_can_fight ? "<color=#AD9A84>参战</color>" : "休战";
    row->child(4)->get_component<engine::text>()->value = gift_text(n);
    row->get_component<engine::button>()->on_click.add_listener(pick(character_handle::of(character_kind::partner, partner)));
  }
}

// Lists the world characters whose now_place equals the world's. Someone invited is taken out of
// npcs, so rebuild_lists does not show that person twice.
void character_panel::displayer_near_npc() {
  game_base_ui& screen = ui();
  const auto panel = self<character_panel>();
  const special_value& world = checked(screen.sp);
  for (const auto& each : std::vector(world.npcs)) {
    const npc& n = checked(each);
    if (n.now_place != world.now_place) continue;
    const auto row = engine::instantiate(character_ui_button, character_transform.get());
    row->child(0)->get_component<engine::text>()->value = or_empty(n.name);
    row->child(1)->get_component<engine::text>()->value = or_empty(n.npc_id);
    row->child(2)->get_component<engine::text>()->value = favour_text(n);
    // The fight state belongs to partners only.
    row->child(3)->set_active(false);
    row->child(4)->get_component<engine::text>()->value = gift_text(n);
    const character_handle who = character_handle::of(character_kind::world_character, each);
    row->get_component<engine::button>()->on_click.add_listener([panel, who] {
      const auto found = resolve_row(panel->ui(), who);
      if (!found) {
        main_manager::global_tips("此人已不在此处", 0);
        return;
      }
      panel->ui().now_select_character = found;
      panel->display_character_base_info();
    });
  }
}

// Fills the whole sheet from the selected character and then shows it. It also serves as the
// refresh after a treatment or a used item, so everything that depends on the character is set
// anew on each call.
void character_panel::display_character_base_info() {
  game_base_ui& screen = ui();
  const auto chosen = screen.now_select_character;
  if (!chosen) {
    main_manager::global_tips("尚未选择人物", 0);
    return;
  }
  player& c = *chosen;
  // Null for a character who is no npc, such as the main player; title and nature are then left
  // empty, and the npc-only tabs are hidden.
  const auto as_npc = std::dynamic_pointer_cast<npc>(chosen);
  const player& hero = checked(screen.p);
  const special_value& world = checked(screen.sp);
  // The index is the label's slot from build_sheet; .at throws if that slot was never made.
  const auto set = [this](std::size_t index, std::string value) { base_character_info_text.at(index)->value = std::move(value); };

  set(0, std::to_string(c.gold));
  set(1, std::to_string(c.wood));
  set(2, std::to_string(c.water));
  set(3, std::to_string(c.fire));
  set(4, std::to_string(c.ground));
  const element main = c.get_main_element();
  set(5, process_color::purple(element_tool::element_name(main), main));
  std::string name = or_empty(c.name);
  // The suffix follows the hero's gender, not the character's: a female hero's spouse is marked
  // "(丈夫)", any other's "(妻子)".
  if (as_npc && as_npc->is_wife) name += hero.gender == gender_type::female ? "(丈夫)" : "(妻子)";
  set(6, name);
  set(7, as_npc ? "【" + or_empty(as_npc->npc_id) + "】" : std::string());
  set(8, as_npc ? "性格:" + as_npc->get_npc_nature_name() : std::string());
  set(9, "种族:" + c.get_race_string());
  set(10, compose("年龄:{0}", {std::to_string(c.age)}));
  set(11, std::string("性别:") + (c.gender == gender_type::female ? "女" : "男"));
  // May be null for someone without a realm, shown as "无". In the lines below, -1 means an empty
  // equipment or god item slot and has to be tested first, because catalogue_name throws on it.
  const auto realm = c.find_max_rank_jingjie();
  set(12, "境界:" + (realm ? realm->get_jingjie_name() : std::string("无")));
  set(13, "装备:" + (c.zhuangbei == -1 ? std::string("空") : catalogue_name(item_type::zhuangbei, c.zhuangbei)));
  set(14, compose("体术:{0}", {std::to_string(c.body_art)}));
  set(15, compose("{0}:{1}", {c.get_power_name(), std::to_string(c.strength)}));
  set(16, compose("智慧:{0}", {std::to_string(c.intelligence)}));
  set(17, compose("财富:{0}", {std::to_string(c.money)}));
  set(18, compose("道义:{0}", {std::to_string(c.justice)}));
  set(19, compose("悬赏:{0}", {std::to_string(c.reward_money)}));
  set(20, compose("丹毒:{0}/{1}", {std::to_string(c.eat_danyao_num),
                                     std::to_string(world.is_chengxian ? danyao_limit_immortal : danyao_limit)}));
  set(21, "神器:" + (c.now_god_item == -1 ? std::string("未装备") : catalogue_name(item_type::god_item, c.now_god_item)));

  // The old buff rows go first, or each refresh would add the same buffs again.
  const auto rows = buff_transform->children();
  for (const auto& row : rows) engine::destroy(row);
  for (const auto& held : std::vector(c.buff_list)) {
    const buff& b = checked(held);
    const auto row = engine::instantiate(buff_state_perfab, buff_transform.get());
    caption_of(*row->child(0))->value = b.name;
    // The limit is exclusive: 1000 still reads "1000季", 1001 reads "无限".
    row->child(1)->child(0)->get_component<engine::text>()->value =
        b.year > endless_buff_seasons ? std::string("无限") : compose("{0}季", {std::to_string(b.year)});
    // The text is copied into the listener, so the row can still be pressed after the buff has run
    // out.
    const std::string info = b.info;
    row->child(0)->get_component<engine::button>()->on_click.add_listener([info] { main_manager::global_info(info, 0, 0); });
  }

  // The tabs depend on who is shown: interactions and recent doings need an npc, tasks the main
  // player. Each flag is set both ways, because the buttons keep the state of the character shown
  // before.
  const bool is_hero = chosen == screen.p;
  const bool is_partner = as_npc && as_npc->is_partner;
  base_character_info_buttons.at(0)->object().set_active(true);
  base_character_info_buttons.at(1)->object().set_active(true);
  base_character_info_buttons.at(2)->object().set_active(!is_hero && as_npc);
  base_character_info_buttons.at(3)->object().set_active(!is_hero && as_npc);
  base_character_info_buttons.at(4)->object().set_active(true);
  base_character_info_buttons.at(5)->object().set_active(is_hero);
  for (const auto& control : fight_relaxe_buttons) control->object().set_active(is_partner);
  // The marks come from the stored flag, since the buttons are shared by all partners.
  if (is_partner) show_fight_state(as_npc->is_can_fight);
  base_character_info_plane->set_active(true);
}

void character_panel::show_fight_state(bool fighting) {
  for (std::size_t i = 0; i < fight_relaxe_buttons.size(); ++i) {
    // Button 1 is active when fighting, button 0 when not: for fighting = false, i = 0 gives false
    // == false, which is true.
    const bool active = (i == 1) == fighting;
    engine::game_object& control = fight_relaxe_buttons.at(i)->object();
    control.child(0)->set_active(active);
    control.child(1)->get_component<engine::text>()->colour = active ? active_colour : other_colour;
  }
}

// Tests for a partner again, because the selection may have changed since the buttons were shown.
// A row already in the list keeps its old fight label until the list is rebuilt.
void character_panel::fight_relaxe_button_click(int index) {
  const auto partner = std::dynamic_pointer_cast<npc>(ui().now_select_character);
  if (!partner || !partner->is_partner) {
    main_manager::global_tips("只有同伴才能安排参战", 0);
    return;
  }
  partner->is_can_fight = index == 1;
  show_fight_state(partner->is_can_fight);
}

void character_panel::character_more_info_button_click() {
  const player& c = checked(ui().now_select_character);
  std::string text = "天赋:\n";
  if (c.this_deskills.empty()) {
    text += "无";
  } else {
    const std::vector<deskill> all = deskill::get_all_deskill();
    for (const int trait : c.this_deskills) {
      // Trait ids count from 1: trait 1 is entry 0 of the table, and 0 or anything above the
      // table's size throws.
      if (trait < 1 || static_cast<std::size_t>(trait) > all.size()) {
        throw std::out_of_range("no trait " + std::to_string(trait));
      }
      text += all.at(static_cast<std::size_t>(trait - 1)).name + "  ";
    }
  }
  text += "\n可学习体术功法类型:\n" + c.return_body_art_skill_type();
  main_manager::global_info(text, -1, 0);
}

// Clears both lists and sorts the character's skills into them, so one pass fills the skills and
// the trait skills.
void character_panel::display_character_skill() {
  const player& c = checked(ui().now_select_character);
  for (const auto& list : {character_skill_transform, character_deskill_skill_transform}) {
    const auto rows = list->children();
    for (const auto& row : rows) engine::destroy(row);
  }
  for (const auto& held : std::vector(c.skill)) {
    const skill& s = checked(held);
    // The target type alone decides the list; everything that is not a trait skill goes to the
    // general one.
    const auto& list = s.target_type == skill::target_types::deskill ? character_deskill_skill_transform : character_skill_transform;
    const auto row = engine::instantiate(buff_state_perfab, list.get());
    caption_of(*row->child(0))->value = or_empty(s.name);
    row->child(1)->child(0)->get_component<engine::text>()->value = compose("LV{0}", {std::to_string(s.level)});
    // A level past the table is the top; below it, the next step is the table's entry level - 1.
    std::string progress = "满级";
    // With a table of 9 entries, level 3 reads entry 2, level 9 reads entry 8, and level 10 stays
    // "满级". The size is cast to int so that the comparison is signed.
    if (s.level <= static_cast<int>(s.level_up_exp.size())) {
      // Level 0 would give index -1, which the cast turns into a huge number; this reports the
      // skill and its level instead.
      if (s.level < 1) throw std::out_of_range("skill " + std::to_string(s.id) + " at level " + std::to_string(s.level));
      progress = compose("{0}/{1}", {std::to_string(s.exp), std::to_string(s.level_up_exp.at(static_cast<std::size_t>(s.level - 1)))});
    }
    // The description a little smaller than the heading; a bare <color> would be shown as it
    // stands, and 45 % of the box's size cannot be read on a phone.
    const std::string info = or_empty(s.name) + "(" + s.get_skill_type_name() + ")(" + progress + "):\n<size=85>" +
                             s.get_skill_info() + "</size>";
    row->child(0)->get_component<engine::button>()->on_click.add_listener([info] { main_manager::global_info(info, -1, 1); });
  }
  character_skill_plane->set_active(true);
}

// Builds a temporary fight_character from the selection and reads the figures from it, so the view
// shows what a fight would derive, not the raw values of the sheet.
void character_panel::display_character_fightinfo() {
  const auto chosen = ui().now_select_character;
  const player& c = checked(chosen);
  const fight_character f(chosen, 0, true);
  const auto one = [](float v) { return fixed_text(v, 1); };
  // Resistances are fractions, so 0.25 is shown as 25.0%.
  const auto share = [](float v) { return fixed_text(v * 100.0f, 1) + "%"; };
  character_info_text->value = "|-------" + c._name() + "战斗数据--------|" + "\n血量: " + one(f.hp) +
                               "\n法术攻击: " + one(f.strong_attack) + "\n体术攻击: " + one(f.body_art_attack) +
                               "\n法术防御: " + one(f.strong_defense) + "\n体术防御: " + one(f.body_art_defense) +
                               "\n金属性抗性: " + share(f.gold_defense) + "\n木属性抗性: " + share(f.wood_defense) +
                               "\n水属性抗性: " + share(f.water_defense) + "\n火属性抗性: " + share(f.fire_defense) +
                               "\n土属性抗性: " + share(f.ground_defense);
  character_info_plane1->set_active(true);
}

// Only an npc keeps near_ac_list, so anyone else gets a tip and the view stays as it was.
void character_panel::display_character_nearbehaviourinfo() {
  const auto n = std::dynamic_pointer_cast<npc>(ui().now_select_character);
  if (!n) {
    main_manager::global_tips("此人没有可查看的近况", 0);
    return;
  }
  std::string text;
  for (const std::string& line : n->near_ac_list) text += line + "\n";
  // Lines break only where a line ends.
  character_info_text->value = replace_all(std::move(text), " ", "\u00a0");
  character_info_plane1->set_active(true);
}

// Hands the bag panel the character's own list, not a copy, so stacks that run out are dropped
// from the character itself.
void character_panel::display_character_bag() {
  const auto chosen = ui().now_select_character;
  checked(chosen);
  bag_panel& bag = panel_of<bag_panel>(ui());
  // An npc's bag is opened on every press, which replaces whatever bag was showing.
  if (std::dynamic_pointer_cast<npc>(chosen)) {
    bag.open_bag(chosen->bag, true);
    return;
  }
  // For the main player the tab is a toggle: a press while the bag is open closes it.
  if (bag.bag_plane->active_self()) {
    bag.bag_plane->set_active(false);
    return;
  }
  bag.open_bag(chosen->bag, false);
}

// Reads the world and the main player, not the selection; the sheet offers this tab for the main
// player alone.
void character_panel::display_now_task() {
  const special_value& world = checked(ui().sp);
  const player& hero = checked(ui().p);
  std::string text;
  if (world.ordinary_task_list.empty()) {
    text = "当前未领取普通任务\n";
  } else {
    for (const auto& each : world.ordinary_task_list) {
      const task& t = checked(each);
      text += compose("#{0}#\n{1}\n进度:{2}/{3}\n奖励:", {t.name, t.task_info, std::to_string(t.now_process),
                                                           std::to_string(t.max_process)});
      text += rewards_text(t, team_type::none) + "\n";
    }
  }
  text += "|----------------------|\n";
  // Without a sect nothing follows the divider. With one there is either the current sect task or
  // a line saying that none was taken.
  if (hero.team.teamtype != team_type::none) {
    if (const auto& t = world.now_team_task) {
      text += compose("当前门派任务:\n{0}\n{1}\n进度:{2}/{3}\n奖励:",
                      {t->name, t->task_info, std::to_string(t->now_process), std::to_string(t->max_process)});
      text += rewards_text(*t, hero.team.teamtype) + "\n";
    } else {
      text += "当前未领取门派任务\n";
    }
  }
  character_info_text->value = text;
  character_info_plane1->set_active(true);
}

// Hides the views along with the sheet, because they are its siblings in the game plane and would
// otherwise stay on screen. The character list is left open.
void character_panel::close_sheet() {
  for (const auto& view : {character_info_plane1, character_skill_plane, character_jiaohu_plane}) view->set_active(false);
  base_character_info_plane->set_active(false);
}

void character_panel::character_all_close_button_click() {
  close_sheet();
  character_plane->set_active(false);
}

// Answers on_character_panels_closed, so other parts of the screen can close everything here
// without knowing the panel.
void character_panel::close_character_panels() {
  close_sheet();
  character_plane->set_active(false);
}

// Acts only when the selected character bears the dead one's name: the sheet and its views close,
// and the list is rebuilt from the partners and the world as they now stand.
void character_panel::forget_dead_character(const player& dead) {
  const auto& open = ui().now_select_character;
  if (!open || open->name != dead.name) return;
  close_sheet();
  rebuild_lists();
}

}  // namespace game
