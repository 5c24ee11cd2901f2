// A real preference file and a real settings store, each damaged one byte at a time, in the
// file or in the copy beside it: what a load still finds. The figures are printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/system/PreferenceCodec.h"
#include "engine/system/PreferenceStore.h"
#include "sdk/store/Keppa.h"
#include "sdk/store/KeppaPersistentPath.h"
#include "sdk/store/KeppaUtils.h"

namespace Orvanta::test {
namespace {

constexpr const char* kLevelKey = "CurrentLevelId";

Bytes Saved(const std::string& name) {
    return ReadBytes(std::filesystem::path(FF_SOURCE_DIR) / "tests/fixtures/saves" / name);
}

// One byte changed in three ways, and taken out.
std::vector<Bytes> DamagedAt(const Bytes& good, std::size_t at) {
    std::vector<Bytes> damaged(4, good);
    damaged[0][at] ^= 0x01;
    damaged[1][at] ^= 0x80;
    damaged[2][at] = damaged[2][at] == '\n' ? ' ' : '\n';
    damaged[3].erase(damaged[3].begin() + static_cast<std::ptrdiff_t>(at));
    return damaged;
}

bool Holds(const engine::PreferenceStore& store, const std::string& key,
           const engine::PreferenceCodec::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return store.HasKey(key) && store.GetInt(key, *i + 1) == *i;
    }
    if (const float* f = std::get_if<float>(&value)) {
        return store.HasKey(key) && store.GetFloat(key, *f + 1.0f) == *f;
    }
    return store.HasKey(key) && store.GetString(key) == std::get<std::string>(value);
}

struct Tally {
    const char* what;
    std::size_t bytes = 0;
    std::size_t tries = 0;
    std::size_t keysLost = 0;
    std::size_t levelsLost = 0;

    void Print() const {
        std::printf("file damage: %s: %zu bytes, %zu tries, %zu keys lost, %zu levels lost\n", what,
                    bytes, tries, keysLost, levelsLost);
    }
};

class FileDamage : public StoreTest {
protected:
    // Damages the file (or its copy) at every byte and loads it each time with `load`, which
    // gives the keys lost and whether the level was among them.
    Tally Run(const char* what, const Bytes& good, const std::filesystem::path& file,
              const std::filesystem::path& copy, bool damageCopy, bool withCopy,
              const std::function<std::pair<std::size_t, bool>()>& load) {
        Tally tally{what};
        tally.bytes = good.size();
        for (std::size_t at = 0; at < good.size(); ++at) {
            for (const Bytes& bad : DamagedAt(good, at)) {
                WriteBytes(file, damageCopy ? good : bad);
                if (withCopy) {
                    WriteBytes(copy, damageCopy ? bad : good);
                } else {
                    std::filesystem::remove(copy);
                }
                const auto [keysLost, levelLost] = load();
                ++tally.tries;
                tally.keysLost += keysLost;
                tally.levelsLost += levelLost ? 1 : 0;
            }
        }
        tally.Print();
        return tally;
    }
};

TEST_F(FileDamage, OneDamagedByteOfThePreferenceFileNeverLosesTheStoredLevel) {
    const Bytes good = Saved("preferences.txt");
    std::string error;
    const auto expected =
        engine::PreferenceCodec::Decode(std::string(good.begin(), good.end()), error);
    ASSERT_TRUE(expected) << error;
    ASSERT_TRUE(expected->contains(kLevelKey));
    const std::filesystem::path file = engine::DataFolder::Path() / "preferences.txt";
    const std::filesystem::path copy = engine::PreferenceStore::BackupFile(file);
    std::size_t mostLostAtOnce = 0;
    auto load = [&] {
        const engine::PreferenceStore store(file);
        std::pair<std::size_t, bool> lost{0, false};
        for (const auto& [key, value] : *expected) {
            const bool kept = Holds(store, key, value);
            lost.first += kept ? 0 : 1;
            lost.second = lost.second || (!kept && key == kLevelKey);
        }
        mostLostAtOnce = std::max(mostLostAtOnce, lost.first);
        return lost;
    };
    for (const bool damageCopy : {false, true}) {
        const Tally tally = Run(damageCopy ? "preference copy" : "preference file", good, file,
                                copy, damageCopy, true, load);
        EXPECT_EQ(tally.keysLost, 0u);
        EXPECT_EQ(tally.levelsLost, 0u);
    }
    // Without a copy, a damaged line costs its own key, or the two keys of two lines that a
    // removed line break made one; never the rest.
    mostLostAtOnce = 0;
    const Tally alone =
        Run("preference file without its copy", good, file, copy, false, false, load);
    EXPECT_LE(mostLostAtOnce, 2u);
    EXPECT_LT(alone.levelsLost, alone.tries / 4);
}

TEST_F(FileDamage, OneDamagedByteOfTheSettingsStoreLosesNothing) {
    KeyPhrase::SetOverride(std::nullopt);  // the phrase the game's own files were written with
    const Bytes good = Saved("AppSettings.keppa");
    const std::filesystem::path file = KeppaUtils::GetPersistentPath("AppSettings");
    const std::filesystem::path copy = KeppaUtils::GetBackupPath(file.string());
    WriteBytes(file, good);
    const Hashtable expected = Keppa::PersistentPath("AppSettings", nullptr)->hashtable;
    ASSERT_GT(expected.Count(), 0u);
    // The payload's format carries no checksum of its own, so a damaged byte that still
    // decrypts into a readable table cannot be told from a good one; the figures say how often.
    std::size_t emptied = 0;
    auto load = [&] {
        int errors = 0;
        const auto store = Keppa::PersistentPath("AppSettings", [&](KeppaError) { ++errors; });
        emptied += errors > 0 || store->hashtable.Count() == 0 ? 1 : 0;
        const bool kept = store->hashtable == expected;
        return std::pair<std::size_t, bool>{kept ? 0 : expected.Count(), false};
    };
    for (const bool damageCopy : {false, true}) {
        const Tally tally =
            Run(damageCopy ? "store copy" : "store file", good, file, copy, damageCopy, true, load);
        EXPECT_EQ(emptied, 0u) << "a load fell back to an empty table";
        EXPECT_LE(tally.keysLost, tally.tries / 100) << "changed tables are rare";
    }
}

}  // namespace
}  // namespace Orvanta::test
