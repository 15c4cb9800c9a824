/*
 * Plays the yard by simulated keys: a thrown cone starts a chain of blasts, a swung bat bursts a
 * crate, litter and a teddy are carried to where they are collected, and a booth hands out a hat.
 * Each test first calls Join, which puts a frog at a chosen spot and fills the handle that FrogAt
 * and WalkToward read. From there the tests press keys, let frames run until a condition holds or
 * time is up, and read the objects' state. Two also restart the game and look objects up again to
 * see what was saved.
 */
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/legacy/removal_behaviours.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/prop_item.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/collectables/collectable_repository.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/damage/breakable_object.h"
#include "game/wraps/wraps_assembler.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

// The id under which the saved information knows the outfit. It is a view, so each lookup builds a
// std::string from it explicitly.
constexpr std::string_view kOnesie = "617c85df-4bbb-4cfc-a9c7-4f274ec00e87";

/// A player at the keys, whose frog is placed at `home` in the yard, facing along +z as the camera does.
class Yard : public Play {
 protected:
  void Join(const Vec3& home) {
    frog = PickTheGreenFrogByKeys(home, kIdentity);
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }

  /// Walks by the keys toward `target`, in the nearest of the eight ways that W, A, S and D give as the view turns,
  /// until `done` or `seconds` have passed.
  bool WalkToward(const Vec3& target, const std::function<bool()>& done, double seconds) {
    // The position goes in as a function, not a value, so that the way can be worked out afresh as
    // the frog moves.
    return WalkTheKeysToward([this] { return FrogAt(); }, target, done, seconds);
  }

  /// The frog's body, where the world sees it.
  Vec3 FrogAt() const { return frog->targetTransform()->Position(); }

  // Empty until Join assigns it, and FrogAt reads it unchecked, so Join comes first in a test.
  Ref<zvAvatar> frog;
};

using Breaking = Yard;

TEST_F(Breaking, AThrownConeSetsOffABarrelWhoseBlastSetsOffTheRestBurstsTheCratesAndThrowsTheFrog) {
  // The cone is spawned at z -22.3, which is 0.9 m ahead of a frog at z -23.2 that faces +z: near
  // enough for Collect.
  Join({-22, 0.05f, -23.2f});
  const auto cone = Spawn(R"({"template": "props/cone", "position": [-22, 0.2, -22.3]})")->Get<zvPropItem>();
  // Several things in the yard share one name, so this gathers all the children that bear it
  // instead of the first match.
  const auto named = [](std::string_view name) {
    List<Ref<SceneObject>> found;
    for (const auto& thing : Find("yard")->Children()) {
      if (thing->Name() == name) found.Add(thing);
    }
    return found;
  };
  const auto barrels = named("barrels");
  const auto crates = named("crates");
  ASSERT_EQ(barrels.Count(), 3);
  ASSERT_EQ(crates.Count(), 3);
  RunSeconds(1);
  Picture("yard_before");

  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_TRUE(cone->fixing) << "the frog holds the cone";
  // Strafe is held while Throw goes down, and let go only after it, so that the cone leaves as an
  // aimed throw.
  KeyDown(Key::LeftControl);
  RunSeconds(0.5);
  KeyDown(Key::R);
  RunFrames(2);
  KeyUp(Key::R);
  KeyUp(Key::LeftControl);
  // Taken after the throw and before the first barrel breaks, so that the distance checked later
  // is what the blast did.
  const Vec3 standing = FrogAt();

  // Counts through the lists gathered before the blast, so the same three barrels and three crates
  // are asked each time.
  const auto broken = [](const List<Ref<SceneObject>>& things) {
    int count = 0;
    for (const auto& thing : things) count += thing->Get<zvBreakableObject>()->broken ? 1 : 0;
    return count;
  };
  ASSERT_TRUE(RunUntil([&] { return broken(barrels) > 0; }, 3)) << "the cone sets the first barrel off";
  RunFrames(3);
  Picture("yard_barrel_goes_off");
  ASSERT_TRUE(RunUntil([&] { return broken(barrels) == 3; }, 3)) << "and its blast the others";
  EXPECT_TRUE(RunUntil([&] { return frog->isLimp(); }, 2)) << "the blast throws the frog";
  EXPECT_GT(Distance(FrogAt(), standing), 1) << "metres";
  // The crates get one more second than the barrels, since they are checked once and not waited
  // for.
  RunSeconds(1);
  EXPECT_EQ(broken(crates), 3) << "the crates nearby burst";
  Picture("yard_after_the_blast");

  // Counts across all scenes, so any piece left by something else would upset the exact sum: 18
  // from the three crates and 12 from the three barrels, 30 in all.
  const auto pieces = [] { return FindAllInScenes<zvAutoDestroyObject>().Count(); };
  EXPECT_EQ(pieces(), 3 * 6 + 3 * 4) << "boards and staves";
  // 10 s before they watch, three passes of 5 s at rest, and a few seconds to sink.
  EXPECT_TRUE(RunUntil([&] { return pieces() == 0; }, 30))
      << "and they clear themselves away together, once they lie still";
}

