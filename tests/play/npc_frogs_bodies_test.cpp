#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/mechanics/physics/explosion_kill_trigger.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "play/npc_frogs.h"

namespace game {
namespace {

Ref<zvNPCTerritory> Ground(std::string_view name) {
  const auto found = zvNPCLightManager::GetInstance()->territories.Find(std::string(name));
  return found ? *found : nullptr;
}

/// The NPC frogs of the territory that stand or walk, not lying in a ragdoll.
List<Ref<zvNPCLightController>> Standing(std::string_view territory) {
  List<Ref<zvNPCLightController>> frogs;
  if (const auto ground = Ground(territory)) {
    for (const auto& [id, npc] : ground->npcs)
      if (npc && !npc->IsRagdoll()) frogs.Add(npc);
  }
  return frogs;
}

/// What the NPC wears in a slot: the ids of the worn things.
List<std::string> Worn(const Ref<zvNPCLightController>& npc, std::string_view slot = "hatTarget") {
  List<std::string> ids;
  const auto target = npc->Owner()->Find(fmt::format("**/{}", slot));
  const auto accessories = target ? target->Get<zvAccessoryTarget>() : nullptr;
  if (!accessories) return ids;
  for (const auto& worn : accessories->accessories)
    if (worn) ids.Add(worn->Name());
  return ids;
}

bool WearsAnEgg(const Ref<zvNPCLightController>& npc) { return Worn(npc).Contains("egghat"); }

int Saved(std::string_view key) { return zvSaveDataManager::GetInteger(zvSaveDataManager::KNOCKDOWN, key); }

TEST_F(NPCFrogs, EggHunt) {
  StartAt({-66, 0.1f, 27}, -90);
  ASSERT_TRUE(RunUntil([] { return Ground("park") && Ground("park")->territoryActive; }, 5)) << "the park wakes";
  const auto needle = Find("egg stall")->Find("**/needle");
  ASSERT_TRUE(needle);
  EXPECT_NEAR(needle->LocalEuler().y, 0, 0.5f) << "before any hunt";
  const int best = Saved("eggCount");
  const int total = Saved("knockDownTotal");

  // The pad, stepped on, puts an egg on every NPC.
  ASSERT_TRUE(WalkBy({{-72.4f, 0, 27}}));
  const auto timer = zvEggTimer::GetInstance();
  ASSERT_TRUE(RunUntil([] { return zvNPCLightManager::GetInstance()->eggHatsActive; }, 2)) << "the hunt starts";
  const float started = timer->eggStartTime;
  RunSeconds(0.5);
  const auto park = Standing("park");
  ASSERT_FALSE(park.IsEmpty());
  for (const auto& npc : park) EXPECT_TRUE(WearsAnEgg(npc)) << npc->Owner()->Name();
  EXPECT_NEAR(needle->LocalEuler().y, 315 * (1 - timer->GetEggPassed()), 1) << "the dial starts from 315";
  Picture("npc_frogs_egg_hunt");

  // Egg wearers go three times as fast, at most 1.5.
  for (const auto& npc : park) {
    if (npc->isMoving()) {
      EXPECT_LE(npc->desiredSpeed, 1.5f + 1e-4f);
    }
  }

  // The pad does nothing during a hunt.
  ASSERT_TRUE(WalkBy({{-68, 0, 27}, {-72.4f, 0, 27}}));
  EXPECT_EQ(timer->eggStartTime, started);
  RunSeconds(17.5 - (Clock::Now() - started));
  EXPECT_NEAR(needle->LocalEuler().y, 157.5f, 2) << "half way";

  // At 35 s the alarm, the eggs go, and the count is kept.
  ASSERT_TRUE(RunUntil([] { return !zvNPCLightManager::GetInstance()->eggHatsActive; }, 20)) << "the hunt ends";
  EXPECT_GT(Clock::Now() - started, 35);
  EXPECT_LT(Clock::Now() - started, 35.5);
  RunFrames(2);
  EXPECT_EQ(Heard("egg_alarm"), 1) << "the alarm rings";
  for (const auto& npc : Standing("park")) EXPECT_FALSE(WearsAnEgg(npc)) << npc->Owner()->Name();
  EXPECT_NEAR(needle->LocalEuler().y, 0, 0.5f);
  EXPECT_EQ(Saved("eggCount"), std::max(best, timer->eggCount));
  EXPECT_EQ(Saved("knockDownTotal"), total + timer->eggCount);
}

/// Whether an NPC frog stands facing along the body that it got up from: `along` runs from its ragdoll's head to its
/// hips, flat. It gets up toward its feet from its back, and toward its head from its belly.
bool FacesAlongItsBody(const Ref<zvNPCLightController>& npc, const Vec3& along, bool faceDown) {
  const Vec3 facing = Normalized(npc->Owner()->Forward() * Vec3(1, 0, 1));
  return Dot(Normalized(along) * (faceDown ? -1.0f : 1.0f), facing) > 0.9f;
}

TEST_F(NPCFrogs, FallAndGetUp) {
  StartInACar({-1.3f, 0.1f, -176}, 0);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  // The nearest frog walking ahead, far enough for the car to gather speed.
  Ref<zvNPCLightController> npc;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& one : Standing("voveriz")) {
          const Vec3 to = one->GetLocation() - car->Owner()->Position();
          if (!one->isMoving() || std::abs(one->GetLocation().x) > 7 || to.z < 28 || to.z > 60) continue;
          if (!npc || Length(to) < Distance(npc->GetLocation(), car->Owner()->Position())) npc = one;
        }
        return static_cast<bool>(npc);
      },
      10))
      << "no townsfolk walk ahead";
  List<Ref<zvNPCDetatchableAccesory>> worn;
  for (const auto& piece : npc->Owner()->GetAllInChildren<zvNPCDetatchableAccesory>()) worn.Add(piece);
  const Ref<Material> skin = npc->GetCustomizer()->skin ? npc->GetCustomizer()->skin->SharedMaterial() : nullptr;

  // Driven into, it falls: its ragdoll takes its pose and dress, and what it wears that comes off drops.
  const bool reached = DriveInto(npc, 20);
  if (!reached) Picture("npc_frogs_car_missed");
  ASSERT_TRUE(reached) << "the car never reached the frog at " << npc->GetLocation().x << ", " << npc->GetLocation().z
                       << "; the car is at " << car->Owner()->Position().x << ", " << car->Owner()->Position().z;
  const Ref<zvDummyFrog> ragdoll = npc->dummyFrog;
  ASSERT_TRUE(ragdoll);
  EXPECT_LT(Distance(ragdoll->headLimb->Position(), npc->Owner()->Find("**/Character2_Head")->Position()), 0.5f)
      << "the ragdoll starts in its pose";
  const float fell = Clock::Now();
  const float speed = car->speed();
  EXPECT_GT(speed, 5) << "metres a second";
  // Each thud heard from when it falls until it stands: when it began, and how loud.
  std::vector<std::pair<double, float>> thuds;
  std::set<AudioSource*> sounding;
  const auto listen = [&] {
    std::set<AudioSource*> now;
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (!source->IsPlaying() || !source->clip || !source->clip->Name().starts_with("thud")) continue;
      now.insert(source.Get());
      if (!sounding.contains(source.Get())) thuds.emplace_back(Clock::Now(), source->volume);
    }
    sounding = std::move(now);
  };
  for (int frame = 0; frame < 60; ++frame) {
    KeyDown(Key::S);
    RunFrames(1);
    listen();
  }
  KeyUp(Key::S);
  EXPECT_EQ(ragdoll->mat, skin) << "in its own skin";
  for (const auto& piece : worn) EXPECT_TRUE(piece && piece->isDetached) << "its hat drops";
  Picture("npc_frogs_felled_by_a_car");

  // 5 s later it stands where it lies, facing along its body, and walks on. How it lies as it gets up: whether its
  // belly faces the ground, and which way its body runs from its head to its hips.
  bool faceDown = false;
  Vec3 along{0};
  ASSERT_TRUE(RunUntil(
      [&] {
        listen();
        if (ragdoll && ragdoll->rootLimb && ragdoll->headLimb) {
          faceDown = ragdoll->rootLimb->Owner()->Forward().y < 0;
          along = (ragdoll->rootLimb->Position() - ragdoll->headLimb->Position()) * Vec3(1, 0, 1);
        }
        return !npc->IsRagdoll();
      },
      12))
      << "it gets up";
  EXPECT_GT(Clock::Now() - fell, 4.9f);
  // Its limbs land at more than 5 m/s; a frog that it knocks over on its way may thud too, each at most once in 0.5 s.
  ASSERT_FALSE(thuds.empty()) << "its fall is heard";
  EXPECT_TRUE(std::ranges::all_of(thuds, [](const auto& thud) { return thud.second > 0 && thud.second <= 1; }));
  EXPECT_FALSE(ragdoll) << "its ragdoll is gone";
  const int standup = npc->animator->GetInt("standup");
  EXPECT_EQ(standup, faceDown ? 2 : 1) << "on its back 1, face down 2";
  if (Length(along) > 0.2f) {
    EXPECT_TRUE(FacesAlongItsBody(npc, along, faceDown)) << "it stands facing along its body";
  }
  const auto floor = CastRay(npc->Owner()->Position() + kUp, kDown, 3, LayerMask::Named({"Default", "Terrain"}));
  ASSERT_TRUE(floor);
  EXPECT_NEAR(npc->Owner()->Position().y - floor->point.y, 0.3f, 0.15f) << "0.3 above the floor";
  Picture("npc_frogs_got_up");
  EXPECT_TRUE(RunUntil([&] { return npc->isMoving(); }, 20)) << "and walks on";
}

