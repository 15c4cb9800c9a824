#include "engine/animation/biped_ik.h"
#include "engine/object/clock.h"
#include "engine/render/camera.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/props/carried/item_placement.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// The player's camera, where it is.
Vec3 CameraPosition(const Ref<zvPlayer>& player) {
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  return camera ? camera->Owner()->Position() : kZero;
}

/// A pad player's frog on its feet beside its bed in the Balance Room, walked about by the stick.
class OlderFrogSits : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeByPad();
  }

  /// The bone of the drawn body that an effector of the seat poses.
  Ref<SceneObject> SkinBone(EffectorKind kind) const {
    static constexpr std::string_view kBones[] = {"Hips",      "LeftUpperArm", "RightUpperArm",
                                                  "LeftThigh", "RightThigh",   "LeftHand",
                                                  "RightHand", "LeftFoot",     "RightFoot"};
    return frog->ragdollController()->Owner()->Find(fmt::format("body/**/frogBone_{}", kBones[static_cast<int>(kind)]));
  }
};

TEST_F(OlderFrogSits, WalkingIntoTheBenchSeatsItAndAFreshCollectLetsItOut) {
  const auto bench = Find("seats/bench/placement");
  ASSERT_TRUE(bench);
  const auto seat = bench->Get<zvFrogPlacement>();
  // From a few metres in front of the bench, straight in.
  const Vec3 front = bench->PointToWorld({0, 0, 3});
  ASSERT_TRUE(GoTo({46, 0, 20}, 1, 30)) << "past the sign";
  ASSERT_TRUE(GoTo(front, 0.6f, 30)) << "the frog reaches the bench front " << fmt::format("{} {}", Where(), front);
  ASSERT_TRUE(WalkUntil(
      bench->Position(), [&] { return frog->IsLocked(); }, 6))
      << "walking in seats it";
  EXPECT_EQ(frog->GetPlayerPlacement(), seat);
  RunSeconds(1.5);  // the limbs blend onto the placers in 0.8 s

  // Hands and feet are on the placers, the hips on the seat.
  // Hands and feet are on the placers and the hips on the seat, in the body that is drawn.
  for (const auto& placer : seat->GetLimbs()) {
    const auto bone = SkinBone(placer->effectorType);
    ASSERT_TRUE(bone) << placer->Owner()->Name();
    EXPECT_LT(Distance(bone->Position(), placer->GetPosition()), 0.08f) << placer->Owner()->Name();
  }
  // The camera sits in its head.
  EXPECT_LT(Distance(CameraPosition(player), frog->ragdollController()->eyeCenter->Position()), 0.05f);
  Picture("older_frog_on_bench");
  PictureFrom("older_frog_on_bench_outside", bench->PointToWorld({1.2f, 1.4f, 2.2f}),
              bench->PointToWorld({0, 0.6f, 0}));

  // Collect while seated lets it out on its feet.
  Press(*pad, Control::Action4);
  RunSeconds(0.3);
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(frog->ragdollController()->IsRagdoll()) << "standing, not limp";
  EXPECT_GT(Distance(CameraPosition(player), frog->ragdollController()->eyeCenter->Position()), 1)
      << "the camera comes off its head";

  // Back out of its front and in again at once: the bench refuses it until 2 s after the release.
  const float released = Clock::Now();
  const Vec3 out = bench->PointToWorld({0, 0, 1.2f});
  const auto outside = [&] { return Length(Vec3(out.x - Where().x, 0, out.z - Where().z)) < 0.3f; };
  ASSERT_TRUE(WalkUntil(out, outside, 1.5)) << "out of the bench's front";
  WalkUntil(
      bench->Position(), [&] { return frog->IsLocked() || Clock::Now() - released > 1.9f; }, 2);
  EXPECT_LT(Length(Vec3(bench->Position().x - Where().x, 0, bench->Position().z - Where().z)), 0.6f) << "back in";
  EXPECT_FALSE(frog->IsLocked()) << "refused within 2 s";
  // Walking into the bench unseated may tip it over: it gets up and goes in again, and is taken once 2 s are over.
  ASSERT_TRUE(GoTo(bench->PointToWorld({0, 0, 2}), 0.5f, 10, [&] { return frog->IsLocked(); }));
  if (!frog->IsLocked()) {
    ASSERT_TRUE(GoTo(bench->Position(), 0.1f, 10, [&] { return frog->IsLocked(); }));
  }
  EXPECT_TRUE(frog->IsLocked()) << "taken again";
  EXPECT_GE(Clock::Now() - released, 2) << "only after 2 s";
}

