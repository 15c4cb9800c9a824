#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/counters/nads_object.h"
#include "game/weapons/damage/snowball.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog on foot in the snow world, by the park's hill with its snowballs on top.
class PlaySnowballs : public OnFootInTown {
 protected:
  static constexpr Vec3 kTop{-112, 6.05f, 42.6f};  ///< The middle of the level snow on the hill's top.

  void JoinTheSnow(const Vec3& home, float yaw) {
    Join(home, FromEuler(0, yaw, 0), "Snow_Core");
    sign = Find("snow sign")->Get<zvSnowDisplay>();
    ASSERT_TRUE(sign);
  }

  /// The snowballs in play, nearest to `point` first.
  static List<Ref<zvSnowBall>> BallsNear(const Vec3& point, float within = 1000) {
    List<Ref<zvSnowBall>> balls;
    for (const auto& ball : FindAllInScenes<zvSnowBall>()) {
      if (Distance(ball->Owner()->Position(), point) < within) balls.Add(ball);
    }
    std::ranges::sort(balls, {},
                      [&](const Ref<zvSnowBall>& ball) { return Distance(ball->Owner()->Position(), point); });
    return balls;
  }

  /// How many sounds of that clip are playing.
  static int Playing(std::string_view clip) {
    const auto wanted = Load<AudioClip>(clip);
    return static_cast<int>(std::ranges::count_if(FindAllInScenes<AudioSource>(), [&](const auto& source) {
      return source->IsPlaying() && source->clip == wanted;
    }));
  }

  /// Walks to the far side of the ball nearest `spot` from `way`, then on through it until it rolls off the top, and
  /// waits until it has come to rest. Answers the ball, whose fastest speed is kept in `fastest`.
  Ref<zvSnowBall> Push(
      const Vec3& spot, const Vec3& way,
      const std::function<void(const Ref<zvSnowBall>&)>& eachFrame = [](const auto&) {}) {
    const auto near = BallsNear(spot, 0.5f);
    EXPECT_EQ(near.Count(), 1) << fmt::format("a ball at {}", spot);
    if (near.IsEmpty()) return nullptr;
    const Ref<zvSnowBall> ball = near[0];
    const Vec3 behind = ball->Owner()->Position() - way * (ball->sphereCol->Radius() + 0.8f);
    EXPECT_TRUE(WalkTo(behind, 0.3f, 30)) << "behind the ball";
    fastest = 0;
    WalkTheKeysToward([this] { return FrogAt(); }, ball->Owner()->Position() + way * 8.0f,
                      [&] {
                        fastest = std::max(fastest, Length(ball->rb->Velocity()));
                        eachFrame(ball);
                        return ball->Owner()->Position().y < kTop.y - 1.5f;
                      },
                      15);
    EXPECT_TRUE(RunUntil(
        [&] {
          fastest = std::max(fastest, Length(ball->rb->Velocity()));
          eachFrame(ball);
          return ball->Owner()->Position().y < kTop.y - 4 && Length(ball->rb->Velocity()) < 0.2f;
        },
        60))
        << "it rolled down and came to rest";
    EXPECT_GT(fastest, 1);
    RunSeconds(0.5);
    return ball;
  }

  std::string SignSays() const { return sign->biggestBall->GetText(); }

  Ref<zvSnowDisplay> sign;
  float fastest = 0;  ///< m/s, of the last ball pushed.
};

