#include "sdk/store/GameConfig.h"

#include "sdk/store/NrbfError.h"

namespace Orvanta {

const RecordClass& GameConfig::Descriptor() {
    static const RecordClass descriptor{
        "Frostfinger, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
        "GameConfig",
        {{"showNotification", MemberKind::Primitive, PrimitiveType::Int32},
         {"someVersion", MemberKind::String, PrimitiveType::None},
         {"maxHealth", MemberKind::Primitive, PrimitiveType::Int32},
         {"dictionary", MemberKind::Int32Array, PrimitiveType::None}},
        [] { return std::make_shared<GameConfig>(); }};
    return descriptor;
}

std::vector<MemberValue> GameConfig::Members() const {
    auto pairs = std::make_shared<std::vector<std::int32_t>>();
    for (const auto& [key, value] : dictionary) {
        pairs->push_back(key);
        pairs->push_back(value);
    }
    return {BoxedValue(showNotification), BoxedValue(someVersion), BoxedValue(maxHealth),
            std::move(pairs)};
}

void GameConfig::SetMembers(std::vector<MemberValue> values) {
    showNotification = std::get<BoxedValue>(values.at(0)).As<std::int32_t>();
    auto version = std::get<BoxedValue>(values.at(1)).As<SharedString>();
    someVersion = version ? *version : std::string();
    maxHealth = std::get<BoxedValue>(values.at(2)).As<std::int32_t>();
    dictionary.clear();
    if (const auto& pairs = std::get<Int32Array>(values.at(3))) {
        if (pairs->size() % 2 != 0) {
            throw NrbfError("GameConfig dictionary with an odd number of ints");
        }
        for (std::size_t i = 0; i < pairs->size(); i += 2) {
            if (!dictionary.emplace((*pairs)[i], (*pairs)[i + 1]).second) {
                throw NrbfError("GameConfig dictionary with a repeated key");
            }
        }
    }
}

}  // namespace Orvanta
