#include "engine/motion/AnimationAssets.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/data/FieldCodecs.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

class Problems {
public:
    explicit Problems(std::vector<std::string>& out) : out_(out) {}
    void Add(const std::string& where, const std::string& what) {
        out_.push_back(where.empty() ? what : where + ": " + what);
    }
    bool any() const { return !out_.empty(); }

private:
    std::vector<std::string>& out_;
};

std::string At(const std::string& where, const std::string& part) {
    return where.empty() ? part : where + "." + part;
}
std::string At(const std::string& where, const std::string& part, std::size_t index) {
    return At(where, part) + "[" + std::to_string(index) + "]";
}

// Reports keys that are not in `known` (usually typing mistakes).
void CheckKeys(const json& j, std::initializer_list<std::string_view> known,
               const std::string& where, Problems& problems) {
    for (const auto& item : j.items()) {
        bool ok = false;
        for (std::string_view k : known) {
            ok = ok || item.key() == k;
        }
        if (!ok) {
            problems.Add(where, "unknown key '" + item.key() + "'");
        }
    }
}

bool ReadNumber(const json& j, const char* key, float& out, const std::string& where,
                Problems& problems) {
    if (!j.contains(key)) {
        return false;
    }
    const json& v = j.at(key);
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        problems.Add(At(where, key), "expected a number");
        return false;
    }
    out = v.get<float>();
    return true;
}

bool ReadBool(const json& j, const char* key, bool& out, const std::string& where,
              Problems& problems) {
    if (!j.contains(key)) {
        return false;
    }
    if (!j.at(key).is_boolean()) {
        problems.Add(At(where, key), "expected true or false");
        return false;
    }
    out = j.at(key).get<bool>();
    return true;
}

bool ReadString(const json& j, const char* key, std::string& out, const std::string& where,
                Problems& problems) {
    if (!j.contains(key)) {
        return false;
    }
    if (!j.at(key).is_string()) {
        problems.Add(At(where, key), "expected a string");
        return false;
    }
    out = j.at(key).get<std::string>();
    return true;
}

// A key value: a number, a bool, or a list of 1 to 4 numbers. 0 when malformed.
int ReadValue(const json& j, glm::vec4& out) {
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
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
            return 0;
        }
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return static_cast<int>(j.size());
}

void ReadCurve(const json& j, AnimationClip& clip, const std::string& where, Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return;
    }
    CheckKeys(j, {"path", "property", "interpolation", "keys"}, where, problems);
    std::string path;
    std::string property;
    ReadString(j, "path", path, where, problems);
    if (!ReadString(j, "property", property, where, problems)) {
        if (!j.contains("property")) {
            problems.Add(where, "no property");
        }
        return;
    }
    ClipInterpolation mode = ClipInterpolation::Linear;
    std::string modeName;
    if (ReadString(j, "interpolation", modeName, where, problems)) {
        if (modeName == "constant") {
            mode = ClipInterpolation::Constant;
        } else if (modeName == "smooth") {
            mode = ClipInterpolation::Smooth;
        } else if (modeName != "linear") {
            problems.Add(At(where, "interpolation"),
                         "'" + modeName + "' is not constant, linear or smooth");
        }
    }
    if (!j.contains("keys") || !j.at("keys").is_array() || j.at("keys").empty()) {
        problems.Add(At(where, "keys"), "expected a list of [time, value] keys");
        return;
    }
    const json& keys = j.at("keys");
    int arity = 0;
    std::vector<ClipKey> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json& k = keys[i];
        const std::string keyWhere = At(where, "keys", i);
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() ||
            !std::isfinite(k[0].get<double>()) || k[0].get<double>() < 0.0) {
            problems.Add(keyWhere, "expected [time, value] with a time of 0 or more");
            continue;
        }
        glm::vec4 value;
        const int width = ReadValue(k[1], value);
        if (width == 0) {
            problems.Add(keyWhere, "expected a number, a bool or a list of 1 to 4 numbers");
            continue;
        }
        if (arity != 0 && width != arity) {
            problems.Add(keyWhere, "has " + std::to_string(width) + " values, the first key " +
                                       std::to_string(arity));
            continue;
        }
        arity = width;
        read.push_back(ClipKey{k[0].get<float>(), value});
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
        problems.Add(where, error);
    }
}

