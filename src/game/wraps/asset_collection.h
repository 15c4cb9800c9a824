#pragma once

#include "game/prelude.h"

namespace game {

/// Stands at the top of a template that holds pieces of the kind `T`.
template <class T>
class zvAssetCollection : public Component {
 public:
  /// The pieces that are switched on, in the order of the tree.
  List<Ref<T>> GetAssets() const { return GetAllInChildren<T>(); }
  List<Ref<T>> GetAssetsById(std::string_view id) const {
    return Where([id](const T& piece) { return piece.id == id; });
  }
  Ref<T> GetAssetById(std::string_view id) const {
    const List<Ref<T>> pieces = GetAssetsById(id);
    return pieces.IsEmpty() ? nullptr : pieces.First();
  }

 protected:
  template <class Test>
  List<Ref<T>> Where(Test test) const {
    List<Ref<T>> pieces = GetAssets();
    pieces.RemoveWhere([&](const Ref<T>& piece) { return !test(*piece); });
    return pieces;
  }
};

}  // namespace game
