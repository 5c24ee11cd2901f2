#pragma once
// The store's table: string keys to boxed values, kept in insertion order. It also keeps the
// change counter and bucket count that the runtime's own hash table would have after the same
// changes, because stored files carry both (readers ignore them).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/store/BoxedValue.h"

namespace Orvanta {

class Hashtable {
public:
    struct Entry {
        std::string key;
        BoxedValue value;
    };

    const BoxedValue* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // Inserts or replaces.
    void Set(std::string key, BoxedValue value);
    // Inserts; false (and nothing changed) when the key is present.
    bool Add(std::string key, BoxedValue value);
    bool Remove(std::string_view key);
    void Clear();

    std::size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    std::int32_t Version() const { return version_; }
    std::int32_t HashSize() const { return hashSize_; }

    // Same keys with equal values, in any order.
    friend bool operator==(const Hashtable& a, const Hashtable& b);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    void Insert(std::string key, BoxedValue value);
    void Grow();

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
    std::int32_t version_ = 0;
    std::int32_t hashSize_ = 3;
};

}  // namespace Orvanta
