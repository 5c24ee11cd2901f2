/*
 * Settles once where the trace lines go: nowhere, standard output or a freshly emptied file.
 */
#include "app/run/RunTrace.h"

bool RunTrace::Open(const RunOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.trace) {
        return true;
    }
    if (*options.trace == "-") {
        out_ = &out;
        return true;
    }
    path_ = *options.trace;
    file_.open(path_, std::ios::out | std::ios::trunc);
    if (!file_) {
        err << "frostfinger: --trace " << path_ << ": cannot write the file\n";
        return false;
    }
    out_ = &file_;
    return true;
}

bool RunTrace::Finish(std::ostream& err) {
    // The stream keeps an earlier write error, so this one flush also reports lines lost during
    // the run.
    if (file_.is_open() && !file_.flush()) {
        err << "frostfinger: --trace " << path_ << ": write failed\n";
        return false;
    }
    return true;
}
