/*
 * Turns the program's arguments into RunOptions and produces the usage, help, manual and version
 * texts. One table of flags serves both jobs: Parse looks a flag up there and lets its apply
 * function check and store the value, while Help and Manual print the same entries in table order.
 * Rules that involve several flags are checked once after the loop, so they hold in whatever order
 * the flags were given. The first problem found ends parsing with an Error result. Synopsis is
 * written by hand, so a new flag has to be added there as well as to the table.
 */
#include "app/run/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "Scripts/Data/PlayerData.h"
#include "engine/system/NumberChars.h"

#ifndef FF_VERSION
// Used when the build defines no version. The value must be a string literal, because Manual and
// Version join it to the literals beside it.
#define FF_VERSION "0.0.0"
#endif

namespace {

using Result = CommandLine::Result;

// Reads the whole text as one number, or gives nullopt. Range limits are left to the callers,
// which differ in what they accept.
template <class T>
std::optional<T> ToNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::FromChars(text.data(), end, value);
    // Parsing must use up the text: "10s" yields 10 but stops at the s, so ptr is not end and the
    // text is refused rather than cut short.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    // Floating-point text may spell inf or nan. A nan would pass a test such as *s <= 0, since
    // comparisons with it are false, so both are refused here before any range check.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Splits at the first lowercase x: "720x1280" gives 720 and 1280. In "720x12x8" the second part is
// "12x8", which ToNumber refuses, and a missing side fails as empty text. Both sides must lie
// between 1 and kLargest.
std::optional<glm::ivec2> ToSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto w = ToNumber<int>(text.substr(0, x));
    const auto h = ToNumber<int>(text.substr(x + 1));
    constexpr int kLargest = 16384;
    if (!w || !h || *w < 1 || *h < 1 || *w > kLargest || *h > kLargest) {
        return std::nullopt;
    }
    return glm::ivec2(*w, *h);
}

// Ignores case, so "shot.PNG" passes. The length test refuses a bare ".png", which has no name
// before the ending, and keeps the substr below in range.
bool EndsWithPng(const std::string& name) {
    if (name.size() <= 4) {
        return false;
    }
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) {
        // tolower is undefined for negative values other than EOF, and a plain char can be
        // negative for non-ASCII bytes, so the character goes through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == ".png";
}

// One flag: its name, the name of its value ("" for a switch), its line of help, and what it
// does with the value (an error message, or "" when the value is good).
struct Flag {
    const char* name;
    // Being empty is what makes Parse refuse a value for the flag, and what makes Help and Manual
    // print the name alone.
    const char* value;
    const char* help;
    // Writes to the options only once the value has passed its check. It is null for --help and
    // --version, which Parse answers before it gets to the call.
    std::function<std::string(RunOptions&, const std::string&)> apply;
};

