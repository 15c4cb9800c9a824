#include <set>

#include "engine/canvas/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/limb.h"
#include "game/body/ragdoll.h"
#include "game/core/counters/nads_object.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/snowball.h"
#include "game/npc/creatures/snowman_animator.h"
#include "game/props/prop_item.h"
#include "game/save/records/file_records.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/weapons/damage/snowball.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/fire_yard.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys with the green frog in the snow world's square, where the crowd of snowmen walks.
class PlaySnowmen : public FireYard {
 protected:
  static constexpr Vec3 kSquare{-24, 0.14f, -108};

  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
  }

  static Ref<zvCrowdGeneration> Crowd() { return Find("snowman crowd")->Get<zvCrowdGeneration>(); }
  /// The snowman crowd's members on their feet; the pen's pigs are a crowd of their own.
  static List<Ref<zvAgentCrowd>> Walking() {
    List<Ref<zvAgentCrowd>> walking;
    const Ref<zvCrowdGeneration> snowmen = Crowd();
    for (const auto& member : FindAllInScenes<zvAgentCrowd>()) {
      if (!member->isKilled && member->crowdGeneration == snowmen) walking.Add(member);
    }
    return walking;
  }
  static std::string FelledBoardSays() { return Crowd()->totalKilled->GetText(); }

  /// Whether another snowman stands in front of `member`, within `clear` m of the line from the frog to it.
  bool InTheWay(const Ref<zvAgentCrowd>& member, float clear) const {
    const Vec2 frogAt(Where().x, Where().z);
    const Vec2 at(member->Owner()->Position().x, member->Owner()->Position().z);
    return std::ranges::any_of(Walking(), [&](const Ref<zvAgentCrowd>& other) {
      if (other == member) return false;
      const Vec2 otherAt(other->Owner()->Position().x, other->Owner()->Position().z);
      const float along = std::clamp(Dot(otherAt - frogAt, at - frogAt) / Dot(at - frogAt, at - frogAt), 0.0f, 1.0f);
      return Distance(otherAt, frogAt + (at - frogAt) * along) < clear;
    });
  }
  /// A snowman that walks between `least` and `most` m from the frog, if one does. With `clear`, only one that no
  /// other snowman stands in front of, within `clear` m of the line from the frog to it.
  Ref<zvAgentCrowd> ComesWithin(float least, float most, float clear = 0) const {
    for (const auto& member : Walking()) {
      const float off = Distance(member->Owner()->Position() * Vec3(1, 0, 1), Where() * Vec3(1, 0, 1));
      if (off > least && off < most && (clear <= 0 || !InTheWay(member, clear))) return member;
    }
    return nullptr;
  }

  /// Whether it fell apart into loose parts and snowballs, which lie where it stood.
  static testing::AssertionResult FellApart(const Vec3& where) {
    int snowballs = 0, parts = 0;
    for (const auto& ball : FindAllInScenes<zvNavigation::zvSnowBall>()) {
      snowballs += Distance(ball->Owner()->Position() * Vec3(1, 0, 1), where * Vec3(1, 0, 1)) < 2.5f;
    }
    for (const auto& body : FindAllInScenes<RigidBody>()) {
      const std::string& name = body->Owner()->Name();
      if ((name == "head" || name.ends_with("arm")) && !body->IsKinematic() &&
          Distance(body->Owner()->Position() * Vec3(1, 0, 1), where * Vec3(1, 0, 1)) < 3)
        ++parts;
    }
    if (snowballs >= 2 && parts >= 3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << snowballs << " snowballs and " << parts << " loose parts";
  }
};

