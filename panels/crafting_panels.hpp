#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/item.hpp"

namespace game {

// The crafting panel: a row for every recipe the world knows, with what each needs and how much
// of it the bag holds; a row's button makes the item out of its ingredients.
class creat_item_plane : public engine::component {
public:
  // The row template: child 0 the craft button, child 1 holds the use text, child 2 the name,
  // child 3 the five ingredient labels.
  engine::object_template creat_item_perfab;
  engine::ref<engine::button> back_button;
  engine::ref<engine::game_object> creat_item_transform;
  engine::ref<engine::text> tips;

  void start() override;
  void on_enable() override;

  // Makes the rows anew from the world's recipes.
  void display_creat_items();
  // Whether the bag holds every ingredient of i.
  static bool check_mea(const item& i);
  // Takes the ingredients of i out of the bag.
  static void remove_mea(const item& i);
  // Crafts i when the bag holds its ingredients, and says how it went.
  void creat_item(const item& i);
};

// The pill book: the elements of every spirit material and the recipe of every pill, written
// anew each time it is opened.
class danfangcanjuan : public engine::component {
public:
  engine::ref<engine::text> text;

  void on_enable() override;
  static std::string book_text();
};

// The ghost handbook: the kinds of ghosts with their traits, written at its first showing.
class guizutujian : public engine::component {
public:
  engine::ref<engine::text> info;

  void start() override;
};

// Crafting: ordinary crafting, and the special smithing of named weapons; the pill book and the
// ghost handbook.
class crafting_panels : public screen_panel {
public:
  engine::ref<engine::game_object> creat_item_plane;
  engine::ref<game::creat_item_plane> crafting;
  engine::ref<engine::game_object> danfangcanjuan_plane;
  engine::ref<danfangcanjuan> pill_book;
  engine::ref<guizutujian> ghost_handbook;
  engine::ref<engine::game_object> all_creat_item_plane;
  engine::ref<engine::button> ordinary_creat_item_button;
  engine::ref<engine::button> special_creat_item_button;
  engine::ref<engine::game_object> special_creat_item_plane;
  engine::ref<engine::game_object> special_creat_item_transform;
  engine::ref<engine::text> special_creat_item_text;
  engine::ref<engine::button> sure_special_creat_item_button;

  // The row chosen in the special smithing panel, -1 for none.
  int now_select_special_creat_item = -1;

  void build_on_canvas(engine::game_object& canvas) override;
  void start() override;

  // Special smithing.
  void open_special_creat_item_plane();
  void sure_special_creat_item_button_click();
};

// Shows the forging chooser, as a control of an event offers it.
void use_creat_item(game_base_ui& screen);

}  // namespace game
