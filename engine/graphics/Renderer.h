#pragma once
// Renderer: the base of every component that draws with a material. Shared materials are
// immutable assets (Resources gives std::shared_ptr<const Material>); changes go to a copy.
//
//   renderer.sharedMaterial(asset);       // assign the shared asset
//   renderer.material()->color = green;   // this renderer only: copied on first access
//   renderer.renderMaterial();            // what the renderer draws with (nullptr: default)

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

template <class T>
class TypeBuilder;

class Renderer : public Component {
public:
    static void Reflect(TypeBuilder<Renderer>& type);

    // The assigned asset; unaffected by changes made through material().
    const std::shared_ptr<const Material>& sharedMaterial() const { return shared_; }
    void sharedMaterial(std::shared_ptr<const Material> value);

    // This renderer's own copy of the shared material, made on first access (a default
    // material when none is assigned). Never null.
    const std::shared_ptr<Material>& material();
    // Assigning replaces both the shared material and any copy.
    void material(std::shared_ptr<const Material> value) { sharedMaterial(std::move(value)); }

    const Material* renderMaterial() const { return instance_ ? instance_.get() : shared_.get(); }
    bool hasMaterialInstance() const { return instance_ != nullptr; }

private:
    std::shared_ptr<const Material> shared_;
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
