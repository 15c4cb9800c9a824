#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/bitmap.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/mechanics/physics/attachments.h"
#include "game/mechanics/setpieces/bouncy_inflatable.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, whose frog comes home somewhere in the playground.
class Playground : public Play {
 protected:
  void Join(const Vec3& home, const Quat& facing = kIdentity) {
    frog = PickTheGreenFrogByKeys(home, facing);
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
  }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  /// Runs `seconds` of frames, looking after each.
  void Watch(double seconds, const std::function<void()>& eachFrame) {
    const int frames = static_cast<int>(seconds * framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      eachFrame();
    }
  }
  /// The highest the frog's body rises over the next `seconds`.
  float Highest(
      double seconds, const std::function<void()>& eachFrame = [] {}) {
    float highest = -kInfinity;
    Watch(seconds, [&] {
      highest = std::max(highest, Where().y);
      eachFrame();
    });
    return highest;
  }

  /// Walks by the keys toward `target`, in the nearest of the eight ways that W, A, S and D give as the view turns,
  /// until within half a metre or `seconds` have passed.
  bool WalkTo(
      const Vec3& target, double seconds, const std::function<void()>& eachFrame = [] {}) {
    return WalkTheKeysToward([this] { return Where(); }, target,
                             [&] {
                               eachFrame();
                               return Length((target - Where()) * Vec3(1, 0, 1)) < 0.5f;
                             },
                             seconds);
  }

  /// The times at which a sound of `clip` began, recorded by `ListenFor` in each frame.
  void ListenFor(std::string_view clip, List<float>& began) {
    const Ref<AudioClip> wanted = Load<AudioClip>(clip);
    std::set<AudioSource*> playing;
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (!source->IsPlaying() || source->clip != wanted) continue;
      playing.insert(source.Get());
      if (!_heard.contains(source.Get())) began.Add(Clock::Now());
    }
    _heard = std::move(playing);
  }

  /// The toys out of the toy box.
  static List<Ref<SceneObject>> Toys() {
    List<Ref<SceneObject>> toys;
    for (const Ref<SceneObject>& each : Find("toy box")->Parent()->Children()) {
      if (each->Name().starts_with("toy_")) toys.Add(each);
    }
    return toys;
  }

  Ref<zvAvatar> frog;

 private:
  std::set<AudioSource*> _heard;
};

TEST_F(Playground, TheMattressThrowsTheFrogThatLandsOnItLimpAndWobblesThreeTimesInASecondAndAHalf) {
  // A step in front of the pile, walking into it.
  Join({-86, 0.1f, 93.6f});
  const auto pile = Find("mattress pile")->Find("pile");
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return pile->LocalScale().y != 1; }, 3)) << "it reaches the pile";
  KeyUp(Key::W);
  float least = 1;
  float most = 1;
  int swings = 0;
  float last = 1;
  bool wentLimp = false;
  List<float> thuds;
  const float highest = Highest(1.6, [&] {
    ListenFor("playground/mattress_flump", thuds);
    wentLimp |= Controller() == "ragdoll_controller";
    const float y = pile->LocalScale().y;
    least = std::min(least, y);
    most = std::max(most, y);
    if ((y - 1) * (last - 1) < 0) ++swings;
    last = y;
  });
  EXPECT_TRUE(wentLimp) << "landing on it, the frog goes limp";
  EXPECT_GT(highest, 1.5f) << "and is thrown up over the pile";
  EXPECT_NEAR(least, 0.95f, 0.01f) << "the pile squashes by a twentieth";
  EXPECT_GT(most, 1.02f);
  EXPECT_GE(swings, 4) << "and swings back and forth";
  Watch(1.5, [&] { ListenFor("playground/mattress_flump", thuds); });
  ASSERT_FALSE(thuds.IsEmpty()) << "the pile is heard";
  for (int i = 1; i < thuds.Count(); ++i) EXPECT_GT(thuds[i] - thuds[i - 1], 0.8f) << "at most one a 0.8 s";
  Picture("playground_mattress");
}

TEST_F(Playground, TheBouncyCastleThrowsTheFrogBackAndStretches) {
  Join({-75, 4, 98});
  const auto inflated = Find("bouncy castle")->Find("inflated");
  float squashed = 1;
  ASSERT_TRUE(RunUntil([&] { return Where().y < 1.2f; }, 3)) << "it lands";
  const float highest = Highest(1, [&] { squashed = std::min(squashed, inflated->LocalScale().y); });
  EXPECT_GT(highest, 2.2f) << "thrown back up well above the floor at 0.6 m";
  EXPECT_LT(squashed, 0.95f) << "the castle stretches under the landing";
  RunSeconds(3);
  EXPECT_NEAR(inflated->LocalScale().y, 1, 0.05f) << "and settles";
  Picture("playground_castle");
}

