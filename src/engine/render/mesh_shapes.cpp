/*
 * Generates the built-in shapes from two pieces: a grid bent over a surface function, and fans of
 * triangles for the cylinder's ends. Everything is added behind the vertices already there, so a
 * shape can be put together from several calls after `BuildShape` has emptied the mesh.
 */
#include "engine/render/mesh_shapes.h"

namespace engine {
namespace {

constexpr int kSegments = 20;
constexpr int kRings = 12;
constexpr float kRadius = 0.5f;

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
};

/// Adds a surface whose front is the side from which u runs to the right and v up.
template <class Surface>
void AddGrid(Mesh& mesh, int columns, int rows, Surface surface) {
  const int first = mesh.VertexCount();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const SurfacePoint point = surface(uv);
      mesh.positions.Add(point.position);
      mesh.normals.Add(point.normal);
      mesh.uvs.Add(uv);
      // The last row and column only close the cells before them and start none.
      if (row == rows || column == columns) continue;
      // Each row holds columns + 1 vertices. In a grid of 10 columns that starts at 0, row 1 and
      // column 2 give corner 13 and the quad 13, 24, 25, 14: up, right and down again, clockwise
      // from the front. Some of these vertices are added only later in the loop.
      const int corner = first + row * (columns + 1) + column;
      mesh.AddQuad(corner, corner + columns + 1, corner + columns + 2, corner + 1);
    }
  }
}

void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal, float size, int cells) {
  // Up must not be parallel to the normal, or the cross product would be zero.
  const Vec3 up = normal.y == 0 ? kUp : kForward;
  const Vec3 right = Cross(normal, up);
  AddGrid(mesh, cells, cells, [&](Vec2 uv) {
    return SurfacePoint{center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal};
  });
}

Vec3 Around(float turns) { return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)}; }

void AddCube(Mesh& mesh) {
  // Each face has four vertices of its own, 24 in all, so normals stay flat up to the edges.
  for (const Vec3 normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) AddSquare(mesh, normal / 2.0f, normal, 1, 1);
}

void AddSphere(Mesh& mesh) {
  AddGrid(mesh, kSegments, kRings, [](Vec2 uv) {
    // v runs from the bottom pole at 0 over the equator at 0.5 to the top pole at 1.
    const Vec3 normal = Around(uv.x) * std::sin(uv.y * kPi) + kDown * std::cos(uv.y * kPi);
    return SurfacePoint{normal * kRadius, normal};
  });
}

void AddCylinder(Mesh& mesh) {
  AddGrid(mesh, kSegments, 1, [](Vec2 uv) {
    return SurfacePoint{Around(uv.x) * kRadius + kUp * (2 * uv.y - 1), Around(uv.x)};
  });
  for (const Vec3 end : {kUp, kDown}) {
    const int center = mesh.VertexCount();
    // Step -1 adds the centre and the others the rim. The remainder closes the fan: step 19 joins
    // rim vertex 19 to rim vertex 0.
    for (int step = -1; step < kSegments; ++step) {
      // The top's rim runs the other way round, so that both ends are clockwise from outside.
      const Vec3 rim = step < 0 ? kZero : Around(-end.y * static_cast<float>(step) / kSegments) * kRadius;
      mesh.positions.Add(end + rim);
      mesh.normals.Add(end);
      mesh.uvs.Add(Vec2(rim.x, rim.z) + kRadius);
      if (step >= 0) mesh.indices.AddAll(std::array{center, center + 1 + step, center + 1 + (step + 1) % kSegments});
    }
  }
}

}  // namespace

void BuildShape(MeshShape shape, Mesh& mesh) {
  constexpr int kPlaneCells = 10;
  mesh.Clear();
  switch (shape) {
    case MeshShape::Cube: return AddCube(mesh);
    case MeshShape::Sphere: return AddSphere(mesh);
    case MeshShape::Cylinder: return AddCylinder(mesh);
    case MeshShape::Quad: return AddSquare(mesh, kZero, kBack, 1, 1);
    case MeshShape::Plane: return AddSquare(mesh, kZero, kUp, kPlaneCells, kPlaneCells);
  }
}

}  // namespace engine
