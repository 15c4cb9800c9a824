/*
 * Runs one set of checks over two snowball implementations, then checks the sign that reports
 * kills and the biggest ball. A traits struct for each implementation names its ball, its manager
 * and the way to break it, and the typed fixture writes a template to match, so the test bodies
 * are shared. A manager is added first because balls are made through it, and 1.1 s pass before a
 * split or a merge is expected, since a ball refuses both for a second after a break. The sign's
 * tests set the saved kills and the biggest size directly, without balls.
 */
#include <cmath>
#include <numbers>

#include "engine/canvas/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/fire_manager.h"
#include "game/npc/creatures/snowball.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/weapons/damage/snowball.h"
#include "play/world_object_test.h"

namespace game {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The two kinds of ball share all that these tests check, unless a test says otherwise.
struct WeaponsBall {
  using Ball = zvSnowBall;
  using Manager = zvSnowballManager;
  // The name goes into the JSON of the template as the component's type, so it has to name the
  // same class as Ball.
  static constexpr const char* kBall = "zvSnowBall";
  static constexpr const char* kManager = "zvSnowballManager";
  // A weapons ball that splats keeps its scene object, though BallsInPlay no longer finds it. A
  // wild ball's object is destroyed, and a reference held to it turns false.
  static constexpr bool kDestroyedWhenGone = false;
  static void Break(Ball& ball) { ball.BreakBall(); }
};

struct WildBall {
  using Ball = zvNavigation::zvSnowBall;
  using Manager = zvNavigation::zvSnowballManager;
  static constexpr const char* kBall = "zvNavigation.zvSnowBall";
  static constexpr const char* kManager = "zvNavigation.zvSnowballManager";
  static constexpr bool kDestroyedWhenGone = true;
  // The wild ball is split through a bullet hit, so the shared tests cover the path from a hit to
  // a split for this kind.
  static void Break(Ball& ball) { ball.HitByBullet(10); }
};

// The base class does not depend on Kind, so the fixture's own methods call Spawn and RunSeconds
// plainly. The typed test bodies derive from a class that does depend on it, and so reach the same
// members through this->.
template <class Kind>
class Snowballs : public WorldObjectTest {
 protected:
  using Ball = typename Kind::Ball;
  using Manager = typename Kind::Manager;

  Snowballs() {
    WriteContent("templates/test/splat.json", R"({"name": "splat"})");
    WriteContent("templates/test/join.json", R"({"name": "join"})");
    // The text passes through fmt::format, so braces meant for the JSON are doubled and the single
    // pair is filled with the ball's component name. Gravity is off, which keeps a ball at the
    // height where a test puts it. Things on MovableSmall can be picked up, and Terrain counts as
    // snow.
    WriteContent("templates/test/snowball.json", fmt::format(R"({{
        "name": "ball", "layer": "MovableMedium",
        "components": {{
          "RigidBody": {{"useGravity": false}}, "SphereCollider": {{"radius": 0.5}}, "NavigationObstacle": {{}},
          "{}": {{"sphereCol": ".", "rb": ".", "obsticle": ".", "snowScaler": "./scaler",
            "visuals": ["./scaler/v0", "./scaler/v1", "./scaler/v2", "./scaler/v3"],
            "validLayers": ["MovableSmall"], "snowSurfaceLayer": ["Terrain"],
            "snowSplat": "test/splat", "snowJoin": "test/join"}}}},
        "children": [{{"name": "scaler", "children": [
          {{"name": "v0", "components": {{"MeshRenderer": {{"mesh": "sphere"}}}}}},
          {{"name": "v1", "components": {{"MeshRenderer": {{"mesh": "sphere"}}}}}},
          {{"name": "v2", "components": {{"MeshRenderer": {{"mesh": "sphere"}}}}}},
          {{"name": "v3", "components": {{"MeshRenderer": {{"mesh": "sphere"}}}}}}]}}]}})",
                                                             Kind::kBall));
  }

  /// The kind's manager, with the template unless asked otherwise.
  Ref<Manager> AddManager(bool allowSnow = false, bool withTemplate = true) {
    // With allowSnow left false a ball does not grow by rolling, so the tests of splitting,
    // merging and picking up see no radius change from that source. A null template is written
    // without quotes, as JSON needs.
    return Spawn(fmt::format(R"({{"name": "zvSnowballManager", "components": {{"{}": {{
        "allowSnow": {}, "snowballPrefab": {}}}}}}})",
                             Kind::kManager, allowSnow, withTemplate ? "\"test/snowball\"" : "null"))
        ->template Get<Manager>();
  }

  Ref<Ball> MakeBall(float radius, const Vec3& position = kZero) {
    return Manager::MakeSnowBall(radius, position, kIdentity);
  }

  /// The balls that are still in play.
  static List<Ref<SceneObject>> BallsInPlay() {
    List<Ref<SceneObject>> balls;
    for (const auto& ball : FindAllInScenes<Ball>()) balls.Add(ball->Owner());
    return balls;
  }

  /// A box of `mass` kg and `size` m, tagged "Meat", at rest.
  Ref<RigidBody> AddBox(float mass, float size, const Vec3& at, std::string_view layer = "MovableSmall") {
    const auto box = Spawn(fmt::format(R"({{"name": "box", "tag": "Meat", "layer": "{}", "components": {{
        "RigidBody": {{"useGravity": false, "mass": {}}}, "BoxCollider": {{"size": [{}, {}, {}]}}}}}})",
                                       layer, mass, size, size, size));
    box->SetPosition(at);
    return box->template Get<RigidBody>();
  }

  /// Sends `mover` at `still` along x until they have met.
  void Collide(const Ref<RigidBody>& mover, float speed) {
    // The run is a fixed second whatever the gap, so the speed has to close it in that time. Two
    // balls of 0.5 m with centres 3 m apart have 2 m between their surfaces, which 4 m/s covers in
    // half a second.
    mover->SetVelocity({speed, 0, 0});
    RunSeconds(1);
  }
};

