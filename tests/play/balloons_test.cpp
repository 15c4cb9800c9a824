#include "game/mechanics/physics/balloons.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/environment/effects/line_drawer.h"
#include "play/pack_booths.h"
#include "support/picture.h"

namespace game {
namespace {

/// The balloon pack, played at a frame rate well above the physics steps', where a press may fall in a frame
/// without a step.
class Balloons : public PackBooths {
 protected:
  void SetUp() override {
    framesPerSecond = 144;
    PackBooths::SetUp();
  }

  /// Whether the player's view draws the balloon by its near mesh; false when it draws it by its far one.
  static bool DrawnNear(const Ref<zvAttachment>& balloon) {
    const auto group = balloon->Get<LODGroup>();
    const Camera& view = *Camera::Main();
    const bool near = group->Draws(*balloon->Owner()->Find("near")->Get<MeshRenderer>(), view);
    const bool far = group->Draws(*balloon->Owner()->Find("far")->Get<MeshRenderer>(), view);
    EXPECT_NE(near, far) << "one of its meshes at a time";
    return near;
  }

  Ref<zvWRAPSBalloonJetpack> pack;
};

TEST_F(Balloons, EachJumpTiesABalloonStandLetsTheOldestGoAndTheFiftyFirstTakesItsPlace) {
  pack = PutOnThePackAt<zvWRAPSBalloonJetpack>(kBalloonBooth);
  ASSERT_TRUE(pack) << "the booth puts the pack on";
  const float ground = Where().y;

  for (int press = 1; press <= 4; ++press) {
    PressJump();
    EXPECT_EQ(pack->attachments.Count(), press) << "one balloon for each press";
  }
  const auto tied = [&](int index) { return pack->attachments[index]->Get<ConfigurableJoint>()->ConnectedBody(); };
  EXPECT_EQ(Controller(), "ragdoll_controller") << "the first Jump launched it limp";
  for (int index = 1; index < 4; ++index) EXPECT_TRUE(tied(index)) << "tied to the frog's body";
  const auto at = [&](int index) { return pack->attachments[index]->lineDrawer->B; };
  EXPECT_NE(at(1), at(2)) << "at the tie points in turn";
  EXPECT_NE(at(2), at(3));

  // Four do not lift the frog. Stand frees the oldest, which floats off alone.
  const Ref<zvAttachment> oldest = pack->attachments[0];
  Stand(true);
  RunSeconds(0.1);
  Stand(false);
  RunSeconds(0.1);
  EXPECT_EQ(pack->attachments.Count(), 3);
  EXPECT_TRUE(oldest->released);
  const float frogBefore = Where().y;
  const float balloonBefore = oldest->Owner()->Position().y;
  RunSeconds(1);
  EXPECT_GT(oldest->Owner()->Position().y - balloonBefore, 1) << "a freed balloon rises";
  EXPECT_LT(Where().y - frogBefore, 1.5f) << "and the frog does not shoot up after it";
  EXPECT_TRUE(DrawnNear(oldest)) << "close by, a balloon shows its near mesh";

  for (int press = 4; press <= 30; ++press) {
    PressJump();
    if (press % 4 == 0) Moment();
  }
  EXPECT_EQ(pack->attachments.Count(), 30);
  for (int i = 0; i < 4; ++i) {
    RunSeconds(0.5);
    Moment();
  }
  EXPECT_GT(Where().y - ground, 2) << "with thirty, the frog floats";
  WriteSheet("balloons_float");

  for (int press = 31; press <= 50; ++press) PressJump();
  EXPECT_EQ(pack->attachments.Count(), 50);
  const Ref<zvAttachment> first = pack->attachments[0];
  PressJump();
  EXPECT_EQ(pack->attachments.Count(), 50) << "fifty at most";
  EXPECT_TRUE(first->released) << "the 51st let the oldest go";

  // The first balloon let go has floated far off by now; those tied on are still beside the view.
  EXPECT_GT(Distance(oldest->Owner()->Position(), Camera::Main()->Owner()->Position()), 30);
  EXPECT_FALSE(DrawnNear(oldest)) << "far off, it shows its far mesh";
  EXPECT_TRUE(DrawnNear(pack->attachments.Last())) << "while the newest shows its near one";
}

TEST_F(Balloons, GettingIntoACarLetsThemAllGoAndTheyRiseAlone) {
  pack = PutOnThePackAt<zvWRAPSBalloonJetpack>(kBalloonBooth);
  ASSERT_TRUE(pack) << "the booth puts the pack on";
  for (int press = 0; press < 4; ++press) PressJump();
  ASSERT_EQ(pack->attachments.Count(), 4);
  RunSeconds(2);
  const List<Ref<zvAttachment>> tied = pack->attachments;
  ASSERT_EQ(tied.Count(), 4) << "four hold the limp frog without lifting it";

  // Standing up lets every balloon go, so a frog with balloons comes to a car limp: here one is set down with its
  // driver's door where the frog lies, parallel to the view, and the door takes the frog in as it does a walker.
  const Vec3 ahead = Normalized(ProjectOnPlane(Camera::Main()->Owner()->Forward(), kUp));
  const Quat facing = LookRotation(ahead, kUp);
  const Vec3 door = Where();
  const Vec3 carAt = door - facing * Vec3{-1.3f, 0, -0.1f};
  Spawn(R"({"template": "vehicles/car"})")->SetPose({carAt.x, 0.3f, carAt.z}, facing);
  const auto seated = [&] {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  };
  ASSERT_TRUE(RunUntil(seated, 3)) << "the door seats the frog; it is " << Controller();

  EXPECT_TRUE(pack->attachments.IsEmpty()) << "getting in lets all go";
  std::vector<float> heights;
  for (const auto& balloon : tied) {
    EXPECT_TRUE(balloon->released);
    heights.push_back(balloon->Owner()->Position().y);
  }
  const float seat = Where().y;
  RunSeconds(1.5);
  Picture("balloons_car_let_go");
  for (int i = 0; i < tied.Count(); ++i) {
    EXPECT_GT(tied[i]->Owner()->Position().y - heights[i], 1) << "balloon " << i << " rises";
  }
  EXPECT_LT(std::abs(Where().y - seat), 0.5f) << "and the frog stays in its seat";
}

}  // namespace
}  // namespace game
