#pragma once

#include "game/core/play_clip_proxy.h"
#include "game/prelude.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {

class zvDripSource;
class zvFrogPlayer;
class zvMusicSource;
class zvSeekAimLocation;
class zvSpraySource;

namespace zvInteraction {

/// What the pour, spray, thruster and power-up tools share: they wake when their carry item starts carrying, and act
/// on the carrying frog's Shoot.
class zvCarriedTool : public Component {
  ZV_TYPE(zvCarriedTool, Component);

 public:
  /// The share of full volume at which the tools' sounds play.
  static constexpr float kSoundVolume = 0.584f;

  Ref<zvFrogPlayer> frogPlayer;
  bool isShooting = false;  ///< Carrying has begun and not ended.
  float lastShotTime = 0;   ///< Engine seconds.
  Ref<AudioClip> collectSound;
  Ref<zvCarryItem> carryItem;
  bool isActive = false;  ///< It can be activated.
  bool isUsed = true;
  Ref<zvFrogCarriedItem> frogCarriedItem;
  bool startActive = true;

  virtual void SetCallBack();
  virtual void SetActivated();
  virtual void ActivateWeapon(const Ref<zvFrogPlayer>& frog);
  virtual void DeActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) {}
  bool CanShootWeapon();

 protected:
  void Started() override;
  /// Plays at the object.
  void PlayClip(const Ref<AudioClip>& clip) const;
  /// Whether the carrying frog's player holds Shoot now.
  bool ShootHeld() const;
  bool IsHeld() const { return frogCarriedItem && frogCarriedItem->IsHeld(); }
  void RequestShootPosition(bool request) const;
  /// A looping source on the object, silent and playing.
  Ref<AudioSource> LoopingSource(const Ref<AudioClip>& clip) const;
};

/// A container that pours while the frog holds Shoot, or by being tipped over; it is gone once empty.
class zvPourItem : public zvCarriedTool {
  ZV_TYPE(zvPourItem, zvCarriedTool);

 public:
  static constexpr float kPourTilt =
      -0.4f;  ///< The dot product of the world's up and the object's below which it pours.
  static constexpr float kSettleSeconds = 10;

  Ref<zvDripSource> drip;
  Ref<AudioClip> pourSound;  ///< Looped while it is carried.
  Ref<AudioClip> emptySound;
  Ref<AudioSource> source;
  bool pourOnOrientation = false;  ///< Pours by tilt in place of Shoot.
  Ref<RigidBody> body;
  float dropTime = 0;  ///< Engine seconds when the carry last stopped.

  void SetCallBack() override;
  void SetActivated() override;
  void ActivateWeapon(const Ref<zvFrogPlayer>& frog) override;
  void DeActivateWeapon(const Ref<zvFrogPlayer>& frog) override;

 protected:
  void Frame() override;

 private:
  void Spent();
  void StopPouring();
};

/// A spray can that sprays while the frog holds Shoot.
class zvSprayItem : public zvCarriedTool {
  ZV_TYPE(zvSprayItem, zvCarriedTool);

 public:
  Ref<zvSpraySource> spray;
  Ref<AudioClip> useSound;  ///< Looped.
  float useVolume = 1;
  Ref<AudioSource> source;

  void SetCallBack() override;
  void ActivateWeapon(const Ref<zvFrogPlayer>& frog) override;
  void DeActivateWeapon(const Ref<zvFrogPlayer>& frog) override;

 protected:
  void Frame() override;

 private:
  void Close();
};

/// A gas canister: each shot pushes it from its nozzle and knocks the frog limp, dragging it along.
class zvThrusterItem : public zvCarriedTool {
  ZV_TYPE(zvThrusterItem, zvCarriedTool);

 public:
  static constexpr float kForceScale = 25;

  Ref<SceneObject> thrustParticle;
  Ref<SceneObject> thrustLocation;  ///< The nozzle.
  float thustInterval = 5;          ///< Seconds between shots.
  float force = 1;
  Ref<AudioClip> useSound;
  int shotsToBlow = 0;  ///< 0 never blows.
  int takenShots = 0;
  float effectTime = 5;  ///< Seconds that a push lasts.
  bool isHolstered = false;

  int GetShotsTaken() const { return takenShots; }
  float GetLastShotTime() const { return lastShotTime; }
  void SetLastShotTime(float seconds) { lastShotTime = seconds; }
  /// Stowed with that many shots taken.
  void SetTaken(int count);
  void ApplyThruster();
  void ApplyHolsteredThruster(const Ref<zvFrogPlayer>& frog);
  void ActivateWeapon(const Ref<zvFrogPlayer>& frog) override;

 protected:
  void Frame() override;

 private:
  bool InInterval() const { return Clock::Now() - lastShotTime < thustInterval; }
};

/// Used once: Shoot makes the frog faster for a while and hangs the power-up at its side.
class zvPowerUpObject : public zvCarriedTool {
  ZV_TYPE(zvPowerUpObject, zvCarriedTool);

 public:
  static constexpr int kExpression = 20;

  Ref<SceneObject> powerup;  ///< Made where it is used.
  Ref<AudioClip> useSound;
  float effectTime = 5;  ///< Seconds of speed and of the visual effect.

  zvPowerUpObject() { startActive = false; }

  void SetActivated() override;

 protected:
  void Frame() override;
};

/// A camera that, while carried, finds where it looks.
class zvCameraMaker : public Component {
  ZV_TYPE(zvCameraMaker, Component);

 public:
  static constexpr float kSeekRadius = 0.05f;  ///< Metres.

  Ref<zvSeekAimLocation> seek;  ///< Found among the children.
  Ref<SceneObject> launchPosition;
  Ref<AudioSource> pickUpSound;
  bool isShooting = false;
  Ref<zvFrogPlayer> frogPlayer;
  Ref<zvCarryItem> carryItem;

  void ActivateWeapon(const Ref<zvFrogPlayer>& frog);
  bool CanShootWeapon();
  void DropCamera();

 protected:
  void Started() override;
  void Frame() override;
  void LateFrame() override;
};

/// A radio: Shoot moves its music channel on to the next song, at most once in `minimumShotInterval`.
class zvMusicChannelChanger : public zvControlledItem {
  ZV_TYPE(zvMusicChannelChanger, zvControlledItem);

 public:
  float minimumShotInterval = 1;  ///< Seconds.
  bool isShooting = false;
  float lastShotTime = 0;  ///< Engine seconds.
  Ref<zvCarryItem> carryItem;
  Ref<zvFrogPlayer> frogPlayer;
  bool weaponHeld = false;
  Ref<zvMusicSource> musicSource;  ///< Whose channel is cycled.

  void ActivateWeapon(const Ref<zvFrogPlayer>& frog) override;
  void DeActivateWeapon(const Ref<zvFrogPlayer>& frog);
  void MussleFlash() {}
  void DropShell() {}

 protected:
  void Started() override;
  void Frame() override;
};

/// Plays clips through the music channel manager.
class zvPlayClip : public zvPlayClipProxy {
  ZV_TYPE(zvPlayClip, zvPlayClipProxy);

 public:
  void PlayAudioClip(const Ref<AudioClip>& clip) override;
  void PlayAudioClip(const Ref<AudioClip>& clip, const Vec3& position) override;
  void PlayAudioClip(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch) override;
};

}  // namespace zvInteraction
}  // namespace game
