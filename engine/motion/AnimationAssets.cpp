#include "engine/motion/AnimationAssets.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/data/FieldCodecs.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view kFloatRange = "a number from -3.4e38 to 3.4e38";

// A number past the range of a float would read as infinity: a clip that never ends.
bool ReadNumber(const json& j, std::string_view key, float& out, FieldContext& ctx) {
    float value = out;
    if (!fields::Optional(j, key, value, ctx)) {
        return false;
    }
    if (!std::isfinite(value)) {
        FieldContext::Part part(ctx, "." + std::string(key));
        return codec::Expect(false, j.at(key), kFloatRange, ctx);
    }
    out = value;
    return true;
}

bool RequireNumber(const json& j, std::string_view key, float& out, FieldContext& ctx) {
    if (!j.contains(key)) {
        ctx.MissingKey(key);
        return false;
    }
    return ReadNumber(j, key, out, ctx);
}

// A key value: a number, a bool, or a list of 1 to 4 numbers. 0 when malformed.
int ReadKeyValue(const json& j, glm::vec4& out) {
    out = glm::vec4(0.0f);
    if (j.is_boolean()) {
        out.x = j.get<bool>() ? 1.0f : 0.0f;
        return 1;
    }
    if (j.is_number()) {
        out.x = j.get<float>();
        return std::isfinite(out.x) ? 1 : 0;
    }
    if (!j.is_array() || j.empty() || j.size() > 4) {
        return 0;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<float>())) {
            return 0;
        }
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return static_cast<int>(j.size());
}

void ReadInterpolation(const json& j, ClipInterpolation& mode, FieldContext& ctx) {
    static constexpr std::string_view kNames[] = {"constant", "linear", "smooth"};
    static constexpr ClipInterpolation kModes[] = {
        ClipInterpolation::Constant, ClipInterpolation::Linear, ClipInterpolation::Smooth};
    std::string name = "linear";
    if (!fields::Optional(j, "interpolation", name, ctx)) {
        return;
    }
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames)) {
        FieldContext::Part part(ctx, ".interpolation");
        ctx.UnknownValue(name, kNames);
        return;
    }
    mode = kModes[found - std::begin(kNames)];
}

void ReadKeys(const json& keys, int& arity, std::vector<ClipKey>& read, FieldContext& ctx) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FieldContext::Part part(ctx, i);
        const json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() ||
            !std::isfinite(k[0].get<float>()) || k[0].get<double>() < 0.0) {
            codec::Expect(false, k, "[time, value] with a time of 0 or more", ctx);
            continue;
        }
        glm::vec4 value;
        const int width = ReadKeyValue(k[1], value);
        if (width == 0) {
            codec::Expect(false, k[1], "a number, a bool or a list of 1 to 4 numbers", ctx);
            continue;
        }
        if (arity != 0 && width != arity) {
            ctx.Error("has " + std::to_string(width) + " values, the first key " +
                      std::to_string(arity));
            continue;
        }
        arity = width;
        read.push_back(ClipKey{k[0].get<float>(), value});
    }
}

void ReadCurve(const json& j, AnimationClip& clip, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return;
    }
    fields::OnlyKeys(j, {"path", "property", "interpolation", "keys"}, ctx);
    std::string path;
    std::string property;
    fields::Optional(j, "path", path, ctx);
    if (!fields::Required(j, "property", property, ctx)) {
        return;
    }
    ClipInterpolation mode = ClipInterpolation::Linear;
    ReadInterpolation(j, mode, ctx);
    if (!j.contains("keys")) {
        ctx.MissingKey("keys");
        return;
    }
    int arity = 0;
    std::vector<ClipKey> read;
    {
        FieldContext::Part part(ctx, ".keys");
        const json& keys = j.at("keys");
        if (!codec::Expect(keys.is_array() && !keys.empty(), keys, "a list of [time, value] keys",
                           ctx)) {
            return;
        }
        ReadKeys(keys, arity, read, ctx);
    }
    if (arity == 0) {
        return;
    }
    ClipCurve curve(arity, mode);
    for (const ClipKey& k : read) {
        curve.AddKey(k.time, k.value);
    }
    std::string error;
    if (!clip.AddCurve(path, property, std::move(curve), &error)) {
        ctx.Error(error);
    }
}

