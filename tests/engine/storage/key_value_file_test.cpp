#include "engine/storage/key_value_file.h"

#include <gtest/gtest.h>

#include "engine/storage/file.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(KeyValueFile, AnyChangedByteOrAWrongPasswordSetsTheFileAside) {
  const TemporaryFolder folder;
  KeyValueFile(folder / "set", "right").Set("outfit", std::string("tuxedo"));
  const std::string sealed = ReadFile(folder / "set").bytes;
  EXPECT_EQ(sealed.find("tuxedo"), sealed.npos);
  EXPECT_TRUE(KeyValueFile(folder / "set", "right").Find<std::string>("outfit"));
  EXPECT_FALSE(KeyValueFile(folder / "set", "wrong").Find<std::string>("outfit"));
  EXPECT_EQ(ReadFile(folder / "set.bad").bytes, sealed);

  for (size_t at = 0; at < sealed.size(); ++at) {
    std::string changed = sealed;
    changed[at] ^= 1;
    ASSERT_FALSE(WriteFileAtomically(folder / "set", changed));
    EXPECT_FALSE(KeyValueFile(folder / "set", "right").Find<std::string>("outfit"));
    EXPECT_TRUE(ReadFile(folder / "set").IsAbsent());
  }
}

}  // namespace
}  // namespace engine
