#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_machine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {

/// Takes down what an animator tells it, and offers fields to animate.
class AnimationProbe : public Component {
  ZV_TYPE(AnimationProbe, Component);

 public:
  Color color;
  Rect area;
  int changes = 0;
  int steps = 0;
  std::string marks;

  void MakeStep() { ++steps; }
  void Mark(const std::string& mark) { marks += mark; }
  void FieldsChanged() override { ++changes; }
};
ZV_DESCRIBE(AnimationProbe, "test") {
  ZV_FIELDS(color, area);
  ZV_OPERATIONS(MakeStep, Mark);
}

/// Takes the root motion for itself.
class RootMotionTaker : public Component {
  ZV_TYPE(RootMotionTaker, Component);

 public:
  Vec3 sum;
  int calls = 0;

 protected:
  void RootMoved(const RootMotion& motion) override {
    sum += motion.translation;
    ++calls;
  }
};
ZV_DESCRIBE(RootMotionTaker, "test") {}

namespace {

using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  Ref<Animator> SpawnFrog(float forward, float turn = 0) {
    const Ref<SceneObject> frog = Spawn(R"({"template": "characters/frog_animated"})");
    frog->Add<AnimationProbe>();
    frog->Get<Animator>()->SetFloat("Forward", forward);
    frog->Get<Animator>()->SetFloat("Turn", turn);
    return frog->Get<Animator>();
  }

  Ref<Animator> SpawnWith(std::string_view machine) {
    return Spawn(fmt::format(R"({{"components": {{"AnimationProbe": {{}}, "Animator": {{"machine": {}}}}},
                                 "children": [{{"name": "a"}}, {{"name": "b"}}]}})",
                             machine))
        ->Get<Animator>();
  }

  static void Advance(const Ref<Animator>& animator, int seconds, int rate) {
    for (int frame = 0; frame < seconds * rate; ++frame) animator->Advance(1.0f / static_cast<float>(rate));
  }
  static float X(const Ref<Animator>& animator, std::string_view child) {
    return animator->Owner()->Find(child)->LocalPosition().x;
  }
};

TEST_F(AnimatorTest, RootMotionAndStepsDoNotDependOnTheFrameRate) {
  for (const Vec2 stick : {Vec2(1, 0), Vec2(2, 0), Vec2(0.5f, 0), Vec2(1.4f, 0), Vec2(1, 1), Vec2(1.6f, -0.3f)}) {
    const Ref<Animator> smooth = SpawnFrog(stick.x, stick.y);
    Advance(smooth, 5, 240);
    EXPECT_GT(Length(smooth->Owner()->Position()), 1);
    for (const int rate : {1, 7, 30, 60}) {
      SCOPED_TRACE(fmt::format("{} at {} frames a second", stick, rate));
      const Ref<Animator> rough = SpawnFrog(stick.x, stick.y);
      Advance(rough, 5, rate);
      EXPECT_LT(Distance(rough->Owner()->Position(), smooth->Owner()->Position()), 0.03f);
      EXPECT_LT(Angle(rough->Owner()->Rotation(), smooth->Owner()->Rotation()), 0.2f);
      EXPECT_EQ(rough->Get<AnimationProbe>()->steps, smooth->Get<AnimationProbe>()->steps);
    }
  }
}

TEST_F(AnimatorTest, RootMotionAcrossTransitionsDoesNotDependOnTheFrameRate) {
  const auto distanceAt = [&](int rate) {
    const Ref<Animator> animator = SpawnWith(R"({"layers": [{"states": [
      {"name": "Walk", "motion": {"clip": "characters/frog|walk"},
       "transitions": [{"to": "Run", "exitTime": 1.3, "duration": 0.4}]},
      {"name": "Run", "motion": {"clip": "characters/frog|run"},
       "transitions": [{"to": "Walk", "exitTime": 0.9, "duration": 0}]}]}]})");
    Advance(animator, 6, rate);
    return animator->Owner()->Position().z;
  };
  for (const int rate : {1, 9, 60}) EXPECT_NEAR(distanceAt(rate), distanceAt(240), 0.005f) << rate;
}

