#include "game/legacy/tyre_track_feeder.h"

#include "engine/physics/queries.h"
#include "game/legacy/procedural_meshes.h"

namespace game {

ZV_DESCRIBE(zvTyreTrackFeeder, "zvDepreciated") { ZV_FIELDS(track, groundLayers, reach); }

void zvTyreTrackFeeder::Frame() {
  constexpr float kLift = 0.02f;  // Metres that the track stands off the ground.
  if (!track) return;
  const Vec3 at = Owner()->Position();
  const auto hit = CastRay(at, -kUp, reach, groundLayers);
  if (!hit) return track->closeDraw();
  // The track's mesh lies in its own object's space.
  const Ref<SceneObject> mesh = track->Owner();
  track->updateVerts(mesh->PointToLocal(hit->point + hit->normal * kLift), mesh->DirectionToLocal(Owner()->Right()));
}

}  // namespace game