TEST_F(PlaySnowmen, TheCrowdComesOneASecondUpToFifteenAndEachSnowmanBouncesTwiceASecond) {
  StartAt(kSquare + Vec3(0, 0, 16), 180, "Snow_Core");
  // One more each second until there are fifteen. One felled or gone is made again a second later, so at any one
  // look the square may be a snowman short.
  int last = Walking().Count();
  int most = last;
  int mostInASecond = 0;
  for (int second = 0; second < 20; ++second) {
    RunSeconds(1);
    const int now = Walking().Count();
    mostInASecond = std::max(mostInASecond, now - last);
    most = std::max(most, now);
    last = now;
  }
  EXPECT_EQ(most, 15) << "fifteen at most, and fifteen reached";
  EXPECT_GE(last, 14);
  EXPECT_LE(mostInASecond, 2) << "one a second";
  PictureFrom("snowmen_in_the_square", kSquare + Vec3(0, 9, 18), kSquare);

  // The feet of one go up and down twice in each second: watched for three seconds, on another if it is felled.
  List<float> tops;
  for (int attempt = 0; attempt < 5 && tops.Count() < 5; ++attempt) {
    tops.Clear();
    const auto snowman = Walking()[0];
    const auto animator = snowman->Owner()->Get<zvNavigation::zvSnowmanAnimator>();
    ASSERT_TRUE(animator && animator->feet);
    float before = animator->feet->LocalPosition().y, rising = 0;
    for (int frame = 0; frame < 180 && !snowman->isKilled; ++frame) {
      RunFrames(1);
      const float now = animator->feet->LocalPosition().y;
      if (rising > 0 && now < before) tops.Add(Clock::Now());
      rising = now - before;
      before = now;
    }
    if (snowman->isKilled) tops.Clear();
  }
  ASSERT_GE(tops.Count(), 5);
  EXPECT_NEAR((tops[tops.Count() - 1] - tops[0]) / static_cast<float>(tops.Count() - 1), 0.5f, 0.03f)
      << "two bounces a second";
}

TEST_F(PlaySnowmen, ACrateThrownFastKnocksOneIntoPartsAndSnowballsAndTheBoardCountsIt) {
  StartAt(kSquare + Vec3(0, 0, 9), 180, "Snow_Core");
  ASSERT_TRUE(frog);
  // A crate at the frog's feet, taken up by Collect before the crowd comes by and knocks it about.
  const Vec3 feet = Where() + ProjectOnPlane(frog->targetTransform()->Forward(), kUp) * 0.9f;
  const auto crate =
      Spawn(fmt::format(R"({{"template": "works/fire/kindling_crate", "position": [{}, 0.4, {}]}})", feet.x, feet.z))
          ->Get<zvPropItem>();
  RunSeconds(1);
  ASSERT_TRUE(PickUp(crate));
  ASSERT_TRUE(RunUntil([] { return Walking().Count() == 15; }, 20));
  ASSERT_TRUE(Holds(crate));
  // The sheet: the crowd walking by, then the one felled coming apart.
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  Ref<zvAgentCrowd> target;
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        target = ComesWithin(2.5f, 3.5f, 1.2f);
        if (const auto near = ComesWithin(2, 10); near && ++frames % 20 == 0 && frames <= 60) {
          const Vec3 at = near->Owner()->Position();
          sheet.AddFrom(at + Vec3(3, 2.5f, 4), at + Vec3(0, 0.8f, 0));
        }
        return static_cast<bool>(target);
      },
      60))
      << "a snowman comes near, with none in the way";
  target->agent->SetStopped(true);
  ASSERT_TRUE(TurnTheViewToward(target->Owner()->Position()));
  const std::string board = FelledBoardSays();
  const int killed = Crowd()->destroyedAgents;
  const Vec3 where = target->Owner()->Position();
  // The arc ends where it meets the snowman, so it is brought down onto the near side of its middle.
  const Vec3 nearSide = where + Normalized((Where() - where) * Vec3(1, 0, 1)) * 0.45f;
  const bool aimed = AimTheArcAt(crate, nearSide + Vec3(0, 1.0f, 0));
  Picture("snowmen_crate_aimed");
  ASSERT_TRUE(aimed);
  // As a player does, it waits with the aim held until none of the crowd walks between.
  ASSERT_TRUE(RunUntil([&] { return !InTheWay(target, 1.2f); }, 20)) << "a clear throw";
  const auto [felled, fastest] = ThrowAndWatch(crate, [&] { return target->isKilled; });
  EXPECT_GT(fastest, 4);
  ASSERT_TRUE(felled) << "the crate fells it";
  for (int moment = 0; moment < 3; ++moment) {
    sheet.AddFrom(where + Vec3(3, 2.5f, 4), where + Vec3(0, 0.5f, 0));
    RunSeconds(0.25);
  }
  sheet.Write("crowd_snowman_sheet");
  PictureFrom("snowmen_felled_by_a_crate", where + Vec3(0, 4, 6), where);
  EXPECT_FALSE(target->Owner()->IsActive());
  EXPECT_TRUE(FellApart(where));
  EXPECT_GE(Crowd()->destroyedAgents, killed + 1);
  EXPECT_EQ(FelledBoardSays(), std::to_string(Crowd()->destroyedAgents));
  EXPECT_NE(FelledBoardSays(), board);
}

