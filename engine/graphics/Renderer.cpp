#include "engine/graphics/Renderer.h"

namespace engine {

void Renderer::sharedMaterial(std::shared_ptr<const Material> value) {
    shared_ = std::move(value);
    instance_.reset();
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!instance_) {
        instance_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        if (shared_) {
            instance_->name = shared_->name + " (Instance)";
        }
    }
    return instance_;
}

}  // namespace engine
