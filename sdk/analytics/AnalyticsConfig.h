#pragma once
// The attribution service's tokens for the published app (assets/config/analytics.json): the
// 12-character app token and one 6-character event token for each start, completion and
// failure of levels 1 to 21. Tokens are lower-case letters and digits; the event tokens are all
// different. A file that breaks any of this does not load.

#include <map>
#include <string>
#include <vector>

class AnalyticsConfig {
public:
    static constexpr int kLevels = 21;
    static constexpr std::size_t kAppTokenLength = 12;
    static constexpr std::size_t kEventTokenLength = 6;

    std::string appToken;
    std::map<std::string, std::string, std::less<>> eventTokens;

    // The 63 event names with a token: "level1_complete" … "level21_complete", then the 21
    // "_fail" names, then the 21 "_start" names.
    static const std::vector<std::string>& EventNames();
    // Lower-case ASCII letters and digits only, of the given length.
    static bool IsToken(const std::string& text, std::size_t length);

    static void RegisterLoader();
};
