#pragma once

#include <array>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// The four corners of one segment of a `TyreTrack`, as indices of its vertices.
struct SegmentDefinition {
  ZV_STRUCT(SegmentDefinition);

  std::array<int, 4> normalids{};
  int A = 0;
  int B = 1;
  int C = 2;
  int D = 3;
  Vec2 UVA{0, 0};
  Vec2 UVB{1, 0};
  Vec2 UVC{0, 1};
  Vec2 UVD{1, 1};
};

/// The texture corners of a quad of track.
struct TrackQuad {
  ZV_STRUCT(TrackQuad);

  Vec2 A;
  Vec2 B;
  Vec2 C;
  Vec2 D;

  /// Always the whole texture, whichever corners are asked for.
  void updateQuadFromUV(int a, int b, int c, int d);
};

/// A ring of quads laid behind a moving point: a tyre's track. Its feeder hands it a point and the tyre's side each
/// update, and closes the draw when the tyre leaves the ground.
class TyreTrack : public Component {
  ZV_TYPE(TyreTrack, Component);

 public:
  int drawElements = 30;      ///< Segments in the ring.
  float tyreWidth = 1;        ///< Metres.
  float maxdrawDistance = 2;  ///< Metres at which a segment is frozen and the next begins.
  int currentDrawId = 0;
  Ref<MeshRenderer> meshRenderer;
  Ref<Mesh> mesh;
  Ref<Material> material;
  List<SegmentDefinition> segments;
  bool isInited = false;
  Vec3 lastDrawLoc;  ///< The fixed end of the segment being drawn, and its side.
  Vec3 lastXvect;
  bool resetLoc = false;  ///< The next update begins a segment of its own.

  void init(const Vec3& point, const Vec3& side);
  void populateMesh();
  void updateVerts(const Vec3& point, const Vec3& side);
  void closeDraw();
};

/// A narrow strip whose vertices ripple with a travelling wave, such as a pennant.
class zvWaveStrip : public Component {
  ZV_TYPE(zvWaveStrip, Component);

 public:
  Ref<MeshRenderer> meshRenderer;
  Ref<Mesh> mesh;
  Ref<Material> material;
  int drawElements = 10;  ///< Quads along it.
  Vec3 xVect{1, 0, 0};    ///< Across.
  Vec3 zVect{0, 0, 1};    ///< Along.
  Vec3 upVector{0, 1, 0};
  float drawWidth = 0.2f;  ///< Metres across a quad.
  float gap = 0.2f;        ///< Metres along one.
  float sinH = 0;          ///< The wave's phase, in degrees.

  void populateMesh();

 protected:
  void Started() override;
  void Frame() override;
};

/// The widths of a panel's four borders.
struct zvGUIBoxDefinition {
  ZV_STRUCT(zvGUIBoxDefinition);

  float left = 5;
  float right = 5;
  float top = 5;
  float bottom = 5;
};

/// A panel in nine cells whose border keeps its size while the middle stretches.
class zvGUIBox : public Component {
  ZV_TYPE(zvGUIBox, Component);

 public:
  Ref<MeshRenderer> meshRenderer;
  Ref<Mesh> mesh;
  Ref<Material> material;
  zvGUIBoxDefinition pixelInset;  ///< The texture's borders, in pixels.
  float marginScale = 0.1f;
  zvGUIBoxDefinition margin;  ///< The mesh's borders, times `marginScale`.
  Rect worldSize;             ///< The panel's width and height.
  float uvScale = 2;          ///< Mesh units for each unit of the second texture set.
  Vec3 xVect{1, 0, 0};
  Vec3 zVect{0, 0, 1};  ///< The panel's normal.
  Vec3 upVector{0, 1, 0};
  bool useUV2 = true;

  void initialize();
  void populateMesh();

 protected:
  void Created() override { initialize(); }
};

}  // namespace game
