/*
 * Simulates ropes between two sources as chains of light bodies, and draws them as lines.
 * `CreateTetherPair` builds a pair, numbers it and registers it with the singleton system. Each
 * physics step then drops pairs that have lost an end; for the others it adds elements at a moving
 * end while the rope expands, steers the elements onto the straight line between the ends, and
 * pulls the ends toward their nearest elements. Expansion stops once both ends are active. Drawing
 * is separate, after IK, from the positions the elements have by then.
 */
#include "game/mechanics/physics/tether_system.h"

#include "engine/physics/rigid_body.h"
#include "game/body/pose/post_ik_update.h"
#include "game/environment/effects/line_render_manager.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

ZV_DESCRIBE(zvTetherSource, "zvPhysics") {
  ZV_FIELDS(_tetherActive, fixLocation, pairId, ropeMaterial, ropeWidth, targetBody);
  ZV_OPERATIONS(EndFlight);
}
ZV_DESCRIBE(zvTetherElement, "zvPhysics") { ZV_FIELDS(next, previous, bodyHelper, AForce, BForce); }
ZV_DESCRIBE(zvTetherSystem, "zvPhysics") { ZV_FIELDS(pairId); }

namespace {

/// Below this the two ends count as one point.
constexpr float kLeastLength = 0.00001f;

}  // namespace

// The source.

Vec3 zvTetherSource::position() const { return fixLocation ? fixLocation->Position() : Owner()->Position(); }

void zvTetherSource::SwapSource(const Ref<zvTetherSource>& newSource) {
  zvTetherPair* pair = zvTetherSystem::GetPairbyId(pairId);
  if (pair && newSource) {
    pair->B = newSource;
    newSource->pairId = pair->id;
    // Without this, the jump from the old end to the new one would count as travel, and `Expand`
    // could add an element for it.
    pair->lastB = newSource->position();
  }
  pairId = -1;
}

void zvTetherSource::Attach(const zvBallisticImpact& impact) {
  _tetherActive = true;
  if (impact.hasBody()) targetBody = impact.body;
}

void zvTetherSource::ApplyCollectiveForce(const Vec3& force) {
  if (targetBody) targetBody->AddForceAtPosition(force, position(), ForceMode::VelocityChange);
}

// The element.

Ref<zvTetherElement> zvTetherElement::NewElement(const Ref<SceneObject>& t) {
  const Ref<SceneObject> object = SceneObject::Create("zvTetherElement");
  object->SetPose(t->Position(), t->Rotation());
  const Ref<zvTetherElement> element = object->Add<zvTetherElement>();
  element->Draw();
  return element;
}

// Draws nothing: it readies the link's body and helper. `MoveToPosition` does nothing until
// `bodyHelper` is set here, which is why `NewElement` calls this before handing the element out.
void zvTetherElement::Draw() {
  const Ref<RigidBody> body = Owner()->GetOrAdd<RigidBody>();
  body->SetMass(kMass);
  body->SetVelocity(kZero);
  body->SetKinematic(false);
  bodyHelper = Owner()->GetOrAdd<zvBodyHelper>();
  bodyHelper->stabilization = zvAimStabilization{};
}

void zvTetherElement::MoveToPosition(const Vec3& position) {
  if (!bodyHelper) return;
  bodyHelper->SetKinematic(false);
  bodyHelper->MoveToPosition(position, Owner()->Forward(), kUp);
}

// The pair.

std::shared_ptr<zvTetherPair> zvTetherPair::Create(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b,
                                                   std::string_view visualId) {
  auto pair = std::make_shared<zvTetherPair>();
  pair->A = a;
  pair->B = b;
  pair->visualId = std::string(visualId);
  pair->lastA = a->position();
  pair->lastB = b->position();
  pair->Init();
  return pair;
}

void zvTetherPair::Init() {
  expandingTime().Restart();
  inited = true;
}

void zvTetherPair::CheckState() {
  if (state != zvTetherState::EXPANDING || !A->tetherActive() || !B->tetherActive()) return;
  state = zvTetherState::CONTRACTING;
  origionalLength = Distance(A->position(), B->position());
}

void zvTetherPair::Expand() {
  // Squared to match `LengthSquared`: 0.5 m becomes 0.25. Each end adds at most one element per
  // step, however far it went, because its last position then jumps to the present one. A's go in
  // at the front and B's at the back, which keeps the list running from A to B.
  const float threshold = expandThreshold * expandThreshold;
  if (LengthSquared(A->position() - lastA) > threshold) {
    lastA = A->position();
    elements.Insert(0, zvTetherElement::NewElement(A->fixLocation ? A->fixLocation : A->Owner()));
  }
  if (LengthSquared(B->position() - lastB) > threshold) {
    lastB = B->position();
    elements.Add(zvTetherElement::NewElement(B->fixLocation ? B->fixLocation : B->Owner()));
  }
}

