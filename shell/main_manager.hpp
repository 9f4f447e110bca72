#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio_source.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/listeners.hpp"
#include "engine/log.hpp"
#include "engine/routine.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "world/content_pack.hpp"
#include "world/player.hpp"

namespace game {

// The one persistent object of the start scene. It outlives the title and game scenes and holds
// what every scene shares: the content pack (which the rules read through content::texts()), the
// template character of the next life, the notice panel, the info box and the error panel that the
// log stream fills. It lives until a life ends; the fresh start scene then brings a new one. Code
// in other scenes finds it by type.
class main_manager : public engine::component, public content_pack {
public:
  // How many fixed steps a plain notice stays up: it closes on the step after this count.
  static constexpr int tips_shown_steps = 75;
  // Where the end-of-life screen sets the notice counter: past the closing count, so it stays.
  static constexpr int end_screen_timer = 160;

  // The error panel: its text and its clear control, hidden until an error is caught.
  engine::ref<engine::text> bug_text;
  engine::ref<engine::button> bug_button;
  // In a test build, the error panel also shows the message and where it happened.
  bool is_test_bug = false;
  // A test build (set in the start scene's data from the test_build setting): the error panel
  // names where an error happened and the title notes list what to test.
  bool is_test_build = false;
  // The content-reduced mode: softer texts and fewer activities.
  bool is_cut_text = false;
  // The notice panel, its text and the two controls of the end-of-life screen, and the cover that
  // the end-of-life screen lays over every screen below it.
  engine::ref<engine::text> tips_text;
  engine::ref<engine::game_object> tips_plane;
  engine::ref<engine::input_blocker> tips_cover;
  engine::ref<engine::button> tips_button1;
  engine::ref<engine::button> tips_button2;
  // Soul fragments of the life that just ended.
  int reward = 0;
  // The info box; its text label is one of its children.
  engine::ref<engine::game_object> global_info_plane;
  // The template character of the next life, made at the first frame.
  std::shared_ptr<player> this_player;

  // The tap sound plays on every press; the title menu keeps this equal to player_data.music.
  bool music = true;
  // A saved life is being continued.
  bool is_saved = false;
  // Seconds of advert cool-down left; it may end slightly below 0.
  float ad_cd = 0;

  // The advert panel: its payout label, watch control and day's progress, the payout of the next
  // advert, the three chests with their two pictures (closed, open) and the day's bar.
  engine::ref<engine::game_object> ad_plane;
  engine::ref<engine::text> ad_plane_title;
  engine::ref<engine::button> watch_ad_button;
  engine::ref<engine::text> ad_num_text;
  int ad_get_soul = 200;
  std::vector<engine::ref<engine::image>> ad_chest_image;
  std::vector<std::string> chest_sprites;
  engine::ref<engine::slider> ad_process_slider;

  // Told the new balance of soul fragments after an advert paid some: the screens that show the
  // balance (the trait offer and the special starts of a game screen) keep their labels with it.
  engine::listeners<std::string> soul_fragment_balance_shown;

  // The rebirth-level plane: the panel, the parent of its cards, the card template, the balance
  // and price labels, the two card pictures (level 0, bought) and its buy and advert controls.
  engine::ref<engine::game_object> rebirth_level_plane;
  engine::ref<engine::game_object> rebirth_level_transform;
  engine::object_template rebirth_level_perfab;
  engine::ref<engine::text> now_rebirth_level_soul_fragment_text;
  engine::ref<engine::text> need_rebirth_level_soul_fragment_text;
  std::vector<std::string> rebirth_level_sprites;
  // The selected card's id, or no_rebirth_level_selected.
  static constexpr int no_rebirth_level_selected = -10;
  int now_select_rebirth_level = no_rebirth_level_selected;
  engine::ref<engine::button> rebirth_level_sure_button;
  engine::ref<engine::button> rebirth_level_ad_button;

  // The manager that every scene shares; throws when there is none.
  static main_manager& find();

  // Shows a notice: mode 0 closes itself on the 76th fixed step; mode 1 is the end-of-life screen.
  static void global_tips(const std::string& s, int button_mode);
  // Shows the info box with a text; x -1/0/other is left/centre/right, y 1/0/-1 upper/middle/lower.
  static void global_info(const std::string& s, int poistion_x, int poistion_y);
  // Ends the life: computes the reward and shows the end-of-life screen.
  static void toreward();

  // Whether the content pack was read when the manager woke. Without it nothing can be played:
  // the game stays on the start scene, and the error panel says which file is missing.
  bool content_read() const { return content_read_; }

  // The error panel's clear control.
  void bug_button_click();
  // The end-of-life screen's "返回菜单": pays the reward and starts over from the start scene.
  void back_to_menu();
  // The end-of-life screen's "双倍碎片": asks for an advert that doubles the reward.
  void double_reward();
  // After the doubled reward: a second later, back to the start scene for the next life.
  engine::routine close_this();
  // The advert panel: refresh and show it, refresh it, and its watch control.
  void open_ad_plane();
  void ad_info_update();
  void watch_ad_button_click();
  // A verified panel advert: pays ad_get_soul and counts the advert of the day.
  void pay_panel_advert();
  // Starts an advert cool-down of 20 to 29 s and stores it.
  void begin_ad_cooldown();
  // Builds and shows the rebirth-level plane; `is_restart` clears the selection first.
  void open_rebirth_level_plane(bool is_restart);

  // The reward of the life that ended has been paid: notices close themselves again.
  void mark_reward_paid() { is_end_screen_ = false; }

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;
  void on_destroy() override;

private:
  // Fills the error panel from one line of the log stream.
  void handle_log(const engine::log_entry& entry);
  // Reads the pack and checks it, writing one error line for a pack that cannot be read, or for
  // each fault of one that can; false when it cannot be read.
  bool read_content();
  // Another manager already kept from an earlier start scene, other than this one.
  bool another_manager_kept() const;
  // Puts back the advert cool-down that a previous run left in player_data, and starts a new
  // advert day when the stored one is over.
  void restore_adverts();

  // The life is over: its folder goes and so does this manager. A folder that cannot be removed
  // is reported, and the manager still goes, so that the next start scene's is the only one.
  void leave_life();
  // A card of the plane was pressed: `id` at the level `level` it showed.
  void select_rebirth_level(int id, int level);
  // The buy control, bound to the card of `id` at `level`.
  void buy_rebirth_level(int id, int level);

  int tips_text_timer = 600;
  engine::ref<engine::audio_source> audioSource;
  // The end-of-life screen is up and a plain notice only replaces its text.
  bool is_end_screen_ = false;
  bool content_read_ = false;
  std::optional<engine::log::token> log_token_;
};

}  // namespace game
