/*
 * Fills and runs the forging screens and two reference books. Ordinary forging lists the recipes
 * in the special values' pool, compares each one's ingredients with the bag and swaps them for the
 * finished item. Special forging spends a fixed amount of one material on a random piece of
 * equipment, with its prize flag and miss count kept in the special values. The crafting panel
 * builds the planes and wires the buttons, while the components on those planes write their own
 * text, the recipe list and pill book each time they are enabled and the ghost handbook once at
 * start.
 */
#include "panels/crafting_panels.hpp"

#include <algorithm>
#include <string>

#include "engine/int_conversion.hpp"
#include "engine/random.hpp"
#include "panels/bag_panel.hpp"
#include "shell/game_controls.hpp"
#include "shell/main_manager.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/ids/item.hpp"
#include "world/item.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The elements of a spirit material's codes, as the pill book writes them.
struct element_word {
  const char* word;
  const char* colour;
};
// Indexed by the tens digit of a material's code, 0 to 4, so the order of the entries is part of
// the data format.
constexpr element_word element_words[] = {
    {"金", "c7c543"}, {"木", "3fcd60"}, {"水", "478fb4"}, {"火", "c4524d"}, {"土", "4f635f"},
};
// Indexed by the units digit of a code, which is why there are exactly ten words. Code 32 reads as
// element 3 and amount 2, giving 火二.
constexpr const char* amount_words[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Pills above this rank stay out of the book.
constexpr int pill_book_top_rank = 5;
// 雷火蓑衣 comes with a store of ammunition that no battle empties.
constexpr int jiu_suoyi_ammunition = 99999999;

// Strips only the one-byte brackets. The bytes of a multi-byte UTF-8 character never equal them,
// so Chinese text comes through whole.
std::string without_brackets(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '(' || c == ')'; }), s.end());
  return s;
}

// Needs the main screen's instance to be set, so the on_enable methods test for it before anything
// here is reached.
player& crafter() { return checked(game_base_ui::instance->p); }

// Takes the id as a position in the kind's list, unlike `equipment`, which searches by the id
// field. An id past the end, or a negative one turned into a huge index, makes `at` throw instead
// of returning null.
std::shared_ptr<item> catalogue_item(item_type kind, int id) {
  return item::get_item_list(kind).value().at(static_cast<std::size_t>(id));
}

// One recipe row: the name, the use text, the five ingredient labels and, under them, the craft
// button, so that a row reads from what is made down to the button that makes it. On a phone's
// width the row is a column and the ingredients a grid of three, so that each name and its count
// read whole.
engine::ref<engine::game_object> creat_item_row(engine::game_object& parent) {
  // display_creat_items reaches the parts of a row by position: 0 the name, 1 the use text, 2 the
  // ingredient grid, 3 the button. Adding or moving a child here means changing those indexes too.
  auto row = parent.add_child("creat_item_perfab");
  auto hint = row->add_component<engine::layout>();
  hint->arrange = engine::layout::kind::column;
  hint->spacing = 4;
  game_label(*row, "name_text", "");
  auto use = row->add_child("use_info");
  game_label(*use, "use_info_text", "");
  auto needs = game_grid(*row, "mea_texts", 3);
  for (int k = 0; k < 5; ++k) game_label(*needs, "mea_text_" + std::to_string(k), "");
  game_button(*row, "creat_item_button", "制作");
  return row;
}

}  // namespace

// ---- Crafting.

void creat_item_plane::start() {
  const auto plane = object_ref();
  back_button->on_click.add_listener([plane] { plane->set_active(false); });
}

// Rebuilding on each showing keeps the held counts in step with a bag that may have changed while
// the panel was hidden. The null test covers an enable that comes before build_on_canvas has
// assigned the list's holder.
void creat_item_plane::on_enable() {
  if (!game_base_ui::instance || !creat_item_transform) return;
  display_creat_items();
}

