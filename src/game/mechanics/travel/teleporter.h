#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class zvFrogData;
class zvPlayerSpawnPosition;

/// Sends the frog on its sending pad to the receiving pad: the sending pad rises while its hips sink back, then the
/// receiving pad takes the frog, sinks and lets it go. Busy for 5 s after each use.
class zvTeleporter : public zvPlacementBehaviour {
  ZV_TYPE(zvTeleporter, zvPlacementBehaviour);

 public:
  Ref<zvFrogPlacement> target;  ///< The receiving pad.
  Ref<SceneObject> senderPlaceHolder;
  Ref<SceneObject> senderHips;  ///< Pushed back during the send.
  Ref<SceneObject> receiverPlaceHolder;
  Ref<SceneObject> receiverHips;
  std::string updateState = "send";  ///< Which pad the frame's animation drives: "send" or "receive".
  float sendTime = 1;                ///< Seconds.
  float receiveTime = 0.2f;          ///< Seconds.
  float rise = 0.6f;                 ///< Metres the moving part of a pad rises.
  float pump = 0.2f;                 ///< Metres the hips sink back.
  float timeMarker = 0;              ///< Game time at the start of the phase.
  Vec3 startPositionS{0};
  float startHeightS = 0;
  Vec3 startPositionR{0};
  float startHeightR = 0;
  Ref<ParticleSystem> inParticle;
  Ref<ParticleSystem> outParticle;
  Ref<AudioClip> sendAudio;
  float lastTeleportTime = 0;                      ///< Game time of the last activation.
  Ref<zvPlayerSpawnPosition> targetSpawnPosition;  ///< Where its frog's player comes back after a death.
  bool inProcess = false;

  /// For 5 s after each activation, and after the scene starts.
  bool IsTeleporting() const;
  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void Started() override;
  void Frame() override;

 private:
  Routine TeleportProcess(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> host);
};

/// A volume that puts a player's frog walking into it into its placement, after a wait.
class zvFrogTeleportTrigger : public Component {
  ZV_TYPE(zvFrogTeleportTrigger, Component);

 public:
  Ref<zvFrogPlacement> target;
  bool allowNPCAccess = false;
  bool isImmediate = false;
  float delayAction = 0;  ///< Seconds; none at 0 or less.
  bool inUse = false;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  Routine Place(Ref<SceneObject> part);
};

/// A volume that puts a player's frog walking into it into one of its placements at random, perhaps in a random
/// outfit.
class zvFrogMultiTeleportTrigger : public Component {
  ZV_TYPE(zvFrogMultiTeleportTrigger, Component);

 public:
  List<Ref<zvFrogPlacement>> targets;
  bool allowNPCAccess = false;
  bool isImmediate = false;
  float delayAction = 0;  ///< Seconds; none at 0 or less.
  bool inUse = false;
  List<std::string> outfit;  ///< Outfit names to choose from; empty leaves the outfit alone.
  Ref<AudioClip> flushSound;

  void PlaySound();

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  Routine Place(Ref<zvFrogData> frog);
};

}  // namespace game
