#include "engine/motion/AnimationProperties.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

int ChannelOf(std::string_view letter) {
    static constexpr std::string_view kXyzw = "xyzw";
    static constexpr std::string_view kRgba = "rgba";
    if (letter.size() != 1) {
        return -1;
    }
    if (auto at = kXyzw.find(letter[0]); at != std::string_view::npos) {
        return static_cast<int>(at);
    }
    if (auto at = kRgba.find(letter[0]); at != std::string_view::npos) {
        return static_cast<int>(at);
    }
    return -1;
}

std::optional<int> IndexOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

using TransformGet = glm::vec3 (Transform::*)() const;
using TransformSet = void (Transform::*)(const glm::vec3&);

AnimatedProperty TransformVector(TransformGet get, TransformSet set) {
    AnimatedProperty p;
    p.arity = 3;
    p.bind = [get, set](GameObject& go, int) -> std::optional<AnimatedAccess> {
        Ref<Transform> t(go.transform());
        return AnimatedAccess{
            [t, get] { return t ? glm::vec4(((*t).*get)(), 0.0f) : glm::vec4(0.0f); },
            [t, set](const glm::vec4& v) {
                if (t) {
                    ((*t).*set)(glm::vec3(v));
                }
            }};
    };
    return p;
}

// Angles read back from a rotation are one of several equivalent triples (x = 100 comes back
// as 80 with y and z at 180), so a curve on one axis would mix its angle with the others'
// new representation. While the rotation is still the one last written, the angles written
// are read back instead.
AnimatedProperty EulerAngles() {
    struct Written {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 degrees{0.0f};
        bool any = false;
    };
    AnimatedProperty p;
    p.arity = 3;
    p.bind = [](GameObject& go, int) -> std::optional<AnimatedAccess> {
        Ref<Transform> t(go.transform());
        auto written = std::make_shared<Written>();
        return AnimatedAccess{
            [t, written] {
                if (!t) {
                    return glm::vec4(0.0f);
                }
                const glm::quat now = t->localRotation();
                const bool same =
                    written->any && std::abs(glm::dot(now, written->rotation)) > 1.0f - 1e-6f;
                return glm::vec4(same ? written->degrees : t->localEulerAngles(), 0.0f);
            },
            [t, written](const glm::vec4& v) {
                if (t) {
                    t->localEulerAngles(glm::vec3(v));
                    *written = {t->localRotation(), glm::vec3(v), true};
                }
            }};
    };
    return p;
}

}  // namespace

AnimationProperties& AnimationProperties::Instance() {
    static AnimationProperties instance;
    return instance;
}

AnimationProperties::AnimationProperties() {
    RegisterTransformAnimationProperties(*this);
    RegisterGraphicsAnimationProperties(*this);
}

void AnimationProperties::Register(std::string name, AnimatedProperty property) {
    properties_[std::move(name)] = std::move(property);
}

const AnimatedProperty* AnimationProperties::Find(std::string_view name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? nullptr : &found->second;
}

std::optional<AnimatedPropertyName> AnimationProperties::Parse(std::string_view name) const {
    if (const AnimatedProperty* whole = Find(name); whole && !whole->indexed) {
        return AnimatedPropertyName{std::string(name), -1, -1, whole};
    }
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view head = name.substr(0, dot);
    const std::string_view tail = name.substr(dot + 1);
    const AnimatedProperty* base = Find(head);
    if (base && base->indexed) {
        if (const auto index = IndexOf(tail)) {
            return AnimatedPropertyName{std::string(head), *index, -1, base};
        }
        return std::nullopt;
    }
    if (base && base->arity > 1) {
        if (const int channel = ChannelOf(tail); channel >= 0 && channel < base->arity) {
            return AnimatedPropertyName{std::string(head), -1, channel, base};
        }
        return std::nullopt;
    }
    // A component of an indexed vector property: "<name>.<index>.<channel>".
    const auto innerDot = head.rfind('.');
    if (innerDot == std::string_view::npos) {
        return std::nullopt;
    }
    const AnimatedProperty* indexed = Find(head.substr(0, innerDot));
    const auto index = IndexOf(head.substr(innerDot + 1));
    const int channel = ChannelOf(tail);
    if (indexed && indexed->indexed && index && channel >= 0 && channel < indexed->arity) {
        return AnimatedPropertyName{std::string(head.substr(0, innerDot)), *index, channel,
                                    indexed};
    }
    return std::nullopt;
}

void RegisterTransformAnimationProperties(AnimationProperties& properties) {
    properties.Register("localPosition",
                        TransformVector(static_cast<TransformGet>(&Transform::localPosition),
                                        static_cast<TransformSet>(&Transform::localPosition)));
    properties.Register("localEulerAngles", EulerAngles());
    properties.Register("localScale",
                        TransformVector(static_cast<TransformGet>(&Transform::localScale),
                                        static_cast<TransformSet>(&Transform::localScale)));
    AnimatedProperty active;
    active.discrete = true;
    active.bind = [](GameObject& go, int) -> std::optional<AnimatedAccess> {
        Ref<GameObject> target(go);
        return AnimatedAccess{
            [target] { return glm::vec4(target && target->activeSelf() ? 1.0f : 0.0f); },
            [target](const glm::vec4& v) {
                if (target && target->activeSelf() != (v.x >= 0.5f)) {
                    target->SetActive(v.x >= 0.5f);
                }
            }};
    };
    properties.Register("active", std::move(active));
}

}  // namespace engine
