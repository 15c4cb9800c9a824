/*
 * Follows fire from a single burning thing to its neighbours, along fuel trails, over bodies and
 * into lights. A chaps behaviour holds the burning state and takes its rules from a material,
 * while fire objects, ignition zones and the fire manager bring the flame to it. The tests light
 * something, run simulated time and check when and where fire appears or ends. Timed limits are
 * checked from both sides or with a tolerance of a few frames.
 */
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/body/physiology/chaps_burn_action.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_object.h"
#include "game/environment/effects/fire_starter.h"
#include "game/environment/effects/flammable_object.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/environment/effects/light_fade_out.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Fire : public WorldObjectTest {
 protected:
  /// A material written in place, with `fields` over a flammable one.
  static std::string Material(std::string_view fields) {
    // Doubled braces come out of fmt as single ones. The comma is added only when there are
    // fields, since JSON allows none before a closing brace.
    return fmt::format(R"({{"type": "zvCHAPSMaterial", "isFlammable": true{}{}}})", fields.empty() ? "" : ", ", fields);
  }
  /// A thing that burns by itself, with no world object over it.
  Ref<zvCHAPSBehaviour> Burnable(std::string_view materialFields, const Vec3& position = kZero) {
    const auto object = Spawn(
        fmt::format(R"({{"components": {{"zvCHAPSBehaviour": {{"CHAPSMaterial": {}}}}}}})", Material(materialFields)));
    object->SetPosition(position);
    return object->Get<zvCHAPSBehaviour>();
  }
  /// A world object with a small box on the default layer, which a radius ignition finds.
  Ref<zvObject> Thing(const Vec3& position) {
    const auto obj = AddObject(zvObjectType::Default, position);
    // The box is 0.2 m wide, so its near face lies 0.1 m closer to a flame than its position says.
    obj->Owner()->Add<BoxCollider>()->SetSize(Vec3(0.2f));
    obj->chaps()->CHAPSMaterial = Load<zvCHAPSMaterial>("chaps/crate");
    return obj;
  }
  /// Runs until `test` holds and answers the seconds that took, or -1.
  float SecondsUntil(const std::function<bool()>& test, double most) {
    const float start = Clock::Now();
    // The time is read once the test holds, so it can run late by a frame. The -1 for a timeout
    // lies far from any expected time and fails the comparison.
    return RunUntil(test, most) ? Clock::Now() - start : -1;
  }
};

TEST_F(Fire, ABurnLimitIsTimeOrTimeTimesMass) {
  struct Case {
    std::string_view fuel;
    float mass;
    float seconds;
  };
  // TIME ignores the mass and burns the full 10 s. With MASS the duration is divided by it: 10 / 2
  // = 5 s, and 10 / 0.5 = 20 s.
  for (const Case& test : {Case{"TIME", 2, 10}, Case{"MASS", 2, 5}, Case{"MASS", 0.5f, 20}}) {
    const auto chaps =
        Burnable(fmt::format(R"("isCombustible": true, "fuelType": "{}", "combustableDuration": 10)", test.fuel));
    chaps->combustionMass = test.mass;
    // The second lighting must last as long as the first, so the time already burnt may not carry
    // over.
    for (const int lighting : {1, 2}) {
      chaps->Ignite();
      EXPECT_TRUE(chaps->onFire());
      EXPECT_NEAR(SecondsUntil([&] { return !chaps->onFire(); }, 30), test.seconds, 0.1f)
          << test.fuel << test.mass << ", lit " << lighting << " times";
      EXPECT_FALSE(chaps->burnAction()->IsEnabled()) << "a burnt-out thing stops showing flames";
    }
  }
}

