#include "sdk/store/Hashtable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Orvanta {

namespace {

// The peer's table grows to the next prime of this list at least twice its bucket count, and
// holds at most 0.72 entries per bucket.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr float kLoadFactor = 0.72f;

bool IsPrime(std::int64_t n) {
    if (n % 2 == 0) {
        return n == 2;
    }
    for (std::int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

std::int32_t PrimeAtLeast(std::int64_t min) {
    for (std::int32_t p : kPrimes) {
        if (p >= min) {
            return p;
        }
    }
    for (std::int64_t n = min | 1; n < INT32_MAX; n += 2) {
        if (IsPrime(n) && (n - 1) % 101 != 0) {
            return static_cast<std::int32_t>(n);
        }
    }
    return INT32_MAX;
}

// Keys are short: eight bytes at a time, each word folded in with a multiply, then the final
// mix of MurmurHash3, inline; the probe uses the low bits, which that mix spreads.
std::uint64_t Fold(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0x87c37b91114253d5ull;
    return (h << 31) | (h >> 33);
}

std::uint64_t HashOf(std::string_view key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    const char* at = key.data();
    std::size_t left = key.size();
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = Fold(h, word);
    }
    if (left >= 4) {  // two reads that may overlap; the length is in h already
        std::uint32_t low, high;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + left - 4, 4);
        h = Fold(h, (std::uint64_t{high} << 32) | low);
    } else if (left > 0) {
        auto byte = [at](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(at[i])};
        };
        h = Fold(h, byte(0) | (byte(left / 2) << 8) | (byte(left - 1) << 16));
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

Hashtable::Slot Hashtable::Entered(std::size_t position, std::uint64_t hash) {
    return {static_cast<std::uint32_t>(position + 1), static_cast<std::uint32_t>(hash >> 32)};
}

std::size_t Hashtable::SlotOf(std::string_view key, std::uint64_t hash) const {
    const std::size_t mask = index_.size() - 1;
    const auto high = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& at = index_[slot];
        if (at.entry == kNoEntry || (at.hash == high && entries_[at.entry - 1].key == key)) {
            return slot;
        }
    }
}

const BoxedValue* Hashtable::Find(std::string_view key) const {
    if (entries_.empty()) {
        return nullptr;
    }
    std::uint32_t at = index_[SlotOf(key, HashOf(key))].entry;
    return at == kNoEntry ? nullptr : &entries_[at - 1].value;
}

template <class Key>
void Hashtable::Insert(Key&& key, BoxedValue& value, std::uint64_t hash, std::size_t slot) {
    auto loadSize = static_cast<std::int32_t>(kLoadFactor * static_cast<float>(hashSize_));
    if (static_cast<std::int32_t>(entries_.size()) >= loadSize) {
        Grow();
    }
    if (2 * (entries_.size() + 1) > index_.size()) {
        Rebuild(std::max<std::size_t>(16, 2 * index_.size()));
        slot = kNoSlot;
    }
    if (slot == kNoSlot) {
        slot = SlotOf(key, hash);
    }
    index_[slot] = Entered(entries_.size(), hash);
    entries_.emplace_back(std::forward<Key>(key), std::move(value));
    ++version_;
}

void Hashtable::Set(std::string key, BoxedValue value) {
    std::uint64_t hash = HashOf(key);
    if (!entries_.empty()) {
        if (std::uint32_t at = index_[SlotOf(key, hash)].entry; at != kNoEntry) {
            entries_[at - 1].value = std::move(value);
            ++version_;
            return;
        }
    }
    Insert(std::move(key), value, hash, kNoSlot);
}

bool Hashtable::Add(std::string_view key, BoxedValue value) {
    std::uint64_t hash = HashOf(key);
    std::size_t slot = kNoSlot;
    if (!entries_.empty()) {
        slot = SlotOf(key, hash);
        if (index_[slot].entry != kNoEntry) {
            return false;
        }
    }
    Insert(key, value, hash, slot);
    return true;
}

void Hashtable::Rebuild(std::size_t slots) {
    index_.assign(slots, Slot{});
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string& key = entries_[i].key;
        std::uint64_t hash = HashOf(key);
        index_[SlotOf(key, hash)] = Entered(i, hash);
    }
}

void Hashtable::Reserve(std::size_t count) {
    if (count == 0) {
        return;
    }
    entries_.reserve(count);
    std::size_t slots = std::max<std::size_t>(16, index_.size());
    while (slots < 2 * count) {
        slots *= 2;
    }
    if (slots != index_.size()) {
        Rebuild(slots);
    }
}

void Hashtable::Grow() {
    hashSize_ = PrimeAtLeast(2 * static_cast<std::int64_t>(hashSize_));
    ++version_;
}

bool Hashtable::Remove(std::string_view key) {
    if (entries_.empty()) {
        return false;
    }
    std::uint32_t at = index_[SlotOf(key, HashOf(key))].entry;
    if (at == kNoEntry) {
        return false;
    }
    // Later entries move down a place; the index is laid out again for their new positions.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at - 1));
    Rebuild(index_.size());
    ++version_;
    return true;
}

void Hashtable::Clear() {
    if (entries_.empty()) {
        return;
    }
    entries_.clear();
    std::fill(index_.begin(), index_.end(), Slot{});
    ++version_;
}

bool operator==(const Hashtable& a, const Hashtable& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    return std::all_of(a.begin(), a.end(), [&b](const Hashtable::Entry& entry) {
        const BoxedValue* other = b.Find(entry.key);
        return other != nullptr && *other == entry.value;
    });
}

}  // namespace Orvanta
