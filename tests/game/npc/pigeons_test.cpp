/*
 * Runs a pigeon's animation, its response to hits, its droppings as a flock member and the marks
 * droppings leave, in a simulated world stepped frame by frame. Two fixtures build the scenes from
 * JSON. The first wires up the model references by hand and reads the visible models back as a
 * line of text, so that a test compares a whole pose at once. The second lets small bodies fall
 * and reads their marks from one shared renderer. The templates for dead pigeons and droppings
 * stay active, so counts by tag take one off.
 */
#include "engine/navigation/flock.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/npc/wildlife/drop_splat.h"
#include "game/npc/wildlife/pigeon.h"
#include "game/weapons/ballistics/explosion_data.h"
#include "game/weapons/ballistics/projectile.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A pigeon of plain models, and the ground under it.
class PigeonLife : public EngineTest {
 protected:
  PigeonLife() {
    Spawn(R"({"name": "ground", "static": true, "position": [0, -0.5, 0],
        "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    // Templates stand far below, as copies are made active as they are.
    const auto dead = Spawn(R"({"name": "dead pigeon", "tag": "DeadPigeon", "position": [0, -100, 0]})");
    pigeon = Spawn(R"({"name": "pigeon", "position": [0, 5, 0], "components": {"zvObject": {},
          "zvPigeonAnimation": {}, "zvPigeonImpact": {}},
        "children": [
          {"name": "stand"}, {"name": "fly"}, {"name": "soar"},
          {"name": "left", "children": [{"name": "closed"}, {"name": "mid"}, {"name": "open"}]},
          {"name": "right", "children": [{"name": "closed"}, {"name": "mid"}, {"name": "open"}]}]})")
                 ->Get<zvPigeonAnimation>();
    pigeon->deadPrefab = dead;
    const auto at = [&](std::string_view path) { return pigeon->Owner()->Find(path); };
    pigeon->pigeon = {.stand = at("stand"), .fly = at("fly"), .soar = at("soar")};
    for (auto [wing, side] : {std::pair{&pigeon->leftWing, "left"}, std::pair{&pigeon->rightWing, "right"}}) {
      const std::string name = side;
      *wing = {.wing = at(name), .closed = at(name + "/closed"), .mid = at(name + "/mid"), .open = at(name + "/open")};
    }
    // The first frame is over before a test body starts, which is why the first test can read the
    // pose at once.
    RunFrames(1);
  }

  /// Which models show: body, left wing, right wing.
  std::string Looks() const {
    // Joins the names of the models whose own active flag is set. Two at once would read
    // "stand+soar" and none would read as empty, so a wrong mix shows up in a comparison.
    const auto shown = [](std::initializer_list<Ref<SceneObject>> models) {
      std::string names;
      for (const auto& model : models)
        if (model->IsActiveSelf()) names += (names.empty() ? "" : "+") + model->Name();
      return names;
    };
    const auto& [l, r, b] = std::tie(pigeon->leftWing, pigeon->rightWing, pigeon->pigeon);
    return shown({b.stand, b.fly, b.soar}) + " " + shown({l.closed, l.mid, l.open}) + " " +
           shown({r.closed, r.mid, r.open});
  }
  // The template has the tag and is active too, hence the one taken off. Inactive copies are not
  // counted.
  static int DeadPigeons() {
    int count = 0;
    for (const auto& object : World::Get().FindAllByTag("DeadPigeon")) count += object->IsActive();
    return count - 1;
  }

  Ref<zvPigeonAnimation> pigeon;
};

