/*
 * Turns the command line into one outcome: help, version and usage errors print their text and
 * return at once, and anything else becomes a run whose exit code is passed on.
 */
#include "app/run/Program.h"

#include "app/run/CommandLine.h"
#include "app/run/HeadlessRun.h"
#include "app/run/RunWindowed.h"
#ifdef __EMSCRIPTEN__
#include "app/run/RunWeb.h"
#endif

int Program::Main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const CommandLine::Result command = CommandLine::Parse(args);
    switch (command.action) {
        case CommandLine::Action::Help:
            out << CommandLine::Help();
            return 0;
        case CommandLine::Action::Version:
            out << CommandLine::Version() << '\n';
            return 0;
        case CommandLine::Action::Error:
            err << "frostfinger: " << command.error << '\n'
                << CommandLine::Synopsis() << "Try 'frostfinger --help' for the flags.\n";
            return 2;
        case CommandLine::Action::Run:
            break;
    }
#ifdef __EMSCRIPTEN__
    // In a browser build this return comes before the test of headless, so that flag does not
    // choose the run here.
    return RunWeb(command.options, out, err);
#endif
    if (!command.options.headless) {
        return RunWindowed(command.options, out, err);
    }
    return HeadlessRun(command.options, out, err).Run();
}
