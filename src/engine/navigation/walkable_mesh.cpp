/*
 * Builds a Detour mesh from world triangles, tile by tile, with Recast. BuildWalkableMesh lays a
 * grid over the world and lets worker threads draw tile numbers from a shared counter. For each
 * number a TileBuilder finds the floors, traces polygons around them and packs these into bytes
 * for Detour. Recast's working memory comes from a scratch store of the thread, emptied after each
 * tile. Once all workers have ended, the calling thread alone adds the tiles to the mesh.
 */
#include "engine/navigation/walkable_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/navigation/scratch_memory.h"

namespace engine {
namespace {

constexpr int kTileCells = 96;
constexpr float kCellHeight = 0.1f;
constexpr unsigned short kWalkFlag = 1;

// Named areas are numbered below RC_WALKABLE_AREA, which is left for plain ground; RC_NULL_AREA,
// 0, is not walkable.
static_assert(kMostNamedAreas + 1 == RC_WALKABLE_AREA);

/// Where the builder on this thread keeps the working memory of its tile, if a builder runs on it.
thread_local ScratchMemory* tileMemory = nullptr;

// Recast's allocation hooks hold for the whole process, so a thread without a builder falls back
// to malloc.
void* TakeBuildMemory(size_t bytes, rcAllocHint /*lifetime*/) {
  return tileMemory ? tileMemory->Take(bytes) : std::malloc(bytes);
}

void GiveBackBuildMemory(void* memory) {
  // Scratch memory goes back all at once, when the tile is done.
  if (!tileMemory || !tileMemory->Holds(memory)) std::free(memory);
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Bytes allocated by Detour, to be freed with dtFree unless a mesh takes them over. Null stands
// for a tile without ground.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

/// Whether `point` lies behind every triangle of the solid.
bool IsBehindAllFaces(const WalkableSource::Solid& solid, const Vec3& point, float slack) {
  for (size_t first = 0; first < solid.corners.size(); first += 3) {
    const Vec3* corner = &solid.corners[first];
    // With a normal of unit length the product is the distance in front of the face, in the units
    // of the world, so slack is one too.
    if (Dot(Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0])), point - corner[0]) > slack) return false;
  }
  return true;
}

// Convex means that no corner lies in front of any face. The test takes corners times triangles,
// at most 300 × 100, hence the limit.
bool IsSimpleAndConvex(const WalkableSource::Solid& solid) {
  constexpr size_t kMostCorners = 300;
  constexpr float kSlack = 0.01f;
  return solid.corners.size() <= kMostCorners && std::ranges::all_of(solid.corners, [&](const Vec3& corner) {
           return IsBehindAllFaces(solid, corner, kSlack);
         });
}

/// Runs the stages of the build for one square of the world.
class TileBuilder {
 public:
  TileBuilder(const WalkableSource& source, const Bounds& world, int column, int row)
      : _source(source), _column(column), _row(row) {
    // With cells of 0.25 and a clearance of 0.4, a tile is 24 m wide and its border 5 cells, or
    // 1.25 m. Column 1 then covers 22.75 to 49.25 m from the world's edge, overlapping its
    // neighbours.
    const Vec3 tile(kTileCells * source.cellSize, 0, kTileCells * source.cellSize);
    const Vec3 border(_border * source.cellSize, 0, _border * source.cellSize);
    _min = world.Min() + tile * Vec3(column, 0, row) - border;
    _max = _min + tile + 2.0f * border + Vec3(0, world.Size().y, 0);
    for (const WalkableSource::Solid& solid : source.solids) {
      if (solid.bounds.Intersects(Bounds::FromMinMax(_min, _max))) _solids.push_back(&solid);
    }
  }

  // Each stage needs the result of the one before, so the first failure ends the tile with empty
  // data.
  TileData Build() { return !_solids.empty() && FindFloors() && TracePolygons() ? Pack() : TileData{}; }

