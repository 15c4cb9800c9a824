#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/value.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/object/service.h"

namespace engine {

class SceneObject;

/// A folder of files that assets are loaded from. Classes declare theirs with `Describer::LoadedFrom`.
struct AssetSource {
  /// Answers null, after telling `reader` why, for a file that it cannot use.
  using Loader = std::unique_ptr<Asset> (*)(const std::filesystem::path& file, Reader& reader);

  std::string_view folder;
  std::string_view extension;
  const Type* type;
  Loader loader;  ///< Null for JSON that fills described fields.
  std::vector<const Type& (*)()> parts;
};

void AddAssetSource(AssetSource source);
const std::vector<AssetSource>& AssetSources();

/// The authored files and the built art, and all that has been loaded from them.
class Content : public Service<Content> {
 public:
  /// A file in an earlier folder hides one of the same path in a later folder.
  explicit Content(std::vector<std::filesystem::path> folders);

  /// The settings in `project.json`; each subsystem reads its own entry.
  const Value& Project() const { return _project; }

  /// See the free function `Load`.
  Object* Load(std::string_view path, const Wanted& wanted);
  /// The tree of a model, even where a template has the same path.
  SceneObject* LoadModelTree(std::string_view path);
  /// The asset that `table` describes in place. Each place in the content makes one, shared by all copies.
  Asset* LoadInline(Reader& reader, const Value& table, const Type& base);

  // Files go by their path within the content, with folder and extension. No path leads out of it.

  std::optional<std::filesystem::path> Locate(std::string_view file) const;
  /// Null when it is missing or malformed. Parsed once, and shared: do not change it.
  const Value& Json(const std::string& file);
  /// The paths, without folder and extension, of all such files below `folder`, sorted.
  std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;
  /// The path below `scenes/` of the scene with that path or name.
  std::optional<std::string> FindScene(std::string_view nameOrPath) const;

  /// After this many, problems are only counted: neither logged nor shown by the check.
  static constexpr size_t kMostProblemsListed = 500;

  /// The path that a loaded asset or template was loaded by, without folder or extension; nothing for another.
  std::optional<std::string> PathOf(const Object& object) const;

  void AddProblem(std::string problem);
  /// What was wrong with the files loaded so far, each as "file: JSON path: message".
  const std::vector<std::string>& Problems() const { return _problems; }
  /// Loads every file, so that `Problems` is complete. Answers how many there were.
  int CheckAll();

 private:
  void ReadProject();
  SceneObject* LoadTemplate(std::string_view path);
  Object* LoadFromSources(std::string_view path, const Wanted& wanted);
  Asset* LoadAsset(const AssetSource& source, std::string_view path);
  void ReadAsset(Reader& reader, const Value& table, const Type& base, std::string name, Ref<Object>& loaded);

  std::vector<std::filesystem::path> _folders;
  Value _project;
  std::map<std::string, Value> _json;
  std::map<std::string, Ref<Object>> _loaded;  ///< By file; empty for one that failed.
  std::map<const Value::Table*, std::pair<Value, Ref<Object>>> _inline;
  std::vector<std::string> _problems;
  std::unordered_set<std::string> _seenProblems;
};

/// The shared template or asset at `path`, which has neither the kind's folder nor an extension. Asking for a
/// component answers that of a template's root; "path|part" reaches inside. Empty when there is none.
template <class T>
Ref<T> Load(std::string_view path) {
  return Cast<T>(Content::Get().Load(path, Wanted::Of<T>()));
}

/// A JSON text resource below `text/`, as the caller's own copy. Null when it is missing or malformed.
Value LoadText(std::string_view path);

}  // namespace engine
