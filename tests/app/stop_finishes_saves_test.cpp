#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "lifesim_process.hpp"
#include "tests/support/fresh_installation.hpp"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

json click(const std::string& text) { return {{"cmd", "click"}, {"text", text}}; }
json click_name(const std::string& name) { return {{"cmd", "click"}, {"name", name}}; }
json frames(int n) { return {{"cmd", "frames"}, {"n", n}}; }

// From the title to a new life whose main screen is free to press, as a player gets there.
const std::vector<json> to_a_new_life = {
    frames(3), click("开始转生"), frames(3), click("知道了"), click("知道了"), click("人族"), frames(2),
    click_name("deskill_button"), click_name("sure_select_deskill_button"), frames(2), click("随机分配"),
    click_name("sure_add_point_button"), frames(30), click("知道了"), frames(5),
    click_name("select_button"), frames(2), click_name("select_button"), frames(2),
    click_name("select_button"), frames(2), click_name("select_button"), frames(2),
};

// A headless session fed through a named pipe: the test sends each command when it chooses and
// can stop the program between two of them, as a person at the terminal would.
class piped_session {
public:
  piped_session(const std::filesystem::path& data, const std::filesystem::path& pipe)
      : pipe_(make_pipe(pipe)),
        // A command sent after the program ended must fail, not end the test.
        pipe_signal_ignored_(::signal(SIGPIPE, SIG_IGN) != SIG_ERR),
        game_({"--headless", "--data-dir", data.string(), "--seed", "7"}, pipe.string()),
        commands_(::open(pipe.c_str(), O_WRONLY | O_CLOEXEC)) {}
  ~piped_session() {
    if (commands_ >= 0) ::close(commands_);
  }
  piped_session(const piped_session&) = delete;
  piped_session& operator=(const piped_session&) = delete;

  // Sends the commands and waits for all their answers; the answers, in order.
  std::vector<json> send(const std::vector<json>& commands) {
    std::string lines;
    for (const json& c : commands) lines += c.dump() + '\n';
    EXPECT_EQ(::write(commands_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    sent_ += commands.size();
    const auto until = std::chrono::steady_clock::now() + 120s;
    std::vector<json> answers = this->answers();
    while (answers.size() < sent_ && std::chrono::steady_clock::now() < until && !game_.wait(0ms)) {
      std::this_thread::sleep_for(5ms);
      answers = this->answers();
    }
    EXPECT_EQ(answers.size(), sent_) << game_.err();
    return {answers.end() - static_cast<std::ptrdiff_t>(std::min(commands.size(), answers.size())), answers.end()};
  }

  app_test::lifesim_process& program() { return game_; }
  pid_t pid() const { return game_.pid(); }

private:
  static std::filesystem::path make_pipe(const std::filesystem::path& pipe) {
    if (::mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + pipe.string());
    return pipe;
  }
  std::vector<json> answers() const {
    std::vector<json> found;
    std::istringstream lines(game_.out());
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '}') found.push_back(json::parse(line));
    }
    return found;
  }

  std::filesystem::path pipe_;
  bool pipe_signal_ignored_;
  app_test::lifesim_process game_;
  int commands_;
  std::size_t sent_ = 0;
};

struct stop_test : ::testing::Test {
  test_support::fresh_installation installation{"stop"};
  std::filesystem::path folder = installation.data_folder();
  std::filesystem::path data = folder / "data";
  std::filesystem::path life_folder = data / "game_data" / "save_data1";

  void SetUp() override { std::filesystem::create_directories(folder); }

  static std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A fresh start of the program that continues the saved life: what its main screen shows.
  std::vector<std::string> continued_texts() {
    const auto input = folder / "continue.jsonl";
    {
      std::ofstream out(input);
      for (const json& c : {frames(3), click("继续游戏"), frames(5), click_name("load_button"), frames(60),
                            json{{"cmd", "texts"}}, json{{"cmd", "quit"}}}) {
        out << c.dump() << '\n';
      }
    }
    app_test::lifesim_process game({"--headless", "--data-dir", data.string(), "--seed", "7"}, input.string());
    EXPECT_EQ(game.wait(120s), 0) << game.err();
    std::vector<json> answers;
    std::istringstream lines(game.out());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    EXPECT_EQ(answers.size(), 7u);
    if (answers.size() < 6) return {};
    for (const json& a : answers) EXPECT_TRUE(a.at("ok").get<bool>()) << a.dump();
    return answers.at(5).at("texts").get<std::vector<std::string>>();
  }
};