TEST_F(NPCFrogs, FallAndGetUpFaceDown) {
  StartInACar({-1.3f, 0.1f, -176}, 0);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  // At the end of the street the car turns about by the keys: back to the right, on to the left, until it faces back.
  const auto turnAbout = [&] {
    const Vec3 from = car->Owner()->Forward();
    for (int turn = 0; turn < 5 && Dot(car->Owner()->Forward(), from) > -0.6f; ++turn) {
      for (const auto& [drive, steer] : {std::pair{Key::S, Key::D}, std::pair{Key::W, Key::A}}) {
        KeyDown(drive);
        KeyDown(steer);
        RunSeconds(1.5);
        KeyUp(steer);
        KeyUp(drive);
      }
    }
  };
  // Townsfolk walking on the street ahead are driven into, one after another, each from wherever the car is, until
  // one lies face down as it gets up; each, either way, gets up as it lay.
  int faceDown = 0;
  int faceUp = 0;
  for (int knock = 0; knock < 10 && faceDown == 0; ++knock) {
    Ref<zvNPCLightController> npc;
    const bool ahead = RunUntil(
        [&] {
          const Vec3 forward = Normalized(car->Owner()->Forward() * Vec3(1, 0, 1));
          for (const auto& one : Standing("voveriz")) {
            const Vec3 to = (one->GetLocation() - car->Owner()->Position()) * Vec3(1, 0, 1);
            // Clear of the lamp posts along the kerbs, and far enough for the car to gather speed.
            if (!one->isMoving() || std::abs(one->GetLocation().x) > 4.8f || Length(to) < 12 || Length(to) > 60 ||
                Dot(Normalized(to), forward) < 0.9f) {
              continue;
            }
            if (!npc || Length(to) < Distance(npc->GetLocation(), car->Owner()->Position())) npc = one;
          }
          return static_cast<bool>(npc);
        },
        6);
    if (!ahead || !DriveInto(npc, 20)) {
      turnAbout();
      continue;
    }
    const Ref<zvDummyFrog> ragdoll = npc->dummyFrog;
    ASSERT_TRUE(ragdoll);
    for (int frame = 0; frame < 60; ++frame) {
      KeyDown(Key::S);
      RunFrames(1);
    }
    KeyUp(Key::S);
    bool down = false;
    Vec3 along{0};
    ASSERT_TRUE(RunUntil(
        [&] {
          if (ragdoll && ragdoll->rootLimb && ragdoll->headLimb) {
            down = ragdoll->rootLimb->Owner()->Forward().y < 0;
            along = (ragdoll->rootLimb->Position() - ragdoll->headLimb->Position()) * Vec3(1, 0, 1);
          }
          return !npc->IsRagdoll();
        },
        12))
        << "it gets up";
    ++(down ? faceDown : faceUp);
    EXPECT_EQ(npc->animator->GetInt("standup"), down ? 2 : 1) << "on its back 1, face down 2";
    if (Length(along) > 0.2f) {
      EXPECT_TRUE(FacesAlongItsBody(npc, along, down)) << "it stands facing along its body";
    }
    const auto floor = CastRay(npc->Owner()->Position() + kUp, kDown, 3, LayerMask::Named({"Default", "Terrain"}));
    ASSERT_TRUE(floor);
    EXPECT_NEAR(npc->Owner()->Position().y - floor->point.y, 0.3f, 0.15f) << "0.3 above the floor";
    if (down) {
      RunFrames(10);
      Picture("npc_frogs_got_up_face_down");
    }
  }
  EXPECT_GT(faceDown, 0) << "of " << faceUp << " knocked down, none lay face down";
}

