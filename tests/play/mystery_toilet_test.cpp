#include "game/mechanics/travel/mystery_toilet.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/camera/player_camera_component.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "play/props_in_town.h"

namespace game {
namespace {

/// A player at the keys whose green frog stands by the yard's mystery toilet, by the crates and the bottle west of
/// its bowl, from a save that holds the plunger.
class MysteryToilet : public PropsInTown {
 protected:
  static constexpr Vec3 kBowl{26, 0, 170};
  static constexpr Vec3 kCrates{23.4f, 0, 170};  ///< Between the two, side by side west of the bowl.
  static constexpr Vec3 kBottle{22.4f, 0, 172.5f};

  void SetUp() override {
    PropsInTown::SetUp();
    // A first visit earns the plunger; the game is started again on that save.
    EnterTown();
    EarnThePlunger();
    if (HasFatalFailure()) return;
    Restart();
    StartAt(kCrates + Vec3(-1.6f, 0.05f, 0), 90);  // facing east, the crates ahead
    toilet = zvMysteryToiletController::GetInstance();
    ASSERT_TRUE(toilet && toilet->Owner()->IsActive()) << "the plunger shows the mystery toilet";
  }

  /// What the first visit leaves in the save.
  virtual void EarnThePlunger() { zvSaveDataManager::SetBoolean(true, zvSaveDataManager::KEYS, "magicplunger"); }

  /// The loose prop nearest to `at`.
  static Ref<zvPropItem> Throwable(const Vec3& at) { return Nearest<zvPropItem>(at); }
  /// Metres across the ground from the frog to `point`.
  float Away(const Vec3& point) const { return Length(ProjectOnPlane(point - Where(), kUp)); }
  /// Walks by the keys to within `near` of `point`.
  bool WalkTo(const Vec3& point, float near, double seconds = 10) {
    return WalkTheKeysToward([&] { return Where(); }, point, [&] { return Away(point) < near; }, seconds);
  }
  /// Picks `prop` up where it lies, walks to `from` and throws it toward the bowl.
  void ThrowIn(const Ref<zvPropItem>& prop, const Vec3& from) {
    ASSERT_TRUE(WalkTo(prop->Owner()->Position(), 1.1f))
        << "the frog, " << Controller() << ", is at " << fmt::format("{}", Where()) << ", the prop at "
        << fmt::format("{}", prop->Owner()->Position());
    ASSERT_TRUE(PickUp(prop)) << "E lifts it";
    ASSERT_TRUE(WalkTo(from, 0.5f));
    // A step toward the bowl turns the frog to it; then it throws.
    WalkTheKeysToward([&] { return Where(); }, kBowl,
                      [&] {
                        const Vec3 facing = ProjectOnPlane(frog->targetTransform()->Forward(), kUp);
                        return Dot(Normalized(facing), Normalized(ProjectOnPlane(kBowl - Where(), kUp))) > 0.97f;
                      },
                      1.5);
    RunSeconds(0.3);
    Press(Key::R);
  }
  bool Flushed(const Ref<zvPropItem>& prop) const {
    const auto object = prop ? prop->Get<zvMysteryToiletObject>() : nullptr;
    return object && object->isMagic;
  }

