/*
 * Keeps a parked car body painted and trades it for a drivable car. On creation a paint is settled
 * and put on the renderers. Entering at a door and being hit by a bullet share one path:
 * ActivateCar spawns carPrefab at this body's pose and keeps its controller in activeCar, the
 * caller then passes this body to that controller, and HideDummy comes last. The body is switched
 * off there, not destroyed, so ActivateDummy can show it again. A trailer is a rigid body of its
 * own, which has to be hidden, hitched and taken out of collisions together with the car.
 */
#include "game/vehicles/placement/car_dummy_body.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {

ZV_DESCRIBE(zvCarDummyBody, "zvVehicleV2") {
  ZV_FIELDS(selectedMaterialId, materialOptions, specialMaterial, useSpecialMaterial, skinElements, carPrefab,
            matchDeformMeshes, matchDeformColliders, carSkin, activeCar, dummyBody, detacthable, enterCarSound,
            exitCarSound, detatchedBodys, useWorldSeat, seatLocation, seatPosition, seatRotation, hasTrailer,
            trailerBody, trailerSkin, trailerSkinElements, useXmasLights, xmasLights, isTruck, truckID, truckElements,
            liftZoomPosition, cj);
  ZV_OPERATIONS(EnterCar, ActivateCarByBullet, ActivateCar, SelectMaterial, AssignSkin, SetMaterialId, GetCarSkin,
                GetTrailerSkin, ResolveTruckElements, ReleaseJoint, ReAttachJoint, ActivateDummy, DeactivateDummy,
                AddBrokenJoint, isDetached, SetParked, MysteryToiletPassthrough);
  // A round that hits the parked body wakes the car.
  describe.AddOperation("HitByBullet", &Self::ActivateCarByBullet);
}

namespace {

/// The stream of paints, one per parked body, so that a car's paint never moves another's draws.
Random PaintChance(const Component& body) {
  // The generator is built afresh on each call, so its first draw repeats for as long as the
  // body's label and serial stay the same.
  return Random(std::hash<std::string>{}(body.Owner()->Label()) ^ body.Serial());
}

/// A trailer's joint, when it holds a body: free in every way, or hitched with its linear motions locked and its
/// angular ones limited.
void Hitch(const Ref<ConfigurableJoint>& joint, bool hitched) {
  if (!joint || !joint->ConnectedBody()) return;
  joint->SetLinearMotion(hitched ? JointMotion::Locked : JointMotion::Free);
  joint->SetAngularMotion(hitched ? JointMotion::Limited : JointMotion::Free);
}

// An index outside the list hides everything: with three variants, shown = 1 leaves the middle one
// on, while shown = -1 matches none and switches all three off.
void ShowOnly(const List<Ref<SceneObject>>& variants, int shown) {
  for (int i = 0; i < variants.Count(); ++i) {
    if (variants[i]) variants[i]->SetActive(i == shown);
  }
}

}  // namespace

void zvCarDummyBody::Paint(const List<Ref<Renderer>>& renderers, const Ref<Material>& paint) {
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    // With three or more slots, slot 0 and those from 3 up keep their own materials.
    if (renderer->SharedMaterials().Count() >= zvCarController::kPaintSlotsFrom) {
      renderer->SetSharedMaterial(paint, 1);
      renderer->SetSharedMaterial(paint, 2);
    } else {
      // This replaces the whole list, so a renderer with two slots is left with one material.
      renderer->SetSharedMaterials({paint});
    }
  }
}

void zvCarDummyBody::Created() {
  // The special material bypasses the draw, so selectedMaterialId keeps whatever value it had.
  if (useSpecialMaterial && specialMaterial) {
    carSkin = specialMaterial;
  } else {
    SelectMaterial();
  }
  AssignSkin();
  if (useWorldSeat && seatLocation) {
    seatPosition = seatLocation->Position();
    seatRotation = seatLocation->Rotation();
  }
}

Ref<RigidBody> zvCarDummyBody::Body() {
  if (!dummyBody) dummyBody = Get<RigidBody>();
  return dummyBody;
}

