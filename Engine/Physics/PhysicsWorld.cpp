/*
 * Runs the fixed step and turns Bullet's contact manifolds into enter, stay and exit events.
 * Simulate leaves fresh manifolds behind; DeliverEvents reads them, compares the touching pairs
 * with those of the previous delivery, and calls the handlers only once the whole list is built.
 * Pairs are stored by body id and not by pointer, so a body that goes away in between is simply
 * not found. Pair records are recycled through a spare list to keep their memory.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Detail/BulletGlue.h"
#include "Engine/Physics/PhysicsBody.h"

#include <algorithm>

namespace Engine {

using Detail::BodyOf;
using Detail::FromBt;
using Detail::PairKey;
using Detail::PairMap;
using Detail::ToBt;

namespace {

/// Solid bodies closer than this count as touching, so that resting contacts report every step.
constexpr float CollisionSlop = 0.01f;

// Neither static nor kinematic, so the simulation itself moves it.
bool Simulated(const PhysicsBody& body) { return !body.Impl().body->isStaticOrKinematicObject(); }
bool Fixed(const PhysicsBody& body) { return body.Impl().body->isStaticObject(); }
bool IsTerrain(const PhysicsBody& body) { return body.Shape().kind == ColliderShape::Kind::Terrain; }

// Puts the lower id first, so both orders give one key: bodies 7 and 3 make {3, 7}.
PairKey KeyOf(const PhysicsBody& a, const PhysicsBody& b)
{
    return a.Id() < b.Id() ? PairKey {a.Id(), b.Id()} : PairKey {b.Id(), a.Id()};
}

using Outgoing = Detail::OutgoingContact;
using SpareRecords = std::vector<PairMap::node_type>;

/// The record of a pair, made from a spare one when the pair is new.
Detail::PairRecord& Touch(PairMap& pairs, SpareRecords& spare, const PairKey& key)
{
    if (const auto found = pairs.find(key); found != pairs.end())
        return found->second;
    if (spare.empty())
        return pairs[key];
    PairMap::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    // A spare record still holds the contacts of its former pair; clearing them keeps the
    // capacity.
    node.mapped().contacts.clear();
    return pairs.insert(std::move(node)).position->second;
}

/// Empties pairs into the spare records, which keep their memory.
void Recycle(PairMap& pairs, SpareRecords& spare)
{
    while (!pairs.empty())
        spare.push_back(pairs.extract(pairs.begin()));
}

void AppendEnded(std::vector<Outgoing>& out, std::vector<PairKey>& ended, bool trigger)
{
    // Sorting gives the order by id and brings duplicates together, which unique needs, so a pair
    // queued twice ends once.
    std::sort(ended.begin(), ended.end());
    ended.erase(std::unique(ended.begin(), ended.end()), ended.end());
    for (const PairKey& key : ended)
        out.push_back({ContactPhase::Exit, trigger, key, {}});
    ended.clear();
}

// If pairs 1-2 and 1-3 touched before and 1-3 and 2-3 touch now, the result is Exit for 1-2, Stay
// for 1-3 and Enter for 2-3.
void AppendChanges(std::vector<Outgoing>& out, const PairMap& before, const PairMap& now, bool trigger)
{
    for (const auto& [key, record] : before) {
        if (!now.contains(key))
            out.push_back({ContactPhase::Exit, trigger, key, {}});
    }
    for (const auto& [key, record] : now) {
        const ContactPhase phase = before.contains(key) ? ContactPhase::Stay : ContactPhase::Enter;
        out.push_back({phase, trigger, key, record.contacts});
    }
}

} // namespace

namespace Detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    const PhysicsBody* a = BodyOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // Objects that are not PhysicsBody instances are left to pair freely.
    if (!a || !b)
        return true;
    if (!layers->Collides(a->Layer(), b->Layer()) || (Fixed(*a) && Fixed(*b)))
        return false;
    // Two solids need a dynamic one between them, so a kinematic body gets no contacts with a
    // static one. Triggers are exempt: a static trigger does pair with a kinematic body.
    if (!a->IsTrigger() && !b->IsTrigger())
        return Simulated(*a) || Simulated(*b);
    return !(a->IsTrigger() && IsTerrain(*b)) && !(b->IsTrigger() && IsTerrain(*a));
}

} // namespace Detail

PhysicsWorld::PhysicsWorld(Vector3 gravity)
    : impl(std::make_unique<Detail::WorldImpl>())
{
    // The filter reads the live layer table, which sits in the same impl and so lives as long.
    impl->filter.layers = &impl->layers;
    impl->world.getPairCache()->setOverlapFilterCallback(&impl->filter);
    // Bodies refresh their own bounds whenever they are placed.
    impl->world.setForceUpdateAllAabbs(false);
    SetGravity(gravity);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsLayers& PhysicsWorld::Layers() { return impl->layers; }
const PhysicsLayers& PhysicsWorld::Layers() const { return impl->layers; }
Vector3 PhysicsWorld::Gravity() const { return impl->gravity; }

void PhysicsWorld::SetGravity(Vector3 value)
{
    impl->gravity = value;
    impl->world.setGravity(ToBt(value));
}

std::unique_ptr<PhysicsBody> PhysicsWorld::CreateBody(const BodyDesc& desc)
{
    return std::make_unique<PhysicsBody>(*this, desc);
}

PhysicsBody* PhysicsWorld::FindBody(std::uint32_t id) const
{
    const auto found = impl->bodies.find(id);
    return found == impl->bodies.end() ? nullptr : found->second;
}

std::uint32_t PhysicsWorld::Register(PhysicsBody& body)
{
    // Ids count upward and are not handed out again when a body goes, so an old pair key finds
    // nothing instead of a newer body.
    const std::uint32_t id = impl->nextId++;
    impl->bodies.emplace(id, &body);
    return id;
}

void PhysicsWorld::Unregister(PhysicsBody& body) { impl->bodies.erase(body.Id()); }

// Takes the body's pairs out of the current set and queues their exits for the next delivery. If
// the two still touch by then, the pair counts as new and Enter follows the Exit.
void PhysicsWorld::EndPairsOf(PhysicsBody& body)
{
    const auto end = [id = body.Id(), &spare = impl->spareRecords](PairMap& pairs, std::vector<PairKey>& ended) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first.first == id || it->first.second == id) {
                ended.push_back(it->first);
                // Extracting a node invalidates its iterator, so the next one is taken first.
                const auto next = std::next(it);
                spare.push_back(pairs.extract(it));
                it = next;
            } else {
                ++it;
            }
        }
    };
    end(impl->triggerPairs, impl->endedTriggers);
    end(impl->collisionPairs, impl->endedCollisions);
}

void PhysicsWorld::Step()
{
    Simulate();
    DeliverEvents();
}

void PhysicsWorld::Simulate()
{
    // With zero substeps Bullet takes one step of exactly the given time, without interpolation.
    impl->world.stepSimulation(FixedStep, 0, FixedStep);
    const btCollisionObjectArray& objects = impl->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        PhysicsBody* body = BodyOf(objects[i]);
        // Static and kinematic bodies are placed by hand, so there is nothing to read back.
        if (body && Simulated(*body))
            body->SyncFromSimulation();
    }
}

void PhysicsWorld::DeliverEvents()
{
    PairMap& triggersNow = impl->triggersNow;
    PairMap& collisionsNow = impl->collisionsNow;
    SpareRecords& spare = impl->spareRecords;
    btCollisionDispatcher& dispatcher = impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsBody* a = BodyOf(manifold->getBody0());
        const PhysicsBody* b = BodyOf(manifold->getBody1());
        if (!a || !b)
            continue;
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        const PairKey key = KeyOf(*a, *b);
        // The manifold's normal points at its first body; ours point at the lower id.
        const float toLower = a->Id() < b->Id() ? 1.0f : -1.0f;
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            // A gap of 0.005 counts as a touch between solids but not for a trigger, which needs a
            // distance of 0 or less.
            if (point.getDistance() > (trigger ? 0.0f : CollisionSlop))
                continue;
            if (trigger) {
                Touch(triggersNow, spare, key);
                // One touching point settles a trigger pair, as its events carry no contacts.
                break;
            }
            // The surfaces may overlap or be slightly apart, so the point midway between them is
            // reported.
            const Vector3 where = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            // A pair may have several manifolds; their points all gather in one record.
            Touch(collisionsNow, spare, key)
                .contacts.push_back({where, FromBt(point.m_normalWorldOnB) * toLower, point.getDistance()});
        }
    }

    // Taken out while handlers run, so that a report they might start has a list of its own.
    std::vector<Outgoing> out = std::move(impl->outgoing);
    out.clear();
    // Queued exits go first, so that a pair which ended and touches again is told Exit before
    // Enter.
    AppendEnded(out, impl->endedTriggers, true);
    AppendEnded(out, impl->endedCollisions, false);
    AppendChanges(out, impl->triggerPairs, triggersNow, true);
    AppendChanges(out, impl->collisionPairs, collisionsNow, false);
    // Swapped before any handler runs, so a body removed by a handler ends the pairs of this step
    // and its exits go out with the next delivery.
    std::swap(impl->triggerPairs, triggersNow);
    std::swap(impl->collisionPairs, collisionsNow);
    // After the swap these hold the previous pairs; they must be empty when the next delivery
    // starts collecting.
    Recycle(triggersNow, spare);
    Recycle(collisionsNow, spare);

    // Handlers may destroy bodies, so each side is looked up again just before it is told.
    for (Outgoing& event : out) {
        // The body with the lower id is told first.
        for (int side = 0; side < 2; ++side) {
            PhysicsBody* self = FindBody(side == 0 ? event.key.first : event.key.second);
            PhysicsBody* other = FindBody(side == 0 ? event.key.second : event.key.first);
            // When either body is gone, neither remaining side is told.
            if (!self || !other)
                break;
            if (event.trigger) {
                if (onTrigger)
                    onTrigger({event.phase, self, other});
                continue;
            }
            if (!onCollision)
                continue;
            // The contacts are copied for each side, so turning the normals below does not change
            // the stored event.
            CollisionEvent collision {event.phase, self, other, event.contacts, other->Velocity() - self->Velocity()};
            // Stored normals point at the lower id, which is side 0; side 1 needs them reversed to
            // face itself.
            if (side == 1) {
                for (ContactPoint& contact : collision.contacts)
                    contact.normal = -contact.normal;
            }
            onCollision(collision);
        }
    }
    out.clear();
    // Hands the list back empty but with its memory, for the next delivery to reuse.
    impl->outgoing = std::move(out);
}

} // namespace Engine
