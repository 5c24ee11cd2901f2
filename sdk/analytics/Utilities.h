#pragma once
// The SDK's small static tools. Print is the SDK's one sink for diagnostic text: it discards
// what it is given, so SDK code can say what it does without filling the program's log.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Component;
}

namespace Orvanta {

class Utilities {
public:
    static void Print(const engine::Component* behavior, std::string_view message) {
        (void)behavior;
        (void)message;
    }

    // Every character other than an ASCII letter, digit or "_" becomes one "_", and a leading
    // digit gets a "_" in front: "2nd level-end" gives "_2nd_level_end". Empty stays empty.
    static std::string MakeSafeForCode(std::string_view str);

    // True for the standard list (std::vector of any element type) and nothing else: not for
    // arrays, other containers, or classes derived from a list.
    template <class T>
    static constexpr bool IsGenericList(const T&) {
        return IsVector<std::remove_cv_t<T>>::value;
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
};

}  // namespace Orvanta
