#include <cmath>
#include <map>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_territory.h"
#include "game/save/profiles/save_data_manager.h"
#include "play/npc_frogs.h"
#include "support/picture.h"

namespace game {
namespace {

constexpr Vec3 kHighStreet{-8, 0, -122};

Ref<zvNPCTerritory> Territory(std::string_view name) {
  const auto found = zvNPCLightManager::GetInstance()->territories.Find(std::string(name));
  return found ? *found : nullptr;
}
List<Ref<zvNPCLightController>> Frogs(std::string_view territory) {
  List<Ref<zvNPCLightController>> frogs;
  if (const auto ground = Territory(territory))
    for (const auto& [id, npc] : ground->npcs)
      if (npc) frogs.Add(npc);
  return frogs;
}
std::map<zvNPCFrogType, int> CountByType(std::string_view territory) {
  std::map<zvNPCFrogType, int> counts;
  for (const auto& npc : Frogs(territory)) counts[npc->NPCType] += 1;
  return counts;
}
float CameraToHighStreet() { return Distance(Camera::Main()->Owner()->Position(), kHighStreet); }

/// What a player sees of one NPC standing still: when it starts a stand style, and how long after the last.
struct StandWatch {
  static bool Stands(const zvNPCLightController& npc) {
    return npc.animator && npc.animator->Machine() && npc.animator->Machine() == npc.standingAnimationController;
  }
  /// Any state of the standing machine but its idle, or on the way to one.
  static bool InAStyle(const zvNPCLightController& npc) {
    if (!Stands(npc)) return false;
    const Animator& animator = *npc.animator;
    return animator.IsInTransition(0) ? !animator.NextState(0).Is("Idle") : !animator.CurrentState(0).Is("Idle");
  }
  void Look(const zvNPCLightController& npc, List<float>& gaps) {
    if (!Stands(npc)) {
      *this = {.styles = styles};
      return;
    }
    const bool now = InAStyle(npc);
    if (now && !inStyle) {
      if (lastStart >= 0) gaps.Add(static_cast<float>(Clock::Now() - lastStart));
      lastStart = Clock::Now();
      ++styles;
    }
    inStyle = now;
  }

  double lastStart = -1;  ///< Game seconds at the start of the last style seen while it stood on.
  bool inStyle = false;
  int styles = 0;
};

TEST_F(NPCFrogs, WakeWithTheirQuarter) {
  StartAt({0, 0.1f, -40}, 180);
  ASSERT_GT(CameraToHighStreet(), 75);
  const auto street = Frogs("voveriz");
  const auto criminals = Frogs("voveriz_criminals");
  ASSERT_FALSE(street.IsEmpty());
  ASSERT_FALSE(criminals.IsEmpty());

  // At a new install ("npcquantity" 30) each gang of two or more has ⌈0.6 × authored⌉.
  const auto counts = CountByType("voveriz");
  for (const auto& [type, authored] :
       std::initializer_list<std::pair<zvNPCFrogType, int>>{{zvNPCFrogType::CASUAL, 6},
                                                            {zvNPCFrogType::BUSINESS, 3},
                                                            {zvNPCFrogType::COFFEESHOP, 2},
                                                            {zvNPCFrogType::MIME, 2},
                                                            {zvNPCFrogType::POLICE, 3},
                                                            {zvNPCFrogType::PROTESTER, 3}}) {
    EXPECT_EQ(counts.contains(type) ? counts.at(type) : 0, static_cast<int>(std::ceil(0.6 * authored)))
        << EnumName(type);
  }
  EXPECT_EQ(CountByType("voveriz_joke")[zvNPCFrogType::JOKE], 1) << "a gang of one never changes";

  // Asleep from the start: nobody moves.
  List<Vec3> before;
  for (const auto& npc : street) before.Add(npc->Owner()->Position());
  RunSeconds(3);
  for (int i = 0; i < street.Count(); ++i) {
    EXPECT_LT(Distance(street[i]->Owner()->Position(), before[i]), 0.01f) << "asleep NPC " << i;
    EXPECT_TRUE(street[i]->IsUsingSimplePhysics());
  }

  // Walking in: in the late frame that the camera comes within 75 of the centre, both high-street territories wake.
  bool wokeLate = false;
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kHighStreet,
                                [&] {
                                  wokeLate = wokeLate ||
                                             (CameraToHighStreet() < 74.9f && !Territory("voveriz")->territoryActive);
                                  return CameraToHighStreet() < 74;
                                },
                                30));
  EXPECT_FALSE(wokeLate) << "the quarter wakes in the frame that the camera comes in";
  EXPECT_TRUE(Territory("voveriz")->territoryActive);
  EXPECT_TRUE(Territory("voveriz_criminals")->territoryActive) << "both high-street territories wake together";
  EXPECT_FALSE(Territory("shore")->territoryActive);
  EXPECT_FALSE(Territory("park")->territoryActive);

