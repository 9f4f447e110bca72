/*
 * Feeds JSON bodies to `front::decode_input` and checks that a good one yields an event with the
 * right fields, and a bad one no event but an error that tells why. Both tests walk a table, so a
 * new kind of input or a new refusal is one more row. No runtime is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "front/input_decoder.hpp"

namespace {

using kind = engine::input_event::kind;

TEST(input_decoding, reads_every_kind_the_page_posts) {
  struct good {
    std::string body;
    kind what;
    std::uint64_t target;
    double number;
    std::string words;
  };
  // What a body does not carry is expected as 0 or empty. A toggle's value arrives as a number, 1
  // for true and 0 for false, and `pointer` has no id, so its target is 0.
  for (auto& c : std::vector<good>{
           {R"({"kind":"click","id":7})", kind::click, 7, 0, ""},
           {R"({"kind":"press","id":7})", kind::press, 7, 0, ""},
           {R"({"kind":"release","id":7})", kind::release, 7, 0, ""},
           {R"({"kind":"toggle","id":3,"value":true})", kind::toggle, 3, 1, ""},
           {R"({"kind":"toggle","id":3,"value":false})", kind::toggle, 3, 0, ""},
           {R"({"kind":"slide","id":4,"value":0.25})", kind::slide, 4, 0.25, ""},
           {R"({"kind":"scroll","id":4,"value":1})", kind::scroll, 4, 1, ""},
           {R"({"kind":"choice","id":5,"value":2})", kind::choice, 5, 2, ""},
           {R"({"kind":"text","id":6,"text":"青禾"})", kind::text, 6, 0, "青禾"},
           {R"({"kind":"pointer"})", kind::pointer, 0, 0, ""},
           {R"({"kind":"audio_ended","id":9})", kind::audio_ended, 9, 0, ""},
       }) {
    auto decoded = front::decode_input(c.body);
    // An assertion that stops the test, because the lines below dereference the event.
    ASSERT_TRUE(decoded.event) << c.body << ": " << decoded.error;
    EXPECT_EQ(decoded.event->what, c.what) << c.body;
    EXPECT_EQ(decoded.event->target, c.target) << c.body;
    EXPECT_EQ(decoded.event->number, c.number) << c.body;
    EXPECT_EQ(decoded.event->words, c.words) << c.body;
  }
}

TEST(input_decoding, refuses_malformed_input_with_a_reason) {
  struct bad {
    std::string body;
    std::string reason;
  };
  // Each reason is only a part of the message. Bytes that are not UTF-8 count as a JSON error, not
  // as bad text. The last body has as many letters as the limit allows in all, so the JSON around
  // them takes it past.
  for (auto& c : std::vector<bad>{
           {"", "not JSON"},
           {"{\"kind\":\"click\",", "not JSON"},
           {"[1,2]", "JSON object"},
           {R"({"id":7})", "\"kind\""},
           {R"({"kind":7,"id":7})", "\"kind\""},
           {R"({"kind":"explode","id":7})", "unknown input kind"},
           {R"({"kind":"click"})", "needs \"id\""},
           {R"({"kind":"click","id":0})", "\"id\""},
           {R"({"kind":"click","id":-4})", "\"id\""},
           {R"({"kind":"click","id":2.5})", "\"id\""},
           {R"({"kind":"click","id":"7"})", "\"id\""},
           {R"({"kind":"click","id":7,"extra":1})", "unexpected member"},
           {R"({"kind":"toggle","id":7,"value":1})", "true or false"},
           {R"({"kind":"slide","id":7})", "needs \"value\""},
           {R"({"kind":"slide","id":7,"value":"big"})", "finite number"},
           {R"({"kind":"choice","id":7,"value":-1})", "index"},
           {R"({"kind":"choice","id":7,"value":1.5})", "index"},
           {R"({"kind":"choice","id":7,"value":99999999999})", "index"},
           {R"({"kind":"text","id":7,"text":5})", "string"},
           {"{\"kind\":\"text\",\"id\":7,\"text\":\"\xff\xfe\"}", "not JSON"},
           {std::string(R"({"kind":"text","id":7,"text":")") + std::string(front::input_body_limit, 'a') + "\"}", "too long"},
       }) {
    auto decoded = front::decode_input(c.body);
    EXPECT_FALSE(decoded.event) << c.body;
    // Only the start of the body is printed, as one of them is longer than the input limit.
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.body.substr(0, 60) << " -> " << decoded.error;
  }
}

}  // namespace
