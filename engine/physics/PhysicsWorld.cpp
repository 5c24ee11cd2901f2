#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

// Layer matrix (carried in the proxies' group and mask), and no contacts unless one side moves
// under simulation.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
    }
};

bool Selectable(const btBroadphaseProxy* proxy, LayerMask mask) {
    const PhysicsBody* body =
        PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body && body->hasShape() && mask.Contains(body->layer());
}

struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestHit(const btVector3& from, const btVector3& to, LayerMask m)
        : ClosestRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Selectable(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    LayerMask mask;
    int child = -1;
};

struct AllHits : btCollisionWorld::AllHitsRayResultCallback {
    AllHits(const btVector3& from, const btVector3& to, LayerMask m)
        : AllHitsRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Selectable(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        children.push_back(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        return AllHitsRayResultCallback::addSingleResult(r, normalInWorld);
    }
    LayerMask mask;
    std::vector<int> children;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& p, LayerMask m, std::vector<Ref<Collider>>& into)
        : probe(&p), mask(m), found(into) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Selectable(proxy, mask); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > 0.0f) {
            return 0;  // near, not touching
        }
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        int child = probeFirst ? i1 : i0;
        if (child < 0) {
            child = other->m_index;
        }
        if (const PhysicsBody* body = PhysicsBody::Of(other->getCollisionObject())) {
            Ref<Collider> c = body->ColliderAt(child);
            if (c && std::find(found.begin(), found.end(), c) == found.end()) {
                found.push_back(c);
            }
        }
        return 0;
    }
    const btCollisionObject* probe;
    LayerMask mask;
    std::vector<Ref<Collider>>& found;
};

constexpr std::size_t kReservedPairs = 64;
constexpr int kReservedManifolds = 256;
// Bullet's per-pair lists (child algorithms and manifolds of compound pairs, the islands' lists)
// are small arrays made as pairs appear; a stock of small blocks serves a scene's first crowd.
constexpr std::size_t kStockedSmall = 256;
constexpr std::size_t kSmallStock = 16;
constexpr std::size_t kStockedMedium = 1024;
constexpr std::size_t kMediumStock = 4;

// Bullet lists every contact manifold of the world in one array that grows as pairs start
// touching; reserved here, the first charges into a crowd do not grow it mid-play.
struct Dispatcher : btCollisionDispatcher {
    explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        m_manifoldsPtr.reserve(kReservedManifolds);
    }
};

struct PairKey {
    std::uint64_t a, b;
    friend bool operator==(const PairKey&, const PairKey&) = default;
    friend bool operator<(const PairKey& x, const PairKey& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    }
};
struct StartedContact {
    Ref<GameObject> a, b;
    Ref<Collider> colliderA, colliderB;
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};  // from b towards a
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
};

// `receivers` is storage kept between calls.
void Deliver(const Ref<GameObject>& target, const Collision& collision,
             std::vector<Ref<Component>>& receivers) {
    GameObject* object = target.get();
    if (!object || object->destroying()) {
        return;
    }
    receivers.clear();
    for (const auto& c : object->components()) {
        receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& r : receivers) {
        if (Component* c = r.get(); c && !c->destroying()) {
            c->OnCollisionEnter(collision);
        }
    }
}

}  // namespace

struct PhysicsWorld::Impl {
    Impl()
        : dispatcher(&config),
          dynamics(&dispatcher, &broadphase, &solver, &config),
          settings(PhysicsSettings::Active()) {
        BlockPool& pool = BulletMemory::Installed();
        pool.Reserve(kStockedMedium, kMediumStock);
        pool.Reserve(kStockedSmall, kSmallStock);
        dynamics.setGravity(ToBt(settings.gravity));
        dynamics.setForceUpdateAllAabbs(false);  // static colliders update when they move
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        // Room for a busy scene's contacts, so that the first charges into a crowd do not grow
        // the lists mid-play.
        touching.reserve(kReservedPairs);
        touchingNow.reserve(kReservedPairs);
        started.reserve(kReservedPairs);
    }
    ~Impl() {
        for (auto& body : bodies) {
            body->Release();
        }
    }

