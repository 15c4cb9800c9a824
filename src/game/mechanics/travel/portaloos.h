#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class zvAutoDoorTrigger;
class zvPlaySoundRandom;

/// One sweep of a cubicle's gas: the mist's texture scrolls down once, in about a second, and stops where it began.
Routine ReleaseGas(Ref<Renderer> mist);

/// A cubicle or seat that takes its frog and placement as one table of named arguments, "frog" and "placement".
///
/// The placement hands its hooks on as that table. A deactivation that asks the placement to let go must clear
/// `isControlled` first and ask only while it was still set: the placement's release deactivates this again.
class zvTablePlacementBehaviour : public zvPlacementBehaviour {
  ZV_TYPE(zvTablePlacementBehaviour, zvPlacementBehaviour);

 public:
  static Value Table(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement);

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) final;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) final;
  virtual void ActivatePlayerControl(const Value& /*table*/) {}
  virtual void DeactivatePlayerControl(const Value& /*table*/) {}
};

/// The cubicles that plop, fart and puff their gas with the door shut, then let the frog go.
class zvGasPortaloo : public zvTablePlacementBehaviour {
  ZV_TYPE(zvGasPortaloo, zvTablePlacementBehaviour);

 public:
  static constexpr float kShutSeconds = 2;  ///< From the door shutting to the plop.
  static constexpr float kPlopSeconds = 1;
  static constexpr float kGasSeconds = 2;
  static constexpr float kOpenSeconds = 1;  ///< From the door opening to the release.

  Ref<zvAutoDoorTrigger> autoDoor;
  List<Ref<AudioClip>> fartSounds;  ///< One is picked at random.
  Ref<AudioClip> plopSound;
  Ref<Renderer> fartMist;
  Ref<SceneObject> shotLocation;  ///< Its forward is the way a thrown frog goes.
  int nextCostume = 0;

  using zvTablePlacementBehaviour::ActivatePlayerControl;
  using zvTablePlacementBehaviour::DeactivatePlayerControl;
  void DeactivatePlayerControl(const Value& table) override;

 protected:
  void SetDoor(bool enabled);
  void PlayAtCubicle(const Ref<AudioClip>& clip);
  /// A random fart, and the gas.
  void Fart();
};

/// A cubicle that dresses the frog in the outfit shown on its door, then throws it out.
class zvRandomPortaloo : public zvGasPortaloo {
  ZV_TYPE(zvRandomPortaloo, zvGasPortaloo);

 public:
  static constexpr float kThrowForce = 150;  ///< Of the push, per unit of `throwMultiplier`.
  static constexpr float kThrowSeconds = 0.3f;
  static constexpr float kFullIconScale = 0.5f;  ///< Of the door icon, for a whole-outfit icon.

  std::string outfit = "star";
  Ref<SpriteRenderer> doorSprite;
  bool useFaces = true;  ///< The door shows a face icon, else a whole outfit.
  float throwMultiplier = 1;
  std::string iconSet = "FrogFacesIcons_";
  std::string iconSetFace = "FrogFacesIcons_";
  std::string iconSetFull = "FrogOutfitIcons_";

  using zvGasPortaloo::ActivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;

 protected:
  void Started() override;

 private:
  Routine ToiletRoutine(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> placement);
};

/// A cubicle that becomes the player's respawn point; the frog walks out.
class zvRespawnPortaloo : public zvGasPortaloo {
  ZV_TYPE(zvRespawnPortaloo, zvGasPortaloo);

 public:
  using zvGasPortaloo::ActivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;

 private:
  Routine ToiletProcess(Ref<zvFrogPlacement> placement);
};

/// A cubicle that, after a while with the door shut, moves the frog into another placement.
class zvTeleportPortaloo : public zvPlacementBehaviour {
  ZV_TYPE(zvTeleportPortaloo, zvPlacementBehaviour);

 public:
  static constexpr float kShutSeconds = 2.5f;

  Ref<zvAutoDoorTrigger> autoDoor;
  Ref<zvFrogPlacement> target;  ///< Where the frog goes.
  int nextCostume = 0;

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 private:
  Routine TeleportRoutine(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> placement);
};

/// A seat that holds the player until Menu; the wardrobe cubicle and the coffee seat.
class zvServiceSeat : public zvTablePlacementBehaviour {
  ZV_TYPE(zvServiceSeat, zvTablePlacementBehaviour);

 public:
  static constexpr float kLowPitch = 0.8f;
  static constexpr float kHighPitch = 1.1f;

  Ref<zvFrogPlacement> hostPlacement;
  int playerNum = 0;
  Ref<SceneObject> throwDirection;  ///< Its forward is the way the frog is pushed out.
  Ref<AudioClip> myAudio;           ///< Played on leaving.
  Ref<zvPlaySoundRandom> portalooSounds;
  Ref<zvFrogPlayer> hostFrog;

  using zvTablePlacementBehaviour::ActivatePlayerControl;
  using zvTablePlacementBehaviour::DeactivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;
  void DeactivatePlayerControl(const Value& table) override;
  void PlaySound();

 protected:
  void PhysicsStep() override;
  /// The layer closed as the frog enters; none when empty.
  virtual std::string_view EntryLayer() const { return {}; }
  /// The layer closed at the Menu press.
  virtual std::string_view MenuLayer() const = 0;
  /// Whether the frog is pushed out, and how hard.
  virtual float PushPower() const { return 0; }

 private:
  Routine PushOut(Ref<zvFrogPlayer> frog);
};

/// The wardrobe cubicle: the player changes until Menu, and is pushed out on leaving.
class zvPortalooCostumeEditor : public zvServiceSeat {
  ZV_TYPE(zvPortalooCostumeEditor, zvServiceSeat);

 public:
  static constexpr float kPushForce = 150;  ///< Per unit of `power`.
  static constexpr float kPushSeconds = 0.4f;

  float power = 0.2f;

 protected:
  std::string_view EntryLayer() const override { return "phone"; }
  std::string_view MenuLayer() const override { return "wardrobe"; }
  float PushPower() const override { return power * kPushForce; }
};

/// A coffee-shop seat: the player stays seated until Menu.
class zvCoffeeCustomer : public zvServiceSeat {
  ZV_TYPE(zvCoffeeCustomer, zvServiceSeat);

 protected:
  std::string_view MenuLayer() const override { return "vozaroza"; }
};

}  // namespace game
