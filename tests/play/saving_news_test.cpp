#include "engine/storage/file.h"
#include "play/play_test.h"
#include "support/full_disk.h"
#include "support/picture.h"

namespace game {
namespace {

/// What a player is told when the game cannot keep what they do, and when it can again.
class SavingNews : public Play {
 protected:
  static std::filesystem::path DataFile(std::string_view name) { return Application::Get().DataFolder() / name; }

  /// Hops about, so that the world has something new to save.
  void Hop() {
    for (int hop = 0; hop < 4; ++hop) {
      Hold(Key::W, 0.5);
      Press(Key::Space);
    }
  }
};

TEST_F(SavingNews, AFullDiskIsToldOnceAndSoIsSavingAgain) {
  ASSERT_TRUE(PickTheGreenFrogByKeys({-4, 1, -94}, kIdentity));
  constexpr double kLongerThanAnAutosave = 60;
  {
    const FullDisk full;
    Hop();
    EXPECT_TRUE(WaitForText("The game cannot be saved", kLongerThanAnAutosave));
    EXPECT_TRUE(Sees("Play goes on, but is not kept: File too large"));
  }
  Picture("saving_cannot_save");
  RunSeconds(12);
  EXPECT_FALSE(Sees("cannot be saved"));

  Hop();
  EXPECT_TRUE(WaitForText("Saving works again", kLongerThanAnAutosave));
  Picture("saving_works_again");
  EXPECT_FALSE(Sees("cannot be saved"));
}

TEST_F(SavingNews, ADamagedSaveIsSetAsideAndSaid) {
  ASSERT_FALSE(WriteFileAtomically(DataFile("ZQ_CLOUD_WORLD_voveriz.frog"), "a world that is not one"));
  EnterTown();
  EXPECT_TRUE(WaitForText("A damaged save was set aside"));
  EXPECT_TRUE(Sees("It is kept as ZQ_CLOUD_WORLD_voveriz.frog.bad"));
  Picture("saving_set_aside");
  EXPECT_EQ(ReadFile(DataFile("ZQ_CLOUD_WORLD_voveriz.frog.bad")).bytes, "a world that is not one");
}

TEST_F(SavingNews, DamagedSettingsAreResetAndSaid) {
  RunFrames(1);  // Whatever the settings had to save is saved, so that quitting leaves the file alone.
  ASSERT_FALSE(WriteFileAtomically(DataFile("preferences.txt"), "\"volume\" loud"));
  Restart();
  EnterTown();
  EXPECT_TRUE(WaitForText("The settings were damaged, and are reset"));
  Picture("saving_settings_reset");
}

}  // namespace
}  // namespace game
