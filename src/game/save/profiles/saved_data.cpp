/*
 * Keeps the values of one data set in a key-value file, by tag. Before init() opens the file,
 * loads give their fallbacks and stores are dropped. Profile items pass through LoadItem and
 * SaveItem, which pick the typed accessor by the item's type. A store marks the set dirty, and
 * Flush then writes it to disk.
 */
#include "game/save/profiles/saved_data.h"

#include "engine/app/application.h"
#include "game/save/profiles/saved_item.h"

namespace game {

ZV_DESCRIBE(zvSaveSettings, "zvDataV2") { ZV_FIELDS(savingPermitted, encryptionPassword); }

std::filesystem::path zvSavedData::Folder() { return Application::Get().DataFolder() / "profiles"; }

void zvSavedData::init() {
  if (_file) return;
  // The password is taken here and a second call returns early, so newEncryptionPasswordStem has
  // to be set before the first call.
  _file.emplace(Folder() / _localSaveName, _useEncryption ? std::optional(GetEncryptionPassword()) : std::nullopt);
}

void zvSavedData::LoadLocal() {
  savedTimeStamp = LoadUInteger("savedTimeStamp", 0);
  creationStamp = LoadUInteger("creationStamp", 0);
}

std::string zvSavedData::LoadString(Tag tag, const std::string& fallback) const {
  if (!_file || !_file->Find<std::string>(tag)) LogInfo("using default on loadString saved Data {}", tag);
  return LoadOr(tag, fallback);
}

void zvSavedData::LoadItem(Tag tag, zvSavedItem& item) const {
  switch (item.itemType) {
    case zvSavedItemType::UINT: return item.SetValue(LoadUInteger(tag, item.GetDefaultUInt()));
    case zvSavedItemType::INT: return item.SetValue(LoadInteger(tag, item.GetDefaultInt()));
    case zvSavedItemType::FLOAT: return item.SetValue(LoadFloat(tag, item.GetDefaultFloat()));
    case zvSavedItemType::BOOLEAN: return item.SetValue(LoadBoolean(tag, item.GetDefaultBoolean()));
    // Strings, lists and tables share this branch, since the item holds lists and tables as JSON
    // text.
    default: return item.SetValue(LoadString(tag, item.GetDefaultString()));
  }
}

void zvSavedData::SaveItem(Tag tag, const zvSavedItem& item) {
  switch (item.itemType) {
    case zvSavedItemType::UINT: return SaveUInteger(tag, item.GetUIntValue());
    case zvSavedItemType::INT: return SaveInteger(tag, item.GetIntValue());
    case zvSavedItemType::FLOAT: return SaveFloat(tag, item.GetFloatValue());
    case zvSavedItemType::BOOLEAN: return SaveBoolean(tag, item.GetBooleanValue());
    default: return SaveString(tag, item.GetStringValue());
  }
}

void zvSavedData::Forget() {
  if (_file) _file->Forget();
  isDirty = false;
}

void zvSavedData::Store(Tag tag, KeyValueFile::Entry value) {
  // A dropped store does not undo the change to the profile's cached item, so the new value is
  // still read for the rest of the run.
  if (!savingPermitted || !_file) return;
  _file->Set(tag, std::move(value));
  isDirty = true;
}

}  // namespace game