TEST_F(NPCFrogs, OnePushedIntoTheSeaNeverStands) {
  // Down the clear lane west of the benches from the garden lanes, across the promenade and the sand to the sea, with
  // the length of the street to gather speed.
  StartInACar({-17, 0.1f, -138}, 180);
  if (HasFatalFailure()) return;
  Ref<zvNPCLightController> npc;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& one : Standing("shore")) {
          const Vec3 at = one->GetLocation();
          if (at.z > -211.5f || at.x < -28 || at.x > -12) continue;
          if (!npc || at.z < npc->GetLocation().z) npc = one;
        }
        return static_cast<bool>(npc);
      },
      30))
      << "nobody by the waterline ahead";
  ASSERT_TRUE(DriveInto(npc, 20)) << "the car never reached the frog at " << fmt::format("{}", npc->GetLocation());
  const Ref<zvDummyFrog> ragdoll = npc->dummyFrog;
  ASSERT_TRUE(ragdoll);
  const float fell = Clock::Now();
  // The car drives on into the sea with it before the bumper, then brakes.
  KeyDown(Key::W);
  (void)RunUntil([&] { return car->Owner()->Position().z < -218; }, 4);
  KeyUp(Key::W);
  for (int frame = 0; frame < 60; ++frame) {
    KeyDown(Key::S);
    RunFrames(1);
  }
  KeyUp(Key::S);
  const auto sunk = [&] { return ragdoll && ragdoll->rootLimb && ragdoll->rootLimb->Position().y < -1.2f; };
  ASSERT_TRUE(RunUntil(sunk, 3)) << "it lies in the sea, below -1.2; it lies at "
                                 << fmt::format("{}", ragdoll ? ragdoll->GetLocation() : Vec3(0));
  Picture("npc_frogs_pushed_into_the_sea");

  // One felled on land stands 5 s after it falls; this one, tried every 5 s, still lies in the water three tries on.
  EXPECT_FALSE(RunUntil([&] { return !npc->IsRagdoll() || !sunk(); }, fell + 16 - Clock::Now()))
      << "it stands, or washes out of the water, at " << fmt::format("{}", npc->GetLocation());
  EXPECT_TRUE(ragdoll && npc->IsRagdoll()) << "it still lies there";
  Picture("npc_frogs_still_in_the_sea");
}

