/*
 * Runs a spawner, a grinder, a rustling bush and a dissolving wall over set times and checks what
 * they throw, turn or let go. Templates are written as test content first, so that the objects an
 * effect makes carry names that can be counted afterwards. Most checks sit just before and just
 * after a time limit, so the length of each run matters.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/environment/effects/dissolve.h"
#include "game/environment/effects/fart_spawner.h"
#include "game/environment/effects/grinder.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class SmallEffects : public WorldObjectTest {
 protected:
  // Counts only the scene's root objects with exactly this name; an object made as a child would
  // not be seen.
  static int Made(std::string_view name) {
    int count = 0;
    for (const auto& root : World::Get().ActiveScene()->Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  }
};

TEST_F(SmallEffects, ASpawnerThrowsEachKindForwardsAndOneCoinOfThreeAtRandom) {
  // No gravity and no drag, so the direction of the throw can still be read from the position half
  // a second later.
  const auto floating = [](std::string_view name) {
    return fmt::format(R"({{"name": "{}", "components": {{"RigidBody": {{"useGravity": false, "drag": 0}},
        "SphereCollider": {{"radius": 0.05}}}}}})",
                       name);
  };
  for (const std::string_view name : {"fish", "coin", "note", "purse", "blood"})
    WriteContent(fmt::format("templates/test/{}.json", name), floating(name));
  const auto spawner = Spawn(R"({"position": [0, 5, 0], "rotation": [0, 90, 0], "components": {"zvFartSpawner": {
      "fish": "test/fish", "cash": ["test/coin", "test/note", "test/purse"], "blood": "test/blood"}}})")
                           ->Get<zvFartSpawner>();
  spawner->SpawnObject("fish");
  spawner->SpawnObject("blood");
  spawner->SpawnObject("confetti");
  spawner->SpawnObject("snow");  // The snowball manager makes none here.
  RunSeconds(0.5);
  for (const std::string_view name : {"fish", "blood"}) {
    const auto thrown = World::Get().FindByName(name);
    ASSERT_TRUE(thrown) << name;
    EXPECT_GT(thrown->Position().x, 0.05f) << name;  // along the spawner's forward, +x
    EXPECT_NEAR(thrown->Position().z, 0, 1e-3f) << name;
  }
  EXPECT_EQ(Made("fish") + Made("blood"), 2);

  // Each of the three should come up about 100 times, and 71 to 129 passes. The standard deviation
  // is near 8, so chance alone rarely leaves that band.
  constexpr int kThrows = 300;
  for (int each = 0; each < kThrows; ++each) spawner->SpawnObject("cash");
  RunFrames(1);
  for (const std::string_view name : {"coin", "note", "purse"}) {
    EXPECT_GT(Made(name), kThrows / 3 - 30) << name;
    EXPECT_LT(Made(name), kThrows / 3 + 30) << name;
  }
}

TEST_F(SmallEffects, AGrindSpinsTheBladesForTwoSecondsAndTheSpinnerFourTurns) {
  const auto grinder = Spawn(R"({"components": {"zvGrinder": {"topGrinder": "./top", "bottomGrinder": "./bottom",
      "spiner": "./spinner"}}, "children": [{"name": "top", "rotation": [0, 0, 30]}, {"name": "bottom"},
      {"name": "spinner"}]})");
  RunFrames(1);
  grinder->Send("CollectObject");
  const auto spinner = grinder->Find("spinner");
  const auto top = grinder->Find("top");
  struct Moment {
    float at;       // seconds since the grind began
    float spinner;  // its turn about y, in degrees, wrapped into -180..180
    bool grinding;
  };
  float turned = 0;
  float lastSpinnerAngle = 0;
  const float start = Clock::Now();
  // Four turns in 2 s are 720 degrees a second: 0.5 s gives 360, wrapped to 0; 1.25 s gives 900,
  // wrapped to 180; 1.9 s gives 1368, which is 72 short of four turns. At 2.1 s the grind is over
  // and the angle in the row is not used.
  for (const Moment moment : {Moment{0.5f, 0, true}, {1.25f, 180, true}, {1.9f, -72, true}, {2.1f, 0, false}}) {
    while (Clock::Now() - start < moment.at) {
      RunFrames(1);
      const float angle = spinner->LocalEuler().y;
      // The final angle is 0 whether the spinner made four turns or none, so the steps are summed.
      // A step of about 12 degrees is far below 180, so the wrapped difference cannot mistake its
      // direction.
      turned += std::abs(DeltaAngle(lastSpinnerAngle, angle));
      lastSpinnerAngle = angle;
    }
    EXPECT_EQ(grinder->Get<zvGrinder>()->isGrinding, moment.grinding) << moment.at;
    if (moment.grinding) {
      EXPECT_NEAR(DeltaAngle(spinner->LocalEuler().y, moment.spinner), 0, 13) << moment.at;  // a frame is 12 degrees
    }
  }
  EXPECT_NEAR(turned, 1440, 40);
  EXPECT_NEAR(spinner->LocalEuler().y, 0, 1e-3f);
  EXPECT_NEAR(top->LocalEuler().z, 30, 0.5f);  // the authored tilt is kept while it turns about x
}

TEST_F(SmallEffects, ABushDropsLeavesForOneBodyInASecond) {
  WriteContent("templates/test/leaves.json", R"({"name": "leaves"})");
  Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
      "zvLeafDetection": {"particle": "test/leaves"}}})");
  const auto throwBall = [&] {
    // From x = -3 at 6 m/s, the ball's centre enters the bush at x = -1 after about 0.33 s and
    // leaves at x = 1 after about 0.67 s.
    const auto ball = AddFreeBody({-3, 0, 0});
    ball->SetVelocity({6, 0, 0});
  };
  throwBall();
  RunSeconds(0.2);
  throwBall();  // 0.2 s behind the first: its rustle is passed over, as is the first ball's leaving
  RunSeconds(1.5);
  EXPECT_EQ(Made("zvLeafDetection_Spawn"), 1);
  // Thrown 1.7 s after the first ball, this one enters more than a second after the first rustle,
  // so it drops leaves again.
  throwBall();
  RunSeconds(1);
  EXPECT_EQ(Made("zvLeafDetection_Spawn"), 2);
}

TEST_F(SmallEffects, AWallDissolvesOnceOverItsFadeAndOnlyThenLetsItsPlanksFall) {
  WriteContent("materials/test/fading.json", R"({"gloss": 0.1})");
  WriteContent("templates/test/dust.json", R"({"name": "dust"})");
  const auto wall = Spawn(R"({"children": [
      {"name": "plank", "components": {"RigidBody": {}, "BoxCollider": {"size": [2, 0.2, 0.1]}}},
      {"name": "fade", "components": {"zvDissolve": {"mat": "test/fading", "particle": "test/dust"}}}]})");
  RunFrames(1);
  const auto dissolve = wall->Find("fade")->Get<zvDissolve>();
  const auto plank = wall->Find("plank")->Get<RigidBody>();
  const auto material = dissolve->mat;
  EXPECT_TRUE(plank->IsKinematic());

  dissolve->StartActivity(nullptr);
  RunSeconds(1);
  EXPECT_EQ(Made("dust"), 0);
  dissolve->StartActivity(nullptr);  // a second frog does not start it again
  RunSeconds(1.5);
  EXPECT_EQ(Made("dust"), 1);
  // Had the second call begun the fade again, only 1.5 s would count here and the value would be
  // 0.3 instead of 0.5.
  EXPECT_NEAR(material->GetFloat("_Dissolve"), 2.5f / 5, 0.02f);
  EXPECT_TRUE(plank->IsKinematic());
  // This brings the total to 5.1 s, just past the fade of five seconds.
  RunSeconds(2.6);
  EXPECT_FLOAT_EQ(material->GetFloat("_Dissolve"), 1);
  EXPECT_FALSE(plank->IsKinematic());
  EXPECT_EQ(Made("dust"), 1);
}

}  // namespace
}  // namespace game