TEST_F(OlderFrogSits, APadSendsItOverThePoolAndLetsItGoThere) {
  const auto from = Find("seats/pads/south pad/placement");
  const auto to = Find("seats/pads/north pad/placement");
  ASSERT_TRUE(from && to);
  // Round the pool's east end, then onto the pad from the south.
  ASSERT_TRUE(GoTo({26, 0, -17}, 1, 60));
  ASSERT_TRUE(GoTo(from->Position() + Vec3(0, 0, -3), 0.6f, 30));
  ASSERT_TRUE(WalkUntil(
      from->Position(), [&] { return frog->IsLocked(); }, 6))
      << "the pad takes it";
  const float taken = Clock::Now();
  RunSeconds(0.75);
  EXPECT_LT(Across(Where(), from->Position()), 0.3f) << "held on the pad";
  Picture("older_frog_mid_teleport");
  ASSERT_TRUE(RunUntil([&] { return Across(Where(), to->Position()) < 0.3f; }, 2)) << "over the pool";
  EXPECT_NEAR(Clock::Now() - taken, 1.5f, 0.1f);
  const float arrived = Clock::Now();
  EXPECT_TRUE(frog->IsLocked()) << "held by the far pad";
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3));
  EXPECT_NEAR(Clock::Now() - arrived, 2, 0.1f) << "let go 2 s later";
  RunSeconds(0.5);
  EXPECT_LT(Across(Where(), to->Position()), 1) << "standing on the far pad";
  EXPECT_FALSE(frog->ragdollController()->IsRagdoll());
}

TEST_F(OlderFrogSits, TheSaddleSeatsItOnThePig) {
  // The big pig by its maker, east of the pool.
  const auto maker = Find("others/pig maker");
  ASSERT_TRUE(maker);
  Ref<zvFrogData> pig;
  for (const auto& each : FindAllInScenes<zvFrogData>()) {
    if (each->loadSystem == "pigs/PigSystem" && !each->zombieEnabled &&
        Across(each->GetLocation(), maker->Position()) < 3)
      pig = each;
  }
  ASSERT_TRUE(pig) << "the pig from the maker";
  const auto saddle = pig->GetInChildren<zvFrogSelectPlacement>();
  ASSERT_TRUE(saddle && saddle->placementSlot) << "the big pig wears a saddle";
  const auto body = pig->character()->Owner();
  // Up to the pig's side, then into it.
  ASSERT_TRUE(GoTo(body->Position() + body->Right() * 2.5f, 0.6f, 60));
  ASSERT_TRUE(WalkUntil(
      body->Position(), [&] { return frog->IsLocked(); }, 6))
      << "walking into its side seats it";
  EXPECT_EQ(frog->GetPlayerPlacement(), saddle->placementSlot);
  RunSeconds(1.5);
  const auto seat = saddle->placementSlot->Owner();
  EXPECT_LT(Across(Where(), seat->Position()), 0.3f) << "on the pig's back";
  EXPECT_GT(Where().y, body->Position().y + 0.9f) << "up on it";
  Picture("older_frog_on_saddle");
  PictureFrom("older_frog_on_saddle_outside", seat->PointToWorld({2.2f, 0.4f, 1.6f}), seat->Position());
  Press(*pad, Control::Action4);
  RunSeconds(0.5);
  EXPECT_FALSE(frog->IsLocked()) << "a fresh Collect lets it off";
}

}  // namespace
}  // namespace game