TEST_F(Breaking, ABatSwungByAttackBurstsACrateAndItsBoardsClearAway) {
  Join({-2, 0.05f, -8});
  const auto bat = Spawn(R"({"template": "props/bat", "position": [-2, 0.2, -7.1]})")->Get<zvPropItem>();
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(0.7);
  ASSERT_TRUE(bat->fixing) << "the frog holds the bat";
  // Read before there is a crate to hit. The check at the end is for equality, so even a slight
  // hurt from the swing would show.
  const float health = frog->avatarEntity()->health();
  const auto crate = Spawn(R"({"template": "props/breakable_crate", "position": [-2.1, 0.4, -7.05]})");
  const auto breakable = crate->Get<zvBreakableObject>();
  // A full second beside the bat shows that nearness alone does not break the crate, so a later
  // break can be put down to the swing.
  RunSeconds(1);
  ASSERT_FALSE(breakable->broken) << "a bat held beside a crate leaves it whole";
  bool struck = false;
  // The handler is added before Attack, or the blow could be missed. Once true, struck stays true
  // whatever else the bat hits afterwards, and an impact without a body is passed over before its
  // owner is asked for. It refers to locals of this test.
  bat->Get<zvProjectile>()->OnImpact.Add(
      [&](zvBallisticImpact impact) { struck = struck || (impact.body && impact.body->Owner() == crate); });

  Press(Key::F);
  ASSERT_TRUE(RunUntil([&] { return breakable->broken; }, 1)) << "Attack swings the bat through the crate";
  EXPECT_TRUE(struck) << "and it is the bat that strikes it";
  RunFrames(5);
  Picture("bat_bursts_a_crate");
  const auto pieces = [] { return FindAllInScenes<zvAutoDestroyObject>().Count(); };
  EXPECT_EQ(pieces(), 6) << "its boards";
  RunSeconds(1);
  EXPECT_EQ(frog->controllerManager()->activeControllerName, "walking_controller") << "the frog walks on";
  EXPECT_EQ(frog->avatarEntity()->health(), health) << "unhurt by its own swing";
  EXPECT_TRUE(RunUntil([&] { return pieces() == 0; }, 120)) << "and the boards clear themselves away";
}

using Collecting = Yard;