TEST_F(AnimatorTest, PlantedFeetDoNotSlideOnACircle) {
  const Ref<Animator> frog = SpawnFrog(1, 0.4f);
  const Ref<SceneObject> foot = frog->Bone(HumanBone::LeftFoot);
  RunFrames(1);
  int planted = 0;
  float turned = 0;
  for (int frame = 0; frame < 450; ++frame) {
    const Vec3 before = foot->Position();
    RunFrames(1);
    turned += Angle(kIdentity, frog->LastMotion().rotation);
    const float phase = Repeat(frog->CurrentState().phase, 1);
    if (phase < 0.05f || phase > 0.22f) continue;
    ++planted;
    EXPECT_LT(Distance(before, foot->Position()) * framesPerSecond, 0.15f);
  }
  EXPECT_GT(planted, 50);
  EXPECT_NEAR(turned, 360, 20);
}

TEST_F(AnimatorTest, WhoeverTakesTheRootMotionIsToldEvenWhenIdle) {
  const Ref<Animator> free = SpawnFrog(1);
  const Ref<Animator> held = SpawnFrog(0);
  const Ref<RootMotionTaker> taker = held->Owner()->Add<RootMotionTaker>();
  RunFrames(10);
  EXPECT_EQ(taker->calls, 10);
  EXPECT_EQ(taker->sum, kZero);

  held->SetFloat("Forward", 1);
  held->speed = 2;
  held->Owner()->SetLocalScale(Vec3(1.5f));
  free->Owner()->SetPosition(kZero);
  RunSeconds(1);
  EXPECT_EQ(held->Owner()->Position(), kZero);
  EXPECT_NEAR(taker->sum.z, 3 * free->Owner()->Position().z, 0.01f);
}

/// A walking frog with a body: on level ground, against a wall, and off a ledge.
class WalkingBodyTest : public AnimatorTest {
 protected:
  WalkingBodyTest() {
    Spawn(R"({"children": [
      {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
      {"position": [10, 1, 4], "components": {"BoxCollider": {"size": [4, 2, 0.4]}}},
      {"position": [-10, -0.5, 10], "components": {"BoxCollider": {"size": [4, 1, 20]}}}]})");
  }

  Ref<Animator> WalkingFrog(const Vec3& position, bool kinematic, float forward = 1, float turn = 0) {
    const Ref<Animator> frog = SpawnFrog(forward, turn);
    frog->Owner()->SetPosition(position);
    const auto body = frog->Owner()->Add<RigidBody>();
    body->SetKinematic(kinematic);
    body->SetFrozen(Freeze::Rotation);
    const auto capsule = frog->Owner()->Add<CapsuleCollider>();
    capsule->SetCenter({0, 0.75f, 0});
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.5f);
    frog->updateMode = Animator::UpdateMode::PhysicsStep;
    return frog;
  }
};

TEST_F(WalkingBodyTest, ADynamicBodyWalksByVelocityTurnsDespiteItsFrozenRotationAndIsStoppedByWalls) {
  const Ref<Animator> free = WalkingFrog({0, 0, 0}, false);
  const Ref<Animator> turning = WalkingFrog({5, 0, -10}, false, 0, 1);
  const Ref<Animator> walled = WalkingFrog({10, 0, 0}, false);
  RunSeconds(3);
  const Ref<RigidBody> body = free->Get<RigidBody>();
  EXPECT_NEAR(free->Owner()->Position().z, 3 * 1.4f, 0.4f);
  EXPECT_NEAR(body->Velocity().z, 1.4f, 0.3f) << "travel is velocity, not a jump";
  EXPECT_NEAR(free->Owner()->Position().y, 0, 0.05f);
  EXPECT_NEAR(Angle(kIdentity, turning->Owner()->Rotation()), 3 * 150 - 360, 30) << "frozen, yet turned";
  EXPECT_LT(walled->Owner()->Position().z, 4 - 0.2f - 0.25f) << "through the wall";
  EXPECT_GT(walled->Owner()->Position().z, 3);

  // Off the ledge it falls under gravity as it walks on; standing, it stops.
  const Ref<Animator> ledge = WalkingFrog({-10, 0, 18}, false);
  RunSeconds(2);
  EXPECT_LT(ledge->Owner()->Position().y, -1);
  free->SetFloat("Forward", 0);
  RunSeconds(1);
  EXPECT_NEAR(Length(body->Velocity()), 0, 0.05f);
}

