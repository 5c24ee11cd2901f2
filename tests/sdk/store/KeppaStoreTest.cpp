// The store: typed access, the factories, and what a damaged payload does.

#include <gtest/gtest.h>

#include <optional>

#include "StoreTestSupport.h"
#include "engine/crypto/Base64.h"
#include "sdk/store/Encryptor.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "sdk/store/KeppaPlayerPrefs.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta::test {
namespace {

class KeppaStore : public StoreTest {
protected:
    std::filesystem::path FileOf(const std::string& id) {
        return KeppaUtils::GetPersistentPath(id);
    }
    Keppa::ErrorListener Counter() {
        return [this](KeppaError error) {
            EXPECT_EQ(error, KeppaError::CorruptedFile);
            ++errors_;
        };
    }
    int errors_ = 0;
};

TEST_F(KeppaStore, TypedGetAndSet) {
    auto store = Keppa::PersistentPath("AppSettings", Counter());
    EXPECT_TRUE(store->Get<bool>("Banner_Ads_Enabled", true));
    store->Set("Banner_Ads_Enabled", false);
    EXPECT_FALSE(store->Get<bool>("Banner_Ads_Enabled", true));
    store->Set("Banner_Ads_Enabled", true);
    EXPECT_EQ(store->hashtable.Count(), 1u);
    EXPECT_TRUE(store->Get<bool>("Banner_Ads_Enabled"));
    EXPECT_EQ(store->Get<int>("absent"), 0);
    EXPECT_EQ(store->Get<SharedString>("absent"), nullptr);

    auto config = std::make_shared<GameConfig>();
    store->Set("int", 5);
    store->Set("text", "x");
    store->Set("nothing", nullptr);
    store->Set("config", config);
    EXPECT_EQ(store->Get<std::string>("text"), "x");
    EXPECT_EQ(store->Get<SharedString>("nothing"), nullptr);
    EXPECT_EQ(store->Get<std::shared_ptr<GameConfig>>("nothing"), nullptr);
    // The stored object itself, not a copy.
    EXPECT_EQ(store->Get("config", std::make_shared<GameConfig>()), config);
    EXPECT_EQ(store->Get<RecordPtr>("config"), config);
}

TEST_F(KeppaStore, TypeMismatchThrowsAndChangesNothing) {
    auto store = Keppa::PersistentPath("AppSettings", Counter());
    store->Set("int", 5);
    store->Set("text", "x");
    store->Set("double", 1.5);
    store->Set("nothing", nullptr);
    Hashtable before = store->hashtable;
    const std::function<void()> mismatches[] = {
        [&] { store->Get<std::string>("int", "default"); },
        [&] { store->Get<int>("text", 7); },
        [&] { store->Get<std::int64_t>("int"); },
        [&] { store->Get<std::uint32_t>("int"); },
        [&] { store->Get<float>("double"); },
        [&] { store->Get<bool>("int"); },
        [&] { store->Get<int>("nothing", 1); },
        [&] { store->Get<std::string>("nothing"); },
        [&] { store->Get<std::shared_ptr<GameConfig>>("text"); },
    };
    for (const auto& mismatch : mismatches) {
        EXPECT_THROW(mismatch(), TypeMismatchError);
    }
    EXPECT_EQ(store->hashtable, before);
    EXPECT_EQ(errors_, 0);
}

TEST_F(KeppaStore, FileStoreSavesAndReopens) {
    auto store = Keppa::PersistentPath("AppSettings", Counter());
    EXPECT_TRUE(Logged("Keppa : No save file found. Creating new one."));
    EXPECT_TRUE(Logged("Keppa : " + FileOf("AppSettings").string()));
    store->Save();
    EXPECT_EQ(std::filesystem::file_size(FileOf("AppSettings")), 352u);

    store->Set("Banner_Ads_Enabled", false);
    store->Set("config", std::make_shared<GameConfig>());
    store->Set("when", DateTime::FromTicks(637503903671234567, DateTimeKind::Utc));
    store->Save();
    auto reopened = Keppa::PersistentPath("AppSettings", Counter());
    EXPECT_EQ(reopened->hashtable, store->hashtable);
    EXPECT_EQ(errors_, 0);
}

TEST_F(KeppaStore, PreferenceStoreSavesAndReopens) {
    auto store = Keppa::PlayerPrefs("myPrefs", Counter());
    EXPECT_TRUE(Logged("Keppa : No save file found. Creating new one."));
    store->Save();
    EXPECT_EQ(preferences_.GetString("myPrefs").size(), 472u);
    store->Set("someInteger", 5);
    int completions = 0;
    store->SaveAsync([&](Keppa& saved) {
        EXPECT_EQ(&saved, store.get());
        ++completions;
    });
    EXPECT_EQ(completions, 1);  // at once
    EXPECT_EQ(Keppa::PlayerPrefs("myPrefs", Counter())->Get<int>("someInteger"), 5);
    EXPECT_EQ(errors_, 0);
}

// A damaged payload with no good copy beside it: exactly one CorruptedFile per listener, an
// empty usable store, a null listener skipped, and the file untouched until the next save.
TEST_F(KeppaStore, DamagedFileGivesOneReportAndAnEmptyStore) {
    auto writer = Keppa::PersistentPath("AppSettings", Counter());
    writer->Set("Banner_Ads_Enabled", false);
    writer->Save();
    std::filesystem::remove(KeppaUtils::GetBackupPath(FileOf("AppSettings").string()));
    const Bytes good = ReadBytes(FileOf("AppSettings"));
    Bytes flipped = good;
    flipped[good.size() - 40] ^= 0x10;  // in the next-to-last cipher block
    Bytes otherPhrase = Encryptor::EncryptWith("AnotherPhrase", Bytes(32, 1), Bytes(32, 2),
                                               KeppaUtils::Serialize(writer->hashtable));
    Bytes notATable =
        Encryptor::EncryptWith(kFixturePhrase, Bytes(32, 1), Bytes(32, 2), Bytes(256, 0x42));
    const std::pair<const char*, Bytes> cases[] = {
        {"flipped", flipped},
        {"truncated", Bytes(good.begin(), good.begin() + 200)},
        {"tiny", Bytes(good.begin(), good.begin() + 3)},
        {"another phrase", otherPhrase},
        {"not a table", notATable},
    };
    for (const auto& [what, payload] : cases) {
        WriteBytes(FileOf("AppSettings"), payload);
        errors_ = 0;
        auto store = Keppa::PersistentPath("AppSettings", Counter());
        EXPECT_EQ(errors_, 1) << what;
        EXPECT_TRUE(store->hashtable.empty()) << what;
        EXPECT_TRUE(store->Get<bool>("Banner_Ads_Enabled", true)) << what;
        store->Set("usable", 1);
        EXPECT_EQ(ReadBytes(FileOf("AppSettings")), payload) << what;

        auto silent = Keppa::PersistentPath("AppSettings", nullptr);  // skipped, no crash
        EXPECT_TRUE(silent->hashtable.empty()) << what;
    }
    auto store = Keppa::PersistentPath("AppSettings", Counter());
    store->Save();  // the next save replaces the damaged file
    errors_ = 0;
    Keppa::PersistentPath("AppSettings", Counter());
    EXPECT_EQ(errors_, 0);
}

// A save leaves a copy of its payload beside the file; a damaged or missing file is read from
// it with a warning naming both, and no report, since nothing was lost.
TEST_F(KeppaStore, DamagedOrMissingFileIsReadFromItsCopy) {
    const std::string file = FileOf("AppSettings").string();
    const std::string backup = KeppaUtils::GetBackupPath(file);
    {
        auto writer = Keppa::PersistentPath("AppSettings", Counter());
        writer->Set("Banner_Ads_Enabled", false);
        writer->Save();
    }
    const Bytes good = ReadBytes(file);
    ASSERT_EQ(ReadBytes(backup), good);
    Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x01;
    const std::pair<const char*, std::optional<Bytes>> cases[] = {
        {"flipped", flipped},
        {"truncated", Bytes(good.begin(), good.begin() + 200)},
        {"emptied", Bytes()},
        {"missing", std::nullopt},
    };
    for (const auto& [what, payload] : cases) {
        if (payload) {
            WriteBytes(file, *payload);
        } else {
            std::filesystem::remove(file);
        }
        errors_ = 0;
        auto store = Keppa::PersistentPath("AppSettings", Counter());
        EXPECT_EQ(errors_, 0) << what;
        EXPECT_FALSE(store->Get<bool>("Banner_Ads_Enabled", true)) << what;
        EXPECT_TRUE(Logged("read its backup " + backup)) << what;
    }
    // A damaged copy beside a good file changes nothing; the next save writes both again.
    WriteBytes(file, good);
    WriteBytes(backup, flipped);
    errors_ = 0;
    auto store = Keppa::PersistentPath("AppSettings", Counter());
    EXPECT_EQ(errors_, 0);
    EXPECT_FALSE(store->Get<bool>("Banner_Ads_Enabled", true));
    store->SaveAsync(nullptr);
    MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(5));
    EXPECT_EQ(ReadBytes(backup), ReadBytes(file));
}

