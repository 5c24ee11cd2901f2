#include "engine/physics/PhysicsSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/BoundedJson.h"
#include "engine/data/Layers.h"
#include "engine/data/Resources.h"
#include "engine/system/AssetsFolder.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsSettings>& ActiveSlot() {
    static std::unique_ptr<PhysicsSettings> active;
    return active;
}

void ReadSettings(const nlohmann::json& doc, PhysicsSettings& out) {
    if (auto g = doc.find("gravity"); g != doc.end()) {
        out.gravity = {g->at(0).get<float>(), g->at(1).get<float>(), g->at(2).get<float>()};
    }
    if (auto names = doc.find("layers"); names != doc.end()) {
        PhysicsSettings fresh;
        for (const auto& name : *names) {
            if (fresh.AddLayer(name.get<std::string>()) < 0) {
                Log::Warning("physics settings: more than 32 layers, the rest are dropped");
                break;
            }
        }
        fresh.gravity = out.gravity;
        out = fresh;
    }
    if (auto pairs = doc.find("ignoreCollisions"); pairs != doc.end()) {
        for (const auto& pair : *pairs) {
            const int a = out.NameToLayer(pair.at(0).get<std::string>());
            const int b = out.NameToLayer(pair.at(1).get<std::string>());
            if (a < 0 || b < 0) {
                Log::Warning("physics settings: unknown layer in " + pair.dump());
                continue;
            }
            out.IgnoreLayerCollision(a, b);
        }
    }
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    masks_.fill(~0u);
    for (const char* name : {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"}) {
        layers_.emplace_back(name);
    }
}

PhysicsSettings PhysicsSettings::Load(const std::string& path) {
    PhysicsSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("physics settings: cannot open " + path);
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const auto doc = ParseBoundedJson(text.str());
        ReadSettings(doc, settings);
    } catch (const std::exception& e) {
        Log::Error("physics settings: " + path + ": " + e.what());
        return PhysicsSettings{};
    }
    return settings;
}

std::string PhysicsSettings::DefaultPath() {
    return (AssetsFolder::Path() / "Settings" / "Physics.json").string();
}

const PhysicsSettings& PhysicsSettings::Active() {
    auto& slot = ActiveSlot();
    if (!slot) {
        slot = std::make_unique<PhysicsSettings>(Load(DefaultPath()));
        Layers::Set(slot->layers());
    }
    return *slot;
}

void PhysicsSettings::SetActive(PhysicsSettings settings) {
    ActiveSlot() = std::make_unique<PhysicsSettings>(std::move(settings));
    Layers::Set(ActiveSlot()->layers());
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string PhysicsSettings::LayerToName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return {};
    }
    return layers_[static_cast<std::size_t>(layer)];
}

int PhysicsSettings::AddLayer(std::string name) {
    if (const int existing = NameToLayer(name); existing >= 0) {
        return existing;
    }
    if (layers_.size() >= kMaxLayers) {
        return -1;
    }
    // An empty name is an unused slot: it keeps the numbering of the layers after it.
    layers_.push_back(std::move(name));
    return static_cast<int>(layers_.size()) - 1;
}

bool PhysicsSettings::Collides(int a, int b) const {
    if (a < 0 || a >= kMaxLayers || b < 0 || b >= kMaxLayers) {
        return false;
    }
    return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kMaxLayers || b < 0 || b >= kMaxLayers) {
        return;
    }
    auto& ma = masks_[static_cast<std::size_t>(a)];
    auto& mb = masks_[static_cast<std::size_t>(b)];
    if (ignore) {
        ma &= ~(1u << b);
        mb &= ~(1u << a);
    } else {
        ma |= 1u << b;
        mb |= 1u << a;
    }
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) const {
    if (layer < 0 || layer >= kMaxLayers) {
        return 0;
    }
    return masks_[static_cast<std::size_t>(layer)];
}

}  // namespace engine
