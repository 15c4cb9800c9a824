/*
 * Sorts bodies into square ground cells, with a separate grid for each body size, and can switch
 * whole cells of bodies on and off. A position becomes a plot, the plot's name is the key to a
 * zone in the manager's map, and the zone holds its bodies by id. Activators put the names of
 * their cells in the ranges; LateFrame turns those names and their neighbours into the set of
 * active zones, but returns early while allowClipping is false. The ranges need init() first,
 * which GetInstance, AddToZone, InitPlots and RequestZones call themselves.
 */
#include "game/mechanics/physics/physics_body_manager.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/core/objects/lod.h"
#include "game/core/objects/object.h"
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvBodyPlot, "") { ZV_FIELDS(x, y, z, name, stem); }

ZV_DESCRIBE(zvPhysicsBodyManager, "zvPhysicsV2") {}

ZV_DESCRIBE(zvPhysicsZoneActivator, "zvPhysicsV2") { ZV_FIELDS(linkToCamera); }

ZV_DESCRIBE(zvInteractiveBody, "zvPhysicsV2") {
  ZV_FIELDS(_physicsScale, _currentZone, centerTransform, updateAfterFrames);
}

ZV_DESCRIBE(zvPhysicsBody, "zvPhysicsV2") { ZV_FIELDS(objectType); }

namespace {

std::string ZoneName(const std::string& stem, int x, int z) {
  return stem + "_zone_" + std::to_string(x) + "_" + std::to_string(z);
}

/// Cell sizes in metres, smallest body first, by the quality level's name.
std::array<float, 4> CellSizes(std::string_view quality) {
  if (quality == "RaccoonCity" || quality == "LowFi") return {45, 95, 180, 600};
  if (quality == "Great" || quality == "Frogtastic") return {100, 245, 367, 500};
  if (quality == "Ultron") return {128, 350, 421, 800};
  return {30, 50, 80, 400};
}

}  // namespace

// Ranges and zones.

zvBodyPlot zvBodyRange::MakePlotAtLocation(const Vec3& location) const {
  return UpdatePlotWithLocation(nullptr, location);
}

// Dividing by the cell size and rounding down gives the index: with cells of 30 m, x = -45 gives
// 9998.5 and so 9998, z = 70 gives 10002, and the name ends in _zone_9998_10002.
zvBodyPlot zvBodyRange::UpdatePlotWithLocation(const zvBodyPlot* plot, const Vec3& location) const {
  constexpr float kShift = 10000;  // Keeps the indices of the world's cells positive.
  zvBodyPlot moved = plot ? *plot : zvBodyPlot{};
  moved.x = static_cast<int>(std::floor(location.x / range + kShift));
  moved.y = static_cast<int>(std::floor(location.y / range + kShift));
  moved.z = static_cast<int>(std::floor(location.z / range + kShift));
  moved.stem = name;
  moved.name = ZoneName(name, moved.x, moved.z);
  return moved;
}

// Neighbours are kept as names only; a zone for one of them exists once something asks
// GetZoneByPlot for it.
zvObjectZone::zvObjectZone(const zvBodyPlot& plot) : plot(plot) {
  const int x = plot.x;
  const int z = plot.z;
  for (const auto [i, k] : {std::pair{x - 1, z - 1},
                            {x, z - 1},
                            {x + 1, z - 1},
                            {x - 1, z},
                            {x + 1, z},
                            {x - 1, z + 1},
                            {x, z + 1},
                            {x + 1, z + 1}}) {
    neighbours.Add(ZoneName(plot.stem, i, k));
  }
}

// The id is the key, so it has to be set before the body comes here; a zvInteractiveBody starts
// with -1.
void zvObjectZone::AddBody(const Ref<Component>& body) {
  if (const zvIBody* each = zvIBody::Of(body)) objects.TryAdd(each->objectId(), body);
}

void zvObjectZone::RemoveBody(const Ref<Component>& body) {
  if (const zvIBody* each = zvIBody::Of(body)) objects.Remove(each->objectId());
}