TEST_F(Playground, TheRubberFloorThrowsTheFrogAndPunchesItsTopOnAHardLanding) {
  Join({-64, 3, 97});
  const auto top = Find("rubber floor")->Find("top");
  float punched = 1;
  ASSERT_TRUE(RunUntil([&] { return Where().y < 0.6f; }, 3)) << "it lands";
  const float highest = Highest(1, [&] { punched = std::max(punched, top->LocalScale().y); });
  EXPECT_GT(highest, 0.9f) << "thrown back up";
  EXPECT_GT(punched, 1.05f) << "the top swells with the punch";
  RunSeconds(1);
  EXPECT_NEAR(top->LocalScale().y, 1, 0.01f) << "and settles";
}

TEST_F(Playground, TheTrampolineSagsUnderTheFrogAndLaunchesItHigherThanItFell) {
  Join({-56, 3, 114});
  const auto mat = Find("trampoline")->Find("mat")->GetInChildren<SkinnedMeshRenderer>();
  ASSERT_TRUE(mat);
  float sag = 0;
  ASSERT_TRUE(RunUntil([&] { return Where().y < 1.2f; }, 3)) << "it lands";
  ContactSheet sheet;
  int frame = 0;
  const float highest = Highest(1.6, [&] {
    sag = std::max(sag, mat->BlendShapeWeight("trampolineDown"));
    if (frame++ % 8 == 0) sheet.Add();
  });
  EXPECT_GT(sag, 20) << "the mat sags";
  EXPECT_GT(highest, 4) << "the frog flies up past where it fell from";
  sheet.Write("playground_trampoline_bounce");
}

TEST_F(Playground, TheVentHoldsALimpFrogTwoMetresBelowItsTop) {
  Join({-64, 0.3f, 112});
  Press(Key::Space);
  RunSeconds(1.5);
  ASSERT_EQ(Controller(), "ragdoll_controller") << "Jump launched it limp";
  float lowest = kInfinity;
  float sum = 0;
  int frames = 0;
  Watch(3, [&] {
    lowest = std::min(lowest, Where().y);
    sum += Where().y;
    ++frames;
  });
  const float top = Find("vent")->Find("draught")->Position().y;
  EXPECT_GT(lowest, 1) << "it never falls back onto the grate";
  EXPECT_NEAR(sum / frames, top - 2, 0.5f) << "it hovers about 2 m below the updraft's top";
  Picture("playground_vent");
}

TEST_F(Playground, TheSwirlPadPullsLooseThingsInAndSpinsThem) {
  Join({-69, 0.1f, 101.5f});
  const auto pad = Find("swirl pad");
  List<Ref<RigidBody>> loose;
  for (const Ref<SceneObject>& child : pad->Children()) {
    if (const auto body = child->Get<RigidBody>()) loose.Add(body);
  }
  ASSERT_EQ(loose.Count(), 3);
  const Vec3 centre = pad->Find("field")->Position();
  const auto across = [&](const Ref<RigidBody>& body) { return Length((body->Position() - centre) * Vec3(1, 0, 1)); };
  float spin = 0;
  Watch(3, [&] {
    for (const auto& body : loose) spin = std::max(spin, Length(body->AngularVelocity()));
  });
  // They were laid 1.6 to 1.9 m out.
  for (int i = 0; i < loose.Count(); ++i) EXPECT_LT(across(loose[i]), 1.45f) << i << " drawn in";
  EXPECT_GT(spin, 1) << "radians a second";
  Picture("playground_swirl");
}

