/*
 * Logs through the engine's global log and checks what reaches the file, the error stream and the
 * counts that CountLogged keeps. Each test gets a log file in a temporary folder, and some
 * configure the log anew.
 */
#include "engine/app/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/file.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class Log : public testing::Test {
 protected:
  void SetUp() override { ConfigureLog({.file = folder / "log.txt"}); }
  // Runs before the folder member is destroyed, so the log is no longer set to a file in it by
  // then.
  void TearDown() override { ConfigureLog({}); }

  TemporaryFolder folder;
};

TEST_F(Log, IsQuietAndDropsDebugLinesUnlessVerbose) {
  for (const bool verbose : {true, false}) {
    testing::internal::CaptureStderr();
    // Counting starts afresh here: "trouble 2" is logged in both rounds, yet each expects it once.
    ConfigureLog({.verbose = verbose});
    LogDebug("detail {}", 1);
    LogError("trouble {}", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !verbose);
    EXPECT_EQ(CountLogged("detail 1"), verbose ? 1 : 0);
    EXPECT_EQ(CountLogged("trouble 2"), 1);
  }
}

TEST_F(Log, FoldsLinesThatAlternateButCountsThemAll) {
  for (int frame = 0; frame < 500; ++frame) {
    // The braces arrive in an argument and must come out as they are, not be read as a
    // placeholder.
    LogError("no {}", "{hat}");
    LogError("no shoes");
  }
  const std::string text = ReadFile(folder / "log.txt").bytes;
  // A thousand calls leave six lines, although no line ever equals the one just before it.
  EXPECT_EQ(std::ranges::count(text, '\n'), 6);
  EXPECT_THAT(text, testing::HasSubstr("no {hat} (100 times)"));
  EXPECT_EQ(CountLogged("shoes"), 500);
}

TEST_F(Log, AFloodFillsNeitherDiskNorMemory) {
  constexpr int kLines = 20'000;
  const std::string padding(500, '.');
  for (int line = 0; line < kLines; ++line) {
    LogInfo("flood {} {}", line, padding);
    LogInfo("steady");
  }
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  // The flood's padding alone is 20,000 × 500 = 10 million bytes; at most half may stay, over all
  // files in the folder.
  EXPECT_LT(bytes, kLines * padding.size() / 2);
  EXPECT_LT(CountLogged("flood"), kLines / 2);
  EXPECT_EQ(CountLogged("steady"), kLines);
}

TEST_F(Log, IsAsPrivateAsTheSaves) {
  LogError("private");
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(folder / "log.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Log, CarriesOnWithoutItsFile) {
  ConfigureLog({.file = folder / "log.txt/below-a-file"});
  LogError("still here");
  EXPECT_EQ(CountLogged("still here"), 1);
}

}  // namespace
}  // namespace engine