using Kinds = testing::Types<WeaponsBall, WildBall>;
// GoogleTest asks GetName for each type's suffix, so results read Weapons and Wild instead of 0
// and 1.
class KindNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, WeaponsBall> ? "Weapons" : "Wild";
  }
};
TYPED_TEST_SUITE(Snowballs, Kinds, KindNames);

TYPED_TEST(Snowballs, ItsRadiusGivesItsVolumeMassSplitLimitScaleAndObstacle) {
  this->AddManager();
  const auto ball = this->MakeBall(1);
  ASSERT_TRUE(ball);
  this->RunFrames(1);
  // A radius is given in metres but volumes are in cm³, so 1 m counts as 100 cm, and its cube
  // gives the factor 1e6. The result is about 4,188,790 cm³.
  const float volume = 4.0f / 3 * kPi * 1e6f;
  EXPECT_NEAR(ball->GetRadius(), 100, 1e-3f);
  EXPECT_NEAR(ball->GetVolume(), volume, 1);
  // The mass is the volume over 50,000: 4,188,790 / 50,000 = 83.776 kg. The split limit below
  // matches the volume over 7000.
  EXPECT_NEAR(ball->rb->Mass(), 83.776f, 1e-2f);
  EXPECT_NEAR(ball->breakLimit, 598.4f, 0.1f);
  EXPECT_NEAR(ball->snowScaler->LocalScale().x, 100.0f / 33, 1e-4f);
  EXPECT_EQ(TypeParam::Manager::instance()->GetBiggestBallString(),
            fmt::format("{}cm³", static_cast<int64_t>(std::floor(volume))));

  ball->UpdateWithRadius(0.1f);
  // A radius of 0.1 m gives 4188.79 cm³, which by the same division would weigh 0.084 kg, so the
  // mass is held at its floor of 1 kg.
  EXPECT_NEAR(ball->GetVolume(), 4188.79f, 0.1f);
  EXPECT_EQ(ball->rb->Mass(), 1) << "never lighter than a kilogram";
  // The obstacle is off at exactly 1.5 m and on at 1.6 m, so the bound itself does not count. The
  // last step, down to 0.4 m, shows that it is switched off again when a ball shrinks, while its
  // radius keeps following at 1.25 times the ball's.
  for (const auto& [radius, on] : {std::pair{1.5f, false}, {1.6f, true}, {0.4f, false}}) {
    ball->UpdateWithRadius(radius);
    EXPECT_EQ(ball->obsticle->IsEnabled(), on) << radius;
    EXPECT_NEAR(ball->obsticle->radius, radius * 1.25f, 1e-5f);
  }
  // Grown past 1.5 m by rolling, it is an obstacle of its new size; made big, it stays one once it has started.
  ball->IncreaseVolume(TypeParam::Ball::CalculateVolume(160) - ball->GetVolume());
  EXPECT_TRUE(ball->obsticle->IsEnabled());
  EXPECT_NEAR(ball->obsticle->radius, 1.6f * 1.25f, 1e-3f);
  const auto big = this->MakeBall(1.8f, {10, 0, 0});
  this->RunFrames(2);
  EXPECT_TRUE(big->obsticle->IsEnabled());
  EXPECT_NEAR(big->obsticle->radius, 1.8f * 1.25f, 1e-5f);
}

