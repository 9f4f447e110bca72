/*
 * Checks the storage of records as plain JSON at a path the caller gives in full, with no cipher
 * and no stream around the text. A read that fails ends in save_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/editor_base_function.hpp"
#include "save_folder_fixture.hpp"
#include "world/item.hpp"

namespace {

using game::editor_base_function;

class editor_base_function_test : public save_folder_fixture {};

TEST_F(editor_base_function_test, a_record_is_plain_json_at_a_full_path_and_reads_back) {
  // The fixture does not make its folder, so the test does it before writing.
  std::filesystem::create_directories(data_folder_);
  const auto path = data_folder_ / "pill.json";
  game::item pill;
  pill.id = 4;
  pill.name = "聚气丹";
  editor_base_function::save_data(pill, path);
  const auto bytes = read_file(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), game::json::to_text(pill));
  const auto back = editor_base_function::load_data<game::item>(path);
  EXPECT_EQ(back.id, 4);
  EXPECT_EQ(back.name, "聚气丹");
  // An optional member that was never set must come back unset, not as an empty value.
  EXPECT_FALSE(back.info.has_value());
}

TEST_F(editor_base_function_test, a_missing_file_or_a_text_that_does_not_fit_fails) {
  std::filesystem::create_directories(data_folder_);
  // Unlike base_save::load_data, a missing file is an error here and no default takes its place.
  EXPECT_THROW(editor_base_function::load_data<game::item>(data_folder_ / "nowhere.json"), game::save_error);
  editor_base_function::save_text(R"({"id":"four"})", data_folder_ / "bad.json");
  EXPECT_THROW(editor_base_function::load_data<game::item>(data_folder_ / "bad.json"), game::save_error);
}

}  // namespace
