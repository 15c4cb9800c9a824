#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/vehicles/car/common_tools.h"
#include "game/vehicles/car/tire_marks_renderer.h"

namespace game {

class zvIgnitionZone;

/// Draws every flat mark left on the ground (tyre tracks, paint, fuel, wet spray, drops) as quads in one mesh.
///
/// Marks and quads live in two fixed rings that overwrite the oldest once full, and the oldest quads fade. A caller
/// keeps the index of its last mark and hands it back with the next; -1 starts a new trail. Its object stands at the
/// world's origin unturned, so that the mesh is in world coordinates. A flammable trail lays an ignition zone along
/// each quad, so that it burns piece by piece.
class zvPaintTrailRenderer : public Component {
  ZV_TYPE(zvPaintTrailRenderer, Component);

 public:
  /// One slot of the ring of marks.
  struct MarkPoint {
    Vec3 pos;
    Vec3 normal;
    Vec4 tangent{0};  ///< w is 1 once set.
    Vec3 posl;        ///< The left edge: `pos` plus half the width along the tangent.
    Vec3 posr;
    float intensity = 0;
    int lastIndex = 0;  ///< The mark this one follows; negative where a trail starts.
    bool isSettled = false;
    Ref<zvIgnitionZone> ignition;  ///< Made once for the slot, and laid again on each of its quads.
    Color color{0, 0, 0, 0};
  };

  TireMarksRenderer::Mode mode = TireMarksRenderer::Mode::PressureAndSkid;
  float pressureBoost = 0;
  int maxMarks = 1024;         ///< Quads in the ring; twice as many marks. At least 10.
  float minDistance = 0.1f;    ///< Metres between marks of one trail.
  float groundOffset = 0.02f;  ///< Metres that a mark stands off its surface.
  float textureOffsetY = 0.05f;
  float fadeOutRange = 0.5f;  ///< The share of the quads, the oldest, that fade.
  Ref<Material> material;
  bool isFlammable = false;  ///< Only with an `ignitionPrefab`.
  Ref<zvIgnitionZone> ignitionPrefab;
  bool useColor = false;
  Color drawColor;
  bool uvUseGrid = false;  ///< Gives each quad a random cell of a texture of `uvGridH` by `uvGridV` cells.
  int uvGridH = 1;
  int uvGridV = 1;
  int lastDropIndex = 0;

  /// A tyre's mark, as strong as its pressure, and in `PressureAndSkid` its skid; -1 when that is nothing.
  int AddMark(const Vec3& position, const Vec3& normal, float pressureRatio, float skidRatio, float width,
              int lastIndex);
  /// A mark of paint, continuing the trail of `lastIndex`. Answers the new mark's index, or `lastIndex` when it lies
  /// within `minDistance` of that one.
  int AddMark(const Vec3& position, const Vec3& normal, float width, int lastIndex, float intensity = 1);
  /// The same in `color`, which stays for later marks.
  int AddMark(const Vec3& position, const Vec3& normal, float width, int lastIndex, float intensity, Color color);
  /// A square drop of side `width`, turned by `xVect`.
  int AddDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width, float intensity);
  int AddDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width, float intensity, Color color);
  /// Forgets every mark and quad.
  void Clear();
  /// Hides the trail where the quad whose first vertex is `segmentIndex` starts: its zone has caught fire.
  void IgniteSegment(int segmentIndex);

  /// Marks added since it was enabled or cleared.
  int markCount() const { return m_markCount; }
  int segmentCount() const { return m_segmentCount; }
  int markArraySize() const { return m_markArraySize; }
  int segmentArraySize() const { return m_segmentArraySize; }
  /// Empty before it has been enabled.
  const MarkPoint* markAt(int index) const;
  Ref<Mesh> mesh() const { return m_mesh; }

 protected:
  void Enabled() override;
  void LateFrame() override;

 private:
  int Mark(const Vec3& position, const Vec3& normal, float intensity, float width, int lastIndex, bool isPaint);
  /// Fills the next slot, lifted off its surface; none when it lies within `minDistance` of the mark it follows.
  MarkPoint* NextMark(const Vec3& position, const Vec3& normal, float intensity, int follows, bool isPaint);
  void AddQuad(MarkPoint& from, const MarkPoint& to);
  void AddDroplet(const MarkPoint& mark, float width);
  /// Gives the quad in `slot`, whose corners are written, the normals, colours and intensities of its two ends.
  void FinishQuad(int slot, const MarkPoint& from, const MarkPoint& to);
  void PlaceIgnition(MarkPoint& from, const MarkPoint& to, int slot);
  void LayTextureCoordinates();
  void Refresh();
  MarkPoint& Slot(int index) { return m_markPoints[static_cast<size_t>(index % m_markArraySize)]; }
  bool IsInRing(int index) const { return index >= 0 && index > m_markCount - m_markArraySize; }

  int m_markCount = 0;
  int m_markArraySize = 0;
  std::vector<MarkPoint> m_markPoints;
  CommonTools::BiasLerpContext m_biasCtx;
  bool m_segmentsUpdated = false;
  int m_segmentCount = 0;
  int m_segmentArraySize = 0;
  std::vector<Vec2> m_values;  ///< For each quad, the intensities of its start and of its end.
  Ref<Mesh> m_mesh;
};

}  // namespace game