void zvObjectZone::ActivateZone() {
  if (_zoneActive) return;
  bodyCount = 0;
  // Removing entries inside the loop would disturb the map being walked, so dead ones are
  // collected and removed afterwards.
  List<int> gone;
  for (const auto& [id, body] : objects) {
    zvIBody* each = zvIBody::Of(body);
    if (each && each->IsValid()) {
      each->ActivateBody();
      ++bodyCount;
    } else {
      gone.Add(id);
    }
  }
  for (const int id : gone) objects.Remove(id);
  _zoneActive = true;
}

void zvObjectZone::DeactivateZone() {
  if (!_zoneActive) return;
  bodyCount = 0;
  List<int> gone;
  for (const auto& [id, body] : objects) {
    zvIBody* each = zvIBody::Of(body);
    // An entry whose component is gone is dropped quietly; one that is still there but no longer
    // valid is logged as well.
    if (!each) {
      gone.Add(id);
    } else if (each->IsValid()) {
      each->DeactivateBody();
    } else {
      LogInfo("deactivate invalid removal");
      gone.Add(id);
    }
  }
  for (const int id : gone) objects.Remove(id);
  _zoneActive = false;
}

// Manager.

Ref<zvPhysicsBodyManager> zvPhysicsBodyManager::GetInstance() {
  const Ref<zvPhysicsBodyManager> manager = FindManager<zvPhysicsBodyManager>({.create = "zvPhysicsBodyManager"});
  if (manager) manager->init();
  return manager;
}

// Runs once, so the cell sizes stay those of the quality level found at the first call. Zone names
// hold indices that depend on the cell size, so changing a size later would leave existing zones
// under names that no longer match.
void zvPhysicsBodyManager::init() {
  if (inited) return;
  const std::array<float, 4> sizes = CellSizes(Quality::Current().name);
  // Same order as zvPhysicsScale, whose value Range uses as the index.
  const char* names[] = {"small", "medium", "large", "building"};
  for (int index = 0; index < 4; ++index) ranges[index] = zvBodyRange(names[index], sizes[index]);
  nextObjectId = 0;
  inited = true;
  allowClipping = false;
}

// The map leaves an empty pointer under a new name, which is filled here. Zones sit behind
// unique_ptr, so a returned reference stays good when the map grows.
zvObjectZone& zvPhysicsBodyManager::GetZoneByPlot(const zvBodyPlot& plot) {
  std::unique_ptr<zvObjectZone>& zone = zonesByName[plot.name];
  if (!zone) zone = std::make_unique<zvObjectZone>(plot);
  return *zone;
}

// Uses find because operator[] would leave an empty pointer behind for an unknown name, and
// LateFrame dereferences what it finds.
const zvObjectZone* zvPhysicsBodyManager::FindZone(const std::string& name) const {
  const auto found = zonesByName.find(name);
  return found == zonesByName.end() ? nullptr : found->second.get();
}

// Stores the new plot in the body, then makes the body match the state of its zone. A new zone is
// inactive, so its first body is switched off until the zone is activated. A body that changes
// cells has to go through RemoveFromZone first, as that finds the old zone by the stored plot.
std::string zvPhysicsBodyManager::AddToZone(const Ref<Component>& body) {
  zvIBody* each = zvIBody::Of(body);
  if (!each) return {};
  init();
  const zvBodyRange& range = Range(each->physicsScale());
  each->plot(range.UpdatePlotWithLocation(&each->plot(), each->objectPosition()));
  zvObjectZone& zone = GetZoneByPlot(each->plot());
  zone.AddBody(body);
  if (zone.zoneActive()) {
    each->ActivateBody();
  } else {
    each->DeactivateBody();
  }
  return zone.name();
}

void zvPhysicsBodyManager::RemoveFromZone(const Ref<Component>& body) {
  const zvIBody* each = zvIBody::Of(body);
  if (!each) return;
  const auto found = zonesByName.find(each->plot().name);
  if (found != zonesByName.end()) found->second->RemoveBody(body);
}

void zvPhysicsBodyManager::InitPlots(zvPhysicsZoneActivator& activator) {
  init();
  for (int index = 0; index < 4; ++index) activator.plots[index] = ranges[index].MakePlotAtLocation(activator.location);
}

