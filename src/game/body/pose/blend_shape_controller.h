#pragma once

#include "game/core/stop_watch.h"
#include "game/core/tween.h"
#include "game/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// One blend shape of a mesh as the controller last wrote it, 0 to 100.
struct zvBlendShapeInput {
  std::string name;
  float maxValue = 100;
  float minValue = 0;
  int id = 0;         ///< The shape's index in the mesh.
  bool dirty = true;  ///< Changed since it was last read.

  /// Reading it counts as having seen the change.
  float value() {
    dirty = false;
    return _value;
  }
  float peek() const { return _value; }
  /// Clamped into range.
  void SetValue(float value);

 private:
  float _value = 0;
};

/// Moves one named blend shape towards its target at a fixed rate.
class zvBlendShapeAnimation : public Record {
  ZV_TYPE(zvBlendShapeAnimation, Record);

 public:
  std::string name;  ///< The blend shape that it drives.
  float restValue = 0;
  float target = 0;
  float minimumValue = 0;
  float maximumValue = 100;
  float value = 0;
  float animationSpeed = 10;  ///< Units per second.

  virtual void SetMinMax(float min, float max) {
    minimumValue = min;
    maximumValue = max;
  }
  /// Where it is after this frame's move; `value` is left as it was.
  virtual float TweenValue();
  /// Stores the tweened value, or the target, and answers it.
  float GetValue(bool useTween);
};

/// Moves a blend shape along an easing curve over a given time.
class bsOpenShutAnimation : public zvBlendShapeAnimation {
  ZV_TYPE(bsOpenShutAnimation, zvBlendShapeAnimation);

 public:
  float speed = 0.075f;  ///< Seconds that the current move takes.
  float startValue = 0;
  bool isAnimating = false;
  zvTweenMode currentMode = zvTweenMode::None;

  void AnimateToValue(float newValue, float seconds, zvTweenMode mode);
  void Open() { AnimateToValue(minimumValue, 0.5f, zvTweenMode::None); }
  void Close() { AnimateToValue(maximumValue, 0.5f, zvTweenMode::None); }
  float TweenValue() override;

 private:
  zvLazyStopWatch _animationTime;
};

/// Drives the blend shapes of the skin on its object from named animations.
class zvBlendShapeController : public Component {
  ZV_TYPE(zvBlendShapeController, Component);

 public:
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;  ///< The one on this object unless given.
  OrderedMap<std::string, zvBlendShapeInput> blendShapesByName;
  List<zvBlendShapeAnimation*> animations;  ///< Fields of this component or of those derived from it.
  bool enableBlendShapes = true;            ///< Derived controllers skip their frame while it is off.

  void AddBlendShapes();
  List<std::string> GetBlendShapeNames();
  int GetIdByName(std::string_view name);
  /// Only when the mesh has a shape of its name.
  void AddAnimation(zvBlendShapeAnimation& animation);
  void SetDefault();
  void RenderBlendShapes(bool useTween);
  void RenderBlendShapes() { RenderBlendShapes(true); }
  void UpdateBlendShape(int id, float value);

 protected:
  void Started() override { AddBlendShapes(); }
  void Frame() override { RenderBlendShapes(true); }

 private:
  Ref<SkinnedMeshRenderer> Skin();
};

/// A leaflet that folds open and shut.
class zvPamphletBlendShapeController : public zvBlendShapeController {
  ZV_TYPE(zvPamphletBlendShapeController, zvBlendShapeController);

 public:
  bsOpenShutAnimation pamphlet;

  void Open() { pamphlet.AnimateToValue(pamphlet.minimumValue, 0.5f, zvTweenMode::None); }
  void Close() { pamphlet.AnimateToValue(pamphlet.maximumValue, 0.5f, zvTweenMode::None); }

 protected:
  void Started() override;
  void Frame() override;
};

ZV_ENUM(zvLightBeamParam, HEIGHT, SIZE, SIZE_X, SIZE_Z, SHRINK, SPREAD);

/// Drives one parameter of a light beam.
class zvLightBeamController : public bsOpenShutAnimation {
  ZV_TYPE(zvLightBeamController, bsOpenShutAnimation);

 public:
  zvLightBeamParam id = zvLightBeamParam::HEIGHT;
};

struct zvLightBeamNameEntry {
  ZV_STRUCT(zvLightBeamNameEntry);

  zvLightBeamParam param = zvLightBeamParam::HEIGHT;
  std::string name;
};

struct zvLightBeamParamater {
  ZV_STRUCT(zvLightBeamParamater);

  zvLightBeamParam p = zvLightBeamParam::HEIGHT;
  float value = 0;
};

/// A named shape of a light beam, and how it is reached.
struct zvLightBeamExpression {
  ZV_STRUCT(zvLightBeamExpression);

  std::string expression;
  List<zvLightBeamParamater> paramaters;
  zvTweenMode mode = zvTweenMode::None;
  float speed = 0;  ///< Seconds.
};

/// A beam of light whose shape changes by named expressions.
class zvLightBeamGizmo : public zvBlendShapeController {
  ZV_TYPE(zvLightBeamGizmo, zvBlendShapeController);

 public:
  List<zvLightBeamNameEntry> nameEntries;
  List<zvLightBeamController> lightBeamControllers;
  OrderedMap<zvLightBeamParam, zvLightBeamController*> lightBeamControllersByParam;
  std::string startExpression = "minimized";
  List<zvLightBeamExpression> expressions;
  OrderedMap<std::string, const zvLightBeamExpression*> expressionsByName;
  std::string currentExpression;
  bool inited = false;

  void Init();
  void SetExpression(std::string_view name);
  /// The expression's own speed and mode hold; those given are not used.
  void ApplyExpression(const zvLightBeamExpression& expression, float speed, zvTweenMode mode);
  void UpdateParamNames();
  std::string GetLightBeamBlendShapeName(zvLightBeamParam p) const;

 protected:
  void Started() override;
};

}  // namespace game
