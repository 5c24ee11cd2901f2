#pragma once
// Test types and a fixture for the data layer: a world, a scratch assets folder written from
// inline text, and the log's errors captured.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/ClickList.h"
#include "engine/data/CoreTypes.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/system/Log.h"

namespace engine::test {

enum class Mode { Idle, Run, Fly = 7 };

struct Record {
    int count = 0;
    float weight = 1.0f;
    Ref<GameObject> owner;
    static void Reflect(StructBuilder<Record>& s);
};

// A text asset loaded from .txt files.
struct Note {
    std::string text;
};

struct Probe : Component {
    int hp = 0;
    float speed = 0.0f;
    std::string label;
    Mode mode = Mode::Idle;
    glm::vec4 color{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> numbers;
    std::vector<glm::vec3> points;
    Record record;
    std::vector<Record> records;
    Ref<GameObject> target;
    Ref<Probe> buddy;
    Ref<Transform> pivot;
    std::vector<Ref<Probe>> friends;
    Asset<Note> note;
    ClickList onClick;

    float scale() const { return scale_; }
    void scale(float value) { scale_ = value; }

    // What Awake saw: the fields and the finished tree.
    bool awokeWithFields = false;
    bool awokeWithBuddyAwake = false;
    bool awake = false;
    std::vector<std::string> calls;

    void Awake() override;
    void Start() override;
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Add(float) { calls.push_back("Add float"); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }

    static void Reflect(TypeBuilder<Probe>& type);
    static std::vector<std::string>* order;

private:
    float scale_ = 1.0f;
};

struct ProbeChild : Probe {
    int extra = 0;
    static void Reflect(TypeBuilder<ProbeChild>& type);
};

// Instantiates its prefab under itself when it wakes.
struct Spawner : Component {
    Asset<Template> prefab;
    GameObject* spawned = nullptr;
    void Awake() override;
    static void Reflect(TypeBuilder<Spawner>& type);
};

// Errors logged while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> errors;
    std::string All() const;

private:
    Log::Sink previous_;
};

class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes <scratch>/path.
    void Write(const std::string& path, const std::string& text);

    std::filesystem::path root;
    World world;
    LogCapture log;
    std::vector<std::string> order;
};

}  // namespace engine::test
