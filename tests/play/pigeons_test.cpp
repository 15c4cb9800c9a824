#include "engine/navigation/flock.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/npc/wildlife/pigeon.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/prop_item.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// A flock over the open ground south of the middle of town, its four perches on the ground, and the green frog
/// standing 8 m off with a rifle at its feet.
class Pigeons : public OnFootInTown {
 protected:
  static constexpr Vec3 kFlock{0, 9, -22};

  void SetUp() override {
    OnFootInTown::SetUp();
    Join({0, 0.05f, -12}, FromEuler(0, 180, 0));
    flock = Spawn(fmt::format(R"({{"template": "wildlife/pigeon_flock", "position": [{}, {}, {}], "inner": {{
        "perches/perch_1": {{"position": [1.5, -9, 0]}}, "perches/perch_2": {{"position": [-1.5, -9, 0]}},
        "perches/perch_3": {{"position": [0, -9, 1.5]}}, "perches/perch_4": {{"position": [0, -9, -1.5]}}}}}})",
                              kFlock.x, kFlock.y, kFlock.z))
                ->Get<Flock>();
    RunFrames(2);
  }
  List<Ref<zvFlockBird>> Birds() const {
    List<Ref<zvFlockBird>> birds;
    for (const auto& member : flock->Members())
      if (const auto bird = member.As<zvFlockBird>()) birds.Add(bird);
    return birds;
  }
  Ref<zvFlockBird> Perched() const {
    for (const auto& bird : Birds())
      if (!bird->move) return bird;
    return nullptr;
  }
  /// Feathers in the air, of the dead pigeons' puffs and the blasts' effect.
  static int Feathers() {
    int feathers = 0;
    for (const auto& system : FindAllInScenes<ParticleSystem>())
      if (system->Owner()->Name() == "feathers") feathers += static_cast<int>(system->Particles().size());
    return feathers;
  }

  Ref<Flock> flock;
};

TEST_F(Pigeons, TheFlockCirclesAndLandsItsDroppingsSplatOnTheGroundAndAShotLeavesFeathers) {
  ASSERT_EQ(Birds().Count(), 8);
  std::vector<float> travelled(8, 0);
  std::vector<Vec3> last;
  for (const auto& bird : Birds()) last.push_back(bird->Owner()->Position());
  bool landed = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    RunFrames(1);
    const auto birds = Birds();
    for (int i = 0; i < birds.Count(); ++i) {
      const Vec3 now = birds[i]->Owner()->Position();
      travelled[i] += Distance(now, last[i]);
      last[i] = now;
      EXPECT_LT(Length((now - kFlock) * Vec3(1, 0, 1)), 40) << "it keeps about its flock";
    }
    landed = landed || static_cast<bool>(Perched());
  }
  for (const float distance : travelled) EXPECT_GT(distance, 100) << "each flew its rounds";
  EXPECT_TRUE(landed) << "and now and then one lands";
  // The view turned up to the birds, where a player looks for them.
  const auto nearest = [&] {
    Vec3 best = kFlock;
    for (const auto& bird : Birds())
      if (Distance(bird->Owner()->Position(), FrogAt()) < Distance(best, FrogAt())) best = bird->Owner()->Position();
    return best;
  };
  EXPECT_TRUE(LookAt(nearest));
  Picture("pigeons_circle");

  const auto drops = World::Get().FindByName("zvBirdDrops");
  ASSERT_TRUE(drops) << "the first dropping made the shared renderer";
  const auto splats = drops->Get<zvPaintTrailRenderer>();
  EXPECT_GE(splats->markCount(), 10) << "droppings fall in flight";
  int onSomething = 0;
  for (int mark = 0; mark < splats->markCount(); ++mark) {
    const auto* splat = splats->markAt(mark);
    if (!splat) continue;
    // Along its normal into what it lies on; one at the very edge of a roof may miss it.
    const auto under = CastRay(splat->pos + 0.3f * splat->normal, -splat->normal, 0.5f);
    if (!under) continue;
    ++onSomething;
    EXPECT_FALSE(under->collider->AttachedBody()) << "on the ground or a roof, never on a body such as a car";
  }
  EXPECT_GE(onSomething, splats->markCount() * 9 / 10);

  // A perched pigeon, shot with the rifle.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Perched()); }, 90));
  const auto target = Perched();
  const Vec3 at = target->Owner()->Position() + Vec3(0, 0.13f, 0);
  const auto rifle =
      Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, 0.2, {}]}})", FrogAt().x, FrogAt().z - 0.9f))
          ->Get<zvPropItem>();
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
  const int feathersBefore = Feathers();
  // A few rounds at most, as a player fires again at a bird that a passer-by or a post came in front of.
  for (int round = 0; round < 4 && target && target->Owner()->IsActive(); ++round) {
    ASSERT_TRUE(AimAt(at));
    Fire();
    RunSeconds(0.5);
  }
  EXPECT_FALSE(target && target->Owner()->IsActive()) << "the shot pigeon is gone";
  EXPECT_GT(Feathers(), feathersBefore) << "in a puff of feathers";
  Picture("pigeon_shot");

  // A barrel among the perches, shot once another pigeon sits there: the blast takes the pigeon too.
  const auto barrel = Spawn(
      fmt::format(R"({{"template": "props/explosive_barrel", "position": [{}, 0.5, {}]}})", kFlock.x + 0.3f, kFlock.z));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Perched()); }, 120));
  const auto sitter = Perched();
  const int feathersBeforeTheBlast = Feathers();
  ASSERT_TRUE(AimAt(barrel->Position()));
  Fire();
  ASSERT_TRUE(RunUntil([&] { return !barrel || !barrel->IsActive(); }, 2)) << "the barrel goes off";
  RunSeconds(0.3);
  EXPECT_FALSE(sitter && sitter->Owner()->IsActive()) << "the blast kills the pigeon";
  EXPECT_GT(Feathers(), feathersBeforeTheBlast);
  Picture("pigeon_blasted");
}