TEST_F(Fire, WithoutAMaterialOrFlammabilityNothingCatches) {
  const auto bare = Spawn(R"({"components": {"zvCHAPSBehaviour": {}}})")->Get<zvCHAPSBehaviour>();
  // Stone is incendiary and combustible but not flammable, and that alone must keep it from
  // catching.
  const auto stone = Spawn(R"({"components": {"zvCHAPSBehaviour": {
      "CHAPSMaterial": {"type": "zvCHAPSMaterial", "incendiary": true, "isCombustible": true}}}})")
                         ->Get<zvCHAPSBehaviour>();
  for (const auto& chaps : {bare, stone}) {
    chaps->Ignite();
    EXPECT_FALSE(chaps->onFire());
    EXPECT_FALSE(chaps->Get<zvCHAPSBurnAction>()) << "no burn action is made for what cannot burn";
  }
  // Without a material the fuel type still has an answer, the plain TIME.
  EXPECT_EQ(bare->fuelType(), zvCHAPSCombustionFuel::TIME);
}

TEST_F(Fire, AnIncendiaryThingLightsItsNeighboursAfterItsOwnDrawnTime) {
  FinishLoading();
  // Four rounds try four draws. They stand 5 m apart, far beyond the reach of 0.6 m, so a fire
  // from one round cannot light the next.
  for (int thing = 0; thing < 4; ++thing) {
    const Vec3 at(thing * 5.0f, 0, 0);
    const auto hay = Burnable(
        R"("incendiary": true, "timeToIncediary": 3, "useRandomTimeVariation": true, "randomVariationRange": 1)", at);
    const auto neighbour = Thing(at + Vec3(0.5f, 0, 0));
    const auto beyond = Thing(at + Vec3(0.9f, 0, 0));
    hay->Ignite();
    // The value is read straight after lighting and again below: the wait is checked against this
    // draw, so a new draw on each call would break the comparison.
    const float drawn = hay->randomTimeVariation();
    EXPECT_EQ(hay->randomTimeVariation(), drawn) << "drawn once";
    EXPECT_LE(std::abs(drawn), 1);
    // No frame runs between lighting and this wait, so it measures the full delay. The draw lies
    // between -1 and 1, which puts the catch between 2 and 4 s, well inside the limit of 6.
    const float caught = SecondsUntil([&] { return neighbour->chaps()->onFire(); }, 6);
    EXPECT_NEAR(caught, 3 + drawn, 0.1f);
    EXPECT_FALSE(beyond->chaps()->onFire()) << "beyond 0.6 m";
    hay->Extinguish();
  }
}

TEST_F(Fire, ABurnActionWithoutAMaterialShowsItsDefaultsAndSmokeOnlyWhenAsked) {
  Spawn(R"({"template": "managers/effects"})");
  const auto action = Spawn(R"({"components": {"zvCHAPSBurnAction": {"autoStart": true}}})")->Get<zvCHAPSBurnAction>();
  // No frame has run yet, so autoStart must take effect while the object is being spawned.
  EXPECT_TRUE(action->actionStarted);
  EXPECT_EQ(action->flame, "fire_flame_medium");
  EXPECT_FALSE(action->useSmoke);
  const auto material = Load<zvCHAPSMaterial>("chaps/hay");
  // The action is already running, and starting it again must still take over the new material's
  // settings.
  action->StartAction(material);
  EXPECT_EQ(action->useSmoke, material->useSmoke);
  EXPECT_EQ(action->smoke, "fire_smoke") << "an empty smoke keeps the default";
}

