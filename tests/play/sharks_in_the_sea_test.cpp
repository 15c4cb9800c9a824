#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/avatar/ragdoll/swimming_ragdoll_avatar_controller.h"
#include "game/body/limb.h"
#include "game/body/physiology/jaws.h"
#include "game/body/ragdoll.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/npc/wildlife/shark_spawner.h"
#include "play/on_foot_in_town.h"
#include "play/quiet_sea.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog near the end of the jetty, where the sharks swim.
class SharksInTheSea : public OnFootInTown {
 protected:
  /// On the west edge of the jetty near its end, south of the motorboat moored there and beside the coin telescope.
  static constexpr Vec3 kJettySide{38.9f, 0.4f, -232};

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  /// The bot shark that the district "sea" puts on the sea bed as its `n`th.
  static Ref<zvAvatar> BotShark(int n) {
    const auto spawner = Find(fmt::format("bot shark {}", n))->Get<zvAvatarInstanceSpawner>();
    return spawner ? spawner->GetAvatar() : nullptr;
  }
  static Ref<zvSharkRagdollAvatarController> Swimming(const Ref<zvAvatar>& shark) {
    return shark ? shark->controllerManager()->activeController.As<zvSharkRagdollAvatarController>() : nullptr;
  }
  /// Whether `body` is one of the player's frog's limbs.
  bool OfTheFrog(const Ref<RigidBody>& body) const { return body && body->Owner()->GetInParents<zvAvatar>() == frog; }
  /// Whether `body` hangs on a joint from `shark`'s steered body.
  static bool Fixed(const Ref<zvSharkController>& shark, const Ref<RigidBody>& body) {
    for (const auto& joint : shark->controlBody->Owner()->GetAll<FixedJoint>())
      if (joint->ConnectedBody() == body) return true;
    return false;
  }
};

TEST_F(SharksInTheSea, TheSpawnerByTheJettyKeepsThreeSharksAboutItWhichPassThePlayersFrogBy) {
  Join(kJettySide, AngleAxis(-90, kUp));
  // Only the physics sharks meet the frog here: the bot sharks, which would take it, are gone.
  TakeTheBotSharksAway();
  const auto spawner = Find("shark spawner")->Get<zvSharkSpawner>();
  ASSERT_TRUE(spawner);

  // Off the side of the jetty by W, into the sea, where it floats limp among the sharks.
  Hold(Key::W, 2.5);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "limp in the sea " << fmt::format("{}", FrogAt());

  ASSERT_TRUE(RunUntil([&] { return spawner->sharks.Count() == 3; }, 45)) << "three sharks, one each 10 s";
  RunSeconds(15);
  EXPECT_EQ(spawner->sharks.Count(), 3) << "and no more";
  for (const auto& shark : spawner->sharks) {
    ASSERT_TRUE(shark);
    const Vec3 at = shark->controlBody->Position();
    EXPECT_GT(at.z, -250) << "inside the sea wall";
    EXPECT_LT(at.y, -0.9f) << "under the water";
    EXPECT_EQ(shark->meal, nullptr) << "the player's frog is no older frog, and passes every shark's jaws";
  }
  EXPECT_EQ(Controller(), "ragdoll_controller") << "still afloat, uneaten";
  (void)LookAt([&] { return spawner->sharks[0]->controlBody->Position(); });
  Picture("sharks_off_the_jetty");
}

