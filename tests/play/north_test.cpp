#include "engine/physics/joint.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/claw_pickup.h"
#include "game/mechanics/physics/lift_cluster.h"
#include "game/mechanics/physics/train.h"
#include "game/mechanics/physics/wind.h"
#include "game/mechanics/physics/wind_turbine.h"
#include "play/props_in_town.h"

namespace game {
namespace {

using North = PropsInTown;

/// How far `at` lies from the nearest side of the track's ring.
float OffTheRails(const Ref<zvTrainTrack>& track, const Vec3& at) {
  float nearest = kInfinity;
  for (const auto& segment : track->trackSegments) {
    const Vec3 a = segment->position();
    const Vec3 along = segment->segmentVector;
    const float t = Clamp01(Dot(at - a, along) / LengthSquared(along));
    nearest = std::min(nearest, Distance(at, a + along * t));
  }
  return nearest;
}

TEST_F(North, TheTrainLapsItsLoopWithItsWagonAndTheTurbinesTurnIntoTheWind) {
  StartAt({60, 0.05f, 126});
  const auto track = Nearest<zvTrainTrack>({62, 0, 145});
  const auto railway = Find("railway");
  ASSERT_TRUE(railway);
  const auto engine = railway->Find("engine")->Get<zvTrainController>();
  const auto wagon = railway->Find("wagon")->Get<zvTrainController>();
  ASSERT_TRUE(track && engine && wagon);
  ASSERT_EQ(track->trackSegments.Count(), 40);
  const auto crate = Find("wagon crate");
  ASSERT_TRUE(crate);

  MomentSheet sheet;
  int moments = 0;
  float worst = 0;
  float crateOff = 0;
  const float lap = track->trackDistance;
  const float start = engine->distanceTraveled;
  while (engine->distanceTraveled < start + lap) {
    RunSeconds(0.5);
    for (const auto& carriage : {engine, wagon}) {
      for (const auto& wheel : carriage->wheels) {
        worst = std::max(worst, OffTheRails(track, wheel.pTransform->Position() - kUp * wheel.height));
      }
    }
    crateOff = std::max(crateOff, Distance(crate->Position(), wagon->trainBody->Owner()->Position()));
    if (++moments % 4 == 0) sheet.Add();
    ASSERT_LT(Clock::Now(), 120) << "a lap takes less than two minutes";
  }
  sheet.Write("north_train");
  EXPECT_LT(worst, 0.01f) << "every wheel set rides on the rails";
  EXPECT_LT(crateOff, 1.5f) << "the crate rode round on the wagon, its middle 0.5 m over the floor";
  EXPECT_GT(engine->speed(), 0.7f * engine->speedtarget) << "nearing its target speed";
  EXPECT_NEAR(wagon->speed(), engine->speed(), 1e-3f) << "the wagon keeps pace";

  const auto turbines = FindAllInScenes<zvWindTurbine>();
  ASSERT_EQ(turbines.Count(), 3);
  const Vec3 wind = zvWindManager::GetDirection();
  for (const auto& turbine : turbines) {
    EXPECT_GT(std::abs(Dot(turbine->turbineHead->Owner()->Right(), wind)), 0.95f) << "its head lies along the wind";
    EXPECT_GT(std::abs(Dot(turbine->turbineFan->AngularVelocity(), turbine->turbineFan->Owner()->Right())), 0.3f)
        << "and its fan spins";
  }
}

}  // namespace
}  // namespace game
