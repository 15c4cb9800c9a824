#pragma once

#include "game/frog/player/limb_placer.h"

namespace game {

class zvFrogPlayer;
class zvLetterDrop;
class zvLimbTrailPosition;
class zvWindSpeedPlayer;

/// A flung frog's head shouts: a phrase chosen by chance is dropped letter by letter behind it, in its player's
/// colour, and faster for a faster flight.
class zvFrogHeadSpeach : public zvFrogHeadLocation {
  ZV_TYPE(zvFrogHeadSpeach, zvFrogHeadLocation);

 public:
  static constexpr std::string_view kLetterDropper = "world/effects/zvLetterDropper";

  Ref<SceneObject> trackTransform;  ///< Where letters drop; its own object when empty.
  Ref<zvLetterDrop> letterDrop;
  bool isDropping = false;
  float startDist = 0.75f;  ///< Metres flown in a frame that start a shout.
  float breakDist = 5;      ///< Metres in a frame at or below which a shout stops; 0.3 of `startDist` once started.
  Ref<RigidBody> rb;
  int currentLetter = 0;
  std::string letterSet = "AAIE";  ///< The phrase being spelled.
  bool inValid = true;
  float timeSinceKinematic = 0;  ///< Game time when the body was last kinematic.
  bool canStartDrop = true;
  float myDeltaTime = 0;
  bool dropEnabled = false;
  Ref<zvWindSpeedPlayer> windSpeedPlayer;
  bool usingTrails = false;
  float showTrailThreashold = 15;  ///< Metres a second over which trails count as shown.
  List<Ref<zvLimbTrailPosition>> trailTargets;
  Ref<zvFrogPlayer> frogPlayer;

  /// The phrase for a draw from 0 to 14; any other draws the fifth.
  static std::string_view Phrase(int draw);

 protected:
  void Started() override;
  void Frame() override;
  void Disabled() override { isDropping = false; }

 private:
  Routine Shout();
};

}  // namespace game