TYPED_TEST(Snowballs, ABreakSplitsItInThreeOnceASecondAndASmallOneSplats) {
  this->AddManager();
  const Vec3 centre{0, 10, 0};
  // The object is held, not the ball component, because the last check asks whether the object
  // itself outlives the splat.
  const Ref<SceneObject> object = this->MakeBall(1, centre)->Owner();
  this->RunSeconds(1.1);
  auto ball = [&] { return object->template Get<typename TypeParam::Ball>(); };
  TypeParam::Break(*ball());
  // Volume goes with the cube of the radius, so a third of the volume leaves a radius of about
  // 0.693 m, not a third of a metre.
  const float third = std::cbrt(1.0f / 3);  // each of the three has a third of the volume
  EXPECT_NEAR(ball()->sphereCol->Radius(), third, 1e-3f);
  const auto balls = this->BallsInPlay();
  ASSERT_EQ(balls.Count(), 3);
  for (const auto& other : balls) {
    if (other == object) continue;
    // At 2.1 radii from the centre, about 1.46 m, a new ball clears the one that split, as two
    // balls touch at 2 radii.
    EXPECT_NEAR(Distance(other->Position(), centre), third * 2.1f, 1e-3f);
    EXPECT_NEAR(other->template Get<SphereCollider>()->Radius(), third, 1e-3f);
  }
  TypeParam::Break(*ball());
  EXPECT_NEAR(ball()->sphereCol->Radius(), third, 1e-4f) << "not again within a second";
  EXPECT_EQ(this->BallsInPlay().Count(), 3);

  // The ball is shrunk to just under the 20 cm bound, then the second since its split is waited
  // out. Without that wait the break would be refused, as it was above.
  ball()->UpdateWithRadius(0.19f);
  this->RunSeconds(1.1);
  TypeParam::Break(*ball());
  this->RunFrames(1);
  // A splat takes the ball out and adds no pieces, so three balls become two.
  EXPECT_EQ(this->BallsInPlay().Count(), 2) << "under 20 cm it splats";
  EXPECT_TRUE(World::Get().FindByName("splat"));
  EXPECT_EQ(static_cast<bool>(object), !TypeParam::kDestroyedWhenGone);
}

TYPED_TEST(Snowballs, TwoBallsMergeIntoOneOfBothVolumesButNotWithinASecondOfASplit) {
  this->AddManager();
  const auto left = this->MakeBall(0.5f, {-1.5f, 5, 0});
  this->MakeBall(0.5f, {1.5f, 5, 0});
  this->RunSeconds(1.1);
  this->Collide(left->rb, 4);
  const auto balls = this->BallsInPlay();
  ASSERT_EQ(balls.Count(), 1);
  // Volumes add up, not radii: 0.5 m times the cube root of 2 is 0.63 m.
  EXPECT_NEAR(balls[0]->template Get<SphereCollider>()->Radius(), 0.63f, 1e-3f);
  EXPECT_TRUE(World::Get().FindByName("join"));

  // A ball that has just split takes the knock as stress instead.
  const auto fresh = this->MakeBall(0.5f, {-1.5f, 10, 0});
  const auto other = this->MakeBall(0.5f, {1.5f, 10, 0});
  this->RunSeconds(1.1);
  // Setting the time of the break by hand puts the ball inside its second of refusal without
  // splitting it, so it keeps the radius of 0.5 m that is checked below.
  fresh->lastBreak = Clock::Now();
  this->Collide(fresh->rb, 2);
  EXPECT_TRUE(fresh->Owner()->IsActive());
  EXPECT_TRUE(other->Owner()->IsActive());
  EXPECT_NEAR(fresh->sphereCol->Radius(), 0.5f, 1e-4f);
}

