#pragma once
// Placed on a level template, it sets what a win of that level gives instead of its round's
// amount.

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class LevelReward : public engine::Component {
public:
    static constexpr const char* kTypeName = "LevelReward";
    static void Reflect(engine::TypeBuilder<LevelReward>& type);

    int diamonds = 0;  // 0: the round's amount
};
