#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Co RepeatCo(std::function<void()> fn, float delay, float period) {
    co_await WaitForSeconds{delay};
    fn();
    while (period > 0.0f) {
        co_await WaitForSeconds{period};
        fn();
    }
}

}  // namespace

Component::~Component() {
    if (gameObject_) {
        gameObject_->world().Unregister(*this);
    }
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

World& Component::world() const {
    return gameObject_->world();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::enabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    if (value) {
        if (awoken_ && !live_ && gameObject_->activeInHierarchy()) {
            live_ = true;
            OnEnable();
        }
    } else if (live_) {
        live_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

CoHandle Component::StartCoroutine(Co co) {
    if (!gameObject_->activeInHierarchy() || destroying()) {
        return {};  // an inactive object runs no sequences
    }
    return world().coroutines().Start(*this, std::move(co));
}

void Component::StopCoroutine(CoHandle handle) {
    world().coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    world().coroutines().StopAll(id());
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float period) {
    world().coroutines().Start(*this, RepeatCo(std::move(fn), delay, period), std::move(name),
                               true);
}

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
    InvokeRepeating(std::move(name), std::move(fn), delay, 0.0f);
}

void Component::CancelInvoke(const std::string& name) {
    world().coroutines().StopTagged(id(), name);
}

bool Component::IsInvoking(const std::string& name) const {
    return world().coroutines().IsTagged(id(), name);
}

}  // namespace engine
