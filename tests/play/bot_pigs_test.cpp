/*
 * Arms a frog with a rifle in a pen with two bot pigs and checks that shooting one dead leaves the
 * other alive. Start must run first, because it joins the world and puts the rifle in the frog's
 * hands. The test then picks a pig, closes in, aims and fires until it dies or the rounds run out,
 * and compares the state of both pigs.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/npc/bots/bot.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog in the snowy farm's pen with a rifle at its feet, where two bot pigs walk about.
class BotPigs : public OnFootInTown {
 protected:
  // Calls Play::SetUp directly, passing over any set-up in OnFootInTown, and leaves joining the
  // world to Start.
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
  }
  void Start() {
    Join({140, 0.05f, -52}, AngleAxis(0, kUp), "Snow_Core");
    // Doubled braces come out of the formatting as single ones, and the two plain pairs take x and
    // z. A frog at (140, -52) gets its rifle at (140, 0.2, -51.1).
    rifle = Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, 0.2, {}]}})", FrogAt().x,
                              FrogAt().z + 0.9f))
                ->Get<zvPropItem>();
    RunSeconds(1);
    Press(Key::E);
    RunSeconds(1);
    // A failure here returns from Start only, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to
    // end the test too.
    ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
  }

  /// The avatar pigs that a bot walks about.
  static List<Ref<zvAvatar>> BotPigsOfThePen() {
    List<Ref<zvAvatar>> found;
    for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
      const auto rigs = avatar->Owner()->Get<zvCharacterRigManager>();
      if (rigs && rigs->creatureType == zvCreatureType::PIG && avatar->bot()) found.Add(avatar);
    }
    return found;
  }
  static Vec3 Middle(const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); }
  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }
  // Zeroes the heights to measure across the ground: an offset of (3, 5, 4) counts as 5.
  float Off(const Ref<zvAvatar>& pig) const {
    return Distance(pig->location() * Vec3(1, 0, 1), FrogAt() * Vec3(1, 0, 1));
  }

  Ref<zvPropItem> rifle;
};

TEST_F(BotPigs, ABotPigShotDeadDiesAloneAndLiesDead) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto pigs = BotPigsOfThePen();
  // Must stop the test on failure, as both pigs are indexed below.
  ASSERT_EQ(pigs.Count(), 2) << "two bot pigs in the pen";
  for (const auto& pig : pigs) {
    const auto handler = pig->Owner()->Get<zvObject>()->physicsSystem();
    EXPECT_TRUE(handler && handler->isPig()) << "the world knows it for a pig";
  }
  const Ref<zvAvatar> target = Off(pigs[0]) < Off(pigs[1]) ? pigs[0] : pigs[1];
  const Ref<zvAvatar> other = target == pigs[0] ? pigs[1] : pigs[0];
  ContactSheet sheet(0.3f, 0.45f, 0.28f);

  // Round after round at its middle, walking up to it whenever it is more than 8 m off, as a player would.
  int fired = 0;
  // A pass that fails to walk or aim still uses up a round, so the loop ends even if the pig stays
  // out of reach, while fired counts real shots.
  for (int round = 0; round < 30 && !target->isDead(); ++round) {
    if (Off(target) > 8) {
      StopAiming();
      // Walking starts beyond 8 and stops within 6, so a small step by the pig does not set it off
      // again. The goal is where the pig stood at the start of the walk, but the stopping check
      // follows it live.
      if (!WalkTheKeysToward([&] { return FrogAt(); }, target->location(), [&] { return Off(target) < 6; }, 10))
        continue;
    }
    if (!AimAt([&] { return Middle(target); })) continue;
    if (fired == 0) sheet.Add();
    Fire();
    ++fired;
    RunSeconds(0.3);
  }
  ASSERT_TRUE(target->isDead()) << fired << " rounds, and it is " << Controller(target);
  sheet.Add();
  EXPECT_EQ(Controller(target), "death_controller") << "it dies as a pig does";
  RunSeconds(0.6);
  sheet.Add();
  RunSeconds(1.5);
  sheet.Add();
  StopAiming();
  const Vec3 lies = Middle(target);
  PictureFrom("bot_pig_dead", lies + Vec3(2.5f, 1.8f, 2.5f), lies);
  sheet.Write("bot_pig_dying_sheet");
  EXPECT_FALSE(other->isDead()) << "the other bot pig lives on";
  EXPECT_NE(Controller(other), "death_controller");
  EXPECT_GT(other->avatarEntity()->health(), 0);
  EXPECT_LT(lies.y, target->location().y + 1) << "it lies on the ground";
}

}  // namespace
}  // namespace game