TEST_F(Fire, TheManagerLightsATrailPieceAloneAndWaterPutsNothingOut) {
  FinishLoading();
  const auto obj = Thing({0, 0, 0});
  const auto piece = Spawn(R"({"components": {"zvIgnitionZone": {}}})");
  // The piece is parented before anything is lit, because it shares the burning state of the world
  // object above it instead of keeping its own.
  piece->SetParent(obj->Owner());
  const auto zone = piece->Get<zvIgnitionZone>();
  zone->PlaceZone({0, 0, 0}, {0, 0, 0.5f});
  // The length follows the distance between the two points, 0.5 m; width and height are fixed.
  EXPECT_EQ(zone->bc->Size(), Vec3(0.3f, 0.05f, 0.5f));

  // A physics step passes before the check, so that the query meets the boxes where they have just
  // been put.
  RunSteps(1);
  // The object's own box ends at z = 0.1, so a check of radius 0.05 at 0.15 is aimed at the piece
  // that runs on beyond it.
  zvFireManager::CheckIgnite({0, 0, 0.15f}, 0.05f);
  EXPECT_TRUE(zone->ignited);
  EXPECT_TRUE(obj->chaps()->onFire()) << "a piece of a world object burns as that object";
  EXPECT_EQ(zone->chaps(), obj->chaps());

  const auto crate = Thing({3, 0, 0});
  zvFireManager::Ignite(crate->Owner()->Get<Collider>());
  EXPECT_TRUE(crate->chaps()->onFire());
  // The manager's call leaves the crate burning; the half second gives any delayed effect time to
  // show.
  zvFireManager::Extinguish(crate->Owner()->Get<Collider>());
  RunSeconds(0.5);
  EXPECT_TRUE(crate->chaps()->onFire());
}

TEST_F(Fire, AnIgnitionZoneCatchesOnceUntilItIsPlacedAgain) {
  const auto zone = Spawn(R"({"components": {"zvIgnitionZone": {}}})")->Get<zvIgnitionZone>();
  // With no world object above it, the zone burns with a behaviour of its own, which needs a
  // flammable material.
  zone->chaps()->CHAPSMaterial = Load<zvCHAPSMaterial>("chaps/hay");
  List<int> told;
  zone->igniteDelegate = [&](int index) { told.Add(index); };
  zone->segmentIndex = 12;
  zone->PlaceZone({0, 0, 0}, {1, 0, 0});
  zone->Ignite();
  // A second lighting must not report again: the list below holds the segment index 12 once.
  zone->Ignite();
  EXPECT_EQ(told, List<int>({12}));
  EXPECT_TRUE(zone->chaps()->onFire());

  // Diffusing shrinks the box to nothing and disarms the piece. Placing it again gives it a size
  // and lets it catch and report once more.
  zone->Diffuse();
  EXPECT_EQ(zone->bc->Size(), kZero);
  zone->Ignite();
  EXPECT_EQ(told.Count(), 1) << "a diffused piece does not catch";
  zone->PlaceZone({0, 0, 0}, {1, 0, 0});
  zone->Ignite();
  EXPECT_EQ(told.Count(), 2);
}

TEST_F(Fire, ALitFuelTrailBurnsAlongPieceByPieceAndBurnsAway) {
  FinishLoading();
  const auto trail = Spawn(R"({"components": {"zvPaintTrailRenderer": {
      "isFlammable": true, "ignitionPrefab": "effects/ignition_zone"}}})")
                         ->Get<zvPaintTrailRenderer>();
  // Eleven marks 0.3 m apart along +z: quad k runs from mark k to mark k + 1, the first with no length.
  int last = -1;
  // Each mark is joined to the one whose index is passed in, and -1 begins a trail without a
  // predecessor.
  for (int mark = 0; mark < 11; ++mark) last = trail->AddMark({0, 0, 0.3f * static_cast<float>(mark)}, kUp, 0.3f, last);
  // A quad owns four vertices in a row, so the first colour of quad 9 is at index 36. Alpha 0
  // means the quad is hidden.
  const auto shown = [&](int quad) { return trail->mesh()->colors[4 * quad].a > 0; };
  RunSteps(1);
  // Lighting the piece of quad 9 hides that quad at once. The fire must then pass from piece to
  // piece down to quad 0 by itself.
  trail->markAt(last - 1)->ignition->Ignite();
  EXPECT_FALSE(shown(9));
  EXPECT_TRUE(shown(1)) << "the far end still shows when the near end catches";
  EXPECT_TRUE(RunUntil(
      [&] {
        for (int quad = 0; quad < 10; ++quad) {
          if (shown(quad)) return false;
        }
        return true;
      },
      4));
  // The quads vanish before the zones do, so the removal of the zone objects has a wait of its
  // own.
  EXPECT_TRUE(RunUntil([&] { return trail->Owner()->GetAllInChildren<zvIgnitionZone>().IsEmpty(); }, 5))
      << "each piece burns away";
}

