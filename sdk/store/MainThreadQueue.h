#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvanta {

// Hands work to worker threads and brings their completions back to the main thread. The
// game's frame loop calls Pump() once per frame, at the start of the frame (before any
// component's update), so a completion posted while a frame runs runs in a later frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Main();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;
    // Waits for running workers; completions not yet pumped are dropped.
    ~MainThreadQueue();

    // Any thread.
    void Post(std::function<void()> completion);
    // Runs work on a new worker thread; the work posts its own completion.
    void RunWorker(std::function<void()> work);

    // Main thread: runs the completions posted so far, in order; returns how many ran.
    std::size_t Pump();
    // Tests and shutdown: pumps until no worker runs and nothing is queued, or until timeout.
    bool PumpUntilIdle(std::chrono::milliseconds timeout);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> done;  // guarded by mutex_
    };
    void JoinFinishedWorkers();

    std::mutex mutex_;
    std::vector<std::function<void()>> completions_;
    std::list<Worker> workers_;
};

}  // namespace Orvanta