void zvCarDummyBody::SelectMaterial() {
  if (materialOptions.IsEmpty()) return;
  const int drawn = PaintChance(*this).Range(0, materialOptions.Count());
  // Only -1 gives way to the draw. With 2 already stored, the drawn number is ignored and
  // materialOptions[2] becomes the paint; an id outside the list leaves carSkin as it was.
  if (selectedMaterialId == -1) selectedMaterialId = drawn;
  if (materialOptions.HasIndex(selectedMaterialId)) carSkin = materialOptions[selectedMaterialId];
}

// If the material is listed twice, the last index wins. If it isn't listed, the old id stays, and
// an id of -1 is then drawn at random. The renderers change only when AssignSkin runs afterwards.
void zvCarDummyBody::SetMaterialId(const Ref<Material>& material) {
  for (int i = 0; i < materialOptions.Count(); ++i) {
    if (materialOptions[i] == material) selectedMaterialId = i;
  }
  SelectMaterial();
}

void zvCarDummyBody::AssignSkin() {
  if (!carSkin) return;
  Paint(skinElements, carSkin);
  // Called for its side effect: it fills dummyBody if that is still empty.
  Body();
  if (hasTrailer) {
    if (trailerSkin) Paint(trailerSkinElements, trailerSkin);
    for (const auto& light : xmasLights) {
      if (light) light->SetEnabled(useXmasLights);
    }
  }
  // Switches the chosen load on without hiding the others; ResolveTruckElements does both.
  // HasIndex screens out the default truckID of -1.
  if (isTruck && truckElements.HasIndex(truckID) && truckElements[truckID]) truckElements[truckID]->SetActive(true);
}

void zvCarDummyBody::ResolveTruckElements(int truckId) {
  truckID = truckId;
  if (isTruck) ShowOnly(truckElements, truckID);
}

void zvCarDummyBody::DetectCollisions(bool detect) {
  if (const auto body = Body()) body->SetDetectCollisions(detect);
  if (hasTrailer && trailerBody) trailerBody->SetDetectCollisions(detect);
}

void zvCarDummyBody::SetHitch(bool hitched) {
  // The joint is looked up on the trailer once and kept in cj. Without a trailer cj stays null,
  // which Hitch accepts and ignores.
  if (!cj && trailerBody) cj = trailerBody->Get<ConfigurableJoint>();
  Hitch(cj, hitched);
}

void zvCarDummyBody::ReleaseJoint() {
  SetHitch(false);
  DetectCollisions(false);
}

void zvCarDummyBody::ReAttachJoint() {
  SetHitch(true);
  DetectCollisions(true);
}

void zvCarDummyBody::ActivateDummy() {
  if (hasTrailer && trailerBody) trailerBody->Owner()->SetActive(true);
  Owner()->SetActive(true);
}

void zvCarDummyBody::DeactivateDummy() { HideDummy(); }

void zvCarDummyBody::HideDummy() {
  if (hasTrailer && trailerBody) trailerBody->Owner()->SetActive(false);
  Owner()->SetActive(false);
}

void zvCarDummyBody::EnterCar(const Ref<zvFrogPlayer>& frog, int doorID) {
  // Has to run first, because it fills activeCar.
  ActivateCar();
  if (activeCar) activeCar->EnterFrog(this, frog, doorID);
  HideDummy();
}

void zvCarDummyBody::ActivateCarByBullet() {
  ActivateCar();
  if (activeCar) activeCar->CloneCar(this);
  HideDummy();
}