void ReadEvent(const json& j, AnimationClip& clip, const std::string& where, Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return;
    }
    CheckKeys(j, {"time", "function", "arg"}, where, problems);
    ClipEvent e;
    if (!ReadNumber(j, "time", e.time, where, problems) || e.time < 0.0f) {
        problems.Add(At(where, "time"), "expected a time of 0 or more");
        return;
    }
    if (!ReadString(j, "function", e.function, where, problems) || e.function.empty()) {
        problems.Add(At(where, "function"), "expected the name of a method");
        return;
    }
    if (j.contains("arg")) {
        const json& a = j.at("arg");
        if (a.is_boolean()) {
            e.arg = a.get<bool>();
        } else if (codec::IsInt(a)) {
            e.arg = a.get<int>();
        } else if (a.is_number()) {
            e.arg = a.get<float>();
        } else if (a.is_string()) {
            e.arg = a.get<std::string>();
        } else {
            problems.Add(At(where, "arg"), "expected a bool, a number or a string");
            return;
        }
    }
    clip.AddEvent(std::move(e));
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, std::string defaultName,
                                        const std::string& where, Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return nullptr;
    }
    CheckKeys(j, {"name", "length", "loop", "curves", "events"}, where, problems);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(defaultName);
    ReadString(j, "name", clip->name, where, problems);
    ReadBool(j, "loop", clip->loop, where, problems);
    for (const char* list : {"curves", "events"}) {
        if (j.contains(list) && !j.at(list).is_array()) {
            problems.Add(At(where, list), "expected a list");
        }
    }
    if (j.contains("curves") && j.at("curves").is_array()) {
        const json& curves = j.at("curves");
        for (std::size_t i = 0; i < curves.size(); ++i) {
            ReadCurve(curves[i], *clip, At(where, "curves", i), problems);
        }
    }
    if (j.contains("events") && j.at("events").is_array()) {
        const json& events = j.at("events");
        for (std::size_t i = 0; i < events.size(); ++i) {
            ReadEvent(events[i], *clip, At(where, "events", i), problems);
        }
    }
    clip->length = clip->contentEnd();
    float length = 0.0f;
    if (ReadNumber(j, "length", length, where, problems)) {
        if (length < 0.0f) {
            problems.Add(At(where, "length"), "expected 0 or more");
        } else {
            clip->length = length;
        }
    }
    return clip;
}

bool ReadParameter(const json& j, AnimatorController& c, const std::string& where,
                   Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return false;
    }
    CheckKeys(j, {"name", "type", "default"}, where, problems);
    std::string name;
    std::string type;
    if (!ReadString(j, "name", name, where, problems) || name.empty()) {
        problems.Add(At(where, "name"), "expected a name");
        return false;
    }
    if (c.FindParameter(name) >= 0) {
        problems.Add(At(where, "name"), "a second parameter '" + name + "'");
        return false;
    }
    if (!ReadString(j, "type", type, where, problems)) {
        problems.Add(At(where, "type"), "expected bool, trigger, float or int");
        return false;
    }
    const json* def = j.contains("default") ? &j.at("default") : nullptr;
    auto bad = [&](const char* what) {
        problems.Add(At(where, "default"), std::string("expected ") + what);
        return false;
    };
    if (type == "bool" || type == "trigger") {
        if (def && !def->is_boolean()) {
            return bad("true or false");
        }
        c.AddParameter(
             name, type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger)
            .defaultBool = def && def->get<bool>();
    } else if (type == "float") {
        if (def && !def->is_number()) {
            return bad("a number");
        }
        c.AddParameter(name, AnimatorParameterType::Float).defaultFloat =
            def ? def->get<float>() : 0.0f;
    } else if (type == "int") {
        if (def && !codec::IsInt(*def)) {
            return bad("a whole number");
        }
        c.AddParameter(name, AnimatorParameterType::Int).defaultInt = def ? def->get<int>() : 0;
    } else {
        problems.Add(At(where, "type"), "'" + type + "' is not bool, trigger, float or int");
        return false;
    }
    return true;
}