TEST_F(PigeonLife, FlapsThirtyBeatsInTwentySecondsAndStandsWhenTold) {
  EXPECT_EQ(Looks(), "soar open open") << "it starts gliding";
  EXPECT_GE(pigeon->shitInterval, 1);
  EXPECT_LE(pigeon->shitInterval, 10);
  pigeon->Flap();
  EXPECT_TRUE(pigeon->isFlapping);
  std::set<std::string> seen;
  float highest = 0;
  int beats = 0;
  bool up = false;
  // The clock bound ends the loop if the flap never does; 25 s leaves 5 s over the 20 expected.
  while (pigeon->isFlapping && Clock::Now() < 25) {
    RunFrames(1);
    seen.insert(Looks());
    // DeltaAngle folds the angle to within half a turn of zero, so a wing a little to either side
    // of level gives a small value of either sign, not one near 360.
    const float z = DeltaAngle(pigeon->leftWing.wing->LocalEuler().z, 0);
    EXPECT_NEAR(DeltaAngle(pigeon->rightWing.wing->LocalEuler().z, 0), -z, 0.01f);
    highest = std::max(highest, z);
    // Counts a beat when the angle turns positive, so "up" must still hold the last frame's answer
    // here. Angles of -5, 10, 40, -5, 10 make two beats.
    beats += !up && z > 0;
    up = z > 0;
  }
  EXPECT_FALSE(pigeon->isFlapping) << "a flap ends after 20 s";
  EXPECT_EQ(seen, (std::set<std::string>{"soar mid mid", "soar open open"})) << "the wings beat; the body glides";
  EXPECT_NEAR(highest, 90, 3);
  EXPECT_NEAR(beats, 30, 1);

  pigeon->Stand();
  RunFrames(2);
  EXPECT_EQ(Looks(), "stand closed closed");
  EXPECT_LE(std::abs(DeltaAngle(pigeon->leftWing.wing->LocalEuler().z, 0)), 10.01f);
  pigeon->Flap();
  // Checked before a frame runs: the call itself must end the stand.
  EXPECT_FALSE(pigeon->isStanding) << "a flap ends the stand";
  RunFrames(2);
  EXPECT_EQ(Looks().substr(0, 4), "soar");
}

TEST_F(PigeonLife, FlapDoesNothingWhenItIsFlappingInactiveOrDead) {
  pigeon->Flap();
  // Well inside the 20 s of a flap, so the second call meets one still under way.
  RunSeconds(5);
  const float started = pigeon->flapTime;
  pigeon->Flap();
  EXPECT_EQ(pigeon->flapTime, started) << "already flapping";
  pigeon->Owner()->SetActive(false);
  EXPECT_FALSE(pigeon->isFlapping) << "disabling stops it";
  pigeon->Flap();
  pigeon->Stand();
  EXPECT_FALSE(pigeon->isFlapping || pigeon->isStanding);
  pigeon->Owner()->SetActive(true);
  pigeon->KillPigeon();
  pigeon->Flap();
  EXPECT_FALSE(pigeon->isFlapping);
}

TEST_F(PigeonLife, StrongShotsAndAnyBlastKillItOnce) {
  struct Case {
    const char* what;
    float damage;  // Of a bullet; negative for a blast.
    bool dies;
  };
  // The limit is exclusive: damage of exactly 1 is survived and 1.01 kills. The blast below is
  // given no strength of its own, as any blast should do.
  for (const Case c : {Case{"damage 1", 1, false}, Case{"damage 1.01", 1.01f, true}, Case{"a blast", -1, true}}) {
    SCOPED_TRACE(c.what);
    const auto bird = Instantiate(pigeon->Owner(), Vec3(0, 5, 0), kIdentity);
    RunFrames(1);
    const auto impact = bird->Get<zvPigeonImpact>();
    EXPECT_EQ(impact->GetImpactName(), "feathers");
    // A difference is taken because the dead pigeon of an earlier case may still lie there.
    const int deadBefore = DeadPigeons();
    if (c.damage > 0) {
      const auto round =
          Spawn(fmt::format(R"({{"components": {{"zvBulletFlight": {{"defaultDamage": {}}}}}}})", c.damage))
              ->Get<zvBulletFlight>();
      zvBallisticImpact hit;
      hit.projectile = round;
      // Hit twice in the same frame: the second hit must not leave a second dead pigeon.
      impact->BallisticImpact(hit, 1);
      impact->BallisticImpact(hit, 1);
    } else {
      const zvExplosionImpact blast{.data = MakeAsset<zvExplosionData>(), .position = {0, 4, 0}};
      impact->ExplosiveImpact(blast);
      impact->ExplosiveImpact(blast);
    }
    RunFrames(1);
    // The reference is tested first, as it turns false once the object is destroyed; a bird that
    // is merely inactive counts as gone too.
    EXPECT_EQ(bird && bird->IsActive(), !c.dies) << "its world object goes";
    EXPECT_EQ(DeadPigeons() - deadBefore, c.dies ? 1 : 0) << "one dead pigeon, where it was";
  }
}

