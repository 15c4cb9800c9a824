/*
 * Checks the cascade activity: strands whose parts are cut, alphas that fly to the plaque, the
 * paths they follow, and the scattered objects, peptides and missiles around them. Cascade builds
 * whole strands, cuts their parts by number and reads the shared counters of safe and dangerous
 * outcomes. Paths tests the other pieces one at a time. Positions are taken from a planet centred
 * on the origin, so a vector's length is its height from the centre.
 */
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/cascade/paths.h"
#include "game/activities/cascade/pieces.h"
#include "game/activities/cascade/strand.h"
#include "support/engine_test.h"

namespace game::zvCascade {

/// Stands in for the path service over the planet: it answers "FindJSPath" with points along the great circle.
class GreatCircle : public Component {
  ZV_TYPE(GreatCircle, Component);

 public:
  int asked = 0;
  void FindJSPath(const List<Vec3>& ends) {
    // Counted before the ends are checked, so that a malformed request shows up too.
    ++asked;
    if (ends.Count() != 2) return;
    List<Vec3> path;
    // Nine points, from 0/8 to 8/8 of the way, all at the height of the second end. The answer is
    // given within the call, so the path is there as soon as the request returns.
    for (int i = 0; i <= 8; ++i) {
      path.Add(Normalized(Slerp(Normalized(ends[0]), Normalized(ends[1]), static_cast<float>(i) / 8)) *
               Length(ends[1]));
    }
    Owner()->Get<zvSecretasePathfinder>()->GetJSPath(path);
  }
};

ZV_DESCRIBE(GreatCircle, "") { ZV_OPERATIONS(FindJSPath); }

namespace {

/// A strand over a test-only planet: the plaque stands where `plaque` says, the way point it holds is given.
class Cascade : public EngineTest {
 protected:
  // Spawns a strand with its beta, alpha and gamma parts at one place and registers it. The plaque
  // and the scatter are made by the first call in a test and shared by the later ones, whose
  // `plaque` argument then has no effect.
  Ref<zvAPPStrand> Strand(const Vec3& alphaAt, const Vec3& plaque = {0, 0, 0}) {
    if (!World::Get().FindByName("plack_PRE")) {
      Spawn(fmt::format(R"({{"name": "plack_PRE", "position": [{}, {}, {}]}})", plaque.x, plaque.y, plaque.z));
      scatter = Spawn(R"({"name": "scatter", "components": {"zvScatterObjects": {}}})")->Get<zvScatterObjects>();
      RunFrames(1);
    }
    // fmt reads doubled braces as single ones, and {0}, {1} and {2} are reused to put the three
    // parts at the same position. The one inactive "puff" serves as the explosion of all three
    // parts.
    const auto made = Spawn(fmt::format(R"({{"name": "strand", "components": {{"zvAPPStrand": {{
        "gammaTarget": "./gamma/target", "alphaTarget": "./alpha/target", "betaTarget": "./beta/target",
        "gammaExplosion": "./puff", "betaExplosion": "./puff", "alphaExplosion": "./puff",
        "secretasePathFinder": "./alpha:zvSecretasePathfinder", "replaceLoc": [1, 2, 3]}}}},
      "children": [
        {{"name": "puff", "active": false}},
        {{"name": "gamma", "position": [{0}, {1}, {2}], "components": {{"RigidBody": {{"useGravity": false}}, "SphereCollider": {{}}}},
          "children": [{{"name": "target"}}]}},
        {{"name": "alpha", "position": [{0}, {1}, {2}], "components": {{"RigidBody": {{"useGravity": false}}, "SphereCollider": {{}},
          "zvSecretasePathfinder": {{}}, "GreatCircle": {{}}}}, "children": [{{"name": "target"}}]}},
        {{"name": "beta", "position": [{0}, {1}, {2}], "components": {{"RigidBody": {{"useGravity": false}}, "SphereCollider": {{}}}},
          "children": [{{"name": "target"}}]}}]}})",
                                        alphaAt.x, alphaAt.y, alphaAt.z))
                          ->Get<zvAPPStrand>();
    // The strand gives its way point back to this scatter's pool, which the tests then inspect.
    made->scatter = scatter;
    zvAPPStrand::AddStrand(made);
    zvAPPStrand::AddTargets(made);
    RunFrames(1);
    return made;
  }
  static int Explosions() { return static_cast<int>(World::Get().FindAllByTag("Untagged").Count()); }

  Ref<zvScatterObjects> scatter;
};

