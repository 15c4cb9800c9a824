/*
 * Ties a clip channel to the object, component field or blend shape that it names in one tree, and
 * carries values between that place and the four numbers that tracks hold. The constructor
 * searches once and keeps what it found in `_object`, or in `_component` together with `_field` or
 * `_shape`. Read and Write then only switch on the kind. A parameter's channel, or one whose
 * search fails, stays unbound: Read gives zeros for it and Write does nothing.
 */
#include "engine/animation/channel_binding.h"

#include "engine/animation/find_nearest.h"
#include "engine/app/log.h"
#include "engine/content/reader.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

using Kind = ClipChannel::Kind;

Vec4 Pack(float value) { return Vec4(value); }
// Flags come here as well, because a bool promotes to int: true is packed as 1.
Vec4 Pack(int value) { return Vec4(static_cast<float>(value)); }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Vec4 value) { return value; }
Vec4 Pack(Color value) { return ToVec4(value); }
Vec4 Pack(Rect value) { return {value.x, value.y, value.width, value.height}; }

template <class T>
T Unpack(Vec4 value) {
  // Blended values land between the whole ones, so a flag turns on above one half and an int
  // rounds: 2.6 becomes 3.
  if constexpr (std::is_same_v<T, bool>)
    return value.x > 0.5f;
  else if constexpr (std::is_same_v<T, int>)
    return RoundToInt(value.x);
  else if constexpr (std::is_same_v<T, float>)
    return value.x;
  else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Rect>)
    return {value.x, value.y, value.z, value.w};
  else
    return T(value);
}

// Tries the kinds in turn and stops at the first that the field has. When none fits, `address` is
// left as it was.
template <class... Kinds>
bool Locate(const Field& field, Referent* owner, std::variant<Kinds*...>& address) {
  return ((field.In<Kinds>(owner) && (address = field.In<Kinds>(owner), true)) || ...);
}

/// A rig may wrap its model in further objects, so a path that leads nowhere falls back on its last name.
Ref<SceneObject> FindAnimated(SceneObject& root, std::string_view path) {
  if (path.empty()) return &root;
  if (const Ref<SceneObject> exact = root.Find(path)) return exact;
  // "Rig/Hips/Spine" gives "Spine". Without a slash, rfind returns npos, which wraps to 0 when 1
  // is added, so the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return FindNearest(root, [&](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace

ChannelBinding::ChannelBinding(SceneObject& root, const ClipChannel& channel) : _kind(channel.kind) {
  const Ref<SceneObject> object = _kind == Kind::Parameter ? nullptr : FindAnimated(root, channel.path);
  if (!object) return;
  if (_kind == Kind::Field) {
    BindField(*object, channel);
  } else if (_kind == Kind::BlendShape) {
    BindShape(*object, channel.name);
  } else {
    _object = object;
  }
}

void ChannelBinding::BindField(SceneObject& object, const ClipChannel& channel) {
  Component* component = FindComponentByKey(object, channel.component);
  const Field* field = component ? component->GetType().FindField(channel.name) : nullptr;
  // `_component` is set only once `_field` has an address inside it. IsBound relies on this, as
  // Read and Write follow that pointer unchecked.
  if (field && Locate(*field, component, _field)) {
    _component = component;
  } else {
    LogWarning("A clip cannot animate {}.{} on {}", channel.component, channel.name, object.Path());
  }
}

void ChannelBinding::BindShape(SceneObject& object, const std::string& name) {
  const Ref<SkinnedMeshRenderer> skin = object.Get<SkinnedMeshRenderer>();
  // No skin, no mesh and no such shape all end in -1, which leaves the channel unbound.
  _shape = skin && skin->SharedMesh() ? skin->SharedMesh()->FindBlendShape(name) : -1;
  if (_shape >= 0) _component = skin;
}

Vec4 ChannelBinding::Read() const {
  if (!IsBound()) return Vec4(0);
  switch (_kind) {
    case Kind::Position: return Pack(_object->LocalPosition());
    case Kind::Rotation: return PackRotation(_object->LocalRotation());
    case Kind::Scale: return Pack(_object->LocalScale());
    case Kind::Active: return Pack(_object->IsActiveSelf());
    case Kind::BlendShape: return Pack(_component.As<SkinnedMeshRenderer>()->BlendShapeWeight(_shape));
    // Only fields get this far, since a parameter's channel is never bound.
    default: return std::visit([](const auto* field) { return Pack(*field); }, _field);
  }
}

void ChannelBinding::Write(Vec4 value) const {
  if (!IsBound()) return;
  // Stores the value and tells whether it differs from the old one, so that the component hears of
  // real changes only.
  const auto change = [&]<class T>(T* field) {
    const T unpacked = Unpack<T>(value);
    return std::exchange(*field, unpacked) != unpacked;
  };
  switch (_kind) {
    case Kind::Position: return _object->SetLocalPosition(Vec3(value));
    case Kind::Rotation: return _object->SetLocalRotation(UnpackRotation(value));
    case Kind::Scale: return _object->SetLocalScale(Vec3(value));
    case Kind::Active: return _object->SetActive(Unpack<bool>(value));
    case Kind::BlendShape: return _component.As<SkinnedMeshRenderer>()->SetBlendShapeWeight(_shape, value.x);
    default:
      if (std::visit(change, _field)) _component->FieldsChanged();
  }
}

}  // namespace engine