  // Awake: free-roamers walk between waypoints by root motion, never backwards. The frog
  // goes on into the street, where it is near them all.
  ASSERT_TRUE(WalkBy({{0, 0.1f, -62}, {0, 0.1f, -74}, {0, 0.1f, -86}, {0, 0.1f, -98}}));
  // It has walked in backwards, facing the view; the player turns the view to the street, so that it sees them.
  ASSERT_TRUE(TurnTheViewToward(kHighStreet));
  // Meanwhile those that stand still play a stand style now and then, one every 5 to 20 s while they stand: the
  // robbers, whose quarter has no markers for them, stand where they were put. One who has reached a marker keeps it as
  // its way, and waits there in its walk.
  std::map<zvNPCLightController*, StandWatch> standing;
  List<float> gaps;
  const auto watchTheStanding = [&] {
    for (const auto& group : {street, criminals})
      for (const auto& npc : group)
        if (npc && !npc->isFreeRoaming) standing[npc.Get()].Look(*npc, gaps);
    return false;
  };
  std::map<zvNPCLightController*, Vec3> last;
  for (const auto& npc : street) last[npc.Get()] = npc->Owner()->Position();
  float walked = 0;
  bool backwards = false;
  for (int second = 0; second < 25; ++second) {
    (void)RunUntil(watchTheStanding, 1);
    for (const auto& npc : street) {
      if (!npc || npc->IsRagdoll()) continue;
      const Vec3 at = npc->Owner()->Position();
      const Vec3 moved = (at - last[npc.Get()]) * Vec3(1, 0, 1);
      if (npc->isFreeRoaming) walked += Length(moved);
      if (Length(moved) > 0.3f && Dot(moved, npc->Owner()->Forward()) < -0.1f * Length(moved)) backwards = true;
      last[npc.Get()] = at;
    }
  }
  EXPECT_GT(walked, 20) << "the free-roamers walk";
  EXPECT_FALSE(backwards) << "nobody walks backwards";
  int styles = 0;
  for (const auto& [npc, watch] : standing) styles += watch.styles;
  EXPECT_GT(styles, 0) << "standing NPCs play stand styles";
  EXPECT_FALSE(gaps.IsEmpty()) << "one NPC standing on plays another";
  for (const float gap : gaps) {
    EXPECT_GE(gap, 4.9f) << "stand styles come 5 to 20 s apart";
    EXPECT_LE(gap, 20.5f) << "stand styles come 5 to 20 s apart";
  }
  Picture("npc_frogs_high_street_awake");