TEST_F(Cascade, StrandsAreRegisteredAndHandedOutInTurnPassingOverTheDestroyed) {
  const auto first = Strand({100, 0, 0});
  const auto second = Strand({200, 0, 0});
  const auto third = Strand({300, 0, 0});
  EXPECT_EQ((std::vector<int>{first->id, second->id, third->id}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(zvAPPStrand::GetTotalStrands(), 3);
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(2), first);
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(2), second);
  // Destroy is followed by a frame before the strands are asked for again, so that the object is
  // gone by then.
  Destroy(second->Owner());
  RunFrames(1);
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(1), first);
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(1), third) << "the destroyed one is passed over";
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(0), nullptr) << "no kind 0";
  // No strand has the id 7, so nothing is removed. The total still includes the destroyed strand,
  // which is passed over when strands are handed out but not taken off the count.
  zvAPPStrand::RemoveStrand(7);
  EXPECT_EQ(zvAPPStrand::GetTotalStrands(), 3);
  zvAPPStrand::ResetStrands();
  EXPECT_EQ(zvAPPStrand::GetTotalStrands(), 0);
  EXPECT_EQ(zvAPPStrand::GetNextTargetStrand(3), nullptr);
}

// The parts are numbered 1 for beta, 2 for alpha and 3 for gamma, and numbers outside that range
// are clamped to its ends. Alpha is set free when both of the others are cut, not after the first.
TEST_F(Cascade, CuttingBetaAndGammaFreesAlphaAndEachPartIsCutOnce) {
  const auto strand = Strand({100, 0, 0});
  EXPECT_TRUE(strand->gammaBody->IsKinematic());
  EXPECT_FALSE(strand->alphaBody->IsKinematic());
  strand->CutTarget(0);  // clamped to beta
  EXPECT_TRUE(strand->betaCut);
  EXPECT_FALSE(strand->betaPart->IsActiveSelf()) << "a cut beta is hidden";
  EXPECT_FALSE(strand->alphaIsActivated);
  // Explosions are spawned as children of the strand, so the growth in children counts them.
  // Cutting gamma twice, as 7 and as 3, may add just one.
  const int puffs = strand->Owner()->Children().Count();
  strand->CutTarget(7);  // clamped to gamma
  strand->CutTarget(3);  // once only
  EXPECT_EQ(strand->Owner()->Children().Count(), puffs + 1) << "one explosion for gamma";
  EXPECT_TRUE(strand->alphaIsActivated);
  EXPECT_TRUE(strand->alphaPart->IsActiveSelf());
}

TEST_F(Cascade, AnAlphaCutCountsSafeOnceAndGivesItsWayPointBackOnce) {
  const auto strand = Strand({100, 0, 0});
  // Emptied first, so that whatever is in the pool afterwards came from this strand.
  scatter->wayPointList.Clear();
  // Beta and gamma are still whole here. The cut retires the strand at once, and the second call
  // has to find it retired and do nothing.
  strand->CutTarget(2);
  strand->CutTarget(2);
  EXPECT_EQ(*zvAPPStrand::safeStrand, 1);
  EXPECT_EQ(scatter->wayPointList, (List<Vec3>{{1, 2, 3}})) << "the pool holds the way point once";
  EXPECT_TRUE(strand->destroyed);
  EXPECT_EQ(zvAPPStrand::GetTotalStrands(), 0);
  EXPECT_FALSE(strand->alphaIsActivated) << "an alpha cut before it flew never flies";
}

TEST_F(Cascade, AnAlphaLeftAtThePlaqueCountsDangerAndCuttingItAfterwardCountsNothing) {
  const auto strand = Strand({100, 0, 0});
  strand->CutTarget(1);
  strand->CutTarget(3);
  // A kinematic body is not moved by forces, so the alpha stays 100 from the plaque at the origin
  // while the time runs.
  strand->alphaBody->SetKinematic(true);  // held near the plaque
  RunSeconds(7.2);
  EXPECT_TRUE(strand->atDestination);
  EXPECT_EQ(*zvAPPStrand::dangerStrand, 1);
  EXPECT_TRUE(strand->destroyed);
  strand->CutTarget(2);
  EXPECT_EQ(*zvAPPStrand::safeStrand, 0) << "a retired strand is not counted again";
  // Reaching the plaque gave the way point back; the cut that follows must not add it a second
  // time.
  EXPECT_EQ(scatter->wayPointList.Count(), 1);
}

