#pragma once

#include <stdexcept>

namespace Orvanta {

// A serialised table that cannot be written or read: malformed, truncated, hostile input, or a
// value with no binary form.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Orvanta
