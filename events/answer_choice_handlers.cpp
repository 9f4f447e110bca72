#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/errors.hpp"
#include "events/event_effect_families.hpp"
#include "world/checked.hpp"
#include "world/ids/event.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"

// The answers that note what the player picked, for the event that follows to read: a place in a
// list, a good, a target, a task. Each handler holds the entry of its own answer as it stood when
// the answers were bound.

namespace game {

namespace {

// Answer i of every answer writes i into the scratch value.
answer_binder every_answer_notes_its_place() {
  return [](event_system& panel) {
    for (std::size_t i = 0; i < panel.select_items.size(); ++i) {
      bind_answer(panel, i, [i](event_system& shown) { checked(shown.sp).event_ordinary_value1 = static_cast<int>(i); });
    }
  };
}

// Answers 0, 1, 2 ... write the given values into a field of the world state.
answer_binder answers_write(int special_value::*field, std::vector<int> values) {
  return [field, values](event_system& panel) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      bind_answer(panel, i, [field, value = values.at(i)](event_system& shown) { checked(shown.sp).*field = value; });
    }
  };
}

// Answer i of the i-th entry of a list writes that entry's value into a field of the world state.
void bind_each_entry(event_system& panel, const std::vector<int>& entries, int special_value::*field) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    bind_answer(panel, i, [field, value = entries.at(i)](event_system& shown) { checked(shown.sp).*field = value; });
  }
}

// A good of the sect shop, picked to be bought by the event that follows.
void pick_sect_good(event_system& panel) {
  const auto goods = checked(panel.sp).team_shop_good_pool;
  for (std::size_t i = 0; i < goods.size(); ++i) {
    bind_answer(panel, i, [good = goods.at(i)](event_system& shown) { checked(shown.sp).now_junxuku = good; });
  }
}

// The gu insects that are not planted, thrown away one stack per answer; the last answer keeps them.
void throw_away_insects(event_system& panel) {
  std::vector<std::shared_ptr<item>> insects;
  for (const auto& stack : checked(panel.p).bag) {
    if (stack->item_Type == item_type::poisonous_insects && !stack->is_xiagu) insects.push_back(stack);
  }
  const std::size_t answers = panel.select_items.empty() ? 0 : panel.select_items.size() - 1;
  for (std::size_t i = 0; i < std::min(answers, insects.size()); ++i) {
    bind_answer(panel, i, [insect = insects.at(i)](event_system&) { insect->num = 0; });
  }
}

// The harvest of 261: one share after ascension, else one to three.
void pick_herb_share(event_system& panel) {
  const std::vector<int> shares = checked(panel.sp).is_chengxian ? std::vector<int>{1} : std::vector<int>{1, 2, 3};
  answers_write(&special_value::get_liandan_material_num, shares)(panel);
}

// A target of the hehuan sect's practice, from the world's list of those open to it. Only the
// kinds 1 to 4 have an answer, so the others are left out here too.
void pick_hehuan_target(event_system& panel) {
  const auto& targets = checked(panel.sp).hehuan_caiyinbuyang_pool;
  if (!targets) return;
  std::vector<int> offered;
  std::copy_if(targets->begin(), targets->end(), std::back_inserter(offered), [](int kind) { return kind >= 1 && kind <= 4; });
  bind_each_entry(panel, offered, &special_value::now_select_hehuan_target);
}

// A sect task, while none is running: the task of that entry of the sect's list, and the entry
// leaves the offer.
void pick_sect_task(event_system& panel) {
  const special_value& world = checked(panel.sp);
  if (world.now_team_task) return;
  const std::vector<int> offered = world.now_team_task_list;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    bind_answer(panel, i, [entry = offered.at(i)](event_system& shown) {
      special_value& sp = checked(shown.sp);
      const auto tasks = task::get_zongmen_task_list(checked(shown.p).team.teamtype);
      if (!tasks) throw engine::null_reference_error("a sect task is picked in a sect without tasks");
      sp.now_team_task = tasks->at(static_cast<std::size_t>(entry));
      auto& list = sp.now_team_task_list;
      if (const auto at = std::find(list.begin(), list.end(), entry); at != list.end()) list.erase(at);
    });
  }
}

