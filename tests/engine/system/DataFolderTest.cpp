#include "engine/system/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/frostfinger"},
        {std::nullopt, "/home/player/.local/share/frostfinger"},
        {"", "/home/player/.local/share/frostfinger"},
        {"relative/data", "/home/player/.local/share/frostfinger"},  // invalid, so ignored
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, SetOverridesAndPathCreatesTheFolder) {
    testing::TempFolder temp;
    const auto folder = temp.path / "a" / "b";
    DataFolder::Set(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    ScopedEnv xdg("XDG_DATA_HOME", temp.path.string());
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), temp.path / "frostfinger");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path / "frostfinger"));
}

TEST(DataFolder, AFolderThatCannotBeMadeLogsOneError) {
    testing::TempFolder temp;
    testing::WriteBytes(temp.path / "file", "x");
    DataFolder::Set(temp.path / "file" / "data");
    testing::LogCapture log;
    DataFolder::Path();
    DataFolder::Path();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    DataFolder::Set({});
}

}  // namespace
}  // namespace engine