void ReadEvent(const json& j, AnimationClip& clip, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return;
    }
    fields::OnlyKeys(j, {"time", "function", "arg"}, ctx);
    ClipEvent e;
    if (!RequireNumber(j, "time", e.time, ctx)) {
        return;
    }
    if (e.time < 0.0f) {
        FieldContext::Part part(ctx, ".time");
        codec::Expect(false, j.at("time"), "a time of 0 or more", ctx);
        return;
    }
    if (!fields::Required(j, "function", e.function, ctx)) {
        return;
    }
    if (e.function.empty()) {
        FieldContext::Part part(ctx, ".function");
        codec::Expect(false, j.at("function"), "the name of a method", ctx);
        return;
    }
    if (j.contains("arg")) {
        // null is not an argument here: an event without one leaves "arg" out.
        FieldContext::Part part(ctx, ".arg");
        const json& a = j.at("arg");
        if (!codec::Expect(!a.is_null(), a, "an argument: true/false, a number or a string", ctx) ||
            !codec::ReadMethodArg(a, e.arg, ctx)) {
            return;
        }
    }
    clip.AddEvent(std::move(e));
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, std::string defaultName, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return nullptr;
    }
    fields::OnlyKeys(j, {"name", "length", "loop", "curves", "events"}, ctx);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(defaultName);
    fields::Optional(j, "name", clip->name, ctx);
    fields::Optional(j, "loop", clip->loop, ctx);
    fields::ForEach(j, "curves", ctx, [&](const json& c, std::size_t) {
        ReadCurve(c, *clip, ctx);
        return true;
    });
    fields::ForEach(j, "events", ctx, [&](const json& e, std::size_t) {
        ReadEvent(e, *clip, ctx);
        return true;
    });
    clip->length = clip->contentEnd();
    float length = 0.0f;
    if (j.contains("length") && ReadNumber(j, "length", length, ctx)) {
        FieldContext::Part part(ctx, ".length");
        if (codec::Expect(length >= 0.0f, j.at("length"), "0 or more", ctx)) {
            clip->length = length;
        }
    }
    return clip;
}

bool ReadParameter(const json& j, AnimatorController& c, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return false;
    }
    fields::OnlyKeys(j, {"name", "type", "default"}, ctx);
    std::string name;
    std::string type;
    if (!fields::Required(j, "name", name, ctx)) {
        return false;
    }
    {
        FieldContext::Part part(ctx, ".name");
        if (!codec::Expect(!name.empty(), j.at("name"), "a name", ctx)) {
            return false;
        }
        if (c.FindParameter(name) >= 0) {
            ctx.Error("a second parameter '" + name + "'");
            return false;
        }
    }
    if (!fields::Required(j, "type", type, ctx)) {
        return false;
    }
    const json* def = j.contains("default") ? &j.at("default") : nullptr;
    auto fits = [&](bool ok, const char* what) {
        FieldContext::Part part(ctx, ".default");
        return !def || codec::Expect(ok, *def, what, ctx);
    };
    if (type == "bool" || type == "trigger") {
        if (!fits(def && def->is_boolean(), "true or false")) {
            return false;
        }
        c.AddParameter(
             name, type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger)
            .defaultBool = def && def->get<bool>();
    } else if (type == "float") {
        if (!fits(def && def->is_number(), "a number")) {
            return false;
        }
        c.AddParameter(name, AnimatorParameterType::Float).defaultFloat =
            def ? def->get<float>() : 0.0f;
    } else if (type == "int") {
        if (!fits(def && codec::IsInt(*def), "a whole number")) {
            return false;
        }
        c.AddParameter(name, AnimatorParameterType::Int).defaultInt = def ? def->get<int>() : 0;
    } else {
        static constexpr std::string_view kTypes[] = {"bool", "trigger", "float", "int"};
        FieldContext::Part part(ctx, ".type");
        ctx.UnknownValue(type, kTypes);
        return false;
    }
    return true;
}

