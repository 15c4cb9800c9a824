/*
 * Copies in two stages: first the shape, with a twin for each object and component, then the
 * described fields through their codecs. The codecs call back into `Counterpart` and `CopyShared`,
 * which look up the twins recorded so far. The maps belong to one `Copier` and are not cleared
 * between calls, so references within a copy agree with each other.
 */
#include "engine/content/copier.h"

#include "engine/object/world.h"

namespace engine {

SceneObject& Copier::CopyTree(SceneObject& original) {
  // The whole shape first, so that every reference finds its counterpart.
  SceneObject& copy = CopyShape(original, nullptr);
  for (const auto& [from, to] : _components) {
    CopyFields(from->GetType(), static_cast<Referent*>(from), static_cast<Referent*>(to));
  }
  // A loop of its own, so that no component hears of its change before the fields of all the
  // others are filled.
  for (const auto& pair : _components) Guarded(pair.second, "FieldsChanged", [&] { pair.second->FieldsChanged(); });
  return copy;
}

std::unique_ptr<Asset> Copier::CopyAsset(Asset& original) {
  const Type& type = original.GetType();
  if (!type.create) RaiseFault(original.Label() + " cannot be copied");
  std::unique_ptr<Asset> copy(static_cast<Asset*>(type.create().release()));
  // Recorded before the fields, so that a field referring to the asset itself leads to the copy.
  _counterparts[&original] = copy.get();
  copy->SetName(original.Name());
  CopyFields(type, static_cast<Referent*>(&original), static_cast<Referent*>(copy.get()));
  copy->FieldsChanged();
  return copy;
}

Referent* Copier::Counterpart(Referent* original) const {
  const auto found = _counterparts.find(original);
  return found != _counterparts.end() ? found->second : original;
}

std::shared_ptr<Referent> Copier::CopyShared(Referent& original) {
  const auto [entry, isNew] = _sharedRecords.try_emplace(&original);
  if (!isNew) return entry->second;
  const Type& type = original.GetType();
  if (!type.create) RaiseFault(original.Label() + " cannot be copied");
  // Storing the record before its fields ends cycles. The local pointer is needed because nested
  // calls may grow the map, which can invalidate `entry`.
  const std::shared_ptr<Referent> copy = entry->second = type.create();
  CopyFields(type, &original, copy.get());
  return copy;
}

void Copier::CopyFields(const Type& type, const void* from, void* to) {
  for (const Field& field : type.fields) {
    // The cast only satisfies `address`; the codec receives the source as const again.
    field.codec->copy(*this, field.address(const_cast<void*>(from)), field.address(to));
  }
}

SceneObject& Copier::CopyShape(SceneObject& original, SceneObject* parent) {
  SceneObject& copy =
      parent ? *SceneObject::Create(original._name, parent) : *World::Get().Backstage().AddRoot(original._name);
  _counterparts[&original] = &copy;
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._activeSelf = original._activeSelf;
  copy._static = original._static;
  copy._localPosition = original._localPosition;
  copy._localRotation = original._localRotation;
  copy._localScale = original._localScale;
  copy._lastEuler = original._lastEuler;

  for (const auto& component : original._components) {
    Component* twin = copy.Add(component->GetType()).Get();
    _counterparts[component.get()] = twin;
    _components.emplace_back(component.get(), twin);
  }
  // Children follow their parent's components, which gives `_components` its tree order.
  for (const auto& child : original._children) CopyShape(*child, &copy);
  return copy;
}

}  // namespace engine