TEST_F(Pigeons, UpCloseItStandsFlapsGlidesAndLiesDead) {
  // Four in a row before the frog, on the rail of a bench's height, with nothing to fly them: the sheet of its looks.
  const Vec3 ahead = FrogAt() + ProjectOnPlane(frog->targetTransform()->Forward(), kUp) * 2.2f;
  const Vec3 across = Normalized(Cross(kUp, frog->targetTransform()->Forward()));
  List<Ref<zvPigeonAnimation>> row;
  for (int i = 0; i < 3; ++i) {
    const Vec3 at = ahead + across * (0.5f * static_cast<float>(i) - 0.5f) + Vec3(0, 0.9f, 0);
    row.Add(Spawn(fmt::format(R"({{"template": "wildlife/pigeon", "position": [{}, {}, {}], "rotation": [0, 90, 0]}})",
                              at.x, at.y, at.z))
                ->Get<zvPigeonAnimation>());
  }
  const Vec3 last = ahead + across * 1.0f + Vec3(0, 1, 0);
  Spawn(fmt::format(R"({{"template": "wildlife/pigeon_dead", "position": [{}, {}, {}]}})", last.x, last.y, last.z));
  RunFrames(2);
  row[0]->Stand();
  row[1]->Flap();
  const auto shows = [](const Ref<SceneObject>& model) { return model->IsActiveSelf(); };
  for (int moment = 0; moment < 3; ++moment) {
    RunSeconds(0.11);
    EXPECT_TRUE(shows(row[0]->pigeon.stand) && shows(row[0]->leftWing.closed));
    EXPECT_TRUE(shows(row[1]->pigeon.soar) && (shows(row[1]->leftWing.mid) || shows(row[1]->leftWing.open)));
    EXPECT_TRUE(shows(row[2]->pigeon.soar) && shows(row[2]->rightWing.open));
    Picture(fmt::format("pigeons_sheet_{}", moment));
  }
}

/// The green frog in Bloody Voveriz, on the street south of the tower, whose roof the world's flock calls home.
class PigeonsOnTheTower : public OnFootInTown {
 protected:
  void SetUp() override {
    OnFootInTown::SetUp();
    frog = PickTheGreenFrogByKeys({13, 0.05f, -6}, kIdentity, "Blood_Core");
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }
};

TEST_F(PigeonsOnTheTower, TheFlockCirclesTheTowerAndLandsOnItsRoof) {
  const auto tower = Find("tower pigeons");
  ASSERT_TRUE(tower);
  const auto flock = tower->Get<Flock>();
  ASSERT_EQ(flock->Members().Count(), 8);
  float highestPerch = 0;
  float farthest = 0;
  for (int frame = 0; frame < 90 * 60; ++frame) {
    RunFrames(1);
    for (const auto& member : flock->Members()) {
      const Vec3 at = member->Owner()->Position();
      farthest = std::max(farthest, Length((at - tower->Position()) * Vec3(1, 0, 1)));
      if (!member->move) highestPerch = std::max(highestPerch, at.y);
    }
  }
  EXPECT_GT(farthest, 10) << "they circle about the tower";
  EXPECT_LT(farthest, 40);
  EXPECT_NEAR(highestPerch, 19.6f, 0.3f) << "and land on its roof";
  const auto drops = World::Get().FindByName("zvBirdDrops");
  ASSERT_TRUE(drops);
  EXPECT_GT(drops->Get<zvPaintTrailRenderer>()->markCount(), 10) << "their droppings splat about the town";
  // Standing in Bloody Voveriz for a minute and a half, the frog may have met its end; the player joins again, as a
  // player does, to look up at the roof.
  const auto& players = zvPlayerManagement::Instance()->players;
  if (players.IsEmpty() || !players[0]->avatar || players[0]->avatar->isDead()) {
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    RunSeconds(1.5);
    frog = players.IsEmpty() ? nullptr : players[0]->avatar;
    ASSERT_TRUE(frog) << "joined again";
  }
  EXPECT_TRUE(LookAt([&] { return Vec3(13, 20, 13); }));
  Picture("pigeons_on_the_tower");
}

}  // namespace
}  // namespace game