TEST_F(Cascade, AFarAlphaAsksOnceForAPathAndANearOneFliesStraightIn) {
  // From (0, 6000, 0) to (0, 0, 6000) is about 8485 in a straight line, far enough for the alpha
  // to ask for a path.
  const auto far = Strand({0, 6000, 0}, {0, 0, 6000});
  far->CutTarget(1);
  far->CutTarget(3);
  far->alphaBody->SetKinematic(true);
  // Several frames are run because a request repeated in each frame would show as a count of 3.
  RunFrames(3);
  EXPECT_TRUE(far->isPathFinding);
  EXPECT_EQ(far->alphaPart->Get<GreatCircle>()->asked, 1) << "asked once";
  EXPECT_EQ(far->secretasePathFinder->Path.Count(), 9);

  // The plaque stays at (0, 0, 6000) from the first call, so this strand starts 4000 away from it.
  const auto near = Strand({0, 4000, 6000});
  near->CutTarget(1);
  near->CutTarget(3);
  near->alphaBody->SetKinematic(true);
  RunFrames(3);
  EXPECT_FALSE(near->isPathFinding) << "4000 from the plaque, it flies straight at it";
  EXPECT_EQ(near->alphaPart->Get<GreatCircle>()->asked, 0);
}

TEST_F(Cascade, AFlyingAlphaTurnsToThePlaqueAndIsLostBeyondNineThousand) {
  const auto strand = Strand({0, 0, 8990}, {0, 0, 100});
  strand->alphaPart->SetRotation(LookRotation(kForward));  // facing away, outward
  strand->CutTarget(1);
  strand->CutTarget(3);
  // It starts at 8990 and flies outward, so at 200 a second the remaining 10 take about 0.05 s.
  strand->alphaBody->SetVelocity({0, 0, 200});
  RunSteps(10);
  EXPECT_TRUE(strand->destroyed);
  EXPECT_EQ(*zvAPPStrand::safeStrand + *zvAPPStrand::dangerStrand, 0) << "lost strands count neither way";
}

class Paths : public EngineTest {
 protected:
  // Spawns a pathfinder alone, with no strand or body, so that its position changes only if the
  // test moves it.
  Ref<zvSecretasePathfinder> Flier(const Vec3& at) {
    return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"zvSecretasePathfinder": {{}}}}}})", at.x,
                             at.y, at.z))
        ->Get<zvSecretasePathfinder>();
  }
};

TEST_F(Paths, TargetsCruiseAtSixThousandAndComeDownToTheDestinationNearIt) {
  const auto flier = Flier({0, 6000, 0});
  flier->destinationLoc = {0, 0, 0};
  EXPECT_EQ(flier->GetTargetPosition(), Vec3(0, 0, 0)) << "without a path, the destination itself";

  struct Case {
    float degrees;  // from the flier to the destination around the planet
    float radius;   // of the target
  };
  // The three rows cover the cruise, the descent and the arrival: at 17.5 degrees the target is at
  // 5000, half way between the cruising 6000 and the destination's 4000.
  for (const Case& c : {Case{40, 6000}, Case{17.5f, 5000}, Case{3, 4000}}) {
    const float a = glm::radians(c.degrees);
    flier->destinationLoc = Vec3(0, std::cos(a), std::sin(a)) * 4000.0f;
    // The path points lie at 9500 and higher, yet no target is expected above 6000: the path gives
    // the direction and the angle to the destination gives the height.
    flier->GetJSPath({Vec3(0, 1, 0) * 9500.0f, Vec3(0, 1, 1) * 9500.0f});
    EXPECT_NEAR(Length(flier->GetTargetPosition()), c.radius, 1) << c.degrees;
  }
}

TEST_F(Paths, AFlierAtAPathPointIsHandedTheNextUntilTheLast) {
  const auto flier = Flier({0, 9500, 0});
  // An angle of 50 / 9500 radians is an arc of 50 at this height, so the last point is only about
  // 100 from the flier. The flier itself never moves; each call to GetTargetPosition advances the
  // index by one at most.
  const float step = 50.0f / 9500;
  flier->GetJSPath({Vec3(0, 9500, 0), Vec3(0, std::cos(step), std::sin(step)) * 9500.0f,
                    Vec3(0, std::cos(2 * step), std::sin(2 * step)) * 9500.0f});
  flier->destinationLoc = flier->Path.Last();
  flier->GetTargetPosition();
  EXPECT_EQ(flier->Index, 1);
  flier->GetTargetPosition();
  EXPECT_EQ(flier->Index, 2);
  flier->GetTargetPosition();
  EXPECT_EQ(flier->Index, 2) << "the last point stays";
}