  Ref<zvMysteryToiletController> toilet;
};

TEST_F(MysteryToilet, ACrateThrownInComesOutOfThePipeBigThatNoFrogCanLiftUntilItGoesThroughAgain) {
  const auto crate = Throwable(kCrates + Vec3(0, 0, 0.3f));
  ASSERT_TRUE(crate);
  const auto pipe = toilet->pipeSpawnLocation;
  ContactSheet sheet;
  ThrowIn(crate, kBowl + Vec3(-3.6f, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return toilet->isFlushing; }, 3)) << "the crate lands in the bowl and is flushed";
  const float flushed = Clock::Now();
  EXPECT_TRUE(toilet->overrideCamera->isControlled && toilet->flushRenderer->IsEnabled()) << "cut-scene and swirl";
  sheet.Add();
  Picture("mystery_toilet_flush");
  ASSERT_TRUE(RunUntil([&] { return Flushed(crate); }, 1.5));
  EXPECT_NEAR(Clock::Now() - flushed, 1, 0.2f) << "out of the pipe after a second";
  EXPECT_LT(Distance(crate->Owner()->Position(), pipe->Position()), 1);
  EXPECT_NEAR(crate->Owner()->LocalScale().x, 5, 1e-3f) << "five times as big";
  sheet.Add();
  ASSERT_TRUE(RunUntil([&] { return !toilet->isFlushing; }, 3));
  EXPECT_NEAR(Clock::Now() - flushed, 3, 0.2f) << "a three second cut-scene";
  sheet.Add();
  RunSeconds(1);
  Picture("mystery_toilet_big_crate");

  // E does not lift the big crate.
  const auto at = [&] { return crate->Owner()->Position(); };
  ASSERT_TRUE(WalkTo(at(), 2.2f));
  for (int attempt = 0; attempt < 3; ++attempt) {
    Press(Key::E);
    RunSeconds(0.6);
  }
  EXPECT_FALSE(Holds(crate)) << "too big to lift";

  // The frog goes round to the far side and shoves it back over the rim, and the next flush, long after the first,
  // brings it back to size.
  const Vec3 away = Normalized(ProjectOnPlane(at() - kBowl, kUp));
  const Vec3 side = Cross(kUp, away);
  ASSERT_TRUE(WalkTo(at() + side * 2.5f, 0.6f));
  ASSERT_TRUE(WalkTo(at() + side * 2.5f + away * 2.6f, 0.6f));
  ASSERT_TRUE(WalkTo(at() + away * 2.4f, 0.5f));
  const bool back = WalkTheKeysToward([&] { return Where(); }, kBowl, [&] { return !Flushed(crate); }, 25);
  ASSERT_TRUE(back) << "pushed into the bowl it goes through again";
  EXPECT_NEAR(crate->Owner()->LocalScale().x, 1, 1e-3f);
  EXPECT_NE(crate->Owner()->Tag(), "nopickup");
}

TEST_F(MysteryToilet, OfTwoCratesShovedInTogetherTheSecondBobsUntilHalfASecondHasPassed) {
  const auto north = Throwable(kCrates + Vec3(0, 0, 0.3f));
  const auto south = Throwable(kCrates + Vec3(0, 0, -0.3f));
  ASSERT_TRUE(north && south && north != south);
  // Straight at the bowl, the crates ahead of the frog, until the toilet takes one.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBowl, [&] { return Flushed(north) || Flushed(south); }, 8))
      << "shoved over the rim";
  ASSERT_TRUE(RunUntil([&] { return toilet->isFlushing; }, 1));
  const float first = Clock::Now() - 1;  // it came out of the pipe a second after its flush
  const auto waiting = Flushed(north) ? south : north;
  float highest = waiting->Owner()->Position().y;
  const bool second = RunUntil(
      [&] {
        highest = std::max(highest, waiting->Owner()->Position().y);
        return Flushed(waiting);
      },
      4);
  Picture("mystery_toilet_two_crates");
  ASSERT_TRUE(second) << "the second goes through too";
  EXPECT_GE(Clock::Now() - 1 - first, 0.5f) << "not within half a second of the first";
  EXPECT_GT(highest, 0.4f) << "it bobs meanwhile";
}

TEST_F(MysteryToilet, AFlushedBottleSurvivesKnocksForFiveSeconds) {
  const auto bottle = Throwable(kBottle);
  ASSERT_TRUE(bottle);
  ThrowIn(bottle, kBowl + Vec3(0, 0, 3.6f));  // from the north, clear of the crates
  ASSERT_TRUE(RunUntil([&] { return Flushed(bottle); }, 4)) << "the bottle goes through whole";
  const auto glass = bottle->Get<zvPhysicsV2::zvBreakableObject>();
  EXPECT_TRUE(glass->IsInvincible());
  float fastest = 0;  // metres a second of its fall from the pipe, which would break it any other time
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    if (bottle) fastest = std::max(fastest, -bottle->Get<RigidBody>()->Velocity().y);
  }
  EXPECT_GT(fastest, glass->breakPoint) << "it lands hard";
  EXPECT_TRUE(bottle) << "it survives its drop from the pipe";
  Picture("mystery_toilet_bottle");
  RunSeconds(3.6);
  EXPECT_FALSE(glass->IsInvincible()) << "for five seconds";
}