TEST_F(Collecting, RubbishCarriedIntoABinGlidesInAndTheFiftiethWinsTheOutfitForGood) {
  Join({-18, 0.05f, -26.4f});
  const auto bin = Find("yard")->Find("bin");
  // Looked up anew at each call, so the same lambda also finds the stand of the town that is
  // entered after the restart.
  const auto stand = [] { return Find("yard")->Find("reward onesie/stand"); };
  // Each can is put down where the frog looks; the frog picks it up, walks it into the bin and backs off.
  for (int piece = 1; piece <= 50; ++piece) {
    SCOPED_TRACE(fmt::format("piece {}", piece));
    // Multiplying by (1, 0, 1) drops the height, so a frog that leans or looks up still gives a
    // level way of length 1.
    const Vec3 facing = Normalized(frog->targetTransform()->Forward() * Vec3(1, 0, 1));
    // A frog at (-18, 0.05, -26.4) that faces +z gets its can at (-18, 0.1, -25.5): its own height
    // is dropped, then 0.9 m ahead and 0.1 m up are added.
    const Vec3 ahead = FrogAt() * Vec3(1, 0, 1) + facing * 0.9f + Vec3(0, 0.1f, 0);
    const auto can = Spawn(
        fmt::format(R"({{"template": "collectables/litter", "position": [{}, {}, {}]}})", ahead.x, ahead.y, ahead.z));
    const auto identity = can->Get<zvCollectableIdentity>();
    RunSeconds(0.3);
    Press(Key::E);
    ASSERT_TRUE(RunUntil([&] { return bool(can->Get<zvPropItem>()->fixing); }, 1)) << "the frog picks up the can";
    // The fiftieth can is in the hand but not yet in the bin, so this is the last moment at which
    // only 49 count.
    if (piece == 50) {
      EXPECT_FALSE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie))) << "49 pieces win nothing";
      EXPECT_FALSE(stand()->IsActive());
    }
    ASSERT_TRUE(WalkToward(
        bin->Position(), [&] { return identity->collected(); }, 5))
        << "the bin takes the can that is carried into it";
    // The closer look at how the bin takes a can is done for the first piece alone; the other
    // rounds only need the can to be collected.
    if (piece == 1) {
      EXPECT_LT(Distance(FrogAt() * Vec3(1, 0, 1), bin->Position()), 1.3f) << "at the bin, not let go before it";
      EXPECT_FALSE(can->Get<zvPropItem>()->fixing) << "the bin takes it from the hand";
      const auto litter = Find("smash")->Find("litter")->Get<ParticleSystem>();
      EXPECT_FALSE(litter->Particles().empty()) << "with its effect";
      RunFrames(3);
      EXPECT_TRUE(can->IsActive()) << "it glides in";
      Picture("rubbish_glides_in");
    }
    // A can that was destroyed and one that was only switched off both count as gone. The empty
    // handle is tested first, since IsActive needs an object.
    EXPECT_TRUE(RunUntil([&] { return !can || !can->IsActive(); }, 2)) << "and goes";
    // Backing off makes room: the next can is laid 0.9 m ahead of wherever the frog stands by
    // then.
    KeyDown(Key::S);
    RunSeconds(0.8);
    KeyUp(Key::S);
    RunSeconds(0.4);
  }
  EXPECT_EQ(*zvCollectableRepositoryDisposal::rubbishCollected, 50);
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie)));
  RunSeconds(1);
  EXPECT_TRUE(stand()->IsActive()) << "the outfit stands on show";
  Picture("reward_outfit_won");

  // From here on only fresh lookups are used, so the checks speak for what was saved and not for
  // objects of the earlier run.
  Restart();
  EnterTown();
  RunSeconds(1);
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie))) << "still won after a restart";
  EXPECT_TRUE(stand()->IsActive());
}

TEST_F(Collecting, ATeddyCarriedToTheCabinetSitsOnItsShelfAndStaysThereAfterARestart) {
  Join({-22, 0.05f, -24.9f});
  const auto teddy = Find("yard")->Find("teddy");
  const auto cabinet = Find("yard")->Find("toy cabinet");
  const auto identity = teddy->Get<zvCollectableIdentity>();
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return bool(teddy->Get<zvPropItem>()->fixing); }, 1)) << "the frog picks up the teddy";
  const bool took = WalkToward(
      cabinet->Position(), [&] { return identity->collected(); }, 6);
  ASSERT_TRUE(took) << "the cabinet takes the teddy that is carried to it";
  RunSeconds(1);
  EXPECT_FALSE(teddy->Get<zvPropItem>()->fixing) << "out of the hand";
  // Within 10 cm of the slot itself, so a teddy that lies at the foot of the cabinet or on another
  // shelf does not pass.
  EXPECT_LT(Distance(teddy->Position(), cabinet->Find("slots/top")->Position()), 0.1f) << "onto the top shelf";
  Picture("teddy_on_its_shelf");

  Restart();
  EnterTown();
  RunSeconds(1);
  // The handles to the teddy and the cabinet belong to the run before the restart, so both are
  // found again by name.
  const auto again = Find("yard")->Find("teddy");
  ASSERT_TRUE(again);
  EXPECT_LT(Distance(again->Position(), Find("yard")->Find("toy cabinet/slots/top")->Position()), 0.1f)
      << "still on its shelf after a restart";
}

TEST_F(Collecting, TheFrogWalksIntoTheHatBoothAndComesOutInAPartyHat) {
  Join({-13, 0.05f, -26.6f});
  const auto wearsHat = [&] { return frog->WRAPSAssembler()->HasItem("party_hat"); };
  // Without this a frog that already wore the hat would meet the wait below at once, and the booth
  // would prove nothing.
  ASSERT_FALSE(wearsHat());
  KeyDown(Key::W);
  EXPECT_TRUE(RunUntil(wearsHat, 5)) << "the booth dresses whoever comes in";
  // Reached even when the wait fails, since EXPECT goes on, so the key is not left down.
  KeyUp(Key::W);
  RunSeconds(0.5);
  Picture("frog_in_a_party_hat");
}

}  // namespace
}  // namespace game