TEST_F(Playground, TheToyBoxBurstsAFewHoppingToysForAWalkerButNotAgainWithinThreeSecondsNorPastTen) {
  Join({-68, 0.1f, 116});
  ASSERT_TRUE(Toys().IsEmpty());
  const Vec3 atTheBox{-68, 0, 120.8f};
  // Each toy's fastest rise, by the toy.
  List<std::pair<Ref<SceneObject>, float>> rises;
  float lastBurst = 0;
  const auto look = [&] {
    for (const auto& toy : Toys()) {
      const auto body = toy->Get<RigidBody>();
      const float rise = body ? body->Velocity().y : 0;
      const int index = rises.IndexWhere([&](const auto& entry) { return entry.first == toy; });
      if (index < 0) {
        rises.Add({toy, rise});
        lastBurst = Clock::Now();
      } else {
        rises[index].second = std::max(rises[index].second, rise);
      }
    }
  };
  int most = 0;
  const auto walkTo = [&](const Vec3& to) {
    bool there = WalkTo(to, 4, look);
    // Tripped over a hopping toy: up again by Stand, as a player does, and on.
    for (int again = 0; again < 3 && !there && Controller() == "ragdoll_controller"; ++again) {
      Press(Key::C);
      Watch(1, look);
      there = WalkTo(to, 4, look);
    }
    EXPECT_TRUE(there) << Controller();
    most = std::max(most, Toys().Count());
  };

  int made = 0;
  for (int tries = 0; made == 0 && tries < 6; ++tries) {
    RunSeconds(3);
    walkTo(atTheBox);
    Watch(0.5, look);
    made = Toys().Count();
    if (made == 0) walkTo({-68, 0, 116});
  }
  ASSERT_GT(made, 0) << "a burst of toys within six visits";
  EXPECT_LE(made, 3) << "a burst is at most three toys";
  for (const auto& [toy, rise] : rises) EXPECT_GT(rise, 1) << "each toy hops as it appears";

  // A step back and in again, under three seconds after the burst: nothing comes out.
  walkTo({-68, 0, 118.6f});
  walkTo(atTheBox);
  Watch(0.3, look);
  EXPECT_LT(Clock::Now() - lastBurst, 3);
  EXPECT_EQ(Toys().Count(), made);

  for (int round = 0; round < 10; ++round) {
    walkTo({-68, 0, 116});
    RunSeconds(2);
    const int before = Toys().Count();
    walkTo(atTheBox);
    Watch(0.3, look);
    EXPECT_LE(Toys().Count() - before, 3);
  }
  EXPECT_EQ(most, 10) << "never more than ten toys out at once, and at last ten";
  Picture("playground_toys");
}

TEST_F(Playground, TheBalloonCartTiesOnABalloonEveryTwoSecondsAndRisesWithEnough) {
  Join({-58, 0.1f, 118});
  const auto cart = Find("balloon cart");
  const auto tied = [&] {
    int count = 0;
    for (const auto& balloon : FindAllInScenes<zvAttachment>())
      count += balloon->Owner()->Name().starts_with("cart_balloon");
    return count;
  };
  const int before = tied();
  RunSeconds(2.1);
  EXPECT_EQ(tied(), before + 1) << "one every 2 s";
  RunSeconds(2);
  EXPECT_EQ(tied(), before + 2);
  EXPECT_LT(cart->Position().y, 0.1f) << "two are not enough";
  RunSeconds(12);
  EXPECT_GT(cart->Position().y, 3) << "with five it rises";
  Picture("playground_balloon_cart");
}

/// What the bouncy castle gives what hits it, seen one physics step at a time. A hit is pushed on the step after it:
/// on each such step that brings no new hit, the momentum that the bodies gain (gravity aside) is set against the
/// throw-back of a free body of the same mass at the same speed and way in (reflected about the contact, less the
/// normal that points into the castle), so the factor read is what the castle adds of its own. A limb that lies on
/// the castle, or one that lands on it or beside it on the same step, adds to some steps: those steps read more.
class CastlePushes {
 public:
  CastlePushes(Ref<zvBouncyInflatableObject> castle, std::function<List<Ref<RigidBody>>()> bodies)
      : _castle(std::move(castle)), _bodies(std::move(bodies)) {}

  /// Call after each physics step.
  void Look() {
    const List<Ref<RigidBody>> bodies = _bodies();
    Vec3 momentum = kZero;
    float mass = 0;
    for (const auto& body : bodies) {
      momentum += body->Mass() * body->Velocity();
      mass += body->Mass();
    }
    Vec3 law = kZero;
    int hits = 0;
    for (int index = 0; index < std::min(_castle->ImpactData().Count(), _castle->maxProcessPerPass); ++index) {
      const auto& hit = _castle->ImpactData()[index];
      if (!bodies.Contains(hit.body)) continue;
      ++hits;
      const Vec3 n = hit.contactPoint.normal;
      const Vec3 v = hit.relativeVelocity;
      law += hit.body->Mass() * Dot(n, v) * (Normalized(v - 2 * Dot(v, n) * n) - n);
    }
    // Only a step seen whole, right after the one of the hits, tells the push.
    const bool nextStep = Clock::StepCount() == _step + 1;
    if (_pending && nextStep && hits == 0) {
      const Vec3 gained = momentum - _momentum - mass * Physics::Gravity() * Clock::kStep;
      _factors.push_back(Dot(gained, _law) / Dot(_law, _law));
    }
    _pending = hits > 0 && LengthSquared(law) > 1;
    _law = law;
    _momentum = momentum;
    _step = Clock::StepCount();
  }
  int Steps() const { return static_cast<int>(_factors.size()); }
  /// How many times the free body's throw-back the castle gave, on the middle step.
  float Factor() {
    std::ranges::nth_element(_factors, _factors.begin() + _factors.size() / 2);
    return _factors[_factors.size() / 2];
  }
  /// The share of the steps that read `factor`, within 5 %.
  float Reading(float factor) const {
    const auto near = [&](float each) { return std::abs(each - factor) < 0.05f * factor; };
    return static_cast<float>(std::ranges::count_if(_factors, near)) / static_cast<float>(_factors.size());
  }

