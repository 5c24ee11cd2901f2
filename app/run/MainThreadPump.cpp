/*
 * Runs the main queue's waiting work once per input poll, on the thread that polls.
 */
#include "app/run/MainThreadPump.h"

#include "sdk/store/MainThreadQueue.h"

void MainThreadPump::PollInput() {
    Orvanta::MainThreadQueue::Main().Pump();
}
