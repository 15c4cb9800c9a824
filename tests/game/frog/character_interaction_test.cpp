/*
 * Checks how a frog finds, uses, carries and drops the things in front of it. One button, collect,
 * has several meanings: it uses an object the frog faces, otherwise takes a loose body, otherwise
 * lets go of what is held or takes off a hat. Focus entries are ordered by a function tested on
 * its own. The other tests place objects within reach, run steps so that they are noticed, press
 * the button and look at both the interaction and the item.
 */
#include "game/frog/character/character_interaction.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/interactive_object.h"
#include "game/core/objects/scan_result.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/frog_controller.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carrying_test.h"

namespace game {
namespace {

/// Counts the frogs that used it.
class UseCounter : public zvInteractiveObject {
  ZV_TYPE(UseCounter, zvInteractiveObject);

 public:
  int uses = 0;
  // Shows that the object is handed the frog that pressed the button, not just told of a use.
  Ref<zvFrogPlayer> lastFrog;

  void ActivateInteraction(const Ref<zvFrogPlayer>& frog) override {
    ++uses;
    lastFrog = frog;
  }
};
// A later test spawns this type from JSON by the name given here.
ZV_DESCRIBE(UseCounter, "test") {}

using CharacterInteraction = CarryingTest;

TEST_F(CharacterInteraction, FocusEntriesGoInViewFirstThenInFrontByDistanceElseAsScanned) {
  // The frog stands at the origin looking along z; "in view" is within 2 m, well in front and in sight.
  struct Spot {
    std::string_view name;
    Vec3 position;
  };
  // "barely ahead" is about 1 m away, nearer than "in view" at 1.5 m, but it lies almost square to
  // the side and so ranks behind it. "behind near" is the closest of all at 1 m and still comes
  // after "ahead far" at 3.5 m, because distance does not count for entries behind the frog.
  const std::array spots{
      Spot{"behind near", {0, 0, -1}},    Spot{"ahead far", {0, 0, 3.5f}},    Spot{"in view", {0, 0, 1.5f}},
      Spot{"behind far", {0, 0, -3}},     Spot{"ahead left", {-2, 0, 2}},     Spot{"ahead right", {2, 0, 2}},
      Spot{"in view near", {0.2f, 0, 1}}, Spot{"barely ahead", {1, 0, 0.1f}},
  };
  List<std::shared_ptr<zvInteractionFocusEntry>> scanned;
  for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
    const auto object = SceneObject::Create(std::string(spots[i].name));
    object->SetPosition(spots[i].position);
    auto entry = std::make_shared<zvInteractionFocusEntry>();
    entry->id = i;
    entry->focus = object->Add<zvInteractionFocus>();
    scanned.Add(entry);
  }
  const auto names = [](const List<std::shared_ptr<zvInteractionFocusEntry>>& entries) {
    std::string text;
    for (const auto& entry : entries) text += fmt::format("{}, ", entry->focus->Owner()->Name());
    return text;
  };

  List<std::shared_ptr<zvInteractionFocusEntry>> ordered = scanned;
  zvCharacterInteraction::OrderFocusEntries(ordered, kZero, kForward);
  // Two in front at one distance, and the two behind, keep the order in which they were scanned.
  EXPECT_EQ(names(ordered),
            "in view near, in view, barely ahead, ahead left, ahead right, ahead far, behind near, behind far, ");

