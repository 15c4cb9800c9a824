#pragma once

#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/props/carried/frog_carried_item.h"
#include "support/input_events.h"

namespace game {

/// A player's frog, driven by a pad, and the tools it is handed.
class CarriedToolTest : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    player = AddPlayer(1);
    frog = AddFrog(player);
  }

  /// A loose body that the frog can carry, with a carry item and `components` beside it.
  /// `children` is a list of entries.
  Ref<SceneObject> MakeTool(std::string_view components, std::string_view children = "[]", Vec3 position = {0, 5, 3}) {
    const auto tool = Spawn(fmt::format(
        R"({{"name": "tool", "position": [{}, {}, {}], "components": {{"RigidBody": {{"useGravity": false}},
            "BoxCollider": {{}}, "zvFrogCarriedItem": {{}}, "zvCarryItem": {{}}, {}}}, "children": {}}})",
        position.x, position.y, position.z, components, children));
    RunFrames(1);
    return tool;
  }

  /// What a carried item and its carry item do when the frog picks the tool up.
  void Carry(const Ref<SceneObject>& tool) {
    const auto item = tool->Get<zvFrogCarriedItem>();
    item->isHeld = true;
    item->frogPlayer = frog;
    const auto carry = tool->Get<zvCarryItem>();
    carry->activated = true;
    carry->OnActivateItem(Ref<zvFrogPlayer>(frog));
  }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
};

}  // namespace game
