#pragma once
// The scheduler of a world's sequences. Each sequence belongs to a component and ends, without
// running further, when that component is destroyed or its object is deactivated.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
struct TimeState;

namespace detail {

struct CoEntry {
    std::uint64_t id = 0;
    ObjectId owner;
    std::string tag;                    // repeating invokes are found by method name
    bool survivesDeactivation = false;  // repeating invokes live as long as their component
    Co root;
    coro::coroutine_handle<> leaf;  // the innermost suspended sequence
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    long startFrame = 0;
    std::function<bool()> predicate;
    bool done = false;
    bool cancelled = false;
    bool running = false;

    static void* operator new(std::size_t size);
    static void operator delete(void* entry) noexcept;
};

}  // namespace detail

class Coroutines {
public:
    explicit Coroutines(const TimeState& time) : time_(time) {}
    ~Coroutines();

    CoHandle Start(Component& owner, Co co, std::string tag = {},
                   bool survivesDeactivation = false);
    void Stop(CoHandle handle);
    void StopAll(ObjectId owner);
    void StopTagged(ObjectId owner, const std::string& tag);
    bool IsTagged(ObjectId owner, const std::string& tag) const;
    // Ends the sequences of an owner that is being deactivated.
    void OwnerDeactivated(ObjectId owner);
    bool IsRunning(CoHandle handle) const;

    // The frame's coroutine step: resumes every sequence whose wait is over.
    void Step();
    std::size_t size() const { return entries_.size(); }

private:
    void Resume(detail::CoEntry& entry);
    bool Due(const detail::CoEntry& entry) const;
    void Prune();
    template <class Pred>
    void CancelWhere(Pred&& matches);

    const TimeState& time_;
    std::vector<std::unique_ptr<detail::CoEntry>> entries_;
    std::vector<std::unique_ptr<detail::CoEntry>> ended_;  // room for a sweep, kept between
    std::uint64_t nextId_ = 0;
    int depth_ = 0;  // > 0 while the scheduler walks its list
};

}  // namespace engine