  // Whatever order the scan gives, the same spots come first and equals keep that order.
  List<std::shared_ptr<zvInteractionFocusEntry>> reversed = scanned;
  std::reverse(reversed.begin(), reversed.end());
  // "ahead left" and "ahead right" are both 2.83 m away, so only the scan order separates them.
  // They swap here, as do the two behind, which shows that equal entries are not reordered.
  zvCharacterInteraction::OrderFocusEntries(reversed, kZero, kForward);
  EXPECT_EQ(names(reversed),
            "in view near, in view, barely ahead, ahead right, ahead left, ahead far, behind far, behind near, ");
}

TEST_F(CharacterInteraction, CollectTakesTheCrateAheadAndLetsGoOnlyAfterHalfASecondLeavingItAtRest) {
  const auto crate = AddCrate({0, 0.25f, 1.2f}, 5);
  RunSteps(5);
  Press(Control::Action4);
  ASSERT_TRUE(interaction->IsHolding());
  EXPECT_EQ(interaction->GetCarriedObject(), crate);
  EXPECT_TRUE(zvFrogCarriedItem::ObjectIsHeld(crate));
  EXPECT_TRUE(JoinedToBumper(crate));
  EXPECT_EQ(crate->Mass(), 1) << "light while carried";
  EXPECT_EQ(interaction->GetCarriedName(), "crate");

  struct Moment {
    double at;  ///< Seconds after the pick-up at which the button goes down.
    Control button;
    bool held;  ///< Afterwards.
  };
  // The grip ignores both buttons at 0.2 and 0.35 s and gives way at 0.7 s. Without that delay the
  // press that picks something up could be followed at once by one that drops it.
  const std::array moments{Moment{0.2, Control::RightBumper, true}, Moment{0.35, Control::Action4, true},
                           Moment{0.7, Control::RightBumper, false}};
  const float pickedUp = interaction->pickUpTime;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // Waits until a time counted from the pick-up, so the steps spent on earlier presses do not
    // push the later moments back.
    RunSeconds(pickedUp + m.at - Clock::Now());
    pad.Down(m.button);
    RunSteps(1);
    EXPECT_EQ(interaction->IsHolding(), m.held);
    EXPECT_EQ(zvFrogCarriedItem::ObjectIsHeld(crate), m.held);
    pad.Up(m.button);
    if (!m.held) {
      EXPECT_LT(Length(crate->Velocity()), 0.25f) << "at rest but for one step's fall";
    }
    RunSteps(1);
  }
  EXPECT_FALSE(JoinedToBumper(crate)) << "the grip goes with the release";
  // The mass of 5, lowered to 1 for carrying, has to come back on release, or every crate once
  // carried would stay light.
  EXPECT_EQ(crate->Mass(), 5);

  // The dropped crate lies where it fell instead of hanging from the frog.
  RunSeconds(1);
  EXPECT_LT(crate->Position().y, 0.3f);
  EXPECT_FALSE(interaction->IsHolding());
}

TEST_F(CharacterInteraction, CollectUsesWhatTheFrogFacesInPlaceOfPickingUp) {
  const auto crate = AddCrate({0, 0.25f, 1.2f}, 5);
  const auto sign = Spawn(R"({"name": "sign", "layer": "FrogInteraction", "position": [0, 0.6, 1], "components": {
      "SphereCollider": {"radius": 0.3, "isTrigger": true}, "UseCounter": {}}})");
  // The sign's trigger at z = 1 and the crate at 1.2 are both within reach, so the press has to
  // choose. Using comes first, and one press does only one of the two.
  RunSteps(2);
  Press(Control::Action4);
  EXPECT_EQ(sign->Get<UseCounter>()->uses, 1);
  EXPECT_EQ(sign->Get<UseCounter>()->lastFrog, frog);
  EXPECT_FALSE(interaction->IsHolding());
  EXPECT_FALSE(zvFrogCarriedItem::ObjectIsHeld(crate));
  EXPECT_TRUE(frog->CanSenseObject());

  // With the sign gone, the same button at the same spot takes the crate, so it was the sign alone
  // that kept the frog from it.
  Destroy(sign);
  RunSteps(2);
  EXPECT_FALSE(interaction->hasSelectionObject);
  EXPECT_TRUE(interaction->SensesObject()) << "the crate is still there to take";
  Press(Control::Action4);
  EXPECT_TRUE(zvFrogCarriedItem::ObjectIsHeld(crate));
}

