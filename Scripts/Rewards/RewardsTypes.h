#pragma once
// Registers the components of the reward loop.

namespace engine {
class TypeRegistry;
}

void RegisterRewardsTypes(engine::TypeRegistry& registry);
