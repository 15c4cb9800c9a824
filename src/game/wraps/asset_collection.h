#pragma once

#include "game/prelude.h"

namespace game {

/// Stands at the top of a template that holds pieces of the kind `T`, and keeps the list of them that was authored.
///
/// Look-ups read the stored list. The map by id exists only once a collect operation has run, and then answers
/// for the ids that it holds.
template <class T>
class zvAssetCollection : public Component {
  ZV_GENERIC_TYPE(zvAssetCollection, Component) { ZV_FIELDS(collection); }

 public:
  using Pieces = List<Ref<T>>;

  Pieces collection;  ///< Authored with the template; an entry may be empty once its piece is gone.
  OrderedMap<std::string, Pieces> collectionItemsById;

  /// The map's list when it holds the id, else the stored pieces of that id in their order, empty entries left out.
  virtual Pieces GetAssetsById(std::string_view id) {
    if (const Pieces* mapped = collectionItemsById.Find(id)) return *mapped;
    Pieces pieces;
    for (const Ref<T>& piece : collection) {
      if (!piece) {
        LogError("WARN of null collection WRAPS assets [zvAssetCollection]");
      } else if (piece->id == id) {
        pieces.Add(piece);
      }
    }
    return pieces;
  }
  virtual Ref<T> GetAssetById(std::string_view id) {
    for (const Ref<T>& piece : collection) {
      if (piece && piece->id == id) return piece;
    }
    return nullptr;
  }
  /// Stores anew the pieces of the tree that are switched on, in the order of the tree.
  virtual Pieces GetAssets() {
    collection = GetAllInChildren<T>();
    return collection;
  }

 protected:
  /// `GetAssets`, then one list for each id, in the stored order.
  void Collect() {
    collectionItemsById = {};
    for (const Ref<T>& piece : GetAssets()) {
      if (Pieces* same = collectionItemsById.Find(piece->id)) {
        same->Add(piece);
      } else {
        collectionItemsById.Set(piece->id, {piece});
      }
    }
  }
};

}  // namespace game