void zvPhysicsBodyManager::RequestZones(zvPhysicsZoneActivator& activator) {
  init();
  for (int index = 0; index < 4; ++index) {
    zvBodyRange& range = ranges[index];
    zvBodyPlot& plot = activator.plots[index];
    plot = range.UpdatePlotWithLocation(&plot, activator.location);
    // Called to make the zone exist by the late pass, which reads the neighbours from it and skips
    // names without a zone.
    GetZoneByPlot(plot);
    range.activatedZones.AddUnique(plot.name);
    if (activator.currentZone != plot.name) {
      activator.currentZone = plot.name;
      range.isDirty = true;
    }
  }
}

// Example with one activator that moves from cell 10000 to 10001 along x: the three names at 9999
// are no longer wanted and their zones go off, the three at 10002 come on if they have zones, and
// the six shared ones stay as they are, since ActivateZone returns at once for an active zone.
void zvPhysicsBodyManager::LateFrame() {
  if (!inited || !allowClipping) return;
  for (zvBodyRange& range : ranges) {
    if (!range.isDirty) continue;
    List<std::string> wanted;
    for (const std::string& name : range.activatedZones) {
      if (!wanted.AddUnique(name)) continue;
      if (const zvObjectZone* zone = FindZone(name)) {
        for (const std::string& neighbour : zone->GetNeighbours()) wanted.AddUnique(neighbour);
      }
    }
    for (const std::string& name : range.currentZones) {
      if (wanted.Contains(name)) continue;
      if (const auto found = zonesByName.find(name); found != zonesByName.end()) found->second->DeactivateZone();
    }
    range.currentZones.Clear();
    for (const std::string& name : wanted) {
      const auto found = zonesByName.find(name);
      if (found == zonesByName.end()) continue;
      found->second->ActivateZone();
      range.currentZones.Add(name);
    }
    range.isDirty = false;
    range.activatedZones.Clear();
  }
}

// Activators.

void zvPhysicsZoneActivator::Started() {
  if (!linkToCamera) return;
  cam = Get<Camera>();
  if (!cam) {
    // Keeps Frame from asking for zones when the object carries no camera.
    linkToCamera = false;
    return;
  }
  location = Owner()->Position();
  SetPlots();
}

void zvPhysicsZoneActivator::Frame() {
  if (!linkToCamera || !cam || !cam->IsEnabled()) return;
  location = Owner()->Position();
  UpdateActivator();
}

// Fills the plots without requesting a zone; requests start with UpdateActivator.
void zvPhysicsZoneActivator::SetPlots() {
  if (activated) return;
  if (const auto manager = zvPhysicsBodyManager::GetInstance()) manager->InitPlots(*this);
  activated = true;
}

void zvPhysicsZoneActivator::UpdateActivator() {
  if (const auto manager = zvPhysicsBodyManager::GetInstance()) manager->RequestZones(*this);
}

// Interactive bodies.

Vec3 zvInteractiveBody::objectPosition() {
  // The position read is stored, and answered again if centerTransform is empty later.
  if (centerTransform) _objectPosition = centerTransform->Position();
  return _objectPosition;
}

// A false answer makes the zone drop the body the next time it is switched.
bool zvInteractiveBody::IsValid() {
  if (Owner()) return true;
  LogWarning("interactiveBody not valid- ");
  return false;
}

void zvInteractiveBody::ActivateBody() {
  if (!Owner()) return LogWarning("ActivateBody interactiveBody failed- ");
  Owner()->SetActive(true);
}

void zvInteractiveBody::DeactivateBody() {
  if (!Owner()) return LogWarning("DeactivateBody interactiveBody failed- ");
  Owner()->SetActive(false);
}

void zvInteractiveBody::AddToClipping() { zvPhysicsBodyManager::GetInstance(); }

// World bodies.

void zvPhysicsBody::Started() {
  const Ref<zvObject> obj = Owner()->GetOrAdd<zvObject>();
  // The type has to be in place before ForceInit sets the object up.
  obj->initOnStart = false;
  obj->objectType = objectType;
  obj->ForceInit();
  // LODBody stays empty when the object already carries one.
  if (!Get<zvLODBody>()) {
    LODBody = Owner()->Add<zvLODBody>();
    LODBody->Init();
  }
}

}  // namespace game