TEST_F(Paths, TheScatterDropsOntoThePlanetAndAPoolOfOneServesOnce) {
  Spawn(R"({"name": "planet", "components": {"SphereCollider": {"radius": 4000}}})");
  // These two stand 500 above the surface of a planet of radius 4000.
  for (const char* at : {"[0, 4500, 0]", "[0, -4500, 0]"}) {
    Spawn(fmt::format(R"({{"tag": "Waypoint", "position": {}}})", at));
  }
  Spawn(R"({"tag": "Waypoint", "position": [0, 0, 20000]})");  // above no floor within reach
  const auto scatter =
      Spawn(R"({"components": {"zvScatterObjects": {"terrainLayer": ["Default"]}}})")->Get<zvScatterObjects>();
  RunFrames(1);
  EXPECT_EQ(scatter->wayPointList.Count(), 3);
  // Three way points may give nine drops at most, and the two near the planet have to supply at
  // least six.
  EXPECT_LE(scatter->randomDropLocations.Count(), 9);
  EXPECT_GE(scatter->randomDropLocations.Count(), 6) << "the two near the planet find their floor";
  for (const auto& drop : scatter->randomDropLocations) EXPECT_NEAR(Length(drop->Position()), 4000, 1);

  // With a pool of one, the first drop returns that way point and puts the crate below it at
  // radius 4000. The second finds the pool empty, returns the zero vector and needs replaceLoc to
  // fill it again.
  scatter->wayPointList = {Vec3(4500, 0, 0)};
  const auto crate = Spawn(R"({"name": "crate"})");
  EXPECT_EQ(scatter->DropObject(crate, false), Vec3(4500, 0, 0));
  EXPECT_NEAR(Length(crate->Position()), 4000, 1);
  EXPECT_NEAR(Dot(crate->Up(), kRight), 1, 1e-3) << "stood up away from the centre";
  EXPECT_EQ(scatter->DropObject(crate, false), Vec3(0));
  scatter->replaceLoc({0, 4500, 0});
  EXPECT_EQ(scatter->DropObject(crate, true), Vec3(0, 4500, 0));
}

TEST_F(Paths, APeptideClusterSpreadsAlongItsAxisFallsAndGoesUnclaimed) {
  const auto cluster =
      Spawn(R"({"position": [0, 50, 0], "components": {"RigidBody": {"useGravity": false}, "ConstantForce": {},
      "zvCascadePeptide": {"peptidePart": "./part"}}, "children": [{"name": "part"}]})");
  RunFrames(1);
  const auto peptide = cluster->Get<zvCascadePeptide>();
  ASSERT_TRUE(peptide->started);
  // The scene description holds one part; after the first frame there are seven.
  ASSERT_EQ(cluster->Children().Count(), 7);
  Vec3 middle(0);
  // The largest distance between any two parts. Seven parts 3/7 apart span six gaps, 18/7 or about
  // 2.57, and an error of 0.2 at each end gives the tolerance of 0.4.
  float spread = 0;
  for (const auto& part : cluster->Children()) {
    middle += part->Position() - cluster->Position();
    for (const auto& other : cluster->Children())
      spread = std::max(spread, Distance(part->Position(), other->Position()));
  }
  EXPECT_LT(Length(middle / 7.0f), 0.2f) << "about its middle";
  EXPECT_NEAR(spread, 3 * 6 / 7.0f, 0.4f) << "from -1.29 to 1.29 along its axis, give or take 0.2 each";
  RunSeconds(1);
  EXPECT_LT(cluster->Get<ConstantForce>()->force.y, 0) << "pulled towards the centre";
  // One second has already passed, so a limit of 16 s leaves room for the 15 s lifetime. The
  // reference turns false when the cluster is destroyed.
  EXPECT_TRUE(RunUntil([&] { return !cluster; }, 16)) << "unclaimed, it goes after 15 s";
}

TEST_F(Paths, AMissileWithNothingAheadFliesStraightAndBlowsUpAfterFourSeconds) {
  const auto missile = Spawn(R"({"components": {"RigidBody": {"useGravity": false, "isKinematic": true},
      "zvSideWinder": {"explosion": "./bang"}}, "children": [{"name": "bang"}]})");
  RunFrames(1);
  missile->Get<zvSideWinder>()->LaunchMissile(LayerMask::All());
  const double launched = Clock::Now();
  // The limit of 5 s only stops a missile that never explodes; the time itself is checked below.
  ASSERT_TRUE(RunUntil([&] { return !missile; }, 5));
  EXPECT_NEAR(Clock::Now() - launched, 4, 0.1);
  // The explosion has to outlive the missile that set it off.
  EXPECT_TRUE(World::Get().FindByName("zvSideWinder_expl"));
}

}  // namespace
}  // namespace game::zvCascade