TEST_F(Fire, ASpreadingFlameChecksForItsTimeAndGoesAfterItsDuration) {
  FinishLoading();
  List<Ref<SceneObject>> flames;
  // Twelve flames make it likely that their random waits differ. At 5 m apart each has its own
  // surroundings, and the first two get a crate to test.
  for (int flame = 0; flame < 12; ++flame) {
    flames.Add(Spawn(R"({"components": {"zvFireObject": {}}})"));
    flames.Last()->SetPosition({flame * 5.0f, 0, 0});
  }
  // The first frame lets the flames begin, so that startTime is set before it is read.
  RunFrames(1);
  const float start = flames.First()->Get<zvFireObject>()->startTime;
  // This crate is in the first flame's reach from the start; the late one gets the same 0.3 m from
  // the second flame, but only after 5.7 s.
  const auto early = Thing({0.3f, 0, 0});
  // The last check may come a whole wait after the checking time.
  RunSeconds(5.7 - (Clock::Now() - start));
  const auto late = Thing({5.3f, 0, 0});
  float first = 0;
  float last = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        int burning = 0;
        // A flame that has been destroyed turns its reference false, which is how the living ones
        // are counted.
        for (const auto& flame : flames) burning += flame ? 1 : 0;
        // The first loss is recorded once, while the time of the last is overwritten on each pass
        // until no flame is left.
        if (burning < flames.Count() && first == 0) first = Clock::Now() - start;
        last = Clock::Now() - start;
        return burning == 0;
      },
      5));
  EXPECT_GE(first, 6.1f - 0.05f);
  EXPECT_LE(last, 7.6f + 0.05f);
  EXPECT_GT(last - first, 0.1f) << "each flame draws its own waits";
  EXPECT_TRUE(early->chaps()->onFire()) << "within its reach while it spreads";
  EXPECT_FALSE(late->chaps()->onFire()) << "put in reach after it stopped spreading";
}

TEST_F(Fire, AFireStarterLightsEveryOtherBodyFromTheFirst) {
  const auto creature = Spawn(R"({"components": {"RigidBody": {}, "zvFireStarter": {}}, "children": [
      {"name": "b1", "components": {"RigidBody": {}}, "children": [{"name": "b2", "components": {"RigidBody": {}}}]},
      {"name": "b3", "components": {"RigidBody": {}}}, {"name": "b4", "components": {"RigidBody": {}}}]})");
  for (const auto& body : creature->GetAllInChildren<RigidBody>()) body->SetKinematic(true);
  const auto starter = creature->Get<zvFireStarter>();
  // With no prefab the call only logs. The counts at the end also show that it left no flames, for
  // they match a single spread.
  starter->SpreadFire();
  EXPECT_EQ(CountLogged("no fire prefab set"), 1);
  starter->firePrefab = zvFireManager::defaultFlamePrefab();
  ASSERT_TRUE(starter->firePrefab);
  starter->SpreadFire();
  // Bodies are counted parent before child: the creature is 0, b1 is 1, b2 is 2, b3 is 3 and b4 is
  // 4, so the even ones burn.
  for (const auto& [name, lit] : {std::pair{"", true}, {"b1", false}, {"b1/b2", true}, {"b3", false}, {"b4", true}}) {
    const auto body = std::string_view(name).empty() ? creature : creature->Find(name);
    int flames = 0;
    // Only direct children are looked at; a deeper search would count the flame of b2 for b1 and
    // for the creature too.
    for (const auto& child : body->Children()) flames += child->Get<zvFireObject>() ? 1 : 0;
    EXPECT_EQ(flames, lit ? 1 : 0) << name;
  }
}

