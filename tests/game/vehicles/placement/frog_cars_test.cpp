#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A floor with the room's frog cars on it, and a player's frog.
class FrogCars : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "static": true, "layer": "Terrain", "position": [0, -1, 0], "scale": [200, 2, 200],
              "components": {"BoxCollider": {}}})");
    frog = AddFrog(AddPlayer(1));
    RunSteps(2);
  }
  Ref<zvCarDummyBody> Parked(const Vec3& at, int paint = 0) {
    const auto body = Spawn(fmt::format(R"({{"template": "rooms/race_tracks/cars/frog_car_parked", "position": [{}, {}, {}],
        "set": {{"zvCarDummyBody": {{"selectedMaterialId": {}}}}}}})",
                                        at.x, at.y, at.z, paint))
                          ->Get<zvCarDummyBody>();
    RunSeconds(0.5);
    return body;
  }

  TestPad pad;
  Ref<zvFrogData> frog;
};

TEST_F(FrogCars, ACarWokenWithoutADriverStandsWhereItWasParked) {
  const auto parked = Parked({5, 0, 0});
  const Vec3 at = parked->Owner()->Position();
  RunSeconds(1);
  fmt::print("frog at {} limbs {}\n", frog->GetLocation(), frog->GetAllInChildren<Collider>(Inactive::Include).Count());
  parked->EnterCar(frog, 0);
  const auto car = parked->activeCar;
  fmt::print("locked {} {}\n", frog->IsLocked(), car->isControlled);
  ASSERT_TRUE(car);
  for (int i = 0; i < 10; ++i) {
    RunSteps(5);
    fmt::print("{} {}\n", car->chassisBody()->Position(), car->chassisBody()->Velocity());
  }
  EXPECT_LT(Distance(car->chassisBody()->Position(), at), 0.3f);
}

}  // namespace
}  // namespace game
