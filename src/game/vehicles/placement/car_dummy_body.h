#pragma once

#include "game/prelude.h"

namespace engine {
class ConfigurableJoint;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class zvCarController;
class zvFrogPlayer;

/// A parked frog car: a plain body that carries the car's paint, dents, missing parts, trailer and load. Entered at a
/// door or hit by a bullet, it makes its drivable car from `carPrefab` where it stands and hides itself; the mystery
/// toilet turns that car back into it.
class zvCarDummyBody : public Component {
  ZV_TYPE(zvCarDummyBody, Component);

 public:
  static constexpr float kSoundVolume = 1.5f;
  static constexpr float kSoundRange = 90;  ///< Metres.

  int selectedMaterialId = -1;  ///< -1 until a paint is chosen.
  List<Ref<Material>> materialOptions;
  Ref<Material> specialMaterial;
  bool useSpecialMaterial = false;
  List<Ref<Renderer>> skinElements;
  Ref<SceneObject> carPrefab;
  List<Ref<MeshRenderer>> matchDeformMeshes;    ///< Index for index with the drivable car's dented meshes.
  List<Ref<MeshCollider>> matchDeformColliders;  ///< Index for index with its dented collision meshes.
  Ref<Material> carSkin;
  Ref<zvCarController> activeCar;
  Ref<RigidBody> dummyBody;
  List<Ref<SceneObject>> detacthable;
  Ref<AudioClip> enterCarSound;
  Ref<AudioClip> exitCarSound;
  List<std::string> detatchedBodys;  ///< Names of the parts that are gone.
  bool useWorldSeat = false;
  Ref<SceneObject> seatLocation;
  Vec3 seatPosition{0};  ///< Not read.
  Quat seatRotation = kIdentity;  ///< Not read.
  bool hasTrailer = false;
  Ref<RigidBody> trailerBody;
  Ref<Material> trailerSkin;
  List<Ref<Renderer>> trailerSkinElements;
  bool useXmasLights = false;
  List<Ref<Renderer>> xmasLights;
  bool isTruck = false;
  int truckID = -1;
  List<Ref<SceneObject>> truckElements;
  float liftZoomPosition = 0;  ///< Metres that the drivable car's close-up camera point is lifted.
  Ref<ConfigurableJoint> cj;

  /// A frog gets in at the door `doorID`.
  void EnterCar(const Ref<zvFrogPlayer>& frog, int doorID);
  /// A bullet wakes the car without a driver.
  void ActivateCarByBullet();
  /// Makes the drivable car where this body stands.
  void ActivateCar();
  void SelectMaterial();
  void AssignSkin();
  void SetMaterialId(const Ref<Material>& material);
  Ref<Material> GetCarSkin() const { return carSkin; }
  Ref<Material> GetTrailerSkin() const { return trailerSkin; }
  void ResolveTruckElements(int truckId);
  void ReleaseJoint();
  void ReAttachJoint();
  void ActivateDummy();
  void DeactivateDummy();
  /// Every part of one of these names is gone for good.
  void ResolveAttachments(const List<std::string>& names);
  void AddBrokenJoint(const std::string& name) { detatchedBodys.Add(name); }
  bool isDetached(const std::string& name) const { return detatchedBodys.Contains(name); }
  void SetParked();
  void PlayOneTime2D(const Ref<AudioClip>& clip, float volume, float pitch);
  void MysteryToiletPassthrough();

  /// Paints each renderer: slots 1 and 2 of one with three or more, else its one material.
  static void Paint(const List<Ref<Renderer>>& renderers, const Ref<Material>& paint);

 protected:
  void Created() override;

 private:
  Ref<RigidBody> Body();
  /// Collision detection of the body and its trailer.
  void DetectCollisions(bool detect);
  void HideDummy();
};

}  // namespace game
