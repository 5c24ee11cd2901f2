// Saving files: the asynchronous save, a second save while one is in flight, and a process
// killed in the middle of a save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "StoreTestSupport.h"
#include "engine/system/AtomicFile.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta::test {
namespace {

class KeppaSave : public StoreTest {
protected:
    std::filesystem::path File() { return KeppaUtils::GetPersistentPath("AppSettings"); }
    std::shared_ptr<KeppaPersistentPath> Open() {
        return Keppa::PersistentPath("AppSettings", [](KeppaError) { ADD_FAILURE(); });
    }
    void SaveLongTable() {
        auto store = Open();
        store->Set("long", std::string(5000, 'x'));
        store->Save();
    }
};

TEST_F(KeppaSave, AsyncSaveOfAShorterPayloadLeavesExactlyTheNewOne) {
    SaveLongTable();
    ASSERT_GT(std::filesystem::file_size(File()), 8000u);
    auto store = Open();
    store->hashtable.Clear();
    int completions = 0;
    store->SaveAsync([&](Keppa& saved) {
        EXPECT_EQ(&saved, store.get());
        ++completions;
    });
    store->Set("after the call", 1);  // not part of this save
    EXPECT_EQ(completions, 0);        // never within the calling frame
    ASSERT_TRUE(MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::filesystem::file_size(File()), 352u);
    EXPECT_TRUE(Open()->hashtable.empty());
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TemporaryPath(File())));
}

TEST_F(KeppaSave, AsyncSaveWithoutCallbackCompletesSilently) {
    Open()->SaveAsync(nullptr);
    ASSERT_TRUE(MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(std::filesystem::file_size(File()), 352u);
}

TEST_F(KeppaSave, SecondSaveWhileOneIsInFlightFails) {
    auto store = Open();
    int completions = 0;
    store->SaveAsync([&](Keppa&) { ++completions; });
    EXPECT_THROW(
        {
            try {
                store->Save();
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code(), std::errc::device_or_resource_busy);
                throw;
            }
        },
        std::system_error);
    store->SaveAsync([&](Keppa&) { ADD_FAILURE() << "the second save must not complete"; });
    ASSERT_TRUE(MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Logged("Keppa : Asynchronous save failed"));
    EXPECT_NO_THROW(store->Save());  // released once the first one completed
}

TEST_F(KeppaSave, ProcessKilledMidSaveLeavesTheOldFileReadable) {
    auto store = Open();
    store->Set("generation", 1);
    store->Save();
    const Bytes old = ReadBytes(File());

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::AtomicFile::SetBeforeRenameHook(
            [](const std::filesystem::path&) { ::raise(SIGKILL); });
        store->Set("generation", 2);
        store->Set("long", std::string(3000, 'y'));
        store->Save();
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    EXPECT_EQ(ReadBytes(File()), old);
    EXPECT_TRUE(
        std::filesystem::exists(engine::AtomicFile::TemporaryPath(File())));  // the torn write
    EXPECT_EQ(Open()->Get<int>("generation"), 1);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TemporaryPath(File())))
        << "opening the store removes the kill's leftover";
    store->Set("generation", 3);
    store->Save();  // a leftover temporary file does not block the next save
    EXPECT_EQ(Open()->Get<int>("generation"), 3);
}

}  // namespace
}  // namespace Orvanta::test
