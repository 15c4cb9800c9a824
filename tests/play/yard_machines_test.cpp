/*
 * Sets the green frog down beside a machine of the yard, drives it by keys and mouse, and measures
 * what the physics does to the frog, crates, boxes, bottles and trolley. Join comes first in each
 * test, as it fills `frog`, which the walking helpers read. Short-lived effects are caught by
 * sampling every frame and keeping the peak or the last value, since they may be over when the run
 * ends. The bottle tests add a list of crates to the same fixture.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/counters/nads_object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"
#include "game/mechanics/physics/flow_zone.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys in the yard beyond the car park, whose frog comes home somewhere among its machines.
class YardMachines : public Play {
 protected:
  // Has to return void, as ASSERT_TRUE leaves the function it stands in with a plain return.
  void Join(const Vec3& home, float facing = 0) {
    frog = PickTheGreenFrogByKeys(home, FromEuler(0, facing, 0));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }
  Vec3 FrogAt() const { return frog->targetTransform()->Position(); }
  bool WalkTo(const Vec3& target, const std::function<bool()>& done, double seconds) {
    // The frog's place is handed over as a function, so it can be read afresh as the frog moves.
    return WalkTheKeysToward([this] { return FrogAt(); }, target, done, seconds);
  }
  /// Runs `seconds` of frames, looking after each.
  void Watch(double seconds, const std::function<void()>& eachFrame) {
    // A part of a frame is dropped, and a time shorter than one frame runs none.
    const int frames = static_cast<int>(seconds * framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      eachFrame();
    }
  }
  static Ref<SceneObject> Machine(std::string_view path) {
    return Find("machines")->Find(fmt::format("machines/{}", path));
  }
  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    // The height is measured against the level distance, so the two angles do not mix: a point 3 m
    // right, 5 m up and 4 m ahead is 36.9 degrees right and 45 up. Both are zero when the view
    // looks straight at it.
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }

  Ref<zvAvatar> frog;
};

TEST_F(YardMachines, TheBeltCarriesACrateAlongTheDepotsLineIntoTheBinAtItsEnd) {
  Join({-21, 0.05f, 149});
  const Ref<SceneObject> crate = Find("belt line")->Find("belts/crate");
  ASSERT_TRUE(crate);
  const float start = crate->Position().z;
  for (int step = 0; step < 6; ++step) {
    MoveMouseBy({-6, -6});
    RunFrames(2);
  }
  Picture("yard_belt_close");
  // The frog walks along beside the line, watching the crate go.
  WalkTo(
      {-21.5f, 0, 157}, [] { return false; }, 3);
  EXPECT_GT(crate->Position().z, start + 2) << "carried north along the belt";
  EXPECT_NEAR(crate->Position().x, -23, 0.4f) << "between its rails";
  const auto works = Find("the yard ambience")->Get<AudioSource>();
  EXPECT_TRUE(zvZoneManagement::GetDistrictByName("TheYard")->isActive()) << "in the yard's own quarter";
  EXPECT_TRUE(works->IsPlaying());
  EXPECT_GT(works->volume, 0.3f) << "which sounds of a works yard";
  Picture("yard_belt_carries_a_crate");
  // Both halves are needed: being far enough north does not show that the crate has dropped, and
  // being low does not show where.
  ASSERT_TRUE(RunUntil([&] { return crate->Position().z > 166.2f && crate->Position().y < 0.8f; }, 20))
      << "to the end of the line, where it drops into the bin";
  RunSeconds(1);
  Picture("yard_crate_in_the_bin");
}

TEST_F(YardMachines, TheBigFanSpinsAFortyKiloBoxButNotASixtyKiloOne) {
  Join({-22, 0.05f, 178});
  // The arguments fill the placeholders in the order they stand in the text, so z goes before the
  // mass, the reverse of the lambda's own parameters. Doubled braces come out as single ones.
  const auto box = [&](float mass, float z) {
    return Spawn(fmt::format(R"({{"template": "props/crate", "position": [-21, 0.4, {}],
        "set": {{"RigidBody": {{"mass": {}}}}}}})",
                             z, mass))
        ->Get<RigidBody>();
  };
  const auto light = box(40, 185);
  // The boxes stand 2.2 m apart and differ in mass alone, so one run shows both sides of the
  // limit.
  const auto heavy = box(60, 187.2f);
  float lightSpin = 0;
  float heavySpin = 0;
  // Keeps the fastest spin of each box about any axis, as a box may have come to rest when the
  // time is up.
  Watch(1.5, [&] {
    lightSpin = std::max(lightSpin, Length(light->AngularVelocity()));
    heavySpin = std::max(heavySpin, Length(heavy->AngularVelocity()));
  });
  Picture("yard_fan_spins_the_light_box");
  EXPECT_GT(lightSpin, 3) << "radians a second: 40 kg tumble in the stream";
  EXPECT_LT(heavySpin, 1) << "60 kg are pushed, not spun";
}

TEST_F(YardMachines, TheBigFanMakesAFrogLimpBlowsItOffAndRisesInPitchWhileFed) {
  Join({-21, 0.05f, 181});
  const auto fan = Machine("big fan/stream")->Get<zvFanController>();
  const auto manager = zvMusicChannelManager::Instance();
  const int channel = manager->GetChannelByName("yard fan");
  ASSERT_TRUE(manager->musicChannels.HasIndex(channel));
  // Fetches the source anew at each call and may answer null; the peak below then counts 1, which
  // is where it starts and so changes nothing.
  const auto drone = [&] { return manager->musicChannels[channel].source; };
  RunSeconds(1);
  EXPECT_FLOAT_EQ(fan->pitchTarget, 1) << "an empty stream drones at its own note";

  // The frog walks north into the stream, which blows east.
  ASSERT_TRUE(WalkTo(
      {-21, 0, 186}, [&] { return frog->isLimp(); }, 5))
      << "the stream makes the frog limp";
  // Taken the moment the frog goes limp, so the distance below leaves out its own walking.
  const Vec3 caught = FrogAt();
  float highestPitch = 1;
  Watch(1, [&] { highestPitch = std::max(highestPitch, drone() ? drone()->pitch : 1.0f); });
  Picture("yard_fan_blows_the_frog_off");
  EXPECT_GT(highestPitch, 1.1f) << "the drone rises while the stream is fed";
  EXPECT_GT(FrogAt().x - caught.x, 1.5f) << "metres: blown off downstream";
  RunSeconds(3);
  EXPECT_NEAR(fan->pitchTarget, 1, 0.05f) << "and settles once the frog is out";
}

class YardBottles : public YardMachines {
 protected:
  // The order is fixed, so an index means the same crate in two separate calls; the blast test
  // pairs the crates with their earlier places that way.
  static List<Ref<SceneObject>> Crates() {
    List<Ref<SceneObject>> crates;
    for (const auto& name : {"crate 1", "crate 2", "crate 3"}) crates.Add(Machine(fmt::format("gas bottles/{}", name)));
    return crates;
  }
};

TEST_F(YardBottles, OneRoundBurstsABottleAndItsBlastThrowsTheCratesNearIt) {
  Join({-8, 0.05f, 172});
  const Ref<SceneObject> bottle = Machine("gas bottles/gas bottle 1");
  ASSERT_TRUE(bottle);
  // A copy of the position, for the sighting and aiming below must not depend on the bottle
  // itself, whose reference turns null once it bursts.
  const Vec3 at = bottle->Position();
  List<Vec3> crateHomes;
  for (const auto& crate : Crates()) crateHomes.Add(crate->Position());

  // The pistol lies at the frog's feet; the frog takes it up, aims and puts the sights on the bottle.
  const Ref<SceneObject> body = frog->targetTransform();
  const Vec3 feet = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
  const auto pistol =
      Spawn(fmt::format(R"({{"template": "weapons/pistol", "position": [{}, 0.2, {}]}})", feet.x, feet.z))
          ->Get<zvPropItem>();
  const auto gun = pistol->Get<zvGunSystem>();
  // The rounds are set under this frog's avatarid, before it picks the pistol up.
  gun->ammunitionData->shell->ammoNADS->SetValue(10, frog->avatarEntity()->profile->avatarid);
  int shots = 0;
  // Counts the shots, so that the burst can be put down to a single round.
  gun->OnShoot.Add([&] { ++shots; });
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(pistol->fixing) << "the frog holds the pistol";
  // Stays down until the end of the test, to keep the aim through the shot and the blast.
  KeyDown(Key::LeftControl);
  RunSeconds(1);
  // Each frame turns the mouse by four units for every degree still missing, then measures again:
  // 5 degrees to the right ask for 20 units. It stops within 0.3 degrees, or after 120 frames,
  // when the ASSERT below fails.
  for (int frame = 0; frame < 120 && Length(Sighting(at)) > 0.3f; ++frame) {
    MoveMouseBy(Sighting(at) * 4.0f);
    RunFrames(1);
  }
  ASSERT_LT(Length(Sighting(at)), 0.3f) << "the sights are on the bottle";
  RunSeconds(0.3);
  Picture("yard_bottle_in_the_sights");

  // Held for a single frame, so that one click gives one shot.
  MouseDown();
  RunFrames(1);
  MouseUp();
  ASSERT_TRUE(RunUntil([&] { return !bottle; }, 1)) << "one round bursts it";
  EXPECT_EQ(shots, 1);
  RunFrames(4);
  Picture("yard_bottle_bursts");
  RunSeconds(1);
  int thrown = 0;
  const auto crates = Crates();
  for (int index = 0; index < crates.Count(); ++index) {
    // A crate counts as thrown when it still exists and lies over half a metre from its old place;
    // one that is gone adds nothing.
    thrown += crates[index] && Distance(crates[index]->Position(), crateHomes[index]) > 0.5f ? 1 : 0;
  }
  EXPECT_EQ(thrown, 3) << "the blast throws the crates near it";
  KeyUp(Key::LeftControl);
}

TEST_F(YardBottles, ABottleTippedOffItsStandBurstsAsItTurnsOver) {
  Join({-24, 0.05f, 173.5f});
  const Ref<SceneObject> bottle = Machine("lone gas bottle");
  ASSERT_TRUE(bottle);
  RunSeconds(0.5);
  Picture("yard_bottle_on_its_stand");
  // The frog walks into the bottle, pushing it over the far edge of its stand.
  float lastUp = 1;
  float lastKnocks = 0;
  KeyDown(Key::W);
  const bool burst = RunUntil(
      [&] {
        // Must come before the reads below, which need a living bottle. The two values therefore
        // stay as they were on the last frame before the burst.
        if (!bottle) return true;
        lastUp = bottle->Up().y;
        lastKnocks = bottle->Get<zvPhysicsV2::zvBreakableObject>()->accumulatedColMag;
        return false;
      },
      5);
  // Let go before the ASSERT, which would otherwise leave the test with the key down.
  KeyUp(Key::W);
  ASSERT_TRUE(burst) << "the tipped bottle bursts";
  // The up vector's y is the cosine of the tilt: 1 upright, 0 on its side, and -0.3 at about 107
  // degrees.
  EXPECT_LT(lastUp, -0.3f) << "as it turned over, head first";
  EXPECT_LT(lastKnocks, 8) << "not for a hard knock";
  RunFrames(3);
  Picture("yard_tipped_bottle_bursts");
}

TEST_F(YardMachines, TheBlastPadInItsFencedPitBlowsUpWhoeverStepsIn) {
  Join({-4, 0.05f, 185.5f});
  RunSeconds(0.5);
  Picture("yard_blast_pit");
  float highest = FrogAt().y;
  const bool limp = WalkTo(
      {-4, 0, 190}, [&] { return frog->isLimp(); }, 6);
  ASSERT_TRUE(limp) << "stepping on the pad throws the frog limp";
  // The peak is kept, because the frog may be falling again by the end of the second.
  Watch(1, [&] { highest = std::max(highest, FrogAt().y); });
  EXPECT_GT(highest, 1.5f) << "metres: up into the air";
  RunFrames(1);
  Picture("yard_blast_pad_goes_off");
}

TEST_F(YardMachines, TheTrolleysCastersTurnAcrossItsTravel) {
  Join({-14, 0.05f, 176});
  const Ref<SceneObject> trolley = Machine("trolley");
  const auto body = trolley->Get<RigidBody>();
  const Ref<SceneObject> caster = trolley->Find("caster 1");
  const Vec3 before = caster->Forward();
  bool fast = false;
  float across = 1;
  KeyDown(Key::W);
  const bool turned = RunUntil(
      [&] {
        // Drops the vertical part, so bouncing counts neither as speed nor as direction.
        const Vec3 velocity = body->Velocity() * Vec3(1, 0, 1);
        // A slow trolley has no clear direction to compare with, so such frames are passed over.
        if (Length(velocity) <= 1.2f) return false;
        fast = true;
        // 0 means square to the travel and 1 along it; the sign is dropped, as a caster may face
        // to either side. Below 0.1 is within about 6 degrees of square.
        across = std::abs(Dot(caster->Forward(), Normalized(velocity)));
        return across < 0.1f;
      },
      5);
  Picture("yard_trolley_rolls");
  KeyUp(Key::W);
  // Checked first, so a trolley that never got going is told apart from casters that did not turn.
  ASSERT_TRUE(fast) << "the frog pushes the trolley along faster than a metre a second";
  EXPECT_TRUE(turned) << "its casters face across the way it rolls: " << across;
  // Rules out a caster that already stood across the travel before the push.
  EXPECT_FALSE(NearlyEqual(caster->Forward(), before, 1e-3f)) << "having turned";
}

}  // namespace
}  // namespace game
