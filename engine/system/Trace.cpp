#include "engine/system/Trace.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/system/NumberChars.h"
#include "engine/system/Utf8.h"

namespace engine {
namespace {

Trace::Sink& InstalledSink() {
    static Trace::Sink sink;
    return sink;
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    auto [end, ec] = engine::ToChars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void AppendValue(std::string& out, const TraceField::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) {
        out += *b ? "true" : "false";
    } else if (const long long* i = std::get_if<long long>(&value)) {
        out += std::to_string(*i);
    } else if (const double* d = std::get_if<double>(&value)) {
        AppendNumber(out, *d);
    } else {
        Trace::AppendJsonString(out, std::get<std::string_view>(value));
    }
}

}  // namespace

void Trace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
    EmitFields(event, std::span<const TraceField>(fields.begin(), fields.size()));
}

void Trace::EmitFields(std::string_view event, std::span<const TraceField> fields) {
    if (const Sink& sink = InstalledSink()) {
        const Sink keep = sink;  // a sink may swap sinks while it runs
        keep(event, fields);
    }
}

bool Trace::enabled() {
    return static_cast<bool>(InstalledSink());
}

Trace::Sink Trace::SetSink(Sink sink) {
    return std::exchange(InstalledSink(), std::move(sink));
}

std::string Trace::ToJson(std::span<const TraceField> fields) {
    std::string out = "{";
    for (const TraceField& field : fields) {
        if (out.size() > 1) {
            out += ',';
        }
        AppendJsonString(out, field.name);
        out += ':';
        AppendValue(out, field.value);
    }
    out += '}';
    return out;
}

void Trace::AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        std::size_t used = 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (const std::size_t n = Utf8Length(text)) {
                    out.append(text.substr(0, n));
                    used = n;
                } else {
                    out += "\\ufffd";
                }
        }
        text.remove_prefix(used);
    }
    out += '"';
}

}  // namespace engine
