#include "engine/data/FieldContext.h"

namespace engine {

void FieldContext::Error(std::string_view problem) {
    std::string message = location();
    if (!part_.empty()) {
        // location ends with "field 'name'": name the part inside the quotes.
        if (!message.empty() && message.back() == '\'') {
            message.pop_back();
            message += part_ + "'";
        } else {
            message += " " + part_;
        }
    }
    if (!message.empty()) {
        message += ": ";
    }
    message.append(problem);
    Report(std::move(message));
}

namespace {

std::string Listed(std::string_view lead, std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        list += (list.empty() ? " (" + std::string(lead) + " " : ", ") + std::string(name);
    }
    return list.empty() ? list : list + ")";
}

}  // namespace

void FieldContext::UnknownKey(std::string_view key, std::span<const std::string_view> known) {
    Error("unknown key '" + std::string(key) + "'" + Listed("known:", known));
}

void FieldContext::MissingKey(std::string_view key) {
    Error("missing key '" + std::string(key) + "'");
}

void FieldContext::UnknownValue(std::string_view value, std::span<const std::string_view> known) {
    Error("unknown value '" + std::string(value) + "'" + Listed("one of", known));
}

bool FieldContext::ResolveObject(const RefSpec&, GameObject*&) {
    Error("handles to objects are only allowed in scene and template files");
    return false;
}

bool FieldContext::ResolveComponent(const RefSpec&, bool (*)(const Component&), Component*&) {
    Error("handles to components are only allowed in scene and template files");
    return false;
}

FieldContext::Part::Part(FieldContext& ctx, std::string_view part)
    : ctx_(ctx), size_(ctx.part_.size()) {
    ctx_.part_.append(part);
}

FieldContext::Part::Part(FieldContext& ctx, std::size_t index)
    : ctx_(ctx), size_(ctx.part_.size()) {
    ctx_.part_ += "[" + std::to_string(index) + "]";
}

FieldContext::Part::~Part() {
    ctx_.part_.resize(size_);
}

void CloneMap::Add(const Object& original, const Object& copy) {
    map_[Key(original.id())] = copy.id();
}

ObjectId CloneMap::Map(ObjectId original) const {
    auto it = map_.find(Key(original));
    return it == map_.end() ? original : it->second;
}

}  // namespace engine
