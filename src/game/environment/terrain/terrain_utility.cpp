/*
 * Answers how high the ground is and which terrain layer covers it, and floats a creature by that
 * height. Heights are asked of the terrain or a ray each time, while layers come from a copy of
 * the weights that Init takes once. Each late frame the water level component measures the ground
 * under its body, switches terrain collision on for a leap and off again later, and hands the
 * level to the buoyancies at intervals.
 */
#include "game/environment/terrain/terrain_utility.h"

#include "engine/physics/physics_material.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/terrain.h"
#include "engine/render/terrain_data.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/ignore_terrain_collider.h"

namespace game {

ZV_DESCRIBE(zvTerrainCollider, "zvEnvironment") { ZV_FIELDS(pMat, tD); }

ZV_DESCRIBE(zvTerrainUtility, "zvEnvironment") {}

ZV_DESCRIBE(zvTerrainWaterlevel, "zvEnvironment") {
  ZV_FIELDS(buoyancys, updateWaterLevelFrequency, popTerrainHeight, ignoreTerrain, mainBody);
}

namespace {

Ref<Terrain> ActiveTerrain() {
  const List<Ref<Terrain>> terrains = Terrain::All();
  return terrains.IsEmpty() ? nullptr : terrains.First();
}

}  // namespace

float zvTerrainUtility::GroundHeight(const Vec3& point) {
  constexpr float kProbeTop = 400;
  constexpr float kProbeLength = 500;
  if (const auto terrain = ActiveTerrain()) return terrain->HeightAt(point);
  // The ray ignores the point's own height. It starts at 400 and runs 500 down, so it finds ground
  // between 400 and -100.
  const auto hit = CastRay({point.x, kProbeTop, point.z}, -kUp, kProbeLength, LayerMask::Named({"Terrain"}));
  return hit ? hit->point.y : 0;
}

Ref<zvTerrainUtility> zvTerrainUtility::GetInstance() {
  Ref<zvTerrainUtility> utility = FindInScenes<zvTerrainUtility>();
  if (!utility) utility = SceneObject::Create("zvTerrainUtility")->Add<zvTerrainUtility>();
  // A utility made just now may not have started yet, so it is set up here; its later Init returns
  // at once.
  utility->Init();
  return utility;
}

void zvTerrainUtility::Init() {
  if (inited) return;
  // Set before the terrain is looked for, so a failed attempt is not repeated.
  inited = true;
  const auto terrain = ActiveTerrain();
  if (!terrain || !terrain->data) return;
  mTerrainData = terrain->data;
  const TerrainData& data = *mTerrainData;
  alphamapWidth = alphamapHeight = data.resolution;
  mNumTextures = std::max(data.layers.Count(), 1);
  // The cast comes first so that the whole product is worked out in size_t, beyond the range of
  // int.
  mSplatmapData.assign(static_cast<size_t>(alphamapWidth) * alphamapHeight * mNumTextures, 0);
  for (int z = 0; z < alphamapHeight; ++z) {
    for (int x = 0; x < alphamapWidth; ++x) {
      for (int layer = 0; layer < mNumTextures; ++layer) {
        // Layers of one sample lie side by side. With width 512 and 4 layers, x 3, z 2, layer 1 is
        // at (2 * 512 + 3) * 4 + 1 = 4109. GetTerrainIdAtPosition must use the same order.
        mSplatmapData[(static_cast<size_t>(z) * alphamapWidth + x) * mNumTextures + layer] =
            data.SampleWeight(x, z, layer);
      }
    }
  }
}

Vec3 zvTerrainUtility::ConvertToSplatMapCoordinate(const Vec3& position) const {
  const auto terrain = ActiveTerrain();
  if (!terrain || !terrain->data) return kZero;
  const Vec3 corner = terrain->Owner()->Position();
  const Vec3 size = terrain->data->size;
  // Measured from the terrain's corner: with the corner at -500, size 1000 and width 512, x 0
  // falls on sample 256.
  return {(position.x - corner.x) / size.x * static_cast<float>(alphamapWidth), 0,
          (position.z - corner.z) / size.z * static_cast<float>(alphamapHeight)};
}

int zvTerrainUtility::GetTerrainIdAtPosition(const Vec3& position) const {
  if (!ActiveTerrain() || mNumTextures == 0 || mSplatmapData.empty()) return 0;
  const Vec3 at = ConvertToSplatMapCoordinate(position);
  const auto x = static_cast<int>(at.x);
  const auto z = static_cast<int>(at.z);
  // The lower bounds are tested before truncation, since -0.4 would become 0 and pass for the
  // first sample.
  if (at.x < 0 || at.z < 0 || x >= alphamapWidth || z >= alphamapHeight) return 0;
  // Any weight is enough: 0.9 on layer 0 and 0.1 on layer 1 give 1. Layer 0 is the answer when no
  // other has weight.
  for (int layer = mNumTextures - 1; layer > 0; --layer) {
    if (mSplatmapData[(static_cast<size_t>(z) * alphamapWidth + x) * mNumTextures + layer] > 0) return layer;
  }
  return 0;
}

Vec3 zvTerrainWaterlevel::GetLocationAtTransform(const Ref<SceneObject>& transform) {
  if (!transform) return kZero;
  const Vec3 at = transform->Position();
  return {at.x, zvTerrainUtility::GroundHeight(at), at.z};
}

void zvTerrainWaterlevel::Started() {
  hitTerrainSex = lastBroadCast = Clock::Now();
  // Inactive ones are included, so that a buoyancy switched on later also gets the level.
  buoyancys = GetAllInChildren<zvBuoyancy>(Inactive::Include);
}

void zvTerrainWaterlevel::LateFrame() {
  constexpr float kGroundedTime = 15;  // Seconds that a leap lets the creature meet the terrain.
  const float now = Clock::Now();
  currentHeight = 0;
  // Expiry is checked before the leap, so a creature still high enough after 15 seconds gets its
  // collider back in the same frame, with a new start time.
  if (grounded && now - hitTerrainSex > kGroundedTime) {
    if (ignoreTerrain) ignoreTerrain->IgnoreTerrainCollider();
    grounded = false;
  }
  if (!mainBody) return;
  const Vec3 at = mainBody->Position();
  // Ground below 0 counts as 0. Over ground at 12 with the default margin of 2, the creature must
  // rise above 14 to meet the terrain.
  currentHeight = std::max(zvTerrainUtility::GroundHeight(at), 0.0f);
  if (at.y > currentHeight + popTerrainHeight && !grounded) {
    if (ignoreTerrain) ignoreTerrain->ActivateTerrainCollider();
    hitTerrainSex = now;
    grounded = true;
  }
  if (now - lastBroadCast > updateWaterLevelFrequency) {
    for (const auto& buoyancy : buoyancys) {
      if (buoyancy) buoyancy->FloatOnGroundLevel(currentHeight);
    }
    lastBroadCast = now;
  }
}

}  // namespace game