// Built on first use and kept until the program ends, so pointers to its entries stay valid. The
// order here is the order in the help and on the manual page.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", "", "run without a window, at a fixed frame time",
         [](RunOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--seconds", "S", "run for S seconds of game time (default 10)",
         [](RunOptions& o, const std::string& v) {
             const auto s = ToNumber<double>(v);
             if (!s || *s <= 0) {
                 return std::string("expects a number of seconds above 0");
             }
             o.seconds = *s;
             return std::string();
         }},
        {"--frames", "N", "run for N frames instead of a number of seconds",
         [](RunOptions& o, const std::string& v) {
             const auto n = ToNumber<long>(v);
             if (!n || *n < 1 || *n > RunOptions::kMostFrames) {
                 return "expects a whole number of frames from 1 to " +
                        std::to_string(RunOptions::kMostFrames);
             }
             o.frames = *n;
             return std::string();
         }},
        {"--fixed-dt", "S", "frame time of a headless run in seconds (default 1/60)",
         [](RunOptions& o, const std::string& v) {
             const auto s = ToNumber<double>(v);
             // The message spells out both limits as text, so a change to kSmallestFixedDt needs a
             // change to the message too.
             if (!s || *s < RunOptions::kSmallestFixedDt || *s > 1) {
                 return std::string("expects seconds from 0.001 to 1");
             }
             o.fixedDt = *s;
             return std::string();
         }},
        {"--seed", "N", "seed of the random generator (default 1)",
         [](RunOptions& o, const std::string& v) {
             const auto n = ToNumber<std::uint64_t>(v);
             if (!n) {
                 return std::string("expects a whole number from 0");
             }
             o.seed = *n;
             return std::string();
         }},
        {"--data-dir", "DIR", "folder for saved data (default $XDG_DATA_HOME/frostfinger)",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 return std::string("expects a folder");
             }
             o.dataDir = v;
             return std::string();
         }},
        {"--level", "N", "store N as the current level before the game starts",
         [](RunOptions& o, const std::string& v) {
             const auto n = ToNumber<int>(v);
             if (!n || *n < 1 || *n > PlayerData::kMostLevelId) {
                 return "expects a level number from 1 to " +
                        std::to_string(PlayerData::kMostLevelId);
             }
             o.level = *n;
             return std::string();
         }},
        {"--input", "FILE", "play scripted finger and key input from FILE",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 return std::string("expects a file");
             }
             o.input = v;
             return std::string();
         }},
        {"--trace", "FILE|-", "write one JSON line per notable event to FILE (- for stdout)",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 return std::string("expects a file or -");
             }
             o.trace = v;
             return std::string();
         }},
        {"--screenshot", "FILE.png", "write a PNG of the frame at --at (default: the last frame)",
         [](RunOptions& o, const std::string& v) {
             if (!EndsWithPng(v)) {
                 return std::string("expects a file name ending in .png");
             }
             o.screenshot = v;
             return std::string();
         }},
        {"--at", "S", "time in seconds of the --screenshot frame",
         [](RunOptions& o, const std::string& v) {
             const auto s = ToNumber<double>(v);
             if (!s || *s < 0) {
                 return std::string("expects a number of seconds from 0");
             }
             o.screenshotAt = *s;
             return std::string();
         }},
        {"--window", "WxH", "screen size in pixels (default 540x960, headless 1080x1920)",
         [](RunOptions& o, const std::string& v) {
             const auto size = ToSize(v);
             if (!size) {
                 return std::string("expects WIDTHxHEIGHT in pixels, e.g. 720x1280");
             }
             o.window = *size;
             return std::string();
         }},
        {"--stats", "", "print frame count and frame times (median, 95th percentile) on exit",
         [](RunOptions& o, const std::string&) {
             o.stats = true;
             return std::string();
         }},
        {"--autoplay", "", "a player bot plays every area, taps Next and reports its margins",
         [](RunOptions& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--soak", "N", "headless: N frames of random input, then check for leaked handlers",
         [](RunOptions& o, const std::string& v) {
             const auto n = ToNumber<long>(v);
             if (!n || *n < 1 || *n > RunOptions::kMostFrames) {
                 return "expects a whole number of frames from 1 to " +
                        std::to_string(RunOptions::kMostFrames);
             }
             o.soak = *n;
             // A soak is headless even when --headless is not given.
             o.headless = true;
             return std::string();
         }},
        {"--record", "FILE",
         "write the run's input to FILE, a script that replays it (--headless --input FILE)",
         [](RunOptions& o, const std::string& v) {
             if (v.empty()) {
                 return std::string("expects a file");
             }
             o.record = v;
             return std::string();
         }},
        {"--help", "", "show this help and exit", nullptr},
        {"--version", "", "print the version and exit", nullptr},
    };
    return flags;
}

// Every variable the program reads, for --help and the manual page.
struct Variable {
    const char* name;
    const char* help;
};