TEST_F(PigeonLife, AsAFlockMemberItDropsADroppingEachIntervalWhileItMayMove) {
  const auto dropping = Spawn(R"({"name": "dropping", "tag": "Dropping", "position": [0, -100, 0]})");
  const auto bird = Instantiate(pigeon->Owner(), Vec3(0, 20, 0), kIdentity);
  bird->Get<zvPigeonAnimation>()->shitPrefab = dropping;
  bird->Add<zvFlockBird>();
  RunFrames(1);
  const auto member = bird->Get<zvFlockBird>();
  ASSERT_EQ(member->pigeon, bird->Get<zvPigeonAnimation>()) << "looked up as it joins";
  const float interval = member->pigeon->shitInterval;
  const auto droppings = [] {
    int count = 0;
    for (const auto& object : World::Get().FindAllByTag("Dropping")) count += object->IsActive();
    return count - 1;
  };
  // The time is counted in the bird's own interval. At 4 s it runs 12.1 s: droppings fall due at
  // 4, 8 and 12, and the next not until 16.
  RunSeconds(3 * interval + 0.1);
  EXPECT_EQ(droppings(), 3);
  member->move = false;
  RunSeconds(2 * interval + 0.1);
  EXPECT_EQ(droppings(), 3) << "none from a perch";
}

/// A dropping over the ground, with the renderer that its splats share.
class Droppings : public EngineTest {
 protected:
  Droppings() {
    Spawn(R"({"name": "zvBirdDrops", "components": {"zvPaintTrailRenderer": {}}})");
    Spawn(R"({"name": "ground", "static": true, "position": [0, -0.5, 0],
        "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    // Turned 30 degrees about z, its upper face stands about 0.58 m over the ground at x = 10, so
    // a dropping there meets the slope first.
    Spawn(R"({"name": "slope", "static": true, "position": [10, 0, 0], "rotation": [0, 0, 30],
        "components": {"BoxCollider": {"size": [4, 1, 4]}}})");
    renderer = World::Get().FindByName("zvBirdDrops")->Get<zvPaintTrailRenderer>();
    RunFrames(1);
  }
  // The layers are pasted into the JSON as they are, so a caller passes a whole array with its
  // brackets and quotes.
  Ref<SceneObject> Drop(const Vec3& at, std::string_view layers = R"(["Default"])") {
    return Spawn(fmt::format(R"({{"name": "dropping", "position": [{}, {}, {}], "components": {{
        "SphereCollider": {{"radius": 0.03}}, "RigidBody": {{"mass": 0.01}},
        "zvDropSplat": {{"depositLayerMask": {}}}}}}})",
                             at.x, at.y, at.z, layers));
  }

  Ref<zvPaintTrailRenderer> renderer;
};

TEST_F(Droppings, ASplatLiesWhereItLandsAndTheDroppingGoes) {
  const auto dropping = Drop({2, 3, 1});
  ASSERT_TRUE(RunUntil([&] { return !dropping; }, 3));
  ASSERT_EQ(renderer->markCount(), 1);
  const auto* mark = renderer->markAt(0);
  EXPECT_NEAR(mark->pos.x, 2, 0.05f);
  EXPECT_NEAR(mark->pos.z, 1, 0.05f);
  EXPECT_NEAR(mark->pos.y, 0, 0.05f);
  EXPECT_EQ(Vec3(mark->tangent), kRight) << "on flat ground it lies along world X";

  const auto sloped = Drop({10, 3, 0});
  ASSERT_TRUE(RunUntil([&] { return !sloped; }, 3));
  ASSERT_EQ(renderer->markCount(), 2);
  const Vec3 normal = renderer->markAt(1)->normal;
  EXPECT_NEAR(Angle(normal, kUp), 30, 1) << "the slope's normal";
  // World X left unturned would give 0.5 here in size, the sine of 30 degrees.
  EXPECT_NEAR(Dot(Vec3(renderer->markAt(1)->tangent), normal), 0, 0.01f) << "turned within the slope";
}

TEST_F(Droppings, OnAMovingBodyOrAnotherLayerItDoesNotSplat) {
  const auto roof = Spawn(R"({"name": "car roof", "position": [3, 1, 2], "components": {
      "BoxCollider": {"size": [2, 0.2, 2]}, "RigidBody": {"isKinematic": true}}})");
  const auto onCar = Drop({3, 2, 2});
  // Off to the side of the roof, it lands on the ground, which is not in its mask.
  const auto offMask = Drop({-5, 2, 0}, R"(["Water"])");
  RunSeconds(2);
  EXPECT_TRUE(onCar);
  EXPECT_FALSE(onCar->Get<zvDropSplat>()->hasSplat);
  EXPECT_TRUE(offMask);
  EXPECT_EQ(renderer->markCount(), 0);
  Destroy(roof);
  ASSERT_TRUE(RunUntil([&] { return !onCar; }, 3)) << "it keeps falling, and splats on the ground";
  EXPECT_EQ(renderer->markCount(), 1);
}

}  // namespace
}  // namespace game
