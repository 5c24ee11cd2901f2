#include "sdk/analytics/AnalyticsConfig.h"

#include <memory>
#include <set>

#include "engine/data/FieldContext.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Resources.h"
#include "engine/system/Log.h"

namespace {

std::shared_ptr<const AnalyticsConfig> Parse(const nlohmann::json& doc, engine::FieldContext& ctx) {
    auto config = std::make_shared<AnalyticsConfig>();
    if (!engine::fields::IsObject(doc, ctx)) {
        return nullptr;
    }
    bool ok = engine::fields::OnlyKeys(doc, {"appToken", "eventTokens"}, ctx);
    ok = engine::fields::Required(doc, "appToken", config->appToken, ctx) && ok;
    if (ok && !AnalyticsConfig::IsToken(config->appToken, AnalyticsConfig::kAppTokenLength)) {
        ctx.Error("appToken: expected 12 lower-case letters and digits");
        ok = false;
    }
    const auto tokens = doc.find("eventTokens");
    if (tokens == doc.end()) {
        ctx.MissingKey("eventTokens");
        return nullptr;
    }
    engine::FieldContext::Part part(ctx, ".eventTokens");
    if (!engine::fields::IsObject(*tokens, ctx)) {
        return nullptr;
    }
    const std::vector<std::string>& names = AnalyticsConfig::EventNames();
    const std::vector<std::string_view> known(names.begin(), names.end());
    ok = engine::fields::OnlyKeys(*tokens, known, ctx) && ok;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        std::string token;
        if (!engine::fields::Required(*tokens, name, token, ctx)) {
            ok = false;
            continue;
        }
        if (!AnalyticsConfig::IsToken(token, AnalyticsConfig::kEventTokenLength)) {
            ctx.Error(name + ": expected 6 lower-case letters and digits, not '" + token + "'");
            ok = false;
        } else if (!seen.insert(token).second) {
            ctx.Error(name + ": the token '" + token + "' is used twice");
            ok = false;
        }
        config->eventTokens.emplace(name, token);
    }
    return ok ? config : nullptr;
}

}  // namespace

const std::vector<std::string>& AnalyticsConfig::EventNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (const char* suffix : {"_complete", "_fail", "_start"}) {
            for (int level = 1; level <= kLevels; ++level) {
                made.push_back("level" + std::to_string(level) + suffix);
            }
        }
        return made;
    }();
    return names;
}

bool AnalyticsConfig::IsToken(const std::string& text, std::size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

void AnalyticsConfig::RegisterLoader() {
    engine::Resources::RegisterLoader<AnalyticsConfig>(
        {".json"}, [](const engine::LoadSource& src) -> std::shared_ptr<const AnalyticsConfig> {
            if (!src.json) {
                src.Error("expected a JSON file");
                return nullptr;
            }
            engine::FieldContext ctx(src.label);
            std::shared_ptr<const AnalyticsConfig> made = Parse(*src.json, ctx);
            for (const std::string& problem : ctx.problems()) {
                engine::Log::Error(problem);
            }
            return ctx.problems().empty() ? made : nullptr;
        });
}
