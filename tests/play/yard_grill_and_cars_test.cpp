/*
 * Plays three of the yard's and car park's machines through key presses and simulated time, then
 * judges them by their components' flags, by which child objects are active and by what is
 * sounding. Each test first calls a helper that enters the town, places the frog and lets time
 * run. That helper fills `frog` and returns the machine, so both are checked before anything else
 * is read.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/setpieces/bbq_system.h"
#include "game/mechanics/setpieces/controlled_processes.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys in the yard's barbecue, or in the car park's police car and taxi.
class YardMachinesGrillAndCars : public Play {
 protected:
  /// Puts the frog down `ahead` metres before an object of the town's, facing it, and finds it again after.
  Ref<SceneObject> StandBefore(std::string_view name, float ahead) {
    EnterTown();
    const Ref<SceneObject> first = Find(name);
    if (!first) return nullptr;
    // Only x and z of this point are used: the frog's height comes from the object's own, plus 5
    // cm, so a tilted forward cannot lift or sink it.
    const Vec3 front = first->Position() + first->Forward() * ahead;
    frog = PickTheGreenFrogByKeys(Vec3(front.x, first->Position().y + 0.05f, front.z),
                                  LookRotation(-first->Forward(), kUp));
    RunSeconds(1);
    // Null when either the frog or the object is missing, so a caller can stop on one check.
    return frog ? Find(name) : nullptr;
  }

  /// Walks the frog to the car's door and in by E, as a driver.
  Ref<SceneObject> IntoTheCar(std::string_view name) {
    EnterTown();
    const Ref<SceneObject> car = Find(name);
    if (!car) return nullptr;
    const Vec3 door = car->Find("door")->Position();
    // The level direction from the car's middle out through the door. The frog stands 0.6 m along
    // it and faces back against it, whichever way the car is parked.
    const Vec3 out = Normalized(ProjectOnPlane(door - car->Position(), kUp));
    frog = PickTheGreenFrogByKeys(Vec3(door.x, 0.05f, door.z) + out * 0.6f, LookRotation(-out, kUp));
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(1.5);
    return Find(name);
  }

  static bool Heard(std::string_view clip) {
    // Looks at the sources beneath the music channel manager, and at this moment: a clip that has
    // ended no longer counts, so ask within a few frames of the sound's start.
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->Name() == clip) return true;
    }
    return false;
  }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }

  Ref<zvAvatar> frog;
};

TEST_F(YardMachinesGrillAndCars, TheBarbecueLidOpensWithItsSoundAndFireAndIsNotOfferedAgainForThreeSeconds) {
  const Ref<SceneObject> grill = StandBefore("barbecue", 1.2f);
  ASSERT_TRUE(grill && frog);
  const auto bbq = grill->Get<zvBBQSystem>();
  const auto handle = grill->Find("handle")->Get<zvBBQAvatarInteractionFocus>();
  EXPECT_FALSE(bbq->isOpen) << "shut once the yard has loaded";
  EXPECT_TRUE(grill->Find("lid closed")->IsActive());
  Picture("yard_barbecue_shut");
  EXPECT_FALSE(handle->IsAvailable()) << "the lid was shut as the yard loaded";
  // With the second already run in StandBefore this makes at least 3.5 s since the yard loaded,
  // past the 3 s wait.
  RunSeconds(2.5);
  ASSERT_TRUE(handle->IsAvailable());

  Press(Key::E);
  RunFrames(2);
  EXPECT_TRUE(bbq->isOpen);
  EXPECT_TRUE(Heard("lid_1")) << "it creaks open";
  EXPECT_TRUE(grill->Find("lid open")->IsActive()) << "the lid is up and the coals burn";
  EXPECT_FALSE(grill->Find("lid closed")->IsActive());
  EXPECT_FALSE(handle->IsAvailable()) << "not offered again at once";
  Picture("yard_barbecue_open");

  RunSeconds(1.5);
  Press(Key::E);
  RunFrames(2);
  EXPECT_TRUE(bbq->isOpen) << "E within 3 s does nothing";
  // 1.5 s and 1.6 s make 3.1 s since the lid opened. Had the refused press begun the wait anew,
  // just 1.6 s of it would be over and the handle still unavailable.
  RunSeconds(1.6);
  EXPECT_TRUE(handle->IsAvailable());
  Press(Key::E);
  RunFrames(2);
  EXPECT_FALSE(bbq->isOpen) << "shut again";
  EXPECT_TRUE(Heard("lid_2"));
  EXPECT_TRUE(grill->Find("lid closed")->IsActive());
  EXPECT_FALSE(grill->Find("lid open")->IsActive()) << "and the fire is out";
}

TEST_F(YardMachinesGrillAndCars, AttackHeldASecondInThePoliceCarStepsItsLightsEvery200MsWithTheWailAndAgainStopsThem) {
  const Ref<SceneObject> car = IntoTheCar("police car");
  ASSERT_TRUE(car && frog);
  ASSERT_EQ(Controller(), "scene_controller") << "at the wheel";
  const auto siren = car->Get<zvSirenProcess>();
  ASSERT_EQ(siren->sirenLights.Count(), 4);
  // Answers the index of the lamp when exactly one is lit, otherwise a negative number that tells
  // how many are: none gives -1, two give -3, all four give -5.
  const auto lit = [&] {
    int which = -1;
    int count = 0;
    for (int i = 0; i < siren->sirenLights.Count(); ++i) {
      if (siren->sirenLights[i].on->IsActive()) which = i, ++count;
    }
    return count == 1 ? which : -count - 1;
  };
  Hold(Key::F, 0.6);
  EXPECT_FALSE(siren->sirenOn) << "a short press does nothing";
  // The key stays up for a while, so the next hold starts as a press of its own.
  RunSeconds(0.5);
  Hold(Key::F, 1.3);
  ASSERT_TRUE(siren->sirenOn);
  EXPECT_TRUE(siren->siren->IsPlaying()) << "the wail";
  // One lamp at a time, the next one each 200 ms.
  std::vector<int> order;
  // Looks 40 times, 50 ms apart, over 2 s. A lamp lit for 200 ms is seen about four times, so none
  // is skipped, and repeats are dropped from `order`.
  for (int step = 0; step < 40; ++step) {
    RunSeconds(0.05);
    const int now = lit();
    ASSERT_GE(now, 0) << "exactly one lamp lit";
    if (order.empty() || order.back() != now) order.push_back(now);
  }
  ASSERT_GE(order.size(), 9u) << "2 s of flashing";
  // Ten changes fit in 2 s, which with the lamp lit at the start makes 11; the lower bound leaves
  // room for timing.
  EXPECT_LE(order.size(), 11u);
  // After lamp 3 comes lamp 0: (3 + 1) % 4 = 0.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], (order[i - 1] + 1) % 4);
  Picture("yard_police_car_siren");

  Hold(Key::F, 1.3);
  RunSeconds(0.3);
  EXPECT_FALSE(siren->sirenOn);
  EXPECT_FALSE(siren->siren->IsPlaying());
  EXPECT_EQ(lit(), -1) << "every lamp dark";
}

TEST_F(YardMachinesGrillAndCars, TheTaxisSignTogglesWhole) {
  const Ref<SceneObject> car = IntoTheCar("taxi");
  ASSERT_TRUE(car && frog);
  ASSERT_EQ(Controller(), "scene_controller");
  const Ref<SceneObject> lit = car->Find("taxi sign/lit");
  const Ref<SceneObject> dark = car->Find("taxi sign/dark");
  EXPECT_FALSE(lit->IsActive());
  // The sign starts dark, so three holds give lit, dark, lit. The odd count leaves it lit for the
  // picture.
  for (bool on : {true, false, true}) {
    Hold(Key::F, 1.3);
    RunSeconds(0.3);
    EXPECT_EQ(lit->IsActive(), on);
    EXPECT_EQ(dark->IsActive(), !on);
  }
  Picture("yard_taxi_sign_lit");
}

}  // namespace
}  // namespace game
