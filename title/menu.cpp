/*
 * Drives the title screen: start() fills in the notes, binds the controls and brings the stored
 * gender and music choice into main_manager. Handlers that change a setting load the player_data
 * record afresh, change one field and save the whole record at once, so no copy goes stale between
 * two events. The two handbooks share one parent of rows, which is emptied and refilled from the
 * lists parsed in start() and the unlocks in the record. The saved life is only summarised here; a
 * coroutine on the manager continues it.
 */
#include "title/menu.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/app.hpp"
#include "engine/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "persistence/player_data.hpp"
#include "persistence/save_date.hpp"
#include "shell/main_manager.hpp"
#include "title/continue_life.hpp"
#include "world/checked.hpp"
#include "world/color_tool.hpp"
#include "world/ids/achievement.hpp"
#include "world/season.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The label colour of an idle handbook tab.
constexpr engine::color idle_tab_colour{231.0f / 255.0f, 230.0f / 255.0f, 226.0f / 255.0f, 1};
constexpr engine::color active_tab_colour{0, 0, 0, 1};

// The combination entries at these places are not shown: their combinations are kept secret.
bool is_hidden_combo(int index) { return index == 6 || index == 7; }

bool holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

std::string gender_caption(bool female) { return female ? "选择你的性别:女" : "选择你的性别:男"; }

engine::text& caption_of(engine::button& b) { return b.object().get_component_in_children<engine::text>(true).get(); }

}  // namespace

void menu::start() {
  main_manager& m = main_manager::find();
  thanks_text->value = m.thanks_text;
  const std::string version = engine::app::version();
  if (m.is_test_build) {
    gonggao_text->value =
        version +
        "主要测试bug点:\n*探索系统是否正常运行,特殊名字：青禾客及相关的怀柔剑心是否有误(探索事件暂时只增加了基础事件,后面版本会陆续更新一些事件)。";
  } else {
    gonggao_text->value = version + ":" +
                          color_tool::get_tips_string("\n*存档系统更改！2.4.0之前的继续游戏存档与之后的不兼容,请开始一个新游戏。") +
                          "\n*游戏一般一到两周一更,游玩前请先确认是否是最新版【否则你可能会错过很多有趣内容和bug修复内容】";
  }
  version_text->value = "内测版:" + version + "\n架空世界,请勿与现实结合";

  // Comes before the record is loaded below, since it may save it, and before the toggle has a
  // listener.
  first_player_type_ask();
  const auto me = self<menu>();
  is_zobrantel_player_toggle->on_value_changed.add_listener([me](bool on) { me->player_type_set_toggle(on); });
  // The answer goes through the toggle, whose listener stores the gender; a toggle that already
  // stands at the answer matches the record anyway.
  is_zobrantel_player_button->on_click.add_listener([me] {
    me->is_zobrantel_player_toggle->set_is_on(true);
    me->player_type_plane->set_active(false);
  });
  no_zobrantel_player_button->on_click.add_listener([me] {
    me->is_zobrantel_player_toggle->set_is_on(false);
    me->player_type_plane->set_active(false);
  });

  combo_handbook_class_data_list = combo_handbook_class::process_combo_handbook_class_data(combo_handbook_class_textasset);
  combo_small_button->on_click.add_listener([me] { me->show_combo_handbook(); });
  achievement_handbook_class_data_list =
      achievement_handbook_class::process_achievement_handbook_class_data(achievement_handbook_class_textasset);
  achievement_small_button->on_click.add_listener([me] { me->show_achievement_handbook(); });
  achievement_button->on_click.add_listener([me] { me->show_achievement_handbook(); });

  const player_data record = player_data::load();
  // Set without notifying, so that showing the stored choice does not run change_music_toggle(),
  // which would save the record again and restart the music.
  music_toggle->set_is_on_without_notify(record.music);
  music_toggle->on_value_changed.add_listener([me](bool on) { me->change_music_toggle(on); });
  m.music = music_toggle->is_on();
  if (!m.music) {
    m.object().get_component<engine::audio_source>()->stop();
    m.object().child(0)->get_component<engine::audio_source>()->stop();
  }

  load_save_button->on_click.add_listener([me] { me->load_save(); });
  // Captures nothing of the menu: the manager found at the click runs the routine, which leaves
  // the title scene behind.
  load_button->on_click.add_listener([] {
    main_manager& kept = main_manager::find();
    kept.start_coroutine(game::load_save(kept));
  });
  canzhang_button->on_click.add_listener([] { main_manager::global_tips("未开放,敬请期待", 0); });
  sure_name_button->on_click.add_listener([me] { me->sure_name(); });
  // An empty stored name counts as not chosen yet; once sure_name() has stored a name, the panel
  // stays as it is at the next start.
  if (record.player_name.empty()) change_name_plane->set_active(true);
  player_name->value = "名字:" + record.player_name;
  weikaifang_button->on_click.add_listener([] { main_manager::find().open_rebirth_level_plane(true); });
}

void menu::first_player_type_ask() {
  player_data record = player_data::load();
  if (!record.is_male_ask) {
    // Saved when the question opens, not when it is answered, so it appears once per record; left
    // unanswered, the gender already in the record stays.
    record.is_male_ask = true;
    player_type_plane->set_active(true);
    player_data::save(record);
  }
  const bool female = record.player_gender == gender_type::female;
  checked(main_manager::find().this_player).gender = record.player_gender;
  is_zobrantel_player_toggle->set_is_on_without_notify(female);
  is_zobrantel_player_toggle->object().get_component_in_children<engine::text>(true)->value = gender_caption(female);
}

