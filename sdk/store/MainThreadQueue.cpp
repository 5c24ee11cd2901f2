#include "sdk/store/MainThreadQueue.h"

namespace Orvanta {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

MainThreadQueue::~MainThreadQueue() {
    for (auto& worker : workers_) {
        if (worker.thread.joinable()) {
            worker.thread.join();
        }
    }
}

void MainThreadQueue::Post(std::function<void()> completion) {
    std::lock_guard lock(mutex_);
    completions_.push_back(std::move(completion));
}

void MainThreadQueue::RunWorker(std::function<void()> work) {
    auto done = std::make_shared<bool>(false);
    std::thread thread([this, done, work = std::move(work)] {
        work();
        std::lock_guard lock(mutex_);
        *done = true;
    });
    std::lock_guard lock(mutex_);
    workers_.push_back({std::move(thread), std::move(done)});
}

std::size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(completions_);
    }
    for (auto& completion : ready) {
        completion();
    }
    JoinFinishedWorkers();
    return ready.size();
}

void MainThreadQueue::JoinFinishedWorkers() {
    std::list<Worker> finished;
    {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            auto next = std::next(it);
            if (*it->done) {
                finished.splice(finished.end(), workers_, it);
            }
            it = next;
        }
    }
    for (auto& worker : finished) {
        worker.thread.join();
    }
}

bool MainThreadQueue::PumpUntilIdle(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Pump();
        {
            std::lock_guard lock(mutex_);
            if (workers_.empty() && completions_.empty()) {
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace Orvanta