 private:
  Ref<zvBouncyInflatableObject> _castle;
  std::function<List<Ref<RigidBody>>()> _bodies;
  bool _pending = false;
  int _step = -1;
  Vec3 _law;
  Vec3 _momentum;
  std::vector<float> _factors;
};

TEST_F(Playground, TheBouncyCastleThrowsAFrogThreeTimesAsHardAsAThrownBall) {
  // The frog comes home over the castle, falls onto it and is thrown about.
  Join({-75, 4, 98});
  const auto castle = Find("bouncy castle")->Get<zvBouncyInflatableObject>();
  CastlePushes frogPushes(castle, [&] { return frog->obj()->bodies(); });
  float highest = 0;
  for (int step = 0; step < 200; ++step) {
    RunSteps(1);
    frogPushes.Look();
    // The player's view at the top of its throw.
    if (frogPushes.Steps() > 0 && Where().y > highest + 0.1f) {
      highest = Where().y;
      Picture("playground_castle_throws_frog");
    }
  }
  ASSERT_GE(frogPushes.Steps(), 3) << "the frog lands on the castle and bounces";

  // Up, and back to where a ball thrown as high as the view goes comes down on the castle.
  for (int tries = 0; tries < 5 && Controller() != "walking_controller"; ++tries) {
    Press(Key::C);
    RunSeconds(1.5);
  }
  ASSERT_TRUE(WalkTo({-75, 0, 81.4f}, 15)) << Controller();
  RunSeconds(0.5);
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const auto offTheCastle = [&] {
    const Vec3 way = camera->DirectionToLocal(ProjectOnPlane(castle->Owner()->Position() - Where(), kUp));
    return Degrees(std::atan2(way.x, way.z));
  };
  for (int frame = 0; frame < 240 && std::abs(offTheCastle()) > 1; ++frame) {
    MoveMouseBy({Clamp(offTheCastle() * 2, -12.0f, 12.0f), 0});
    RunFrames(1);
  }
  // And up, as far as the view goes.
  for (int frame = 0; frame < 120; ++frame) {
    MoveMouseBy({0, 10});
    RunFrames(1);
  }
  const Vec3 ahead = Normalized(ProjectOnPlane(frog->targetTransform()->Forward(), kUp));
  const auto ball = Spawn(R"({"template": "props/ball"})");
  ball->SetPosition(Where() * Vec3(1, 0, 1) + ahead * 0.9f + Vec3(0, 0.35f, 0));
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_TRUE(ball->Get<zvPropItem>()->IsHeld()) << "the ball is in hand";
  KeyDown(Key::LeftControl);
  RunSeconds(0.5);
  KeyDown(Key::R);
  RunFrames(2);
  KeyUp(Key::R);
  KeyUp(Key::LeftControl);
  CastlePushes ballPushes(castle, [&] {
    List<Ref<RigidBody>> bodies;
    if (const auto body = ball->Get<RigidBody>()) bodies.Add(body);
    return bodies;
  });
  const auto rising = [&] { return ball->Get<RigidBody>() ? ball->Get<RigidBody>()->Velocity().y : 0.0f; };
  float falling = 0;
  for (int step = 0; step < 250 && ballPushes.Steps() == 0; ++step) {
    falling = std::min(falling, rising());
    RunSteps(1);
    ballPushes.Look();
  }
  ASSERT_GT(ballPushes.Steps(), 0) << "the ball comes down on the castle";
  EXPECT_GT(rising(), -falling) << "and is thrown back up faster than it came down";
  const float free = ballPushes.Factor();

  EXPECT_GE(frogPushes.Reading(3 * free), 0.5f) << "most pushes on the frog are three times the ball's";
  EXPECT_NEAR(frogPushes.Factor() / free, 3, 0.25f);
}

}  // namespace
}  // namespace game