TEST_F(PlaySnowmen, TheLimpFrogKnocksOneDown) {
  StartAt(kSquare + Vec3(0, 0, 9), 180, "Snow_Core");
  ASSERT_TRUE(frog);
  ASSERT_TRUE(RunUntil([] { return Walking().Count() == 15; }, 20));
  Ref<zvAgentCrowd> target;
  ASSERT_TRUE(RunUntil(
      [&] {
        target = ComesWithin(3, 8);
        return static_cast<bool>(target);
      },
      60))
      << "a snowman comes near";
  target->agent->SetStopped(true);
  const Vec3 where = target->Owner()->Position();
  const int killed = Crowd()->destroyedAgents;
  // The frog runs at it and goes limp on the way: its limbs, not its feet, meet the snowman.
  const bool near =
      WalkTheKeysToward([&] { return Where(); }, where,
                        [&] { return Distance(Where() * Vec3(1, 0, 1), where * Vec3(1, 0, 1)) < 2.2f; }, 30);
  ASSERT_TRUE(near);
  KeyDown(Key::W);
  Press(Key::Space);
  const bool felled = RunUntil([&] { return target->isKilled; }, 4);
  KeyUp(Key::W);
  EXPECT_TRUE(felled) << "the limp frog fells it";
  RunSeconds(0.5);
  PictureFrom("snowmen_felled_by_the_limp_frog", where + Vec3(0, 4, 6), where);
  EXPECT_TRUE(FellApart(where));
  EXPECT_GE(Crowd()->destroyedAgents, killed + 1);
}

TEST_F(PlaySnowmen, TheyWalkRoundABallOfMoreThanOneAndAHalfMetres) {
  StartAt(kSquare + Vec3(0, 0, 16), 180, "Snow_Core");
  ASSERT_TRUE(RunUntil([] { return Walking().Count() == 15; }, 20));
  // A ball of 1.8 m set down in the square, on the way between the fountain and the board.
  const Vec3 at = kSquare + Vec3(-6, 1.8f, 4);
  const auto ball = zvSnowballManager::MakeSnowBall(1.8f, at, kIdentity);
  ASSERT_TRUE(ball);
  ball->rb->SetKinematic(true);
  ASSERT_TRUE(ball->obsticle->IsEnabled()) << "big enough to walk round";
  const auto off = [&](const Ref<zvAgentCrowd>& member) {
    return Distance(member->Owner()->Position() * Vec3(1, 0, 1), at * Vec3(1, 0, 1));
  };
  // Those that first come out where it lies are left out: they never walked into it.
  std::set<const zvAgentCrowd*> outside;
  float closest = kInfinity;
  int passing = 0;
  for (int frame = 0; frame < 40 * 60; ++frame) {
    RunFrames(1);
    for (const auto& member : Walking()) {
      if (!outside.contains(member.Get())) {
        if (off(member) > 1.8f + 1) outside.insert(member.Get());
        continue;
      }
      closest = std::min(closest, off(member));
      passing += off(member) < 1.8f + 2;
    }
  }
  PictureFrom("snowmen_round_a_big_ball", at + Vec3(0, 8, 10), at);
  EXPECT_GT(passing, 0) << "snowmen came by";
  EXPECT_GT(closest, 1.8f + 0.2f) << "none walked into it";
}

