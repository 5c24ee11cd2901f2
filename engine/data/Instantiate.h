#pragma once
// Instantiating templates and cloning live objects. The copy is built inside a
// World::BuildScope: every Awake runs once the whole tree exists with its fields set, and every
// Start after that. Handles that point inside the template or the original point into the copy;
// a clone's handles to objects outside the original keep their targets.
//
//   auto bear = engine::Template::Load("Characters/Bear");
//   engine::GameObject& a = engine::Instantiate(*bear);                    // a root of the scene
//   engine::GameObject& b = engine::Instantiate(*bear, holder.transform()); // local pose kept
//   engine::GameObject& c = engine::Instantiate(*bear, {0, 1, 0}, glm::quat(1, 0, 0, 0));
//   engine::GameObject& d = engine::Instantiate(a);                        // clone of a live tree

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"

namespace engine {

class Transform;
class World;

// The world is the parent's, else World::Current(). A scene file's first root is returned
// (InstantiateAll makes them all); a file without objects gives an empty object.
GameObject& Instantiate(const Template& file, Transform* parent = nullptr);
GameObject& Instantiate(const Template& file, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
std::vector<GameObject*> InstantiateAll(const Template& file, Transform* parent = nullptr);
std::vector<GameObject*> InstantiateAll(World& world, const Template& file,
                                        Transform* parent = nullptr);

// Copies name, tag, layer, active flags, local pose and the reflected fields of every
// registered component (unregistered ones are left out, with a warning).
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
