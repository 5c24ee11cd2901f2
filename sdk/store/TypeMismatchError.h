#pragma once

#include <stdexcept>

namespace Orvanta {

// A typed read of a value that is stored with another type (or a null read as a value type).
// Nothing is changed when it is thrown.
class TypeMismatchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Orvanta
