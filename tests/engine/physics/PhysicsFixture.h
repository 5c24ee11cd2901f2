#pragma once
// A world with helpers to place boxes and spheres, and a component that records its contacts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

struct ContactLog : Component {
    struct Entry {
        std::string other;
        std::string otherTag;
        Ref<Component> collider;
        glm::vec3 normal;
    };
    void OnCollisionEnter(const Collision& c) override {
        entries.push_back({c.gameObject ? c.gameObject->name() : "<gone>",
                           c.gameObject ? c.gameObject->tag() : "", c.collider, c.normal});
    }
    std::vector<Entry> entries;
};

class PhysicsTest : public ::testing::Test {
protected:
    GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().position(position);
        go.AddComponent<BoxCollider>().size(size);
        return go;
    }
    GameObject& FallingBox(const std::string& name, glm::vec3 position) {
        GameObject& go = Box(name, position);
        go.AddComponent<Rigidbody>();
        return go;
    }
    GameObject& Floor(const std::string& tag = "Ground") {
        GameObject& go = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        go.tag(tag);
        return go;
    }
    static int Layer(const char* name) {
        const int layer = LayerMask::NameToLayer(name);
        EXPECT_GE(layer, 0) << name;
        return layer;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(0.02f);
        }
    }

    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
};

}  // namespace engine::testing
