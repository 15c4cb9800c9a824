#pragma once

#include "game/prelude.h"

namespace game {

class zvLibraryFile;
class zvWRAPSItem;

/// Marks a template with the asset id of its catalogue entry, so that its copies can be traced back to that.
class zvLibraryIdentity : public Component {
  ZV_TYPE(zvLibraryIdentity, Component);

 public:
  std::string assetId;

  /// Makes the two asset ids agree, and answers whether they differed. The file's wins if forced or if this has none.
  virtual bool SyncIdentity(zvLibraryFile& file, bool forceNewValue);
  virtual void PopulateWRAPSItem(zvWRAPSItem& /*item*/) {}
};

/// One entry of a catalogue. The catalogue owns it; everyone else holds a `Ref`.
class zvLibraryFile : public Record {
  ZV_TYPE(zvLibraryFile, Record);

 public:
  std::string id;  ///< The entry's name.
  std::string description;
  Ref<SceneObject> filePrefab;  ///< What is instantiated for this entry; may be empty.
  std::string assetId;          ///< The stable key, which saves refer to.
  bool showSettingsMenu = true;

  /// The identity on `filePrefab`, which is given one if it has none. Empty without a template.
  virtual Ref<zvLibraryIdentity> libraryIdentity();
};

/// A catalogue of files of the class `T`.
template <class T>
class zvLibrary : public DataAsset {
  ZV_GENERIC_TYPE(zvLibrary, DataAsset) { ZV_FIELDS(fileList); }

 public:
  using FileMap = OrderedMap<std::string, Ref<T>>;

  List<std::shared_ptr<T>> fileList;

  /// The entries in their authored order.
  List<Ref<T>> Files() const {
    List<Ref<T>> files;
    for (const auto& file : fileList) {
      if (file) files.Add(file.get());
    }
    return files;
  }

  // An unknown key yields the first file, so compare the answer's key to tell a miss. An empty catalogue yields none.
  Ref<T> GetFileById(std::string_view assetId) const { return FindBy(&zvLibraryFile::assetId, assetId); }
  Ref<T> GetFileByName(std::string_view id) const { return FindBy(&zvLibraryFile::id, id); }

  // Of two files with one key, the later is logged and left out.
  FileMap GetFilesById() const { return MapBy(&zvLibraryFile::assetId); }
  FileMap GetFilesByName() const { return MapBy(&zvLibraryFile::id); }

 private:
  using Key = std::string zvLibraryFile::*;

  Ref<T> FindBy(Key key, std::string_view wanted) const {
    if (fileList.IsEmpty()) return nullptr;
    const int index = fileList.IndexWhere([&](const auto& file) { return file && (*file).*key == wanted; });
    return fileList[std::max(index, 0)].get();
  }

  FileMap MapBy(Key key) const {
    FileMap files;
    for (const Ref<T>& file : Files()) {
      if (!files.TryAdd((*file).*key, file)) LogError("Library :: duplicate file  {} {}", file->assetId, file->id);
    }
    return files;
  }
};

/// A bare list of `T` as an asset.
template <class T>
class zvDirectory : public DataAsset {
  ZV_GENERIC_TYPE(zvDirectory, DataAsset) { ZV_FIELDS(id, fileList); }

 public:
  std::string id;
  List<std::shared_ptr<T>> fileList;
};

/// The base of a directory's entries.
class zvDirectoryFile : public Record {
  ZV_TYPE(zvDirectoryFile, Record);
};

}  // namespace game
