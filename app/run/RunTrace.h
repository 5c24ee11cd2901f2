#pragma once
// Where the --trace of a run goes: its file, opened before the run starts so that a bad path
// stops the program at once, or standard output for "-". WorldTrace writes to it.

#include <fstream>
#include <ostream>
#include <string>

#include "app/run/RunOptions.h"

class RunTrace {
public:
    RunTrace() = default;
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    // False, with the message on err, when --trace names a file that cannot be written.
    bool Open(const RunOptions& options, std::ostream& out, std::ostream& err);
    std::ostream* stream() const { return out_; }  // nullptr without --trace
    // True when the lines go to standard output (other reports then go to standard error).
    bool toStandardOutput() const { return out_ && !file_.is_open(); }
    // Once the world is gone; false, with the message on err, when the file's last write failed.
    bool Finish(std::ostream& err);

private:
    std::ofstream file_;
    std::ostream* out_ = nullptr;
    std::string path_;
};
