#include "engine/system/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/system/AtomicFile.h"
#include "tests/engine/system/LogCapture.h"
#include "tests/engine/system/TempFolder.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.path / "prefs.txt"; }

    // A saved file with one key of every type.
    void SaveSample() {
        PreferenceStore store(File());
        store.SetInt("level", 3);
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "old");
        ASSERT_TRUE(store.Save());
    }

    TempFolder folder;
};

TEST_F(PreferenceStoreTest, TypedValuesRoundTripThroughTheFile) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const std::string bytes("a b\n%20\t\r\0\x7f\xff end 0", 17);
    {
        PreferenceStore store(File());
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", tiny);
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("bytes", bytes);
        store.SetString("unicode", "Bär ❄");
        store.SetString("empty", "");
        store.SetString("", "");
        store.SetString("key with spaces\nand lines", "v");
        ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), tiny);
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("bytes"), bytes);
    EXPECT_EQ(store.GetString("unicode"), "Bär ❄");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("", "default"), "");
    EXPECT_EQ(store.GetString("key with spaces\nand lines"), "v");
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferenceStoreTest, WrongTypeOrMissingKeyGivesTheDefault) {
    PreferenceStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    store.SetFloat("i", 1.5f);  // a set replaces the type too
    EXPECT_EQ(store.GetFloat("i"), 1.5f);
    EXPECT_EQ(store.GetInt("i", -1), -1);
}

TEST_F(PreferenceStoreTest, DeleteAndHasKeySurviveASave) {
    SaveSample();
    {
        PreferenceStore store(File());
        EXPECT_TRUE(store.HasKey("level"));
        store.DeleteKey("level");
        EXPECT_FALSE(store.HasKey("level"));
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetString("name"), "old");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(File()).HasKey("name"));
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    PreferenceStore store(File());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing to write yet";

    store.SetInt("level", 1);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());

    // Remove the file behind the store's back: a save that writes would bring it back.
    std::filesystem::remove(File());
    store.SetInt("level", 1);   // same value
    store.DeleteKey("absent");  // nothing to delete
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(File()));

    store.SetInt("level", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 2);
}

TEST_F(PreferenceStoreTest, AFailedSaveReportsItAndStaysDirty) {
    WriteBytes(folder.path / "not-a-folder", "x");
    PreferenceStore store(folder.path / "not-a-folder" / "prefs.txt");
    store.SetInt("level", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(PreferenceStoreTest, ADamagedFileReadsAsDefaultsWithOneErrorAndStaysUntouched) {
    SaveSample();
    const std::string good = ReadBytes(File());
    std::vector<std::string> damaged = {
        "",
        std::string("\0\x01\x02garbage\xff", 11),
        "{\"level\":{\"t\":\"int\",\"v\":5}}\n",
        "frostfinger-preferences 2\nend 0\n",
        "frostfinger-preferences 1\ni level 12x\nend 1\n",
        "frostfinger-preferences 1\ni level 99999999999\nend 1\n",
        "frostfinger-preferences 1\nx level 1\nend 1\n",
        "frostfinger-preferences 1\ni level 1\ni level 2\nend 2\n",
        "frostfinger-preferences 1\ns name a%2\nend 1\n",
        "frostfinger-preferences 1\ns name a b\nend 1\n",
        "frostfinger-preferences 1\ni level 1\nend 2\n",
        good + "trailing\n",
    };
    // Every way a write can be cut short.
    for (std::size_t length = 0; length < good.size(); ++length) {
        damaged.push_back(good.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        WriteBytes(File(), bytes);
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("level") || store.HasKey("volume") || store.HasKey("name"));
        EXPECT_EQ(store.GetInt("level", -1), -1);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadBytes(File()), bytes);
    }
}

TEST_F(PreferenceStoreTest, AMissingFileIsAFirstRunNotAnError) {
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferenceStoreTest, AKillBeforeTheRenameLeavesTheOldValuesReadable) {
    SaveSample();
    const std::string before = ReadBytes(File());
    const std::filesystem::path temporary = folder.path / "prefs.txt.tmp";

    EXPECT_EXIT(
        {
            AtomicFile::SetBeforeRenameHook([](const std::filesystem::path&) { _exit(42); });
            PreferenceStore store(File());
            store.SetInt("level", 9);
            store.SetString("name", "new");
            store.Save();
            _exit(1);  // the hook was not reached
        },
        ::testing::ExitedWithCode(42), "");

    ASSERT_TRUE(std::filesystem::exists(temporary)) << "the child died with its new file written";
    EXPECT_EQ(PreferenceStore(temporary).GetInt("level"), 9) << "and fully synced";
    EXPECT_EQ(ReadBytes(File()), before);

    LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(store.GetString("name"), "old");
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "the start removes the kill's leftover";

    // Nor does a stale temporary get in the way of the next save.
    WriteBytes(temporary, "torn");
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 4);
    EXPECT_EQ(PreferenceStore(File()).GetString("name"), "old");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferenceStoreTest, AStartLeavesTheTemporaryOfAWriteInProgress) {
    SaveSample();
    const std::filesystem::path temporary = AtomicFile::TemporaryPath(File());
    WriteBytes(temporary, "being written");
    const int writer = ::open(temporary.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 3);
    EXPECT_EQ(ReadBytes(temporary), "being written");
    ::close(writer);
    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 3);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(PreferenceStoreCurrent, IsTheInstalledStoreOrAnInMemoryDefault) {
    PreferenceStore& fallback = PreferenceStore::Current();
    EXPECT_TRUE(fallback.file().empty());
    PreferenceStore mine;
    PreferenceStore::SetCurrent(&mine);
    PreferenceStore::Current().SetInt("x", 1);
    EXPECT_EQ(mine.GetInt("x"), 1);
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_EQ(&PreferenceStore::Current(), &fallback);
    EXPECT_FALSE(fallback.HasKey("x"));
}

}  // namespace
}  // namespace engine
