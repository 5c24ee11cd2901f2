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

TEST_F(PreferenceStoreTest, ADamagedLineCostsItsKeyOnlyWithOneErrorAndTheFileStaysUntouched) {
    SaveSample();
    std::filesystem::remove(PreferenceStore::BackupFile(File()));  // nothing to fall back on
    const std::string good = ReadBytes(File());
    struct Case {
        std::string bytes;
        int level;  // -1: the key is lost
    };
    std::vector<Case> damaged = {
        {"", -1},
        {std::string("\0\x01\x02garbage\xff", 11), -1},
        {"{\"level\":{\"t\":\"int\",\"v\":5}}\n", -1},
        {"frostfinger-preferences 3\ni level 4\nend 1\n",
         -1},  // unknown, so only checksummed lines
        {"frostfinger-preferences 2\ni level 4\nend 1\n", -1},  // lines without their checksums
        {"frostfinger-preferences 1\ni level 12x\nend 1\n", -1},
        {"frostfinger-preferences 1\ni level 99999999999\nend 1\n", -1},
        {"frostfinger-preferences 1\nx level 1\nend 1\n", -1},
        {"frostfinger-preferences 1\ni level 1\ni level 2\nend 2\n", -1},
        {"frostfinger-preferences 1\ni level 5\ns name a%2\nend 2\n", 5},
        {"frostfinger-preferences 1\ni level 5\ns name a b\nend 2\n", 5},
        {"frostfinger-preferences 1\ni level 1\nend 2\n", 1},
        {"frostfinger-preferences 1\ni level 6\n", 6},
        {good + "trailing\n", 3},
    };
    // Every way a write can be cut short: what was complete is kept, and nothing else.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::string cut = good.substr(0, length);
        const bool levelWhole = cut.find("i level 3 ") != std::string::npos &&
                                cut.find('\n', cut.find("i level 3 ")) != std::string::npos;
        damaged.push_back({cut, levelWhole ? 3 : -1});
    }
    for (const Case& c : damaged) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        WriteBytes(File(), c.bytes);
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("level", -1), c.level);
        EXPECT_TRUE(!store.HasKey("volume") || store.GetFloat("volume") == 0.75f);
        EXPECT_TRUE(!store.HasKey("name") || store.GetString("name") == "old");
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadBytes(File()), c.bytes);
    }
}

TEST_F(PreferenceStoreTest, ADamagedOrMissingFileTakesTheLostKeysFromItsCopy) {
    SaveSample();
    const std::filesystem::path backup = PreferenceStore::BackupFile(File());
    const std::string good = ReadBytes(File());
    ASSERT_EQ(ReadBytes(backup), good) << "a save leaves a copy of what it wrote";
    std::string levelDamaged = good;
    levelDamaged[levelDamaged.find("i level 3") + 8] = '4';
    std::string nameRenamed = good;
    nameRenamed[nameRenamed.find("s name") + 2] = 'N';
    for (const std::string& bytes : {std::string(), std::string("garbage"), levelDamaged,
                                     nameRenamed, good.substr(0, good.size() / 2)}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        WriteBytes(File(), bytes);
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("level"), 3);
        EXPECT_EQ(store.GetFloat("volume"), 0.75f);
        EXPECT_EQ(store.GetString("name"), "old");
        EXPECT_FALSE(store.HasKey("Name"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.lines[0].second.find("prefs.txt.bak"), std::string::npos);
    }
    std::filesystem::remove(File());
    {
        LogCapture log;
        EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 3);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].second.find("is missing"), std::string::npos);
    }
    // A damaged copy beside a good file changes nothing, and the next save mends it.
    WriteBytes(File(), good);
    WriteBytes(backup, "garbage");
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_TRUE(log.lines.empty());
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(backup), ReadBytes(File()));
}

TEST_F(PreferenceStoreTest, AFileOfTheFirstVersionStillLoads) {
    WriteBytes(File(),
               "frostfinger-preferences 1\ni CurrentLevelId 12\nf volume 0.5\ns name B%C3%A4r%20x\n"
               "end 3\n");
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("CurrentLevelId"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("name"), "Bär x");
    EXPECT_TRUE(log.lines.empty());
    store.SetInt("CurrentLevelId", 13);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetString("name"), "Bär x");
    EXPECT_EQ(PreferenceStore(File()).GetInt("CurrentLevelId"), 13);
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
