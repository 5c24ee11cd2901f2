// The event list's slot made of the atomic free functions (the browser build's, whose library
// lacks std::atomic<std::shared_ptr>): replacements from several threads are never lost, and a
// reader keeps the list it loaded.

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(FreeAtomicSharedPtrTest, CompareAndSwapFromSeveralThreadsLosesNoUpdate) {
    engine::detail::FreeAtomicSharedPtr<const int> slot;
    slot.store(std::make_shared<const int>(0));
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&slot] {
            for (int i = 0; i < kEach; ++i) {
                std::shared_ptr<const int> current = slot.load();
                while (!slot.compare_exchange_weak(current,
                                                   std::make_shared<const int>(*current + 1))) {
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(*slot.load(), kThreads * kEach);
}

TEST(FreeAtomicSharedPtrTest, AFailedSwapHandsBackTheCurrentValueAndAReaderKeepsItsOwn) {
    engine::detail::FreeAtomicSharedPtr<const int> slot;
    EXPECT_EQ(slot.load(), nullptr);
    slot.store(std::make_shared<const int>(1));
    const std::shared_ptr<const int> kept = slot.load();
    std::shared_ptr<const int> stale = std::make_shared<const int>(1);  // equal value, not the same
    EXPECT_FALSE(slot.compare_exchange_weak(stale, std::make_shared<const int>(2)));
    EXPECT_EQ(stale, kept);
    slot.store(nullptr);
    EXPECT_EQ(*kept, 1);
    EXPECT_EQ(slot.load(), nullptr);
}

}  // namespace