TEST_F(CharacterInteraction, ThePickUpPassesOverWhatItMayNotTake) {
  struct Case {
    std::string_view name;
    std::string_view tag;
    bool kinematic;
  };
  const std::array cases{Case{"nopickup", "nopickup", false}, Case{"focus body", "FocusBody", false},
                         Case{"kinematic", "", true}, Case{"another frog", "NPCController", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same weight and place as the crate taken in the collect test, so a refusal can only come
    // from the tag or the kinematic flag.
    const auto body = AddCrate({0, 0.25f, 1.2f}, 5);
    body->Owner()->SetTag(std::string(c.tag));
    body->SetKinematic(c.kinematic);
    RunSteps(2);
    Press(Control::Action4);
    EXPECT_FALSE(interaction->objectDetected);
    EXPECT_FALSE(zvFrogCarriedItem::ObjectIsHeld(body));
    // Removed before the next case, so that two bodies never share the spot.
    Destroy(body->Owner());
    RunSteps(1);
  }
}

TEST_F(CharacterInteraction, AHatTouchedIsWornAndTheNextCollectTakesItOff) {
  const auto hat = Spawn(R"({"name": "hat", "tag": "Wearable", "position": [3, 0.2, 0], "components": {
      "SphereCollider": {"radius": 0.2}, "RigidBody": {"mass": 0.5},
      "zvFrogCarriedItem": {"automaticPickUp": true, "holdType": "WEAR"}}})");
  const auto item = hat->Get<zvFrogCarriedItem>();
  RunSeconds(0.6);
  // Collect does not take a hat up like a crate.
  hat->SetPosition({0, 0.25f, 1});
  RunSteps(2);
  Press(Control::Action4);
  EXPECT_FALSE(item->isHeld);
  EXPECT_FALSE(interaction->HasHat());

  // Wearing goes through this request, made directly here in place of a touch. Collect alone left
  // the hat lying within reach.
  interaction->RequestAutoPickup(item);
  EXPECT_TRUE(interaction->HasHat());
  EXPECT_TRUE(item->isHeld);
  const auto other = Spawn(R"({"name": "second hat", "components": {"zvFrogCarriedItem": {"automaticPickUp": true}}})")
                         ->Get<zvFrogCarriedItem>();
  interaction->RequestAutoPickup(other);
  EXPECT_EQ(interaction->hat, item) << "one hat at a time";

  // While a hat is worn, collect takes it off. The hat then refuses a pick-up for up to half a
  // second, or it could be put on again while still touching the frog.
  Press(Control::Action4);
  EXPECT_FALSE(interaction->HasHat());
  EXPECT_FALSE(item->isHeld);
  EXPECT_FALSE(item->CanPickup()) << "not again at once";
  RunSeconds(0.5);
  EXPECT_TRUE(item->CanPickup());
}

TEST_F(CharacterInteraction, ANonFrogLimbIsTakenByTheBodyOfItsRagdoll) {
  const auto dummy = Spawn(R"({"name": "dummy", "position": [6, 0.25, 0], "components": {
      "RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [0.3, 0.3, 0.3]},
      "zvCharacterV2.zvRagdollController": {}}})");
  // The controller's body stands 6 m to the side and only the arm is within reach, so the body can
  // be detected only by way of the limb.
  const auto root = dummy->Get<zvCharacterV2::zvRagdollController>();
  const auto arm = Spawn(R"({"name": "arm", "position": [0, 0.25, 0.9], "components": {
      "RigidBody": {}, "BoxCollider": {"size": [0.2, 0.2, 0.2]}, "zvCharacterV2.zvRagdollLimbUnit": {}}})");
  arm->Get<zvCharacterV2::zvRagdollLimbUnit>()->SetRagdollController(root);
  root->rootLimb = nullptr;
  RunSteps(2);
  arm->Get<RigidBody>()->SetKinematic(false);  // limp
  // Called directly, so that the radar looks before another step can change the limb.
  interaction->UpdateRadar();
  EXPECT_TRUE(interaction->IsObjectDetected());
  EXPECT_EQ(interaction->GetDetectedObject(), dummy->Get<RigidBody>());
}

}  // namespace
}  // namespace game
