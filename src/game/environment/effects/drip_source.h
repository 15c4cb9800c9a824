#pragma once

#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"

namespace game {

class zvLineDrawer;
class zvPaintTrailRenderer;

/// The spout of a paint can, fuel drum or tap. While its tap is open a thin stream falls from it to the ground,
/// splashes there and paints a trail that starts thin and breathes in width as the spout moves, using up its volume.
class zvDripSource : public Component {
  ZV_TYPE(zvDripSource, Component);

 public:
  bool isPouring = false;
  bool unlimited = false;
  int capacity = 1000;
  float pourRate = 100;  ///< Volume a second while marks are being laid.
  float volume = 1000;   ///< Full, at `capacity`, when it starts.
  Ref<zvLineDrawer> dripDrawer;
  Ref<SceneObject> dropTarget;  ///< The lower end of the stream.
  LayerMask pourLayers;
  zvEmitterRef EmitterRef;  ///< The splash, and the material whose paint renderer takes the trail.
  Ref<zvPaintTrailRenderer> fuelRendererPrefab;
  Ref<zvPaintTrailRenderer> fuelRenderer;
  int lastMark = -1;
  Ref<Material> pourMaterial;
  bool useColor = false;
  Color drawColor;
  float lineWidth = 0.3f;  ///< Metres of trail at the widest.
  bool isEmpty = false;
  float wFact = 0;                ///< The trail's width now, as a share of `lineWidth`.
  bool dynamicIntensity = false;  ///< Fainter marks from a fast spout.
  float drawIntensity = 1;
  bool shareRenderer = false;
  std::string shareRendererName = "zvPaintTrail";
  float dripAlpha = 0.6f;
  float dripWidth = 0.05f;  ///< Metres across the stream.
  float distScale = 1;      ///< How quickly the width breathes, drifting towards `distScaleTarg`.
  float distScaleTarg = 1;

  void OpenTap();
  void CloseTap();
  /// The share still in it: 1 for one that never runs dry.
  float GetVolume() const { return unlimited ? 1 : volume / static_cast<float>(capacity); }
  bool IsTapOpen() const { return isPouring; }

 protected:
  void Started() override { SetUp(); }

 private:
  void SetUp();
  Routine Pour();

  bool _isSetUp = false;
};

/// Gives the paint can's drip source its colour.
class zvPaintCanCustomizer : public Component {
  ZV_TYPE(zvPaintCanCustomizer, Component);

 public:
  Color paintColor;

 protected:
  void Created() override;
};

}  // namespace game