  // A look at one standing in a stand style. The player walks up to the nearest that stands; should a passer-by
  // knock it down meanwhile, the player goes up to whichever stands nearest then.
  Ref<zvNPCLightController> stander;
  bool played = false;
  for (int attempt = 0; attempt < 3 && !played; ++attempt) {
    stander = nullptr;
    for (const auto& group : {street, criminals})
      for (const auto& npc : group)
        if (npc && !npc->isFreeRoaming && StandWatch::Stands(*npc) &&
            (!stander || Distance(npc->Owner()->Position(), Where()) < Distance(stander->Owner()->Position(), Where())))
          stander = npc;
    if (!stander) {
      RunSeconds(3);
      continue;
    }
    EXPECT_TRUE(TurnTheViewToward(stander->Owner()->Position()));
    EXPECT_TRUE(WalkTheKeysToward([&] { return Where(); }, stander->Owner()->Position(),
                                  [&] { return Distance(Where(), stander->Owner()->Position()) < 5; }, 20))
        << "the player walks up to it";
    EXPECT_TRUE(TurnTheViewToward(stander->Owner()->Position()));
    bool knocked = false;
    played = RunUntil(
        [&] {
          knocked = knocked || !StandWatch::Stands(*stander);
          return knocked || StandWatch::InAStyle(*stander);
        },
        21);
    played = played && !knocked;
    if (!knocked) break;
  }
  ASSERT_TRUE(stander) << "an NPC stands";
  EXPECT_TRUE(played) << "it plays a style";
  RunSeconds(0.4);
  Picture("npc_frogs_stand_style");
  constexpr Vec3 kBackInTheStreet{0, 0.1f, -98};
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBackInTheStreet,
                                [&] { return Distance(Where() * Vec3(1, 0, 1), kBackInTheStreet * Vec3(1, 0, 1)) < 2; },
                                20))
      << "back in the street";
  ASSERT_TRUE(TurnTheViewToward({0, 0, 0})) << "the player looks the way out";

  // Walking out: the frogs that were active are frozen in the late frame that the camera leaves.
  const List<Ref<zvNPCLightController>> wereActive = Territory("voveriz")->activeNPCS;
  bool sleptLate = false;
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {0, 0, 0},
                                [&] {
                                  sleptLate = sleptLate ||
                                              (CameraToHighStreet() > 75.1f && Territory("voveriz")->territoryActive);
                                  return CameraToHighStreet() > 76;
                                },
                                40));
  EXPECT_FALSE(sleptLate) << "the quarter sleeps in the frame that the camera leaves";
  EXPECT_FALSE(Territory("voveriz")->territoryActive);
  for (const auto& npc : wereActive) {
    if (!npc || npc->IsRagdoll()) continue;
    EXPECT_TRUE(npc->IsUsingSimplePhysics()) << "those that were active sleep";
  }
  for (const auto& npc : Territory("voveriz")->activeNPCS) {
    EXPECT_TRUE(npc->IsUsingSimplePhysics());
    EXPECT_FALSE(npc->animator && npc->animator->Machine()) << "asleep, no machine";
  }
  std::map<zvNPCLightController*, Vec3> frozen;
  for (const auto& npc : street)
    if (npc) frozen[npc.Get()] = npc->Owner()->Position();
  RunSeconds(3);
  for (const auto& npc : street) {
    if (!npc || npc->IsRagdoll()) continue;
    EXPECT_LT(Distance(npc->Owner()->Position(), frozen[npc.Get()]), 0.05f);
  }
}

/// The high street's gangs as the town makes them, with "npcquantity" at the value of the test as the settings left it.
class NPCFrogGangs : public NPCFrogs, public testing::WithParamInterface<int> {};

TEST_P(NPCFrogGangs, FollowTheQuantity) {
  const int quantity = GetParam();
  zvSaveDataManager::SetInteger(quantity, zvSaveDataManager::SETTINGS, "npcquantity");
  StartAt({0, 0.1f, -40}, 180);
  if (HasFatalFailure()) return;
  // Authored at 50; none at 5; at 100 four times as many, but the police, the robbers and the coffee shop keep theirs;
  // a gang of one never changes.
  struct Gang {
    std::string_view territory;
    zvNPCFrogType type;
    int authored;
    bool keepsItsSize;
  };
  for (const Gang& gang :
       {Gang{"voveriz", zvNPCFrogType::CASUAL, 6, false}, Gang{"voveriz", zvNPCFrogType::BUSINESS, 3, false},
        Gang{"voveriz", zvNPCFrogType::COFFEESHOP, 2, true}, Gang{"voveriz", zvNPCFrogType::MIME, 2, false},
        Gang{"voveriz", zvNPCFrogType::POLICE, 3, true}, Gang{"voveriz", zvNPCFrogType::PROTESTER, 3, false},
        Gang{"voveriz_criminals", zvNPCFrogType::ROBBER, 2, true},
        Gang{"voveriz_joke", zvNPCFrogType::JOKE, 1, true}}) {
    ASSERT_TRUE(Territory(gang.territory)) << gang.territory;
    const int expected = quantity <= 5 ? 0 : quantity >= 100 && !gang.keepsItsSize ? 4 * gang.authored : gang.authored;
    const auto counts = CountByType(gang.territory);
    EXPECT_EQ(counts.contains(gang.type) ? counts.at(gang.type) : 0, expected)
        << EnumName(gang.type) << " at " << quantity;
  }
}

INSTANTIATE_TEST_SUITE_P(NPCFrogs, NPCFrogGangs, testing::Values(50, 5, 100));

}  // namespace
}  // namespace game