TEST_F(NPCFrogs, DressByTrade) {
  StartAt({0, 0.1f, -118}, 0);
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  RunSeconds(2);
  int masked = 0;
  int eligible = 0;
  for (const std::string_view territory : {"voveriz", "voveriz_criminals", "voveriz_joke"}) {
    for (const auto& npc : Standing(territory)) {
      const auto customizer = npc->GetCustomizer();
      ASSERT_TRUE(customizer);
      ASSERT_TRUE(customizer->skin);
      const auto& skins = zvNPCCostumeOrganizor::GetInstance()->GetCostumeProfileByType(npc->NPCType).MaterialSlots;
      EXPECT_TRUE(skins.Contains(customizer->skin->SharedMaterial())) << "a skin of its trade";
      const bool mask = !Worn(npc, "faceTarget").IsEmpty() && Worn(npc, "faceTarget")[0].starts_with("facemask");
      if (npc->NPCType == zvNPCFrogType::POLICE) {
        EXPECT_FALSE(mask) << "never a policeman";
        EXPECT_TRUE(Worn(npc).Contains("nypdhat")) << "the police wear their caps";
      } else {
        ++eligible;
        masked += mask;
      }
    }
  }
  EXPECT_GT(eligible, 10);
  EXPECT_LE(masked, eligible / 3) << "about one in ten";
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    TurnTheViewToward(Where() + AngleAxis(yaw, kUp) * kForward * 10.0f);
    Picture(fmt::format("npc_frogs_high_street_by_trade_{}", static_cast<int>(yaw)));
  }
}

