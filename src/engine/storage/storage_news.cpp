/*
 * Turns the outcomes of file operations into a queue of news, which `TakeStorageNews` hands over
 * and empties. Failures are told for all files as one spell, from the first failed write to the
 * one that leaves no file failing.
 */
#include "engine/storage/storage_news.h"

#include <set>

#include "engine/object/static.h"

namespace engine {
namespace {

// A path is in `failing` or in `keptUnread`, not in both.
struct NewsState {
  std::vector<StorageNews> waiting;
  std::set<std::filesystem::path> failing;
  std::set<std::filesystem::path> keptUnread;
};

Static<NewsState> s_news;

}  // namespace

void NoteWrite(std::string_view what, const std::filesystem::path& file, std::error_code error) {
  NewsState& news = *s_news;
  if (news.keptUnread.contains(file)) return;
  // If A and then B fail, only A is told; if A then works, nothing is told until B works too.
  if (error) {
    if (news.failing.empty())
      news.waiting.push_back({StorageNews::Kind::CannotSave, std::string(what), file, error.message()});
    news.failing.insert(file);
  } else if (news.failing.erase(file) > 0 && news.failing.empty()) {
    news.waiting.push_back({StorageNews::Kind::SavesAgain, std::string(what), file, {}});
  }
}

void NoteSetAside(std::string_view what, const std::filesystem::path& file, std::string_view reason) {
  s_news->waiting.push_back({StorageNews::Kind::SetAside, std::string(what), file, std::string(reason)});
}

void NoteKeptUnread(std::string_view what, const std::filesystem::path& file, std::string_view reason) {
  NewsState& news = *s_news;
  if (!news.keptUnread.insert(file).second) return;
  // Its later writes are ignored, so left in place it would keep `failing` from ever becoming
  // empty.
  news.failing.erase(file);
  news.waiting.push_back({StorageNews::Kind::KeptUnread, std::string(what), file, std::string(reason)});
}

void NoteReadAgain(const std::filesystem::path& file) { s_news->keptUnread.erase(file); }

std::vector<StorageNews> TakeStorageNews() { return std::exchange(s_news->waiting, {}); }

}  // namespace engine