TYPED_TEST(Snowballs, ItPicksUpOnlySmallLightThingsOfItsLayersAndLetsThemGoWhenItGoes) {
  this->AddManager();
  // A ball of 20 kg, whose radius is about 0.62 m.
  const float radius = TypeParam::Ball::CalcRadiusFromVolume(20 * 50000);
  struct Case {
    const char* what;
    float mass, size;
    const char* layer;
    bool taken;
  };
  // The refused cases differ from the first in one property each, so a failure points to one rule.
  // For a 20 kg ball of 0.62 m, the limit on mass lies between 5 and 7 kg, and the limit on size
  // between 0.3 and 0.4 m.
  const Case cases[] = {
      {"a light small box", 5, 0.3f, "MovableSmall", true},
      {"a heavy one", 7, 0.3f, "MovableSmall", false},
      {"a large one", 5, 0.4f, "MovableSmall", false},
      {"one on another layer", 5, 0.3f, "MovableMedium", false},
  };
  for (int index = 0; const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world and are not cleared away, so they run 5 m apart in height to keep
    // their balls and boxes from meeting.
    const float y = 5.0f * index++;
    const auto ball = this->MakeBall(radius, {-2, y, 0});
    const auto box = this->AddBox(c.mass, c.size, {0, y, 0}, c.layer);
    this->RunSeconds(1.1);
    // The gap is 2 - 0.62 - 0.15 = 1.23 m, which 1.5 m/s closes in about 0.8 s.
    this->Collide(ball->rb, 1.5f);
    // A box that is taken trades its own tag for FocusBody, and a fixed joint on the ball holds
    // it. One that is refused keeps its tag and adds no joint.
    EXPECT_EQ(box->Owner()->Tag(), c.taken ? "FocusBody" : "Meat");
    EXPECT_EQ(static_cast<bool>(ball->Owner()->template Get<FixedJoint>()), c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(ball->snowFixings.size(), 1u);
  }
}

TYPED_TEST(Snowballs, WhatItHoldsGoesFreeAndIsItselfAgainWhenKnockedOffAndWhenTheBallMergesOrSplats) {
  this->AddManager();
  const float radius = TypeParam::Ball::CalcRadiusFromVolume(20 * 50000);
  enum class Ending { KnockedOff, Merged, Splatted };
  for (int index = 0; const Ending ending : {Ending::KnockedOff, Ending::Merged, Ending::Splatted}) {
    SCOPED_TRACE(static_cast<int>(ending));
    const float y = 6.0f * index++;
    const auto ball = this->MakeBall(radius, {-2, y, 0});
    const auto box = this->AddBox(5, 0.3f, {0, y, 0});
    this->RunSeconds(1.1);
    this->Collide(ball->rb, 1.5f);
    ASSERT_EQ(box->Owner()->Tag(), "FocusBody");
    // The fixing sits on the box, not on the ball, so it can still be read after the ball has
    // gone, when attached turns false.
    const auto fixing = box->Owner()->template Get<zvSnowFixingCore>();
    ASSERT_TRUE(fixing && fixing->attached);
    switch (ending) {
      // The pull acts on the box alone, so it breaks the hold and leaves the ball in play.
      case Ending::KnockedOff: box->AddForce({0, 5000, 0}, ForceMode::Impulse); break;
      case Ending::Merged: {
        ball->rb->SetVelocity(kZero);
        // The bigger ball starts 3 m off along z. With radii of 0.62 and 0.93 m that leaves about
        // 1.45 m between them, which 4 m/s closes well within the second run below.
        const auto bigger = this->MakeBall(radius * 1.5f, ball->Owner()->Position() + Vec3(0, 0, 3));
        this->RunSeconds(1.1);
        bigger->rb->SetVelocity({0, 0, -4});
        break;
      }
      case Ending::Splatted: ball->RemoveBall(); break;
    }
    this->RunSeconds(1);
    EXPECT_FALSE(fixing->attached);
    EXPECT_EQ(box->Owner()->Tag(), "Meat") << "its own tag back";
    EXPECT_NEAR(box->Mass(), 5, 1e-4f);
    // The two kinds end differently: a wild ball's reference turns false, while a weapons ball can
    // still be reached and has its removed flag set. A ball that merely loses its box is neither.
    EXPECT_EQ(!ball || ball->removed, ending != Ending::KnockedOff);

    // Free, it may be taken again, away from all else.
    box->Owner()->SetPosition({20, y, 0});
    box->SetVelocity(kZero);
    box->SetAngularVelocity(kZero);
    const auto another = this->MakeBall(radius, {18, y, 0});
    this->RunSeconds(1.1);
    this->Collide(another->rb, 1.5f);
    EXPECT_EQ(box->Owner()->Tag(), "FocusBody");
  }
}

TYPED_TEST(Snowballs, ItGrowsOnlyRollingFasterThan1MetreASecondOverSnowWhileTheManagerAllowsIt) {
  struct Case {
    const char* what;
    float speed;
    const char* ground;
    bool allowSnow, grows;
  };
  const Case cases[] = {
      {"rolling over snow", 2, "Terrain", true, true},
      {"too slowly", 0.8f, "Terrain", true, false},
      {"over another layer", 2, "Building", true, false},
      {"while growth is off", 2, "Terrain", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto manager = this->AddManager(c.allowSnow);
    // The box is 2 m high and centred 1 m down, so its top lies at y = 0 and a ball of 0.3 m
    // placed at 0.3 m just touches it.
    const auto ground = this->Spawn(fmt::format(
        R"({{"layer": "{}", "components": {{"BoxCollider": {{"center": [0, -1, 0], "size": [400, 2, 400]}}}}}})",
        c.ground));
    const auto ball = this->MakeBall(0.3f, {0, 0.3f, 0});
    this->RunFrames(2);
    // The volume is read after two frames and again after a single moving frame, so the difference
    // is one frame's growth.
    const float before = ball->GetVolume();
    ball->rb->SetVelocity({c.speed, 0, 0});
    this->RunFrames(1);
    EXPECT_EQ(ball->GetVolume() > before, c.grows);
    if (c.grows) {
      // One frame adds about radius times speed times 1000 cm³. For 0.3 m at 2 m/s that is 600
      // cm³, give or take 120.
      EXPECT_NEAR(ball->GetVolume() - before, 0.3f * c.speed * 1000, 0.3f * c.speed * 200);
    }
    // The cases all use the same spot and a manager that is reached as a single instance, so
    // balls, ground and manager go before the next case starts.
    for (const auto& each : this->BallsInPlay()) Destroy(each);
    Destroy(ground);
    Destroy(manager->Owner());
    this->RunFrames(1);
  }
}

TYPED_TEST(Snowballs, WithoutATemplateTheManagerMakesNoBallAndSaysSo) {
  this->AddManager(false, false);
  // A manager without a template hands back an empty reference and logs the reason once, so a
  // caller of MakeSnowBall has to be ready for no ball.
  EXPECT_FALSE(this->MakeBall(0.5f));
  EXPECT_EQ(CountLogged("NO DEFAULT SNOW BALL"), 1);
}

using WildSnowballs = Snowballs<WildBall>;

TEST_F(WildSnowballs, FireSplitsItAsAShotDoes) {
  AddManager();
  const auto ball = MakeBall(1, {0, 10, 0});
  RunSeconds(1.1);
  const auto fire = Spawn(R"({"components": {"zvFireManager": {}}})")->Get<zvFireManager>();
  // The fire manager is given only the body and finds the ball from there. The split happens
  // within the call, as no frame runs before the checks.
  fire->SetOnFire(ball->rb);
  EXPECT_NEAR(ball->sphereCol->Radius(), std::cbrt(1.0f / 3), 1e-3f);
  EXPECT_EQ(BallsInPlay().Count(), 3);
  EXPECT_FALSE(ball->IsBurning()) << "snow never burns on";
}

/// The sign, with the interface, a saved world and three costumes of our own.
class SnowSign : public EngineTest {
 protected:
  SnowSign() {
    // The three costumes have ids of their own, so their unlocked state starts from nothing. The
    // ids are also the file names by which the sign refers to them.
    for (const std::string_view id : {"test_snowman", "test_grinch", "test_catinhat"})
      WriteContent(fmt::format("data/test/{}.json", id),
                   fmt::format(R"({{"type": "zvWRAPSCostumeItem", "assetId": "{}", "requiredItems": []}})", id));
    WriteContent("scenes/sign.json", R"({"objects": [
      {"template": "managers/interface"}, {"components": {"zvSavedWorld": {"world": "sign"}}},
      {"name": "zvSnowballManager", "components": {"zvSnowballManager": {}}},
      {"name": "sign", "components": {"zvSnowDisplay": {
        "snowman": "test/test_snowman", "grinch": "test/test_grinch", "catinhat": "test/test_catinhat"}},
        "children": [{"name": "count", "components": {"Text": {}}}, {"name": "biggest", "components": {"Text": {}}}]}]})");
  }

  void OpenSign() {
    OpenScene("sign");
    sign = World::Get().FindByName("sign")->Get<zvSnowDisplay>();
    // The scene leaves the two text fields of the sign unset, so they are tied to its children
    // here, before the first frame in which the sign may write to them.
    sign->snowmanCount = sign->Owner()->Find("count")->Get<Text>();
    sign->biggestBall = sign->Owner()->Find("biggest")->Get<Text>();
    RunFrames(2);
  }

  static bool Alerted() { return zvUICameraManager::SystemUICamera()->IsRenderingLayer("phonealert"); }

  Ref<zvSnowDisplay> sign;
};

