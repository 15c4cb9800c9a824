/*
 * Follows a car through its two forms: a parked body that stands in the world and a drivable car
 * made from it when a frog enters or a bullet wakes it. The parked body is hidden meanwhile and
 * the car keeps a link back to it, through which the toilet can restore it. Paint, load and lost
 * parts have to survive each change of form, so the tests read them on both sides. The fixture
 * supplies a floor, one player's frog and helpers that park a car and look up its paint.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/vehicles/placement/car_parts.h"
#include "game/vehicles/placement/horn_controller.h"
#include "game/vehicles/systems/blimp_camera.h"

namespace game {
namespace {

/// A floor with the Race Tracks' frog cars put on it one at a time, and a player's frog beside them.
class FrogCars : public FrogTest {
 protected:
  // The base set-up comes first, since the player and frog are added on top of it. The floor is 2
  // m thick and centred at -1, so its top lies at height 0.
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "static": true, "layer": "Terrain", "position": [0, -1, 0], "scale": [200, 2, 200],
              "components": {"BoxCollider": {}}})");
    frog = AddFrog(AddPlayer(1));
    RunSteps(2);
  }
  // The kind picks the template, so "van" loads van_parked, and the fields are JSON laid over the
  // parked body's own; doubled braces come out of the formatter as single ones. The car stands off
  // the origin and turned by 30 degrees, so a car made from it with a default pose would be
  // noticed. The half second lets it settle.
  Ref<zvCarDummyBody> Parked(std::string_view kind = "frog_car", std::string_view fields = "{}") {
    const auto body = Spawn(fmt::format(R"({{"template": "rooms/race_tracks/cars/{}_parked", "position": [5, 0, 2],
        "rotation": [0, 30, 0], "set": {{"zvCarDummyBody": {}}}}})",
                                        kind, fields))
                          ->Get<zvCarDummyBody>();
    RunSeconds(0.5);
    return body;
  }
  static Ref<Material> Paint(std::string_view colour) {
    return Load<Material>(fmt::format("race_tracks/paint_{}", colour));
  }
  static Ref<Material> PaintOf(const Ref<SceneObject>& car) {
    return car->Find("paint")->Get<Renderer>()->SharedMaterial();
  }

  Ref<zvFrogData> frog;
};

TEST_F(FrogCars, APaintIsChosenOnceAndKeptByItsIndex) {
  struct Case {
    std::string_view fields;
    std::string_view paint;
  };
  // The last case sets both a special paint and index 1. Red has to win over the blue that the
  // index alone would give.
  for (const Case& c : {Case{R"({"selectedMaterialId": 1})", "blue"}, Case{R"({"selectedMaterialId": 2})", "yellow"},
                        Case{R"({"useSpecialMaterial": true, "specialMaterial": "race_tracks/paint_red",
                                 "selectedMaterialId": 1})",
                             "red"}}) {
    const auto parked = Parked("frog_car", c.fields);
    EXPECT_EQ(parked->carSkin, Paint(c.paint)) << c.fields;
    EXPECT_EQ(PaintOf(parked->Owner()), Paint(c.paint)) << c.fields;
    EXPECT_EQ(parked->Owner()->Find("door")->Get<Renderer>()->SharedMaterial(), Paint(c.paint)) << "the door too";
    Destroy(parked->Owner());
  }
  // With no fields set the index starts at the template's -1, so a valid index here means that one
  // was drawn.
  const auto drawn = Parked();
  EXPECT_TRUE(drawn->materialOptions.HasIndex(drawn->selectedMaterialId)) << "one of its options";
  drawn->SetMaterialId(Paint("yellow"));
  EXPECT_EQ(drawn->selectedMaterialId, 2);
  // This material is not among the options, so there is no index for it and the earlier choice has
  // to stand.
  drawn->SetMaterialId(Load<Material>("glossy"));
  EXPECT_EQ(drawn->selectedMaterialId, 2) << "a paint it does not offer changes nothing";
}

TEST_F(FrogCars, ARendererOfThreeSlotsIsPaintedInItsSecondAndThirdAndAnyOtherWhole) {
  const auto plain = Load<Material>("glossy");
  const auto red = Paint("red");
  const auto three = Spawn(R"({"components": {"MeshRenderer": {"mesh": "cube"}}})")->Get<Renderer>();
  // All slots start with the same plain material, so whichever slot is painted stands out.
  three->SetSharedMaterials({plain, plain, plain});
  const auto two = Spawn(R"({"components": {"MeshRenderer": {"mesh": "cube"}}})")->Get<Renderer>();
  two->SetSharedMaterials({plain, plain});
  // The list holds a null entry on purpose: a renderer that is gone must be passed over.
  zvCarDummyBody::Paint({three, two, nullptr}, red);
  EXPECT_EQ(three->SharedMaterials(), (List<Ref<Material>>{plain, red, red}));
  // The two-slot renderer ends with a list of one material; its second slot is dropped, not
  // painted.
  EXPECT_EQ(two->SharedMaterials(), (List<Ref<Material>>{red}));
}

TEST_F(FrogCars, EnteringMakesTheDrivableCarWhereTheParkedOneStoodAndSeatsTheFrogByItsDoor) {
  const auto parked = Parked("frog_car", R"({"selectedMaterialId": 2})");
  // The pose is noted before entering, because that hides the parked body and hands its place to
  // the new car.
  const Vec3 at = parked->Owner()->Position();
  const Quat facing = parked->Owner()->Rotation();
  parked->EnterCar(frog, static_cast<int>(zvInteraction::zvCarDoorId::FRONT_LEFT));
  const auto car = parked->activeCar;
  ASSERT_TRUE(car);
  EXPECT_FALSE(parked->Owner()->IsActive()) << "hidden";
  // The drivable car now fills the same space, so a parked body that still collided would push
  // against it.
  EXPECT_FALSE(parked->dummyBody->DetectsCollisions());
  EXPECT_LT(Distance(car->chassisBody()->Position(), at), 0.01f);
  EXPECT_LT(Angle(car->chassisBody()->Rotation(), facing), 0.1f);
  EXPECT_EQ(car->returnDummy, parked);
  EXPECT_EQ(PaintOf(car->Owner()), Paint("yellow"));
  // The door id decides the seat: the front left door leads to the driver's, and being seated
  // there is what gives the frog control.
  const auto driver = car->Owner()->Find("driver seat")->Get<zvFrogPlacement>();
  EXPECT_TRUE(driver->occupied && driver->frogPlayer == frog) << "the left door is the driver's";
  EXPECT_TRUE(driver->isEncased) << "the car keeps its frogs inside";
  EXPECT_TRUE(car->isControlled) << "the seat switches the car on";
  EXPECT_TRUE(car->hornController && car->hornController->isControlled) << "and the horn it adds";
  EXPECT_EQ(car->hornController->hornProfile, "standard");
}

TEST_F(FrogCars, ADoorWithoutASeatOrAFrogThatIsDoneForLeavesTheCarEmpty) {
  const auto byNoDoor = Parked();
  // This door id leads to no seat. The swap of parked body for drivable car still happens, and
  // only the seating is left out.
  byNoDoor->EnterCar(frog, static_cast<int>(zvInteraction::zvCarDoorId::MISC));
  ASSERT_TRUE(byNoDoor->activeCar) << "the car is made all the same";
  EXPECT_FALSE(byNoDoor->Owner()->IsActive());
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(byNoDoor->activeCar->isControlled);
  // Removed so that the next car can be parked on the same spot.
  Destroy(byNoDoor->activeCar->Owner());

  const auto forTheDead = Parked();
  // Set before entering, so the frog is already dead when a seat would be given to it.
  frog->isKilled = true;
  forTheDead->EnterCar(frog, static_cast<int>(zvInteraction::zvCarDoorId::FRONT_LEFT));
  ASSERT_TRUE(forTheDead->activeCar);
  EXPECT_FALSE(frog->IsLocked()) << "a killed frog is not seated";

  const auto byBullet = Parked();
  byBullet->ActivateCarByBullet();
  ASSERT_TRUE(byBullet->activeCar);
  EXPECT_EQ(byBullet->activeCar->returnDummy, byBullet) << "woken with the parked body's look";
  EXPECT_FALSE(byBullet->Owner()->IsActive());
}

TEST_F(FrogCars, AParkedBodysLiftRaisesTheCloseUpPointByThatMuchAlone) {
  const auto flat = Parked();
  flat->ActivateCarByBullet();
  // The unlifted car gives the reference height. Both are parked at the same place, so the
  // difference between them is the lift of 0.5 alone.
  const float height = flat->activeCar->Owner()->Find("inside view")->Position().y;
  const auto lifted = Parked("frog_car", R"({"liftZoomPosition": 0.5})");
  lifted->ActivateCarByBullet();
  const auto zoom = lifted->activeCar->blimpCamera->cameraZoomed;
  ASSERT_EQ(zoom, lifted->activeCar->Owner()->Find("inside view"));
  EXPECT_NEAR(zoom->Position().y, height + 0.5f, 0.01f);
}

TEST_F(FrogCars, ThePedalsDriveBrakeAndReverseAsTheCarRolls) {
  const auto parked = Parked();
  parked->ActivateCarByBullet();
  const auto car = parked->activeCar;
  ASSERT_TRUE(car);
  struct Case {
    float forward, reverse, speed;
    float throttle, brake;
    std::string_view what;
  };
  // Forward runs from 0 to 1 and reverse from 0 down to -1, and the direction of rolling decides
  // what a pedal means. At speed 5 a reverse of -1 becomes brake 1 with no throttle, while at -2 a
  // reverse of -0.5 passes through as throttle -0.5. A press of 0.05 is too light to count.
  for (const Case& c : {
           Case{1, 0, 0, 1, 0, "accelerate from standstill"},
           Case{0.05f, 0, 0, 0, 0, "a touch of the pedal is nothing"},
           Case{0, -1, 0, -1, 0, "reverse at standstill drives backwards"},
           Case{0, -1, 5, 0, 1, "reverse while rolling forward brakes"},
           Case{1, 0, -2, 0, 1, "accelerate while rolling backwards brakes"},
           Case{0, -0.5f, -2, -0.5f, 0, "reverse while rolling backwards goes on reversing"},
       }) {
    // Clears what the previous case left, so that only the two pedals set here have a say.
    car->input().Reset();
    car->input().forward = c.forward;
    car->input().reverse = c.reverse;
    // The speed is written straight into the vehicle and read by the update that follows. No
    // physics step runs in between that could replace it.
    car->vehicle->m_speed = c.speed;
    car->UpdateVehicle();
    EXPECT_FLOAT_EQ(car->vehicle->throttleInput, c.throttle) << c.what;
    EXPECT_FLOAT_EQ(car->vehicle->brakeInput, c.brake) << c.what;
    EXPECT_EQ(car->vehicle->handbrakeInput, 0) << c.what;
  }
  car->input().handbrake = true;
  car->UpdateVehicle();
  EXPECT_EQ(car->vehicle->handbrakeInput, 1);
}

TEST_F(FrogCars, EveryWayOutLeavesTheCarStandingOnItsHandBrake) {
  const auto parked = Parked();
  parked->EnterCar(frog, 0);
  const auto car = parked->activeCar;
  ASSERT_TRUE(car && car->isControlled);
  const auto seat = car->Owner()->Find("driver seat")->Get<zvFrogPlacement>();
  using Exit = std::function<void()>;
  // The frog sits in the car only for the first way out. Nobody gets in again, so the later ones
  // act on a car already switched off and must still clear fresh input. The explosion comes last
  // because it takes the car apart.
  for (const auto& [what, exit] : {std::pair<std::string_view, Exit>{"the seat lets go", [&] { seat->Release(); }},
                                   {"the controls go off", [&] { car->DeactivateControls(); }},
                                   {"everyone is let out", [&] { car->ReleasePeople(); }},
                                   {"it explodes", [&] { car->Explode(); }}}) {
    // The pedal and steering are pressed and the hand brake let go before each exit, so the values
    // checked below must come from that exit.
    car->input().forward = 1;
    car->input().steer = 1;
    car->input().handbrake = false;
    exit();
    // Several steps pass so that a later update has the chance to bring the throttle back from
    // input that was not cleared.
    RunSteps(3);
    EXPECT_FALSE(car->isControlled) << what;
    EXPECT_EQ(car->input().forward, 0) << what;
    EXPECT_EQ(car->vehicle->throttleInput, 0) << what << ": the stored input is cleared, so the car stays stopped";
    EXPECT_EQ(car->vehicle->handbrakeInput, 1) << what;
  }
  EXPECT_FALSE(frog->IsLocked());
}

TEST_F(FrogCars, ExplodingTakesEveryBreakablePartOffOnce) {
  const auto parked = Parked();
  parked->ActivateCarByBullet();
  const auto car = parked->activeCar;
  // Looked up before the explosion, since afterwards the door is no longer found under the car.
  const auto door = car->Owner()->Find("door");
  car->Explode();
  // The second call must do nothing: a repeat would add the door to the list of lost parts again.
  car->Explode();
  EXPECT_TRUE(car->isExploded);
  EXPECT_FALSE(door->IsWithin(car->Owner())) << "the door came off";
  EXPECT_EQ(car->detachedObjects, (List<std::string>{"door"})) << "noted once";
  EXPECT_EQ(door->Tag(), "Untagged") << "free to be carried";
}

TEST_F(FrogCars, TheToiletParksADrivableCarWithWhatItLostAndExplodesOneWithoutAParkedBody) {
  Spawn(R"({"template": "yard/mystery_toilet", "position": [0, 0, -40],
            "set": {"zvMysteryToiletUnlock": {"mysteryToilet": null, "littleToilet": null}}})");
  // Id 1 selects the barrels and leaves the crates hidden.
  const auto parked = Parked("van", R"({"truckID": 1})");
  parked->ActivateCarByBullet();
  const auto car = parked->activeCar;
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->Owner()->Find("trailer/barrels")->IsActive()) << "the load it was parked with";
  EXPECT_FALSE(car->Owner()->Find("trailer/crates")->IsActive());
  // The van is moved far from where it was parked, so the parked body can only come back here by
  // taking its place from the van, not from its own old position.
  car->chassisBody()->Owner()->SetPosition({20, 0, 20});
  car->chassisBody()->SetVelocity({0, 0, 3});
  // Breaks the load away from the van. The parked body has to learn of this when it returns, which
  // shows as a truckID of -1 and hidden barrels.
  car->SpecialLeaveParent();
  RunSteps(1);
  const Vec3 at = car->chassisBody()->Position();
  car->Owner()->Send("MysteryToiletPassthrough");
  RunFrames(1);
  // The reference may already be empty or the object may still be waiting for removal; either
  // means the van is going.
  EXPECT_TRUE(!car || car->IsDoomed()) << "the drivable van goes";
  EXPECT_TRUE(parked->Owner()->IsActive()) << "the parked van is back";
  // The van was set rolling at 3 m/s, so the tolerance leaves room for what it covers after its
  // position is read.
  EXPECT_LT(Distance(parked->dummyBody->Position(), at), 0.2f) << "where the van was";
  EXPECT_TRUE(parked->dummyBody->DetectsCollisions()) << "and meets the world again";
  EXPECT_EQ(parked->truckID, -1) << "its load broke away";
  EXPECT_FALSE(parked->Owner()->Find("trailer/barrels")->IsActive());

  // Spawned straight from the drivable template, this car has no parked body to return to.
  const auto alone =
      Spawn(R"({"template": "rooms/race_tracks/cars/frog_car", "position": [-10, 0, 0]})")->Get<zvCarController>();
  RunSteps(2);
  alone->Owner()->Send("MysteryToiletPassthrough");
  EXPECT_TRUE(alone->isExploded) << "a car that was never parked explodes";
}

TEST_F(FrogCars, AParkedCarThroughTheToiletComesOutOfThePipeInItsPaintWithoutWhatItLost) {
  Spawn(R"({"template": "yard/mystery_toilet", "position": [0, 0, -40],
            "set": {"zvMysteryToiletUnlock": {"mysteryToilet": null, "littleToilet": null}}})");
  const auto toilet = zvMysteryToiletController::GetInstance();
  ASSERT_TRUE(toilet);
  const auto parked = Parked("frog_car", R"({"selectedMaterialId": 1})");
  // Takes the names of lost parts, in the same form in which a drivable car notes them, and
  // removes those parts from the parked body.
  parked->ResolveAttachments({"door"});
  RunFrames(1);
  EXPECT_FALSE(parked->Owner()->Find("door"));
  EXPECT_TRUE(parked->isDetached("door"));
  // The flushed car goes and a new one appears, so an equal count afterwards rules out both a
  // duplicate and a loss.
  const int before = FindAllInScenes<zvCarDummyBody>().Count();

  parked->Get<zvMysteryToiletObject>()->OnFlush();
  RunFrames(1);
  const auto bodies = FindAllInScenes<zvCarDummyBody>();
  ASSERT_EQ(bodies.Count(), before) << "one car out for one in";
  const auto out = bodies.Last();
  EXPECT_NE(out, parked);
  EXPECT_TRUE(!parked || parked->IsDoomed());
  EXPECT_LT(Distance(out->Owner()->Position(), toilet->pipeSpawnLocation->Position()), 0.01f);
  EXPECT_EQ(out->selectedMaterialId, 1);
  EXPECT_EQ(PaintOf(out->Owner()), Paint("blue"));
  EXPECT_FALSE(out->Owner()->Find("door")) << "the door stays lost";
  // The paint has to be set on the new car only. Written to the loaded template, it would turn
  // later cars made from it blue as well.
  EXPECT_EQ(Load<SceneObject>("rooms/race_tracks/cars/frog_car_parked")->Get<zvCarDummyBody>()->selectedMaterialId, -1)
      << "the template keeps its own";

  // A further change of form: the car from the pipe must hand on its paint and its missing door
  // just as the first parked body did.
  out->EnterCar(frog, 0);
  ASSERT_TRUE(out->activeCar);
  EXPECT_FALSE(out->activeCar->Owner()->Find("door")) << "nor has the car made from it";
  EXPECT_EQ(PaintOf(out->activeCar->Owner()), Paint("blue"));
}

}  // namespace
}  // namespace game
