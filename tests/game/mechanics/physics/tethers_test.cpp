/*
 * Drives rope pairs through `zvTetherSystem` and checks them from creation to removal. A test
 * builds two ends with `End`, joins them with `CreateTetherPair`, moves their owners and lets
 * physics steps run, then reads the pair back through the `pairId` written on its ends. A pair
 * starts out expanding, and while it expands it gains elements as an end moves away. It turns to
 * contracting after both ends have had `EndFlight`, and from then on its elements are spread
 * between the ends. Physics steps do this work, so a moved end shows in the pair after `RunSteps`,
 * not at once.
 */
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Tethers : public WorldObjectTest {
 protected:
  /// A rope end at the position, fixed at its own origin; with `body`, on a free body that it pulls.
  Ref<zvTetherSource> End(const Vec3& position, bool body = false) {
    // Both branches yield a scene object, so the rest of the setup is shared. With a body, the
    // object is the owner of the free body.
    const auto object = body ? AddFreeBody(position)->Owner() : SceneObject::Create("end");
    object->SetPosition(position);
    const auto source = object->Add<zvTetherSource>();
    source->fixLocation = object;
    if (body) source->targetBody = object->Get<RigidBody>();
    return source;
  }
  // Looks the pair up by the id on the source at the time of the call, so ask for it before the
  // source is freed and its id goes back to -1.
  static zvTetherPair* PairOf(const Ref<zvTetherSource>& source) { return zvTetherSystem::GetPairbyId(source->pairId); }
};

TEST_F(Tethers, PairsTakeIdsFromOneAndAMissingEndMakesNone) {
  const auto a = End(kZero);
  const auto b = End({3, 0, 0});
  // The missing end comes first on purpose: the next pair must still get id 1, which shows that
  // the refusal used up no id.
  zvTetherSystem::CreateTetherPair(a, nullptr, "rope");
  EXPECT_EQ(a->pairId, -1);
  EXPECT_EQ(zvTetherSystem::Instance()->pairs.Count(), 0);
  zvTetherSystem::CreateTetherPair(a, b, "rope");
  EXPECT_EQ(a->pairId, 1) << "no id was used by the refused pair";
  EXPECT_EQ(b->pairId, 1);
  const zvTetherPair* pair = PairOf(a);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->state, zvTetherState::EXPANDING);
  EXPECT_EQ(pair->lastB, Vec3(3, 0, 0));
}

TEST_F(Tethers, SwappingHandsTheBEndOnAndAnUnknownPairOnlyFreesTheSource) {
  const auto a = End(kZero);
  const auto gun = End({1, 0, 0});
  const auto hook = End({5, 0, 0});
  zvTetherSystem::CreateTetherPair(a, gun, "rope");
  const int id = gun->pairId;
  gun->SwapSource(hook);
  EXPECT_EQ(gun->pairId, -1);
  EXPECT_EQ(hook->pairId, id);
  EXPECT_EQ(PairOf(a)->B, hook);
  // `lastB` has to move along with the end. Left at the gun's x = 1, it would make the swap look
  // like 4 m of flight to x = 5.
  EXPECT_EQ(PairOf(a)->lastB, Vec3(5, 0, 0));

  const auto stray = End(kZero);
  const auto other = End(kZero);
  // No pair with id 42 was made, so there is nothing to hand on. The stray end is freed all the
  // same, and `other` must not inherit the dead id.
  stray->pairId = 42;
  stray->SwapSource(other);
  EXPECT_EQ(stray->pairId, -1);
  EXPECT_EQ(other->pairId, -1);
}

