#pragma once

#include "engine/storage/key_value_file.h"
#include "game/prelude.h"

namespace game {

class zvSavedItem;

/// How the profiles' files are kept.
class zvSaveSettings : public DataAsset {
  ZV_TYPE(zvSaveSettings, DataAsset);

 public:
  bool savingPermitted = false;
  std::string encryptionPassword;  ///< Of the cloud set. Changing it makes all existing progress unreadable.
};

/// A data set: the file in which some of the save profiles keep their values. Stores reach the disk on `Flush`.
class zvSavedData {
 public:
  using Tag = std::string_view;

  /// Where the sets' files are, apart from all other saves.
  static std::filesystem::path Folder();

  virtual ~zvSavedData() = default;
  /// Opens the file, once.
  void init();
  virtual bool RequireSteamToSave() const { return true; }
  virtual std::string GetEncryptionPassword() const { return newEncryptionPasswordStem; }
  void LoadLocal();

  uint32_t LoadUInteger(Tag tag, uint32_t fallback) const { return LoadOr(tag, fallback); }
  int LoadInteger(Tag tag, int fallback) const { return LoadOr(tag, fallback); }
  float LoadFloat(Tag tag, float fallback) const { return LoadOr(tag, fallback); }
  bool LoadBoolean(Tag tag, bool fallback) const { return LoadOr(tag, fallback); }
  std::string LoadString(Tag tag, const std::string& fallback) const;
  void LoadItem(Tag tag, zvSavedItem& item) const;

  void SaveUInteger(Tag tag, uint32_t value) { Store(tag, value); }
  void SaveInteger(Tag tag, int value) { Store(tag, value); }
  void SaveFloat(Tag tag, float value) { Store(tag, value); }
  void SaveBoolean(Tag tag, bool value) { Store(tag, value); }
  void SaveString(Tag tag, std::string value) { Store(tag, std::move(value)); }
  void SaveItem(Tag tag, const zvSavedItem& item);

  /// The set stays dirty when the write fails.
  void Flush() { isDirty = _file && !_file->Flush(); }
  /// For when the file has been deleted.
  void Forget();

  std::string newEncryptionPasswordStem;
  bool savingPermitted = false;  ///< Without it, every store is dropped.
  bool isDirty = false;
  uint32_t savedTimeStamp = 0;
  uint32_t creationStamp = 0;

 protected:
  zvSavedData(std::string_view fileName, bool useEncryption)
      : _localSaveName(fileName), _useEncryption(useEncryption) {}

 private:
  template <class T>
  T LoadOr(Tag tag, const T& fallback) const {
    const T* value = _file ? _file->Find<T>(tag) : nullptr;
    return value ? *value : fallback;
  }
  void Store(Tag tag, KeyValueFile::Entry value);

  std::string _localSaveName;
  bool _useEncryption;
  std::optional<KeyValueFile> _file;
};

/// The set of the controls and settings, which is not encrypted.
class zvSavedDataSystem final : public zvSavedData {
 public:
  static constexpr std::string_view kName = "zvSavedDataSystem";

  zvSavedDataSystem() : zvSavedData("zq_lsysl.dat", /*useEncryption=*/false) {}
  bool RequireSteamToSave() const override { return false; }
};

/// The set of the player's progress, which is encrypted.
class zvSavedDataCloud final : public zvSavedData {
 public:
  static constexpr std::string_view kName = "zvSavedDataCloud";

  zvSavedDataCloud() : zvSavedData("zq_cldl.dat", /*useEncryption=*/true) {}
};

}  // namespace game
