/*
 * Keeps the files table of docs/content.md and the asset pack in step, by comparing two sets of
 * file names in both directions. Files that the title menu reads itself are exempt from the pack,
 * but must be documented and exist on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/fresh_installation.hpp"
#include "world/content_pack.hpp"

namespace {

using ::testing::IsEmpty;

// The files that the title menu reads itself: the docs list them, the pack does not hold them.
const std::set<std::string> read_by_the_title_menu = {"combo_handbook_class.json", "achievement_handbook_class.json"};

// The file names that the first column of the files table of docs/content.md names.
std::set<std::string> documented_files() {
  std::ifstream in(test_support::source_folder() / "docs" / "content.md");
  std::string line;
  bool in_section = false;
  std::set<std::string> files;
  const std::regex file_name("`([a-z_]+(?:_N)?\\.(?:json|txt))`");
  while (std::getline(in, line)) {
    // Any other second-level heading closes the section; deeper headings do not match the prefix
    // and leave it open.
    if (line.rfind("## ", 0) == 0) in_section = line == "## The files";
    if (!in_section || line.rfind("| ", 0) != 0) continue;
    const std::string first_cell = line.substr(0, line.find(" | ", 1));
    // The iterator points into first_cell, so that string must be a named variable that outlives
    // the loop.
    for (std::sregex_iterator at(first_cell.begin(), first_cell.end(), file_name), end; at != end; ++at) {
      files.insert((*at)[1]);
    }
  }
  return files;
}

// How the docs name an asset: a numbered asset as stem_N.json.
std::string documented_name(const game::content_asset& asset) {
  // The parts of a numbered asset share one table entry, and the set folds them into one name.
  return asset.numbered != nullptr ? std::string(asset.stem) + "_N.json" : asset.file_name();
}

TEST(content_docs, the_files_table_names_every_asset_of_the_pack_and_no_other) {
  const std::set<std::string> documented = documented_files();
  // An unreadable file or a renamed heading yields an empty set; stopping here avoids reporting
  // the whole pack as undocumented.
  ASSERT_FALSE(documented.empty()) << "no files table in docs/content.md";

  std::set<std::string> in_the_pack;
  std::set<std::string> undocumented;
  for (const game::content_asset& asset : game::content_assets) {
    in_the_pack.insert(documented_name(asset));
    if (!documented.count(documented_name(asset))) undocumented.insert(documented_name(asset));
  }
  EXPECT_THAT(undocumented, IsEmpty()) << "assets of content_assets missing from the table";

  std::set<std::string> unknown;
  for (const std::string& file : documented) {
    // Names are collected before the check, so a failure lists them together.
    if (!in_the_pack.count(file) && !read_by_the_title_menu.count(file)) unknown.insert(file);
  }
  EXPECT_THAT(unknown, IsEmpty()) << "files in the table that the pack does not hold";

  for (const std::string& handbook : read_by_the_title_menu) {
    EXPECT_TRUE(documented.count(handbook)) << handbook;
    EXPECT_TRUE(std::filesystem::exists(test_support::content_folder() / "text" / handbook)) << handbook;
  }
}

}  // namespace