/// The green frog in the snow world's square with a rifle at its feet and spare rounds in its stock, where six avatar
/// snowmen walk among the crowd. The world's save may be written first, as the game would have left it.
class AvatarSnowmen : public OnFootInTown {
 protected:
  static constexpr Vec3 kSquare{-24, 0.14f, -108};

  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
  }
  void StartWithKills(int kills) {
    zvWorldData saved;
    saved.snowkills = kills;
    ASSERT_TRUE(zvSaveSystem::SaveWorldToCloud(saved, "snow"));
    Join(kSquare + Vec3(0, 0, 16), AngleAxis(180, kUp), "Snow_Core");
    rifle = Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, 0.2, {}]}})", FrogAt().x,
                              FrogAt().z - 0.9f))
                ->Get<zvPropItem>();
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(1);
    ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
    Load<zvNADSObject>("weapons/rifle_ammo")->SetValue(kSpareRounds, frog->avatarEntity()->avatarid());
  }

  static bool IsSnowman(const Ref<zvAvatar>& avatar) {
    const auto rigs = avatar->Owner()->Get<zvCharacterRigManager>();
    return rigs && rigs->creatureType == zvCreatureType::SNOWMAN;
  }
  static List<Ref<zvAvatar>> Snowmen() {
    List<Ref<zvAvatar>> snowmen;
    for (const auto& avatar : FindAllInScenes<zvAvatar>())
      if (IsSnowman(avatar)) snowmen.Add(avatar);
    return snowmen;
  }
  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }
  static Vec3 Middle(const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); }
  /// Its head ball, standing or lying.
  static Vec3 Head(const Ref<zvAvatar>& avatar) {
    const auto ragdoll = avatar->Owner()->GetInChildren<zvRagdoll>();
    return ragdoll && ragdoll->headLimb ? ragdoll->headLimb->GetPosition() : Middle(avatar) + Vec3(0, 0.6f, 0);
  }
  static std::string SignSays() { return Find("snow sign")->Get<zvSnowDisplay>()->snowmanCount->GetText(); }
  static bool Alerting() { return zvUICameraManager::SystemUICamera()->IsRenderingLayer("phonealert"); }

  /// The nearest avatar snowman in the square between 5 and 30 m off, standing or lying, once one is.
  Ref<zvAvatar> OneInRange() {
    Ref<zvAvatar> found;
    const bool seen = RunUntil(
        [&] {
          float best = 30;
          for (const auto& snowman : Snowmen()) {
            const float off = Distance(snowman->location() * Vec3(1, 0, 1), FrogAt() * Vec3(1, 0, 1));
            const bool inTheSquare = Distance(snowman->location() * Vec3(1, 0, 1), kSquare * Vec3(1, 0, 1)) < 14;
            if (!snowman->isDead() && !snowman->isHidden() && inTheSquare && off > 5 && off < best) {
              best = off;
              found = snowman;
            }
          }
          return static_cast<bool>(found);
        },
        30);
    return seen ? found : nullptr;
  }
  /// Walks by the keys until it is within 6 m, for a close look, or for 10 s.
  void WalkUpTo(const Ref<zvAvatar>& snowman) {
    const auto near = [&] { return Distance(snowman->location() * Vec3(1, 0, 1), FrogAt() * Vec3(1, 0, 1)) < 6; };
    if (!near()) static_cast<void>(WalkTheKeysToward([&] { return FrogAt(); }, snowman->location(), near, 10));
  }
  /// Shoots at its head, round after round as a player does, until it is dead; walks up to it first whenever it is
  /// more than 8 m off, as a shot from further often misses a snowman that the crowd walks in front of, and fires only
  /// while the sights rest on it.
  bool ShootDead(const Ref<zvAvatar>& snowman) {
    const auto off = [&] { return Distance(snowman->location() * Vec3(1, 0, 1), FrogAt() * Vec3(1, 0, 1)); };
    int unanswered = 0;  // Rounds fired from where the frog stands, with no kill.
    for (int round = 0; round < 30 && !snowman->isDead(); ++round) {
      // Rounds that the sights showed on it but that did not kill it have met something on their way from the
      // muzzle, which stands lower and aside of the view: a player steps aside and tries again.
      if (unanswered >= 4) {
        unanswered = 0;
        StopAiming();
        KeyDown(round % 2 ? Key::A : Key::D);
        RunSeconds(0.8);
        KeyUp(round % 2 ? Key::A : Key::D);
      }
      if (off() > 8) {
        StopAiming();
        if (!WalkTheKeysToward([&] { return FrogAt(); }, snowman->location(), [&] { return off() < 6; }, 10)) continue;
      }
      if (!AimAt([&] { return Head(snowman); })) {
        // When the view cannot bring the sights onto it, a step back gives another angle.
        StopAiming();
        KeyDown(Key::S);
        RunSeconds(0.5);
        KeyUp(Key::S);
        continue;
      }
      // With a snowball or a bench between, the sights rest on that: a player steps aside and tries again.
      if (Distance(AimPoint(), Head(snowman)) > 0.8f && Distance(AimPoint(), Middle(snowman)) > 0.8f) {
        StopAiming();
        KeyDown(round % 2 ? Key::A : Key::D);
        RunSeconds(0.8);
        KeyUp(round % 2 ? Key::A : Key::D);
        continue;
      }
      // An empty magazine is reloaded from the stock by J, as a player does once the count shows none.
      if (Magazine() == 0) {
        Press(Key::J);
        RunSeconds(2);
      }
      Fire();
      ++unanswered;
      RunSeconds(0.3);
    }
    return snowman->isDead();
  }
  /// Weapons' snowballs, which shots split and blasts burst, lying within 3 m of `where`.
  static int SnowballsNear(const Vec3& where) {
    int near = 0;
    for (const auto& ball : FindAllInScenes<zvSnowBall>())
      near += Distance(ball->Owner()->Position() * Vec3(1, 0, 1), where * Vec3(1, 0, 1)) < 3;
    return near;
  }

  int Magazine() const { return rifle->Owner()->GetInChildren<zvGunSystem>()->gunMagazine.ammo; }

  static constexpr int kSpareRounds = 90;
  Ref<zvPropItem> rifle;
};

