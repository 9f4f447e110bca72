/*
 * Chooses the error panel's text from the two flags; test_build is tested first, so is_test_bug
 * counts only in a test build, and only the last text carries the entry's message and context.
 */
#include "shell/bug_report.hpp"

#include "world/text_format.hpp"

namespace game {

std::string bug_report_text(bool test_build, bool is_test_bug, const engine::log_entry& entry) {
  if (!test_build) {
    return "很不幸你遭遇了一个bug,如果不影响游玩可以通过下面清除按钮清除,如果无法游玩请尝试存档再进入看下是否可以解决这个问题"
           "(可以退出游戏再读档,自动存档已经把大部分内容存档了)。测试群的玩家会尽快把这个bug反馈给开发者修复的。";
  }
  if (!is_test_bug) {
    return "你遭遇了一个bug,由于不是bug版所以无法断定bug位置(可以退出游戏再读档,自动存档已经把大部分内容存档了)。";
  }
  return "这是一个bug,请将这段文字截图发到玩家群@群主或私发给群主:(可以退出游戏再读档,自动存档已经把大部分内容存档了)\n" +
         compose("{0}\n{1}", {entry.text, entry.context});
}

}  // namespace game
