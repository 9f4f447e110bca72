#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "engine/app.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"

namespace test_support {

// The folder of the project's sources, where the shipped content pack lies.
inline std::filesystem::path source_folder() { return LIFESIM_SOURCE_DIR; }
inline std::filesystem::path content_folder() { return source_folder() / "content"; }

// The shipped settings (so the shipped save key), and nothing a test changed.
inline void reload_settings() {
  engine::settings::clear();
  engine::settings::load(content_folder() / "settings.ini");
}

// A fresh installation of the game for one test: an empty data folder of its own, the shipped
// content pack and settings, no scripted random numbers. Nothing of it is left for the next test.
class fresh_installation {
public:
  explicit fresh_installation(std::string_view tag) {
    std::random_device seed;
    data_folder_ = std::filesystem::temp_directory_path() /
                   ("lifesim-" + std::string(tag) + "-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    engine::app::set_persistent_data_path(data_folder_);
    engine::app::set_content_path(content_folder());
    engine::app::set_debug_build(false);
    engine::app::reset_quit();
    reload_settings();
    engine::random::clear_script();
  }
  fresh_installation(const fresh_installation&) = delete;
  fresh_installation& operator=(const fresh_installation&) = delete;

  ~fresh_installation() {
    engine::random::clear_script();
    engine::app::set_debug_build(false);
    engine::app::reset_quit();
    reload_settings();
    std::error_code ignored;
    std::filesystem::remove_all(data_folder_, ignored);
  }

  const std::filesystem::path& data_folder() const { return data_folder_; }

private:
  std::filesystem::path data_folder_;
};

}  // namespace test_support
