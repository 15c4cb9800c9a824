#pragma once

#include <memory>

#include "engine/content/copier.h"
#include "engine/object/object.h"

namespace engine {

/// A copy of an asset that lasts as long as someone holds it, not until the engine ends.
template <class T>
std::shared_ptr<T> MakeOwnCopy(T& original) {
  std::shared_ptr<T> copy(static_cast<T*>(Copier().CopyAsset(original).release()));
  copy->SetName(original.Name());
  return copy;
}

}  // namespace engine
