// The main of every game test program. Before each test the one random generator goes back to
// the state a fresh program starts in, with nothing scripted, so a test draws the same numbers
// whether it runs alone, after others or shuffled among them.
#include <gtest/gtest.h>

#include "engine/random.hpp"

namespace {

class known_random_state : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::random::seed(engine::random::start_seed);
    engine::random::clear_script();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // gtest owns the listeners it is given.
  testing::UnitTest::GetInstance()->listeners().Append(new known_random_state);
  return RUN_ALL_TESTS();
}