    PhysicsBody* Find(const GameObject& object) const {
        auto it = byKey.find(object.id().key());
        return it == byKey.end() ? nullptr : it->second;
    }
    PhysicsBody& Obtain(GameObject& object) {
        if (PhysicsBody* found = Find(object)) {
            return *found;
        }
        bodies.push_back(std::make_unique<PhysicsBody>(object));
        PhysicsBody& made = *bodies.back();
        byKey.emplace(made.key(), &made);
        return made;
    }
    btRigidBody* DynamicOf(const Rigidbody& rb) const {
        const PhysicsBody* body = Find(rb.gameObject());
        if (body && body->rigidbody() == &rb && body->built() &&
            body->kind() == PhysicsBody::Kind::Dynamic) {
            return body->rigid();
        }
        return nullptr;
    }

    void Sync();
    void Step(float dt);
    // Fills `started` with the pairs that began touching in the last step.
    void CollectStarted();
    RaycastHit MakeHit(const PhysicsBody& body, int child, const btVector3& point,
                       const btVector3& normal, float distance) const;
    float RayLength(const btVector3& from, float maxDistance);

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    PairFilter filter;
    PhysicsSettings settings;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::unordered_map<std::uint64_t, PhysicsBody*> byKey;
    std::vector<PairKey> touching;     // sorted; pairs in contact after the last step
    std::vector<PairKey> touchingNow;  // the next step's, kept for its storage
    std::vector<StartedContact> started;
    std::vector<Ref<Component>> receivers;  // one contact's, kept for their storage
};

void PhysicsWorld::Impl::Sync() {
    for (std::size_t i = 0; i < bodies.size();) {
        PhysicsBody& body = *bodies[i];
        if (body.empty()) {
            body.Release();
            byKey.erase(body.key());
            bodies[i] = std::move(bodies.back());
            bodies.pop_back();
            continue;
        }
        // A scale that changes every frame (a melting piece) must not cost a rebuild each time.
        if (body.dirty || body.NeedsRebuild() || (body.ScaleChanged() && !body.Rescale())) {
            body.Build(dynamics, settings);
        } else {
            body.PushPose();
        }
        ++i;
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync();
    for (auto& body : bodies) {
        body->ApplyPendingForces();
    }
    dynamics.stepSimulation(dt, 0);  // exactly one step of dt
    for (auto& body : bodies) {
        body->PullPose();
    }
}

void PhysicsWorld::Impl::CollectStarted() {
    std::vector<PairKey>& now = touchingNow;
    now.clear();
    started.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        PhysicsBody* a = PhysicsBody::Of(m->getBody0());
        PhysicsBody* b = PhysicsBody::Of(m->getBody1());
        if (points == 0 || !a || !b || a->isTrigger() || b->isTrigger()) {
            continue;
        }
        int deepest = 0;
        for (int p = 1; p < points; ++p) {
            if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) {
                deepest = p;
            }
        }
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        const PairKey key{std::min(a->key(), b->key()), std::max(a->key(), b->key())};
        // A pair starts touching at penetration and stays touching while Bullet keeps points.
        const bool was = std::binary_search(touching.begin(), touching.end(), key);
        if (!was && pt.getDistance() > 0.0f) {
            continue;
        }
        // A new pair already in `now` was reported from another manifold of this step.
        const bool reported = !was && std::find(now.begin(), now.end(), key) != now.end();
        now.push_back(key);
        if (was || reported) {
            continue;
        }
        StartedContact c;
        c.a = Ref<GameObject>(a->object());
        c.b = Ref<GameObject>(b->object());
        c.colliderA = a->ColliderAt(pt.m_index0);
        c.colliderB = b->ColliderAt(pt.m_index1);
        c.point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        c.normalOnB = ToGlm(pt.m_normalWorldOnB);
        c.velocityA = a->contactVelocity();
        c.velocityB = b->contactVelocity();
        started.push_back(std::move(c));
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::swap(touching, now);
}

