/*
 * Checks how Preferences keeps its values from one object to the next, when it writes, and what it
 * does with damaged, unreadable or unwritable files. Most tests close one object and open another
 * on the same path, or look at the file itself. Values set in memory stay usable even when the
 * file cannot be read.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "engine/app/log.h"
#include "engine/storage/file.h"
#include "support/hazardous_files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class PreferencesFile : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Initialized from the folder above, so the two must stay in this order.
  std::filesystem::path file = folder / "data/preferences";
};

TEST_F(PreferencesFile, ValuesOutliveTheRun) {
  // Quotes, a backslash, a newline and a byte that is not valid UTF-8 have to survive as key and
  // as value.
  const std::string awkward = "\"q\" \\ \n \xff";
  {
    Preferences preferences(file);
    preferences.SetInt("volume", -7);
    preferences.SetString(awkward, awkward);
    preferences.SetString("", "");
    preferences.SetInt("gone", 1);
    preferences.Remove("gone");
  }
  const Preferences preferences(file);
  EXPECT_EQ(preferences.GetInt("volume"), -7);
  EXPECT_EQ(preferences.GetString(awkward), awkward);
  EXPECT_EQ(preferences.GetString("", "fallback"), "");
  // Asking for a number as a string gives the fallback, not a converted value.
  EXPECT_EQ(preferences.GetString("volume", "fallback"), "fallback");
  EXPECT_FALSE(preferences.Has("gone"));
}

TEST_F(PreferencesFile, IsWrittenOnlyAfterAChange) {
  Preferences preferences(file);
  preferences.SetInt("level", 0);
  EXPECT_TRUE(preferences.Flush());
  // With the file gone, any later write shows itself by bringing it back.
  ASSERT_TRUE(std::filesystem::remove(file));

  preferences.SetInt("level", 0);
  preferences.Remove("absent");
  preferences.Flush();
  EXPECT_TRUE(ReadFile(file).IsAbsent());

  preferences.Clear();
  preferences.Flush();
  EXPECT_TRUE(ReadFile(file));
}

TEST_F(PreferencesFile, DamageIsSetAside) {
  // Some of these begin with a valid pair for "a", yet nothing of a damaged file is kept. The last
  // number is too large for 32 bits.
  for (const char* damaged : {"junk", "\"a\" 1 junk", "\"a\" 1 \"b\"", "\"a\" \"cut", "\"a\" 99999999999"}) {
    ASSERT_FALSE(WriteFileAtomically(file, damaged));
    EXPECT_FALSE(Preferences(file).Has("a")) << damaged;
    EXPECT_EQ(ReadFile(folder / "data/preferences.bad").bytes, damaged);
    // Clears the name, so that the next damaged file is set aside under the same one.
    std::filesystem::remove(folder / "data/preferences.bad");
  }
}

TEST_F(PreferencesFile, OneThatCannotBeReadIsKeptAndTheGameRunsOnDefaults) {
  for (const Hazard hazard : kHazards) {
    MakeHazard(hazard, file);
    {
      Preferences preferences(file);
      EXPECT_EQ(preferences.GetInt("volume", 5), 5) << NameOf(hazard);
      preferences.SetInt("volume", 3);
      EXPECT_EQ(preferences.GetInt("volume"), 3);
      EXPECT_FALSE(preferences.Flush());
    }
    EXPECT_TRUE(IsUntouched(hazard, file)) << NameOf(hazard);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/preferences.bad"));
    EXPECT_GE(CountLogged("running on the default settings"), 1);
  }
}

TEST_F(PreferencesFile, AFailedWriteIsReportedAndTriedAgainOnClosing) {
  {
    Preferences preferences(file);
    ASSERT_FALSE(WriteFileAtomically(file.parent_path(), "a file where the folder should be"));
    preferences.SetInt("level", 3);
    EXPECT_FALSE(preferences.Flush());
    // Once the blocking file is gone, the closing brace destroys the object and its second attempt
    // can make the folder.
    std::filesystem::remove(file.parent_path());
  }
  EXPECT_EQ(Preferences(file).GetInt("level"), 3);
}

}  // namespace
}  // namespace engine
