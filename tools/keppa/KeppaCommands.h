#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace keppa {

// Exit codes of the tool.
enum Exit : int { kOk = 0, kIoError = 1, kUsage = 2, kDecryptionFailed = 3, kNotATable = 4 };

struct Options {
    std::string dataDir;  // for prefs-dump; the game's data folder when empty
};

// Each command prints its result to out and its complaint to err, and returns the exit code.
int Dump(const std::string& file, std::ostream& out, std::ostream& err);
int Write(const std::string& file, std::istream& in, std::ostream& err);
int NrbfRead(const std::string& file, std::ostream& out, std::ostream& err);
int NrbfWrite(const std::string& file, std::istream& in, std::ostream& err);
int PrefsDump(const Options& options, const std::vector<std::string>& ids, std::ostream& out,
              std::ostream& err);

}  // namespace keppa