TEST_F(PlaySnowballs, PushedDownTheHillABallGrowsAndTheSignShowsItsVolumeOnlyOnceItIsTheBiggest) {
  JoinTheSnow(kTop + Vec3(-0.2f, 0.1f, 0), 90);
  ASSERT_EQ(BallsNear(kTop, 3).Count(), 8) << "eight balls wait on the top of the hill";
  const auto biggest = [] { return zvSnowballManager::instance()->largest; };
  const float record = biggest();
  const std::string before = SignSays();
  EXPECT_EQ(before, fmt::format("{}cm³", static_cast<int64_t>(record)));

  // The smallest, to the east, gathers snow on its way down: the sign stays as it was until it is the biggest.
  int shownTooSoon = 0;
  const auto watch = [&](const Ref<zvSnowBall>& ball) {
    if (ball->GetVolume() < record && SignSays() != before) ++shownTooSoon;
  };
  const auto small = Push(kTop + Vec3(1.75f, 0, 0), {1, 0, 0}, watch);
  ASSERT_TRUE(small);
  Picture("snowballs_rolled_down_the_hill");
  EXPECT_GT(small->GetVolume(), zvSnowBallSizes::CalculateVolume(30) * 2) << "it gathered snow on the way down";
  EXPECT_EQ(shownTooSoon, 0);
  EXPECT_GT(small->GetVolume(), record) << "on the hill's long east side it outgrows them all";
  EXPECT_GE(biggest(), small->GetVolume() - 1);
  EXPECT_EQ(SignSays(), fmt::format("{}cm³", static_cast<int64_t>(std::floor(biggest())))) << "the sign follows";
}

TEST_F(PlaySnowballs, ACanInAPathSticksToTheBallAndDropsWhenKnockedOff) {
  JoinTheSnow(kTop + Vec3(-0.2f, 0.1f, 0), 90);
  const auto can = Spawn(R"({"name": "can in the way", "template": "props/paint_can", "position": [-90, 0.2, 60]})");
  const std::string tag = can->Tag();
  RunSeconds(1);

  // Once the ball to the east rolls down, a can of paint stands in its way.
  bool placed = false, stuck = false;
  const auto ball = Push(kTop + Vec3(1.75f, 0, 0), {1, 0, 0}, [&](const Ref<zvSnowBall>& rolling) {
    stuck = stuck || can->Tag() == "FocusBody";
    const Vec3 velocity = rolling->rb->Velocity();
    if (placed || Length(velocity) < 2 || rolling->rb->Mass() < 6) return;  // big enough to take a can
    const Vec3 ahead = rolling->Owner()->Position() + Normalized(velocity * Vec3(1, 0, 1)) * 2.5f;
    const auto ground = CastRay(ahead + Vec3(0, 5, 0), kDown, 10, LayerMask::Only(LayerByName("Terrain")));
    if (!ground) return;
    can->SetPose(ground->point + Vec3(0, 0.09f, 0), kIdentity);
    can->Get<RigidBody>()->SetVelocity(kZero);
    placed = true;
  });
  ASSERT_TRUE(ball && placed);
  EXPECT_TRUE(stuck) << "the ball took the can with it";
  const auto fixing = can->Get<zvSnowFixing>();
  ASSERT_TRUE(fixing);
  if (fixing->attached) {
    // Still on it: the frog knocks it off.
    Picture("snowballs_can_on_a_ball");
    WalkTheKeysToward([this] { return FrogAt(); }, can->Position(), [&] { return !fixing->attached; }, 20);
  }
  RunSeconds(1);
  EXPECT_FALSE(fixing->attached) << "knocked off";
  EXPECT_EQ(can->Tag(), tag) << "itself again";
  EXPECT_FALSE(ball->Owner()->Get<FixedJoint>());
}

TEST_F(PlaySnowballs, TwoBallsPushedTogetherMergeIntoOneWithOneSound) {
  JoinTheSnow({-123, 0.1f, 72}, 90);
  const auto first = zvSnowballManager::MakeSnowBall(0.5f, {-120, 0.52f, 72}, kIdentity);
  const auto second = zvSnowballManager::MakeSnowBall(0.5f, {-118.5f, 0.52f, 72}, kIdentity);
  ASSERT_TRUE(first && second);
  const float both = first->GetVolume() + second->GetVolume();
  RunSeconds(1.5);
  int sounds = 0;
  WalkTheKeysToward([this] { return FrogAt(); }, {-110, 0, 72},
                    [&] {
                      sounds = std::max(sounds, Playing("snow/snowball_merge"));
                      return !first->Owner()->IsActive() || !second->Owner()->IsActive();
                    },
                    10);
  RunSeconds(1);
  sounds = std::max(sounds, Playing("snow/snowball_merge"));
  const auto left = BallsNear({-119, 0.5f, 72}, 6);
  ASSERT_EQ(left.Count(), 1) << "one ball of the two";
  EXPECT_GE(left[0]->GetVolume(), both * 0.999f) << "the two volumes, and what it gathered since";
  EXPECT_EQ(sounds, 1);
  Picture("snowballs_merged");
}

