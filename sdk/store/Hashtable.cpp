#include "sdk/store/Hashtable.h"

#include <algorithm>
#include <array>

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

}  // namespace

const BoxedValue* Hashtable::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

void Hashtable::Set(std::string key, BoxedValue value) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].value = std::move(value);
        ++version_;
        return;
    }
    Insert(std::move(key), std::move(value));
}

bool Hashtable::Add(std::string key, BoxedValue value) {
    if (index_.contains(key)) {
        return false;
    }
    Insert(std::move(key), std::move(value));
    return true;
}

void Hashtable::Insert(std::string key, BoxedValue value) {
    auto loadSize = static_cast<std::int32_t>(kLoadFactor * static_cast<float>(hashSize_));
    if (static_cast<std::int32_t>(entries_.size()) >= loadSize) {
        Grow();
    }
    index_.emplace(key, entries_.size());
    entries_.push_back({std::move(key), std::move(value)});
    ++version_;
}

void Hashtable::Grow() {
    hashSize_ = PrimeAtLeast(2 * static_cast<std::int64_t>(hashSize_));
    ++version_;
}

bool Hashtable::Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        return false;
    }
    std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [name, position] : index_) {
        if (position > at) {
            --position;
        }
    }
    ++version_;
    return true;
}

void Hashtable::Clear() {
    if (entries_.empty()) {
        return;
    }
    entries_.clear();
    index_.clear();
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
