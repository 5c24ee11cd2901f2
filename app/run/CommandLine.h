#pragma once
// The command line of frostfinger:
//   frostfinger --headless [--seconds S | --frames N] [--fixed-dt S] [--seed N]
//               [--data-dir DIR] [--level N] [--input FILE] [--trace FILE|-]
//               [--screenshot FILE.png [--at S]] [--window WxH] [--stats] [--help] [--version]
// A value follows its flag as the next argument or after '='. Files are only named here; the
// run opens them.

#include <span>
#include <string>
#include <string_view>

#include "app/run/RunOptions.h"

class CommandLine {
public:
    enum class Action { Run, Help, Version, Error };

    struct Result {
        Action action = Action::Run;
        RunOptions options;
        std::string error;  // for Action::Error: what was wrong, naming the flag
    };

    // args: the arguments after the program name.
    static Result Parse(std::span<const std::string> args);

    static std::string Synopsis();  // the two usage lines
    static std::string Help();      // the synopsis, every flag and every environment variable
    static std::string Manual();    // the same as a manual page (roff, section 6)
    static std::string Version();   // "frostfinger 0.1.0"
};
