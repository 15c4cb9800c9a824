/*
 * Works out the surface height of each body of water and registers it with the water manager. On
 * start a body finds its zone and joins the manager's list; the derived kind then settles from its
 * flags and the saved settings whether it has waves. It keeps a wave material only if it does, so
 * an empty material means flat water afterwards.
 */
#include "game/environment/water/water_interface.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/waves.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/water/water_surface.h"
#include "game/environment/zones/water_zone.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvWaterInterface, "zvEnvironment") { ZV_FIELDS(waterZone); }

ZV_DESCRIBE(WaterInterface, "") { ZV_FIELDS(timeOffset, waterDefaultLevel, forceFlat, use_tesk, use_nerro); }

// Without a zone it holds no position, and the manager passes it over.
bool zvWaterInterface::IsInZone(const Vec3& position) { return waterZone && waterZone->IsValid(position); }

void zvWaterInterface::Started() {
  if (!waterZone) waterZone = Get<zvWaterZone>();
  zvWaterManager::RegisterNewInterface(this);
  LogInfo("REGISTERED WATER INTERFACE");
}

float WaterInterface::GetWaterHeightAtLocation(const Vec3& position) {
  if (forceFlat || use_tesk || !_waterMaterial) return _waterHeightOffset;
  return _waterHeightOffset + Waves(*_waterMaterial, Clock::Now() + timeOffset).HeightAt(position);
}

void WaterInterface::Started() {
  Base::Started();
  // Must come before `StartWaterInterface`, which allows waves only once `use_tesk` is known to be
  // off.
  SetUpAlternativeWater();
  StartWaterInterface();
}

void WaterInterface::SetUpAlternativeWater() {
  constexpr float kEverywhere = 100000;
  use_tesk = use_tesk || zvSaveSystem::GetSettingBool("allow_tesk", false);
  if (!use_tesk) return;
  GetOrAdd<RigidBody>()->SetKinematic(true);
  // A sphere that is already there keeps its own radius and trigger setting.
  if (Get<SphereCollider>()) return;
  const auto trigger = Owner()->Add<SphereCollider>();
  trigger->SetTrigger(true);
  trigger->SetRadius(kEverywhere);
}

void WaterInterface::StartWaterInterface() {
  // Read once, so the level does not follow the object if it moves later.
  _waterHeightOffset = Owner()->Position().y;
  use_nerro = (use_nerro || zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_NERRO, false)) &&
              !forceFlat && !use_tesk;
  const auto surface = Get<WaterSurface>();
  if (!surface) return;
  // What is seen must be what things float on.
  surface->SetCalm(!use_nerro);
  if (!use_nerro) return;
  _waterMaterial = surface->WaveMaterial();
  if (!_waterMaterial) LogError("Nerro water object does not contain a mesh renderer or material.");
}

}  // namespace game