/// How many of the town's standing frogs wear that hat, and how many a skin of that kind.
std::pair<int, int> Dressed(std::string_view hat, zvNPCFrogType skinKind) {
  const auto& skins = zvNPCCostumeOrganizor::GetInstance()->GetCostumeProfileByType(skinKind).MaterialSlots;
  int hats = 0;
  int skinned = 0;
  for (const std::string_view territory : {"voveriz", "voveriz_criminals", "voveriz_joke", "shore", "park"}) {
    for (const auto& npc : Standing(territory)) {
      hats += Worn(npc).Contains(std::string(hat));
      const auto skin = npc->GetCustomizer() ? npc->GetCustomizer()->skin : nullptr;
      skinned += skin && skins.Contains(skin->SharedMaterial());
    }
  }
  return {hats, skinned};
}

TEST_F(NPCFrogs, DressByTradeOnChristmasEveInSantaSkinsAndHats) {
  Clock::SetDate({2026, 12, 24});
  StartAt({0, 0.1f, -118}, 0);
  RunSeconds(2);
  const auto [hats, skins] = Dressed("santahat", zvNPCFrogType::SANTA);
  EXPECT_GT(hats, 0);
  EXPECT_GT(skins, 0);
  EXPECT_GT(Dressed("snowmanhat", zvNPCFrogType::SANTA).first + hats, 1);
  Picture("npc_frogs_high_street_on_christmas_eve");
}

TEST_F(NPCFrogs, DressByTradeOnHalloweenInPumpkinHeads) {
  Clock::SetDate({2026, 10, 31});
  StartAt({0, 0.1f, -118}, 0);
  RunSeconds(2);
  EXPECT_GT(Dressed("pumpkinhead", zvNPCFrogType::HALLOWEEN).first, 0);
  Picture("npc_frogs_high_street_on_halloween");
}

TEST_F(NPCFrogs, AHatKnockedOffGoesOntoTheNextThatWalksIntoIt) {
  // On Christmas Eve the townsfolk wear hats that come off and may be picked up.
  Clock::SetDate({2026, 12, 24});
  StartInACar({-1.3f, 0.1f, -176}, 0);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ground("voveriz")->territoryActive);
  const auto hatOf = [](const Ref<zvNPCLightController>& one) -> Ref<zvNPCDetatchableAccesory> {
    for (const auto& piece : one->Owner()->GetAllInChildren<zvNPCDetatchableAccesory>())
      if (piece->canBeCollected) return piece;
    return nullptr;
  };
  // The nearest hatted frog walking ahead, far enough for the car to gather speed.
  Ref<zvNPCLightController> npc;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& one : Standing("voveriz")) {
          const Vec3 to = one->GetLocation() - car->Owner()->Position();
          if (!one->isMoving() || !hatOf(one) || std::abs(one->GetLocation().x) > 7 || to.z < 20 || to.z > 70) continue;
          if (!npc || Length(to) < Distance(npc->GetLocation(), car->Owner()->Position())) npc = one;
        }
        return static_cast<bool>(npc);
      },
      20))
      << "no hatted townsfolk walk ahead";
  const Ref<zvNPCDetatchableAccesory> hat = hatOf(npc);
  const std::string id = hat->Owner()->Name();
  // Who wears that hat already, before it drops.
  std::set<zvNPCLightController*> hadOne;
  for (const std::string_view territory : {"voveriz", "voveriz_criminals", "voveriz_joke"})
    for (const auto& one : Standing(territory))
      if (Worn(one).Contains(id)) hadOne.insert(one.Get());

  ASSERT_TRUE(DriveInto(npc, 20)) << "the car reaches the hatted frog";
  ASSERT_TRUE(RunUntil([&] { return !hat || hat->isDetached; }, 1)) << "its hat drops";
  ASSERT_TRUE(hat);
  const float dropped = hat->lastDrop;
  // The car brakes.
  for (int frame = 0; frame < 60; ++frame) {
    KeyDown(Key::S);
    RunFrames(1);
  }
  KeyUp(Key::S);
  RunSeconds(1);
  Picture("npc_frogs_hat_on_the_street");

  // It lies in the street until a townsperson walks into it, and then wears it.
  Vec3 lay{0};
  ASSERT_TRUE(RunUntil(
      [&] {
        if (hat) lay = hat->Owner()->Position();
        return !hat;
      },
      150))
      << "nobody walks into the hat lying at " << lay.x << ", " << lay.z;
  const float taken = Clock::Now();
  EXPECT_GE(taken - dropped, zvNPCDetatchableAccesory::kCollectDelay) << "not within 1.5 s of its fall";
  RunFrames(2);
  Ref<zvNPCLightController> wearer;
  for (const auto& one : FindAllInScenes<zvNPCLightController>())
    if (!one->IsRagdoll() && Worn(one).Contains(id) && (one == npc || !hadOne.contains(one.Get())) &&
        Distance(one->GetLocation(), lay) < 2.5f)
      wearer = one;
  ASSERT_TRUE(wearer) << "a townsperson by where it lay wears the hat";
  (void)TurnTheViewToward(wearer->GetLocation());
  Picture("npc_frogs_hat_picked_up");
}

