#include "engine/physics/PhysicsAttachment.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

template <class C>
void PhysicsAttachment::Attach(C& component) {
    if (!physics_) {
        physics_ = &component.world().template System<PhysicsWorld>();
        physics_->Add(component);
    }
}

template <class C>
void PhysicsAttachment::Detach(C& component) {
    if (PhysicsWorld* from = std::exchange(physics_, nullptr)) {
        from->Remove(component);
    }
}

template void PhysicsAttachment::Attach(Collider&);
template void PhysicsAttachment::Detach(Collider&);
template void PhysicsAttachment::Attach(Rigidbody&);
template void PhysicsAttachment::Detach(Rigidbody&);

}  // namespace engine
