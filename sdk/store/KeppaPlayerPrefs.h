#pragma once

#include "sdk/store/Keppa.h"

namespace Orvanta {

// Keeps the payload as Base64 text in the platform preference entry named by the store's id.
class KeppaPlayerPrefs : public Keppa {
public:
    KeppaPlayerPrefs(std::string id, KeppaLocation location) : Keppa(std::move(id), location) {}

    // Writes the entry and flushes the preference store; leaves the entry alone when the table
    // cannot be encrypted.
    void Save() override;
    // Save(), then onCompleted(*this) at once, in every case.
    void SaveAsync(Completed onCompleted) override;
};

}  // namespace Orvanta
