/*
 * Lets the player spread a pool of points over five counts, then writes the result into the
 * player. The buttons wired in start move points between the pool and the counts, and the alchemy
 * toggle takes its share through its own listener. Nothing reaches the player until the panel is
 * destroyed: sure starts the game first, and on_destroy then applies the counts, the element and
 * the toggle.
 */
#include "panels/add_point_system.hpp"

#include <string>

#include "engine/random.hpp"
#include "life/game_base_ui.hpp"
#include "panels/new_life_panels.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/element_tool.hpp"
#include "world/ids/deskill.hpp"
#include "world/item.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {
// The first trait hides the alchemy toggle and keeps random_spread from switching it on; the
// second brings an extra item in on_destroy.
constexpr int liandan_trait_blocked = 57;
constexpr int liandan_scholar = 30;
}  // namespace

void add_point_system::start() {
  point = 20;
  const auto self_ref = self<add_point_system>();
  if (game_base_ui::instance && checked(game_base_ui::instance->p).has_deskill(liandan_trait_blocked)) {
    is_study_liandan->object().set_active(false);
  }
  for (int a = 0; a < 5; ++a) {
    const auto& row = add_point_texts.at(static_cast<std::size_t>(a));
    row->child(1)->get_component<engine::button>()->on_click.add_listener([self_ref, a] { self_ref->plus(a); });
    row->child(2)->get_component<engine::button>()->on_click.add_listener([self_ref, a] { self_ref->minus(a); });
  }
  is_study_liandan->on_value_changed.add_listener([self_ref](bool on) { self_ref->liandan_change(on); });
  random_add_point_button->on_click.add_listener([self_ref] { self_ref->random_spread(); });
  restart_add_point_button->on_click.add_listener([self_ref] { self_ref->restart(); });
  sure_add_point_button->on_click.add_listener([self_ref] { self_ref->sure(); });
  show_points();
  for (int a = 0; a < 5; ++a) {
    element_buttons.at(static_cast<std::size_t>(a))->on_click.add_listener([self_ref, a] { self_ref->choose_element(a); });
  }
}

void add_point_system::update() {
  // The labels are refreshed from the counts on each update, so the methods that change a count
  // need not touch its label.
  for (std::size_t a = 0; a < 5; ++a) {
    add_point_texts.at(a)->child(0)->get_component<engine::text>()->value = std::to_string(add_point_num.at(a));
  }
}

void add_point_system::show_points() { have_point->value = compose("剩余点数:{0}", {std::to_string(point)}); }

void add_point_system::plus(int a) {
  // Each step moves one point between pool and count, so their sum stays the same and neither is
  // taken below 0.
  if (point > 0) {
    --point;
    ++add_point_num.at(static_cast<std::size_t>(a));
  }
  show_points();
}

void add_point_system::minus(int a) {
  int& count = add_point_num.at(static_cast<std::size_t>(a));
  if (count > 0) {
    --count;
    ++point;
  }
  show_points();
}

void add_point_system::liandan_change(bool on) {
  point += on ? -5 : 5;
  // With 3 points left, switching on gives -2; switching the toggle off again calls this method
  // with false, which restores 3.
  if (point < 0) {
    main_manager::global_tips("点数不足", 0);
    is_study_liandan->set_is_on(false);
  }
  show_points();
}

void add_point_system::restart() {
  add_point_num = {};
  // The listener is bypassed because the pool is set outright on the next line and no 5 points
  // need to be handed back.
  is_study_liandan->set_is_on_without_notify(false);
  point = 20;
  show_points();
}

void add_point_system::random_spread() {
  restart();
  const bool blocked = game_base_ui::instance && checked(game_base_ui::instance->p).has_deskill(liandan_trait_blocked);
  // The toggle goes through its listener, so its 5 points are already gone from the pool before
  // the spread begins.
  if (engine::random::range(0, 2) == 0 && !blocked) is_study_liandan->set_is_on(true);
  for (std::size_t a = 0; a < 4; ++a) {
    add_point_num.at(a) = engine::random::range(0, point);
    point -= add_point_num.at(a);
  }
  // The last count takes whatever is left, so no point is lost: from 15, draws of 6, 4, 0 and 3
  // leave 2.
  add_point_num.at(4) = point;
  point = 0;
  choose_element(engine::random::range(0, 5));
  show_points();
}

void add_point_system::choose_element(int a) {
  main_element = static_cast<element>(a);
  element_text->value = "当前主属性:" + element_tool::element_name(main_element);
}

void add_point_system::sure() {
  // The game must start before the destroy, because on_destroy adds the points to the player found
  // at that time.
  panel_of<new_life_panels>(game_base_ui::instance.get()).game_start();
  engine::destroy(object().self());
}

void add_point_system::on_destroy() {
  if (!is_duel_destory || !game_base_ui::instance) return;
  game_base_ui& ui = game_base_ui::instance.get();
  player& hero = checked(ui.p);
  special_value& world = *ui.sp;
  if (is_study_liandan && is_study_liandan->is_on()) {
    world.add_extra_activaty(0);
    item::add_item_to_bag(hero, 1, item_type::wupin, 1);
    if (hero.has_deskill(liandan_scholar)) {
      item::add_item_to_bag(hero, 1, item_type::wupin, 4);
      ui.update_small_tips("(#触发炼丹学者被动#:额外获得四张丹书残卷)", small_tips_type::character, true);
    }
  }
  hero.change_intelligence(add_point_num.at(0));
  // The main element receives this 1 even when no point was put into it; the chosen count follows
  // in a second call.
  hero.element_add(1, main_element);
  hero.element_add(add_point_num.at(1), main_element);
  if (hero.has_deskill(ids::deskill::yueshi) || hero.this_race == race::sprite) world.neidan_element = main_element;
  hero.change_body_art(add_point_num.at(2));
  // Each point is worth two units of money, so 6 points give 12.
  hero.change_money(2 * add_point_num.at(3));
  hero.change_justice(add_point_num.at(4));
}

}  // namespace game