void zvCarDummyBody::ActivateCar() {
  PlayOneTime2D(enterCarSound, kSoundVolume, 1);
  // The new car is created in the same spot, so this body and its trailer stop colliding before it
  // appears.
  DetectCollisions(false);
  LogInfo("ACTIVATE CAR ");
  if (!carPrefab) return;

  // The prefab is shared, so its scale is only borrowed: it takes this body's scale for the copy
  // and gets its own back straight after. Otherwise later cars would inherit this one's size.
  const Vec3 templateScale = carPrefab->LocalScale();
  carPrefab->SetLocalScale(Owner()->LocalScale());
  const Ref<SceneObject> car = Instantiate(carPrefab, Owner()->Position(), Owner()->Rotation());
  carPrefab->SetLocalScale(templateScale);
  activeCar = car ? car->Get<zvCarController>() : nullptr;
  if (!activeCar) return;
  activeCar->truckID = truckID;
  if (liftZoomPosition != 0) activeCar->AdjustZoomPosition(liftZoomPosition);

  const Ref<RigidBody> trailer = activeCar->hasTrailer ? activeCar->trailerBody : nullptr;
  if (hasTrailer) {
    LogInfo("locate trailer then sove the CJ");
    // Frees the parked trailer's own hitch; the new car's trailer is hitched further down.
    SetHitch(false);
    if (trailer && trailerBody) {
      // Kinematic while it is being placed, so that forces and its joint can't move it before the
      // chassis is in position too.
      trailer->SetKinematic(true);
      trailer->Owner()->SetPose(trailerBody->Position(), trailerBody->Rotation());
    }
  }
  const Ref<RigidBody> chassis = activeCar->chassisBody();
  const Ref<RigidBody> parked = Body();
  if (chassis) {
    const Ref<SceneObject> from = parked ? parked->Owner() : Owner();
    chassis->Owner()->SetPose(from->Position(), from->Rotation());
  }
  if (hasTrailer && trailer) {
    // The hitch locks linear motion, so it is closed only now that trailer and chassis both stand
    // at their parked poses.
    trailer->SetKinematic(false);
    Hitch(trailer->Get<ConfigurableJoint>(), true);
  }
  if (chassis) chassis->SetKinematic(false);
}

// Goes through every part for each name, so two parts sharing a name are both destroyed while the
// name is recorded once. A name that matches no part here isn't recorded.
void zvCarDummyBody::ResolveAttachments(const List<std::string>& names) {
  for (const auto& name : names) {
    for (const auto& part : detacthable) {
      if (!part || part->Name() != name) continue;
      if (!isDetached(name)) AddBrokenJoint(name);
      Destroy(part);
    }
  }
}

void zvCarDummyBody::SetParked() {
  // A parked body always meets the world again, with a trailer or without.
  DetectCollisions(true);
  if (Get<zvObject>()) LogInfo("VEHICLE WANTS TO PARK.... ");
  PlayOneTime2D(exitCarSound, kSoundVolume, 1);
}

void zvCarDummyBody::PlayOneTime2D(const Ref<AudioClip>& clip, float volume, float pitch) {
  if (!clip) return;
  // The sound gets its own object beside this body, not under it, so it plays on when HideDummy
  // switches the body off.
  const Ref<SceneObject> shot = SceneObject::Create("One shot audio", Owner()->Parent());
  shot->SetPosition(Owner()->Position());
  const auto source = shot->Add<AudioSource>();
  source->clip = clip;
  // Worked out once, at the start. A distance factor of 0.5 with kSoundVolume of 1.5 gives 0.75.
  source->volume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kSoundRange) * volume;
  source->pitch = pitch;
  source->Play();
  // The clip's length equals its playing time at pitch 1, which is what the calls in this class
  // pass.
  Destroy(shot, clip->Length());
}

void zvCarDummyBody::MysteryToiletPassthrough() {
  const auto flushed = Get<zvMysteryToiletObject>();
  const auto toilet = zvMysteryToiletController::GetInstance();
  if (!flushed || !flushed->replacePrefab || !toilet) return;
  const Ref<SceneObject> spawn = toilet->pipeSpawnLocation ? toilet->pipeSpawnLocation : toilet->Owner();
  const auto replacement = flushed->replacePrefab->Get<zvCarDummyBody>();
  const int templateId = replacement ? replacement->selectedMaterialId : -1;
  // Lends this car's paint id to the prefab so that the copy starts with it, then puts the
  // prefab's own id back. With paint 2 here and -1 on the prefab, the copy carries 2 and the
  // prefab returns to -1.
  if (replacement) replacement->selectedMaterialId = selectedMaterialId;
  const Ref<SceneObject> made = Instantiate(flushed->replacePrefab, spawn->Position(), spawn->Rotation());
  if (replacement) replacement->selectedMaterialId = templateId;
  if (made) {
    if (const auto breakable = made->GetInChildren<zvPhysicsV2::zvBreakableObject>(Inactive::Include)) {
      breakable->SetInvincible(zvMysteryToiletObject::kInvincibleSeconds);
    }
    // What broke off stays gone in every later copy of the car, this new body's too.
    if (const auto body = made->Get<zvCarDummyBody>()) body->ResolveAttachments(detatchedBodys);
  }
  Destroy(Owner());
}

}  // namespace game
