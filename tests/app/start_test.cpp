/*
 * Runs the real program as a child process and judges it only from outside, by its exit code, its
 * output streams and its answers on the local port. Every test works in its own temporary folder,
 * where saves and altered copies of the content go, so the shipped content is only read. The tests
 * that reach a running game ask for port 0, read the real port and then the token from the printed
 * address, and need both for their requests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "lifesim_process.hpp"
#include "tests/front/page_client.hpp"

namespace {

using app_test::lifesim_process;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, gone with the test.
struct scratch {
  // The process id keeps test programs that run at the same time apart. Within one process the
  // path is the same each time, so only one scratch may be alive at once.
  fs::path root = fs::temp_directory_path() / ("lifesim-start-" + std::to_string(::getpid()));
  scratch() { fs::create_directories(root); }
  // Tests declare their scratch before their processes, so the processes are destroyed first and
  // the folder goes last.
  ~scratch() { fs::remove_all(root); }
};

// A copy of the shipped settings and text assets in `folder`, for a case to break one thing of.
fs::path content_copy(const fs::path& folder) {
  // The folder must exist first, since copy_file does not create the parents of its target.
  fs::create_directories(folder);
  fs::copy_file(LIFESIM_SOURCE_DIR "/content/settings.ini", folder / "settings.ini");
  fs::copy(LIFESIM_SOURCE_DIR "/content/text", folder / "text", fs::copy_options::recursive);
  return folder;
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before a
// program is started on it.
void write_text(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }

// The checked start: a set-up the game cannot run with ends before any address is printed, with
// one line that names the folder, file or setting and says what is wrong.
TEST(checked_start, a_bad_data_or_content_folder_ends_the_program_with_its_reason) {
  scratch place;
  // A path below a regular file can never become a folder, which makes the first case fail whoever
  // runs the test.
  std::ofstream(place.root / "a_file") << "not a folder";
  fs::create_directories(place.root / "empty_content");
  // Each copy gets exactly one fault, so the reason printed can come from nothing else.
  auto broken = content_copy(place.root / "broken_content");
  write_text(broken / "text" / "buff.json", "[{\"id\": 1,");
  auto missing = content_copy(place.root / "missing_asset");
  fs::remove(missing / "text" / "buff.json");
  auto deep = content_copy(place.root / "deep_asset");
  // The brackets balance, so this is well-formed JSON and only its depth, 300 against a limit of
  // 256, can have it refused.
  write_text(deep / "text" / "buff.json", std::string(300, '[') + std::string(300, ']'));
  auto bad_key = content_copy(place.root / "bad_key");
  std::ifstream shipped(LIFESIM_SOURCE_DIR "/content/settings.ini");
  std::string settings;
  // Only the KEY_64 line changes, to a value of 5 characters where 8 are required; the other
  // settings stay as shipped.
  for (std::string line; std::getline(shipped, line);) settings += (line.starts_with("KEY_64") ? "KEY_64 = short" : line) + "\n";
  write_text(bad_key / "settings.ini", settings);
  // The content cases share a data folder that can be made, so they get past the data folder
  // check.
  auto good_data = (place.root / "data").string();
  auto content = [&](const fs::path& folder) { return std::vector<std::string>{"--data-dir", good_data, "--content-dir", folder.string()}; };
  struct case_ {
    std::vector<std::string> arguments;
    std::string reason;
  } cases[] = {
      {{"--data-dir", (place.root / "a_file" / "saves").string()}, "cannot make the data folder"},
      {{"--data-dir", "/proc/lifesim-saves"}, "cannot make the data folder '/proc/lifesim-saves'"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty path"},
      {content(place.root / "missing"), "the content folder"},
      {content(place.root / "empty_content"), "no readable settings.ini"},
      {content(broken), "buff.json' is not JSON the game reads"},
      {content(missing), "is incomplete: content asset missing: " + (missing / "text" / "buff.json").string()},
      {content(deep), "buff.json' is not JSON the game reads: malformed JSON text: the text nests deeper than 256"},
      {content(bad_key), "the setting KEY_64 must be exactly 8 ASCII characters"},
  };
  for (auto& c : cases) {
    auto arguments = c.arguments;
    // With port 0 the system picks a free port, so no case can end with 1 merely because a port
    // was taken.
    arguments.insert(arguments.end(), {"--no-open", "--port", "0"});
    lifesim_process game(arguments);
    EXPECT_EQ(game.wait(std::chrono::seconds(20)), 1) << c.reason;
    auto said = game.err();
    EXPECT_THAT(said, HasSubstr(c.reason));
    // Exactly one line break means one line of reason, with no second message before or after it.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(game.out().find("play at"), std::string::npos) << c.reason;
  }
  // Here the data folder is itself a regular file, and headless mode must end with 1 as well.
  lifesim_process headless({"--headless", "--data-dir", (place.root / "a_file").string()});
  EXPECT_EQ(headless.wait(std::chrono::seconds(20)), 1);
}

TEST(checked_start, a_second_game_on_a_used_port_says_so_and_the_first_plays_on) {
  scratch place;
  auto data = (place.root / "data").string();
  lifesim_process first({"--no-open", "--port", "0", "--data-dir", data, "--test-scene"});
  int port = first.printed_port(std::chrono::seconds(30));
  ASSERT_NE(port, 0) << first.err();
  // The second game gets the number the system gave the first, so the clash is certain without a
  // fixed port in the test.
  lifesim_process second({"--no-open", "--port", std::to_string(port), "--data-dir", data, "--test-scene"});
  EXPECT_EQ(second.wait(std::chrono::seconds(20)), 1);
  EXPECT_THAT(second.err(), HasSubstr("port " + std::to_string(port) + " on 127.0.0.1 is already in use"));
  EXPECT_THAT(second.err(), HasSubstr("--port"));
  EXPECT_EQ(second.out().find("play at"), std::string::npos);
  // An empty result means the first game is still running after the 200 ms; an exit code here
  // would mean that the second start ended it.
  EXPECT_EQ(first.wait(std::chrono::milliseconds(200)), std::nullopt);
  auto printed = first.out();
  // "?token=" is 7 characters long, and the token is the 32 characters after it.
  auto token = printed.substr(printed.find("?token=") + 7, 32);
  // A served page shows that the first game still answers, which a live process alone would not
  // prove.
  EXPECT_EQ(page_test::status_of(port, page_test::get_request(port, "/?token=" + token)), 200);
  first.stop();
  EXPECT_EQ(first.wait(std::chrono::seconds(1)), 0);
}

// The music the build made is served beside the pack's own sounds, as Ogg, and the page is told
// that it is there, so it asks for it.
TEST(served_media, the_program_serves_the_built_music_clip_as_audio_ogg) {
  scratch place;
  lifesim_process game({"--no-open", "--port", "0", "--data-dir", (place.root / "data").string(), "--test-scene"});
  int port = game.printed_port(std::chrono::seconds(30));
  ASSERT_NE(port, 0) << game.err();
  auto printed = game.out();
  auto token = printed.substr(printed.find("?token=") + 7, 32);

  page_test::raw_connection connection(port);
  connection.send(page_test::get_request(port, "/sounds/music?token=" + token));
  auto answer = connection.read_all();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer.substr(0, 200);
  EXPECT_THAT(answer, HasSubstr("Content-Type: audio/ogg\r\n"));
  std::ifstream clip(LIFESIM_MUSIC_CLIP, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(clip), {});
  // A clip that cannot be opened reads as an empty string, which an empty body would match; the
  // Ogg page mark rules that out before the comparison.
  ASSERT_TRUE(bytes.starts_with("OggS"));
  auto body = answer.find("\r\n\r\n");
  // The headers end at the first blank line, and the 4 skips its "\r\n\r\n". The npos test comes
  // first because npos + 4 would wrap round to 3.
  EXPECT_TRUE(body != std::string::npos && answer.substr(body + 4) == bytes) << "the body is the built clip";

  page_test::page_client page(port, token);
  auto hello = page.read();
  // The comparison is exact, so a missing, extra or reordered name fails it.
  EXPECT_EQ(hello["sounds"], nlohmann::json::array({"music", "tap"}));
  game.stop();
}

}  // namespace
