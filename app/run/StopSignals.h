#pragma once
// SIGTERM and SIGINT for a run without a window: while one of these is alive, either signal
// only asks the run to stop, so that it ends as a window close does (quit notification, saves)
// instead of dying with its saves unmade.

class StopSignals {
public:
    StopSignals();
    ~StopSignals();  // the previous handlers come back
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked for the stop, or 0.
    static int Received();
    // The exit code of a run that a signal stopped: 128 + its number, as a shell reports it.
    static int ExitCode(int signal) { return 128 + signal; }
};