TEST_F(KeppaStore, DamagedPreferenceEntryGivesOneReportAndAnEmptyStore) {
    Bytes payload = Encryptor::EncryptWith("AnotherPhrase", Bytes(32, 1), Bytes(32, 2),
                                           KeppaUtils::Serialize(Hashtable()));
    for (std::string text : {std::string("this is not Base64!"), std::string("QUJD="),
                             engine::crypto::Base64Encode(payload)}) {
        preferences_.SetString("myPrefs", text);
        errors_ = 0;
        auto store = Keppa::PlayerPrefs("myPrefs", Counter());
        EXPECT_EQ(errors_, 1) << text;
        EXPECT_TRUE(store->hashtable.empty()) << text;
        EXPECT_EQ(preferences_.GetString("myPrefs"), text);
        EXPECT_NO_THROW(Keppa::PlayerPrefs("myPrefs", nullptr));
    }
}

// A record class that was never registered cannot be saved: one report, nothing written, and
// the preference back-end still calls back.
class Unregistered : public Record {
public:
    const RecordClass& Class() const override {
        static const RecordClass descriptor{"Tests", "Unregistered", {}, nullptr};
        return descriptor;
    }
    std::vector<MemberValue> Members() const override { return {}; }
    void SetMembers(std::vector<MemberValue>) override {}
};

TEST_F(KeppaStore, UnsavableTableReportsAndWritesNothing) {
    auto file = Keppa::PersistentPath("AppSettings", Counter());
    file->Save();
    const Bytes before = ReadBytes(FileOf("AppSettings"));
    file->Set("bad", std::make_shared<Unregistered>());
    file->Save();
    EXPECT_EQ(errors_, 1);
    file->SaveAsync([](Keppa&) { ADD_FAILURE() << "no completion after a failed encryption"; });
    EXPECT_EQ(errors_, 2);
    MainThreadQueue::Main().PumpUntilIdle(std::chrono::seconds(5));
    EXPECT_EQ(ReadBytes(FileOf("AppSettings")), before);

    auto prefs = Keppa::PlayerPrefs("myPrefs", Counter());
    prefs->Set("bad", std::make_shared<Unregistered>());
    int completions = 0;
    prefs->SaveAsync([&](Keppa&) { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(errors_, 3);
    EXPECT_FALSE(preferences_.HasKey("myPrefs"));
}

}  // namespace
}  // namespace Orvanta::test
