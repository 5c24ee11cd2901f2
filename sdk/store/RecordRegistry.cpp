#include "sdk/store/RecordRegistry.h"

namespace Orvanta {

RecordRegistry& RecordRegistry::Global() {
    static RecordRegistry registry;
    return registry;
}

void RecordRegistry::Add(const RecordClass& recordClass) {
    classes_[recordClass.name] = &recordClass;
}

const RecordClass* RecordRegistry::Find(std::string_view className) const {
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : it->second;
}

}  // namespace Orvanta
