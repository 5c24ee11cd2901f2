#include "sdk/store/KeppaPersistentPath.h"

#include <cerrno>
#include <span>
#include <string>
#include <system_error>

#include "engine/system/AtomicFile.h"
#include "engine/system/Log.h"
#include "sdk/store/FileClaims.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/MainThreadQueue.h"

namespace Orvanta {
namespace {

// Only once the file is in place, so that one of the two always holds a good payload. A failed
// copy costs nothing yet (the file itself was saved): the problem is returned to be logged.
std::string WriteBackup(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string backup = KeppaUtils::GetBackupPath(path);
    try {
        engine::AtomicFile::Write(backup, bytes);
        return {};
    } catch (const std::exception& error) {
        return "Keppa : Cannot write the backup " + backup + ": " + error.what();
    }
}

}  // namespace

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
    if (std::string problem = WriteBackup(path, bytes); !problem.empty()) {
        engine::Log::Warning(problem);
    }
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
        std::string backupProblem;
        try {
            engine::AtomicFile::Write(path, bytes);
            backupProblem = WriteBackup(path, bytes);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        queue.Post([self = std::move(self), path, failure, backupProblem,
                    onComplete = std::move(onComplete)] {
            FileClaims::Release(path);
            if (!backupProblem.empty()) {
                engine::Log::Warning(backupProblem);
            }
            if (!failure.empty()) {
                engine::Log::Error("Keppa : Asynchronous save failed: " + failure);
            } else if (onComplete) {
                onComplete(*self);
            }
        });
    });
}

}  // namespace Orvanta