void ReadState(const json& j, AnimatorController& c, const std::string& where, Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return;
    }
    CheckKeys(j, {"name", "clip", "speed", "loop"}, where, problems);
    std::string name;
    if (!ReadString(j, "name", name, where, problems) || name.empty() ||
        name == AnimatorController::kAnyState) {
        problems.Add(At(where, "name"), "expected a state name");
        return;
    }
    if (c.FindState(name) >= 0) {
        problems.Add(At(where, "name"), "a second state '" + name + "'");
        return;
    }
    std::shared_ptr<const AnimationClip> clip;
    if (j.contains("clip") && !j.at("clip").is_null()) {
        const json& cj = j.at("clip");
        if (cj.is_string()) {
            const std::string path = cj.get<std::string>();
            clip = Resources::Load<AnimationClip>(path);
            if (!clip) {
                problems.Add(At(where, "clip"), "no clip '" + path + "'");
            }
        } else if (cj.is_object()) {
            clip = ReadClip(cj, name, At(where, "clip"), problems);
        } else {
            problems.Add(At(where, "clip"), "expected a clip path or a clip");
        }
    }
    AnimatorState& state = c.AddState(name, std::move(clip));
    ReadNumber(j, "speed", state.speed, where, problems);
    bool loop = false;
    if (ReadBool(j, "loop", loop, where, problems)) {
        state.loop = loop;
    }
}

void ReadCondition(const json& j, AnimatorTransition& t, const AnimatorController& c,
                   const std::string& where, Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return;
    }
    CheckKeys(j, {"parameter", "mode", "value"}, where, problems);
    std::string parameter;
    if (!ReadString(j, "parameter", parameter, where, problems) || c.FindParameter(parameter) < 0) {
        problems.Add(At(where, "parameter"), "no parameter '" + parameter + "'");
        return;
    }
    static const std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string modeName;
    if (ReadString(j, "mode", modeName, where, problems)) {
        bool found = false;
        for (const auto& [text, m] : kModes) {
            if (text == modeName) {
                mode = m;
                found = true;
            }
        }
        if (!found) {
            problems.Add(At(where, "mode"), "unknown mode '" + modeName + "'");
            return;
        }
    }
    const AnimatorParameterType type =
        c.parameters()[static_cast<std::size_t>(c.FindParameter(parameter))].type;
    const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    const bool compares = mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    if (compares && !numeric) {
        problems.Add(At(where, "mode"), "'" + parameter + "' is not a number to compare");
        return;
    }
    float value = 0.0f;
    if (!ReadNumber(j, "value", value, where, problems) && compares) {
        problems.Add(At(where, "value"), "expected a number to compare with");
        return;
    }
    t.When(parameter, mode, value);
}

void ReadTransition(const json& j, AnimatorController& c, const std::string& where,
                    Problems& problems) {
    if (!j.is_object()) {
        problems.Add(where, "expected an object");
        return;
    }
    CheckKeys(j, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, where,
              problems);
    std::string from;
    std::string to;
    ReadString(j, "from", from, where, problems);
    ReadString(j, "to", to, where, problems);
    AnimatorTransition* t = c.AddTransition(from, to);
    if (!t) {
        problems.Add(where, "no transition from '" + from + "' to '" + to +
                                "' (unknown state; \"*\" is any state)");
        return;
    }
    float exitTime = 0.0f;
    if (ReadNumber(j, "exitTime", exitTime, where, problems)) {
        t->exitTime = exitTime;
    }
    ReadNumber(j, "duration", t->duration, where, problems);
    ReadBool(j, "canTransitionToSelf", t->canTransitionToSelf, where, problems);
    if (j.contains("conditions")) {
        const json& list = j.at("conditions");
        if (!list.is_array()) {
            problems.Add(At(where, "conditions"), "expected a list");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReadCondition(list[i], *t, c, At(where, "conditions", i), problems);
        }
    }
}