void zvTetherPair::Contract() {
  const Vec3 a = A->position();
  const Vec3 b = B->position();
  const float length = Distance(a, b);
  const int n = elements.Count();
  // n + 2 spacings, so the last element stops two spacings short of B.
  const float spacing = length / static_cast<float>(n + 2);
  // Ends that coincide have no direction; zero avoids a division by zero and gathers the elements
  // at A.
  const Vec3 direction = length > kLeastLength ? (b - a) / length : kZero;
  Vec3 pullA{0};
  Vec3 pullB{0};
  for (int k = 1; k <= n; ++k) {
    const Ref<zvTetherElement>& element = elements[k - 1];
    if (!element) continue;
    const Vec3 before = element->position();
    // Read before the element is steered, so the pull is the whole offset from the end to its
    // nearest element: one 1.5 m away gives a velocity change of 1.5 in this step. A lone element
    // pulls both ends, and without elements the pulls stay zero.
    if (k == 1) pullA = before - a;
    if (k == n) pullB = before - b;
    element->MoveToPosition(a + direction * spacing * static_cast<float>(k));
  }
  A->ApplyCollectiveForce(pullA);
  B->ApplyCollectiveForce(pullB);
}

void zvTetherPair::Draw() {
  points.Clear();
  points.Add(A->position());
  for (const Ref<zvTetherElement>& element : elements) {
    if (element) points.Add(element->position());
  }
  points.Add(B->position());
  zvLineRenderManager::DrawLine(points, lineReference, zvTetherSystem::kLineWidth, visualId);
}

// The system.

void zvTetherSystem::CreateTetherPair(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b,
                                      std::string_view visualId) {
  if (!a || !b) return;
  const Ref<zvTetherSystem> system = Instance();
  const std::shared_ptr<zvTetherPair> pair = zvTetherPair::Create(a, b, visualId);
  // The number has to be set before `AddPair`, which files the pair under it and turns away a
  // number already taken.
  pair->id = system->nextPairId();
  a->pairId = pair->id;
  b->pairId = pair->id;
  system->AddPair(pair);
}

// The system keeps ownership; the pointer holds only until the pair is dropped, so look it up
// again rather than store it.
zvTetherPair* zvTetherSystem::GetPairbyId(int id) { return Instance()->PairById(id); }

void zvTetherSystem::AddPair(const std::shared_ptr<zvTetherPair>& pair) {
  if (!pair || pairsById.Contains(pair->id)) return;
  pairsById.Set(pair->id, pair);
  pairs.Add(pair);
}

zvTetherPair* zvTetherSystem::PairById(int id) {
  const std::shared_ptr<zvTetherPair>* found = pairsById.Find(id);
  return found ? found->get() : nullptr;
}

void zvTetherSystem::Init() {
  postIKUpdate = Owner()->GetOrAdd<zvPostIKUpdate>();
  postIKUpdate->OnPostIKLateUpdate.Add(this, &zvTetherSystem::DrawTethers);
}

void zvTetherSystem::PhysicsStep() {
  // A pair is dropped when an end has gone, so the list is walked over a copy.
  const List<std::shared_ptr<zvTetherPair>> stepped = pairs;
  for (const std::shared_ptr<zvTetherPair>& pair : stepped) {
    // Comes first because the calls below use both ends without checking them.
    if (!pair->EndsLive()) {
      DropPair(pair);
      continue;
    }
    pair->CheckState();
    switch (pair->state) {
      case zvTetherState::CONTRACTING: pair->Contract(); break;
      case zvTetherState::EXPANDING:
        pair->Expand();
        // Spaces out the elements just added within the same step.
        pair->Contract();
        break;
      case zvTetherState::LOOSE: break;
    }
  }
}

void zvTetherSystem::DrawTethers() {
  for (const std::shared_ptr<zvTetherPair>& pair : pairs) {
    if (pair->EndsLive()) pair->Draw();
  }
}

void zvTetherSystem::DropPair(const std::shared_ptr<zvTetherPair>& pair) {
  for (const Ref<zvTetherSource>& end : {pair->A, pair->B}) {
    // A source may have moved on to another pair: one that went from pair 3 to pair 5 must keep
    // its 5 when pair 3 is dropped.
    if (end && end->pairId == pair->id) end->pairId = -1;
  }
  for (const Ref<zvTetherElement>& element : pair->elements) {
    if (element) Destroy(element->Owner());
  }
  pair->elements.Clear();
  if (pair->lineReference >= 0) zvLineRenderManager::ClearLine(pair->lineReference);
  // `pair` must refer to a pointer held outside these two containers, as the copy in `PhysicsStep`
  // is, since both entries are removed here.
  pairsById.Remove(pair->id);
  pairs.Remove(pair);
}

}  // namespace game
