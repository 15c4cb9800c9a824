/*
 * Finds content files in a list of folders, parses and loads them on demand, and remembers the
 * outcome by file path. `Load` tries templates and model trees first unless an asset is wanted,
 * then the registered sources in order. Cache entries are made before loading starts, so a cycle
 * of references ends at the entry, and a file that failed is not tried again. Everything loaded is
 * recorded as a reference, while the `World` adopts the assets. `CheckAll` drives the same paths
 * over every listed file to collect problems.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <set>

#include "engine/app/log.h"
#include "engine/content/codecs.h"
#include "engine/content/tree_builder.h"
#include "engine/object/world.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Being local to the function, the list is built on first use, so sources can be added during
// static initialisation in any order.
std::vector<AssetSource>& Sources() {
  static std::vector<AssetSource> sources;
  return sources;
}

/// Only plain names joined by slashes are let through.
bool StaysInside(std::string_view file) {
  // Joining a folder with a path that starts with a slash would discard the folder, and a zero
  // byte would end the name early for the system.
  if (file.empty() || file.starts_with('/') || file.find('\0') != std::string_view::npos) return false;
  // Compares whole names between slashes: "a/../b" is refused, but "a..b" passes.
  return std::ranges::none_of(fs::path(file), [](const fs::path& name) { return name == ".."; });
}

bool MayHold(const AssetSource& source, const Wanted& wanted) {
  // Related in either direction: a source of a derived type may hold the wanted base, and one
  // declared with a base type may hold the wanted derived class.
  const auto isRelated = [&](const Type& type) { return wanted.type->IsA(type) || type.IsA(*wanted.type); };
  // The null test must stay in front, as `isRelated` dereferences `wanted.type`.
  return wanted.type &&
         (isRelated(*source.type) || std::ranges::any_of(source.parts, [&](auto part) { return isRelated(part()); }));
}

/// A resource path less its "|part", and that part.
std::pair<std::string_view, std::string_view> SplitPart(std::string_view path) {
  const size_t bar = path.find('|');
  // "props/crate|lid" gives "props/crate" and "lid"; without a bar the whole path comes first and
  // the part is empty. Both are views into `path`, which must outlive them.
  return {path.substr(0, bar), bar == std::string_view::npos ? "" : path.substr(bar + 1)};
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is kept. An
// extension is not removed.
std::string Stem(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

void AddAssetSource(AssetSource source) { Sources().push_back(std::move(source)); }

const std::vector<AssetSource>& AssetSources() { return Sources(); }

Content::Content(std::vector<fs::path> folders) : _folders(std::move(folders)) { ReadProject(); }

void Content::ReadProject() {
  const Reader reader("project.json");
  _project = Json(reader.File());
  // `Json` answers null for a missing file without a word, so its absence is reported here.
  if (!Locate(reader.File())) reader.Problem("the file is missing");
  for (const auto& [name, number] : _project["layers"].Entries()) {
    Reader at = reader.At("layers").At(name);
    // The number is read only to check it against the range of layers; the result is not used.
    ReadInteger(at, number, 0, kLayerCount - 1);
  }
}

// Resources

Object* Content::Load(std::string_view path, const Wanted& wanted) {
  // Someone who wants an asset skips the trees, so a template of the same path does not get in the
  // way.
  if (!wanted.type || !wanted.type->IsA(Asset::StaticType())) {
    const auto [file, part] = SplitPart(path);
    SceneObject* tree = LoadTemplate(file);
    if (!tree) tree = LoadModelTree(file);
    // Once a tree exists its answer is final: a part it lacks is not sought among the sources.
    if (tree) return FindInTree(*tree, part, wanted);
  }
  return LoadFromSources(path, wanted);
}

SceneObject* Content::LoadModelTree(std::string_view path) {
  const auto [file, part] = SplitPart(path);
  auto* root = Cast<SceneObject>(LoadFromSources(file, Wanted::Of<SceneObject>()));
  return root ? root->Find(part).Get() : nullptr;
}

SceneObject* Content::LoadTemplate(std::string_view path) {
  // A missing template leaves an empty entry, which later calls return without looking at the disk
  // again.
  const auto [entry, isNew] = _loaded.try_emplace(fmt::format("templates/{}.json", path));
  if (isNew && Locate(entry->first)) {
    // It is on record before its fields are read, since they may lead back to it.
    TreeBuilder builder(World::Get().Backstage());
    entry->second = builder.BuildTemplate(path);
    builder.ReadFields();
  }
  return Cast<SceneObject>(entry->second.Get());
}

Object* Content::LoadFromSources(std::string_view path, const Wanted& wanted) {
  const auto [file, part] = SplitPart(path);
  for (const AssetSource& source : Sources()) {
    Asset* asset = MayHold(source, wanted) ? LoadAsset(source, file) : nullptr;
    if (!asset) continue;
    // With no part named, an asset of the right type answers itself. Otherwise `FindPart` is
    // asked, even with an empty part, so an asset can offer something inside it for the wanted
    // type.
    Object* found = part.empty() && wanted.Accepts(*asset) ? asset : asset->FindPart(part, wanted).Get();
    if (found && wanted.Accepts(*found)) return found;
  }
  return nullptr;
}

Asset* Content::LoadAsset(const AssetSource& source, std::string_view path) {
  // The extension brings its own dot: folder "models", path "props/crate" and extension ".glb"
  // give "models/props/crate.glb".
  const auto [entry, isNew] = _loaded.try_emplace(fmt::format("{}/{}{}", source.folder, path, source.extension));
  // These references stay valid while nested loads add entries, because a `std::map` does not move
  // its elements.
  auto& [file, loaded] = *entry;
  if (const auto location = isNew ? Locate(file) : std::nullopt) {
    Reader reader(file);
    if (!source.loader) {
      if (!Json(file).IsNull()) ReadAsset(reader, Json(file), *source.type, Stem(path), loaded);
    } else if (std::unique_ptr<Asset> asset = source.loader(*location, reader)) {
      asset->SetName(Stem(path));
      // A loader's asset is recorded only once the loader has finished, unlike one from JSON,
      // which `ReadAsset` records before its fields.
      loaded = &World::Get().Adopt(std::move(asset));
    }
  }
  return Cast<Asset>(loaded.Get());
}

std::optional<std::string> Content::PathOf(const Object& object) const {
  for (const auto& [file, loaded] : _loaded) {
    // Compares identity, not content, and walks all entries, so the cost grows with what is
    // loaded.
    if (loaded.Get() != &object) continue;
    const size_t folderEnd = file.find('/');
    const size_t extension = file.rfind('.');
    if (folderEnd == std::string::npos || extension == std::string::npos || extension <= folderEnd) return std::nullopt;
    // For "textures/props/crate.png" the slash is at 8 and the dot at 20, so 11 characters from 9
    // give "props/crate".
    return file.substr(folderEnd + 1, extension - folderEnd - 1);
  }
  return std::nullopt;
}

Asset* Content::LoadInline(Reader& reader, const Value& table, const Type& base) {
  // The entry keeps the table alive, so that no other can take its address.
  const auto [entry, isNew] = _inline.try_emplace(&table.Entries(), table, nullptr);
  Ref<Object>& loaded = entry->second.second;
  if (isNew) {
    Reader outsideScenes = reader;
    // The asset is shared by every copy of the place that holds it, so its references must not be
    // resolved within one particular scene. Only this copy of the reader loses its scope.
    outsideScenes.scope = {};
    ReadAsset(outsideScenes, table, base, "", loaded);
  }
  return Cast<Asset>(loaded.Get());
}

void Content::ReadAsset(Reader& reader, const Value& table, const Type& base, std::string name, Ref<Object>& loaded) {
  const Type* type = reader.ChooseType(base, table);
  if (!type) return;
  // The cast is unchecked, so `base` must be an asset type. The world takes ownership, and
  // `loaded` merely refers to it.
  Asset& asset = World::Get().Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type->create().release())));
  loaded = &asset;  // Before its fields, since they may lead back to it.
  asset.SetName(std::move(name));
  reader.ReadFields(*type, FieldOwner(asset), table);
  Guarded(&asset, "Loaded", [&] {
    asset.FieldsChanged();
    asset.Loaded(reader);
  });
}

Value LoadText(std::string_view path) { return Content::Get().Json(fmt::format("text/{}.json", path)).Clone(); }

// Files

std::optional<fs::path> Content::Locate(std::string_view file) const {
  if (!StaysInside(file)) return std::nullopt;
  // With an error code, a folder that cannot be examined counts as not having the file, instead of
  // throwing.
  std::error_code ignored;
  for (const fs::path& folder : _folders) {
    if (fs::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

const Value& Content::Json(const std::string& file) {
  const auto [entry, isNew] = _json.try_emplace(file);
  if (const auto location = isNew ? Locate(file) : std::nullopt) {
    const FileContents contents = ReadFile(*location);
    std::string error = contents.error.message();
    const std::optional<Value> parsed = contents ? Value::ParseJson(contents.bytes, &error) : std::nullopt;
    // Three failures end here: an unreadable file and malformed JSON give their own message, while
    // a valid but null document "holds nothing". All leave a null entry.
    if (!parsed || parsed->IsNull()) Reader(file).Problem(parsed ? "holds nothing" : error);
    entry->second = parsed.value_or(Value());
  }
  return entry->second;
}

std::vector<std::string> Content::ListFiles(std::string_view folder, std::string_view extension) const {
  // The set sorts the paths and merges a file that occurs in several folders into one.
  std::set<std::string> paths;
  for (const fs::path& root : _folders) {
    std::error_code error;
    const fs::path top = root / folder;
    // `increment` reports through `error` where `++` would throw; an error ends the walk of this
    // folder, keeping what was found.
    for (fs::recursive_directory_iterator at(top, error), end; !error && at != end; at.increment(error)) {
      if (at->path().extension() == extension) paths.insert(at->path().lexically_relative(top).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> Content::FindScene(std::string_view nameOrPath) const {
  if (Locate(fmt::format("scenes/{}.json", nameOrPath))) return std::string(nameOrPath);
  // A bare name takes the first match in sorted order: with "coast/inn" and "town/inn", "inn"
  // finds "coast/inn".
  for (const std::string& path : ListFiles("scenes", ".json")) {
    if (Stem(path) == nameOrPath) return path;
  }
  return std::nullopt;
}

// Checking

void Content::AddProblem(std::string problem) {
  if (!_seenProblems.insert(problem).second) return;
  // The size is taken before the addition, so with a limit of 500 the first 500 are logged, the
  // 501st logs the closing notice instead, and later ones are only stored.
  if (_problems.size() < kMostProblemsListed) LogError("{}", problem);
  if (_problems.size() == kMostProblemsListed) LogError("Further problems with the content go unlisted");
  _problems.push_back(std::move(problem));
}

int Content::CheckAll() {
  // Names are kept with folder and extension, the form that the search for unused files below
  // compares with.
  std::set<std::string> checked{"project.json"};
  const auto forEachFile = [&](std::string_view folder, std::string_view extension, auto check) {
    for (const std::string& path : ListFiles(folder, extension)) {
      checked.insert(fmt::format("{}/{}{}", folder, path, extension));
      check(path);
    }
  };
  for (const AssetSource& source : Sources()) {
    forEachFile(source.folder, source.extension, [&](const std::string& path) { LoadAsset(source, path); });
  }
  forEachFile("text", ".json", LoadText);
  forEachFile("templates", ".json", [&](const std::string& path) { LoadTemplate(path); });
  forEachFile("scenes", ".json", [](const std::string& path) { World::Get().RehearseScene(path); });

  for (const std::string& path : ListFiles(".", ".json")) {
    const std::string file = path + ".json";
    // Relies on every loading pass above having filled `checked`. Files whose name starts with a
    // dot are exempt.
    if (!checked.contains(file) && !Stem(path).starts_with('.')) Reader(file).Problem("nothing is loaded from here");
  }
  for (int index = 0; index < _project["scenes"].Count(); ++index) {
    if (FindScene(_project["scenes"][index].AsText())) continue;
    Reader("project.json").At("scenes").At(index).Problem("dangling reference: no such scene");
  }
  return static_cast<int>(checked.size());
}

}  // namespace engine
