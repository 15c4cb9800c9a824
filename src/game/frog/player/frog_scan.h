#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogData;

namespace zvDepreciated {

/// What a search for the nearest frog found.
struct TrackPlayer {
  bool inRange = false;     ///< A target was found.
  float distance = 0;       ///< The squared bound in force when the target was taken, in square metres.
  Ref<SceneObject> target;  ///< The frog found.
  float angle = 0;          ///< Degrees between the searcher's forward and the direction to the target.
};

/// Tells whether a collider, body or object belongs to an older frog, and finds the nearest player frog.
struct zvScan {
  /// Objects tagged "Player" that carry the frog of the frog species, not an NPC.
  static List<Ref<zvFrogData>> GetPlayerFrogs();
  /// Started player frogs whose camera is in use.
  static int GetActivePlayers();
  /// By the tags of a frog's body and limbs, or the name of its bumper.
  static Ref<zvFrogData> GetFrogData(const Ref<SceneObject>& object);
  static bool IsPlayerFrog(const Ref<SceneObject>& object);
  static bool IsFrog(const Ref<SceneObject>& object);
  /// Something that a frog carries right now.
  static bool IsHeldObject(const Ref<SceneObject>& object);
  static TrackPlayer GetNearestPlayer(const Ref<SceneObject>& transform, float trackDistance, float angle);
  static TrackPlayer GetNearestTaggedFrog(const Ref<SceneObject>& transform, float trackDistance, std::string_view tag,
                                          float angle);
  static Vec3 RandomUnitVector();
};

}  // namespace zvDepreciated
}  // namespace game