TEST_F(AvatarSnowmen, OneStandsWalksAndShotDeadFallsApartIntoSnowballsAndTheSignCountsIt) {
  StartWithKills(0);
  ASSERT_EQ(Snowmen().Count(), 6) << "six avatar snowmen in the square";
  EXPECT_EQ(SignSays(), "0");
  // Close about the crosshair, where the aim holds the snowman.
  ContactSheet sheet(0.3f, 0.45f, 0.28f);
  // Each stands a while and walks a while where its bot sends it: which of those on their feet stand still, or walk,
  // over half a second.
  const auto find = [&](bool walking) {
    Ref<zvAvatar> found;
    for (int look = 0; look < 80 && !found; ++look) {
      List<Vec3> before;
      for (const auto& each : Snowmen()) before.Add(each->location());
      RunSeconds(0.5);
      const auto snowmen = Snowmen();
      for (int i = 0; i < snowmen.Count(); ++i) {
        const bool onItsFeet =
            Controller(snowmen[i]) == "standing_controller" || Controller(snowmen[i]) == "navigation_controller";
        const float moved = Distance(snowmen[i]->location(), before[i]);
        if (onItsFeet && (walking ? moved > 0.4f : moved < 0.05f) && Distance(snowmen[i]->location(), FrogAt()) < 20)
          found = snowmen[i];
      }
    }
    return found;
  };
  const auto stander = find(false);
  ASSERT_TRUE(stander) << "one stands still a while";
  PictureFrom("avatar_snowman_standing", stander->location() + stander->look() * 3.5f + Vec3(0, 2.8f, 0),
              Middle(stander));
  WalkUpTo(stander);
  ASSERT_TRUE(AimAt([&] { return Middle(stander); }));
  sheet.Add();
  const auto walker = find(true);
  ASSERT_TRUE(walker) << "a bot walks its snowman";
  StopAiming();
  WalkUpTo(walker);
  const Vec3 from = walker->location();
  ASSERT_TRUE(AimAt([&] { return Middle(walker); }));
  sheet.Add();
  RunSeconds(1);
  sheet.Add();
  EXPECT_GT(Distance(walker->location() * Vec3(1, 0, 1), from * Vec3(1, 0, 1)), 1) << "it walks";
  PictureFrom("avatar_snowman_walking", walker->location() + walker->look() * 3.5f + Vec3(0, 2.8f, 0), Middle(walker));
  StopAiming();

  // Shot dead it topples, and a moment later it is gone, its balls left as snowballs where it lay.
  const auto target = OneInRange();
  ASSERT_TRUE(target);
  ASSERT_TRUE(ShootDead(target)) << "the rifle kills it; it is " << Controller(target);
  sheet.Add();
  RunSeconds(0.5);
  sheet.Add();
  const Vec3 fell = Middle(target);
  PictureFrom("avatar_snowman_dead", fell + Vec3(0, 2.5f, 3.5f), fell);
  EXPECT_TRUE(RunUntil([] { return SignSays() == "1"; }, 1)) << "the sign counts it: " << SignSays();
  EXPECT_EQ(zvSavedWorld::snowKills(), 1);
  const int before = SnowballsNear(fell);
  ASSERT_TRUE(RunUntil([&] { return target->isHidden(); }, 4)) << "gone; it is " << Controller(target);
  RunSeconds(0.3);
  sheet.Add();
  StopAiming();
  PictureFrom("avatar_snowman_fallen_apart", fell + Vec3(0, 3, 4), fell);
  EXPECT_GE(SnowballsNear(fell), before + 3) << "a snowball of each ball";
  sheet.Write("avatar_snowman_sheet");
  EXPECT_EQ(SignSays(), "1") << "counted once";
}

