// The table against a plain model (entries in insertion order) over long runs of mixed changes,
// so that lookups stay right across index growth, removals in the middle, clears and reserves.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sdk/store/Hashtable.h"

namespace Orvanta::test {
namespace {

using Model = std::vector<std::pair<std::string, int>>;

void ExpectSame(const Hashtable& table, const Model& model, int keySpace) {
    ASSERT_EQ(table.Count(), model.size());
    auto entry = table.begin();
    for (const auto& [key, value] : model) {
        EXPECT_EQ(entry->key, key);
        EXPECT_EQ(entry->value.As<int>(), value) << key;
        ++entry;
    }
    for (int k = 0; k < keySpace; ++k) {
        std::string key = "k" + std::to_string(k);
        auto at = std::find_if(model.begin(), model.end(),
                               [&](const auto& pair) { return pair.first == key; });
        const BoxedValue* found = table.Find(key);
        ASSERT_EQ(found != nullptr, at != model.end()) << key;
        if (found != nullptr) {
            EXPECT_EQ(found->As<int>(), at->second) << key;
        }
    }
}

TEST(Hashtable, MixedChangesMatchAModelInOrderAndLookup) {
    struct Case {
        int keySpace, steps;
        std::size_t reserve;
    };
    for (Case c : {Case{8, 400, 0}, Case{300, 3000, 0}, Case{300, 3000, 200}, Case{40, 2000, 7}}) {
        std::mt19937 random(static_cast<unsigned>(c.keySpace * 31 + c.steps));
        Hashtable table;
        table.Reserve(c.reserve);
        Model model;
        for (int step = 0; step < c.steps; ++step) {
            std::string key = "k" + std::to_string(random() % static_cast<unsigned>(c.keySpace));
            auto at = std::find_if(model.begin(), model.end(),
                                   [&](const auto& pair) { return pair.first == key; });
            switch (random() % 8) {
                case 0:
                    EXPECT_EQ(table.Remove(key), at != model.end()) << key;
                    if (at != model.end()) {
                        model.erase(at);
                    }
                    break;
                case 1:
                    EXPECT_EQ(table.Add(key, step), at == model.end()) << key;
                    if (at == model.end()) {
                        model.emplace_back(key, step);
                    }
                    break;
                default:
                    table.Set(key, step);
                    if (at == model.end()) {
                        model.emplace_back(key, step);
                    } else {
                        at->second = step;
                    }
            }
            if (step == c.steps / 2) {
                table.Clear();
                model.clear();
            }
        }
        ExpectSame(table, model, c.keySpace);
    }
}

// Reserving is storage only: the change counter and bucket count that stored files carry follow
// the changes alone.
TEST(Hashtable, ReserveLeavesTheStoredCountersAlone) {
    Hashtable plain, reserved;
    reserved.Reserve(500);
    for (int i = 0; i < 100; ++i) {
        plain.Set("key " + std::to_string(i), i);
        reserved.Set("key " + std::to_string(i), i);
    }
    EXPECT_EQ(reserved.Version(), plain.Version());
    EXPECT_EQ(reserved.HashSize(), plain.HashSize());
    EXPECT_EQ(reserved, plain);
}

}  // namespace
}  // namespace Orvanta::test