TEST_F(SharksInTheSea, ACrateSwumIntoASharksMouthStaysThereAndASecondNeverDoes) {
  Join(kJettySide, AngleAxis(180, kUp));
  // A shark far out in the deep water to the west, which goes for the frog on the jetty, a floating crate in its way.
  const auto shark =
      Spawn(R"({"template": "wildlife/shark", "position": [-90, -1.1, -244], "rotation": [0, -25.3, 0]})")
          ->Get<zvSharkController>();
  const auto first = Spawn(R"({"template": "props/crate", "position": [-86.4, -0.8, -242.3]})")->Get<RigidBody>();

  // The sheet, from above the water at its side: it swims up to the crate and takes it in its jaws.
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  const auto aside = [&] {
    const Vec3 at = shark->controlBody->Position();
    sheet.AddFrom(at + Vec3(-5, 5, -5), at);
  };
  aside();
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (++frames % 20 == 0 && frames <= 60) aside();
        return shark->hasFixedObject;
      },
      20))
      << "the first crate taken in the jaws";
  aside();
  RunSeconds(0.5);
  aside();
  sheet.Write("physics_shark_bites_a_crate_sheet");
  EXPECT_TRUE(Fixed(shark, first));
  const float held = Distance(first->Position(), shark->jawFix->Position());
  RunSeconds(2.5);  // Some 25 m with the half second above, short of the shallows by the jetty.
  EXPECT_TRUE(Fixed(shark, first)) << "it stays fixed as the shark swims on";
  EXPECT_NEAR(Distance(first->Position(), shark->jawFix->Position()), held, 0.2f);

  // A second, floating up beside its jaws as it swims on, never sticks.
  const Vec3 beside = shark->jawFix->Position() + shark->controlBody->Owner()->Forward() * 0.8f;
  const auto second =
      Spawn(fmt::format(R"({{"template": "props/crate", "position": [{}, {}, {}]}})", beside.x, beside.y, beside.z))
          ->Get<RigidBody>();
  RunSeconds(1);
  EXPECT_FALSE(Fixed(shark, second)) << "a second never sticks";
  (void)LookAt([&] { return shark->controlBody->Position(); });
  Picture("shark_with_a_crate_in_its_jaws");
}