// This list is text for the reader only. Adding an entry documents a variable but does not make
// the program read it.
const std::vector<Variable>& Variables() {
    static const std::vector<Variable> variables = {
        {"FROSTFINGER_ASSETS",
         "folder of the game's assets (default: share/games/frostfinger beside the program's "
         "folder when installed, else the source tree's)"},
        {"FROSTFINGER_KEPPA_PHRASE",
         "pass phrase of the encrypted store (overrides config/keppa.json in the assets)"},
        {"FROSTFINGER_DEBUG_LINES", "when set, developer debug drawing shows over the scene"},
        {"FROSTFINGER_RENDER_STATS",
         "when set, print the last frame's draw calls, meshes, triangles, particles and UI "
         "quads on exit"},
        {"FROSTFINGER_STARTUP_STAMP",
         "when set, a windowed run prints to standard error when its window opened and when "
         "the first game frame was shown (monotonic clock seconds)"},
        {"FROSTFINGER_BOT_REACTION",
         "seconds the --autoplay bot's finger waits after what it saw (a person's: 0.25)"},
        {"XDG_DATA_HOME",
         "the data folder is $XDG_DATA_HOME/frostfinger when this is an absolute path"},
        {"HOME", "otherwise the data folder is $HOME/.local/share/frostfinger"},
        {"SDL_VIDEODRIVER", "read by SDL: offscreen runs a window's frames without a display"},
        {"SDL_AUDIODRIVER", "read by SDL: dummy plays silently without a sound device"},
    };
    return variables;
}

// "  name" padded to the help column, then the help wrapped to 80 columns.
std::string HelpLine(std::string left, std::string_view help) {
    constexpr std::size_t kColumn = 28;
    constexpr std::size_t kWidth = 80;
    std::string text;
    // At least two spaces must separate the name from its help. "  FROSTFINGER_RENDER_STATS" has
    // 26 characters and just fits; "  FROSTFINGER_STARTUP_STAMP" has 27, so it gets a line of its
    // own and the help starts on the next line, at the same column.
    if (left.size() + 2 > kColumn) {
        text = left + "\n";
        left.clear();
    }
    left.resize(kColumn, ' ');
    std::string line = left;
    std::size_t words = 0;
    for (std::size_t at = 0; at < help.size();) {
        const std::size_t space = help.find(' ', at);
        // For the last word space is npos, so the length is huge and substr cuts it at the end of
        // the text.
        const std::string_view word = help.substr(at, space - at);
        at = space == std::string_view::npos ? help.size() : space + 1;
        // The 1 is the space before the word. The test on words keeps a word too long for any line
        // from leaving an empty line before it: it is placed at the column and runs over the
        // width.
        if (words > 0 && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n";
            line.assign(kColumn, ' ');
            words = 0;
        }
        line += words > 0 ? " " : "";
        line += word;
        ++words;
    }
    return text + line + "\n";
}

// Text for a manual page: backslashes and hyphens escaped, no line starting a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // In roff a backslash starts an escape, so a literal one is written \e. A plain hyphen may
        // be set as a typographic one, while \- stays a minus that can be copied into a shell.
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A line starting with a dot or an apostrophe would be taken as a request; \& prints nothing
    // but moves that character off the start. Only the start of the text is guarded, so callers
    // pass one line at a time.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// Matches the full name only, with no abbreviations. The pointer leads into the static table, so
// it outlives the call; nullptr means there is no such flag.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : Flags()) {
        if (name == flag.name) {
            return &flag;
        }
    }
    return nullptr;
}

// Starts from a fresh Result, so options stored before the error do not reach the caller.
Result Fail(std::string error) {
    Result result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
    return result;
}

