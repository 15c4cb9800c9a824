/*
 * Checks that a stub's notice is logged once per name for as long as one engine runs.
 */
#include "game/core/not_built.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  // The two names alternate, so remembering just the last one logged would not keep the repeats
  // out.
  for (int call = 0; call < 3; ++call) {
    LogNotBuilt("zvSomething.Unfinished");
    LogNotBuilt("zvSomething.Other");
  }
  EXPECT_EQ(CountLogged("zvSomething.Unfinished does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvSomething.Other does nothing yet"), 1);

  Restart();
  LogNotBuilt("zvSomething.Unfinished");
  EXPECT_EQ(CountLogged("zvSomething.Unfinished does nothing yet"), 1) << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