TEST_F(WalkingBodyTest, AKinematicBodyTravelsThroughTheSimulationAndPushesWhatItMeets) {
  const Ref<Animator> frog = WalkingFrog({0, 0, 0}, true);
  const Ref<SceneObject> crate = Spawn(R"({"position": [0, 0.3, 2], "components": {
    "BoxCollider": {"size": 0.6}, "RigidBody": {"mass": 2}}})");
  RunSeconds(3);
  EXPECT_NEAR(frog->Owner()->Position().z, 3 * 1.4f, 0.4f);
  EXPECT_GT(crate->Position().z, frog->Owner()->Position().z) << "pushed ahead of it";
}

TEST_F(AnimatorTest, WithoutAMachineAnAnimatorKeepsTheLastPoseItWrote) {
  const Ref<Animator> frog = SpawnFrog(1);
  RunFrames(20);
  const Ref<SceneObject> arm = frog->Bone(HumanBone::LeftUpperArm);
  const Quat posed = arm->LocalRotation();
  ASSERT_GT(Angle(posed, kIdentity), 5);
  frog->SetMachine(nullptr);
  for (const auto mode : {Animator::UpdateMode::Frame, Animator::UpdateMode::PhysicsStep}) {
    frog->updateMode = mode;
    RunFrames(20);
    EXPECT_EQ(arm->LocalRotation(), posed) << static_cast<int>(mode);
  }
  frog->SetMachine(Load<AnimationMachine>("frog/walking"));
  RunFrames(5);
  EXPECT_NE(arm->LocalRotation(), posed);
}

TEST_F(AnimatorTest, UpdateModesFollowTheirOwnClocks) {
  const Ref<Animator> stepped = SpawnFrog(1);
  stepped->updateMode = Animator::UpdateMode::PhysicsStep;
  const Ref<RootMotionTaker> taker = stepped->Owner()->Add<RootMotionTaker>();
  RunSteps(20);
  EXPECT_EQ(taker->calls, 20);

  const Ref<Animator> scaled = SpawnFrog(1);
  const Ref<Animator> unscaled = SpawnFrog(1);
  unscaled->updateMode = Animator::UpdateMode::Unscaled;
  Clock::SetScale(0);
  RunFrames(30);
  EXPECT_EQ(scaled->Owner()->Position(), kZero);
  EXPECT_GT(unscaled->Owner()->Position().z, 0.3f);
}

TEST_F(AnimatorTest, EventsFireOnceEachPassAlsoAtTheEnds) {
  for (const auto& [loop, expected] : {std::pair(false, "abc"), std::pair(true, "abababa")}) {
    for (const int rate : {3, 4, 60}) {
      const Ref<Animator> animator = SpawnWith(fmt::format(
          R"({{"layers": [{{"states": [{{"name": "Only", "motion": {{"clip": {{"length": 1, "loop": {}, "events": [
            {{"time": 0, "name": "Mark", "argument": "a"}}, {{"time": 0.5, "name": "Mark", "argument": "b"}},
            {{"time": 1, "name": "Mark", "argument": "{}"}}]}}}}}}]}}]}})",
          loop, loop ? "" : "c"));
      animator->Advance(0);
      Advance(animator, 3, rate);
      animator->Advance(0.1f);
      EXPECT_EQ(animator->Get<AnimationProbe>()->marks, expected) << rate;
    }
  }
}

TEST_F(AnimatorTest, ConditionsTriggersAndCrossFades) {
  const Ref<Animator> animator = SpawnWith(R"({
    "parameters": [{"name": "Go", "kind": "Trigger"}, {"name": "Gear", "kind": "Int"}],
    "layers": [{"name": "Base", "states": [
      {"name": "Off", "motion": {"clip": {"tracks": [{"path": "a", "field": "position", "keys": [[0, 0]]}]}},
       "transitions": [{"to": "On", "when": ["Go", "Gear > 1"], "duration": 1}]},
      {"name": "On", "motion": {"clip": {"tracks": [{"path": "a", "field": "position", "keys": [[0, 8]]}]}}}]}]})");
  animator->SetTrigger("Go");
  animator->SetFloat("Unknown", 3);
  animator->Advance(1);
  EXPECT_FALSE(animator->IsInTransition());

  animator->SetInt("Gear", 2);
  animator->Advance(0.25f);
  EXPECT_TRUE(animator->CurrentState().Is("Off"));
  EXPECT_TRUE(animator->NextState().Is("Base.On"));
  EXPECT_FALSE(animator->GetBool("Go"));
  EXPECT_NEAR(X(animator, "a"), 2, 1e-3f);

  animator->Advance(1);
  EXPECT_TRUE(animator->CurrentState().Is("On"));
  animator->Play("Nowhere");
  animator->Play("Off");
  animator->Advance(0.1f);
  EXPECT_EQ(X(animator, "a"), 0);
}