/// Bloody Voveriz's bonfire, south-east of the graveyard, in the park's quarter: it lights whatever walks into it.
constexpr Vec3 kBonfire{-88, 0, 58};

TEST_F(NPCFrogs, BurnBlastAndBreak) {
  StartAt(kBonfire + Vec3(-1.6f, 0.05f, -1.6f), 45, "Blood_Core");
  ASSERT_TRUE(RunUntil([] { return Ground("park") && Ground("park")->territoryActive; }, 5)) << "the park wakes";
  const auto rifle = TakeUp("weapons/rifle");
  ASSERT_TRUE(Holds(rifle));

  // A townsperson walking by, far enough off for the frog to stand clear of the blast of a gas bottle at its feet.
  const auto burstAt = [&](const Ref<zvNPCLightController>& npc) {
    const Vec3 away = Normalized(ProjectOnPlane(npc->GetLocation() - Where(), kUp));
    return npc->GetLocation() * Vec3(1, 0, 1) + away * 0.6f + Vec3(0, 0.4f, 0);
  };
  Ref<zvNPCLightController> walker;
  ASSERT_TRUE(RunUntil(
      [&] {
        const auto park = Standing("park");
        for (const auto& npc : park) {
          const float off = Distance(npc->GetLocation(), Where());
          if (off < 5.6f || off > 8 || Distance(npc->GetLocation(), kBonfire) > 9) continue;
          // With another near enough to be caught by the same blast.
          const auto near = [&](const auto& other) { return Distance(other->GetLocation(), burstAt(npc)) < 4; };
          if (std::ranges::count_if(park, near) >= 2) walker = npc;
        }
        return bool(walker);
      },
      240))
      << "two townsfolk pass the bonfire together";
  const Vec3 laid = burstAt(walker);
  const auto bottle =
      Spawn(fmt::format(R"({{"template": "props/gas_bottle", "position": [{}, {}, {}]}})", laid.x, laid.y, laid.z));
  RunFrames(2);

  // The frog shoots the bottle; whoever stands within its reach as it bursts falls at once.
  Ref<zvExplosionKillTrigger> burst;
  std::map<zvNPCLightController*, Vec3> standingAt;
  const auto watch = [&] {
    burst = FindInScenes<zvExplosionKillTrigger>();
    if (burst) return true;
    standingAt.clear();
    for (const auto& territory : {"park", "shore", "voveriz"})
      for (const auto& npc : Standing(territory)) standingAt[npc.Get()] = npc->GetLocation();
    return false;
  };
  for (int shot = 0; shot < 3 && !watch(); ++shot) {
    (void)ShootAt(
        rifle, [&] { return bottle ? bottle->Position() : laid; }, true);
    (void)RunUntil(watch, 1);
  }
  ASSERT_TRUE(burst) << "the bottle bursts";
  const float blast = Clock::Now();
  const Vec3 at = burst->Owner()->Position();
  RunFrames(1);
  int felled = 0;
  for (const auto& [npc, where] : standingAt) {
    if (Distance(where, at) > burst->maxImpactRadius - 0.3f) continue;
    EXPECT_TRUE(npc->IsRagdoll()) << "standing " << Distance(where, at) << " m from the burst";
    felled += npc->IsRagdoll() ? 1 : 0;
  }
  EXPECT_GE(felled, 2) << "the one it was laid by and the other";
  Picture("npc_frogs_burst");

  // The frog walks into the bonfire, and alight, into the nearest of the fallen, who catches fire.
  const int killed = zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "citizensKilled", 0, 0);
  const auto alight = [&] { return frog->obj() && frog->obj()->chaps()->onFire(); };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBonfire, alight, 3)) << "the bonfire lights the frog";
  Ref<zvDummyFrog> ragdoll;
  float nearest = kInfinity;
  for (const auto& npc : FindAllInScenes<zvNPCLightController>()) {
    if (npc->dummyFrog && Distance(npc->dummyFrog->GetLocation(), Where()) < nearest)
      ragdoll = npc->dummyFrog, nearest = Distance(npc->dummyFrog->GetLocation(), Where());
  }
  ASSERT_TRUE(ragdoll) << "someone lies felled";
  // Up beside it till the flames take hold of the frog, then on across it.
  const auto incendiary = [&] { return frog->obj()->chaps()->onFireAndIncediary(); };
  (void)WalkTheKeysToward([&] { return Where(); }, ragdoll->GetLocation(),
                          [&] { return incendiary() || Distance(ragdoll->GetLocation(), Where()) < 1.6f; }, 2);
  ASSERT_TRUE(RunUntil(incendiary, 2.5)) << "the frog's flames grow";
  // Then on to it and a leap onto it, as the burning frog's flames reach only just about its middle, and the fallen
  // lie low.
  const auto flat = [&] { return Length(ProjectOnPlane(ragdoll->GetLocation() - Where(), kUp)); };
  (void)WalkTheKeysToward([&] { return Where(); }, ragdoll->GetLocation(),
                          [&] { return !ragdoll || ragdoll->IsBurning() || flat() < 0.9f; },
                          5 - (Clock::Now() - blast));
  if (ragdoll && !ragdoll->IsBurning()) Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return !ragdoll || ragdoll->IsBurning(); }, std::max(0.0, 5.0 - (Clock::Now() - blast))) &&
              ragdoll)
      << "the burning frog sets the fallen alight before it would stand";
  const float caught = Clock::Now();
  const Ref<SceneObject> limbs = ragdoll->Owner();
  const auto limb = [&](std::string_view name) { return limbs->Find(fmt::format("**/{}", name)); };
  const List<Ref<SceneObject>> parted{limb("Character2_Head"), limb("Character2_Spine"), limb("Character2_LeftArm"),
                                      limb("Character2_RightUpLeg")};
  const List<Ref<SceneObject>> held{limb("Character2_LeftForeArm"), limb("Character2_RightHand"),
                                    limb("Character2_LeftLeg"), limb("Character2_RightFoot")};
  for (const auto& each : parted) ASSERT_TRUE(each && each->Get<Joint>());
  for (const auto& each : held) ASSERT_TRUE(each && each->Get<Joint>());
  // The frog walks back out of it, and burns on by itself.
  KeyDown(Key::S);
  RunSeconds(0.5);
  KeyUp(Key::S);

  // It burns 5 s, then falls apart: every piece shown, broken at head, trunk, upper arms and thighs.
  ASSERT_TRUE(RunUntil([&] { return ragdoll->isKilled; }, 6)) << "it burns to death";
  EXPECT_NEAR(Clock::Now() - caught, 5, 0.2f);
  EXPECT_TRUE(ragdoll->skin && !ragdoll->skin->IsEnabled()) << "its skin gives way to its pieces";
  for (const auto& piece : limbs->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    EXPECT_TRUE(piece == ragdoll->skin || piece->IsEnabled()) << piece->Owner()->Name();
  }
  RunSeconds(0.3);
  Picture("npc_frogs_burnt_to_pieces");
  for (const auto& each : parted) EXPECT_FALSE(each && each->Get<Joint>()) << "falls apart there";
  for (const auto& each : held) EXPECT_TRUE(each && each->Get<Joint>()) << "holds there";
  EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(parted, [](const auto& each) { return bool(each); }); }, 20))
      << "the pieces clear, once they lie still or at most 9 s after they began to be watched";
  EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "citizensKilled", 0, 0), killed + 1);
}

}  // namespace
}  // namespace game