/// From a save of so many kills, the next shot dead brings its costume with its message, shown for 6 s and once.
struct Milestone {
  int savedKills;
  const char* subject;  ///< The message's heading on the screen.
  const char* costume;
};

void PrintTo(const Milestone& milestone, std::ostream* out) { *out << milestone.savedKills << " kills saved"; }

class AvatarSnowmenMilestones : public AvatarSnowmen, public testing::WithParamInterface<Milestone> {};

TEST_P(AvatarSnowmenMilestones, TheNextKillShowsItsMessageForSixSecondsAndUnlocksItsCostumeOnce) {
  const Milestone milestone = GetParam();
  StartWithKills(milestone.savedKills);
  EXPECT_EQ(SignSays(), std::to_string(milestone.savedKills));
  EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked(milestone.costume));
  EXPECT_FALSE(Alerting());
  const auto first = OneInRange();
  ASSERT_TRUE(first);
  ASSERT_TRUE(ShootDead(first));
  ASSERT_TRUE(WaitForText(milestone.subject, 1));
  const float shown = Clock::Now();
  EXPECT_EQ(SignSays(), std::to_string(milestone.savedKills + 1));
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked(milestone.costume));
  Picture(fmt::format("avatar_snowman_kill_{}", milestone.savedKills + 1));
  ASSERT_TRUE(RunUntil([&] { return !Sees(milestone.subject); }, 8));
  EXPECT_NEAR(Clock::Now() - shown, 6, 0.3) << "shown for 6 s";
  EXPECT_FALSE(Alerting());

  // The next kill counts, and brings nothing again.
  const auto second = OneInRange();
  ASSERT_TRUE(second);
  ASSERT_TRUE(ShootDead(second));
  EXPECT_TRUE(RunUntil([&] { return SignSays() == std::to_string(milestone.savedKills + 2); }, 1)) << SignSays();
  RunSeconds(1);
  EXPECT_FALSE(Alerting()) << "once";
  EXPECT_FALSE(Sees(milestone.subject));
}

INSTANTIATE_TEST_SUITE_P(, AvatarSnowmenMilestones,
                         testing::Values(Milestone{49, "Fifty snowmen", "cat_hat"},
                                         Milestone{199, "Two hundred snowmen", "grump_hat"}),
                         [](const auto& info) { return std::to_string(info.param.savedKills + 1); });

}  // namespace
}  // namespace game
