/*
 * Checks which landings on a pad are marked, where, and with which marker. A collision surface on
 * the pad queues the objects that touch it, one leaves the queue each physics step, and a frog's
 * marker is kept under its object id and moved to each new contact. An awaiting pad also needs the
 * frog to have passed a trigger that has the pad as its target. The vehicle form accepts a vehicle
 * once it is driven and can use the marker of its driver's profile.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/objects/object.h"
#include "game/core/objects/vehicle_system.h"
#include "game/mechanics/setpieces/object_impact_placement.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// A pad on the ground that marks landings, with a marker template for each of two profiles.
class Landings : public WorldObjectTest {
 protected:
  Landings() {
    WriteContent("templates/test/marker.json", R"({"name": "plain marker"})");
    WriteContent("templates/test/green_marker.json", R"({"name": "green marker"})");
    WriteContent("data/test/green.json", R"({"type": "zvIPACSAvatarProfile", "avatarid": "green"})");
  }

  Ref<zvObjectImpactPlacement> Pad(std::string_view placement = "zvObjectImpactPlacement", bool await = false) {
    // Doubled braces come out as single ones. The two empty pairs take the component's type, which
    // lets the vehicle test reuse this pad, and the await flag, printed as true or false. The box
    // is 1 high around the origin, so its top, where marks are expected, is at 0.5.
    const auto pad = Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{"size": [20, 1, 20]}},
        "zvObjectCollisionSurface": {{"processOnStart": true}},
        "{}": {{"defaultMarkerPrefab": "test/marker", "onlyAwaitObjects": {},
          "markerDefinitions": [{{"profile": "test/green", "profileMarker": "test/green_marker"}}]}}}}}})",
                                       placement, await));
    RunFrames(1);
    return pad->Get<zvObjectImpactPlacement>();
  }
  /// A ball that is a frog's world object, dropped from the height.
  Ref<zvObject> Frog(const Vec3& position) {
    const auto ball = Spawn(R"({"components": {"RigidBody": {"mass": 1}, "SphereCollider": {"radius": 0.2},
        "zvObject": {"objectType": ["Creature", "PhysicsSystem"]}, "zvFrogObjectHandler": {}}})");
    ball->SetPosition(position);
    const auto obj = ball->Get<zvObject>();
    obj->ForceInit();
    return obj;
  }
  static Vec3 MarkerAt(const Ref<zvObjectImpactPlacement>& pad, const Ref<zvObject>& obj) {
    const auto marker = pad->MarkerOf(obj->id);
    // Stands for no marker: a place far from the pad, so that a distance check fails instead of
    // reading a missing object.
    return marker ? marker->Position() : Vec3(-99);
  }
};

TEST_F(Landings, FrogsLandingTogetherAreMarkedOneAStepAtTheirFirstContact) {
  const auto pad = Pad();
  const auto one = Frog({-2, 0.8f, 0});
  const auto two = Frog({3, 0.8f, 0});
  const auto crate = Spawn(R"({"position": [0, 0.8, 3], "components": {"RigidBody": {},
      "SphereCollider": {"radius": 0.2}, "zvObject": {"objectType": "Body"}}})");
  crate->Get<zvObject>()->ForceInit();
  ASSERT_TRUE(RunUntil([&] { return pad->objectCollisionSurface()->objectImpacts.Count() >= 2; }, 2));
  // The count is read and not assumed, since the crate lands at the same time and may be queued
  // too. The four steps that follow are enough for all three at one a step.
  const int waiting = pad->objectCollisionSurface()->objectImpacts.Count();
  RunSteps(1);
  EXPECT_EQ(pad->objectCollisionSurface()->objectImpacts.Count(), waiting - 1) << "one object a step";
  RunSteps(3);
  EXPECT_NEAR(Distance(MarkerAt(pad, one), {-2, 0.5f, 0}), 0, 0.05f);
  EXPECT_NEAR(Distance(MarkerAt(pad, two), {3, 0.5f, 0}), 0, 0.05f);
  EXPECT_EQ(pad->MarkerOf(one->id)->Name(), "plain marker") << "no profile of its own";
  EXPECT_FALSE(pad->MarkerOf(crate->Get<zvObject>()->id)) << "only frogs are marked";

  // A second landing moves the one marker.
  one->Owner()->SetPosition({-5, 1.5f, 4});
  // Without this, speed left over from the first landing could carry the frog away from the new
  // spot.
  one->Get<RigidBody>()->SetVelocity(kZero);
  RunSeconds(1);
  EXPECT_NEAR(Distance(MarkerAt(pad, one), {-5, 0.5f, 4}), 0, 0.05f);
  EXPECT_EQ(pad->markersByObjectId->Count(), 2) << "one marker a frog";

  pad->objectCollisionSurface()->DeactivateCollisions();
  EXPECT_TRUE(pad->objectCollisionSurface()->objectImpacts.IsEmpty());
}

TEST_F(Landings, AnAwaitingPadMarksOnlyAFrogThatPassedTheArchAndOncePerPassing) {
  const auto pad = Pad("zvObjectImpactPlacement", true);
  const auto arch = Spawn(R"({"position": [10, 3, 0], "components": {
      "BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
      "zvObjectTriggerDetection": {"processOnStart": true}, "zvActivateImpactSurface": {}}})");
  arch->Get<zvActivateImpactSurface>()->targetSurface = pad;
  const auto frog = Frog({0, 1, 0});
  RunSeconds(1);
  EXPECT_FALSE(pad->MarkerOf(frog->id)) << "it never went through";

  const auto body = frog->Get<RigidBody>();
  // The arch's box spans y 2 to 4, so the frog starts inside it and falls out onto the pad. The
  // pad is 20 wide and ends at x = 10, so an arch further out would let the frog miss it.
  body->SetPosition({10, 3, 0});
  body->SetVelocity(kZero);
  RunSeconds(1);
  EXPECT_TRUE(pad->MarkerOf(frog->id)) << "through the arch, then down onto the pad";
  // Landing uses up the pass: the frog is off the awaiting list, so the next landing, at x = -4,
  // leaves the marker at 10.
  EXPECT_TRUE(pad->awaitingObjects.IsEmpty());

  body->SetPosition({-4, 1.5f, 0});
  body->SetVelocity(kZero);
  RunSeconds(1);
  EXPECT_NEAR(MarkerAt(pad, frog).x, 10, 0.1f) << "a landing without the arch again is not marked";
}

TEST_F(Landings, EachProfileHasItsMarkerAndTheDriverOfAPlainVehicleLendsItsOwn) {
  Spawn(R"({"template": "managers/wraps"})");
  const auto pad = Pad("zvVehicleObjectImpactPlacement");
  const auto green = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, -20, 0), kIdentity);
  green->Init();
  green->SetEntity(zvAvatarEntity::GetEntity(Load<zvIPACSAvatarProfile>("test/green")));
  // Naming the base class calls its version directly, past any override in the vehicle form, so
  // this checks the plain profile lookup alone.
  EXPECT_EQ(pad->zvObjectImpactPlacement::GetMarkerPrefab(green->obj())->Name(), "green marker");

  // Vehicles: world objects of type Vehicle with a seat, driven by the green frog.
  const auto vehicle = [&](std::string_view system) {
    const auto car = Spawn(fmt::format(R"({{"components": {{"RigidBody": {{"mass": 800}},
        "zvObject": {{"objectType": ["Vehicle"]}}, "{}": {{}}}},
        "children": [{{"name": "seat", "components": {{"zvSeatedAvatarController": {{}}}}}}]}})",
                                       system));
    const auto obj = car->Get<zvObject>();
    obj->ForceInit();
    return obj;
  };
  const auto car = vehicle("zvVehicleSystem");
  ASSERT_TRUE(car->IsVehicle());
  EXPECT_FALSE(pad->IsValidObject(car)) << "nobody drives it";
  EXPECT_FALSE(pad->IsValidObject(Frog({0, -30, 0}))) << "a frog on its own is no vehicle";
  const auto moped = vehicle("zvMopedObjectHandler");
  for (const auto& driven : {car, moped}) {
    const auto seat = driven->Owner()->Find("seat")->Get<zvSeatedAvatarController>();
    // The seat is filled by hand: the occupied flag and the driver's controller manager are all
    // the test sets for the pad to find a driver.
    seat->occupied = true;
    seat->controllerManager = green->controllerManager();
    EXPECT_TRUE(pad->IsValidObject(driven));
  }
  EXPECT_EQ(pad->GetMarkerPrefab(car)->Name(), "green marker") << "the driver's marker";
  EXPECT_EQ(pad->GetMarkerPrefab(moped)->Name(), "plain marker") << "a specialised handler is marked as itself";
}

}  // namespace
}  // namespace game
