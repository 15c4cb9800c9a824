/*
 * Drives the blend shapes of a skinned mesh from named animations. On start the controller lists
 * the mesh's shapes by name, and derived controllers then register their animations, which are
 * accepted only if the mesh has a shape of that name. Each rendered frame advances the animations,
 * clamps their values into the shape's range and writes to the mesh just those that changed. The
 * light beam adds named expressions on top, each of which sends several parameters to new values
 * together.
 */
#include "game/body/pose/blend_shape_controller.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace game {

ZV_DESCRIBE(zvBlendShapeAnimation, "zvAnimation") {
  ZV_FIELDS(name, restValue, target, minimumValue, maximumValue, value, animationSpeed);
}
ZV_DESCRIBE(bsOpenShutAnimation, "zvAnimation") { ZV_FIELDS(speed, currentMode); }
ZV_DESCRIBE(zvBlendShapeController, "zvAnimation") { ZV_FIELDS(skinnedMeshRenderer, enableBlendShapes); }
ZV_DESCRIBE(zvPamphletBlendShapeController, "zvAnimation") {
  ZV_FIELDS(pamphlet);
  ZV_OPERATIONS(Open, Close);
}
ZV_DESCRIBE(zvLightBeamController, "zvAnimation") { ZV_FIELDS(id); }
ZV_DESCRIBE(zvLightBeamNameEntry, "zvAnimation") { ZV_FIELDS(param, name); }
ZV_DESCRIBE(zvLightBeamParamater, "zvAnimation") { ZV_FIELDS(p, value); }
ZV_DESCRIBE(zvLightBeamExpression, "zvAnimation") { ZV_FIELDS(expression, paramaters, mode, speed); }
ZV_DESCRIBE(zvLightBeamGizmo, "zvAnimation") {
  ZV_FIELDS(nameEntries, lightBeamControllers, startExpression, expressions);
  ZV_OPERATIONS(SetExpression, UpdateParamNames);
}

void zvBlendShapeInput::SetValue(float value) {
  const float clamped = Clamp(value, minValue, maxValue);
  // Only raises the flag; reading value() lowers it. Storing 120 keeps 100, and storing 120 again
  // changes nothing.
  if (clamped != _value) dirty = true;
  _value = clamped;
}

// Animations