TEST_F(AnimatorTest, SpeedAndCycleOffsetComeFromTheStateAndItsParameters) {
  const Ref<Animator> animator = SpawnWith(R"({"parameters": [{"name": "Rate"}, {"name": "Offset"}], "layers": [
    {"states": [{"name": "Loop", "speed": 2, "speedParameter": "Rate", "cycleOffset": 0.25,
                 "cycleOffsetParameter": "Offset", "motion": {"clip": {"loop": true, "tracks": [
      {"path": "a", "field": "position", "keys": [[0, 0], [1, 10]]}]}}}]}]})");
  // x is ten times the clip's phase: the state's speed times the rate, plus both offsets, after a tenth of a second.
  for (const auto& [rate, offset, x] : {std::tuple(0.5f, 0.0f, 3.5f), {1, 0, 4.5f}, {1, 0.5f, 9.5f}, {1, 0.8f, 2.5f}}) {
    animator->SetFloat("Rate", rate);
    animator->SetFloat("Offset", offset);
    animator->PlayFrom("Loop", 0);
    animator->Advance(0.1f);
    EXPECT_NEAR(X(animator, "a"), x, 1e-3f) << rate << " " << offset;
  }
}

TEST_F(AnimatorTest, LayersBlendByWeightWithinTheirMask) {
  const Ref<Animator> animator = SpawnWith(R"({"parameters": [{"name": "Mix"}], "layers": [
    {"states": [{"name": "Blend", "motion": {"x": "Mix", "children": [
      {"at": [0], "clip": {"tracks": [{"path": "a", "field": "position", "keys": [[0, 0]]}]}},
      {"at": [1], "clip": {"tracks": [{"path": "a", "field": "position", "keys": [[0, 4]]}]}},
      {"at": [3], "clip": {"tracks": [{"path": "a", "field": "position", "keys": [[0, 6]]}]}}]}}]},
    {"mask": ["b"], "weight": 0, "states": [{"name": "Over", "motion": {"clip": {"tracks": [
      {"path": "a", "field": "position", "keys": [[0, 100]]},
      {"path": "b", "field": "position", "keys": [[0, 100]]}]}}}]}]})");
  animator->SetLayerWeight(1, 0.25f);
  for (const auto& [mix, x] : {std::pair(-1.0f, 0), {0.25f, 1}, {2.0f, 5}, {9.0f, 6}}) {
    animator->SetFloat("Mix", mix);
    animator->Advance(0.1f);
    EXPECT_NEAR(X(animator, "a"), x, 1e-4f);
    EXPECT_NEAR(X(animator, "b"), 25, 1e-4f);
  }
}

TEST_F(AnimatorTest, ClipsDriveFieldsAndParameters) {
  const Ref<Animator> animator = SpawnWith(R"({"parameters": [{"name": "Lift"}], "layers": [{"states": [
    {"name": "Fade", "motion": {"clip": {"tracks": [
      {"component": "AnimationProbe", "field": "color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
      {"component": "AnimationProbe", "field": "area", "keys": [[0, [0, 0, 0, 0]], [1, [2, 4, 6, 8]]]},
      {"path": "a", "field": "active", "keys": [[0, true], [0.9, false]]},
      {"parameter": "Lift", "keys": [[0, 0], [1, 10]]}]}}}]}]})");
  const Ref<AnimationProbe> probe = animator->Get<AnimationProbe>();
  animator->Advance(0.5f);
  EXPECT_NEAR(probe->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(probe->area.height, 4, 1e-4f);
  EXPECT_NEAR(animator->GetFloat("Lift"), 5, 1e-4f);
  EXPECT_TRUE(animator->Owner()->Find("a")->IsActive());

  animator->Advance(1);
  EXPECT_FALSE(animator->Owner()->Find("a")->IsActive());
  const int changes = probe->changes;
  animator->Advance(1);
  EXPECT_EQ(probe->changes, changes);
}

