#include "engine/data/TypeInfo.h"

#include <algorithm>

namespace engine {

bool TypeInfo::DerivesFrom(std::type_index type) const {
    return type == type_ || std::find(bases_.begin(), bases_.end(), type) != bases_.end();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // From the back: a derived type's Field comes after its Base<B>() call's.
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        if ((*it)->name == name) {
            return it->get();
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (auto it = methods_.rbegin(); it != methods_.rend(); ++it) {
        if ((*it)->name == name) {
            return it->get();
        }
    }
    return nullptr;
}

FieldInfo& TypeInfo::AddField(FieldInfo field) {
    fields_.push_back(std::make_unique<FieldInfo>(std::move(field)));
    return *fields_.back();
}

void TypeInfo::RequireLastField() {
    if (!fields_.empty()) {
        fields_.back()->required = true;
    }
}

MethodInfo& TypeInfo::AddMethod(MethodInfo method) {
    methods_.push_back(std::make_unique<MethodInfo>(std::move(method)));
    return *methods_.back();
}

}  // namespace engine