float zvBlendShapeAnimation::TweenValue() {
  const float step = animationSpeed * Clock::Delta();
  // Landing on the target within one step keeps it from overshooting and trembling. At 10 units
  // per second and a 0.02 second frame the step is 0.2.
  if (std::abs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

float zvBlendShapeAnimation::GetValue(bool useTween) { return value = useTween ? TweenValue() : target; }

void bsOpenShutAnimation::AnimateToValue(float newValue, float seconds, zvTweenMode mode) {
  // Starts from wherever it is now, so a move interrupted at 60 goes on from 60 without a jump.
  startValue = value;
  target = newValue;
  currentMode = mode;
  speed = seconds;
  _animationTime->Restart();
  isAnimating = true;
}

float bsOpenShutAnimation::TweenValue() {
  // Between moves it holds its value whatever the target says; AnimateToValue is what sets it
  // moving.
  if (!isAnimating) return value;
  // A time of zero or less counts as full progress, which also avoids the division.
  const float progress = speed > 0 ? Clamp01(_animationTime->Seconds() / speed) : 1;
  const float eased = zvTween::Float(progress, currentMode);
  value = startValue + eased * (target - startValue);
  if (eased >= 1) isAnimating = false;
  return value;
}

// The controller

Ref<SkinnedMeshRenderer> zvBlendShapeController::Skin() {
  // May still be null afterwards, so callers test the result.
  if (!skinnedMeshRenderer) skinnedMeshRenderer = Get<SkinnedMeshRenderer>();
  return skinnedMeshRenderer;
}

void zvBlendShapeController::AddBlendShapes() {
  const List<std::string> names = GetBlendShapeNames();
  for (int index = 0; index < names.Count(); ++index) {
    zvBlendShapeInput input;
    input.name = names[index];
    // The position in the mesh's list is the id that SetBlendShapeWeight is given.
    input.id = index;
    blendShapesByName.Set(names[index], input);
  }
}

List<std::string> zvBlendShapeController::GetBlendShapeNames() {
  List<std::string> names;
  const Ref<Mesh> mesh = Skin() ? Skin()->SharedMesh() : nullptr;
  if (mesh) {
    for (const BlendShape& shape : mesh->blendShapes) names.Add(shape.name);
  }
  return names;
}

int zvBlendShapeController::GetIdByName(std::string_view name) {
  const Ref<Mesh> mesh = Skin() ? Skin()->SharedMesh() : nullptr;
  return mesh ? mesh->FindBlendShape(name) : -1;
}

void zvBlendShapeController::AddAnimation(zvBlendShapeAnimation& animation) {
  // Needs AddBlendShapes to have run. The pointer is kept, so the animation must stay at the same
  // address as long as the controller uses it.
  if (blendShapesByName.Contains(animation.name)) animations.AddUnique(&animation);
}

void zvBlendShapeController::SetDefault() {
  // Changes targets only; the shapes follow in later renders.
  for (zvBlendShapeAnimation* animation : animations) animation->target = animation->restValue;
}

void zvBlendShapeController::RenderBlendShapes(bool useTween) {
  for (zvBlendShapeAnimation* animation : animations) {
    zvBlendShapeInput* input = blendShapesByName.Find(animation->name);
    if (!input) continue;
    const float v = animation->GetValue(useTween);
    input->SetValue(v);
    // A new input starts dirty, so its first render writes even a zero to the mesh. Passing
    // value() lowers the flag again.
    if (input->dirty) UpdateBlendShape(input->id, input->value());
  }
}

void zvBlendShapeController::UpdateBlendShape(int id, float value) {
  if (Skin()) Skin()->SetBlendShapeWeight(id, value);
}

// Pamphlet

void zvPamphletBlendShapeController::Started() {
  // The base fills the table of names that AddAnimation checks, so it goes first.
  Base::Started();
  AddAnimation(pamphlet);
}

void zvPamphletBlendShapeController::Frame() {
  // While this is off the pamphlet's stopwatch runs on, so a move under way resumes at the point
  // it would have reached.
  if (enableBlendShapes) Base::Frame();
}

// Light beam

void zvLightBeamGizmo::Started() {
  Base::Started();
  for (zvLightBeamController& controller : lightBeamControllers) AddAnimation(controller);
  Init();
}

void zvLightBeamGizmo::Init() {
  // Init and SetExpression call each other; raising the flag first ends the recursion. A
  // SetExpression made before the start therefore applies startExpression first, then its own.
  if (std::exchange(inited, true)) return;
  for (zvLightBeamController& controller : lightBeamControllers) {
    // The first controller of an id wins. The map points into the list, which must not grow or be
    // reordered after this.
    if (!lightBeamControllersByParam.Contains(controller.id))
      lightBeamControllersByParam.Set(controller.id, &controller);
  }
  for (const zvLightBeamExpression& expression : expressions) {
    if (!expressionsByName.Contains(expression.expression)) expressionsByName.Set(expression.expression, &expression);
  }
  SetExpression(startExpression);
}

void zvLightBeamGizmo::SetExpression(std::string_view name) {
  // Asking again for the current expression does not restart its move.
  if (name == currentExpression) return;
  Init();
  const zvLightBeamExpression* expression = expressionsByName.Get(name, nullptr);
  // An unknown name leaves both the beam and currentExpression as they were.
  if (!expression) return;
  currentExpression = name;
  ApplyExpression(*expression, expression->speed, expression->mode);
}

void zvLightBeamGizmo::ApplyExpression(const zvLightBeamExpression& expression, float /*speed*/, zvTweenMode /*mode*/) {
  for (const zvLightBeamParamater& parameter : expression.paramaters) {
    // Parameters without a controller are skipped, and controllers that the expression does not
    // mention keep their value or their running move.
    if (zvLightBeamController* controller = lightBeamControllersByParam.Get(parameter.p, nullptr))
      controller->AnimateToValue(parameter.value, expression.speed, expression.mode);
  }
}

void zvLightBeamGizmo::UpdateParamNames() {
  for (zvLightBeamController& controller : lightBeamControllers)
    controller.name = GetLightBeamBlendShapeName(controller.id);
}

std::string zvLightBeamGizmo::GetLightBeamBlendShapeName(zvLightBeamParam p) const {
  // Authored entries come before the defaults below. SIZE_X and SIZE_Z have no default, so only an
  // entry here can name them.
  for (const zvLightBeamNameEntry& entry : nameEntries) {
    if (entry.param == p) return entry.name;
  }
  using enum zvLightBeamParam;
  static const OrderedMap<zvLightBeamParam, std::string_view> kDefaults{{HEIGHT, "beamHeight.lightBeamDot_MESH1"},
                                                                        {SIZE, "beamSize.lightBeamDot_MESH1"},
                                                                        {SHRINK, "beamShrink.lightBeamDot_MESH1"},
                                                                        {SPREAD, "beamSpread.lightBeamDot_MESH1"}};
  return std::string(kDefaults.Get(p, ""));
}

}  // namespace game
