/*
 * Connects components to the level-of-detail events of the world object beside them. The base
 * subscribes to all three events, and its subclasses override the handlers: one moves the object
 * between lists, the other makes its body kinematic or dynamic.
 */
#include "game/core/objects/lod.h"

#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"

namespace game {

ZV_DESCRIBE(zvLOD, "zvSystem") {}

void zvLOD::Init() {
  if (!std::exchange(_inited, true)) InitLOD();
}

void zvLOD::InitLOD() {
  obj = Get<zvObject>();
  if (!obj) {
    LogError("{} needs a world object beside it", Label());
    return;
  }
  const Ref<zvObjectLOD> lod = obj->LOD();
  lod->OnUpdateLODStatus.Add(this, &Self::OnUpdateLODStatus);
  lod->OnCull.Add(this, &Self::OnCull);
  lod->OnUnCull.Add(this, &Self::OnUnCull);
}

void zvLOD::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) { ProcessLODChange(lod->currentLODLevel); }

ZV_DESCRIBE(zvLODCull, "zvSystem") {}

void zvLODCull::InitLOD() {
  Base::InitLOD();
  // Set after `LOD()` returns, because creating the LOD there sets this flag by whether the object
  // is a creature.
  if (obj) obj->LOD()->useBirdsEye = true;
}

void zvLODCull::OnCull(const Ref<zvObjectLOD>&) { obj->Cull(); }

void zvLODCull::OnUnCull(const Ref<zvObjectLOD>&) { obj->UnCull(); }

ZV_DESCRIBE(zvLODBody, "zvSystem") {}

Ref<RigidBody> zvLODBody::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvLODBody::InitLOD() {
  // Without a body there is nothing to hold still, so no event is subscribed to.
  if (body()) Base::InitLOD();
}

void zvLODBody::OnCull(const Ref<zvObjectLOD>&) {
  if (body()) _body->SetKinematic(true);
}

void zvLODBody::ProcessLODChange(int) {
  // The release hangs on the level event, not on un-culling, so the body stays kinematic until a
  // level is next reported.
  if (body()) _body->SetKinematic(false);
}

}  // namespace game
