#include "game/frog/player/frog_placement.h"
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
  /// Joins by the pad and gets the frog out of its bed, where the beds stand: no floor is looked for.
  void WakeWhereTheBedsAre() {
    pad.emplace();
    Enter({}, 1);
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    Press(*pad, Control::Action1);  // out of bed
    RunSeconds(2);
  }
  static int Record(const char* name) { return zvSaveDataManager::GetInteger(zvSaveDataManager::SPORT, name, 1); }

  Vec3 beds;
};

TEST_F(OlderFrogRecords, StandingOnTheGrandstandsTopStepSavesItsHeight) {
  beds = {66, 12.4f, 19.3f};
  ASSERT_NO_FATAL_FAILURE(WakeWhereTheBedsAre());
  RunSeconds(4);
  EXPECT_EQ(Record("standingPeak"), 12) << "the top step is 12.4 m up";
  EXPECT_EQ(Record("distanceFromGround"), 0);

  // Down the steps toward the track, and 4 s there: a lower sample leaves both records as they were.
  (void)WalkTo({66, 0, 25}, 0.6f, 6);
  ASSERT_TRUE(GetUp()) << "on its feet again, should it have tumbled";
  RunSeconds(1);
  ASSERT_FALSE(Limp(frog));
  ASSERT_LT(Location().y, 10) << "some steps down";
  RunSeconds(4.5);
  EXPECT_EQ(Record("standingPeak"), 12);
  EXPECT_EQ(Record("distanceFromGround"), 0);
}

TEST_F(OlderFrogRecords, LyingLimpOnThePitsGlassRoofSavesTheDropToTheFloorBelowIt) {
  beds = {80, 6.7f, -6};
  ASSERT_NO_FATAL_FAILURE(WakeWhereTheBedsAre());
  // Off, away from the beds, across the glass.
  pad->PushLeftStick(StickFor(frog, frog->character()->Owner()->Forward()));
  RunSeconds(1.5);
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  Press(*pad, Control::Action1);
  ASSERT_TRUE(RunUntil([&] { return Limp(frog); }, 2)) << "Jump launches it limp";
  RunSeconds(4);
  EXPECT_EQ(Record("distanceFromGround"), 6) << "the roof is no floor: the ray goes on to the pits' floor";
}

TEST_F(OlderFrogRecords, AFrogInTheOrbitSeatOnTheGrandstandsTopStepRecordsNothing) {
  // The beds a step west of the seat: out of bed, the frog goes straight to it, before a sample finds it standing.
  beds = {70.4f, 12.4f, 19.3f};
  pad.emplace();
  Enter({}, 1);
  Press(*pad, Control::Action1);  // joins
  RunSeconds(1);
  ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
  Press(*pad, Control::Action1);  // out of bed
  const auto seat = Find("grandstand/orbit seat");
  ASSERT_TRUE(seat);
  const auto seated = [&] { return seat->Find("placement")->Get<zvFrogPlacement>()->occupied; };
  ASSERT_TRUE(GoTo(seat->Position(), 0.3f, 10, seated)) << "into the seat beside the beds";
  ASSERT_EQ(Record("standingPeak"), 0) << "it was not sampled standing on its way";
  RunSeconds(7);
  ASSERT_TRUE(seated());
  EXPECT_EQ(Record("standingPeak"), 0) << "seated 12.4 m up, it stands on nothing";
  EXPECT_EQ(Record("distanceFromGround"), 0);
}

}  // namespace
}  // namespace game
