#include "engine/app/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, IsQuietAndDropsDebugLinesUnlessVerbose) {
  for (const bool verbose : {true, false}) {
    testing::internal::CaptureStderr();
    ConfigureLog({.verbose = verbose});
    LogDebug("detail {}", 1);
    LogError("trouble {}", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !verbose);
    EXPECT_EQ(CountLogged("detail 1"), verbose ? 1 : 0);
    EXPECT_EQ(CountLogged("trouble 2"), 1);
  }
}

}  // namespace
}  // namespace engine
