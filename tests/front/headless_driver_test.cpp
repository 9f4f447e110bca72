/*
 * Sends JSON commands to the headless driver over a runtime that holds the test scene, then checks
 * both the answer and what the scene shows afterwards. Most tests go through `ask`, which hands
 * the driver one command and parses its answer; the tests of whole sessions feed `driver.run` a
 * stream of lines and read the answers back from another stream. Runtime and driver are made anew
 * for each test, but the log echo and the quit request live outside them and have to be put back
 * by hand.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/app.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "engine/ui/button.hpp"
#include "front/headless_driver.hpp"
#include "front/test_scene.hpp"

namespace {

using nlohmann::json;

struct headless : ::testing::Test {
  engine::runtime rt;
  // Built from `rt`, so it must stay declared after it: members are constructed in order of
  // declaration and destroyed in reverse.
  front::headless_driver driver{rt};
  void SetUp() override {
    engine::log::set_echo(false);
    // Registration comes before `start`, so that the runtime has a scene to start; the tests
    // expect `front_test` to be there without any further command.
    front::register_test_scene(rt);
    rt.start(0);
  }
  void TearDown() override { engine::log::set_echo(true); }

  // The command goes in as text, so the driver's own parsing is part of what each call tests.
  json ask(const json& command) { return driver.answer(command.dump()); }
  std::vector<std::string> texts() { return ask({{"cmd", "texts"}}).at("texts"); }
  // Compares whole texts, not parts: `shows("问候")` is not met by a label that reads 问候了 1 次.
  bool shows(const std::string& words) {
    auto all = texts();
    return std::find(all.begin(), all.end(), words) != all.end();
  }
  // Gives 0 when no object has the name. The walk never stops early, so the test for 0 is what
  // makes the first match win. Hidden objects are met too, and the refusal test needs that to get
  // the id of `secret_button`.
  std::uint64_t id_of(const std::string& name) {
    std::uint64_t id = 0;
    rt.walk_all([&](const engine::game_object& node) {
      if (node.name == name && id == 0) id = node.id();
      return engine::game_object::walk_step::go_on;
    });
    return id;
  }
};

TEST_F(headless, runs_frames_on_its_manual_clock) {
  EXPECT_EQ(rt.frame_count(), 0);
  auto frames = ask({{"cmd", "frames"}, {"n", 3}});
  EXPECT_EQ(frames["ok"], true);
  EXPECT_EQ(frames["frame"], 3);
  auto advanced = ask({{"cmd", "advance"}, {"seconds", 0.5}});
  // Half a second on the manual clock is 30 frames of 1/60 s, so the count goes from 3 to 33 and
  // the time to 0.05 + 0.5 = 0.55.
  EXPECT_EQ(advanced["frame"], 3 + 30);
  EXPECT_NEAR(advanced["time"].get<double>(), 3.0 / 60 + 0.5, 1e-6);
  // A missing count, a negative one, a fraction, a number given as a string and a span that is far
  // too long; the frame count after the loop shows that none of them ran a frame, not even in
  // part.
  for (auto& bad : {json{{"cmd", "frames"}}, json{{"cmd", "frames"}, {"n", -1}}, json{{"cmd", "frames"}, {"n", 1.5}},
                    json{{"cmd", "advance"}, {"seconds", "1"}}, json{{"cmd", "advance"}, {"seconds", 1e9}}}) {
    EXPECT_EQ(ask(bad)["ok"], false) << bad;
  }
  EXPECT_EQ(rt.frame_count(), 33);
}

TEST_F(headless, tree_is_the_pages_snapshot_with_a_version) {
  auto first = ask({{"cmd", "tree"}});
  EXPECT_EQ(first["ok"], true);
  EXPECT_EQ(first["snapshot"]["scene"], "front_test");
  EXPECT_EQ(first["snapshot"]["roots"][0]["name"], "canvas");
  EXPECT_EQ(first["snapshot"].dump().find("secret_button"), std::string::npos);  // hidden
  // Asking again without a change keeps the version, so a client can compare versions to learn
  // whether anything moved; the click then has to raise it.
  EXPECT_EQ(ask({{"cmd", "tree"}})["version"], first["version"]);
  ask({{"cmd", "click"}, {"text", "问候"}});
  EXPECT_GT(ask({{"cmd", "tree"}})["version"], first["version"]);
}

TEST_F(headless, the_tree_line_it_writes_is_its_answer) {
  // Puts a fractional number into the tree, so that the comparison below also covers how such a
  // number is written.
  ask({{"cmd", "set"}, {"name", "log_view"}, {"value", 0.5}});
  // The same command in two spellings, the second with extra blanks, must give the same line.
  std::istringstream in("{\"cmd\":\"tree\"}\n  {\"cmd\" : \"tree\"}\n");
  std::ostringstream out;
  driver.run(in, out);
  std::istringstream lines(out.str());
  std::string line;
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(json::parse(line), ask({{"cmd", "tree"}}));
    // Stricter than the JSON comparison above: the order of members and the form of numbers must
    // match as well.
    EXPECT_EQ(line, driver.answer_text(R"({"cmd":"tree"})"));
  }
  EXPECT_FALSE(std::getline(lines, line));
}

TEST_F(headless, texts_are_plain_and_in_drawing_order) {
  auto all = texts();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0], "控件试验\n每种控件一件");
  EXPECT_EQ(all[1], "问候");
  EXPECT_EQ(all[2], "尚未问候");
  // The tag is expected as literal characters within the words.
  EXPECT_TRUE(shows("<script>alert(1)</script> 朱砂 大字 斜体 粗体"));
  EXPECT_FALSE(shows("秘密"));
}

TEST_F(headless, buttons_lists_only_those_a_person_could_press) {
  auto list = ask({{"cmd", "buttons"}})["buttons"];
  std::vector<std::string> captions;
  for (auto& b : list) captions.push_back(b["caption"]);
  // The locked and the hidden button are missing here. 知道了 stands once although two boxes have
  // such a button, because the popup is not open yet.
  EXPECT_EQ(captions, (std::vector<std::string>{"问候", "按住", "鸣钟", "退出", "知道了", "弹窗"}));
  EXPECT_EQ(list[0]["name"], "greet_button");
  EXPECT_EQ(list[0]["id"], id_of("greet_button"));
}

TEST_F(headless, click_by_caption_name_or_id_applies_at_once) {
  EXPECT_EQ(ask({{"cmd", "click"}, {"text", "问候"}})["ok"], true);
  // No frame is asked for between the click and this check, so the label must have changed by the
  // time the click is answered.
  EXPECT_TRUE(shows("问候了 1 次"));
  ask({{"cmd", "click"}, {"name", "greet_button"}});
  ask({{"cmd", "click"}, {"id", id_of("greet_button")}});
  EXPECT_TRUE(shows("问候了 3 次"));
}

// A listener that throws has not done what the click asked: the answer says so with its words,
// while the control's other listeners still ran.
TEST_F(headless, a_click_whose_listener_throws_is_answered_with_the_failure) {
  rt.find_by_id(id_of("greet_button"))->get_component<engine::button>()->on_click.add_listener([] {
    throw std::runtime_error("墨迹未干");
  });
  auto answer = ask({{"cmd", "click"}, {"text", "问候"}});
  EXPECT_EQ(answer["ok"], false);
  EXPECT_NE(answer.value("error", "").find("a listener failed: std::runtime_error: 墨迹未干"), std::string::npos) << answer;
  EXPECT_TRUE(shows("问候了 1 次"));
  // The failure belongs to the one click that met it; the next command starts clean.
  EXPECT_EQ(ask({{"cmd", "click"}, {"text", "鸣钟"}})["ok"], true);
}

TEST_F(headless, refuses_controls_that_are_missing_hidden_or_locked) {
  struct case_ {
    json command;
    std::string reason;
  };
  // Each way of naming a control fails in its own words. A caption is sought among usable buttons
  // only, so the locked one counts as not found, while its name finds it and reports the lock. An
  // id can tell a hidden control from one that does not exist. Exactly one way must be given, and
  // `set` does not accept a caption.
  for (auto& c : std::vector<case_>{
           {{{"cmd", "click"}, {"text", "不存在"}}, "no shown interactable button"},
           {{{"cmd", "click"}, {"text", "锁定"}}, "no shown interactable button"},
           {{{"cmd", "click"}, {"name", "locked_button"}}, "not interactable"},
           {{{"cmd", "click"}, {"name", "secret_button"}}, "no shown button named"},
           {{{"cmd", "click"}, {"id", id_of("secret_button")}}, "hidden"},
           {{{"cmd", "click"}, {"id", 999999}}, "no such control"},
           {{{"cmd", "click"}, {"id", id_of("greeting")}}, "not that kind of control"},
           {{{"cmd", "click"}}, "name the control"},
           {{{"cmd", "click"}, {"text", "问候"}, {"name", "greet_button"}}, "name the control"},
           {{{"cmd", "set"}, {"name", "greeting"}, {"value", 1}}, "no shown control named"},
           {{{"cmd", "set"}, {"text", "x"}, {"value", 1}}, "name the control"},
           {{{"cmd", "set"}, {"name", "volume_slider"}}, "missing \"value\""},
           {{{"cmd", "set"}, {"name", "volume_slider"}, {"value", "loud"}}, "number"},
           {{{"cmd", "set"}, {"name", "sound_toggle"}, {"value", "on"}}, "true or false"},
           {{{"cmd", "set"}, {"name", "name_input"}, {"value", 3}}, "string"},
           {{{"cmd", "set"}, {"name", "realm_dropdown"}, {"value", "元婴"}}, "no option"},
           {{{"cmd", "set"}, {"name", "realm_dropdown"}, {"value", 3}}, "index"},
       }) {
    auto answer = ask(c.command);
    EXPECT_EQ(answer["ok"], false) << c.command;
    EXPECT_NE(answer.value("error", "").find(c.reason), std::string::npos) << c.command << " -> " << answer;
  }
  // None of the refused clicks reached the greeting button, not even the one whose caption and
  // name both point to it.
  EXPECT_TRUE(shows("尚未问候"));
}

// The popup blocks input: the driver, like a mouse, reaches only what lies on top of it.
TEST_F(headless, only_the_top_layer_acts) {
  ask({{"cmd", "click"}, {"text", "弹窗"}});
  ASSERT_TRUE(shows("弹窗已开"));
  auto list = ask({{"cmd", "buttons"}})["buttons"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["name"], "popup_close_button");
  // By name or by caption, click or set, the answer must give the path of the panel in the way.
  for (auto& covered : {json{{"cmd", "click"}, {"name", "tip_button"}}, json{{"cmd", "click"}, {"text", "问候"}},
                        json{{"cmd", "set"}, {"name", "volume_slider"}, {"value", 3}}}) {
    auto answer = ask(covered);
    EXPECT_EQ(answer["ok"], false) << covered;
    EXPECT_NE(answer.value("error", "").find("control covered by a panel: canvas/"), std::string::npos) << answer;
  }
  // Two boxes say 知道了: the one on top is the one clicked.
  EXPECT_EQ(ask({{"cmd", "click"}, {"text", "知道了"}})["ok"], true);
  EXPECT_TRUE(shows("弹窗已关"));
  EXPECT_TRUE(shows("提示未读"));
  EXPECT_TRUE(shows("尚未问候"));
  EXPECT_EQ(ask({{"cmd", "click"}, {"text", "知道了"}})["ok"], true);
  EXPECT_TRUE(shows("提示已读"));
}

TEST_F(headless, a_quit_from_the_game_ends_the_session_after_its_frame) {
  std::istringstream in("{\"cmd\":\"click\",\"text\":\"退出\"}\n{\"cmd\":\"frames\",\"n\":1}\n");
  std::ostringstream out;
  driver.run(in, out);
  // A single line of output: the click is answered, the `frames` command after it is not. The text
  // is compared as written, with `id` before `ok`, since the JSON library sorts members by key.
  EXPECT_EQ(out.str(), "{\"id\":" + std::to_string(id_of("quit_button")) + ",\"ok\":true}\n");
  EXPECT_TRUE(driver.finished());
  // The quit request is kept by `engine::app`, not by `rt`, so it would carry over into the next
  // test.
  engine::app::reset_quit();
}

TEST_F(headless, a_line_past_the_limit_is_refused_unread_and_the_session_goes_on) {
  // Three MiB without a line break. The rest of that line has to be passed over up to its newline,
  // or the click after it would be lost or read as more of the same.
  std::string input(3 * 1024 * 1024, 'x');
  input += "\n{\"cmd\":\"click\",\"text\":\"问候\"}\n";
  std::istringstream in(input);
  std::ostringstream out;
  driver.run(in, out);
  std::istringstream lines(out.str());
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_NE(json::parse(first)["error"].get<std::string>().find("too long"), std::string::npos);
  EXPECT_EQ(json::parse(second)["ok"], true);
  EXPECT_TRUE(shows("问候了 1 次"));
}

TEST_F(headless, a_nul_in_a_name_does_not_cut_the_error) {
  // The length is given because a plain literal would end at the NUL: 3 bytes for 无, 1 for the NUL
  // and 6 for the other two characters make 10.
  auto answer = ask({{"cmd", "click"}, {"text", std::string("无\0此钮", 10)}});
  EXPECT_EQ(answer["error"], "no shown interactable button says '" + std::string("无\0此钮", 10) + "'");
}

TEST_F(headless, set_moves_each_kind_of_control_and_fires_its_listeners) {
  EXPECT_EQ(ask({{"cmd", "set"}, {"name", "volume_slider"}, {"value", 7}})["ok"], true);
  ask({{"cmd", "set"}, {"name", "name_input"}, {"value", "青禾"}});
  ask({{"cmd", "set"}, {"name", "sound_toggle"}, {"value", true}});
  ask({{"cmd", "set"}, {"name", "realm_dropdown"}, {"value", "金丹"}});
  EXPECT_TRUE(shows("音量 7"));
  EXPECT_TRUE(shows("姓名：青禾"));
  EXPECT_TRUE(shows("声音 开"));
  EXPECT_TRUE(shows("境界：金丹"));
  // A dropdown takes an option's words or its index; index 1 is 筑基.
  ask({{"cmd", "set"}, {"id", id_of("realm_dropdown")}, {"value", 1}});
  EXPECT_TRUE(shows("境界：筑基"));

  // No label is checked for this one, so its new position is read from the tree.
  ask({{"cmd", "set"}, {"name", "log_view"}, {"value", 0.5}});
  auto tree = ask({{"cmd", "tree"}}).dump();
  EXPECT_NE(tree.find(R"("position":0.5)"), std::string::npos);
}

TEST_F(headless, press_and_release_serve_hold_buttons) {
  ask({{"cmd", "press"}, {"text", "按住"}});
  EXPECT_TRUE(shows("按住中"));
  // The button stays held from one command to the next, and the two may name it in different ways.
  ask({{"cmd", "release"}, {"name", "hold_button"}});
  EXPECT_TRUE(shows("已松开"));
}

TEST_F(headless, log_gives_the_lines_since_the_last_call) {
  engine::log::warning("墨迹未干", "test");
  auto lines = ask({{"cmd", "log"}})["lines"];
  // The line arrives although the echo is off, and asking empties the list, so the second call
  // finds nothing.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], json({{"kind", "warning"}, {"text", "墨迹未干"}, {"context", "test"}}));
  EXPECT_TRUE(ask({{"cmd", "log"}})["lines"].empty());
}

TEST_F(headless, bad_lines_get_an_error_and_the_driver_goes_on) {
  std::istringstream in("not json\n[1]\n{\"n\":1}\n{\"cmd\":\"dance\"}\n\n{\"cmd\":\"click\",\"text\":\"问候\"}\n"
                        "{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"n\":1}\n");
  std::ostringstream out;
  driver.run(in, out);
  std::vector<json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  // Eight lines go in: four bad ones, a blank, a click, the quit and one after it. Four errors and
  // two good answers come out.
  ASSERT_EQ(answers.size(), 6u);  // the blank line is skipped, nothing is read after quit
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(answers[i]["ok"], false);
    EXPECT_TRUE(answers[i]["error"].is_string());
  }
  EXPECT_NE(answers[3]["error"].get<std::string>().find("unknown command"), std::string::npos);
  EXPECT_EQ(answers[4]["ok"], true);
  EXPECT_EQ(answers[5], json({{"ok", true}}));
  EXPECT_TRUE(driver.finished());
  EXPECT_TRUE(shows("问候了 1 次"));
}

}  // namespace
