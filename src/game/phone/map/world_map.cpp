/*
 * Divides the world into a grid of named zones and answers the phone's questions about it: which
 * icons to draw, how strong the signal is and which zones have been discovered. Items and masts
 * register themselves from coroutines after they start, and the tracking manager reports a zone
 * when its frog enters it. They reach the one map through GetInstance, which builds the grid on
 * first use. The zone code is the key that ties together the grid, the icons, the masts and the
 * saved list.
 */
#include "game/phone/map/world_map.h"

#include "game/avatar/avatar.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/phone/map/frog_tracking_manager.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvUtilitiesV2 {

ZV_DESCRIBE(zvMapZone, "zvUtilitiesV2") { ZV_FIELDS(x, z); }
ZV_DESCRIBE(zvMapIcon, "zvUtilitiesV2") { ZV_FIELDS(isStatic, mapCode, iconId, loc, parentTrans, id); }
ZV_DESCRIBE(zvWorldMapObject, "zvUtilitiesV2") {
  ZV_FIELDS(gridX, gridZ, totalX, totalZ, iconsId);
  ZV_OPERATIONS(CheckNewZone);
}
ZV_DESCRIBE(zvMapItem, "zvUtilitiesV2") { ZV_FIELDS(itemType, isStaticItem); }
ZV_DESCRIBE(zvPhoneSignalMast, "zvUtilitiesV2") {
  ZV_FIELDS(signalRange, strengthCurve, mapCode, influenceX, influenceZ);
}
ZV_DESCRIBE(zvFrogTrackingManager, "zvUtilitiesV2") { ZV_FIELDS(playerNum, isTracking, lastMapCode, trackingId); }

namespace {

template <class T>
bool Alive(const Ref<T>& ref) {
  return ref && !ref->IsDoomed();
}

// Column first, then row, so 3 and 12 give "3_12". Negative numbers are kept, so a place off the
// grid gets a code such as "-1_4", which no zone has.
std::string CodeOf(int x, int z) { return fmt::format("{}_{}", x, z); }

}  // namespace

// The zones.

bool zvMapZone::InRange(const zvMapZone& zone, int reachX, int reachZ) const {
  // The reach is counted along each axis by itself, so it covers a rectangle: from zone 5_5 a
  // reach of 2 both ways covers 3_3 to 7_7.
  return std::abs(zone.x - x) <= reachX && std::abs(zone.z - z) <= reachZ;
}

// The world map.

bool zvWorldMapObject::MapAvailable() {
  // A kept map that is doomed counts as none and the scenes are searched again. While there is no
  // map, each call repeats the search.
  if (!(*instance && !(*instance)->IsDoomed())) *instance = FindInScenes<zvWorldMapObject>();
  return static_cast<bool>(*instance);
}

Ref<zvWorldMapObject> zvWorldMapObject::GetInstance() {
  if (!MapAvailable()) return nullptr;
  if (!(*instance)->inited) (*instance)->init();
  return *instance;
}

void zvWorldMapObject::Destroyed() {
  // Another map that goes away must not clear the reference to the one in use.
  if (*instance == Ref<zvWorldMapObject>(this)) *instance = nullptr;
}

// Empties the icons, so it has to run before the first is added.
void zvWorldMapObject::init() {
  inited = true;
  mapIcons = {};
  // With the default sizes a zone is 19998 / 16 = 1249.875 units wide. A count of zero or less
  // would divide by zero, so the whole extent is taken instead.
  gridWidth = gridX > 0 ? totalX / static_cast<float>(gridX) : totalX;
  gridHeight = gridZ > 0 ? totalZ / static_cast<float>(gridZ) : totalZ;
  mapZones = {};
  for (int x = 0; x < gridX; ++x)
    for (int z = 0; z < gridZ; ++z) mapZones.Set(CodeOf(x, z), zvMapZone{.x = x, .z = z});
  List<std::string> zones;
  const Value saved = zvSaveDataManager::GetArrayList(zvSaveDataManager::MAP, kSavedList, 0, Value::MakeArray());
  if (saved.IsArray())
    for (const Value& item : saved.Items())
      if (item.IsText()) zones.Add(item.AsText());
  activeZones = std::move(zones);
}

// Needs the cell sizes that init sets. Columns count from the far x edge: local x 6000 and z 3000
// give 13998 / 1249.875 = 11.2 and 2.4, hence "11_2".
std::string zvWorldMapObject::GetMapCode(const Vec3& position) const {
  const Vec3 local = position - Owner()->Position();
  // Floor is needed because a bare cast rounds towards zero and would put a place just off the
  // edge into column 0 instead of -1.
  const int column = static_cast<int>(std::floor((totalX - local.x) / gridWidth));
  const int row = static_cast<int>(std::floor(local.z / gridHeight));
  return CodeOf(column, row);
}

const zvMapZone* zvWorldMapObject::GetMapZoneByCode(std::string_view code) const { return mapZones.Find(code); }

// The result is not clamped, so a position off the covered square gives values below 0 or above 1.
Vec2 zvWorldMapObject::GetUnitLocation(const Vec3& position) const {
  const Vec3 local = position - Owner()->Position();
  return {(totalX - local.x) / totalX, local.z / totalZ};
}

int zvWorldMapObject::AddMapIcon(std::string_view iconId, const Ref<SceneObject>& transform, bool isStatic) {
  if (!transform) return -1;
  const int id = iconsId++;
  mapIcons.Set(id, zvMapIcon{.isStatic = isStatic,
                             .mapCode = GetMapCode(transform->Position()),
                             .iconId = std::string(iconId),
                             .loc = transform->Position(),
                             .parentTrans = transform,
                             .id = id});
  return id;
}

