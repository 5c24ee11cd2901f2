// keppa: inspects and writes Keppa store files. See Usage() for the commands and exit codes.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "sdk/store/GameConfig.h"
#include "sdk/store/KeyPhrase.h"
#include "sdk/store/RecordRegistry.h"
#include "tools/keppa/KeppaCommands.h"

namespace {

int Usage(std::ostream& out, int code) {
    out << "usage: keppa [OPTION...] COMMAND [ARG...] [OPTION...]\n"
           "  dump FILE          decrypt a store file and print its table as typed JSON\n"
           "  write FILE         typed JSON on standard input -> encrypted store file\n"
           "  nrbf-read FILE     print a serialised (unencrypted) table as typed JSON\n"
           "  nrbf-write FILE    typed JSON on standard input -> serialised table\n"
           "  prefs-dump [ID...] print the preference entries, store payloads as tables\n"
           "The pass phrase comes from $FROSTFINGER_KEPPA_PHRASE or the game's configuration;\n"
           "--phrase-env VAR takes it from $VAR instead. It is never printed.\n"
           "Options (--phrase-env VAR, --data-dir DIR) may come before or after the command;\n"
           "-- ends them.\n"
           "Exit codes: 0 ok, 1 file not readable or writable, 2 usage, 3 decryption failed,\n"
           "4 not a valid table.\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    keppa::Options options;
    // Options may stand before or after the command and its file; "--" ends them, so a file
    // whose name starts with "--" can still be named.
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < args.size(); ++at) {
        if (optionsEnded || !args[at].starts_with("--")) {
            positional.push_back(args[at]);
            continue;
        }
        if (args[at] == "--") {
            optionsEnded = true;
            continue;
        }
        if (args[at] == "--help") {
            return Usage(std::cout, keppa::kOk);
        }
        if (at + 1 >= args.size() || (args[at] != "--phrase-env" && args[at] != "--data-dir")) {
            return Usage(std::cerr, keppa::kUsage);
        }
        if (args[at] == "--phrase-env") {
            const char* phrase = std::getenv(args[at + 1].c_str());
            if (phrase == nullptr || *phrase == '\0') {
                std::cerr << "keppa: $" << args[at + 1] << " is not set\n";
                return keppa::kUsage;
            }
            Orvanta::KeyPhrase::SetOverride(phrase);
        } else {
            options.dataDir = args[at + 1];
        }
        ++at;
    }
    if (positional.empty()) {
        return Usage(std::cerr, keppa::kUsage);
    }
    engine::Log::SetSink(
        [](engine::LogLevel, std::string_view line) { std::cerr << line << "\n"; });
    Orvanta::RecordRegistry::Global().Add<Orvanta::GameConfig>();
    const std::string& command = positional.front();
    std::vector<std::string> rest(positional.begin() + 1, positional.end());
    if (command == "prefs-dump") {
        return keppa::PrefsDump(options, rest, std::cout, std::cerr);
    }
    if (rest.size() != 1) {
        return Usage(std::cerr, keppa::kUsage);
    }
    if (command == "dump") {
        return keppa::Dump(rest[0], std::cout, std::cerr);
    }
    if (command == "write") {
        return keppa::Write(rest[0], std::cin, std::cerr);
    }
    if (command == "nrbf-read") {
        return keppa::NrbfRead(rest[0], std::cout, std::cerr);
    }
    if (command == "nrbf-write") {
        return keppa::NrbfWrite(rest[0], std::cin, std::cerr);
    }
    return Usage(std::cerr, keppa::kUsage);
}
