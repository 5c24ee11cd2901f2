/*
 * The handler only stores the signal's number, which Received hands to whoever polls it.
 */
#include "app/run/StopSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;

void Latch(int signal) {
    received = signal;
}

struct sigaction previousTerm {};
struct sigaction previousInt {};

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in: afterwards, this could wipe out a signal that had just
    // arrived.
    received = 0;
    struct sigaction action {};
    action.sa_handler = Latch;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}

int StopSignals::Received() {
    return received;
}