TEST_F(PlaySnowballs, AShotSplitsABallInThreeOnlyOnceASecondAndASmallOneSplats) {
  JoinTheSnow({-123, 0.1f, 72}, 90);
  // The pistol lies at the frog's feet; a ball waits on the path ahead, and a small one beyond it.
  const Ref<SceneObject> body = frog->targetTransform();
  const Vec3 feet = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
  const auto pistol =
      Spawn(fmt::format(R"({{"template": "weapons/pistol", "position": [{}, 0.2, {}]}})", feet.x, feet.z))
          ->Get<zvPropItem>();
  const auto gun = pistol->Get<zvGunSystem>();
  gun->ammunitionData->shell->ammoNADS->SetValue(20, frog->avatarEntity()->profile->avatarid);
  int shots = 0;
  gun->OnShoot.Add([&] { ++shots; });
  const auto ball = zvSnowballManager::MakeSnowBall(0.6f, {-114, 0.62f, 72}, kIdentity);
  const auto small = zvSnowballManager::MakeSnowBall(0.18f, {-119, 0.2f, 69.5f}, kIdentity);
  ASSERT_TRUE(ball && small);
  RunSeconds(1.5);
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(pistol->fixing) << "the frog holds the pistol";

  const auto shoot = [&](const Ref<zvSnowBall>& at) {
    const int before = shots;
    EXPECT_TRUE(AimAt([&] { return at->Owner()->Position(); })) << "the sights on the ball";
    for (int tries = 0; tries < 20 && shots == before; ++tries) {
      Fire();
      RunSeconds(0.05);
    }
    RunFrames(6);
    return shots > before;
  };
  const float volume = ball->GetVolume();
  ASSERT_TRUE(shoot(ball));
  Picture("snowballs_shot_in_three");
  const auto three = BallsNear(ball->Owner()->Position(), 4);
  EXPECT_EQ(three.Count(), 3) << "split in three";
  for (const auto& each : three) EXPECT_NEAR(each->GetVolume(), volume / 3, volume * 0.02f);
  const float split = ball->sphereCol->Radius();
  ASSERT_TRUE(shoot(ball));
  EXPECT_GT(ball->sphereCol->Radius(), split * 0.95f) << "not split again within a second";

  ASSERT_TRUE(shoot(small));
  RunFrames(2);
  EXPECT_FALSE(small->Owner()->IsActive()) << "under 20 cm it splats";
  EXPECT_TRUE(Find("snow splat"));
  Picture("snowballs_small_one_splatted");
  StopAiming();
}

TEST_F(PlaySnowballs, EachOfTheFourSizesIsDrawnAtItsOwnLevelOfDetail) {
  JoinTheSnow({-123, 0.1f, 72}, 90);
  // Radii of 1, 2.5, 4.5 and 7 m: one ball of each level, each looked at from four of its radii off.
  int level = 0;
  for (const float radius : {1.0f, 2.5f, 4.5f, 7.0f}) {
    const Vec3 at{-140.0f - 20 * level, radius, 110};
    const auto ball = zvSnowballManager::MakeSnowBall(radius, at, kIdentity);
    ASSERT_TRUE(ball);
    ball->rb->SetKinematic(true);
    RunFrames(2);
    EXPECT_EQ(ball->renderQuality, level) << radius;
    PictureFrom(fmt::format("snowball_level_{}", level), at + Vec3(0, radius, -4 * radius), at);
    ++level;
  }
}

}  // namespace
}  // namespace game