// The calendar line of the main screen: the year of the life.
std::string calendar_of(const std::vector<std::string>& texts) {
  const auto found = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return t.size() < 24 && t.find("年") != std::string::npos && t.find('\n') == std::string::npos;
  });
  return found == texts.end() ? std::string() : *found;
}

// 存档 pressed and the program stopped at once, before its 0.5 s wait is over, by Ctrl-C, by a
// polite kill or by the session's own quit (0 here): the stop finishes the save, and a fresh
// start continues that very life.
TEST_F(stop_test, a_stop_right_after_the_save_control_finishes_the_save) {
  for (const int signal : {SIGINT, SIGTERM, 0}) {
    std::filesystem::remove_all(data);
    std::vector<std::string> shown;
    {
      piped_session session(data, folder / ("commands-" + std::to_string(signal)));
      session.send(to_a_new_life);
      shown = session.send({{{"cmd", "texts"}}}).at(0).at("texts").get<std::vector<std::string>>();
      ASSERT_TRUE(session.send({click("存档")}).at(0).at("ok").get<bool>()) << signal;
      ASSERT_FALSE(std::filesystem::exists(life_folder / "savedate.bin")) << "the save waits its 0.5 s";
      if (signal == 0) {
        session.send({{{"cmd", "quit"}}});
      } else {
        ::kill(session.pid(), signal);
      }
      EXPECT_EQ(session.program().wait(60s), 0) << signal << ": " << session.program().err();
      EXPECT_THAT(session.program().err(), ::testing::HasSubstr("finishing the save")) << signal;
    }
    EXPECT_TRUE(std::filesystem::exists(life_folder / "savedate.bin")) << signal;
    EXPECT_TRUE(std::filesystem::exists(life_folder / "otherdate.bin")) << signal;
    EXPECT_FALSE(std::filesystem::exists(life_folder / "savedate.bin.saving")) << signal;

    const std::vector<std::string> continued = continued_texts();
    EXPECT_THAT(continued, ::testing::Contains(::testing::HasSubstr("当前位置:"))) << signal;
    ASSERT_FALSE(calendar_of(shown).empty());
    EXPECT_EQ(calendar_of(continued), calendar_of(shown)) << signal << ": the same life, at the same year";
  }
}

// With nothing begun, a stop runs no frame and says nothing of saves.
TEST_F(stop_test, a_stop_with_no_save_begun_finishes_nothing) {
  piped_session session(data, folder / "commands");
  session.send({frames(3), click("开始转生"), frames(3)});
  ::kill(session.pid(), SIGINT);
  EXPECT_EQ(session.program().wait(60s), 0) << session.program().err();
  EXPECT_THAT(session.program().err(), ::testing::Not(::testing::HasSubstr("save")));
}

// A write that cannot end (its temporary file is a pipe nobody reads, as a hung disk would hold
// it): the stop waits for it until a second Ctrl-C, which ends the program at once and says what
// was not saved. The life saved before is still on disk, whole, and a fresh start continues it.
TEST_F(stop_test, a_second_ctrl_c_stops_at_once_and_says_what_was_not_saved) {
  std::string saved_before;
  std::vector<std::string> shown;
  {
    piped_session session(data, folder / "commands");
    session.send(to_a_new_life);
    session.send({click("存档"), {{"cmd", "advance"}, {"seconds", 1}}});
    shown = session.send({{{"cmd", "texts"}}}).at(0).at("texts").get<std::vector<std::string>>();
    ASSERT_THAT(shown, ::testing::Contains("存档成功"));
    saved_before = bytes_of(life_folder / "savedate.bin");
    ASSERT_EQ(::mkfifo((life_folder / "savedate.bin.saving").c_str(), 0600), 0);

    session.send({click("存档")});
    ::kill(session.pid(), SIGINT);
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (session.program().err().find("finishing the save") == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(session.program().wait(0ms)) << "the stop waits for the write";
    ::kill(session.pid(), SIGINT);
    EXPECT_EQ(session.program().wait(20s), 128 + SIGINT) << session.program().err();
    EXPECT_THAT(session.program().err(), ::testing::HasSubstr("not saved: 1 save of the life"));
  }
  EXPECT_EQ(bytes_of(life_folder / "savedate.bin"), saved_before);
  std::filesystem::remove(life_folder / "savedate.bin.saving");
  EXPECT_EQ(calendar_of(continued_texts()), calendar_of(shown));
}

}  // namespace
