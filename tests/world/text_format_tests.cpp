/*
 * Checks that compose fills numbered holes such as {0}, leaves other braces as text, and throws
 * when a hole's number has no argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "world/text_format.hpp"

namespace {

TEST(compose, fills_each_hole_and_leaves_every_other_brace_as_text) {
  struct row {
    const char* pattern;
    const char* want;
  };
  // {002} is read as hole 2, but four digits, as in {0001}, are left as text.
  const std::string owned = "青禾";
  for (const row r : {row{"{0}在{1}修炼", "青禾在山中修炼"}, row{"{1}{0}{1}", "山中青禾山中"},
                      row{"无洞之文", "无洞之文"}, row{"", ""}, row{"{}与{x}与{0", "{}与{x}与{0"},
                      row{"{{0}}", "{青禾}"}, row{"{0001}", "{0001}"}, row{"{002}号", "丹号"},
                      row{"尾{", "尾{"}, row{"}{0}{", "}青禾{"}}) {
    EXPECT_EQ(game::compose(r.pattern, {owned, std::string("山中"), "丹", "鼎"}), r.want) << r.pattern;
  }
  // Two digits form one number, the eleventh argument, not hole 1.
  EXPECT_EQ(game::compose("{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "十"}), "十");
}

TEST(compose, a_hole_past_the_arguments_is_an_error) {
  EXPECT_THROW(game::compose("{2}", {"一", "二"}), std::out_of_range);
  EXPECT_THROW(game::compose("{0}", {}), std::out_of_range);
}

}  // namespace