TEST_F(MysteryToilet, TheFrogItselfInTheBowlIsNoFault) {
  // Over the rim and into the bowl on foot; the toilet takes the avatar for nothing it flushes.
  WalkTo(kBowl, 0.6f);
  RunSeconds(3);
  EXPECT_FALSE(toilet->isFlushing);
  Picture("mystery_toilet_frog_in_bowl");
}

/// A first visit on a fresh save: the frog finds the magic plunger by the mast and carries it to its cabinet south
/// of the mystery toilet, which shows from the next visit on.
class PlungerFromItsCabinet : public MysteryToilet {
 protected:
  void EarnThePlunger() override {
    ASSERT_FALSE(zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, "magicplunger"));
    StartAt({16, 0.05f, 184.4f}, 0);  // south of the plunger, facing it
    ASSERT_FALSE(zvMysteryToiletController::GetInstance() &&
                 zvMysteryToiletController::GetInstance()->Owner()->IsActive())
        << "only the little toilet shows before";
    const auto plunger = Find("magic plunger");
    ASSERT_TRUE(plunger);
    const auto prop = plunger->Get<zvPropItem>();
    ASSERT_TRUE(WalkTo(plunger->Position(), 0.9f));
    ASSERT_TRUE(PickUp(prop)) << "E lifts the plunger";
    // Round the mast's cage and west of the mystery toilet, clear of the arch, to the cabinet's front.
    ASSERT_TRUE(WalkBy({{20, 0, 178}, {20, 0, 160}, {21, 0, 151}, {25, 0, 151}, {25, 0, 154.6f}}))
        << "the frog is at " << fmt::format("{}", Where());
    ASSERT_TRUE(RunUntil([] { return zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, "magicplunger"); }, 3))
        << "the cabinet takes it";
    Picture("mystery_toilet_plunger_deposited");
  }
};

TEST_F(PlungerFromItsCabinet, ThePlungerBroughtToItsCabinetShowsTheMysteryToiletThatFlushesACrate) {
  const auto crate = Throwable(kCrates + Vec3(0, 0, 0.3f));
  ASSERT_TRUE(crate);
  // The game starts again with the frog where it left it, at the cabinet: back round it to the crates.
  ASSERT_TRUE(WalkBy({{22, 0, 154.5f}, {21.5f, 0, 165}, kCrates + Vec3(-1.6f, 0, 0)}))
      << "the frog is at " << fmt::format("{}", Where());
  ThrowIn(crate, kBowl + Vec3(-3.6f, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return toilet->isFlushing; }, 3)) << "the crate lands in the bowl and is flushed";
  ASSERT_TRUE(RunUntil([&] { return Flushed(crate); }, 1.5));
  EXPECT_NEAR(crate->Owner()->LocalScale().x, 5, 1e-3f) << "five times as big";
}

/// The same yard from a save without the plunger.
class LittleToilet : public PropsInTown {};

TEST_F(LittleToilet, WithoutThePlungerOnlyTheLittleToiletShows) {
  StartAt({22, 0.05f, 170}, 90);
  EXPECT_FALSE(Find("mystery toilet/big")) << "hidden";
  const auto little = Find("mystery toilet/little");
  ASSERT_TRUE(little);
  EXPECT_TRUE(little->IsActive());
  Picture("mystery_toilet_locked");
}

}  // namespace
}  // namespace game
