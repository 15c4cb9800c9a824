/*
 * Checks switches and their listeners, a floor pad that shows its state by hiding, a trigger that
 * sorts falling objects by type and tool, and the spots that become available on leaving a cubicle
 * or pad. Components are made in code or from JSON and then run for a frame or longer, so that
 * their start-up is over before the expectations. The listener and the trigger's callback write
 * what they hear into vectors, which the tests compare with whole expected lists.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tool_library.h"
#include "game/mechanics/floor_pad_switch.h"
#include "game/mechanics/setpieces/trigger_object_detection.h"
#include "game/mechanics/spawn_points.h"
#include "game/mechanics/switch.h"
#include "game/props/prop_item.h"
#include "game/save/saved_world.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts a switch's events and what the switch said it was while each ran.
class Listener : public zvSwitchComponent {
  ZV_TYPE(Listener, zvSwitchComponent);

 public:
  // The state is read inside the callback, so "on while off" proves that the event ran before
  // activated() changed.
  void OnSwitchOn() override { heard.push_back(_switch->activated() ? "on while on" : "on while off"); }
  void OnSwitchOff() override { heard.push_back(_switch->activated() ? "off while on" : "off while off"); }

  std::vector<std::string> heard;
};
ZV_DESCRIBE(Listener, "") {}

using Switches = WorldObjectTest;

TEST_F(Switches, TheInitialStateIsHeardOnceAndEachEventComesBeforeTheChange) {
  const auto object = SceneObject::Create("switch");
  const auto sw = object->Add<zvSwitch>();
  // The listener is in place before the first frame, since that frame announces the initial state.
  const auto listener = object->Add<Listener>();
  RunFrames(1);
  ASSERT_TRUE(sw->activated());
  EXPECT_EQ(listener->heard, std::vector<std::string>{"on while off"});

  sw->SelectObject(nullptr);
  EXPECT_TRUE(sw->activated()) << "nobody selecting changes nothing";
  sw->Toggle();
  // The switch is already off after the toggle, yet SetOff raises its event again. That gives "off
  // while off" as the third entry, between the two toggles.
  sw->SetOff();
  sw->Toggle();
  EXPECT_TRUE(sw->activated());
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"on while off", "off while on", "off while off", "on while off"}));

  listener->SetEnabled(false);
  sw->Toggle();
  EXPECT_EQ(listener->heard.size(), 4u) << "a disabled listener hears nothing";
}

TEST_F(Switches, AFloorPadShowsItsStateByItsPad) {
  const auto object = SceneObject::Create("pad switch");
  const auto pad = SceneObject::Create("pad");
  pad->SetParent(object);
  const auto sw = object->Add<zvFloorPadSwitch>();
  sw->pad = pad;
  // The initial state is applied in the first frame, so it has to be set before that.
  sw->initialState = false;
  RunFrames(1);
  EXPECT_FALSE(sw->activated());
  EXPECT_TRUE(pad->IsActiveSelf());
  EXPECT_FALSE(sw->IsAvailable()) << "it is trodden on, not chosen";
  sw->SetOn();
  EXPECT_TRUE(sw->activated());
  EXPECT_FALSE(pad->IsActiveSelf()) << "without a renderer the pad hides while on";
}

TEST_F(Switches, ATriggerReportsOnlyPortableObjectsOfItsTool) {
  // The box spans y from -1 to 1, so a body sent down from y 3 at 5 m/s reaches it in about 0.4 s,
  // well within the two seconds run below.
  const auto trigger = Spawn(R"({"components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true},
                                                  "zvTriggerObjectDetection": {"requiredToolId": "cone"}}})");
  std::vector<std::string> entered;
  trigger->Get<zvTriggerObjectDetection>()->onObjectEnter.Add(
      [&](const Ref<zvObject>& object) { entered.push_back(object->Owner()->Name()); });

  // The three bodies differ just in object type and tool id. The second fails on its type and the
  // third on its tool, so each condition is tested by itself.
  const auto drop = [&](const char* name, zvObjectType type, const char* tool) {
    const auto body = AddFreeBody({0, 3, 0});
    body->Owner()->SetName(name);
    const auto obj = body->Owner()->Add<zvObject>();
    obj->objectType = type;
    obj->prop = body->Owner()->Add<zvPropItem>();
    body->Owner()->Add<zvToolIdentity>()->assetId = tool;
    body->SetVelocity({0, -5, 0});
  };
  drop("cone", zvObjectType::Portable, "cone");
  drop("fixed cone", zvObjectType::Default, "cone");
  drop("bat", zvObjectType::Portable, "bat");
  RunSeconds(2);
  EXPECT_EQ(entered, std::vector<std::string>{"cone"});
}

TEST_F(Switches, LeavingACubicleOrPadMakesItsSpotADestination) {
  Spawn(R"({"components": {"zvSavedWorld": {"world": "pond"}}})");
  const auto cubicle = SceneObject::Create("cubicle");
  const auto loo = cubicle->Add<zvPortalooAvatarController>();
  cubicle->Add<zvSpawnPoint>()->locationData.destination = "pond loo";
  const auto pad = SceneObject::Create("pad");
  const auto teleport = pad->Add<zvTeleportPadAvatarController>();
  pad->Add<zvSpawnPoint>()->locationData.destination = "pond pad";
  RunFrames(2);
  ASSERT_FALSE(zvSavedWorld::IsLocationAvailable("pond loo"));

  // The exit hook is called without an avatar, and recording the destination does not depend on
  // one.
  loo->OnPreExitPortaloo(nullptr);
  EXPECT_TRUE(zvSavedWorld::IsLocationAvailable("pond loo"));
  EXPECT_FALSE(zvSavedWorld::IsLocationAvailable("pond pad"));
  teleport->OnPreExitTeleport(nullptr);
  EXPECT_TRUE(zvSavedWorld::IsLocationAvailable("pond pad"));
}

}  // namespace
}  // namespace game