std::shared_ptr<const AnimationClip> ReadStateClip(const json& j, const std::string& state,
                                                   FieldContext& ctx) {
    if (!j.contains("clip") || j.at("clip").is_null()) {
        return nullptr;
    }
    FieldContext::Part part(ctx, ".clip");
    const json& cj = j.at("clip");
    if (cj.is_object()) {
        return ReadClip(cj, state, ctx);
    }
    if (!codec::Expect(cj.is_string(), cj, "a clip path or a clip", ctx)) {
        return nullptr;
    }
    const std::string path = cj.get<std::string>();
    auto clip = Resources::Load<AnimationClip>(path);
    if (!clip) {
        ctx.Error("no clip '" + path + "'");
    }
    return clip;
}

void ReadState(const json& j, AnimatorController& c, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return;
    }
    fields::OnlyKeys(j, {"name", "clip", "speed", "loop"}, ctx);
    std::string name;
    if (!fields::Required(j, "name", name, ctx)) {
        return;
    }
    {
        FieldContext::Part part(ctx, ".name");
        if (!codec::Expect(!name.empty() && name != AnimatorController::kAnyState, j.at("name"),
                           "a state name", ctx)) {
            return;
        }
        if (c.FindState(name) >= 0) {
            ctx.Error("a second state '" + name + "'");
            return;
        }
    }
    std::shared_ptr<const AnimationClip> clip = ReadStateClip(j, name, ctx);
    AnimatorState& state = c.AddState(name, std::move(clip));
    ReadNumber(j, "speed", state.speed, ctx);
    bool loop = false;
    if (j.contains("loop") && fields::Optional(j, "loop", loop, ctx)) {
        state.loop = loop;
    }
}

void ReadCondition(const json& j, AnimatorTransition& t, const AnimatorController& c,
                   FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return;
    }
    fields::OnlyKeys(j, {"parameter", "mode", "value"}, ctx);
    std::string parameter;
    if (!fields::Required(j, "parameter", parameter, ctx)) {
        return;
    }
    if (c.FindParameter(parameter) < 0) {
        FieldContext::Part part(ctx, ".parameter");
        ctx.Error("no parameter '" + parameter + "'");
        return;
    }
    static constexpr std::string_view kNames[] = {"if",   "ifNot",  "greater",
                                                  "less", "equals", "notEqual"};
    static constexpr AnimatorConditionMode kModes[] = {
        AnimatorConditionMode::If,      AnimatorConditionMode::IfNot,
        AnimatorConditionMode::Greater, AnimatorConditionMode::Less,
        AnimatorConditionMode::Equals,  AnimatorConditionMode::NotEqual};
    std::string modeName = "if";
    if (!fields::Optional(j, "mode", modeName, ctx)) {
        return;
    }
    const auto found = std::find(std::begin(kNames), std::end(kNames), modeName);
    if (found == std::end(kNames)) {
        FieldContext::Part part(ctx, ".mode");
        ctx.UnknownValue(modeName, kNames);
        return;
    }
    const AnimatorConditionMode mode = kModes[found - std::begin(kNames)];
    const AnimatorParameterType type =
        c.parameters()[static_cast<std::size_t>(c.FindParameter(parameter))].type;
    const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    const bool compares = mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    if (compares && !numeric) {
        FieldContext::Part part(ctx, ".mode");
        ctx.Error("'" + parameter + "' is not a number to compare");
        return;
    }
    float value = 0.0f;
    if (compares ? !RequireNumber(j, "value", value, ctx) : !ReadNumber(j, "value", value, ctx)) {
        return;
    }
    t.When(parameter, mode, value);
}