TEST_F(Fire, AFlammablePropBurnsForItsTimeThenGoesOrCools) {
  for (const bool destroyOnBurn : {true, false}) {
    const auto prop =
        Spawn(fmt::format(R"({{"components": {{"zvFlammableObject": {{"destroyOnBurn": {}}}}}}})", destroyOnBurn))
            ->Get<zvFlammableObject>();
    prop->HitByFire();
    ASSERT_TRUE(prop->flame);
    EXPECT_EQ(prop->flame->Parent(), prop->Owner());
    // No prefab was given, so the prop took the manager's default.
    EXPECT_EQ(prop->flamePrefab, zvFireManager::defaultFlamePrefab());
    RunSeconds(4.9);
    // The checks at 4.9 and 5.1 s enclose a burn of 5 s. The reference is tested first because the
    // prop may be destroyed when it ends.
    EXPECT_TRUE(prop && prop->IsBurning());
    RunSeconds(0.2);
    EXPECT_EQ(static_cast<bool>(prop), !destroyOnBurn);
    if (prop) {
      EXPECT_FALSE(prop->IsBurning());
    }
  }
  const auto prop = Spawn(R"({"components": {"zvFlammableObject": {"startOnFire": true}}})")->Get<zvFlammableObject>();
  // A prop that starts on fire needs one frame to light itself, unlike HitByFire, which shows a
  // flame at once.
  RunFrames(1);
  EXPECT_TRUE(prop->IsBurning());
  prop->EndBurning();
  RunFrames(1);
  EXPECT_FALSE(prop->flame) << "putting it out takes its flame";
}

TEST_F(Fire, AFlashFadesWithABounceAndItsDelayCountsTowardTheFade) {
  // At 6/11 the curve touches the low point of its second arc, where it stands at 0.75: 2 - 2 *
  // 0.75 = 0.5.
  EXPECT_NEAR(zvLightFadeOut::easeOutBounce(2, 0, 6.0f / 11), 0.5f, 1e-5f);
  EXPECT_NEAR(zvLightFadeOut::easeOutBounce(2, 0, 1), 0, 1e-5f);
  EXPECT_NEAR(zvLightFadeOut::easeOutBounce(2, 0, 0), 2, 1e-5f);

  const auto flash = Spawn(R"({"components": {"Light": {"intensity": 2}, "zvLightFadeOut": {}}})");
  const auto light = flash->Get<Light>();
  const auto fade = flash->Get<zvLightFadeOut>();
  RunSeconds(0.5);
  EXPECT_LT(light->intensity, 2);
  // A repeated call must neither take the dimmed light as a new start nor begin again; a restarted
  // fade would not be over 0.55 s later.
  fade->FadeOut();
  EXPECT_EQ(fade->startIntensity, 2) << "asked again while fading";
  RunSeconds(0.55);
  EXPECT_EQ(light->intensity, 0);
  EXPECT_FALSE(fade->isFading);

  const auto late = Spawn(R"({"components": {"Light": {"intensity": 2},
      "zvLightFadeOut": {"fadeOutDelay": 0.5, "fadeoutOnStart": false}}})");
  RunFrames(1);
  late->Get<zvLightFadeOut>()->FadeOut();
  RunSeconds(0.45);
  EXPECT_EQ(late->Get<Light>()->intensity, 2);
  RunSeconds(0.1);
  // The 0.5 s delay counts as half of the fade, where the bounce stands at about 0.77 and leaves
  // some 0.47 of 2. Counted from the end of the delay, the light would still be near 2.
  EXPECT_LT(late->Get<Light>()->intensity, 2 * (1 - 0.5f)) << "its first step already stands at half way";
}

}  // namespace
}  // namespace game
