#pragma once
// The store's table: string keys to boxed values, kept in insertion order. It also keeps the
// change counter and bucket count that the runtime's own hash table would have after the same
// changes, because stored files carry both (readers ignore them).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/store/BoxedValue.h"

namespace Orvanta {

class Hashtable {
public:
    struct Entry {
        Entry(std::string&& k, BoxedValue&& v) : key(std::move(k)), value(std::move(v)) {}
        Entry(std::string_view k, BoxedValue&& v) : key(k), value(std::move(v)) {}
        std::string key;
        BoxedValue value;
    };

    const BoxedValue* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // Inserts or replaces.
    void Set(std::string key, BoxedValue value);
    // Inserts a copy of key; false (and nothing changed) when the key is present.
    bool Add(std::string_view key, BoxedValue value);
    bool Remove(std::string_view key);
    void Clear();
    // Room for count entries without growing the storage or the index; the emulated bucket
    // count and change counter are not touched.
    void Reserve(std::size_t count);

    std::size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    std::int32_t Version() const { return version_; }
    std::int32_t HashSize() const { return hashSize_; }

    // Same keys with equal values, in any order.
    friend bool operator==(const Hashtable& a, const Hashtable& b);

private:
    static constexpr std::uint32_t kNoEntry = 0;
    static constexpr std::size_t kNoSlot = SIZE_MAX;

    struct Slot {
        std::uint32_t entry = kNoEntry;  // position in entries_ + 1
        std::uint32_t hash = 0;          // the key hash's high half: most probes end on it
    };

    // The index slot that holds key, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view key, std::uint64_t hash) const;
    static Slot Entered(std::size_t position, std::uint64_t hash);
    // The key is a std::string to move in or a std::string_view to copy from; slot is the
    // empty slot SlotOf found for it, or kNoSlot.
    template <class Key>
    void Insert(Key&& key, BoxedValue& value, std::uint64_t hash, std::size_t slot);
    void Rebuild(std::size_t slots);
    void Grow();

    std::vector<Entry> entries_;
    // Open addressing with linear probing, a power of two at least twice the entries, so that
    // reading a table costs no allocation per entry.
    std::vector<Slot> index_;
    std::int32_t version_ = 0;
    std::int32_t hashSize_ = 3;
};

}  // namespace Orvanta