// Replaces the whole list: old rows are destroyed, then one row is made per recipe in the pool. In
// a recipe `x` is the item's id and `y` its kind.
void creat_item_plane::display_creat_items() {
  for (const auto& row : creat_item_transform->children()) engine::destroy(row);
  const player& hero = crafter();
  const auto panel = self<creat_item_plane>();
  for (const vector2_int& recipe : checked(game_base_ui::instance->sp).creat_item_pool) {
    const std::shared_ptr<item> made = catalogue_item(static_cast<item_type>(recipe.y), recipe.x);
    const auto row = engine::instantiate(creat_item_perfab, *creat_item_transform);
    row->child(0)->get_component<engine::text>()->value = made->_name();
    row->child(1)->get_component_in_children<engine::text>(true)->value = made->use_info.value_or("");
    const auto needs = row->child(2);
    for (int k = 0; k < needs->child_count(); ++k) {
      needs->child(k)->get_component<engine::text>()->value.clear();
      // An ingredient slot the recipe leaves empty keeps no cell of the grid.
      needs->child(k)->set_active(static_cast<std::size_t>(k) < made->add_way.size());
    }
    // Counts on a recipe having no more ingredients than the row has labels, which is five.
    for (std::size_t k = 0; k < made->add_way.size(); ++k) {
      const add_item_way& need = made->add_way.at(k);
      const int held = item::get_item_num(hero.bag, need.id, need.type);
      // Holding exactly the needed number counts as enough. With 2 held of 3 needed, the cell
      // shows the ingredient's name over 2/3, the 2 in the first colour; with 3 held it takes the
      // second.
      const std::string held_text =
          compose(held < need.num ? "<color=#e48572>{0}</color>" : "<color=#76759f>{0}</color>", {std::to_string(held)});
      const std::string ingredient = catalogue_item(need.type, need.id)->_name();
      needs->child(static_cast<int>(k))->get_component<engine::text>()->value =
          compose("{0}\n{1}/<color=#595053>{2}</color>", {ingredient, held_text, std::to_string(need.num)});
    }
    // The listener holds `made` by shared pointer because creat_item takes a plain reference and
    // the click comes long after this loop has ended.
    row->child(3)->get_component<engine::button>()->on_click.add_listener([panel, made] { panel->creat_item(*made); });
  }
}

// True for an item with no ingredients, since all_of accepts an empty range.
bool creat_item_plane::check_mea(const item& i) {
  const player& hero = crafter();
  return std::all_of(i.add_way.begin(), i.add_way.end(),
                     [&](const add_item_way& need) { return item::check_have_item(hero.bag, need.id, need.type, need.num); });
}

// Takes the ingredients without testing for them, so check_mea has to have passed first.
void creat_item_plane::remove_mea(const item& i) {
  player& hero = crafter();
  for (const add_item_way& need : i.add_way) item::remove_item(hero.bag, need.id, need.type, need.num);
  // Both kind and id are compared because ids repeat across kinds: 20 is a material in 灵宝 and also
  // a piece of equipment.
  if (i.item_Type == ids::item::zhuangbei::jiu_suoyi.kind && i.id == ids::item::zhuangbei::jiu_suoyi.id) {
    const auto ammunition = ids::item::huochong_danyao::tiesha_dan;
    item::add_item_to_bag(hero, ammunition.id, ammunition.kind, jiu_suoyi_ammunition);
  }
}

// Nothing leaves the bag unless every ingredient is there; a shortage only changes the tip line.
void creat_item_plane::creat_item(const item& i) {
  if (!check_mea(i)) {
    tips->value = "制作" + i._name() + "材料不足";
    return;
  }
  remove_mea(i);
  item::add_item_to_bag(crafter(), i);
  tips->value = "合成" + i._name() + "成功";
  // Redraws all rows, not just this one, because other recipes may use the same ingredients and
  // their counts have changed as well.
  display_creat_items();
}

// ---- The pill book.

void danfangcanjuan::on_enable() {
  // Written anew at each opening, so a pill that has become available since the last reading
  // appears.
  if (!game_base_ui::instance || !text) return;
  text->value = book_text();
}

