#pragma once

#include "game/prelude.h"

namespace game {

/// The files of a manager's several catalogues, by asset id.
template <class File>
class zvFileRegister {
 public:
  /// Answers whether the asset id was new. If not, that is logged and the first file stays.
  bool Add(const Ref<File>& file) {
    const bool isNew = _files.TryAdd(file->assetId, file);
    if (!isNew) LogError("duplicate file {} {}", file->assetId, file->id);
    return isNew;
  }

  bool Contains(std::string_view assetId) const { return _files.Contains(assetId); }
  /// Empty, after a line in the log, for an unknown asset id.
  Ref<File> Find(std::string_view assetId) const {
    if (!Contains(assetId)) LogInfo("FAPS FILE NOT FOUND {}", assetId);
    return _files.Get(assetId);
  }
  /// In the order in which they were added.
  List<Ref<File>> All() const { return _files.Values(); }

 private:
  OrderedMap<std::string, Ref<File>> _files;
};

}  // namespace game
