#pragma once
// FieldContext: where a value is being read from (for messages) and how handles resolve.
// CloneMap: originals → copies, for re-pointing handles when a live tree is cloned.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// A handle written in a file: the object at `path` (relative to the file's top: in a template the
// root object is "" or "."; in a scene a path starts with a root object's name), and optionally
// the index-th component of type `component` on it.
struct RefSpec {
    std::string path;
    std::string component;
    int index = 0;
};

class FieldContext {
public:
    explicit FieldContext(std::string location = {}) : location_(std::move(location)) {}
    virtual ~FieldContext() = default;

    // "file: object 'a/b': component 'T': field 'f'" (what messages start with).
    virtual std::string location() const { return location_; }
    void location(std::string value) { location_ = std::move(value); }

    // Records a problem with the value being read; the location and sub-path are prepended.
    void Error(std::string_view problem);
    // The one wording of a key problem, reported at the object that holds (or lacks) the key:
    // "unknown key 'colour' (known: name, color)", "missing key 'time'".
    void UnknownKey(std::string_view key, std::span<const std::string_view> known);
    void MissingKey(std::string_view key);
    // A name that is not one of a fixed set: "unknown value 'glass' (one of opaque, additive)".
    void UnknownValue(std::string_view value, std::span<const std::string_view> known);
    const std::vector<std::string>& problems() const { return problems_; }
    void ClearProblems() { problems_.clear(); }

    // True while a file is being checked rather than applied: handles are checked, not resolved.
    virtual bool validating() const { return false; }
    // The object named by spec. False (problem recorded) when there is none; while validating, true
    // with out left empty once the path is known to exist.
    virtual bool ResolveObject(const RefSpec& spec, GameObject*& out);
    // The component named by spec that accept() takes (for Ref<C>: is a C).
    virtual bool ResolveComponent(const RefSpec& spec, bool (*accept)(const Component&),
                                  Component*& out);
    // Keeps an asset alive for as long as what is being read (a template keeps its assets).
    virtual void Keep(std::shared_ptr<const void> asset) { (void)asset; }

    // While alive, messages name a part of the value: field 'points[2].x'.
    class Part {
    public:
        Part(FieldContext& ctx, std::string_view part);
        Part(FieldContext& ctx, std::size_t index);
        ~Part();
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;

    private:
        FieldContext& ctx_;
        std::size_t size_;
    };

protected:
    virtual void Report(std::string message) { problems_.push_back(std::move(message)); }

private:
    std::string location_;
    std::string part_;
    std::vector<std::string> problems_;
};

class CloneMap {
public:
    void Add(const Object& original, const Object& copy);
    // The copy of the target when the target was cloned, else the target itself.
    ObjectId Map(ObjectId original) const;
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>::FromId(Map(original.id()));
    }

private:
    static std::uint64_t Key(ObjectId id) {
        return (std::uint64_t(id.index) << 32) | id.generation;
    }
    std::unordered_map<std::uint64_t, ObjectId> map_;
};

}  // namespace engine