// Builds the book as one rich-text string in two chapters: the materials with their element codes,
// then the pills with their recipes and base effects.
std::string danfangcanjuan::book_text() {
  std::string book = color_tool::get_tips_string("#已经是完整的丹书了#\n");
  book += "<size=65>一章·丹材</size>\n丹材为丹药之根本,决丹药之品质(药材的平均稀有度决定着丹药的品质,以下记载药材包含的属性)\n";
  const auto materials = item::get_item_list(item_type::lingbao).value();
  for (const auto& material : materials) {
    const item& m = checked(material);
    book += "<size=65>#" + m._name() + ":</size>";
    std::string colour;
    for (const int code : m.element_value) {
      const int element = code / 10;
      const int amount = code % 10;
      std::string word;
      if (element >= 0 && element < 5) {
        const element_word& e = element_words[static_cast<std::size_t>(element)];
        colour = e.colour;
        word = e.word;
      }
      // The remainder of a negative code is zero or negative in C++, and a negative one would
      // index before the table, so such a code gets no amount word.
      if (amount >= 0) word += amount_words[static_cast<std::size_t>(amount)];
      book += "<color=#" + colour + ">" + word + "</color>  ";
    }
    book += "\n出处:" + m.form_string.value_or("") + "\n";
  }
  book += "<size=65>二章·丹方</size>\n灵宝属性调和方成丹药(材料的属性值满足下面条件即可成丹药,炼丹成功率取决于你的灵力和智慧)\n";
  const bool miyaojing = checked(game_base_ui::instance->sp).is_use_miyaojing;
  auto pills = item::get_item_list(item_type::danyao).value();
  for (const auto& pill : pills) {
    item& d = checked(pill);
    // Reads the record's own rank, so it has to stay ahead of the assignment below that sets the
    // rank to white.
    if (static_cast<int>(d.rank) > pill_book_top_rank) continue;
    // This one pill is listed only once the is_use_miyaojing flag is set.
    if (d.id == ids::item::danyao::meixin_dan.id && !miyaojing) continue;
    // The book gives every pill at its lowest quality.
    d.rank = item_rank::white;
    book += "<color=#D4B307>" + d._name() + "</color>:" + d.danyao_add_way + "\n基础效果:" +
            without_brackets(d.replace_danyao_info()) + "[品质每升一级就增加一个基础效果的量]\n";
  }
  return book;
}

// ---- The ghost handbook.

void guizutujian::start() {
  // The text depends on nothing but the ghost kinds, so writing it once at start is enough.
  info->value.clear();
  for (int kind = 0; kind < team::gui_type_num; ++kind) {
    const auto [name, trait] = team::get_gui_name(kind);
    info->value += "#" + name + "#\n特性:" + trait + "\n";
  }
}

void use_creat_item(game_base_ui& screen) { panel_of<crafting_panels>(screen).all_creat_item_plane->set_active(true); }

// ---- The forging panels.

void crafting_panels::build_on_canvas(engine::game_object& canvas) {
  // The chooser first: the two kinds of forging it opens are drawn over it.
  auto forge = game_panel(canvas, "all_creat_item_plane", false);
  all_creat_item_plane = forge;
  ordinary_creat_item_button = game_button(*forge, "ordinary_creat_item_button", "普通打造");
  special_creat_item_button = game_button(*forge, "special_creat_item_button", "特殊打造");
  game_close_button(*forge, "close_all_creat_item_button", "离开");
  creat_item_plane = game_panel(canvas, "creat_item_plane", false);
  // The qualified name is needed because the panel's own member `creat_item_plane` hides the type
  // of the same name here.
  auto recipes = creat_item_plane->add_component<game::creat_item_plane>();
  crafting = recipes;
  recipes->creat_item_perfab = creat_item_row;
  game_label(*creat_item_plane, "creat_item_title", "普通打造", 18);
  recipes->creat_item_transform = game_scroll_area(*creat_item_plane, "creat_item_area", 300)->content;
  recipes->tips = game_label(*creat_item_plane, "tips", "");
  recipes->back_button = game_close_button(*creat_item_plane, "close_creat_item_button", "返回");
  auto special = game_panel(canvas, "special_creat_item_plane", false);
  special_creat_item_plane = special;
  special_creat_item_transform = holder(*special, "special_creat_item_transform");
  special_creat_item_text = game_label(*special, "special_creat_item_text", "");
  sure_special_creat_item_button = game_button(*special, "sure_special_creat_item_button", "打造");
  game_close_button(*special, "close_special_creat_item_button", "返回");

  auto book = game_panel(canvas, "danfangcanjuan_plane", false);
  danfangcanjuan_plane = book;
  pill_book = book->add_component<danfangcanjuan>();
  pill_book->text = game_scroll_area(*book, "danfangcanjuan_area", 400)->content->add_child("text")->add_component<engine::text>();
  game_close_button(*book, "close_danfangcanjuan_button", "关闭");

  // The ghost handbook is the bag's: a bag item opens it.
  engine::game_object& handbook = panel_of<bag_panel>(ui()).guizutujian_plane.get();
  // The plane belongs to the bag panel, which must therefore have built it before this runs.
  ghost_handbook = handbook.add_component<guizutujian>();
  ghost_handbook->info = game_label(handbook, "info", "");
  game_close_button(handbook, "close_guizutujian_button", "关闭");
}