// Checks between flags, once all are read.
std::string CheckTogether(const RunOptions& o) {
    if (o.seconds && o.frames) {
        return "--seconds and --frames cannot be used together";
    }
    // Each flag can be within its own limits while the two together ask for too many frames: a
    // long --seconds with a small --fixed-dt does so. Without --seconds the message shows the
    // default length.
    if (o.FrameCount() > RunOptions::kMostFrames) {
        return "--seconds " + std::to_string(o.seconds.value_or(RunOptions::kDefaultSeconds)) +
               " at --fixed-dt " + std::to_string(o.fixedDt) + " is more than " +
               std::to_string(RunOptions::kMostFrames) + " frames";
    }
    // These tests on soak look at whether a value was given, not at the number; its apply function
    // has already refused anything below 1.
    if (o.soak && (o.seconds || o.frames)) {
        return "--soak gives the number of frames: leave out --seconds and --frames";
    }
    if (o.soak && (o.autoplay || o.input)) {
        return "--soak plays its own input: leave out --autoplay and --input";
    }
    if (o.soak && o.record) {
        return "--soak plays its own input: leave out --record";
    }
    if (o.autoplay && o.input) {
        return "--autoplay and --input cannot be used together";
    }
    if (o.screenshotAt && !o.screenshot) {
        return "--at needs --screenshot";
    }
    // The small slack lets a time equal to the end of the run pass even when Duration comes out a
    // rounding error below it.
    if (o.screenshotAt && *o.screenshotAt > o.Duration() + 1e-9) {
        return "--at " + std::to_string(*o.screenshotAt) + " is after the end of the run (" +
               std::to_string(o.Duration()) + " s)";
    }
    return {};
}

}  // namespace

// Goes through the arguments once, from left to right, and stops at the first error or at --help
// or --version. Only a run that passes every check gets its list of given flags filled in.
Result CommandLine::Parse(std::span<const std::string> args) {
    Result result;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Splits at the first equals sign only, so "--input=a=b" names --input with the value
        // "a=b". Without one, equals is npos and substr takes the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Flag* flag = arg.starts_with("--") ? FindFlag(name) : nullptr;
        if (!flag) {
            // A single dash, as in "-x", is reported as an unknown flag; text without a dash is
            // reported as a stray argument.
            return Fail(arg.starts_with("-") ? "unknown flag '" + name + "'"
                                             : "unexpected argument '" + arg + "'");
        }
        // Answered at once, so arguments after it are not looked at, while an error before it has
        // already been returned. The same goes for --version.
        if (name == "--help") {
            result.action = Action::Help;
            return result;
        }
        if (name == "--version") {
            result.action = Action::Version;
            return result;
        }
        // A repeated flag is an error even with the same value, rather than the later one quietly
        // winning.
        for (const std::string& earlier : seen) {
            if (earlier == name) {
                return Fail(name + " is given twice");
            }
        }
        seen.push_back(name);

        std::string value;
        if (*flag->value == '\0') {
            if (equals != std::string::npos) {
                return Fail(name + " takes no value");
            }
        } else if (equals != std::string::npos) {
            // May be empty, as in "--input="; whether that is acceptable is up to the flag's apply
            // function.
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Moves i past the value, so that the loop does not read it again as an argument.
            value = args[++i];
        } else {
            return Fail(name + " needs a value: " + flag->value);
        }
        // The apply functions return the middle of the sentence: "--seconds 0" gives "--seconds
        // expects a number of seconds above 0, not '0'".
        if (std::string problem = flag->apply(result.options, value); !problem.empty()) {
            return Fail(name + " " + problem + ", not '" + value + "'");
        }
    }
    if (std::string problem = CheckTogether(result.options); !problem.empty()) {
        return Fail(std::move(problem));
    }
    // Holds the flag names without their values, in the order they were given.
    result.options.given = std::move(seen);
    return result;
}

// Manual takes this text apart: it drops everything before the first "frostfinger" and then the
// seven leading spaces of the later lines. Keep that indent, which is the width of "usage: ", when
// adding lines.
std::string CommandLine::Synopsis() {
    return "usage: frostfinger --headless [--seconds S | --frames N] [--fixed-dt S]\n"
           "                   [--seed N] [--data-dir DIR] [--level N] [--input FILE]\n"
           "                   [--trace FILE|-] [--screenshot FILE.png [--at S]]\n"
           "                   [--window WxH] [--stats] [--autoplay | --soak N]\n"
           "                   [--record FILE]\n"
           "       frostfinger [--window WxH] ...   (opens a window)\n"
           "       frostfinger --help | --version\n";
}

