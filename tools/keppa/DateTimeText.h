#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/store/DateTime.h"

namespace keppa {

// ISO 8601 round-trip text with seven fraction digits: "2021-03-04T05:06:07.1234567Z" for UTC,
// no suffix when the kind is unspecified, the machine's UTC offset ("+01:00") for local times.
std::string FormatDateTime(Orvanta::DateTime date);
// The same forms (one to seven fraction digits, or none); an offset reads as a local time kept
// at the clock time written. nullopt for anything else.
std::optional<Orvanta::DateTime> ParseDateTime(std::string_view text);

}  // namespace keppa
