#include <glm/matrix.hpp>

#include "engine/math/scalar.h"
#include "engine/object/scene_object.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing cannot be undone, and gives `fallback`.
Vec3 Unscale(const Vec3& vector, const Vec3& scale, const Vec3& fallback) {
  constexpr float kSmallestScale = 1e-9f;
  return glm::mix(vector / scale, fallback, glm::lessThan(glm::abs(scale), Vec3(kSmallestScale)));
}

}  // namespace

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
  if (!IsFinite(position) || !IsFinite(rotation)) RaiseFault("the pose of " + Label() + " is not a number");
  const bool turns = rotation != _localRotation;
  if (!turns && position == _localPosition) return;
  _localPosition = position;
  if (turns) _localRotation = Normalized(rotation);
  MarkPoseStale();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (!IsFinite(scale)) RaiseFault("the scale of " + Label() + " is not a number");
  if (scale == _localScale) return;
  _localScale = scale;
  MarkPoseStale();
}

void SceneObject::SetLocalEuler(const Vec3& degrees) {
  SetLocalRotation(FromEuler(degrees));
  _lastEuler = degrees;
}

Quat SceneObject::Rotation() const {
  if (_poseIsStale) RefreshPose();
  return _rotation;
}

Vec3 SceneObject::WorldScale() const {
  if (!_parent) return _localScale;
  const glm::mat3 stretch = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(LocalToWorld());
  return {stretch[0][0], stretch[1][1], stretch[2][2]};
}

void SceneObject::SetWorldScale(const Vec3& scale) {
  // Left alone when it is as good as right, so that rounding does not build up over many re-parentings.
  constexpr float kTolerance = 1e-5f;
  const Vec3 factor = Unscale(scale, WorldScale(), kOne);
  if (Distance(factor, kOne) > kTolerance) SetLocalScale(_localScale * factor);
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
  if (!_parent) return SetLocalPose(position, rotation);
  SetLocalPose(_parent->PointToLocal(position), Inverse(_parent->Rotation()) * rotation);
}

void SceneObject::SetEuler(const Vec3& degrees) {
  SetRotation(FromEuler(degrees));
  _lastEuler = degrees;
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

uint32_t SceneObject::PoseVersion() const {
  if (_poseIsStale) RefreshPose();
  return _poseVersion;
}

Vec3 SceneObject::PointToLocal(const Vec3& point) const {
  // Through the matrix that is kept anyway, in place of a walk up the tree, unless an axis is scaled to nothing.
  const glm::mat3 axes(LocalToWorld());
  if (glm::determinant(axes) != 0) {
    const Vec3 local = glm::inverse(axes) * (point - Vec3(_localToWorld[3]));
    if (IsFinite(local)) return local;
  }
  const Vec3 inParent = _parent ? _parent->PointToLocal(point) : point;
  return Unscale(Inverse(_localRotation) * (inParent - _localPosition), _localScale, kZero);
}

void SceneObject::MarkPoseStale() {
  if (std::exchange(_poseIsStale, true)) return;
  for (const auto& child : _children) child->MarkPoseStale();
  if (!Wants(Hook::Moved)) return;
  // Too frequent for the snapshot that `NotifyEnabled` takes.
  for (size_t index = 0; index < _components.size(); ++index) {
    if (_components[index]->IsLive()) _components[index]->Call<Hook::Moved>();
  }
}

void SceneObject::RefreshPose() const {
  _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
  _rotation = _localRotation;
  if (_parent) {
    // Both are rotations, scales and moves, so a product of their 3x3 parts and one move does.
    const Mat4& above = _parent->LocalToWorld();
    const glm::mat3 axes(above);
    const Mat4& own = _localToWorld;
    _localToWorld = Mat4(Vec4(axes * Vec3(own[0]), 0), Vec4(axes * Vec3(own[1]), 0), Vec4(axes * Vec3(own[2]), 0),
                         Vec4(axes * Vec3(own[3]) + Vec3(above[3]), 1));
    _rotation = _parent->_rotation * _rotation;
  }
  ++_poseVersion;
  _poseIsStale = false;
}

Vec3 SceneObject::StableEuler(const Quat& rotation) const {
  // Every rotation has two sets of angles. Code that adds to one axis each frame must get back the set that it wrote.
  constexpr float kTolerance = 1e-5f;
  const Quat written = FromEuler(_lastEuler);
  if (std::min(glm::length(written - rotation), glm::length(written + rotation)) > kTolerance) return ToEuler(rotation);
  return {Repeat(_lastEuler.x, 360), Repeat(_lastEuler.y, 360), Repeat(_lastEuler.z, 360)};
}

}  // namespace engine
