#include "app/RunWindowed.h"

int RunWindowed(const RunOptions& /*options*/, std::ostream& err) {
    err << "frostfinger: windowed mode is not available in this build yet; use --headless\n";
    return 2;
}
