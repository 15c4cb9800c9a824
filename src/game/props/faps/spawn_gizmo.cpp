#include "game/props/faps/spawn_gizmo.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/props/faps/faps_identity.h"

namespace game {

ZV_DESCRIBE(zvSpawnGizmo, "zvFAPS") {}

List<Ref<zvFAPSSpawnInfo>> zvSpawnGizmo::GetInteractingObjects(std::string_view sourceIdentity) const {
  List<Ref<zvFAPSSpawnInfo>> found;
  for (const Ref<Collider>& collider : OverlapSphere(Owner()->Position() + radius * kUp, radius)) {
    const Ref<zvFAPSSpawnInfo> info = zvFAPSSpawnInfo::ScanUpwardFromCollider(collider);
    if (info && info->source == sourceIdentity && !found.Contains(info)) found.Add(info);
  }
  return found;
}

}  // namespace game
