#include <gtest/gtest.h>

#include <httplib.h>

#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "front/input_decoder.hpp"
#include "front/web_server.hpp"

namespace {

using nlohmann::json;

constexpr const char* token = "00112233445566778899aabbccddeeff";

// A server on a free loopback port, with an input sink that keeps what arrives.
struct serving : ::testing::Test {
  front::snapshot_store snapshots;
  std::mutex lock;
  std::vector<engine::input_event> posted;
  front::web_server server{snapshots,
                           [this](engine::input_event e) {
                             std::lock_guard guard(lock);
                             posted.push_back(std::move(e));
                           },
                           LIFESIM_SOURCE_DIR "/content", token};
  int port = 0;
  std::unique_ptr<httplib::Client> client;

  void SetUp() override {
    snapshots.publish(R"({"scene":"s","roots":[]})");
    server.set_poll_patience(std::chrono::milliseconds(50));
    port = server.bind("127.0.0.1", 0);
    server.start();
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
  }
  void TearDown() override { server.stop(); }

  static std::string with_token(const std::string& path) {
    return path + (path.find('?') == std::string::npos ? "?" : "&") + "token=" + token;
  }
  std::size_t posted_count() {
    std::lock_guard guard(lock);
    return posted.size();
  }
};

TEST_F(serving, refuses_requests_without_the_token_or_from_a_foreign_host) {
  for (const char* path : {"/", "/page.js", "/snapshot?since=0", "/nowhere", "/?token=wrong"}) {
    auto answer = client->Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 403) << path;
  }
  auto foreign = client->Get(with_token("/"), {{"Host", "attacker.example:" + std::to_string(port)}});
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 403);
  auto post = client->Post("/input", R"({"kind":"pointer"})", "application/json");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 403);
  EXPECT_EQ(posted_count(), 0u);
}

TEST_F(serving, serves_the_page_with_its_token_and_a_strict_policy) {
  auto page = client->Get(with_token("/"));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find(std::string("/page.js?token=") + token), std::string::npos);
  EXPECT_EQ(page->body.find("{{token}}"), std::string::npos);
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);
  for (const char* file : {"/page.js", "/page.css"}) {
    auto answer = client->Get(with_token(file));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << file;
    EXPECT_FALSE(answer->body.empty()) << file;
  }
}

TEST_F(serving, long_poll_answers_a_newer_snapshot_or_unchanged) {
  auto behind = client->Get(with_token("/snapshot?since=0"));
  ASSERT_TRUE(behind);
  EXPECT_EQ(json::parse(behind->body), json::parse(R"({"version":1,"snapshot":{"scene":"s","roots":[]}})"));
  auto current = client->Get(with_token("/snapshot?since=1"));
  ASSERT_TRUE(current);
  EXPECT_EQ(json::parse(current->body), json::parse(R"({"version":1,"unchanged":true})"));
  auto nonsense = client->Get(with_token("/snapshot?since=-1"));
  ASSERT_TRUE(nonsense);
  EXPECT_EQ(nonsense->status, 400);
}

TEST_F(serving, posts_good_input_and_turns_bad_input_away) {
  auto good = client->Post(with_token("/input"), R"({"kind":"slide","id":12,"value":0.5})", "application/json");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->status, 200);
  ASSERT_EQ(posted_count(), 1u);
  EXPECT_EQ(posted[0].what, engine::input_event::kind::slide);
  EXPECT_EQ(posted[0].target, 12u);
  EXPECT_EQ(posted[0].number, 0.5);

  auto bad = client->Post(with_token("/input"), R"({"kind":"slide","id":12})", "application/json");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(json::parse(bad->body)["ok"], false);
  auto huge = client->Post(with_token("/input"), std::string(front::input_body_limit + 1, ' '), "application/json");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
  EXPECT_EQ(posted_count(), 1u);
}

TEST_F(serving, media_names_outside_the_pattern_are_not_found) {
  for (const char* path : {"/pictures/missing.png", "/pictures/..%2Fsettings.png", "/sounds/a.b", "/sounds/"}) {
    auto answer = client->Get(with_token(path));
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
  }
}

}  // namespace
