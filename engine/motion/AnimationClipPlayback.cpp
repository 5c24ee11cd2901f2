#include "engine/motion/AnimationClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// A tiny looping clip and a long frame would otherwise mean millions of passes.
constexpr long long kMaxPassesPerStep = 1000;

}  // namespace

void AnimationClipPlayback::Start(GameObject& root, std::shared_ptr<const AnimationClip> clip,
                                  bool loop, double elapsed) {
    clip_ = std::move(clip);
    loop_ = loop;
    Bind(root);
    Seek(elapsed);
}

void AnimationClipPlayback::Clear() {
    clip_.reset();
    bindings_.clear();
    bound_ = 0;
    elapsed_ = 0.0;
    startInclusive_ = true;
}

void AnimationClipPlayback::Seek(double elapsed) {
    elapsed_ = elapsed;
    startInclusive_ = true;
}

double AnimationClipPlayback::length() const {
    if (!clip_) {
        return 1.0;
    }
    return clip_->length > 0.0f ? clip_->length : 0.0;
}

double AnimationClipPlayback::clipTime() const {
    const double len = length();
    if (len <= 0.0) {
        return 0.0;
    }
    if (!loop_) {
        return std::clamp(elapsed_, 0.0, len);
    }
    const double wrapped = std::fmod(elapsed_, len);
    return wrapped < 0.0 ? wrapped + len : wrapped;
}

void AnimationClipPlayback::Bind(GameObject& root) {
    bound_ = bindings_.size();
    if (!clip_) {
        return;
    }
    std::size_t at = 0;
    while (at < bindings_.size() && bindings_[at].clip != clip_) {
        ++at;
    }
    if (at == bindings_.size()) {
        bindings_.push_back(Binding{clip_, {}, false, {}});
    } else if (StillBound(bindings_[at], root)) {
        bound_ = at;
        return;
    }
    BindAnew(root, bindings_[at], false);
    bound_ = at;
}

void AnimationClipPlayback::Prepare(GameObject& root,
                                    const std::shared_ptr<const AnimationClip>& clip) {
    if (!clip || std::any_of(bindings_.begin(), bindings_.end(),
                             [&](const Binding& b) { return b.clip == clip; })) {
        return;
    }
    bindings_.push_back(Binding{clip, {}, false, {}});
    BindAnew(root, bindings_.back(), true);
}

bool AnimationClipPlayback::StillBound(const Binding& binding, GameObject& root) {
    if (!binding.complete || binding.root != root.id()) {
        return false;
    }
    for (const Group& g : binding.groups) {
        const GameObject* target = g.path.empty() ? &root : root.FindChild(g.path);
        if (!target || target->id() != g.target || target->components().size() != g.components) {
            return false;
        }
    }
    return true;
}

void AnimationClipPlayback::BindAnew(GameObject& root, Binding& binding, bool quiet) {
    std::vector<Group>& groups = binding.groups;
    groups.clear();
    binding.root = root.id();
    binding.complete = true;
    for (const ClipBinding& b : binding.clip->curves()) {
        auto same = [&b](const Group& g) {
            return g.path == b.path && g.property == b.property && g.index == b.index;
        };
        auto found = std::find_if(groups.begin(), groups.end(), same);
        if (found == groups.end()) {
            GameObject* target = b.path.empty() ? &root : root.FindChild(b.path);
            const AnimatedProperty* property = AnimationProperties::Instance().Find(b.property);
            std::optional<AnimatedAccess> access;
            if (target && property) {
                access = property->bind(*target, b.index);
            }
            if (!access) {
                if (!quiet) {
                    Log::Warning("clip '" + binding.clip->name + "' on '" + root.name() +
                                 "': cannot animate " + b.property + " of '" + b.path + "'");
                }
                binding.complete = false;
                continue;
            }
            groups.push_back(Group{b.path,
                                   b.property,
                                   b.index,
                                   property->arity,
                                   std::move(*access),
                                   target->id(),
                                   target->components().size(),
                                   false,
                                   {}});
            found = groups.end() - 1;
        }
        found->channels.push_back(Channel{&b.curve, b.channel});
        found->whole = found->whole || b.channel < 0;
    }
}

const std::vector<AnimationClipPlayback::Group>* AnimationClipPlayback::groups() const {
    return bound_ < bindings_.size() ? &bindings_[bound_].groups : nullptr;
}

void AnimationClipPlayback::Apply() const {
    const std::vector<Group>* bound = groups();
    if (!bound) {
        return;
    }
    const float t = static_cast<float>(clipTime());
    for (const Group& g : *bound) {
        glm::vec4 value = g.whole ? glm::vec4(0.0f) : g.access.get();
        for (const Channel& c : g.channels) {
            const glm::vec4 sampled = c.curve->Evaluate(t);
            if (c.channel < 0) {
                for (int i = 0; i < g.arity; ++i) {
                    value[i] = sampled[i];
                }
            } else {
                value[c.channel] = sampled.x;
            }
        }
        g.access.set(value);
    }
}

void AnimationClipPlayback::Advance(double delta, const EventSink& fire) {
    const double from = elapsed_;
    elapsed_ = std::isfinite(delta) ? from + delta : from;
    if (clip_ && !clip_->events().empty() && fire) {
        FireEvents(from, elapsed_, fire);
    }
    startInclusive_ = false;
    Apply();
}

void AnimationClipPlayback::FireEvents(double from, double to, const EventSink& fire) {
    const std::shared_ptr<const AnimationClip> clip = clip_;  // kept for the handlers' sake
    const std::vector<ClipEvent>& events = clip->events();
    const double len = length();
    const bool forward = to >= from;
    const bool wraps = loop_ && len > 0.0;
    if (!wraps) {
        from = std::clamp(from, 0.0, len);
        to = std::clamp(to, 0.0, len);
    }
    const bool inclusive = startInclusive_;
    auto inWindow = [&](double at) {
        if (forward) {
            return (at > from || (inclusive && at >= from)) && at <= to;
        }
        return (at < from || (inclusive && at <= from)) && at >= to;
    };
    const long long firstPass = wraps ? static_cast<long long>(std::floor(from / len)) : 0;
    const long long lastPass = wraps ? static_cast<long long>(std::floor(to / len)) : 0;
    const long long passes = std::min(std::llabs(lastPass - firstPass), kMaxPassesPerStep);

    bool stopped = false;
    double stopAt = 0.0;
    for (long long step = 0; step <= passes; ++step) {
        const long long pass = forward ? firstPass + step : firstPass - step;
        const double base = wraps ? static_cast<double>(pass) * len : 0.0;
        for (std::size_t n = 0; n < events.size(); ++n) {
            const ClipEvent& e = events[forward ? n : events.size() - 1 - n];
            if (e.time < 0.0f || e.time > len) {
                continue;
            }
            const double at = base + e.time;
            if (!inWindow(at)) {
                continue;
            }
            if (stopped && at != stopAt) {
                elapsed_ = stopAt;
                return;
            }
            if (!fire(e) && !stopped) {
                stopped = true;
                stopAt = at;
            }
        }
    }
    if (stopped) {
        elapsed_ = stopAt;
    }
}

}  // namespace engine