TEST_F(AnimatorTest, OnlyAnotherMachineOrDeactivationStartsAfresh) {
  const Ref<Animator> frog = SpawnFrog(1);
  frog->Bone(HumanBone::Head)->SetLocalScale(Vec3(2));
  frog->Advance(0.3f);
  frog->SetMachine(Load<AnimationMachine>("frog/walking"));
  EXPECT_GT(frog->CurrentState().phase, 0);
  EXPECT_EQ(frog->GetFloat("Forward"), 1);

  for (const float side : {1, 2}) {
    frog->SetMachine(Load<AnimationMachine>("frog/getting_up"));
    frog->SetFloat("standup", side);
    RunFrames(1);
    EXPECT_GT(frog->Bone(HumanBone::Hips)->Forward().y * (side == 1 ? 1 : -1), 0.8f);
    EXPECT_TRUE(RunUntil([&] { return frog->CurrentState().Is("Standing"); }, 2));
    frog->Owner()->SetActive(false);
    frog->Owner()->SetActive(true);
  }
  EXPECT_EQ(frog->Bone(HumanBone::Head)->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, AnotherMachineKeepsTheParametersThatBothHave) {
  WriteContent("animators/test/first.json", R"({"parameters": [{"name": "Speed"}, {"name": "Style", "kind": "Int"},
      {"name": "Go", "kind": "Trigger"}, {"name": "Mine", "value": 4}], "layers": [{"states": [{"name": "A"}]}]})");
  WriteContent("animators/test/second.json", R"({"parameters": [{"name": "Style", "kind": "Float", "value": 7},
      {"name": "Go", "kind": "Trigger"}, {"name": "Speed", "value": 1}], "layers": [{"states": [{"name": "B"}]}]})");
  const Ref<Animator> animator = SpawnWith(R"("test/first")");
  animator->SetFloat("Speed", 3);
  animator->SetFloat("Style", 2);
  animator->SetTrigger("Go");
  animator->SetFloat("Mine", 5);
  animator->SetMachine(Load<AnimationMachine>("test/second"));
  EXPECT_EQ(animator->GetFloat("Speed"), 3);
  EXPECT_EQ(animator->GetFloat("Style"), 7) << "an int is not a float";
  EXPECT_EQ(animator->GetFloat("Go"), 0) << "a trigger stays with its machine";

  animator->SetMachine(Load<AnimationMachine>("test/first"));
  EXPECT_EQ(animator->GetFloat("Speed"), 3);
  EXPECT_EQ(animator->GetFloat("Mine"), 4) << "what the other lacked starts afresh";
}

TEST_F(AnimatorTest, AnUnseenFrogIsCulledAsItsModeSays) {
  const Ref<Animator> unposed = SpawnFrog(1);
  const Ref<Animator> paused = SpawnFrog(1);
  unposed->culling = Animator::Culling::SkipPose;
  paused->culling = Animator::Culling::Pause;
  RunFrames(30);
  EXPECT_GT(unposed->Owner()->Position().z, 0.3f);
  EXPECT_EQ(unposed->Bone(HumanBone::LeftUpperArm)->LocalRotation(), kIdentity);
  EXPECT_EQ(paused->Owner()->Position(), kZero);
}

TEST_F(AnimatorTest, AFaultyMachineIsReportedAndStillRuns) {
  expectContentProblems = true;
  const Ref<Animator> animator = SpawnWith(R"({"layers": [{"states": []}, {"states": [
    {"name": "A", "transitions": [{"to": "Z", "when": ["Missing"]}, {"to": "B", "exitTime": 0, "duration": 0}]},
    {"name": "B", "transitions": [{"to": "A", "when": ["x >= 1"]}, {"to": "A", "exitTime": 0, "duration": 0}]}]}]})");
  animator->Advance(1);
  for (const char* problem : {"needs a state", "no state \"Z\"", "no parameter \"Missing\"", "not a condition"}) {
    EXPECT_THAT(Content::Get().Problems(), testing::Contains(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace engine
