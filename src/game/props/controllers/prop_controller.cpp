/*
 * Connects a controller to its prop item's events once, and remembers the profile of the avatar
 * that holds the prop from attach to release. The handlers are virtual, so a subclass receives the
 * events by overriding them; the input and physics steps are not among the events joined here.
 */
#include "game/props/controllers/prop_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvPropController, "zvProps") { ZV_FIELDS(prop); }
ZV_DESCRIBE(zvLODPropController, "zvProps") {}
ZV_DESCRIBE(zvPropControllerComponent, "zvProps") { ZV_FIELDS(propController); }

void zvPropController::Init() {
  // Keeps the handlers from being added again on a second call, which also means that a prop
  // assigned after the first call is not subscribed.
  if (inited) return;
  inited = true;
  if (!prop) prop = Get<zvPropItem>();
  if (prop) {
    prop->OnAttach.Add(this, &Self::OnAttachProp);
    prop->OnRelease.Add(this, &Self::OnReleaseProp);
    prop->OnProcessLateUpdate.Add(this, &Self::ProcessLateUpdate);
    prop->OnProcessUpdate.Add(this, &Self::ProcessUpdate);
    prop->OnProcessPostIKUpdate.Add(this, &Self::ProcessPostIKUpdate);
    prop->OnEnterSeatedLocation.Add(this, &Self::OnEnterSeatedLocation);
    prop->OnExitSeatedLocation.Add(this, &Self::OnExitSeatedLocation);
  }
  if (const Ref<zvObject> object = zvObject::ScanUpwardForzvObject(Owner())) myObjId = object->id;
}

void zvPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  const Ref<zvAvatar> avatar = fixing ? fixing->avatar() : nullptr;
  const Ref<zvAvatarEntity> entity = avatar ? avatar->avatarEntity() : nullptr;
  // When no profile can be reached the previous id stays, since only a release clears it.
  if (entity && entity->profile) currentAvatarProfileId = entity->profile->avatarid;
}

void zvPropController::OnReleaseProp() { currentAvatarProfileId.clear(); }

bool zvPropController::holstered() const { return prop && prop->IsHolstered(); }

void zvLODPropController::Init() {
  // Tested before the base call, which sets inited itself; tested afterwards it would always be
  // true and InitLOD would never run.
  if (inited) return;
  zvPropController::Init();
  InitLOD();
}

void zvLODPropController::InitLOD() {
  obj = Get<zvObject>();
  if (const Ref<zvObjectLOD> lod = Get<zvObjectLOD>()) {
    lod->OnUpdateLODStatus.Add(this, &Self::OnUpdateLODStatus);
    lod->OnCull.Add(this, &Self::OnCull);
  }
}

}  // namespace game
