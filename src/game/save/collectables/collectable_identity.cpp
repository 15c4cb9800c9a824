/*
 * Carries the collected state of one object, announces its changes through events, and decides
 * which receptacles may take it. Collecting sets the flag, fires OnCollect, hides the object
 * unless it was sent to a placement, then fires OnPostCollect. OnResolve fires from LateFrame once
 * scene loading is over.
 */
#include "game/save/collectables/collectable_identity.h"

#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/save/collectables/collectable_repository.h"

namespace game {

ZV_DESCRIBE(zvCollectablePlacement, "zvCollectables") { ZV_FIELDS(occupied); }
ZV_DESCRIBE(zvCollectableIdentity, "zvCollectables") {
  ZV_FIELDS(OnCollect, OnPostCollect, OnResolve, isUnique, isItem, collectableType, collectionParams,
            checkExtraParamater, extraParamater);
  ZV_OPERATIONS(CollectSimple, UnRegisterObject, ResolveStatus);
}
ZV_DESCRIBE(zvCollectableFile, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableLibrary, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableSet, "zvCollectables") { ZV_FIELDS(type, library); }

void zvCollectableIdentity::Collect() {
  // Set first, so that listeners see it collected.
  _collected = true;
  OnCollect();
  // Sits between the two events: an OnCollect listener can still send the object to a placement,
  // which keeps it from being hidden here.
  UnRegisterObject();
  OnPostCollect();
}

void zvCollectableIdentity::Collect(const Ref<zvCollectableRepository>& repository) {
  // Stored before collecting, so that listeners can already read the receptacle through repo().
  _repo = repository;
  Collect();
}

void zvCollectableIdentity::CollectSimple() {
  _collected = true;
  OnCollect();
  OnPostCollect();
}

void zvCollectableIdentity::UnRegisterObject() {
  if (isSetToPlacement) return;
  if (const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(Owner())) found->Hide();
}

void zvCollectableIdentity::SetToPlacement(const zvCollectablePlacement& placement) {
  LogInfo("SetToPlacement");
  isSetToPlacement = true;
  if (targetPlacement) {
    LogInfo("Set To clone Placement");
    targetPlacement->CloneLocation(placement);
  } else {
    LogInfo("Set To new Placement");
    targetPlacement.emplace();
    targetPlacement->CloneLocation(placement);
  }
}

// Only the microscope and key card receptacles insist on a type; the others leave the choice to
// the mask. A TOY is refused for KEY_CARD but passes here for BIN.
bool zvCollectableIdentity::IsValid(zvRepositoryType kind) const {
  if (kind == zvRepositoryType::MICROSCOPE) return collectableType == zvCollectableType::MICROSCOPE;
  if (kind == zvRepositoryType::KEY_CARD) return collectableType == zvCollectableType::KEY;
  return true;
}

bool zvCollectableIdentity::IsCollectableObject(const Ref<RigidBody>& body, zvCollectableParameters mask) {
  const Ref<zvCollectableIdentity> identity = body ? body->Owner()->Get<zvCollectableIdentity>() : nullptr;
  return identity && identity->IsValid(mask);
}

bool zvCollectableIdentity::IsCollectableObject(const Ref<RigidBody>& body,
                                                const Ref<zvCollectableRepository>& repository) {
  if (!body) return false;
  return IsCollectableObject(body->Owner()->Get<zvCollectableIdentity>(), repository);
}

bool zvCollectableIdentity::IsCollectableObject(const Ref<zvCollectableIdentity>& identity,
                                                const Ref<zvCollectableRepository>& repository) {
  if (!identity || !repository) return false;
  // The collectable decides whether this is compared; one that does not ask for it is not refused
  // over a receptacle's extra parameter.
  if (identity->checkExtraParamater && repository->extraParamter != identity->extraParamater) return false;
  if (!identity->IsValid(repository->repositoryType)) {
    LogInfo("repo not valid {}", EnumName(repository->repositoryType));
    return false;
  }
  // One shared bit is enough: a mask of Toy and Trophy (5) takes a Trophy (4) but not Rubbish (2).
  // A collectable left at Default (0) shares no bit with a mask.
  if (HasAny(repository->collectionMask, identity->collectionParams)) return true;
  LogInfo("repo not valid mask");
  return false;
}

void zvCollectableIdentity::LateFrame() {
  if (resolved || zvSceneLoading::IsLoading()) return;
  // Limits this automatic call to one; ResolveStatus fires the same event without touching the
  // flag.
  resolved = true;
  OnResolve();
}

}  // namespace game
