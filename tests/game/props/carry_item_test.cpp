/*
 * Puts a bag, a light bulb and a phone through simulated time and checks who holds them, where
 * they hang and what shows. The fixture takes the frog, its interaction and the pad from
 * CarryingTest and adds the object at the frog's right hand, which a relaxed bag is parented to.
 * The bag tests share one path: spawn the bag, let it settle, grab its body through the
 * interaction, then read the state back from the bag's own components. The bulb and phone tests
 * build their objects by hand and run frames to start them.
 */
#include "game/props/carried/carry_item.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/limb_placer.h"
#include "game/phone/phone_hand.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/frog_item_placement.h"
#include "game/props/carried/interaction_triggers.h"
#include "game/props/carrying_test.h"

namespace game {
namespace {

using zvInteraction::zvHoldType;

/// Counts the frogs that began and ended carrying it.
class CarryCounter : public Component {
  ZV_TYPE(CarryCounter, Component);

 public:
  // Lists rather than plain counts, so one comparison checks both how many calls came and which
  // frog each of them named.
  List<Ref<zvFrogPlayer>> began;
  List<Ref<zvFrogPlayer>> ended;

  void Began(Ref<zvFrogPlayer> frog) { began.Add(frog); }
  void Ended(Ref<zvFrogPlayer> frog) { ended.Add(frog); }
};
ZV_DESCRIBE(CarryCounter, "test") {}

class CarryItem : public CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    // The target is looked up by name, and its owner is the object that becomes a relaxed bag's
    // parent. A failed assert in SetUp keeps the test body from running, so the tests may use
    // `hand` without checking it.
    const auto target = frog->GetAccessoriesManager()->GetTargetByName("righthandTarget");
    ASSERT_TRUE(target);
    hand = target->Owner();
  }

  /// A bag that hangs from the frog's right hand by its handle; `fields` are its carry item's.
  Ref<SceneObject> AddBag(std::string_view fields = "{}") {
    // Doubled braces are fmt's way to write single ones. The lone pair after zvCarryItem is the
    // one place filled in, so `fields` has to be a whole JSON object, braces included.
    return Spawn(fmt::format(R"({{"name": "bag", "position": [0, 0.3, 1.2], "components": {{
        "BoxCollider": {{"size": [0.3, 0.4, 0.15]}}, "RigidBody": {{"mass": 2}},
        "zvFrogCarriedItem": {{}}, "zvCarryItem": {}, "zvFrogItemPlacement": {{"leadLimb": "./handle"}}}},
        "children": [{{"name": "handle", "position": [0, 0.25, 0], "components": {{"zvFrogLimbPlacer": {{}}}}}}]}})",
                             fields));
  }

  Ref<SceneObject> hand;
};