RaycastHit PhysicsWorld::Impl::MakeHit(const PhysicsBody& body, int child, const btVector3& point,
                                       const btVector3& normal, float distance) const {
    RaycastHit hit;
    hit.point = ToGlm(point);
    hit.normal = ToGlm(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = body.ColliderAt(child);
    hit.gameObject = Ref<GameObject>(body.object());
    hit.transform = Ref<Transform>(body.object().transform());
    hit.rigidbody = Ref<Rigidbody>(body.rigidbody());
    return hit;
}

// No hit lies beyond the far corner of everything in the world; a shorter ray keeps the hit
// fraction precise in single precision.
float PhysicsWorld::Impl::RayLength(const btVector3& from, float maxDistance) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    const btVector3 far(std::max(std::abs(from.x() - lo.x()), std::abs(from.x() - hi.x())),
                        std::max(std::abs(from.y() - lo.y()), std::abs(from.y() - hi.y())),
                        std::max(std::abs(from.z() - lo.z()), std::abs(from.z() - hi.z())));
    return std::min(maxDistance, far.length() + 1.0f);
}

// --- PhysicsWorld ------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : WorldSystem(world), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    impl_->Step(dt);
    impl_->CollectStarted();
    // Receivers may destroy, disable or move anything; from here on only handles are used.
    std::vector<Ref<Component>>& receivers = impl_->receivers;
    for (const StartedContact& c : impl_->started) {
        Deliver(c.a, Collision{c.b, c.colliderB, c.point, c.normalOnB, c.velocityB - c.velocityA},
                receivers);
        Deliver(c.b, Collision{c.a, c.colliderA, c.point, -c.normalOnB, c.velocityA - c.velocityB},
                receivers);
    }
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->settings.gravity;
}

void PhysicsWorld::gravity(const glm::vec3& value) {
    impl_->settings.gravity = value;
    impl_->dynamics.setGravity(ToBt(value));
}

const PhysicsSettings& PhysicsWorld::settings() const {
    return impl_->settings;
}

void PhysicsWorld::settings(const PhysicsSettings& value) {
    impl_->settings = value;
    impl_->dynamics.setGravity(ToBt(value.gravity));
    for (auto& body : impl_->bodies) {
        body->dirty = true;
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    hit = RaycastHit{};
    if (glm::dot(ray.direction, ray.direction) <= 0.0f || !(maxDistance > 0.0f)) {
        return false;
    }
    impl_->Sync();
    const btVector3 from = ToBt(ray.origin);
    const float length = impl_->RayLength(from, maxDistance);
    const btVector3 to = from + ToBt(glm::normalize(ray.direction)) * length;
    ClosestHit cb(from, to, mask);
    impl_->dynamics.rayTest(from, to, cb);
    const PhysicsBody* body = PhysicsBody::Of(cb.m_collisionObject);
    if (!cb.hasHit() || !body) {
        return false;
    }
    hit = impl_->MakeHit(*body, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                         cb.m_closestHitFraction * length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                                 LayerMask mask) {
    std::vector<RaycastHit> hits;
    if (glm::dot(ray.direction, ray.direction) <= 0.0f || !(maxDistance > 0.0f)) {
        return hits;
    }
    impl_->Sync();
    const btVector3 from = ToBt(ray.origin);
    const float length = impl_->RayLength(from, maxDistance);
    const btVector3 to = from + ToBt(glm::normalize(ray.direction)) * length;
    AllHits cb(from, to, mask);
    impl_->dynamics.rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        if (const PhysicsBody* body = PhysicsBody::Of(cb.m_collisionObjects[i])) {
            hits.push_back(impl_->MakeHit(*body, cb.children[static_cast<std::size_t>(i)],
                                          cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i],
                                          cb.m_hitFractions[i] * length));
        }
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                                        float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    OverlapCapsule(p0, p1, radius, found, mask);
    return found;
}

void PhysicsWorld::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                  std::vector<Ref<Collider>>& found, LayerMask mask) {
    found.clear();
    impl_->Sync();
    const glm::vec3 axis = p1 - p0;
    const float length = glm::length(axis);
    const float r = std::max(radius, 1e-4f);
    // The probe's shape lives on the stack: a query every frame costs no allocation.
    std::optional<btCapsuleShape> capsule;
    std::optional<btSphereShape> sphere;
    btConvexShape* shape = nullptr;
    btQuaternion turn = btQuaternion::getIdentity();
    if (length > 1e-6f) {
        shape = &capsule.emplace(r, length);  // along y
        turn = shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / length));
    } else {
        shape = &sphere.emplace(r);
    }
    btCollisionObject probe;
    probe.setCollisionShape(shape);
    probe.setWorldTransform(btTransform(turn, ToBt((p0 + p1) * 0.5f)));
    Overlaps cb(probe, mask, found);
    impl_->dynamics.contactTest(&probe, cb);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                       LayerMask mask) {
    return OverlapCapsule(center, center, radius, mask);
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                                                  [](const auto& b) { return !b->empty(); }));
}

