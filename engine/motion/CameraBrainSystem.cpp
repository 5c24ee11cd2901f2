#include "engine/motion/CameraBrainSystem.h"

#include <algorithm>

#include "engine/motion/CameraBrain.h"
#include "engine/motion/VirtualCamera.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) {
        list.emplace_back(item);
    }
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

void CameraBrainSystem::Add(VirtualCamera& view) {
    AddOnce(views_, view);
}

void CameraBrainSystem::Remove(VirtualCamera& view) {
    RemoveFrom(views_, view);
}

void CameraBrainSystem::Add(CameraBrain& brain) {
    AddOnce(brains_, brain);
}

void CameraBrainSystem::Remove(CameraBrain& brain) {
    RemoveFrom(brains_, brain);
}

VirtualCamera* CameraBrainSystem::Best() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : views_) {
        VirtualCamera* v = ref.get();
        if (!v || v->destroying() || !v->isActiveAndEnabled()) {
            continue;
        }
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder())) {
            best = v;
        }
    }
    return best;
}

void CameraBrainSystem::LateStep() {
    stepping_.assign(brains_.begin(), brains_.end());  // a brain may disable another
    for (const Ref<CameraBrain>& ref : stepping_) {
        if (CameraBrain* brain = ref.get(); brain && brain->isActiveAndEnabled()) {
            brain->ManualUpdate(Best());
        }
    }
}

}  // namespace engine