TEST_F(Tethers, AFlyingEndPaysOutElementsThenTheRopeContractsWhenBothEndsAreFixed) {
  const auto a = End({0, 5, 0});
  const auto b = End({0, 5, 0});
  zvTetherSystem::CreateTetherPair(a, b, "rope");
  zvTetherPair* pair = PairOf(a);
  RunSteps(3);
  EXPECT_TRUE(pair->elements.IsEmpty()) << "ends that never move pay out nothing";

  // B flies off along x, half a metre at a time, paying out an element each time.
  for (int i = 1; i <= 3; ++i) {
    // Steps of 0.51 lie just over the half metre, so each one pays out exactly one element. After
    // three, B is at x = 1.53, the length expected when the rope turns to contracting.
    b->Owner()->SetPosition({0.51f * static_cast<float>(i), 5, 0});
    RunSteps(1);
  }
  EXPECT_EQ(pair->elements.Count(), 3);
  EXPECT_EQ(pair->state, zvTetherState::EXPANDING);
  a->EndFlight();
  RunSteps(1);
  EXPECT_EQ(pair->state, zvTetherState::EXPANDING) << "both ends must be fixed";
  b->EndFlight();
  RunSteps(1);
  EXPECT_EQ(pair->state, zvTetherState::CONTRACTING);
  EXPECT_NEAR(pair->origionalLength, 1.53f, 1e-4f);
  const int count = pair->elements.Count();
  b->Owner()->SetPosition({5, 5, 0});
  RunSteps(2);
  EXPECT_EQ(pair->elements.Count(), count) << "no element is added while contracting";
  // n + 2 spacings: the last element stops two spacings short of B.
  const float spacing = 5.f / static_cast<float>(count + 2);
  // With 3 elements the spacing is 5 / (3 + 2) = 1, so they lie at x = 1, 2 and 3 while B is at 5.
  // `k` counts spacings from A, hence index `k - 1`.
  for (int k = 1; k <= count; ++k) {
    EXPECT_NEAR(pair->elements[k - 1]->position().x, spacing * static_cast<float>(k), 0.02f) << k;
  }
}

TEST_F(Tethers, TheEndsArePulledTowardTheChainAndAnEndWithoutABodyIsNot) {
  const auto a = End(kZero, true);
  const auto b = End({3, 0, 0});
  zvTetherSystem::CreateTetherPair(a, b, "rope");
  zvTetherPair* pair = PairOf(a);
  a->EndFlight();
  b->EndFlight();
  // One element, placed at 1 from A: ends 3 apart, spacing 3 / (1 + 2).
  const auto lone = SceneObject::Create("at");
  lone->SetPosition({2, 0, 0});
  // The element is added by hand at x = 2, away from its resting place at x = 1, so that the pull
  // shows which of the two places was used: the speed of 2 matches the starting place.
  pair->elements.Add(zvTetherElement::NewElement(lone));
  RunSteps(1);
  EXPECT_NEAR(pair->elements[0]->position().x, 1, 0.02f);
  EXPECT_NEAR(a->targetBody->Velocity().x, 2, 1e-3f) << "A was pulled by the element's place before it moved";
  EXPECT_FALSE(b->targetBody);

  // Ends closer than a hundredth of a millimetre put every element on A.
  a->targetBody->SetVelocity(kZero);
  // Without its target body this end is no longer pulled, so both ends stay together during the
  // step.
  a->targetBody = nullptr;
  b->Owner()->SetPosition(a->position());
  RunSteps(1);
  EXPECT_NEAR(Distance(pair->elements[0]->position(), a->position()), 0, 0.05f);
}

TEST_F(Tethers, AnEndThatIsGoneDropsItsPairElementsAndLineAndFreesTheOtherEnd) {
  const auto gun = End(kZero);
  const auto hook = End(kZero);
  const auto post = End({0, 0, 4});
  const auto kite = End({0, 0, 4});
  zvTetherSystem::CreateTetherPair(hook, gun, "rope");
  zvTetherSystem::CreateTetherPair(post, kite, "rope");
  // One step over 2 m pays out a single element, not one for each half metre.
  hook->Owner()->SetPosition({0, 0, -2});
  RunSteps(1);
  ASSERT_EQ(PairOf(gun)->elements.Count(), 1);
  // Taken before the hook is destroyed, because the pair that lists the element goes too. The
  // reference does not keep the element alive, so it can be tested afterwards.
  const auto element = PairOf(gun)->elements[0];

  Destroy(hook->Owner());
  RunFrames(3);
  EXPECT_EQ(gun->pairId, -1);
  EXPECT_FALSE(element) << "its element went with it";
  ASSERT_EQ(zvTetherSystem::Instance()->pairs.Count(), 1) << "a pair whose ends live stays";
  // The surviving pair was made second and now stands at index 0, so an index into `pairs` is not
  // a lasting name for a pair; its id is.
  EXPECT_EQ(zvTetherSystem::Instance()->pairs[0]->A, post);
  EXPECT_EQ(post->pairId, kite->pairId);
}

TEST_F(Tethers, AnAttachedEndTakesTheBodyHitAndADirectionlessHitKeepsItsOwn) {
  const auto end = End(kZero);
  const auto crate = AddFreeBody({0, 0, 2});
  zvBallisticImpact impact;
  impact.body = crate;
  end->Attach(impact);
  EXPECT_TRUE(end->tetherActive());
  EXPECT_EQ(end->targetBody, crate);
  end->Attach(zvBallisticImpact{});
  EXPECT_EQ(end->targetBody, crate) << "a hit without a body leaves the target as it was";
}

}  // namespace
}  // namespace game
