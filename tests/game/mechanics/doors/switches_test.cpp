/*
 * Checks how several kinds of switch hold their state, announce it and show it, along with a
 * trigger that filters dropped objects and the controllers that open travel spots. Switch events
 * run before the state changes, so the listener records the state as it still was during each
 * event. A frame has to pass after a switch is added before its initial state is in force and
 * announced. The tests of the button, the stone and the timed switches run the world for spans
 * chosen to end just before or after a delay.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tool_library.h"
#include "game/mechanics/doors/floor_pad_switch.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/doors/switch_components.h"
#include "game/mechanics/doors/switch_kinds.h"
#include "game/mechanics/setpieces/trigger_object_detection.h"
#include "game/mechanics/spawn_points.h"
#include "game/props/prop_item.h"
#include "game/save/saved_world.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts a switch's events and what the switch said it was while each ran.
class Listener : public zvSwitchComponent {
  ZV_TYPE(Listener, zvSwitchComponent);

 public:
  void OnSwitchOn() override { heard.push_back(_switch->activated() ? "on while on" : "on while off"); }
  void OnSwitchOff() override { heard.push_back(_switch->activated() ? "off while on" : "off while off"); }

  std::vector<std::string> heard;
};
ZV_DESCRIBE(Listener, "") {}

using SwitchKinds = WorldObjectTest;

TEST_F(SwitchKinds, TheInitialStateIsHeardOnceAndEachEventComesBeforeTheChange) {
  const auto object = SceneObject::Create("switch");
  const auto sw = object->Add<zvSwitch>();
  const auto listener = object->Add<Listener>();
  RunFrames(1);
  ASSERT_TRUE(sw->activated());
  // The event already says on while the switch still reads off, so a component that needs the new
  // state must take it from the event and not from activated().
  EXPECT_EQ(listener->heard, std::vector<std::string>{"on while off"});

  sw->SelectObject(nullptr);
  EXPECT_TRUE(sw->activated()) << "nobody selecting changes nothing";
  sw->Toggle();
  // Setting off a switch that is already off still raises the event, heard as off while off;
  // repeats are not filtered out.
  sw->SetOff();
  sw->Toggle();
  EXPECT_TRUE(sw->activated());
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"on while off", "off while on", "off while off", "on while off"}));

  listener->SetEnabled(false);
  sw->Toggle();
  EXPECT_EQ(listener->heard.size(), 4u) << "a disabled listener hears nothing";
}

TEST_F(SwitchKinds, AFloorPadShowsItsStateByItsPad) {
  const auto object = SceneObject::Create("pad switch");
  const auto pad = SceneObject::Create("pad");
  pad->SetParent(object);
  const auto sw = object->Add<zvFloorPadSwitch>();
  sw->pad = pad;
  sw->initialState = false;
  RunFrames(1);
  EXPECT_FALSE(sw->activated());
  EXPECT_TRUE(pad->IsActiveSelf());
  EXPECT_FALSE(sw->IsAvailable()) << "it is trodden on, not chosen";
  sw->SetOn();
  EXPECT_TRUE(sw->activated());
  EXPECT_FALSE(pad->IsActiveSelf()) << "without a renderer the pad hides while on";
}

TEST_F(SwitchKinds, ATriggerReportsOnlyPortableObjectsOfItsTool) {
  const auto trigger = Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
                                                  "zvTriggerObjectDetection": {"requiredToolId": "cone"}}})");
  std::vector<std::string> entered;
  trigger->Get<zvTriggerObjectDetection>()->onObjectEnter.Add(
      [&](const Ref<zvObject>& object) { entered.push_back(object->Owner()->Name()); });

  const auto drop = [&](const char* name, zvObjectType type, const char* tool) {
    const auto body = AddFreeBody({0, 3, 0});
    body->Owner()->SetName(name);
    const auto obj = body->Owner()->Add<zvObject>();
    obj->objectType = type;
    obj->prop = body->Owner()->Add<zvPropItem>();
    body->Owner()->Add<zvToolIdentity>()->assetId = tool;
    body->SetVelocity({0, -5, 0});
  };
  // Each refused object differs from the accepted cone in one thing: the second in its type, the
  // bat in its tool.
  drop("cone", zvObjectType::Portable, "cone");
  drop("fixed cone", zvObjectType::Default, "cone");
  drop("bat", zvObjectType::Portable, "bat");
  RunSeconds(2);
  EXPECT_EQ(entered, std::vector<std::string>{"cone"});
}

TEST_F(SwitchKinds, LeavingACubicleOrPadMakesItsSpotADestination) {
  Spawn(R"({"components": {"zvSavedWorld": {"world": "pond"}}})");
  const auto cubicle = SceneObject::Create("cubicle");
  const auto loo = cubicle->Add<zvPortalooAvatarController>();
  cubicle->Add<zvSpawnPoint>()->locationData.destination = "pond loo";
  const auto pad = SceneObject::Create("pad");
  const auto teleport = pad->Add<zvTeleportPadAvatarController>();
  pad->Add<zvSpawnPoint>()->locationData.destination = "pond pad";
  RunFrames(2);
  // The two spawn points have destinations of their own, so the checks below also show that
  // leaving one does not open the other.
  ASSERT_FALSE(zvSavedWorld::IsLocationAvailable("pond loo"));

  loo->OnPreExitPortaloo(nullptr);
  EXPECT_TRUE(zvSavedWorld::IsLocationAvailable("pond loo"));
  EXPECT_FALSE(zvSavedWorld::IsLocationAvailable("pond pad"));
  teleport->OnPreExitTeleport(nullptr);
  EXPECT_TRUE(zvSavedWorld::IsLocationAvailable("pond pad"));
}

TEST_F(SwitchKinds, ALightSwitchTipsEitherWayAndADayNightSwitchIsOffAtNoon) {
  const auto object = SceneObject::Create("light switch");
  const auto rocker = SceneObject::Create("rocker", object);
  const auto light = object->Add<zvLightSwitch>();
  light->switchVisual = rocker;
  const auto lamps = SceneObject::Create("lamps")->Add<zvSwitchDayNight>();
  const auto heard = lamps->Owner()->Add<Listener>();
  RunFrames(2);
  EXPECT_NEAR(rocker->LocalEuler().x, 12, 1e-3f);
  light->SelectObject(nullptr);
  EXPECT_NEAR(rocker->LocalEuler().x, 12, 1e-3f);
  light->Toggle();
  // Local angles are read back between 0 and 360, so a tilt of -12 degrees comes out as 348.
  EXPECT_NEAR(rocker->LocalEuler().x, 360 - 12, 1e-3f);
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"on while off", "off while on"}))
      << "a day/night switch that starts on turns off in its first frame";
  // Thirty more frames raise no further event: the switch turns off once and does not announce it
  // each frame.
  RunFrames(30);
  EXPECT_FALSE(lamps->activated());
  EXPECT_EQ(heard->heard.size(), 2u);
}

TEST_F(SwitchKinds, APushButtonSpringsBackAndIgnoresPressesWhileIn) {
  const auto object = SceneObject::Create("button");
  const auto cap = SceneObject::Create("cap", object);
  cap->SetLocalPosition({0, 1, 0});
  const auto button = object->Add<zvPushButtonSwitch>();
  button->buttonVisual = cap;
  button->initialState = false;
  const auto listener = object->Add<Listener>();
  RunFrames(1);
  // Drops the event for the initial off state, so that only the press and the release are counted.
  listener->heard.clear();
  button->Toggle();
  EXPECT_LT(Distance(cap->LocalPosition(), Vec3(0, 1, -0.02f)), 1e-5f);
  // The second press comes 0.1 s in, while the cap is held, and would add events if it were taken.
  // By 0.4 s the cap has sprung back, so the default release delay lies between the two.
  RunSeconds(0.1);
  button->Toggle();
  RunSeconds(0.3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"on while off", "off while on"}));
  EXPECT_LT(Distance(cap->LocalPosition(), Vec3(0, 1, 0)), 1e-5f);
  EXPECT_FALSE(button->activated());
}

TEST_F(SwitchKinds, AStoneTipsForWorldObjectsOnly) {
  AddGround();
  const auto trough = Spawn(R"({"children": [{"name": "up"}, {"name": "down"}, {"name": "stone", "components": {
      "BoxCollider": {"size": [2, 2, 2], "isTrigger": true}, "zvStoneSwitch": {"initialState": false}}}]})");
  const auto stone = trough->Find("stone")->Get<zvStoneSwitch>();
  stone->onVisual = trough->Find("up");
  stone->offVisual = trough->Find("down");
  RunFrames(1);
  const auto drop = [&](bool worldObject) {
    const auto body = AddFreeBody({0, 2, 0});
    if (worldObject) body->Owner()->Add<zvObject>();
    body->SetVelocity({0, -5, 0});
    RunSeconds(0.6);
    // The body is removed after each drop so that it is not still lying in the trigger when the
    // next one falls.
    Destroy(body->Owner());
    RunFrames(1);
  };
  drop(false);
  EXPECT_FALSE(stone->activated()) << "a bare body is no world object";
  drop(true);
  EXPECT_TRUE(stone->activated());
  // While on, the on visual stands at 0 and the off visual 0.4 below it. The trigger moves down
  // with the latter, so later drops meet it lower.
  EXPECT_FLOAT_EQ(stone->onVisual->LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(stone->offVisual->LocalPosition().y, -0.4f);
  EXPECT_FLOAT_EQ(stone->Owner()->Position().y, -0.4f) << "the stone stands where its off visual is";
  stone->firstTime = false;
  // A drop takes 0.6 s and a frame, and the body meets the stone within about its first 0.3 s, so
  // this hit comes less than a second after the last toggle. The extra second run below puts the
  // next hit past the limit.
  drop(true);
  EXPECT_TRUE(stone->activated()) << "within its second of the last toggle";
  RunSeconds(1);
  drop(true);
  EXPECT_FALSE(stone->activated()) << "a second after";
}

TEST_F(SwitchKinds, AnAutomatedSwitchWaitsForItsButtonToSpringBack) {
  const auto object = SceneObject::Create("beacon");
  const auto button = object->Add<zvPushButtonSwitch>();
  button->initialState = false;
  // In milliseconds: 3000 holds the button in for 3 s.
  button->releaseDelay = 3000;
  int presses = 0;
  button->onSwitchOn.Add([&] { ++presses; });
  const auto automated = object->Add<zvAutomatedSwitch>();
  // Equal bounds fix the drawn wait at 1 s. The press comes at about 1 s, the release at 4 s and
  // the next press at 5 s, which the checks at 1.5, 3.8 and 5.3 s bracket.
  automated->minInterval = automated->maxInterval = 1;
  automated->switchHasAutoRelease = true;
  RunSeconds(1.5);
  EXPECT_EQ(presses, 1);
  RunSeconds(2.3);
  EXPECT_EQ(presses, 1) << "held in for 3 s, and the next wait starts at its release";
  RunSeconds(1.5);
  EXPECT_EQ(presses, 2);
}

TEST_F(SwitchKinds, AnAutomatedSwitchWithTheCameraCheckWaitsWhileACameraIsNearerThanItsDistance) {
  // The camera 19.9 m away keeps it waiting, wait after wait; moved out to 20 m, the next wait's end presses it.
  AddCamera();
  FinishLoading();
  const auto object = SceneObject::Create("beacon");
  object->SetPosition({0, 0, 19.9f});
  const auto sw = object->Add<zvSwitch>();
  sw->initialState = false;
  int presses = 0;
  sw->onSwitchOn.Add([&] { ++presses; });
  const auto automated = object->Add<zvAutomatedSwitch>();
  automated->minInterval = automated->maxInterval = 1;
  automated->useCameraRestrictionCheck = true;
  // Its first wait was drawn as it started, from the 5 to 10 s it had then; each after it takes a second.
  RunSeconds(12.5);
  // The longest first wait is 10 s, so by 12.5 s at least two one-second waits have ended as well.
  // The distance is asserted first because the test works at the very edge: 19.9 holds the press
  // back, 20 does not.
  ASSERT_FLOAT_EQ(zvCameraManager::GetNearestCameraDistance(object->Position()), 19.9f);
  EXPECT_EQ(presses, 0) << "postponed, wait after wait";
  EXPECT_TRUE(automated->IsWaiting()) << "and waiting again";
  object->SetPosition({0, 0, 20});
  RunSeconds(1.1);
  EXPECT_EQ(presses, 1) << "at 20 m it presses";
  automated->useCameraRestrictionCheck = false;
  object->SetPosition({0, 0, 5});
  RunSeconds(1.1);
  // The counter rises only when the switch goes on, so this toggle back to off is read from the
  // state.
  EXPECT_FALSE(sw->activated()) << "without the check a near camera holds nothing back: it turns it off again";
}

}  // namespace
}  // namespace game
