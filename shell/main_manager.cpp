#include "shell/main_manager.hpp"

#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "persistence/base_save.hpp"
#include "persistence/player_data.hpp"
#include "shell/ad_cooldown.hpp"
#include "shell/bug_report.hpp"
#include "world/catalogue.hpp"
#include "world/checked.hpp"
#include "world/content_check.hpp"
#include "world/json/json.hpp"

namespace game {

namespace {

// The label of a button: the first text on it or below it.
engine::text& caption_of(const engine::ref<engine::button>& b) {
  return b->object().get_component_in_children<engine::text>(true).get();
}

// The alignment that the info box's two numbers name, or nothing for a vertical number other
// than 1, 0 and -1 (the box then keeps the alignment it had).
std::optional<engine::text_alignment> info_alignment(int x, int y) {
  using engine::text_alignment;
  const int column = x == -1 ? 0 : x == 0 ? 1 : 2;
  if (y == 1) return static_cast<text_alignment>(static_cast<int>(text_alignment::upper_left) + column);
  if (y == 0) return static_cast<text_alignment>(static_cast<int>(text_alignment::middle_left) + column);
  if (y == -1) return static_cast<text_alignment>(static_cast<int>(text_alignment::lower_left) + column);
  return std::nullopt;
}

}  // namespace

namespace {

// The manager that stayed when it woke; it is reached directly, without a walk of the scene.
engine::ref<main_manager>& kept_manager() {
  static engine::ref<main_manager> manager;
  return manager;
}

}  // namespace

main_manager& main_manager::find() {
  if (!kept_manager()) kept_manager() = engine::find_object_of_type<main_manager>();
  return kept_manager().get();
}

bool main_manager::another_manager_kept() const {
  for (const auto& root : engine::runtime::current().roots()) {
    if (!root->is_kept()) continue;
    for (const auto& kept : root->get_components_in_children<main_manager>(true)) {
      if (kept.lock().get() != this) return true;
    }
  }
  return false;
}

// The assets are read at creation, before any other script's first frame can look them up.
void main_manager::awake() {
  // A start scene loaded while an earlier manager is still kept must not leave two: the kept one
  // goes only when its life ends, and it stays the one every scene finds.
  if (another_manager_kept()) {
    engine::destroy(object());
    return;
  }
  object().dont_destroy_on_load();
  const auto me = self<main_manager>();
  kept_manager() = me;
  log_token_ = engine::log::subscribe([me](const engine::log_entry& entry) {
    if (const auto live = me.lock()) live->handle_log(entry);
  });
  content_read_ = read_content();
  if (!content_read_) return;
  content::install(std::shared_ptr<const content_pack>(shared_from_this(), static_cast<const content_pack*>(this)));
}

bool main_manager::read_content() {
  // The program's start may have read and checked this very folder already.
  std::optional<checked_pack> handed = take_checked_pack(text_folder());
  std::vector<content_fault> faults;
  if (handed) {
    take_assets(*handed->pack);
    faults = std::move(handed->faults);
  } else {
    try {
      load_assets(text_folder());
    } catch (const std::exception& fault) {
      engine::log::error(std::string("the content pack cannot be read: ") + fault.what(), "main_manager.awake");
      return false;
    }
    faults = check_content(*this);
  }
  // A pack with faults is still played, as far as it goes: each fault is one line of the panel,
  // but for the faults of the story's reach, which the log keeps as warnings.
  for (const content_fault& fault : faults) {
    if (fault.breaks_play) {
      engine::log::error(fault.text(), "content check");
    } else {
      engine::log::warning(fault.text(), "content check");
    }
  }
  return true;
}

void main_manager::start() {
  // Every later fault would only follow from the missing pack, which the panel already names.
  if (!content_read_) return;
  this_player = player::creat_player();
  engine::app::set_run_in_background(true);
  const player_data settings = player_data::load();
  this_player->name = settings.player_name;
  audioSource = object().get_component<engine::audio_source>();
  const auto me = self<main_manager>();
  watch_ad_button->on_click.add_listener([me] { me->watch_ad_button_click(); });
  rebirth_level_ad_button->on_click.add_listener([me] { me->open_ad_plane(); });
  restore_adverts();
}

void main_manager::restore_adverts() {
  player_data record = player_data::load();
  const std::string as_loaded = json::to_text(record);
  const engine::date_time today = engine::clock::today();
  if (is_new_ad_day(record.ad_time, today)) {
    record.ad_time = today;
    record.ad_count = 0;
  }
  if (record.ad_cd != 0) ad_cd = restored_ad_cd(record.ad_cd, record.ad_now_cd_time, engine::clock::now());
  // A start that changed nothing leaves the file as it is; a first start writes it.
  std::error_code failure;
  const bool on_disk = std::filesystem::exists(base_save::path_of(player_data::file_name), failure);
  if (!on_disk || json::to_text(record) != as_loaded) player_data::save(record);
}

void main_manager::update() {
  if (!content_read_) return;
  try {
    checked(this_player).get_strength();
  } catch (...) {
    // Swallowed on purpose: this runs every frame, and a character that cannot be summed now
    // must not flood the error panel; the next frame sums it again.
  }
  if (music && engine::input::get_mouse_button_down(0)) audioSource->play();
}

void main_manager::fixed_update() {
  if (tips_text_timer == tips_shown_steps) tips_plane->set_active(false);
  if (tips_text_timer < std::numeric_limits<int>::max()) ++tips_text_timer;
  if (ad_cd > 0) ad_cd -= 0.02f;
}

void main_manager::on_destroy() {
  if (kept_manager().lock().get() == this) kept_manager().reset();
  if (log_token_) engine::log::unsubscribe(*log_token_);
  log_token_.reset();
}

void main_manager::handle_log(const engine::log_entry& entry) {
  if (entry.kind != engine::log_kind::error && entry.kind != engine::log_kind::exception) return;
  bug_text->value = bug_report_text(is_test_build, is_test_bug, entry);
  bug_button->object().set_active(true);
}

void main_manager::bug_button_click() {
  bug_text->value.clear();
  bug_button->object().set_active(false);
}

void main_manager::global_tips(const std::string& s, int button_mode) {
  main_manager& m = main_manager::find();
  m.tips_plane->set_active(true);
  m.tips_text->value = s;
  // The end-of-life screen stays until its reward is paid: later notices only borrow its text.
  if (m.is_end_screen_ && button_mode == 0) return;
  m.tips_text_timer = 0;
  m.tips_button1->on_click.remove_all_listeners();
  m.tips_button2->on_click.remove_all_listeners();
  if (button_mode == 1) {
    m.tips_button1->object().set_active(true);
    m.tips_button2->object().set_active(true);
    caption_of(m.tips_button1).value = "返回菜单";
    caption_of(m.tips_button2).value = "双倍碎片";
    m.tips_text_timer = end_screen_timer;
    const auto me = m.self<main_manager>();
    m.tips_button1->on_click.add_listener([me] { me->back_to_menu(); });
    m.tips_button2->on_click.add_listener([me] { me->double_reward(); });
    // The life is over: nothing below the screen acts any more, until this manager goes with it.
    m.tips_cover->set_enabled(true);
    m.is_end_screen_ = true;
  } else if (button_mode == 0) {
    m.tips_button1->object().set_active(false);
    m.tips_button2->object().set_active(false);
  }
}

void main_manager::global_info(const std::string& s, int poistion_x, int poistion_y) {
  main_manager& m = main_manager::find();
  m.global_info_plane->set_active(true);
  engine::text& label = m.global_info_plane->get_component_in_children<engine::text>(true).get();
  if (const auto alignment = info_alignment(poistion_x, poistion_y)) label.alignment = *alignment;
  label.value = s;
}

}  // namespace game
