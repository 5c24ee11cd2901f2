#include "engine/core/Coroutines.h"

#include <algorithm>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SweepOut.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;  // fixed steps summed in floating point land a hair short
}

void* detail::CoEntry::operator new(std::size_t size) {
    return SequenceMemory().Allocate(size, alignof(CoEntry));
}

void detail::CoEntry::operator delete(void* entry) noexcept {
    SequenceMemory().Free(entry);
}

void detail::WaitAwaiter::await_suspend(Co::Handle h) {
    CoEntry* entry = h.promise().entry;
    entry->leaf = h;
    entry->wait = kind;
    entry->predicate = predicate;
    entry->resumeAt = seconds;  // made absolute by the scheduler, which knows the clock
    entry->startFrame = -1;
}

Coroutines::~Coroutines() {
    ++depth_;
    entries_.clear();
}

CoHandle Coroutines::Start(Component& owner, Co co, std::string tag, bool survivesDeactivation) {
    if (!co.handle()) {
        return {};
    }
    auto made = std::make_unique<detail::CoEntry>();
    made->id = ++nextId_;
    made->owner = owner.id();
    made->tag = std::move(tag);
    made->survivesDeactivation = survivesDeactivation;
    made->leaf = co.handle();
    co.handle().promise().entry = made.get();
    made->root = std::move(co);
    detail::CoEntry& entry = *made;
    entries_.push_back(std::move(made));
    Resume(entry);
    const CoHandle handle{entry.id};
    Prune();
    return handle;
}

void Coroutines::Resume(detail::CoEntry& entry) {
    entry.wait = detail::WaitKind::None;
    entry.running = true;
    entry.leaf.resume();
    entry.running = false;
    if (entry.root.handle().done()) {
        entry.done = true;
    }
    if (!entry.done && entry.wait != detail::WaitKind::None && entry.startFrame < 0) {
        entry.startFrame = time_.frameCount;
        if (entry.wait == detail::WaitKind::Seconds) {
            entry.resumeAt += time_.time;
        } else if (entry.wait == detail::WaitKind::SecondsRealtime) {
            entry.resumeAt += time_.unscaledTime;
        }
    }
}

bool Coroutines::Due(const detail::CoEntry& entry) const {
    if (time_.frameCount <= entry.startFrame) {
        return false;
    }
    switch (entry.wait) {
        case detail::WaitKind::Seconds:
            return time_.time + kTimeEpsilon >= entry.resumeAt;
        case detail::WaitKind::SecondsRealtime:
            return time_.unscaledTime + kTimeEpsilon >= entry.resumeAt;
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::Until:
            return entry.predicate && entry.predicate();
        case detail::WaitKind::None:
            return false;
    }
    return false;
}

void Coroutines::Step() {
    ++depth_;
    // Sequences started during this walk have already run their first segment.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::CoEntry& entry = *entries_[i];
        if (entry.done || entry.cancelled) {
            continue;
        }
        auto* owner = static_cast<Component*>(Object::Find(entry.owner));
        if (!owner || (!entry.survivesDeactivation && !owner->gameObject().activeInHierarchy())) {
            entry.cancelled = true;
            continue;
        }
        if (Due(entry)) {
            Resume(entry);
        }
    }
    --depth_;
    Prune();
}

void Coroutines::Prune() {
    if (depth_ > 0) {
        return;
    }
    ++depth_;  // destroying a frame may run destructors that call back in
    SweepOut(entries_, ended_,
             [](const auto& e) { return e->running || !(e->done || e->cancelled); });
    --depth_;
}

template <class Pred>
void Coroutines::CancelWhere(Pred&& matches) {
    for (auto& e : entries_) {
        if (matches(*e)) {
            e->cancelled = true;
        }
    }
    Prune();
}

void Coroutines::Stop(CoHandle handle) {
    CancelWhere([&](const detail::CoEntry& e) { return e.id == handle.value; });
}

void Coroutines::StopAll(ObjectId owner) {
    CancelWhere([&](const detail::CoEntry& e) { return e.owner == owner; });
}

void Coroutines::StopTagged(ObjectId owner, const std::string& tag) {
    CancelWhere([&](const detail::CoEntry& e) {
        return e.owner == owner && (tag.empty() ? !e.tag.empty() : e.tag == tag);
    });
}

bool Coroutines::IsTagged(ObjectId owner, const std::string& tag) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == owner && e->tag == tag && !e->done && !e->cancelled;
    });
}

void Coroutines::OwnerDeactivated(ObjectId owner) {
    CancelWhere(
        [&](const detail::CoEntry& e) { return e.owner == owner && !e.survivesDeactivation; });
}

bool Coroutines::IsRunning(CoHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.value && !e->done && !e->cancelled;
    });
}

}  // namespace engine
