/*
 * Checks that whole files are read and written without loss, and that each way of failing is told
 * apart and leaves old data in place. ReadFile returns the bytes with an error, while
 * WriteFileAtomically and SetFileAside return an error that is false on success, hence the
 * ASSERT_FALSE around them. Each test works in a temporary folder of its own.
 */
#include "engine/storage/file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/hazardous_files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(File, KeepsEveryByteAndTellsAbsenceFromFailure) {
  const TemporaryFolder folder;
  const auto path = folder / "saves/slot";
  EXPECT_TRUE(ReadFile(path).IsAbsent());

  // The explicit length 5 keeps the zero byte and what follows it; without it the string would end
  // after the first letter.
  for (const std::string& bytes : {std::string(200'000, 'x'), std::string("a\0\r\n\xff", 5), std::string()}) {
    ASSERT_FALSE(WriteFileAtomically(path, bytes));
    ASSERT_TRUE(ReadFile(path));
    EXPECT_EQ(ReadFile(path).bytes, bytes);
  }

  // A folder stands at this path, so reading fails although something is there.
  const FileContents unreadable = ReadFile(folder / "saves");
  EXPECT_FALSE(unreadable);
  EXPECT_FALSE(unreadable.IsAbsent());
}

TEST(File, PipesDevicesAndHugeFilesAreRefusedWithoutWaiting) {
  const TemporaryFolder folder;
  for (const Hazard hazard : kHazards) {
    MakeHazard(hazard, folder / "slot");
    const FileContents contents = ReadFile(folder / "slot");
    EXPECT_FALSE(contents.IsAbsent()) << NameOf(hazard);
    const std::string reason = hazard == Hazard::Oversized ? "larger than 64 MB" : "not a regular file";
    EXPECT_EQ(contents.error.message(), "it is " + reason) << NameOf(hazard);
    EXPECT_TRUE(contents.bytes.empty());
  }
}

TEST(File, AWriteThatRunsOutOfRoomIsReportedAndLeavesOnlyTheOldFile) {
  const TemporaryFolder folder;
  ASSERT_FALSE(WriteFileAtomically(folder / "slot", "old"));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 10 bytes; keeping the hard one lets the usual limit be restored.
  const rlimit tight{10, usual.rlim_max};
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::error_code error = WriteFileAtomically(folder / "slot", std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(ReadFile(folder / "slot").bytes, "old");
  // A single entry means that no partly written file stays beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(File, SettingAsideNeverReplacesAnEarlierOne) {
  const TemporaryFolder folder;
  for (const char* bytes : {"first", "second"}) {
    ASSERT_FALSE(WriteFileAtomically(folder / "slot", bytes));
    ASSERT_FALSE(SetFileAside(folder / "slot"));
  }
  EXPECT_EQ(ReadFile(folder / "slot.bad").bytes, "first");
  EXPECT_EQ(ReadFile(folder / "slot.bad2").bytes, "second");
  EXPECT_TRUE(ReadFile(folder / "slot").IsAbsent());
}

}  // namespace
}  // namespace engine