TEST_F(SnowSign, ItCountsTheSavedKillsAndUnlocksEachCostumeOnceWithItsAlert) {
  OpenSign();
  // One kill short of the 50 that unlock the first costume; the count is shown all the same.
  zvSavedWorld::SetSnowKills(49);
  RunFrames(2);
  EXPECT_EQ(sign->snowmanCount->GetText(), "49");
  EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked("test_catinhat"));
  EXPECT_FALSE(Alerted());

  zvSavedWorld::SetSnowKills(50);
  RunFrames(2);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("test_catinhat"));
  EXPECT_TRUE(Alerted());
  RunSeconds(6.5);
  EXPECT_FALSE(Alerted()) << "for 6 s";
  // The count is still above 50, so this shows that the sign looks at whether the costume is
  // already unlocked and does not repeat the alert with each new kill.
  zvSavedWorld::SetSnowKills(51);
  RunFrames(2);
  EXPECT_FALSE(Alerted()) << "once only";
  EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked("test_grinch"));

  zvSavedWorld::SetSnowKills(200);
  RunFrames(2);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("test_grinch"));
  EXPECT_EQ(sign->snowmanCount->GetText(), "200");
}

TEST_F(SnowSign, TheBiggestBallPassesTheTargetOnlyAboveItAndIsFollowedPast2To31) {
  OpenSign();
  const auto manager = zvSnowballManager::instance();
  // A float holds 450,000,000 exactly, so the text has no rounding in it and the check below
  // really tests equality with the target.
  manager->SetSnowBallSize(4.5e8f);
  RunFrames(2);
  EXPECT_EQ(sign->biggestBall->GetText(), "450000000cm³");
  EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked("test_snowman")) << "exactly the target is not enough";
  manager->SetSnowBallSize(5e8f);
  RunFrames(2);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("test_snowman"));

  // A ball of 8.5 m holds more cm³ than a 32-bit whole number can.
  const float huge = zvSnowBallSizes::CalculateVolume(850);
  manager->SetSnowBallSize(huge);
  RunFrames(2);
  EXPECT_EQ(zvSnowballManager::BiggestBall(), static_cast<int64_t>(huge));
  EXPECT_GT(zvSnowballManager::BiggestBall(), int64_t{INT32_MAX});
  EXPECT_EQ(sign->largest, static_cast<int64_t>(huge)) << "the sign goes on following";
  EXPECT_EQ(sign->biggestBall->GetText(), fmt::format("{}cm³", static_cast<int64_t>(huge)));

  manager->SetSnowBallSize(1000);
  EXPECT_EQ(zvSnowballManager::BiggestBall(), static_cast<int64_t>(huge)) << "only a bigger ball counts";
}

}  // namespace
}  // namespace game
