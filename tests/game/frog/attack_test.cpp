/*
 * Checks the attack library, first with content written by the test and then with the shipped
 * content, and after that the rig that carries a frog's aim and hold markers. Lookups by an
 * unknown id do not fail but fall back to a default combination or attack, and several tests rest
 * on that. The rig tests cover how far it leads the body it follows and how one rig hands its
 * marker layout to another.
 */
#include "game/frog/character/attack_library.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/frog/frog_test.h"

namespace game {

using Attacks = FrogTest;

TEST_F(Attacks, ACombinationPlaysItsAttacksInTurnAndStartsAgainAfterTheLast) {
  // Written before the library is first asked for, so that the checks see these entries. A
  // combination with an empty id or no list is dropped, and so is an attack with no id or with
  // style 0.
  WriteContent("text/costume/expressions/attacks.json", R"({
      "attackcombos": [{"id": "default", "list": ["a", "b", "c"]}, {"id": "", "list": ["a"]}, {"id": "nolist"}],
      "attacks": [{"id": "a", "style": 60, "minduration": 0.5}, {"id": "b", "style": 60.5},
                  {"id": "c", "style": 61.5, "title": 4, "allowexit": false}, {"id": "flat", "style": 0},
                  {"style": 62}, {"id": "hadokin", "style": 63}]})");
  const auto library = zvAttackLibrary::Instance();
  EXPECT_EQ(library->combos.Keys(), (List<std::string>{"default"}));
  EXPECT_EQ(library->attacks.Keys(), (List<std::string>{"a", "b", "c", "hadokin"}));
  // An unknown id yields the default combination, whose list is a, b, c.
  const auto combo = library->GetAttackCombo("nosuch");
  std::string played;
  for (int press = 0; press < 7; ++press) played += combo->NextId();
  EXPECT_EQ(played, "abcabca");
  // The seventh press played "a", so without the reset "b" would be next.
  combo->ResetCombo();
  EXPECT_EQ(combo->NextId(), "a");

  EXPECT_EQ(library->GetAttackProfile("a")->minduration, 0.5f);
  EXPECT_EQ(library->GetAttackProfile("b")->minduration, 0);  // Without one, the next press follows at once.
  EXPECT_EQ(library->GetAttackProfile("b")->style, 60);       // Halves round to even.
  EXPECT_EQ(library->GetAttackProfile("c")->style, 62);
  // The title in the content is the number 4, not text, and it is read as empty.
  EXPECT_EQ(library->GetAttackProfile("c")->title, "");
  EXPECT_FALSE(library->GetAttackProfile("c")->allowexit);
  // "flat" was dropped for its style of 0, so the lookup falls back to "hadokin".
  EXPECT_EQ(library->GetAttackProfile("flat")->id, "hadokin");
  // One message for each of the six attack entries, the two dropped ones included.
  EXPECT_EQ(CountLogged("Obj: Int32, Field: style"), 6);
  for (int draw = 0; draw < 50; ++draw) {
    const int id = zvAttackLibrary::GetAttackId();
    EXPECT_GE(id, 59);
    EXPECT_LE(id, 69);
  }
}

TEST_F(Attacks, TheShippedAttacksHoldTheDefaultAndTheFallback) {
  const auto library = zvAttackLibrary::Instance();
  ASSERT_TRUE(library->GetAttackCombo("default"));
  EXPECT_EQ(library->GetAttackCombo("default")->id, "default");
  EXPECT_EQ(library->combos.Count(), 4);
  EXPECT_EQ(library->GetAttackProfile("nosuch")->id, "hadokin");
  // GetAttackProfile answers an unknown id with the fallback, so a misspelt attack in a
  // combination would play the wrong move without any error. This loop is what catches it.
  for (const auto& [id, combo] : library->combos) {
    for (const auto& attack : *combo->combos) EXPECT_TRUE(library->attacks.Contains(attack)) << id << " " << attack;
  }
}

TEST_F(Attacks, TheRigRidesAheadOfAMovingBodyByAtMostATenthAndOnALockedOne) {
  const auto body = Spawn(R"({"name": "body", "position": [0, 5, 0], "components": {
      "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.2}}})")
                        ->Get<RigidBody>();
  const auto rig = Spawn(R"({"name": "rig", "components": {"zvExoSkeleton": {}}})");
  rig->Get<zvExoSkeleton>()->parentRb = body;
  struct Case {
    float speed;
    bool kinematic;
    float lead;
  };
  // The lead is 0.03 s of travel: 2 m/s gives 0.06 m, while 10 m/s would give 0.3 and is held to
  // 0.1. A kinematic body gets no lead.
  for (const Case test : {Case{2, false, 0.06f}, Case{10, false, 0.1f}, Case{10, true, 0}}) {
    body->SetKinematic(test.kinematic);
    if (!test.kinematic) body->SetVelocity({test.speed, 0, 0});
    // The rig moves before the body in each step, so it leads the body as it was.
    const Vec3 before = body->Position();
    RunSteps(1);
    const Vec3 ahead = rig->Position() - (test.kinematic ? body->Owner()->Position() : before);
    EXPECT_NEAR(ahead.x, test.lead, 1e-3f) << test.speed << " " << test.kinematic;
  }
}

TEST_F(Attacks, ARigGivesAnotherItsLayoutOfMarkers) {
  const auto make = [&](std::string_view name, float at) {
    return Spawn(fmt::format(R"({{"name": "{0}", "components": {{"zvExoSkeleton": {{
        "aimPosition": "./aim", "holdPosition": "./hold", "backPosition": "./back", "forwardPosition": "./forward"}}}},
        "children": [{{"name": "aim", "position": [{1}, 0, 0]}}, {{"name": "hold", "position": [0, {1}, 0]}},
                     {{"name": "back", "rotation": [0, {1}, 0]}}, {{"name": "forward", "position": [0, 0, {1}]}}]}})",
                             name, at))
        ->Get<zvExoSkeleton>();
  };
  const auto item = make("item", 3);
  const auto frog = make("frog", 1);
  // Clone writes into its argument: the frog's markers take the item's layout, and the item stays
  // as it was. The sizes 3 and 1 differ so that a copy in the wrong direction would show.
  item->Clone(*frog);
  EXPECT_EQ(frog->aimPosition->LocalPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(frog->holdPosition->LocalPosition(), Vec3(0, 3, 0));
  EXPECT_NEAR(Angle(frog->backPosition->Forward(), item->backPosition->Forward()), 0, 0.01f);
  EXPECT_EQ(frog->forwardPosition->LocalPosition(), Vec3(0, 0, 3));
}

}  // namespace game