 private:
  bool FindFloors() {
    const int cells = kTileCells + 2 * _border;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&_context, *field, cells, cells, &_min.x, &_max.x, _source.cellSize, kCellHeight))
      return false;
    for (const WalkableSource::Solid* solid : _solids) Rasterize(*solid, *field);
    // Low steps become walkable first; the ledge filter must come after, or this one would undo
    // part of its work.
    rcFilterLowHangingWalkableObstacles(&_context, _climb, *field);
    rcFilterLedgeSpans(&_context, _height, _climb, *field);
    rcFilterWalkableLowHeightSpans(&_context, _height, *field);
    if (!rcBuildCompactHeightfield(&_context, _height, _climb, *field, *_floors)) return false;

    for (const WalkableSource::Solid* solid : _solids) {
      // In a lower solid the space inside is less than the headroom, and the height filter has
      // already dropped such floors.
      if (solid->bounds.Size().y > _source.headroom && IsSimpleAndConvex(*solid)) RemoveFloorsInside(*solid);
    }
    // Blocked areas are cut out before the erosion, so that clearance is kept from them as from
    // walls. Named areas follow it and get no such margin; marking does not bring back ground that
    // is already gone.
    MarkAreas(/*walkable=*/false);
    if (!rcErodeWalkableArea(&_context, _radius, *_floors)) return false;
    MarkAreas(/*walkable=*/true);
    return true;
  }

  void Rasterize(const WalkableSource::Solid& solid, rcHeightfield& field) {
    // At 45 degrees the limit is 0.71: a slope of 30 has a normal with y 0.87 and passes, one of
    // 60 has 0.5 and does not. Faces that look down fail too, so winding matters. Failing
    // triangles are still rasterized, as obstacles.
    const float flattest = std::cos(Radians(_source.steepestSlope));
    for (size_t first = 0; first < solid.corners.size(); first += 3) {
      const Vec3* corner = &solid.corners[first];
      const bool isFloor = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0])).y > flattest;
      rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x,
                          isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, field, _climb);
    }
  }

  /// Only surfaces are rasterized, so a house that is one box would have a room inside for destinations to land in.
  void RemoveFloorsInside(const WalkableSource::Solid& solid) {
    const Vec3 cell(_source.cellSize, kCellHeight, _source.cellSize);
    const glm::ivec3 last(_floors->width - 1, 0, _floors->height - 1);
    // The solid may reach beyond this tile, so its range of cells is cut to the grid.
    const glm::ivec3 from = glm::max(glm::ivec3((solid.bounds.Min() - _min) / cell), 0);
    const glm::ivec3 to = glm::min(glm::ivec3((solid.bounds.Max() - _min) / cell), last);
    for (int z = from.z; z <= to.z; ++z) {
      for (int x = from.x; x <= to.x; ++x) {
        const rcCompactCell& column = _floors->cells[x + z * _floors->width];
        for (int span = column.index; span < column.index + column.count; ++span) {
          // Tested a step's height above the floor, at the middle of the cell: ground that the
          // solid stands on then lies inside it, while the floor on its top lies outside and
          // stays.
          const Vec3 knee = _min + cell * Vec3(x + 0.5f, _floors->spans[span].y + _climb, z + 0.5f);
          if (solid.bounds.Contains(knee) && IsBehindAllFaces(solid, knee, 0)) _floors->areas[span] = RC_NULL_AREA;
        }
      }
    }
  }

  void MarkAreas(bool walkable) {
    for (const WalkableSource::Area& area : _source.areas) {
      // Takes the blocked areas in one pass and the named ones in the other. Where named areas
      // overlap, the later one wins.
      if ((area.number != RC_NULL_AREA) != walkable) continue;
      rcMarkConvexPolyArea(&_context, &area.outline[0].x, static_cast<int>(area.outline.size()), area.bounds.Min().y,
                           area.bounds.Max().y, static_cast<unsigned char>(area.number), *_floors);
    }
  }

  bool TracePolygons() {
    // These scale with the cell size: at 0.25 m, 64 cells are 4 square metres, 400 are 25, and an
    // edge of 48 is 12 m.
    constexpr int kSmallestIsland = 64;      // Cells.
    constexpr int kLargestMerged = 400;      // Cells.
    constexpr float kOutlineError = 1.3f;    // Cells.
    constexpr int kLongestEdge = 48;         // Cells.
    constexpr float kHeightSampling = 1.5f;  // Metres.
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildDistanceField(&_context, *_floors) &&
           rcBuildRegions(&_context, *_floors, _border, kSmallestIsland, kLargestMerged) &&
           rcBuildContours(&_context, *_floors, kOutlineError, kLongestEdge, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) &&
           rcBuildPolyMeshDetail(&_context, *_polygons, *_floors, kHeightSampling, kCellHeight, *_heights);
  }

  TileData Pack() {
    // Detour's query filter passes over polygons that have no flag set.
    std::fill_n(_polygons->flags, _polygons->npolys, kWalkFlag);
    std::vector<Vec3> linkEnds;
    std::vector<unsigned char> linkWays;
    // Each tile is offered all links; Detour stores a link only in the tile where it starts.
    for (const WalkableSource::Link& link : _source.links) {
      linkEnds.insert(linkEnds.end(), {link.start, link.end});
      linkWays.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    // The mesh ends a clearance short of walls and edges, so twice that lets a link placed right
    // at an edge still connect. These vectors must outlive the call below, as the parameters only
    // point into them.
    const std::vector<float> linkReach(linkWays.size(), 2 * _source.clearance);
    const std::vector<unsigned short> linkFlags(linkWays.size(), kWalkFlag);
    const std::vector<unsigned char> linkAreas(linkWays.size(), RC_WALKABLE_AREA);

    const rcPolyMesh& mesh = *_polygons;
    dtNavMeshCreateParams tile{
        .verts = mesh.verts,
        .vertCount = mesh.nverts,
        .polys = mesh.polys,
        .polyFlags = mesh.flags,
        .polyAreas = mesh.areas,
        .polyCount = mesh.npolys,
        .nvp = mesh.nvp,
        .detailMeshes = _heights->meshes,
        .detailVerts = _heights->verts,
        .detailVertsCount = _heights->nverts,
        .detailTris = _heights->tris,
        .detailTriCount = _heights->ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(linkEnds.data()),
        .offMeshConRad = linkReach.data(),
        .offMeshConFlags = linkFlags.data(),
        .offMeshConAreas = linkAreas.data(),
        .offMeshConDir = linkWays.data(),
        .offMeshConCount = static_cast<int>(linkWays.size()),
        .tileX = _column,
        .tileY = _row,
        .bmin = {mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]},
        .bmax = {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]},
        .walkableHeight = _source.headroom,
        .walkableRadius = _source.clearance,
        .walkableClimb = _source.highestStep,
        .cs = mesh.cs,
        .ch = mesh.ch,
        .buildBvTree = true,
    };
    TileData data;
    // On failure the bytes stay null, which the caller takes as no ground.
    dtCreateNavMeshData(&tile, &data.bytes, &data.size);
    return data;
  }

  // Must stay ahead of the cell counts, which are worked out from it as the members are
  // initialized in order.
  const WalkableSource& _source;
  const int _column;
  const int _row;
  // In cells.
  const int _radius = static_cast<int>(std::ceil(_source.clearance / _source.cellSize));
  // The clearance is rounded up to whole cells, 0.4 / 0.25 = 1.6 to 2. Three more keep the effects
  // of the grid's rim out of the tile itself.
  const int _border = _radius + 3;
  const int _height = static_cast<int>(std::ceil(_source.headroom / kCellHeight));
  const int _climb = RoundToInt(_source.highestStep / kCellHeight);

  Vec3 _min;
  Vec3 _max;
  std::vector<const WalkableSource::Solid*> _solids;
  rcContext _context{false};
  Owned<rcCompactHeightfield> _floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// Needs at least one solid. Bounds given in the source replace the measured extent altogether.