TEST_F(SharksInTheSea, BotSharksTurnToTheFrogSwimmingOutOpenTheirJawsLungeCloseAndTheFirstBiteHoldsIt) {
  Join(kJettySide, AngleAxis(-90, kUp));
  // Off the side of the jetty by W, and on out to sea by W with the view turned south by the mouse: the stick pulls
  // the limp frog through the water the way the view looks.
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "ragdoll_controller"; }, 5)) << "limp in the sea";
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Camera::Main()); }, 2)) << "the view follows the limp frog";
  (void)LookAt([&] { return FrogAt() + Vec3(0, -4, -30); });

  struct Watch {
    Ref<zvSharkRagdollAvatarController> swim;
    bool openFar = false;  ///< Its jaws were seen open more than 30 m from the frog.
    zvCharacterJawState lastState = zvCharacterJawState::CLOSED;
    float lastMeasure = 0;
    float nearest = 1e9f;       ///< Metres from the frog.
    bool facedTheFrog = false;  ///< Its nose pointed at the frog from more than 10 m.
    bool attacked = false;
    float strikeInterval = 0;
    Vec3 sighted{0};                              ///< Where its bot saw the prey at the end of the last frame.
    Vec3 sightedBefore{0};                        ///< And at the end of the frame before that.
    std::vector<std::pair<float, float>> lunges;  ///< When, and how far from the prey.
  };
  std::vector<Watch> sharks;
  for (int n = 1; n <= 3; ++n) {
    const auto swim = Swimming(BotShark(n));
    ASSERT_TRUE(swim) << "bot shark " << n << " swims in its ragdoll";
    ASSERT_TRUE(swim->jaws) << "with the jaws of its mouth";
    EXPECT_TRUE(swim->ragdoll().Is<zvRagdollShark>());
    sharks.push_back({.swim = swim,
                      .strikeInterval = swim->strikeInterval,
                      .sighted = swim->input().targetDestination,
                      .sightedBefore = swim->input().targetDestination});
  }
  const auto head = [](const Watch& shark) { return shark.swim->ragdoll()->headLimb; };
  // The shark's own measure in the frame's physics step: from its head to its prey as its bot saw it in the frame
  // before, raised by 1.2 m along the head's up.
  const auto reach = [&](const Watch& shark) {
    const Ref<SceneObject> bone = head(shark)->Owner();
    return Length(shark.sighted - head(shark)->GetPosition() + Normalized(bone->DirectionToWorld(kUp)) * 1.2f);
  };
  Ref<zvCharacterJaws> biter;
  Ref<RigidBody> held;
  float holdAt = 0;
  const float in = Clock::Now();
  // The sheet: a shark coming at the frog, then its jaws at the frog.
  ContactSheet sheet(0.7f, 0.7f, 0.15f);
  bool comingTaken = false, attackTaken = false;
  while (Clock::Now() - in < 25) {
    RunFrames(1);
    // The first cell once a shark has come within 15 m, seen from above the water beside the frog, so that it shows
    // one on its way in.
    const auto close = std::ranges::find_if(
        sharks, [&](const Watch& shark) { return shark.swim && Distance(head(shark)->GetPosition(), FrogAt()) < 15; });
    if (!comingTaken && !held && close != sharks.end()) {
      const Vec3 shark = head(*close)->GetPosition();
      sheet.AddFrom((shark + FrogAt()) / 2.0f + Vec3(0, 14, 0) + Normalized(Cross(shark - FrogAt(), kUp)) * 16.0f,
                    (shark + FrogAt()) / 2.0f);
      comingTaken = true;
    }
    if (!attackTaken && held && Clock::Now() - holdAt > 0.3f) {
      sheet.Add();
      attackTaken = true;
    }
    for (Watch& shark : sharks) {
      const auto& swim = shark.swim;
      ASSERT_TRUE(swim && swim->jaws);
      const Vec3 nose = Normalized(head(shark)->Owner()->DirectionToWorld(kRight));
      const Vec3 toFrog = FrogAt() - head(shark)->GetPosition();
      const float far = Length(toFrog);
      shark.nearest = std::min(shark.nearest, far);
      if (far > 10 && Dot(nose, toFrog / far) > 0.9f) shark.facedTheFrog = true;
      const float measure = reach(shark);
      const auto state = swim->jaws->jawState;
      // The head moves on after the step that set the jaws, and the bot's sight of the prey lags: some slack. A
      // shark whose prey bobbed out of the water a while turns for home, and back: only a sight steady over two
      // frames counts, since a frame may pass without a physics step to set the jaws anew.
      const bool steady = Distance(swim->input().targetDestination, shark.sighted) < 1 &&
                          Distance(shark.sighted, shark.sightedBefore) < 1;
      if (steady && measure > 33) {
        EXPECT_NE(state, zvCharacterJawState::ATTACK) << "no attack far beyond 30 m: " << measure;
        if (state == zvCharacterJawState::OPEN) shark.openFar = true;
      }
      // A shark turning from its way home back to its prey opens its attack wherever the prey is: only an approach
      // from about 30 m counts.
      if (steady && shark.lastMeasure > 29 && shark.lastState == zvCharacterJawState::OPEN &&
          state == zvCharacterJawState::ATTACK) {
        EXPECT_NEAR(measure, 30, 1.5f) << "the jaws go to attack as the prey comes within 30 m";
        shark.attacked = true;
      }
      shark.lastState = state;
      shark.lastMeasure = steady ? measure : 0;
      shark.sightedBefore = shark.sighted;
      shark.sighted = swim->input().targetDestination;
      // A lunge draws the next wait anew.
      if (swim->strikeInterval != shark.strikeInterval) {
        shark.lunges.emplace_back(Clock::Now(), measure);
        shark.strikeInterval = swim->strikeInterval;
        EXPECT_GE(shark.strikeInterval, 2.5f);
        EXPECT_LE(shark.strikeInterval, 5);
      }
      if (!biter && swim->jaws->hasTargetBody) {
        biter = swim->jaws;
        held = biter->targetBody ? biter->targetBody->body() : nullptr;
        holdAt = Clock::Now();
      }
    }
    if (held && Clock::Now() - holdAt < 2) {
      ASSERT_TRUE(biter->fixedPoint);
      EXPECT_LT(Distance(held->Position(), biter->fixedPoint->Position()), 1) << "held at the jaws";
    }
  }
  KeyUp(Key::W);
  sheet.Write("bot_sharks_coming_and_biting");

  int lunges = 0;
  bool cameFromAfar = false;
  for (int n = 0; n < 3; ++n) {
    const Watch& shark = sharks[n];
    if (shark.nearest > 9) continue;  // It came late, behind the others.
    // One that was still far off when the frog went in turned to it and came at it, attacking once within 30 m.
    if (shark.openFar && shark.facedTheFrog && shark.attacked) cameFromAfar = true;
    for (size_t k = 0; k < shark.lunges.size(); ++k) {
      EXPECT_LT(shark.lunges[k].second, 9.5f) << "a lunge only within 9 m";
      if (k > 0) {
        EXPECT_GE(shark.lunges[k].first - shark.lunges[k - 1].first, 2.5f) << "and again only after 2.5 s";
      }
    }
    lunges += static_cast<int>(shark.lunges.size());
  }
  EXPECT_TRUE(cameFromAfar) << "a shark seen more than 30 m off, its jaws open, turned to the frog and came at it";
  EXPECT_GE(lunges, 2) << "the sharks lunge at the frog";
  ASSERT_TRUE(held) << "a bite";
  EXPECT_TRUE(OfTheFrog(held)) << "the first bite holds the frog by a limb";
}

}  // namespace
}  // namespace game