TEST_F(CarryItem, ABagHangsAtTheFrogsSideFromWalkingPaceAndComesBackWhenItStands) {
  struct Case {
    std::string_view name;
    std::string_view fields;
    float stick;  ///< Forward.
    bool relaxed;
  };
  // Relaxing needs both speed and permission. The default threshold is passed at a run, a
  // threshold of 100 is out of reach, and canRelax false forbids it at the same speed.
  const std::array cases{
      Case{"standing", "{}", 0, false},
      Case{"running", "{}", 1, true},
      Case{"a tool running", R"({"relaxSpeedThreshold": 100})", 1, false},
      Case{"one that may not relax", R"({"canRelax": false})", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bag = AddBag(c.fields);
    const auto item = bag->Get<zvFrogCarriedItem>();
    // The bag is 0.4 high and spawned at 0.3, so its bottom starts 0.1 above the floor; it drops
    // and comes to rest before the grab.
    RunSeconds(0.6);
    interaction->GrabObject(bag->Get<RigidBody>());
    ASSERT_TRUE(item->isHeld);
    pad.PushLeftStick({0, c.stick});
    RunSeconds(1.5);
    // Without this check the two cases that must not relax would also pass with a frog that never
    // got moving.
    if (c.stick > 0) {
      EXPECT_GE(Length(frog->GetMovementVelocity()), 2) << "runs";
    }
    EXPECT_EQ(item->holdType == zvHoldType::RELAXED, c.relaxed);
    EXPECT_EQ(bag->Parent() == hand, c.relaxed);
    pad.PushLeftStick({0, 0});
    RunSeconds(1.5);
    EXPECT_EQ(item->holdType, zvHoldType::HOLD) << "back in front once it stands";
    EXPECT_EQ(bag->Parent(), nullptr);
    EXPECT_TRUE(item->isHeld);
    // One frog serves all the cases, so each lets go and destroys its bag before the next bag is
    // spawned in the same place.
    item->DetachObject();
    Destroy(bag);
    RunSeconds(0.6);
  }
}

TEST_F(CarryItem, ItTellsWhenCarryingBeginsAndEnds) {
  const auto bag = AddBag();
  const auto carry = bag->Get<zvCarryItem>();
  const auto counter = bag->Add<CarryCounter>();
  carry->AddCallback(counter, &CarryCounter::Began);
  carry->AddDeactivateCallback(counter, &CarryCounter::Ended);
  RunSeconds(0.6);
  // The callback comes from within the grab: no step runs before the checks that follow, so both
  // callbacks must be registered by now.
  interaction->GrabObject(bag->Get<RigidBody>());
  EXPECT_TRUE(carry->activated);
  EXPECT_EQ(counter->began, List<Ref<zvFrogPlayer>>{frog});
  EXPECT_EQ(carry->playerNum, 1);
  RunSteps(1);
  EXPECT_TRUE(carry->CanShoot()) << "a walking frog can use it";
  bag->Get<zvFrogCarriedItem>()->DropObject();
  EXPECT_FALSE(carry->activated);
  EXPECT_FALSE(carry->CanShoot()) << "not once let go";
  EXPECT_EQ(counter->ended, List<Ref<zvFrogPlayer>>{frog});

  // Removal names the same object and method as the registration. The second grab then leaves
  // `began` at one entry.
  carry->RemoveCallback(counter, &CarryCounter::Began);
  RunSeconds(0.6);
  interaction->GrabObject(bag->Get<RigidBody>());
  EXPECT_EQ(counter->began.Count(), 1);
  EXPECT_EQ(carry->GetItemStyle(), zvFrogItemState::NOTHING);
}

TEST_F(CarryItem, AThingMadeForAFrogIsGrabbedOnItsFirstFrame) {
  const auto bag = SceneObject::Create("drawn");
  // The object stays inactive while it is put together, so its first active frame finds the
  // collider, the body and the chosen frog in place.
  bag->SetActive(false);
  bag->Add<BoxCollider>();
  bag->Add<RigidBody>();
  bag->Add<zvCarryItem>()->SetForAutoAttachment(frog);
  // A later null does not cancel the choice: the grab still happens.
  bag->Get<zvCarryItem>()->SetForAutoAttachment(nullptr);
  bag->SetPosition({0, 0.5f, 1});
  bag->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(zvFrogCarriedItem::ObjectIsHeld(bag->Get<RigidBody>()));
  EXPECT_EQ(interaction->GetCarriedObject(), bag->Get<RigidBody>());
}

TEST_F(CarryItem, TheBulbLightsOverTheHeadWhileTheFrogFacesSomethingToTake) {
  const auto bulb = SceneObject::Create("bulb", frog->frog->Owner());
  const auto lamp = SceneObject::Create("lamp", bulb);
  // The component sits on the bulb and switches its child lamp, so the bulb itself stays active
  // while the light is out.
  const auto light = bulb->Add<zvInteration::zvLightBulb>();
  light->targetBody = head;
  light->asset = lamp;
  RunFrames(2);
  EXPECT_FALSE(lamp->IsActiveSelf());

  const auto crate = AddCrate({0, 0.25f, 1.2f}, 5);
  RunSeconds(0.2);
  EXPECT_TRUE(lamp->IsActiveSelf());
  // The offset follows the head's own up direction, not the world's, so a tilted head carries the
  // bulb with it.
  EXPECT_LT(Distance(bulb->Position(), head->Position() + 0.5f * head->Up()), 0.05f);

  Destroy(crate->Owner());
  RunSeconds(0.2);
  EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(CarryItem, ThePhoneInTheHandShowsOnlyWhileHeldInItsPlayersColour) {
  const auto phone = SceneObject::Create("phone");
  const auto model = SceneObject::Create("model", phone);
  const auto renderer = model->Add<MeshRenderer>();
  const auto hand = phone->Add<zvvPhoneHand>();
  hand->vPhone = model;
  hand->myRenderer = renderer;
  hand->playerMaterials = {Material::Plain(), Material::PlainBlended()};
  RunFrames(1);
  EXPECT_FALSE(model->IsActiveSelf());
  hand->HoldPhone();
  EXPECT_TRUE(model->IsActiveSelf());
  // Player numbers start at 1 and the list at 0, so player 2 takes entry 1. Player 3 would need
  // entry 2 of a list of two, and the renderer keeps what it had.
  hand->SetPlayerNum(2);
  EXPECT_EQ(renderer->SharedMaterial(), hand->playerMaterials[1]);
  hand->SetPlayerNum(3);
  EXPECT_EQ(renderer->SharedMaterial(), hand->playerMaterials[1]) << "no material for a third player";
  hand->HidePhone();
  EXPECT_FALSE(model->IsActiveSelf());
}

}  // namespace
}  // namespace game
