#include "sdk/store/KeppaPersistentPath.h"

#include <cerrno>
#include <system_error>

#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"
#include "sdk/store/FileClaims.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/MainThreadQueue.h"

namespace Orvanta {

void KeppaPersistentPath::Save() {
    auto bytes = ToEncryptedBytes(hashtable);
    if (bytes.empty()) {
        return;
    }
    std::string path = KeppaUtils::GetPersistentPath(id);
    if (FileClaims::IsClaimed(path)) {
        throw std::system_error(EBUSY, std::generic_category(), path);
    }
    engine::AtomicFile::Write(path, bytes);
}

void KeppaPersistentPath::SaveAsync(Completed onComplete) {
    auto bytes = ToEncryptedBytes(hashtable);
    if (bytes.empty()) {
        return;
    }
    std::string path = KeppaUtils::GetPersistentPath(id);
    auto& queue = MainThreadQueue::Main();
    if (!FileClaims::TryClaim(path)) {
        queue.Post([path] {
            engine::Log::Error("Keppa : Asynchronous save failed: " + path +
                               " is held by another save.");
        });
        return;
    }
    auto self = std::static_pointer_cast<KeppaPersistentPath>(shared_from_this());
    queue.RunWorker([self, path, bytes = std::move(bytes), onComplete = std::move(onComplete),
                     &queue]() mutable {
        std::string failure;
        try {
            engine::AtomicFile::Write(path, bytes);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        queue.Post([self = std::move(self), path, failure, onComplete = std::move(onComplete)] {
            FileClaims::Release(path);
            if (!failure.empty()) {
                engine::Log::Error("Keppa : Asynchronous save failed: " + failure);
            } else if (onComplete) {
                onComplete(*self);
            }
        });
    });
}

}  // namespace Orvanta
