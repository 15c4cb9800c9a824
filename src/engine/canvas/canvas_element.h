#pragma once

#include <optional>

#include "engine/canvas/alignment.h"
#include "engine/object/component.h"

namespace engine {

class Rectangle;

/// The room that something asks for along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;    ///< Its share of the room that is left over.
  bool isFixed = false;  ///< It has a size of its own, and is never stretched.
};

/// What the objects above an element, and its own, make of it.
struct CanvasState {
  float alpha = 1;
  bool hidden = false;
  bool interactable = true;
  bool blocksRays = true;
  List<Ref<Rectangle>> clips;
};

/// The base of the components that make up a canvas. An object without a `Rectangle` gets one that fills its parent.
class CanvasElement : public Component {
  ZV_TYPE(CanvasElement, Component);

 public:
  Ref<Rectangle> GetRectangle() const;

  /// What its content needs, if it has any. Widths are settled before heights are asked for.
  virtual std::optional<Extent> Measure(Axis2D /*axis*/) { return std::nullopt; }
  /// Lets it change the state of its object and all below.
  virtual void Affect(CanvasState& /*state*/) const {}
  /// Told when the canvas has settled after a change.
  virtual void Settled(const CanvasState& /*state*/) {}

  void FieldsChanged() override { Invalidate(); }

 protected:
  void Created() override { GetRectangle(); }
  void Enabled() override { Invalidate(); }
  void Disabled() override { Invalidate(); }

  /// Has the layout done again.
  void Invalidate();
  /// Writes a field; if that changes it, tells `FieldsChanged`.
  template <class T>
  void Change(T& field, std::type_identity_t<T> value) {
    if (field == value) return;
    field = std::move(value);
    FieldsChanged();
  }

 private:
  mutable Ref<Rectangle> _rectangle;
};

}  // namespace engine
