/*
 * Expands one list of names into both the enum and its name table, so that a hook's number and
 * text cannot drift apart.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// Every hook of `Component`. Those for which the scheduler lists the enabled components come first.
#define ZV_EACH_HOOK(X) \
  X(PhysicsStep)        \
  X(Frame)              \
  X(Animate)            \
  X(LateFrame)          \
  X(SolveIK)            \
  X(PostIK)             \
  X(AboutToBeDrawn)     \
  X(SceneUnloading)     \
  X(Quitting)           \
  X(Created)            \
  X(Enabled)            \
  X(Started)            \
  X(Disabled)           \
  X(Destroyed)          \
  X(Moved)              \
  X(Reparented)         \
  X(ChildrenChanged)    \
  X(LayerChanged)       \
  X(CollisionBegan)     \
  X(CollisionStayed)    \
  X(CollisionEnded)     \
  X(TriggerBegan)       \
  X(TriggerStayed)      \
  X(TriggerEnded)       \
  X(JointBroke)         \
  X(ParticlesHit)       \
  X(RootMoved)          \
  X(AboutToRender)

namespace engine {

enum class Hook {
#define ZV_HOOK_ENUMERATOR(Name) Name,
  ZV_EACH_HOOK(ZV_HOOK_ENUMERATOR)
#undef ZV_HOOK_ENUMERATOR
};

// Equals the number of hooks listed before `Created`: `PhysicsStep` is 0 and `Quitting` 8, so this
// is 9. Moving `Created` in the list changes it.
inline constexpr int kPhaseCount = static_cast<int>(Hook::Created);

// The 28 hooks take bits 0 to 27; a list of more than 32 would shift past the mask's width.
constexpr uint32_t HookBit(Hook hook) { return 1u << static_cast<int>(hook); }

constexpr std::string_view HookName(Hook hook) {
#define ZV_HOOK_NAME(Name) #Name,
  constexpr std::string_view kNames[] = {ZV_EACH_HOOK(ZV_HOOK_NAME)};
#undef ZV_HOOK_NAME
  return kNames[static_cast<int>(hook)];
}

}  // namespace engine