void zvWorldMapObject::AddStaticMapIcon(std::string_view iconId, const Ref<SceneObject>& transform) {
  AddMapIcon(iconId, transform, true);
}

int zvWorldMapObject::AddMovingMapIcon(std::string_view iconId, const Ref<SceneObject>& transform) {
  return AddMapIcon(iconId, transform, false);
}

// For a moving icon GetMapIcons overwrites the position from its object, so a value set here lasts
// for static ones. An unknown id is ignored.
void zvWorldMapObject::UpdateMapIconLocation(int id, const Vec3& position) {
  if (zvMapIcon* icon = mapIcons.Find(id)) icon->loc = position;
}

bool zvWorldMapObject::MapIconExists(int id) const {
  const zvMapIcon* icon = mapIcons.Find(id);
  return icon && Alive(icon->parentTrans);
}

List<zvMapIcon> zvWorldMapObject::GetMapIcons() {
  List<zvMapIcon> shown;
  for (auto& [id, icon] : mapIcons) {
    // The icon stays in the map when it is passed over, so an inactive object's icon returns once
    // the object is active again.
    if (!MapIconExists(id) || !icon.parentTrans->IsActive()) continue;
    // Must come before the zone test, or a moving icon would be judged by the zone it was last
    // seen in. The icon is held by reference, so the fresh values are kept.
    if (!icon.isStatic) {
      icon.loc = icon.parentTrans->Position();
      icon.mapCode = GetMapCode(icon.loc);
    }
    if (activeZones && activeZones->Contains(icon.mapCode)) shown.Add(icon);
  }
  return shown;
}

void zvWorldMapObject::AddPhoneMast(const Ref<zvPhoneSignalMast>& mast) {
  if (!mast) return;
  if (!phoneMasts) phoneMasts.emplace();
  phoneMasts->Add(mast);
  AddStaticMapIcon("mast", mast->Owner());
}

// The strongest mast counts, not the sum. A position off the grid has no signal even close to a
// mast, and the cap holds back a curve that rises above 1.
float zvWorldMapObject::GetSignalStrength(const Vec3& position) const {
  if (!phoneMasts || phoneMasts->IsEmpty()) return 0;
  const zvMapZone* zone = GetMapZoneByCode(GetMapCode(position));
  if (!zone) return 0;
  float best = 0;
  for (const Ref<zvPhoneSignalMast>& mast : *phoneMasts)
    if (Alive(mast) && mast->InPollRange(zone)) best = std::max(best, mast->GetSignalStrength(position));
  return std::min(best, 1.0f);
}

// The code is not checked against the grid here; Frame does that before it calls. Updating the
// list in memory lets GetMapIcons show the zone at once.
void zvWorldMapObject::CheckNewZone(std::string_view code) {
  zvSaveDataManager::AddToArrayList(code, zvSaveDataManager::MAP, kSavedList);
  if (!activeZones) activeZones.emplace();
  activeZones->AddUnique(std::string(code));
}

// The things on the map.

void zvMapItem::Started() { Start(Register()); }

Routine zvMapItem::Register() {
  // The map may stand in a district that loads after this item's.
  do {
    co_await EndOfFrame();
  } while (zvSceneCompiler::IsLoading());
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  if (!map) co_return;
  if (isStaticItem) {
    map->AddStaticMapIcon(itemType, Owner());
  } else {
    map->AddMovingMapIcon(itemType, Owner());
  }
}

// The masts.

void zvPhoneSignalMast::Started() { Start(Register()); }

Routine zvPhoneSignalMast::Register() {
  co_await EndOfFrame();
  // Until this is set GetSignalStrength answers 0.
  sqrRange = signalRange * signalRange;
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  if (!map) co_return;
  map->AddPhoneMast(this);
  mapCode = map->GetMapCode(Owner()->Position());
  const zvMapZone* zone = map->GetMapZoneByCode(mapCode);
  // Copied, so the mast keeps no pointer into the map. A mast off the grid gets no zone and so
  // gives no signal.
  phoneZone = zone ? std::optional<zvMapZone>(*zone) : std::nullopt;
}

float zvPhoneSignalMast::GetSignalStrength(const Vec3& position) const {
  const Vec3 offset = position - Owner()->Position();
  const float squared = Dot(offset, offset);
  if (squared > sqrRange || sqrRange <= 0) return 0;
  // The curve is read by the squared ratio: at 1250 of a range of 2500 that is 0.25, not 0.5.
  return strengthCurve.Evaluate(squared / sqrRange);
}

bool zvPhoneSignalMast::InPollRange(const zvMapZone* zone) const {
  return zone && phoneZone && phoneZone->InRange(*zone, influenceX, influenceZ);
}

// The frog's tracking.

void zvFrogTrackingManager::init(int number) {
  playerNum = number;
  // Tracking starts only if a map exists at this moment; a later one needs another call.
  if (zvWorldMapObject::MapAvailable()) Start(Bind());
}

Routine zvFrogTrackingManager::Bind() {
  worldMapObject = zvWorldMapObject::GetInstance();
  isTracking = static_cast<bool>(worldMapObject);
  co_await EndOfFrame();
}

void zvFrogTrackingManager::Frame() {
  if (!isTracking || !Alive(worldMapObject)) return;
  // An avatar is where its body is, and discovers only while a player has it.
  const auto avatar = Get<zvAvatar>();
  if (avatar && !avatar->isControlledByPlayer) return;
  const std::string code = worldMapObject->GetMapCode(avatar ? avatar->location() : Owner()->Position());
  if (code == lastMapCode) return;
  // Noted for codes off the grid too, so that they are not looked up again every frame.
  lastMapCode = code;
  if (worldMapObject->GetMapZoneByCode(code)) worldMapObject->CheckNewZone(code);
}

}  // namespace game::zvUtilitiesV2