template <class F>
void ForEachIn(const json& j, const char* key, const std::string& where, Problems& problems,
               F&& read) {
    if (!j.contains(key)) {
        return;
    }
    const json& list = j.at(key);
    if (!list.is_array()) {
        problems.Add(At(where, key), "expected a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        read(list[i], At(where, key, i));
    }
}

std::shared_ptr<AnimatorController> ReadController(const json& j, std::string name,
                                                   Problems& problems) {
    if (!j.is_object()) {
        problems.Add("", "expected an object");
        return nullptr;
    }
    CheckKeys(j, {"name", "parameters", "defaultState", "states", "transitions"}, "", problems);
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    ReadString(j, "name", c->name, "", problems);
    ForEachIn(j, "parameters", "", problems, [&](const json& p, const std::string& where) {
        ReadParameter(p, *c, where, problems);
    });
    ForEachIn(j, "states", "", problems,
              [&](const json& s, const std::string& where) { ReadState(s, *c, where, problems); });
    if (c->states().empty()) {
        problems.Add("states", "expected at least one state");
    }
    std::string defaultState;
    if (ReadString(j, "defaultState", defaultState, "", problems)) {
        c->defaultState = c->FindState(defaultState);
        if (c->defaultState < 0) {
            problems.Add("defaultState", "no state '" + defaultState + "'");
        }
    }
    ForEachIn(j, "transitions", "", problems, [&](const json& t, const std::string& where) {
        ReadTransition(t, *c, where, problems);
    });
    return c;
}

bool ParseText(std::string_view text, json& out, Problems& problems) {
    out = json::parse(text, nullptr, false, true);
    if (out.is_discarded()) {
        problems.Add("", "not valid JSON");
        return false;
    }
    return true;
}

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class A>
std::shared_ptr<const A> Finish(std::shared_ptr<A> made, const std::vector<std::string>& found,
                                const LoadSource& src) {
    for (const std::string& p : found) {
        src.Error(p);
    }
    return found.empty() ? std::move(made) : nullptr;
}

}  // namespace

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view text,
                                                  std::vector<std::string>* problems) {
    std::vector<std::string> found;
    Problems p(found);
    json j;
    std::shared_ptr<AnimationClip> clip;
    if (ParseText(text, j, p)) {
        clip = ReadClip(j, "", "", p);
    }
    if (problems) {
        *problems = found;
    }
    return found.empty() ? clip : nullptr;
}

std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view text,
                                                            std::vector<std::string>* problems) {
    std::vector<std::string> found;
    Problems p(found);
    json j;
    std::shared_ptr<AnimatorController> controller;
    if (ParseText(text, j, p)) {
        controller = ReadController(j, "", p);
    }
    if (problems) {
        *problems = found;
    }
    return found.empty() ? controller : nullptr;
}

void RegisterAnimationLoaders() {
    Resources::RegisterLoader<AnimationClip>({".json"}, [](const LoadSource& src) {
        std::vector<std::string> found;
        Problems p(found);
        auto clip = ReadClip(*src.json, LastPart(src.path), "", p);
        return Finish(std::move(clip), found, src);
    });
    Resources::RegisterLoader<AnimatorController>({".json"}, [](const LoadSource& src) {
        std::vector<std::string> found;
        Problems p(found);
        auto controller = ReadController(*src.json, LastPart(src.path), p);
        return Finish(std::move(controller), found, src);
    });
}

}  // namespace engine
