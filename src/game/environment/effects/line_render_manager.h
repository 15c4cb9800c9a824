#pragma once

#include "engine/render/line_renderer.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The look of a pooled line.
class zvLineRenderData : public DataAsset {
  ZV_TYPE(zvLineRenderData, DataAsset);

 public:
  Ref<Material> lineRendererMaterial;
  Color startColor;
  Color endColor;
  float startWidth = 0;
  float endWidth = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;
};

/// A look under the id by which callers ask for it.
struct zvLineEntry {
  ZV_STRUCT(zvLineEntry);

  std::string id;
  Ref<zvLineRenderData> lineRenderdata;
};

/// One pooled line.
class zvLineRenderer : public Component {
  ZV_TYPE(zvLineRenderer, Component);

 public:
  Ref<zvLineRenderData> lineRenderData;

  /// Its points, widths and texture mode are read and written here.
  Ref<LineRenderer> line() const { return GetOrAdd<LineRenderer>(); }
  void SetRenderData(const Ref<zvLineRenderData>& look);
  void SetPoints(const List<Vec3>& points);
};

/// Draws lines through points, each under a number that its caller keeps.
class zvLineRenderManager : public zvSingleton<zvLineRenderManager> {
  ZV_TYPE(zvLineRenderManager, zvSingleton<zvLineRenderManager>);

 public:
  static constexpr float kWidthOfLook = -1;

  Ref<zvLineRenderData> defaultLineRenderData;
  List<zvLineEntry> lineEntries;

  /// A negative `lineReference` is given a new number. A line keeps the look that it was first drawn with.
  static void DrawLine(const List<Vec3>& points, int& lineReference, float lineWidth = kWidthOfLook,
                       std::string_view visualId = "");
  /// Hides the line until it is drawn again.
  static void ClearLine(int lineReference);
  static int nextId() { return ++*s_nextId; }

  /// The default look for an unknown id.
  Ref<zvLineRenderData> GetLineRenderData(std::string_view visualId = "") const;

 private:
  static inline Static<int> s_nextId;
  OrderedMap<int, Ref<zvLineRenderer>> _lineById;
};

}  // namespace game
