#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/costumes/unlockable_xmas_content.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog at the south end of the Christmas lights of Voveriz under snow, the town empty of townsfolk.
class ChristmasBulbs : public Play {
 protected:
  void StandAtTheLights() {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0);
    EnterScene("Snow_Core");
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(Vec3(118, 0.05f, -101.5f), kIdentity);
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    ASSERT_TRUE(players[0]->avatar) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  static bool RewardShown() {
    const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("reward_onesie");
    return layer && layer->IsEnabled();
  }
  static bool BoothStands() { return Find("onesie booth")->Find("booth")->IsActive(); }
  static int Smashed() { return *zvUnlockableXmasContent::smashedBulbs; }
};

TEST_F(ChristmasBulbs, TheFiftiethBulbOpensTheOnesieRewardOnceAndTheBoothStandsForGood) {
  StandAtTheLights();
  EXPECT_EQ(Smashed(), 0);
  EXPECT_FALSE(BoothStands()) << "the booth waits for the onesie";
  Picture("xmas_lights");

  // Walking up the lights smashes them one by one; the reward opens as the fiftieth goes, and only then.
  KeyDown(Key::W);
  int openings = 0;
  bool shownBefore = false;
  bool shown = false;
  for (int frame = 0; frame < 60 * 20 && Smashed() < 60; ++frame) {
    RunFrames(1);
    const bool now = RewardShown();
    if (now && !shown) {
      ++openings;
      EXPECT_GE(Smashed(), 50) << "opened at bulb " << Smashed();
    }
    shownBefore = shownBefore || (now && Smashed() < 50);
    shown = now;
    if (Smashed() == 50 && now) Picture("xmas_onesie_reward");
  }
  KeyUp(Key::W);
  EXPECT_GE(Smashed(), 55) << "walking up the lights";
  EXPECT_FALSE(shownBefore);
  EXPECT_EQ(openings, 1) << "the reward opens once";
  RunSeconds(2);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("xmas_onesie"));
  EXPECT_TRUE(BoothStands()) << "and the booth appears";
  Picture("xmas_booth");

  // After a restart the booth stands, and the count begins again.
  Restart();
  zvSaveSystem::SetPlatformDefaults();
  EnterScene("Snow_Core");
  EXPECT_TRUE(BoothStands());
  EXPECT_EQ(Smashed(), 0);
}

}  // namespace
}  // namespace game
