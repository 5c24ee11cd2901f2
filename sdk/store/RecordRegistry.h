#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/store/Record.h"

namespace Orvanta {

// The record classes a store may write and read, by class name. Stores use Global(); the
// application adds its classes there before it opens a store that holds them.
class RecordRegistry {
public:
    static RecordRegistry& Global();

    // The class must outlive the registry (descriptors are static). Re-adding a name replaces it.
    void Add(const RecordClass& recordClass);
    template <class T>
    void Add() {
        Add(T::Descriptor());
    }
    const RecordClass* Find(std::string_view className) const;

private:
    std::map<std::string, const RecordClass*, std::less<>> classes_;
};

}  // namespace Orvanta
