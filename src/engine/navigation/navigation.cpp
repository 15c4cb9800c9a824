#include "engine/navigation/navigation.h"

#include "engine/engine.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/path_seeker.h"

namespace engine {

Navigation::Navigation() { ResetAreaCosts(); }

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::NearestPoint(const Vec3& point, float range) {
  const Crowd* crowd = GetCrowd();
  const auto spot = crowd ? crowd->Nearest(point, Vec3(range)) : std::nullopt;
  if (!spot || Distance(spot->position, point) > range) return std::nullopt;
  return spot->position;
}

std::vector<Vec3> Navigation::FindWay(const Vec3& from, const Vec3& to, float range) {
  const Crowd* crowd = GetCrowd();
  const auto start = crowd ? crowd->Nearest(from, Vec3(range)) : std::nullopt;
  const auto goal = start ? crowd->Nearest(to, Vec3(range)) : std::nullopt;
  if (!goal || Distance(start->position, from) > range || Distance(goal->position, to) > range) return {};
  return crowd->Way(*start, *goal);
}

void Navigation::SetAreaCost(std::string_view area, float cost) {
  if (!_areaCosts.Contains(area)) return LogError("There is no navigation area \"{}\"", area);
  _areaCosts.Set(area, std::max(1.0f, cost));  // The search overlooks anything cheaper than plain ground.
  ApplyAreaCosts();
}

void Navigation::Ask(PathSeeker& seeker, const Vec3& from, const Vec3& to, float range) {
  Forget(seeker);
  _searches.push_back({Ref<PathSeeker>(&seeker), from, to, range});
}

void Navigation::Forget(const PathSeeker& seeker) {
  std::erase_if(_searches, [&](const Search& search) { return search.seeker.Get() == &seeker; });
}

void Navigation::AnswerSearches() {
  // A search over the town takes well under a millisecond, so a hundred asked at once are all answered within a few
  // frames, and a crowd of them never stalls one. A count, not a share of the frame's time, so that a run plays the
  // same on any machine.
  constexpr size_t kPerFrame = 16;
  // A mesh that is being built is waited for, as by anyone who needs it; without one, the searches wait.
  if (_searches.empty() || !GetCrowd()) return;
  const size_t answered = std::min(_searches.size(), kPerFrame);
  for (size_t i = 0; i < answered; ++i) {
    const Search& search = _searches[i];
    if (search.seeker) search.seeker->Answer(FindWay(search.from, search.to, search.range));
  }
  _searches.erase(_searches.begin(), _searches.begin() + static_cast<std::ptrdiff_t>(answered));
}

void Navigation::Update() {
  AnswerSearches();
  const float seconds = Clock::Delta();
  if (_members.IsEmpty() || seconds <= 0 || !GetCrowd()) return;
  for (const auto& member : _members) Guarded(member.Get(), "navigation", [&] { member->BeforeMove(seconds); });
  _crowd->Update(seconds);
  for (const auto& member : _members) Guarded(member.Get(), "navigation", [&] { member->AfterMove(seconds); });
}

void Navigation::Build(WalkableSource source) {
  Clear();
  _buildingHasLinks = !source.links.empty();
  // Only the mesh is built in the background. The crowd, which lasts as long, is made on this thread: a thread's own
  // heap outlives the thread, and would keep the crowd's memory once the scene is gone.
  _building = std::async(std::launch::async, [source = std::move(source)] { return BuildWalkableMesh(source); });
}

void Navigation::Clear() {
  for (const auto& member : _members) member->Leave();
  // Searches asked of the old mesh wait for the new one.
  _building = {};
  _crowd.reset();
}

Crowd* Navigation::GetCrowd() {
  if (_building.valid()) {
    _crowd = Crowd::Make(_building.get(), _buildingHasLinks);
    if (!_crowd) LogWarning("The navigation surface has nothing to walk on");
    ApplyAreaCosts();
  }
  return _crowd.get();
}

int Navigation::AreaNumber(std::string_view area) const { return _areaCosts.Keys().IndexOf(std::string(area)) + 1; }

void Navigation::ResetAreaCosts() {
  for (const auto& [area, cost] : Content::Get().Project()["navigation"]["areas"].Entries()) {
    if (_areaCosts.Count() < kMostNamedAreas) _areaCosts.Set(area, cost.AsFloat(1));
  }
}

void Navigation::ApplyAreaCosts() {
  if (!_crowd) return;
  for (const auto& [area, cost] : _areaCosts) _crowd->SetAreaCost(AreaNumber(area), cost);
}

}  // namespace engine