// A ghost held by the player's 万鬼宗 realm, given up to the ghost-melding of the next event.
void pick_held_ghost(event_system& panel) {
  const auto realm = checked(panel.p).find_jingjie(team_type::wangui);
  if (!realm) return;
  const auto ghosts = realm->nagui_list;
  for (std::size_t i = 0; i < ghosts.size(); ++i) {
    bind_answer(panel, i, [realm, ghost = ghosts.at(i)](event_system& shown) {
      checked(shown.sp).now_rongguishu_target = ghost;
      auto& held = realm->nagui_list;
      if (const auto at = std::find(held.begin(), held.end(), ghost); at != held.end()) held.erase(at);
    });
  }
}

// A body-art class the player may not study yet, for the martial hall to teach.
void pick_body_art_class(event_system& panel) {
  const auto& known = checked(panel.p).can_study_body_art_skill;
  std::vector<int> open;
  for (int c = 0; c <= 7; ++c) {
    if (std::find(known.begin(), known.end(), c) == known.end()) open.push_back(c);
  }
  bind_each_entry(panel, open, &special_value::event_ordinary_value1);
}

// A technique book of the cloud-street shop, by its id.
void pick_shop_book(event_system& panel) {
  std::vector<int> books;
  for (const auto& [book, price] : checked(panel.sp).yunjie_gongfa_shop_pool) books.push_back(book);
  bind_each_entry(panel, books, &special_value::event_ordinary_value1);
}

// A skill of the player, forgotten at once.
void forget_skill(event_system& panel) {
  const auto& skills = checked(panel.p).skill;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    bind_answer(panel, i, [id = skills.at(i)->id](event_system& shown) {
      skill::remove_skill(checked(shown.p).skill, id);
    });
  }
}

}  // namespace

void add_choice_answer_binders(answer_binders& binders) {
  add_answer_binder(binders, ids::event::wanjianchi, every_answer_notes_its_place());
  add_answer_binder(binders, ids::event::weiyong_tianfu, every_answer_notes_its_place());
  add_answer_binder(binders, ids::event::tansuo, answers_write(&special_value::event_ordinary_value1, {0, 1, 2}));
  add_answer_binder(binders, ids::event::fengu_zhunbei_jipin,
                    answers_write(&special_value::event_ordinary_value1, {0, 1, 2, 3}));
  add_answer_binder(binders, ids::event::caiji_duwu, answers_write(&special_value::get_liandan_material_num, {1, 2, 3}));
  add_answer_binder(binders, ids::event::caiji_guyin, answers_write(&special_value::get_liandan_material_num, {1, 2, 3}));
  add_answer_binder(binders, ids::event::caiyao_fenliang, pick_herb_share);
  add_answer_binder(binders, ids::event::zongmen_shangdian, pick_sect_good);
  add_answer_binder(binders, ids::event::zongmen_shangdian_gui, pick_sect_good);
  add_answer_binder(binders, ids::event::qingli_guchong, throw_away_insects);
  add_answer_binder(binders, ids::event::hehuan_caibu, pick_hehuan_target);
  add_answer_binder(binders, ids::event::zongmen_renwu, pick_sect_task);
  add_answer_binder(binders, ids::event::rongguishu, pick_held_ghost);
  add_answer_binder(binders, ids::event::wuxing, pick_body_art_class);
  add_answer_binder(binders, ids::event::gongfa_shangdian, pick_shop_book);
  add_answer_binder(binders, ids::event::zhuangbei_shangdian, [](event_system& panel) {
    bind_each_entry(panel, checked(panel.sp).yunjie_zhuangbei_shop_pool, &special_value::event_ordinary_value1);
  });
  add_answer_binder(binders, ids::event::yiwang_jineng, forget_skill);
}

}  // namespace game
