#pragma once
// The SDK's event-code table (a data asset). Nothing in the game asks it for a code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/CustomEvent.h"

namespace Orvanta {

class OndrixEvents {
public:
    const std::vector<std::string>& FirebaseEvents() const { return firebaseEvents; }
    const std::vector<CustomEvent>& AdjustEvents() const { return adjustEvents; }
    const std::vector<CustomEvent>& FacebookEvents() const { return facebookEvents; }

    // The Android code of the first attribution event named exactly currentEvent; nullopt when
    // none is. (This is the Android build: the iOS codes are never read.)
    std::optional<std::string> GetEventCode(std::string_view currentEvent) const;

    static void Reflect(engine::StructBuilder<OndrixEvents>& s);

private:
    std::vector<std::string> firebaseEvents;
    std::vector<CustomEvent> adjustEvents;
    std::vector<CustomEvent> facebookEvents;
};

}  // namespace Orvanta
