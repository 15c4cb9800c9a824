/*
 * Checks that a password-protected KeyValueFile rejects altered contents and moves them to a
 * ".bad" file, and that a file which cannot be read stays as it was.
 */
#include "engine/storage/key_value_file.h"

#include <gtest/gtest.h>

#include "engine/storage/file.h"
#include "support/hazardous_files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(KeyValueFile, AnyChangedByteOrAWrongPasswordSetsTheFileAside) {
  const TemporaryFolder folder;
  // The temporary object is gone at the end of this statement, and the value must be on disk by
  // then, since the next line reads it.
  KeyValueFile(folder / "set", "right").Set("outfit", std::string("tuxedo"));
  const std::string sealed = ReadFile(folder / "set").bytes;
  EXPECT_EQ(sealed.find("tuxedo"), sealed.npos);
  EXPECT_TRUE(KeyValueFile(folder / "set", "right").Find<std::string>("outfit"));
  EXPECT_FALSE(KeyValueFile(folder / "set", "wrong").Find<std::string>("outfit"));
  EXPECT_EQ(ReadFile(folder / "set.bad").bytes, sealed);

  // Flips the lowest bit of one byte a round. The file is written anew each time because the round
  // before moved it away.
  for (size_t at = 0; at < sealed.size(); ++at) {
    std::string changed = sealed;
    changed[at] ^= 1;
    ASSERT_FALSE(WriteFileAtomically(folder / "set", changed));
    EXPECT_FALSE(KeyValueFile(folder / "set", "right").Find<std::string>("outfit"));
    EXPECT_TRUE(ReadFile(folder / "set").IsAbsent());
  }
}

TEST(KeyValueFile, OneThatCannotBeReadIsNeverWrittenOver) {
  const TemporaryFolder folder;
  for (const Hazard hazard : kHazards) {
    MakeHazard(hazard, folder / "set");
    KeyValueFile file(folder / "set");
    file.Set("outfit", std::string("tuxedo"));
    EXPECT_FALSE(file.Flush()) << NameOf(hazard);
    EXPECT_TRUE(IsUntouched(hazard, folder / "set")) << NameOf(hazard);
    EXPECT_FALSE(std::filesystem::exists(folder / "set.bad"));
  }
}

}  // namespace
}  // namespace engine