void menu::player_type_set_toggle(bool female) {
  player_data record = player_data::load();
  record.player_gender = female ? gender_type::female : gender_type::male;
  is_zobrantel_player_toggle->object().get_component_in_children<engine::text>(true)->value = gender_caption(female);
  player_data::save(record);
  checked(main_manager::find().this_player).gender = record.player_gender;
}

void menu::change_music_toggle(bool on) {
  main_manager& m = main_manager::find();
  player_data record = player_data::load();
  record.music = on;
  auto tap = m.object().get_component<engine::audio_source>();
  auto music = m.object().child(0)->get_component<engine::audio_source>();
  if (on) {
    // The manager's own source is left alone if it already plays, while the child's is stopped
    // first so that it begins anew.
    if (!tap->is_playing()) tap->play();
    music->stop();
    music->play();
  } else {
    tap->stop();
    music->stop();
  }
  m.music = on;
  player_data::save(record);
}

void menu::sure_name() {
  player_data record = player_data::load();
  record.player_name = enter_player_name_input->text();
  player_data::save(record);
  player_name->value = "名字:" + record.player_name;
}

void menu::mark_tabs(bool achievements_active) {
  const auto paint = [this](engine::button& tab, bool active) {
    // Picture 1 is the active look and 0 the idle one; at() throws if the list holds fewer than
    // two.
    tab.object().get_component<engine::image>()->sprite = combo_achievement_button_bg.at(active ? 1 : 0);
    caption_of(tab).colour = active ? active_tab_colour : idle_tab_colour;
  };
  paint(achievement_small_button.get(), achievements_active);
  paint(combo_small_button.get(), !achievements_active);
}

void menu::clear_rows() {
  // Counts down, so that a destroyed row cannot shift those still to come: three rows go in the
  // order 2, 1, 0.
  for (int i = all_achievement_combo_parent->child_count() - 1; i >= 0; --i) {
    engine::destroy(all_achievement_combo_parent->child(i));
  }
}

void menu::add_row(const std::string& words) {
  auto row = engine::instantiate(all_achievement_combo_small_perfab, *all_achievement_combo_parent);
  row->get_component_in_children<engine::text>(true)->value = words;
}

void menu::show_combo_handbook() {
  mark_tabs(false);
  clear_rows();
  const player_data record = player_data::load();
  // Numbers the rows shown, so the hidden entries leave no gap: entry 5 is row 6, and entry 8 is
  // row 7.
  int k = 1;
  for (int i = 0; i < static_cast<int>(combo_handbook_class_data_list.size()); ++i) {
    if (is_hidden_combo(i)) continue;
    const combo_handbook_class& entry = combo_handbook_class_data_list.at(static_cast<std::size_t>(i));
    const std::string number = std::to_string(k++);
    // The record keeps places in the full list counted from one, not row numbers: entry 8 shows as
    // 7 but is looked up as 9.
    if (holds(record.combo_handbook_data, i + 1)) {
      add_row("<size=100>" + number + "." + entry.name + "</size>\n效果:" + entry.info + "\n组合:" + entry.combo);
    } else {
      add_row("<size=100>" + number + ".?\?\?</size>\n效果:?\?\?\n组合:" + entry.combo);
    }
  }
}

void menu::show_achievement_handbook() {
  mark_tabs(true);
  const player_data record = player_data::load();
  clear_rows();
  for (int i = 0; i < static_cast<int>(achievement_handbook_class_data_list.size()); ++i) {
    const achievement_handbook_class& entry = achievement_handbook_class_data_list.at(static_cast<std::size_t>(i));
    const std::string head = "<color=#c8ff99><size=170>" + std::to_string(i + 1);
    const bool is_ending = entry.id >= ids::shell::first_ending_id;
    // Endings are recorded by their own id, other achievements by their place counted from one, so
    // reordering the list would change which of the latter count as known.
    const bool known = is_ending ? holds(record.end_data, entry.id) : holds(record.achievement_handbook_data, i + 1);
    const std::string kind = is_ending ? "\n<size=70>(结局成就)</size>" : "";
    if (known) {
      add_row(head + "</size></color>    <size= 100>" + entry.name + " </size>" + kind + "\n\n\n解锁条件:" + entry.info);
    } else {
      add_row(head + "</size></color>    <size=100>?\?\?</size>" + kind + "\n\n\n解锁条件:" + entry.info);
    }
  }
}

void menu::load_save() {
  if (!std::filesystem::exists(save_date::life_folder(1) / "savedate.bin")) {
    main_manager::global_tips("没有找到存档", 0);
    return;
  }
  // Reads the slot whose file was just checked. The loaded life serves only this summary and is
  // not put into the manager.
  special_value sp = save_date::load(1, false);
  player& p = checked(sp.p);
  std::string realms;
  for (const auto& realm : p.jingjie_list) {
    checked(realm).master = sp.p;
    realms += realm->get_jingjie_name() + "\n";
  }
  // The values stand in the order of the placeholders {0} to {7}, so a new field must be added to
  // both. A missing name shows as empty.
  load_save_info->value = compose("存档信息:\n时间:{0}  {1}岁{2}\n人物名称:{3}\n性别:{4}\n种族:{5}\n门派:{6}\n境界:\n{7}",
                                  {sp.now_dynasty.get_dynasty_name_time(sp.is_chengxian, p), std::to_string(p.age),
                                   season::get_season_name(sp.season), p.name.value_or(""),
                                   std::string(p.gender == gender_type::female ? "女" : "男"), p.get_race_string(),
                                   team::get_team_name(p.team.teamtype), realms});
  // Opened last, so a load that throws does not bring up an unfilled summary.
  load_save_plane->set_active(true);
}

}  // namespace game
