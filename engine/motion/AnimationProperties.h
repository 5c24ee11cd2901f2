#pragma once
// AnimationProperties: what a clip curve may animate, by property name. Each property binds, on
// a given object, to a getter and a setter of up to four floats. Built in: the transform, the
// active state, blend-shape weights and material colour; other libraries may add their own.
//
// Property names in clips:
//   "localPosition", "localEulerAngles", "localScale"   a whole vector (3 floats)
//   "localPosition.y", "localScale.x", ...               one component (.x .y .z .w / .r .g .b .a)
//   "active"                                             the object's active state (stepped)
//   "blendShape.2"                                       an indexed property: registered as
//                                                        "blendShape" with indexed = true
//   "material.color", "material.color.a"                 the first renderer's material colour
//
//   engine::AnimationProperties::Instance().Register("light.intensity", {
//       .arity = 1,
//       .bind = [](engine::GameObject& go, int) -> std::optional<engine::AnimatedAccess> { ... }});

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Reads and writes the property on one object; only the first `arity` floats matter.
struct AnimatedAccess {
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;
};

struct AnimatedProperty {
    int arity = 1;
    bool discrete = false;  // stepped curves only (bools)
    bool indexed = false;   // named "<name>.<index>"
    // The access on `target`; nullopt when the object lacks what the property needs. Accesses
    // hold handles, so they do nothing once their component is gone.
    std::function<std::optional<AnimatedAccess>(GameObject& target, int index)> bind;
};

// A curve's property name taken apart.
struct AnimatedPropertyName {
    std::string base;  // registered name: "localPosition", "blendShape"
    int index = -1;    // for indexed properties
    int channel = -1;  // one component of a vector property, else -1 (the whole value)
    const AnimatedProperty* property = nullptr;
};

class AnimationProperties {
public:
    static AnimationProperties& Instance();

    // A second registration under the same name replaces the first.
    void Register(std::string name, AnimatedProperty property);
    const AnimatedProperty* Find(std::string_view name) const;
    // Splits "localPosition.x" / "blendShape.3" / "material.color.a"; nullopt when unknown.
    std::optional<AnimatedPropertyName> Parse(std::string_view name) const;

private:
    AnimationProperties();
    std::map<std::string, AnimatedProperty, std::less<>> properties_;
};

// The built-in sets, registered by Instance() itself: the transform and the active state;
// blend-shape weights of a SkinnedMeshRenderer and the colour of a renderer's material.
void RegisterTransformAnimationProperties(AnimationProperties& properties);
void RegisterGraphicsAnimationProperties(AnimationProperties& properties);

}  // namespace engine
