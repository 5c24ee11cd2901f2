#pragma once
// Rigidbody: puts its object's colliders under simulation. Dynamic bodies drive their Transform;
// kinematic bodies follow it (and push dynamic bodies as they move). Changes to mass, kinematic,
// gravity or constraints take effect before the next step.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsAttachment.h"

namespace engine {

class PhysicsWorld;
template <class T>
class TypeBuilder;

enum class ForceMode {
    Force,           // mass × distance / time², spread over the step
    Acceleration,    // distance / time², whatever the mass
    Impulse,         // mass × distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Axes a body may not move or turn along.
enum RigidbodyConstraints : std::uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    static void Reflect(TypeBuilder<Rigidbody>& type);

    float mass() const { return mass_; }
    void mass(float value);
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool value);
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    std::uint32_t constraints() const { return constraints_; }
    void constraints(std::uint32_t value);

    glm::vec3 velocity() const;
    void velocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;  // radians per second
    void angularVelocity(const glm::vec3& value);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Torques take Acceleration as Force and VelocityChange as Impulse.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there during the next step; dynamic ones are placed there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    glm::vec3 position() const;
    glm::quat rotation() const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    void Changed();
    void Detach();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::uint32_t constraints_ = kConstraintsNone;
    // Motion kept here while the body is not simulated, and carried over rebuilds.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    PhysicsAttachment physics_;
};

}  // namespace engine