// The two leading spaces on each name count towards the help column in HelpLine.
std::string CommandLine::Help() {
    std::string text = Synopsis() + "\n";
    for (const Flag& flag : Flags()) {
        std::string left = std::string("  ") + flag.name;
        if (*flag.value) {
            left += std::string(" ") + flag.value;
        }
        text += HelpLine(std::move(left), flag.help);
    }
    text += "\nenvironment:\n";
    for (const Variable& variable : Variables()) {
        text += HelpLine(std::string("  ") + variable.name, variable.help);
    }
    return text;
}

// Builds roff source. Text from the tables goes through Roff, while the literal parts are already
// escaped by hand, so they must not be passed through it again. The .nf request before the
// synopsis keeps its line breaks, and .fi after it turns filling back on.
std::string CommandLine::Manual() {
    std::string page = ".TH FROSTFINGER 6 \"\" \"frostfinger " FF_VERSION
                       "\" \"Games\"\n"
                       ".SH NAME\n"
                       "frostfinger \\- one-finger arctic survival game\n"
                       ".SH SYNOPSIS\n"
                       ".nf\n";
    std::string synopsis = Synopsis();
    // Removes "usage: " from the first line, which then starts at the left edge like the others
    // after their indent is cut.
    synopsis.erase(0, synopsis.find("frostfinger"));
    for (std::size_t at = 0; at < synopsis.size();) {
        const std::size_t end = synopsis.find('\n', at);
        std::string line = synopsis.substr(at, end - at);
        // A continuation line has 19 spaces and keeps 12, the length of "frostfinger ", so its
        // flags still line up below the first one.
        if (line.starts_with("       ")) {
            line.erase(0, 7);  // "usage: " is not on the page
        }
        page += Roff(line) + "\n";
        at = end == std::string::npos ? end : end + 1;
    }
    page +=
        ".fi\n"
        ".SH DESCRIPTION\n"
        "Frostfinger is a game of five arctic trials played with one finger: drill through sea "
        "ice, catch a fish by hand, thaw a frozen face, build an igloo, and catch and skin a bear. "
        "Press, drag and release with the mouse or a touch.\n"
        ".PP\n"
        "Without \\fB\\-\\-headless\\fR the game opens a window; with it, the game runs without "
        "one at a fixed frame time, for tests and for the player bot.\n"
        ".SH OPTIONS\n";
    // Each entry is a tagged paragraph: name in bold, value in italics, help below. For --seconds
    // the tag line is \fB\-\-seconds\fR \fIS\fR.
    for (const Flag& flag : Flags()) {
        page += ".TP\n\\fB" + Roff(flag.name) + "\\fR";
        if (*flag.value) {
            page += " \\fI" + Roff(flag.value) + "\\fR";
        }
        page += "\n" + Roff(flag.help) + "\n";
    }
    page += ".SH ENVIRONMENT\n";
    for (const Variable& variable : Variables()) {
        page += ".TP\n\\fB" + Roff(variable.name) + "\\fR\n" + Roff(variable.help) + "\n";
    }
    page +=
        ".SH EXIT STATUS\n"
        "0 when the run ends as asked; 1 when it fails (no window, broken game data, a failed "
        "check); 2 for a usage error or a malformed input script.\n"
        ".SH FILES\n"
        ".TP\n"
        "\\fI/usr/share/games/frostfinger\\fR\n"
        "the game's assets\n"
        ".TP\n"
        "\\fI$XDG_DATA_HOME/frostfinger\\fR\n"
        "saved progress, preferences and store files\n";
    return page;
}

std::string CommandLine::Version() {
    return "frostfinger " FF_VERSION;
}