void ReadTransition(const json& j, AnimatorController& c, FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return;
    }
    fields::OnlyKeys(j, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"},
                     ctx);
    std::string from;
    std::string to;
    fields::Optional(j, "from", from, ctx);
    fields::Optional(j, "to", to, ctx);
    AnimatorTransition* t = c.AddTransition(from, to);
    if (!t) {
        ctx.Error("no transition from '" + from + "' to '" + to +
                  "' (unknown state; \"*\" is any state)");
        return;
    }
    float exitTime = 0.0f;
    if (j.contains("exitTime") && ReadNumber(j, "exitTime", exitTime, ctx)) {
        t->exitTime = exitTime;
    }
    ReadNumber(j, "duration", t->duration, ctx);
    fields::Optional(j, "canTransitionToSelf", t->canTransitionToSelf, ctx);
    fields::ForEach(j, "conditions", ctx, [&](const json& condition, std::size_t) {
        ReadCondition(condition, *t, c, ctx);
        return true;
    });
}

std::shared_ptr<AnimatorController> ReadController(const json& j, std::string name,
                                                   FieldContext& ctx) {
    if (!fields::IsObject(j, ctx)) {
        return nullptr;
    }
    fields::OnlyKeys(j, {"name", "parameters", "defaultState", "states", "transitions"}, ctx);
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    fields::Optional(j, "name", c->name, ctx);
    fields::ForEach(j, "parameters", ctx, [&](const json& p, std::size_t) {
        ReadParameter(p, *c, ctx);
        return true;
    });
    fields::ForEach(j, "states", ctx, [&](const json& s, std::size_t) {
        ReadState(s, *c, ctx);
        return true;
    });
    if (c->states().empty()) {
        FieldContext::Part part(ctx, ".states");
        ctx.Error("expected at least one state");
    }
    std::string defaultState;
    if (j.contains("defaultState") && fields::Optional(j, "defaultState", defaultState, ctx)) {
        c->defaultState = c->FindState(defaultState);
        if (c->defaultState < 0) {
            FieldContext::Part part(ctx, ".defaultState");
            ctx.Error("no state '" + defaultState + "'");
        }
    }
    fields::ForEach(j, "transitions", ctx, [&](const json& t, std::size_t) {
        ReadTransition(t, *c, ctx);
        return true;
    });
    return c;
}

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Messages name the asset kind as the field: "Clips/Bad.json: field 'clip.curves[0]': ...".
constexpr const char* kClip = "field 'clip'";
constexpr const char* kController = "field 'controller'";

template <class A>
std::shared_ptr<const A> Finish(std::shared_ptr<A> made, const FieldContext& ctx,
                                const LoadSource& src) {
    for (const std::string& p : ctx.problems()) {
        src.Error(p);
    }
    return ctx.problems().empty() ? std::move(made) : nullptr;
}

}  // namespace

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view text,
                                                  std::vector<std::string>* problems) {
    FieldContext ctx(kClip);
    json j;
    std::shared_ptr<AnimationClip> clip;
    if (fields::ParseText(text, j, ctx)) {
        clip = ReadClip(j, "", ctx);
    }
    if (problems) {
        *problems = ctx.problems();
    }
    return ctx.problems().empty() ? clip : nullptr;
}

std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view text,
                                                            std::vector<std::string>* problems) {
    FieldContext ctx(kController);
    json j;
    std::shared_ptr<AnimatorController> controller;
    if (fields::ParseText(text, j, ctx)) {
        controller = ReadController(j, "", ctx);
    }
    if (problems) {
        *problems = ctx.problems();
    }
    return ctx.problems().empty() ? controller : nullptr;
}

void RegisterAnimationLoaders() {
    Resources::RegisterLoader<AnimationClip>({".json"}, [](const LoadSource& src) {
        FieldContext ctx(kClip);
        auto clip = ReadClip(*src.json, LastPart(src.path), ctx);
        return Finish(std::move(clip), ctx, src);
    });
    Resources::RegisterLoader<AnimatorController>({".json"}, [](const LoadSource& src) {
        FieldContext ctx(kController);
        auto controller = ReadController(*src.json, LastPart(src.path), ctx);
        return Finish(std::move(controller), ctx, src);
    });
}

}  // namespace engine
