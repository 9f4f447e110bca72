#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/app.hpp"
#include "engine/settings.hpp"
#include "persistence/replace_file.hpp"
#include "tests/support/fresh_installation.hpp"

// Each test gets its own empty data folder and the shipped settings (so the shipped key), and
// leaves no hook or changed setting behind for the next one.
class save_folder_fixture : public ::testing::Test {
protected:
  void SetUp() override {
    installation_.emplace("save");
    data_folder_ = installation_->data_folder();
  }

  void TearDown() override {
    game::replace_file::set_before_rename_hook({});
    installation_.reset();
  }

  static void reload_settings() { test_support::reload_settings(); }

  static std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The names in a folder, to show that nothing was left beside a file.
  static std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::optional<test_support::fresh_installation> installation_;
  std::filesystem::path data_folder_;
};
