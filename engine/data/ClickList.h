#pragma once
// ClickList: calls by name that data sets up (a button's click list, an animation clip event):
// each entry names a target object, a component type on it and a method, with one optional
// argument. "GameObject" as the component calls the object's own SetActive(bool).
//
//   In a file:  "onClick": [{"target": {"ref": "Panel/Door"}, "component": "Door",
//                            "method": "Open", "arg": 2}]
//   In code:    list.Add(door.gameObject(), "Door", "Open", 2);  list.Invoke();
//
// A dead target, an unknown component or method, or an argument of the wrong kind is logged
// and skipped; the other entries still run.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeInfo.h"

namespace engine {

class ClickList {
public:
    struct Entry {
        Ref<GameObject> target;
        std::string component;
        std::string method;
        MethodArg arg;
    };

    void Add(Ref<GameObject> target, std::string component, std::string method, MethodArg arg = {});
    // Runs over a copy, so entries added or removed by a call apply from the next Invoke.
    void Invoke() const;

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
