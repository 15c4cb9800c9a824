#pragma once

#include <variant>

#include "engine/animation/clip_track.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace engine {

/// The object or field that a channel stands for in one tree. Without one, or once that is gone, it does nothing.
class ChannelBinding {
 public:
  ChannelBinding() = default;
  ChannelBinding(SceneObject& root, const ClipChannel& channel);

  bool IsBound() const { return _object || _component; }
  Vec4 Read() const;
  void Write(Vec4 value) const;

 private:
  using FieldAddress = std::variant<float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*, Rect*>;

  void BindField(SceneObject& object, const ClipChannel& channel);
  void BindShape(SceneObject& object, const std::string& name);

  ClipChannel::Kind _kind = ClipChannel::Kind::Parameter;
  Ref<SceneObject> _object;
  Ref<Component> _component;
  FieldAddress _field;  ///< Within `_component`.
  int _shape = -1;
};

}  // namespace engine