Bounds ExtentOf(const WalkableSource& source) {
  Bounds all = source.solids.front().bounds;
  for (const WalkableSource::Solid& solid : source.solids) all.Encapsulate(solid.bounds);
  all.Expand(1);
  return source.bounds.value_or(all);
}

}  // namespace

std::shared_ptr<dtNavMesh> BuildWalkableMesh(const WalkableSource& source) {
  // A polygon's id has 22 bits for its tile and its number within that.
  constexpr int kMostTiles = 1 << 12;
  constexpr int kMostPolygonsPerTile = 1 << 10;
  if (source.solids.empty()) return nullptr;

  const Bounds world = ExtentOf(source);
  const float tileSize = kTileCells * source.cellSize;
  const Vec3 tileCounts = glm::ceil(world.Size() / tileSize);
  // Compared as floats, before a huge count could overflow an int. With tiles of 24 m the limit
  // allows 64 × 64 of them, a square of 1536 m.
  if (tileCounts.x < 1 || tileCounts.z < 1 || tileCounts.x * tileCounts.z > kMostTiles) return nullptr;
  const int columns = static_cast<int>(tileCounts.x);
  const int tileCount = columns * static_cast<int>(tileCounts.z);

  // All that the stages of a tile allocate is gone once it is packed, as the packed tile is Detour's own.
  static std::once_flag scratchForStages;
  std::call_once(scratchForStages, [] { rcAllocSetCustom(TakeBuildMemory, GiveBackBuildMemory); });
  // One slot for each tile, sized beforehand, so that workers write without a lock.
  std::vector<TileData> tiles(tileCount);
  std::atomic<int> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      ScratchMemory memory;
      tileMemory = &memory;
      for (int tile = next++; tile < tileCount; tile = next++) {
        // Tiles are numbered row by row: with 5 columns, tile 7 is column 2 of row 1. The builder
        // is a temporary, so its Recast objects are gone before the memory is cleared.
        tiles[tile] = TileBuilder(source, world, tile % columns, tile / columns).Build();
        memory.Clear();
      }
      tileMemory = nullptr;
    });
  }
  // Destroying the threads joins them; the tiles may be read only after this.
  workers.clear();

  const std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  const Vec3 origin = world.Min();
  const dtNavMeshParams layout{{origin.x, origin.y, origin.z}, tileSize, tileSize, tileCount, kMostPolygonsPerTile};
  const bool isReady = dtStatusSucceed(mesh->init(&layout));
  bool hasGround = false;
  for (const TileData& tile : tiles) {
    // With this flag the mesh owns the bytes of a tile that it accepts. Those of a refused tile,
    // or of all if the mesh could not be set up, are still to be freed here.
    const bool added =
        isReady && tile.bytes && dtStatusSucceed(mesh->addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(tile.bytes);
    hasGround |= added;
  }
  return hasGround ? mesh : nullptr;
}

}  // namespace engine