void crafting_panels::start() {
  const auto panel = self<crafting_panels>();
  bind_click(sure_special_creat_item_button, panel, &crafting_panels::sure_special_creat_item_button_click);
  // Showing the plane is enough here, as its component refills the list when enabled. Special
  // forging goes through a method instead, because its choice must be reset first.
  ordinary_creat_item_button->on_click.add_listener([panel] { panel->creat_item_plane->set_active(true); });
  bind_click(special_creat_item_button, panel, &crafting_panels::open_special_creat_item_plane);
  // Reading 丹书残卷 or 鬼族图鉴 from the bag opens its book.
  ui().on_open_danshucanjuan.add([panel] { panel->danfangcanjuan_plane->set_active(true); });
  ui().on_open_guizutujian.add([panel] { panel_of<bag_panel>(panel->ui()).guizutujian_plane->set_active(true); });
}

namespace {

constexpr int xuantie = 20;
// The chooser's text spells this number out as 十五, so the two have to change together.
constexpr int xuantie_per_try = 15;
// 玄铁池's prize: one per life, by luck or at the 25th try that missed it.
constexpr int xuantie_prize = 19;
constexpr int xuantie_pity_try = 25;

// Throws with the id in the message when nothing matches, so callers use the result without a null
// test.
std::shared_ptr<item> equipment(int id) {
  const auto all = item::get_item_list(item_type::zhuangbei);
  if (all) {
    for (const auto& record : *all) {
      if (record && record->id == id) return record;
    }
  }
  throw std::runtime_error("no equipment " + std::to_string(id) + " in the catalogue");
}

}  // namespace

// Resets the choice to -1 at every opening, which leaves the forge button without effect until the
// 玄铁系装备 row is pressed and sets it to 0.
void crafting_panels::open_special_creat_item_plane() {
  now_select_special_creat_item = -1;
  for (const auto& row : special_creat_item_transform->children()) engine::destroy(row);
  special_creat_item_text->value.clear();
  const auto row = engine::instantiate(ui().ordinary_black_small_button, special_creat_item_transform.get());
  row->child(0)->get_component<engine::text>()->value = "玄铁系装备";
  const auto panel = self<crafting_panels>();
  row->get_component<engine::button>()->on_click.add_listener([panel] {
    crafting_panels& smithing = panel.get();
    smithing.now_select_special_creat_item = 0;
    std::string text = "投入十五个玄铁有概率获得以下任何一个装备:";
    // The range 18 to 24 is the six common results plus the prize, 19, and has to follow any
    // change to either.
    for (int id = 18; id <= 24; ++id) {
      const auto piece = equipment(id);
      text += compose("\n{0}{1}", {piece->_name(), piece->rank == item_rank::red ? "(珍稀)" : ""});
    }
    smithing.special_creat_item_text->value = text;
  });
  special_creat_item_plane->set_active(true);
}

// Every paid try yields one piece. The materials are taken before the draw, and a shortage returns
// before anything has changed.
void crafting_panels::sure_special_creat_item_button_click() {
  if (now_select_special_creat_item != 0) return;
  game_base_ui& screen = ui();
  player& hero = checked(screen.p);
  special_value& world = checked(screen.sp);
  if (!item::check_have_item(hero.bag, xuantie, item_type::lingbao, xuantie_per_try)) {
    main_manager::global_tips("材料不足", 0);
    return;
  }
  item::remove_item(hero.bag, xuantie, item_type::lingbao, xuantie_per_try);
  int result = 0;
  // A win by luck skips the miss count altogether. Once the flag is set, every later try goes to
  // the common pieces.
  if (engine::random::value() < 0.04f && !world.is_xuantiechi) {
    world.is_xuantiechi = true;
    result = xuantie_prize;
  } else {
    static const int common[] = {18, 20, 21, 22, 23, 24};
    // The 6 is the length of `common` and must change with it. The prize's id is left out of that
    // list, so it cannot come up as an ordinary result.
    result = common[engine::random::range(0, 6)];
    world.xuantiechi_num = engine::add_clamped(world.xuantiechi_num, 1);
    // After 24 misses the next one brings the count to 25, and the common piece just drawn is
    // replaced by the prize. Later misses still raise the count, but the flag keeps the prize from
    // being given twice.
    if (world.xuantiechi_num == xuantie_pity_try && !world.is_xuantiechi) {
      world.is_xuantiechi = true;
      result = xuantie_prize;
    }
  }
  item::add_item_to_bag(hero, result, item_type::zhuangbei, 1);
  screen.update_small_tips("成功打造" + equipment(result)->_name(), small_tips_type::item, true);
}

}  // namespace game
