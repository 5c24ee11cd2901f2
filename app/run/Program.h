#pragma once
// The whole program behind main(): the command line, then a headless or a windowed run.

#include <ostream>
#include <span>
#include <string>

class Program {
public:
    // args: the arguments after the program name. Returns the exit code: 0, 1 when a run
    // failed, 2 for a usage error.
    static int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};
