// The cloud store and the three example components.

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "sdk/store/ExampleCloud.h"
#include "sdk/store/ExamplePersistentPath.h"
#include "sdk/store/ExamplePlayerPrefs.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta::test {
namespace {

using KeppaCloud = StoreTest;

bool Ready(const std::shared_future<std::shared_ptr<Keppa>>& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST_F(KeppaCloud, WithoutCacheWaitsForTheDownloadOnce) {
    Keppa::DownloadCallback deliver;
    int errors = 0;
    auto task = Keppa::Cloud(
        "myCloud", [&](KeppaError) { ++errors; },
        [&](Keppa::DownloadCallback callback) { deliver = callback; });
    ASSERT_TRUE(deliver);
    EXPECT_FALSE(Ready(task));
    EXPECT_TRUE(Logged("Keppa : No cached file found. Invoking download keppa function."));

    Hashtable downloaded;
    downloaded.Set("level", 7);
    deliver(KeppaUtils::Serialize(downloaded));  // plain, not encrypted
    ASSERT_TRUE(Ready(task));
    auto store = task.get();
    EXPECT_EQ(store->location, KeppaLocation::Cloud);
    EXPECT_EQ(store->hashtable, downloaded);
    EXPECT_TRUE(store->IsCloudInitialized().get());
    EXPECT_THROW(deliver(KeppaUtils::Serialize(Hashtable())), std::future_error);
    EXPECT_EQ(store->hashtable, downloaded);  // the second delivery changed nothing
    EXPECT_FALSE(std::filesystem::exists(KeppaUtils::GetPersistentPath("myCloud")));
    store->Save();  // now it is the cache
    EXPECT_EQ(errors, 0);

    bool downloadCalled = false;
    auto cached = Keppa::Cloud("myCloud", nullptr, [&](auto) { downloadCalled = true; });
    ASSERT_TRUE(Ready(cached));
    EXPECT_FALSE(downloadCalled);
    EXPECT_EQ(cached.get()->hashtable, downloaded);
    EXPECT_TRUE(Logged("Keppa : Cached file found. Hastable is set."));
}

TEST_F(KeppaCloud, UnreadableDownloadReportsAndGivesAnEmptyReadyStore) {
    int errors = 0;
    auto task = Keppa::Cloud(
        "myCloud", [&](KeppaError) { ++errors; },
        [](Keppa::DownloadCallback callback) {
            callback({1, 2, 3});
        });
    ASSERT_TRUE(Ready(task));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(task.get()->hashtable.empty());
}

TEST_F(KeppaCloud, ExampleComponents) {
    ExamplePersistentPath file;
    file.Start();
    EXPECT_TRUE(Logged("5"));
    auto reopened = Keppa::PersistentPath("myPersistentPath", nullptr);
    EXPECT_EQ(reopened->Get<int>("someInteger"), 5);
    EXPECT_EQ(reopened->Get<std::shared_ptr<GameConfig>>("gameConfig")->someVersion, "5.5.5.5.5");

    ExamplePlayerPrefs prefs;
    prefs.Start();
    prefs.OnApplicationPause(true);
    EXPECT_EQ(Keppa::PlayerPrefs("myPrefs", nullptr)->Get<int>("someInteger"), 5);

    ExampleCloud cloud;
    cloud.Start();
    cloud.Update();
    EXPECT_EQ(cloud.keppa, nullptr);  // its placeholder download never delivers
}

}  // namespace
}  // namespace Orvanta::test
