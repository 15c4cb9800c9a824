#include "game/save/profiles/save_data_manager.h"
#include "play/older_frog.h"

namespace game {
namespace {

/// A pad player's frog in the Race Tracks, waking where its sport records are to be made.
class OlderFrogRecords : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "raceTracksTest"; }
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose(beds, kIdentity);
    start->Find("sign")->SetActive(false);
  }
  static int Record(const char* name) { return zvSaveDataManager::GetInteger(zvSaveDataManager::SPORT, name, 1); }

  Vec3 beds;
};

TEST_F(OlderFrogRecords, DISABLED_StandingOnTheGrandstandsTopStepSavesItsHeight) {
  beds = {66, 12.4f, 19.3f};
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  EXPECT_EQ(Record("standingPeak"), 0);
  RunSeconds(4);
  EXPECT_EQ(Record("standingPeak"), 12) << "the top step is 12.4 m up";
  EXPECT_EQ(Record("distanceFromGround"), 0);
}

TEST_F(OlderFrogRecords, DISABLED_LyingLimpOnThePitsGlassRoofSavesTheDropToTheFloorBelowIt) {
  beds = {80, 6.7f, -6};
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  Press(*pad, Control::Action1);
  ASSERT_TRUE(RunUntil([&] { return Limp(frog); }, 2)) << "Jump launches it limp";
  RunSeconds(4);
  EXPECT_EQ(Record("distanceFromGround"), 6) << "the roof is no floor: the ray goes on to the pits' floor";
  EXPECT_LE(Record("standingPeak"), 0) << "the roof is on no floor layer";
}

}  // namespace
}  // namespace game