// --- bookkeeping for the components ----------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    impl_->Obtain(collider.gameObject()).Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (PhysicsBody* body = impl_->Find(collider.gameObject())) {
        body->Remove(collider);
    }
}

void PhysicsWorld::Add(Rigidbody& rb) {
    PhysicsBody& body = impl_->Obtain(rb.gameObject());
    body.rigidbody(&rb);
    body.dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    if (PhysicsBody* body = impl_->Find(rb.gameObject()); body && body->rigidbody() == &rb) {
        body->SaveMotion();
        body->rigidbody(nullptr);
        body->dirty = true;
    }
}

void PhysicsWorld::MarkDirty(GameObject& object) {
    if (PhysicsBody* body = impl_->Find(object)) {
        body->dirty = true;
    }
}

glm::vec3 PhysicsWorld::Velocity(const Rigidbody& rb) const {
    const btRigidBody* body = impl_->DynamicOf(rb);
    return body ? ToGlm(body->getLinearVelocity()) : rb.velocity_;
}

void PhysicsWorld::SetVelocity(const Rigidbody& rb, const glm::vec3& value) {
    if (btRigidBody* body = impl_->DynamicOf(rb)) {
        body->setLinearVelocity(ToBt(value));
        body->activate(true);
    }
}

glm::vec3 PhysicsWorld::AngularVelocity(const Rigidbody& rb) const {
    const btRigidBody* body = impl_->DynamicOf(rb);
    return body ? ToGlm(body->getAngularVelocity()) : rb.angularVelocity_;
}

void PhysicsWorld::SetAngularVelocity(const Rigidbody& rb, const glm::vec3& value) {
    if (btRigidBody* body = impl_->DynamicOf(rb)) {
        body->setAngularVelocity(ToBt(value));
        body->activate(true);
    }
}

void PhysicsWorld::ApplyTorqueImpulse(const Rigidbody& rb, const glm::vec3& torque) {
    if (btRigidBody* body = impl_->DynamicOf(rb)) {
        body->applyTorqueImpulse(ToBt(torque));
        body->activate(true);
    }
}

bool PhysicsWorld::IsSleeping(const Rigidbody& rb) const {
    const btRigidBody* body = impl_->DynamicOf(rb);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(const Rigidbody& rb, bool asleep) {
    if (btRigidBody* body = impl_->DynamicOf(rb)) {
        if (asleep) {
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->setActivationState(ISLAND_SLEEPING);
        } else {
            body->activate(true);
        }
    }
}

}  // namespace engine
