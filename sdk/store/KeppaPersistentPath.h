#pragma once

#include "sdk/store/Keppa.h"

namespace Orvanta {

// Keeps the payload as the file KeppaUtils::GetPersistentPath(id). Files are replaced
// crash-safe (engine::AtomicFile): a save interrupted at any point leaves the previous payload.
// Create through the factories (the asynchronous save keeps the store alive by shared_ptr).
class KeppaPersistentPath : public Keppa {
public:
    KeppaPersistentPath(std::string id, KeppaLocation location) : Keppa(std::move(id), location) {}

    // Writes before it returns. Throws std::system_error when the write fails or an
    // asynchronous save still holds the file (errc::device_or_resource_busy).
    void Save() override;
    // Encrypts now; writes on a worker thread; onComplete(*this) runs on the main thread in a
    // later frame (MainThreadQueue::Main().Pump()). When the table cannot be encrypted nothing
    // happens. When the file is held by another save or the write fails, the error is logged
    // from the main thread and onComplete is not called.
    void SaveAsync(Completed onComplete) override;
};

}  // namespace Orvanta
