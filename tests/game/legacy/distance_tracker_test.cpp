/*
 * Places a frog's tracker at chosen heights in chosen ragdoll states and checks which records
 * reach the save data. Samples call the tracking directly, so no frame passes between them.
 * Records are kept under the frog's player number and build up within a test, so the order of the
 * samples matters.
 */
#include "game/legacy/distance_tracker.h"

#include "../frog/frog_test.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

using zvDepreciated::zvDistanceTracker;

/// A player's frog whose tracker samples a root limb that the test puts where it likes.
class DistanceTracker : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    frog = AddFrog(AddPlayer(1));
    RunSeconds(1);
    tracker = frog->GetRagdoll()->rootLimb->Owner()->Get<zvDistanceTracker>();
  }

  /// A static floor whose top is at `top`, and another on a body 30 m to the east.
  void Floor(float top) {
    // Doubled braces are fmt's escape for plain ones. The box is one unit high, so its centre goes
    // half a unit below the top: 123.9 puts it at 123.4.
    Spawn(fmt::format(R"({{"layer": "Building", "position": [0, {}, 0], "scale": [20, 1, 20],
                           "components": {{"BoxCollider": {{}}}}}})",
                      top - 0.5f));
  }
  int Saved(const char* record) const {
    return zvSaveDataManager::GetInteger(zvSaveDataManager::SPORT, record, frog->playerNum());
  }
  void SampleAt(const Vec3& position, zvCharacterV2::RAGDOLL_STATE state) {
    // State and position must both be in place before the tracking call, which judges the sample
    // by them.
    frog->GetRagdoll()->ragdollState = state;
    tracker->rb->SetPosition(position);
    tracker->DoTracking();
  }

  Ref<zvFrogData> frog;
  Ref<zvDistanceTracker> tracker;
};

TEST_F(DistanceTracker, TheFrogsRagdollStartsItAndItKeepsTheLargerWholeHeights) {
  ASSERT_TRUE(tracker) << "added by the ragdoll";
  EXPECT_TRUE(tracker->isTracking);
  ASSERT_TRUE(tracker->saveDataTarget);
  using zvCharacterV2::RAGDOLL_STATE;
  Floor(123.9f);
  SampleAt({0, 125, 0}, RAGDOLL_STATE::ANIMATING);
  // The floor at 123.9 is saved as 123: the fraction is dropped, not rounded. Likewise 164.4 −
  // 123.9 = 40.5 is saved as 40 below.
  EXPECT_EQ(Saved("standingPeak"), 123);
  SampleAt({0, 164.4f, 0}, RAGDOLL_STATE::RAGDOLL);
  EXPECT_EQ(Saved("distanceFromGround"), 40);
  // This sample is 12.1 m above the floor, less than the 40 already saved.
  SampleAt({0, 136, 0}, RAGDOLL_STATE::RAGDOLL);
  EXPECT_EQ(Saved("distanceFromGround"), 40) << "a lower sample leaves it";
  SampleAt({0, 140, 0}, RAGDOLL_STATE::ANIMATING);
  EXPECT_EQ(Saved("standingPeak"), 123) << "more than 10 m up records nothing";
}

TEST_F(DistanceTracker, ASeatedOrKilledFrogAndAFloorOnABodyRecordNothing) {
  using zvCharacterV2::RAGDOLL_STATE;
  Spawn(R"({"layer": "Building", "position": [0, 49.5, 0], "scale": [20, 1, 20],
            "components": {"BoxCollider": {}, "RigidBody": {"isKinematic": true}}})");
  // One metre above a top at 50 would count as standing, so the kinematic body under the floor is
  // what keeps the record at 0.
  SampleAt({0, 51, 0}, RAGDOLL_STATE::ANIMATING);
  EXPECT_EQ(Saved("standingPeak"), 0) << "a floor that moves with a body";
  Floor(20);
  // At z = 30 the frog is beyond the floor, which reaches 10 each way; the next sample is above
  // it.
  SampleAt({0, 21, 30}, RAGDOLL_STATE::PLACEMENT);
  SampleAt({0, 21, 0}, RAGDOLL_STATE::PLACEMENT);
  EXPECT_EQ(Saved("standingPeak"), 0) << "in a seat";
  frog->isKilled = true;
  // The position and state would count for a living frog, so the zero rests on the killed flag.
  SampleAt({0, 21, 0}, RAGDOLL_STATE::ANIMATING);
  EXPECT_EQ(Saved("standingPeak"), 0);
}

}  // namespace
}  // namespace game
