#pragma once

#include "engine/render/camera.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/wraps/wraps_assembler.h"
#include "play/props_in_town.h"

namespace game {

/// A player at the keys whose green frog starts in the works yard's fire corner, west of the brazier and facing it.
class FireYard : public PropsInTown {
 protected:
  static constexpr Vec3 kBrazier{47, 0, 100};
  static constexpr float kEast = 90;

  /// Whether the world object on the thing of that name burns.
  static bool Burns(std::string_view name) {
    const auto thing = Find(name);
    return thing && ChapsOf(thing) && ChapsOf(thing)->onFire();
  }
  static Ref<zvCHAPSBehaviour> ChapsOf(const Ref<SceneObject>& thing) {
    const auto obj = thing ? thing->Get<zvObject>() : nullptr;
    return obj ? obj->chaps() : nullptr;
  }
  /// Runs until the thing of that name burns and answers how long that took, or -1.
  float SecondsUntilItBurns(std::string_view name, double most) {
    const float start = Clock::Now();
    return RunUntil([&] { return Burns(name); }, most) ? Clock::Now() - start : -1;
  }

  /// The brazier on the sewer cistern's south ledge.
  static constexpr Vec3 kSewerBrazier{56, 0, -27.5f};
  /// Starts the green frog on the sewer's ledge west of its brazier, facing it, and hauls an alligator out onto the
  /// ledge well beyond the brazier, side on, clear of the water, in place of the cistern's second one; answers the
  /// alligator's object, or nothing if the start failed.
  Ref<SceneObject> StartByTheSewerBrazierWithAnAlligatorHauledOut() {
    StartAt(kSewerBrazier + Vec3(-3.3f, 0.05f, 1.2f), -90, "Sewer_Core");
    if (HasFatalFailure()) return nullptr;
    Find("physics alligator 2")->SetActive(false);
    const auto hauled = Spawn(R"({"template": "wildlife/alligator", "name": "hauled out"})");
    hauled->SetPose(kSewerBrazier + Vec3(6, 0.3f, 0), AngleAxis(90, kUp));
    return hauled;
  }
  /// By the keys, from that start: into the booth behind the frog, out in the fire-proof helmet, so that it lights
  /// nothing itself, and back before the brazier, a step toward it turning it to face the kindling crate.
  void PutOnTheHelmetAndFaceTheSewerBrazier() {
    const auto helmeted = [&] { return frog->WRAPSAssembler()->HasItem("fire_helmet"); };
    ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kSewerBrazier + Vec3(-5.2f, 0, 1.2f), helmeted, 5))
        << "the booth puts the helmet on";
    ASSERT_TRUE(WalkTheKeysToward(
        [&] { return Where(); }, kSewerBrazier + Vec3(-3.3f, 0, 0),
        [&] { return Distance(Where() * Vec3(1, 0, 1), kSewerBrazier + Vec3(-3.3f, 0, 0)) < 0.4f; }, 5));
    (void)WalkTheKeysToward([&] { return Where(); }, kSewerBrazier, [] { return false; }, 0.4);
  }
};

}  // namespace game
